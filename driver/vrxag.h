// VRXAG: the generation library's entry program. The front end calls it
// without parameters to generate one COBOL program from the design work
// files. It owns the twelve common records for the whole run, restores the
// run state through VRXVG, applies the stored options and the control
// cards, writes the skeleton of the generated program, calls the section
// generators in their fixed order and ends with the detail index, the name
// cross reference, the program analysis and the closing of the work files.
//
// VRXAG itself only holds the records; the run is GenerationRun, a
// generator program entered with those records, so that every call goes
// through the one call step of GenProgram.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/linkage.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class GenerationRun final : public GenProgram {
 public:
  // The three run-state areas the driver restores and hands back.
  static constexpr std::size_t kArea1 = 25, kArea2 = 88, kArea3 = 2402;
  std::array<char, kArea1> runState1{};
  std::array<char, kArea2> runState2{};
  std::array<char, kArea3> runState3{};

  int16_t savedReturnCode() const { return returnCode_; }

  // The driver's storage at load: the generation defaults and line texts.
  static void initialValues(const GenLinkage& lk);

  // Capacities of the two driver tables that have a fixed room.
  static constexpr int kR8Capacity = 20;
  static constexpr int kLineNumberCapacity = 10;

  // One paragraph of the driver on the given records instead of a whole
  // run (the paragraphs that other paragraphs perform, for their tests).
  using Step = void (GenerationRun::*)();
  int16_t performStep(Params params, Step step);

  // Paragraphs performed from several places of the generation.
  void translateSentence();
  void translateQueue();
  void fetchStep();
  void nameWordFixup();
  void domainFieldCheck();
  void recordNameStep();
  void lineNumberStep();
  void fillerStep();
  void designClauses();
  void loadR8NameTable();

  // Set by the callers of the record-description steps.
  std::string recordLevel = "00";                       // RECORD-LEVEL
  long fillerLength = 0;                                // FILLER-LENGTH, six digits
  std::string clauseKind = "  ";                        // CLAUSE-KIND of the design-clause step
  std::string specialNamesLine = std::string(69, ' ');  // SPECIAL-NAMES-LINE

 protected:
  void run() override;

 private:
  // Thrown by endRun(): the run ends where it was thrown, with the saved
  // return code. Never leaves run().
  struct EndRun {};
  [[noreturn]] void endRun() { throw EndRun{}; }

  // --- the run ---
  void restoreRunState();
  void initialiseRecords();
  void closeControlCards();
  void checkInput();
  void displaySetRecord();
  void lineNumberOption();
  void generateProgram();

  // --- stored options and control cards ---
  void optionsAndControlCards();
  void applyStoredOptions();
  void readControlCards();
  void normaliseOptions();
  void ensurePeriod(const Field& f, std::size_t upTo = 40);
  void setRunDateAndTime();
  void checkProgramName();

  // --- program skeleton and design clauses ---
  void programSkeleton();
  void userWorkingStorage();
  bool commaLanguage() const;
  bool underTpMonitor() const;

  // --- paragraphs that later work fills ---
  void remarksBlock();            // remarks with the file inventory, sort, procedure, database lines
  void selectEntries();           // FILE-CONTROL SELECT entries
  void fileSectionEntries();      // FD and SD entries with their record descriptions
  void idmsSchemaEntries();       // SCHEMA SECTION entries
  void idmsMapEntries();          // MAP SECTION entries
  void standardWorkingStorage();  // standard working-storage items
  void reportWorkAreas();         // line records and print areas of the reports
  void mainLineHead();            // main-line section head of the generated procedure
  void procedureStatementLoop();  // the generated procedure's body
  void sortSections();            // SORT1 to SORT4
  void endOfJobSection();         // end-of-job section head and the end of the main procedure

  // --- end of job ---
  [[noreturn]] void endOfJob();
  void closeInputFiles();
  void detailIndex();
  bool crossReference();
  void programAnalysis();
  [[noreturn]] void closeAndEnd();

  // --- small helpers ---
  // A work file closed through its request when its open switch is "1".
  struct CloseRequest {
    Field open, close;
    std::string_view request;
  };
  void closeIfOpen(std::span<const CloseRequest> files);
  void put(std::string_view templateText);  // TEMPLATE-LINE := text, then PJLGAZ
  void putTemplate();                       // PJLGAZ on TEMPLATE-LINE as it stands
  void display(std::string_view message);   // MESSAGE-LINE := message, then X1DISP
  void callProgram(std::string_view name);  // a generator with the twelve records
  void setDesignKey(const Field& key, char type, std::string_view owner, std::string_view kind,
                    long long sequence = 0);
  std::string programOwner() const;  // GEN-PROGRAM-NAME as an 8-character owner

  // --- working storage ---
  char cicsMapSw_ = ' ';
  std::string recordNameLine_ = std::string(49, ' ');
  std::string recordTextWork_ = std::string(34, ' ');
  char recordNameSw_ = ' ';
  Step pendingStep_ = nullptr;
  bool lineNumberRecordDropped_ = false;
};

class VRXAG final : public Program {
 public:
  VRXAG();
  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  // The second entry point returns at once with the saved return code.
  int16_t closeEntry() override { return run_.savedReturnCode(); }

  GenRecords& records() { return records_; }
  GenerationRun& generationRun() { return run_; }

 private:
  GenRecords records_;
  GenerationRun run_;
};

}  // namespace vrx
