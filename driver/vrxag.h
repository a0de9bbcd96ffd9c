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
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  // Nested RT expansions the include stack holds.
  static constexpr int kIncludeCapacity = 10;

  // One paragraph of the driver on the given records instead of a whole
  // run (the paragraphs that other paragraphs perform, for their tests).
  using Step = void (GenerationRun::*)();
  int16_t performStep(Params params, Step step);

  // The generated procedure's body: the designer's statements handed to
  // VKVXY one by one.
  void procedureStatementLoop();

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
  void copyUserLines(std::string_view name, char kind);  // JLJUX lines of a name and kind letter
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
  void sortSections();            // SORT1 to SORT4
  void endOfJobSection();         // end-of-job section head and the end of the main procedure

  // --- procedure steps: statement loop, sort sections, end of job ---
  static std::string request(std::string_view first, std::string_view second = {});  // operand 2 at 33
  void statement(std::string_view text);                  // STATEMENT-LINE := text, then VKVXY
  void sentence(std::string_view text);                   // STATEMENT-LINE := text, then translateSentence
  void templated(std::string_view text, std::string_view slot1);  // a template request to VKVXY
  void queueEntry(uint32_t n, std::string_view text);     // STATEMENT-QUEUE entry n
  void queue(std::initializer_list<std::string_view> entries);  // entries 1.., then translateQueue
  bool kindExists(std::string_view kind);                 // G5X on the program's kind
  void boilerplate(std::string_view member);              // a member through VKX7
  void shiftLineArea(int by);
  void closeConditionsAtSentenceEnd();
  void listStatement();
  void startExpansion();
  bool statementGroupEnds();
  void sentenceLookAhead(std::string_view code);
  void positionAtStatementRecord();  // VKV0B, without its request when JLJAD holds the record
  void fromLookAhead();
  void sortSection(std::string_view group, std::string_view ownSection);
  void sortTransfer(std::string_view program, std::string_view prefix, std::string_view source);
  void sortInputProcedure(std::string_view linesKind, std::string_view fileKind, const std::string& prefix,
                          const std::string& sortFilePrefix);
  void sortOutputProcedure(std::string_view outputKind, std::string_view recordKind, const std::string& prefix,
                           const std::string& sortFilePrefix);
  void sortOwnCode(std::string_view section);
  void endOfJobHead();
  void abendHandling(bool tp);
  void endOfMainProcedure();
  void transferOfControl();
  void reportFileCloses();
  void fileCloses(std::string_view kind);
  void openSwitchTest();
  void closeRoutine(std::string_view access, std::string_view fileRoutine);
  void disconnect(std::string_view access);

  // --- file steps: remarks block, SELECT, FD and SD entries, IDMS
  // entries, standard working storage, report work areas ---
  static void fileStepInitialValues(const GenLinkage& lk);
  void listFilesOfKind(std::string_view kind);
  void addScreenFile();
  void appendFileAccessEntry(std::string_view overflowMessage);
  void listDatabases();
  void remarksSortsAndProcedures();
  void selectFilesOfKind(std::string_view kind);
  void addAccessEntries(bool keyFile);
  void fileComment(std::string_view name, std::string_view description);
  void reportFd();
  void sortFileSd(std::string_view group);
  void fileFdEntries();
  void fileFieldList();
  void fileRecordLayout();
  void flushLayoutComments();
  void collectLayoutComment(std::string_view text);
  void layoutItemName(const Field& newPrefix, const Field& otherPrefix);
  void sortRecordDescription(std::string_view group);
  void referencedLayout();
  void resetRecordDescription();
  void member(std::string_view name);  // a boilerplate member through VKX6
  void reportLineRecords();
  void reportPrintAreas();
  void reportControlBreaks();
  // Statements naming a name-mode report's fields by their prefixed names
  struct NameModeReport {
    std::string fname, ename;
    std::set<std::string> fields;
  };
  void checkNameModeOperands();
  void checkNameModeOperand(const NameModeReport& report, std::string_view word, std::string_view key);
  std::vector<NameModeReport> nameModeReports_;
  bool withinReportBound(long n);  // a report's design-group walk below its bound
  void reportLineComment(bool printAreas, std::string_view number);
  bool lookUp(char type, std::string_view owner, std::string_view kind);  // G9X
  std::string headerRecordArea(char type, std::string_view owner);
  // The program's next JLJAB record of a kind (the first one when `first`).
  bool nextProgramRecord(std::string_view kind, bool first);
  // The next JLJAD record of a type, owner and kind (the first when `first`).
  bool nextDesignLine(char type, std::string_view owner, std::string_view kind, bool first);
  void reportLineNumberSwitch(std::string_view reportName);
  std::string databaseLine_ = padded("*", 70);
  std::string minimumLength_ = "00000";
  char level88Sw_ = ' ';
  char copySw_ = ' ';
  bool screenEntryZero() const;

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
  void checkProgramInDesign();
  void checkProgramRecordKinds();   // after checkProgramInDesign: the kinds no program reads
  void noteMoveOperands(std::string_view key, std::string_view text);  // one record of that walk: file lists, MOVE operands
  // A statement operand's name: its first word, from the first non-blank
  // to a blank or "(" (a subscript).
  static std::string_view operandName(std::string_view operand);
  void checkMoveFieldNames();       // MOVE operands a unit's plain layout does not declare
  void notePerformedSection(std::string_view key, std::string_view text);  // an X3 statement: a section, or a PERFORM of one
  void checkPerformedSections();    // SX, BT and ET performing a section the design does not write
  void reportUnknownRecordKinds();  // the forced errors of both checks, in the procedure division
  void checkLayoutFits(std::string_view recordLength);  // a plain layout against its file's P3 length
  void checkLayoutOpening();                             // a FILLER record's layout declares <prefix>-C
  std::string programOwner() const;  // GEN-PROGRAM-NAME as an 8-character owner

  // --- working storage ---
  std::string programRecordKey_;  // the program's first record (14), named by a forced error no walk raised
  std::vector<std::string> unknownKindRecords_;  // record keys (14) of the program's records of an unknown kind
  struct ListedUnit {
    std::string prefix;
    bool alternate;  // listed by an alternate name
  };
  // Held without an allocation: a program has one or two for every MOVE.
  struct MoveOperand {
    std::array<char, 14> key;   // the record key
    std::array<char, 30> word;  // the operand word, `length` characters
    std::uint8_t length;
    std::string_view keyText() const { return {key.data(), key.size()}; }
    std::string_view name() const { return {word.data(), length}; }
  };
  std::vector<ListedUnit> listedUnits_;
  std::vector<MoveOperand> moveOperands_;
  std::vector<std::pair<std::string, std::string>> unknownFieldRecords_;  // record key, the error
  struct PerformedSection {
    std::string key;        // the statement's record key
    std::string section;    // the section it performs
    std::string statement;  // the statement, as the error names it
  };
  std::vector<std::string> designSections_;  // the names of the program's SC records
  std::vector<PerformedSection> performedSections_;
  bool sectionsUnseen_ = false;  // a statement that may bring sections of its own
  char cicsMapSw_ = ' ';
  std::string recordNameLine_ = std::string(49, ' ');
  std::string recordTextWork_ = std::string(34, ' ');
  char recordNameSw_ = ' ';
  Step pendingStep_ = nullptr;
  bool lineNumberRecordDropped_ = false;
  // The main-line head wrote the section M1-MAINLINE (a sort's or the
  // display set's main line): a designer's section of that name is a clash.
  bool frameMainLine_ = false;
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
