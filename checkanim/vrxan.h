// VRXAN: the check-and-animate driver. Takes one COBOL source program through
// the workstation COBOL checker and the animator, with boxed status screens
// and Yes/No questions in between.
//
// Started with one command-line record of 99 characters (handed over as the
// program's options, see main.cpp): source kind, dialect, five option
// letters, target, database selector, the 88-character source path and the
// run mode. A run has three stages: check (skipped on request when the last
// check is still valid), animation (repeated while the user asks) and exit.
// Files: the kind marker ("L$$" beside the source), the directives file
// ("D$$" in the output folder), the preprocessor libraries copied into the
// output folder for a source of kind "G". The close entry closes any file
// still open.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/loader/program.h"

namespace vrx {

class VRXAN final : public Program {
 public:
  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override;
  int16_t exitCode() const;

  // SET-NAME-SUFFIX: the 88-character name with the three characters after
  // the rightmost full stop of its file-name part (below position 86)
  // replaced by `suffix` and everything after them blank.
  static std::string setNameSuffix(std::string_view name, std::string_view suffix);
  // SQUEEZE-BLANKS: runs of blanks become one blank, a blank before ";"
  // disappears; the result is blank-padded to 500 characters.
  static std::string squeezeBlanks(std::string_view text);

 private:
  // --- main line and exit stage (vrxan.cpp) ---
  void mainLine();
  bool selectOutputDrive();
  bool changeToOutputDirectory();
  bool derivedNamesAreSafe() const;
  void refuse(std::string_view firstLine, int16_t exitCode);
  void readKindMarker();
  void writeKindMarker();
  void extractProgramName();
  void animationStage();
  void exitStage();
  // COPY-LINE-FILE: copy of 80-character line-sequential records.
  bool copyLineFile(std::string_view from, std::string_view to);
  std::string sourcePath() const;  // SOURCE-PATH, trimmed
  void makeSourcePathAbsolute();

  // --- status screens (screens.cpp) ---
  void showInvalidDrive();
  void showInvalidDirectory();
  void showCheckStart();
  bool askContinueAfterTranslatorErrors();
  bool askContinueWithAnimation();
  void showAnimateStart();
  bool askReanimate();
  void showExit();
  void showXdbStart();
  bool askDisplayTranslatorErrors();
  void showCicsStartError();
  void showImsEntry();
  void showDatabaseName();
  void showDatabaseManagerQuestion();

  // --- preprocessor libraries (libraries.cpp) ---
  // The file of a preprocessor library on this platform ("VRXP0.so").
  static std::string libraryFile(std::string_view program);
  void findOnPath(std::string_view fileName);
  void copyLibrary(std::size_t slot);
  void installLibraries();
  std::string nameFoundLibrary(std::string_view libraryFileName);
  void removeLibraries();

  // --- directives and checker command (directives.cpp) ---
  void buildDirectives();
  void writeDirective(std::string_view text);
  void runChecker();

  // --- animation (animation.cpp) ---
  void buildAnimateCommand();
  void runAnimation();
  void askImsEntry();

  // --- CICS translation (cics_translation.cpp) ---
  void translateCicsSource();
  // COBWRK looked up afresh (RETURN-CODE takes the lookup's result): the
  // work folder, "\" and the program name.
  std::string workBaseName();
  void reportTranslatorError(std::string_view record);

  // --- SQL steps (sql_steps.cpp) ---
  // False when the step could not run (the check then ends with an error).
  bool runXdbStep();
  void writeSqlDirectives();
  std::string askDatabaseName();
  void restorePreparedSource();

  char kind() const { return record_[0]; }
  char dialect() const { return record_[1]; }
  char csiOption() const { return record_[2]; }
  char analyzeOption() const { return record_[3]; }
  char listOption() const { return record_[4]; }
  char xrefOption() const { return record_[5]; }
  char refOption() const { return record_[6]; }
  char target() const { return record_[7]; }
  char database() const { return record_[8]; }

  const char wsBegins_[28] = "WORKING-STORAGE BEGINS HERE";
  std::string record_ = std::string(99, ' ');  // COMMAND-RECORD
  bool recordTooLong_ = false;
  char runMode_ = ' ';                                  // RUN-MODE
  std::string outputDirectory_ = std::string(79, ' ');  // OUTPUT-DIRECTORY
  char outputDrive_ = ' ';
  std::size_t nameStart_ = 0;                       // where PROGRAM-NAME begins
  std::string programName_ = std::string(88, ' ');  // PROGRAM-NAME
  std::string kindMarkerName_ = std::string(60, ' ');
  char kindMarker_ = ' ';
  int16_t returnCode_ = 0;  // RETURN-CODE
  // The checker's exit status; none while the checker has not run.
  std::optional<int> checkStatus_;
  bool checkStageRan_ = false;
  bool xdbStepRan_ = false;
  bool xdbRefused_ = false;  // the XDB step could not run: no check
  char errorsFound_ = ' ';         // ERRORS-FOUND of the CICS translation
  std::string showErrors_ = "  ";  // SHOW-ERRORS: "X " once declined
  int32_t errorCount_ = 0;
  int32_t shownCount_ = 0;

  // SQL: the prepared source and its saved copy, kept for the exit stage.
  std::string preparedSourceName_ = std::string(60, ' ');
  std::string savedSourceName_ = std::string(60, ' ');

  // Preprocessor libraries.
  std::string foundPath_ = std::string(60, ' ');  // FOUND-PATH
  int searchStatus_ = 0;
  std::string copySource_ = std::string(88, ' ');
  std::string copyTarget_ = std::string(88, ' ');
  std::string libraryDirective_ = std::string(68, ' ');
  // Copies this run made where no file stood before: only these go at the
  // end (never a library the user keeps in the output folder).
  std::array<std::string, 2> createdLibraries_;

  // Checker.
  std::string checkerCommand_ = std::string(361, ' ');
  std::string xdbDirective_ = std::string(60, ' ');
  char dialectCicsCode_ = ' ';
  bool cicsPrepOn_ = false;
  std::string cicsOptionWord_ = std::string(7, ' ');

  // Animation.
  std::string animateCommand_ = std::string(77, ' ');
  std::string imsEntry_ = std::string(50, ' ');

  // Files: kind marker and directives (the copies are made whole, by
  // files::copyRecords).
  files::File kindMarkerFile_{files::Org::LineSequential, 80};
  files::File directivesFile_{files::Org::LineSequential, 100};
  const char wsEnds_[26] = "WORKING-STORAGE ENDS HERE";
};

}  // namespace vrx
