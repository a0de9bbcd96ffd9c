// VKSEX: the data-base access section "G-ACC-#####" of one access object
// (a file, a data base or a conversation partner). It decides which
// statement and block requests reach VKVXY and VKX7, in which order; the
// text comes from the statement catalogue. One program in several files:
// the main line, the shared paragraphs, the object prologue and section
// head, the first-call logic and the access-table loop.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_types.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

// Fields of an access-table entry (193 characters; entry n at 193(n-1)).
namespace access_entry {
inline constexpr uint32_t kWidth = 193;
struct Part {
  uint32_t from, width;
};
inline constexpr Part kAccessCode{1, 2};   // ENTRY-ACCESS-CODE
inline constexpr Part kAreaWord{3, 5};     // AREA-WORD: prefix of the owning object
inline constexpr Part kObjectName{8, 20};  // OBJECT-NAME
inline constexpr Part kEntryClass{28, 2};  // ENTRY-CLASS: "DB", "MS", "DE"
inline constexpr Part kNsaSw{43, 1};       // NSA-SW
inline constexpr Part kAccessNumberValue{44, 10};
inline constexpr Part kHierarchySw{54, 1};  // also LEVEL-LIST-SW: the levels come from a level list
inline constexpr Part kLevelListGroup{55, 2};  // binary: the entry's LEVEL-LISTS group
inline constexpr Part kClauseOption{58, 8};  // CLAUSE-OPTION
inline constexpr Part kUsingName{66, 20};    // USING-NAME: IDMS sort field
inline constexpr Part kUsingName30{66, 30};  // USING-NAME of the USING clause
inline constexpr Part kFsaName{96, 15};      // first conversation option
inline constexpr Part kFsaName20{96, 20};    // the FSA name of an "FD" entry
inline constexpr Part kAppcOption2{111, 15};
inline constexpr Part kRelationOperator{131, 2};  // relation given for the key (EXEC DLI)
inline constexpr Part kAppcSetName{138, 20};
inline constexpr Part kStatusListKey{158, 14};
}  // namespace access_entry

class VKSEX final : public GenProgram {
 public:
  bool hasCloseEntry() const override { return true; }
  // The second entry point: the return code of the last call.
  int16_t closeEntry() override { return returnCode_; }

 protected:
  void run() override;

 private:
  // --- main line (vksex.cpp) ---
  bool isFileKind() const;
  bool isDataBaseType(std::string_view word) const { return lk().is(DATABASE_OPTION, word); }
  bool hlpiSubtype() const { return lk().is(DATABASE_OPTION_COPY, "HLPIDB2."); }
  bool kind(std::string_view k) const { return lk().is(ACCESS_KIND, k); }
  bool tv() const { return lk().is(ACCESS_KIND_WORD, "TV"); }
  bool onlineIspf() const { return lk().ch(TP_PROGRAM_SW) == 'X' && lk().is(TP_MONITOR_OPTION, "ISPF."); }
  // The statement of one access entry; false when the entry was deferred
  // or skipped (no access was written).
  bool chooseStatement(bool fromTestThree);
  bool sqlEntry() const;
  bool sqlEntryInThisPass();
  bool sqlStatement();

  // The record length of each record type (first call) and the move of
  // the record into its type's area (section close), for an online
  // program whose unit is in the file table.
  void recordLengthMoves();
  void recordTypeMoves();
  // The key conditions of one record type, "IF" then "ND".
  void recordTypeConditions(const RecordTypeTable::RecordType& t);
  void endRecordTypeSentence();

  // --- file and conversation entries (vksex_files.cpp) ---
  void conversationVerb();
  void fileAccess();
  void fileStatement();
  void fileReadStatement();
  void readWithoutTypes(const std::string& readLine, const std::string& slot1, const std::string& slot2, bool keyed);
  void recordCopyMove();
  void keyRangeRequests();
  void idmsDesignerLines();

  // --- key paths of keyed files (vksex_key_paths.cpp) ---
  Field entryPart(uint32_t n, access_entry::Part p) const;
  void prepareKeyPath();
  bool keyPath(bool readKeyField);
  void addKeyPath(uint32_t from, bool other, bool prime);
  void findKeyPath(uint32_t i);
  void objectParagraph();

  // --- SQL statements (vksex_sql.cpp) ---
  void copySqlText(const std::string& marker);
  void copyWord(std::string_view word);
  std::string qualified(const std::string& word);
  void collectFetchWord(std::string_view word);
  void putSqlLine();
  void fetchRows();

  // --- verb words and the IDMS verb line (vksex_verbs.cpp) ---
  void verbWords();
  // False when the entry writes no call (a DL/I free).
  bool dliWorkMoves();
  bool idmsVerb();  // false: no IDMS verb stands for the code (a forced error)

  // --- first-call logic and status resets (vksex_first_call.cpp) ---
  bool online() const;
  bool monitor(std::string_view word) const;
  bool cobol2() const;
  bool hlpi() const;     // "HLPI." or the subtype "HLPIDB2."
  bool dliPath() const;  // "DL1.", "HLPI." or the subtype "HLPIDB2."
  std::string_view tally() const;
  void firstCallLogic();
  void fileOpen();
  void dataBaseOpen();
  void readyIdmsAreas();
  // A request sent with the end of the sentence.
  void statementEnded(std::string_view code, std::string_view operand1, std::string_view code2 = {},
                      std::string_view operand2 = {});

  // --- clause lines after the verb line (vksex_clauses.cpp) ---
  void clauseLines();
  void idmsClause(bool& withinSuppressed);
  void copyDesignLines();
  void putText(std::string_view text, std::string_view slot1 = {}, std::string_view slot2 = {});
  void putWorkLine(std::string_view text);
  void indent(int by);

  // --- DL/I call, key-value moves and status test (vksex_dli.cpp) ---
  struct SsaLevel {
    std::string segment;    // 8; "XXXXXXXX": a designer-given SSA name
    std::string qualifier;  // 30
  };
  void dliCall();
  void setPcbName();
  std::vector<SsaLevel> ssaLevels(bool deleteForm);
  void ssaList(bool deleteForm);
  std::string ssaName(const SsaLevel& level, bool deleteForm);
  void emitQueuedKeyMoves();
  void dliKeyMoves();
  void levelKeyValueMoves();
  // The key records of the segment whose "R1" group is being read, from the
  // record just read: true when the key KEY-OPTION names was found.
  bool findKey(bool alreadyRead);
  // The fields of the key found, up to the next key record; `accessed`
  // marks the accessed segment, `levelList` a level of the level list.
  void keyFields(bool accessed, bool levelList);
  void valueMove(std::string_view fieldText);
  void saveAncestorKey();
  void parentWalk();
  void hierarchyError();
  void statusTest();
  bool levelTests();
  // The forced error of an entry whose code no statement of the object's
  // kind stands for: "ACCESS <code> OF <unit> HAS NO <what>".
  // The period line is written after it: the entry's IF, left without a
  // statement, would stand open over the entries after it.
  void noStatementFor(std::string_view what);
  void endEntrySentence();  // a period line, the nesting back at sentence level  // false: no path group matched, nothing written

  // --- EXEC DLI command (vksex_exec_dli.cpp) ---
  void execDliCommand();
  void execDliSegments();
  void execDliWhere();
  long long keyFieldLength();
  void nsaLevelKey();
  void levelKey();

  // --- end of the section (vksex_close.cpp) ---
  void closeSection();
  // End of one access: true when the same entry is written again for the
  // next PCB subscript.
  bool repeatForNextPcb();

  // --- object prologue and section head (vksex_head.cpp) ---
  void objectPrologue();
  void recordNameChain();
  void pcbNumber();
  // False when included code ended the section.
  bool sectionHead();
  void designerLines(std::string_view type, std::string_view blockCode, std::string_view label);
  void block(std::string_view code);
  // A block that is the access's only statement: one that writes no line
  // (the site library lacks it) is a forced error naming `what`.
  void statementBlock(std::string_view code, std::string_view what);
  void objectKey(std::string_view type);
  // The first record of a type for the key set (G9X); the next one.
  bool readFirst(std::string_view type);
  bool readNext();
  // The unit's file-table entry and record types (once per unit).
  void recordTypes();
  void closeIncludedCode();
  void statusResets();

  // --- access-table loop and entry test (vksex_entries.cpp) ---
  void accessTableLoop();
  void writeEntry(uint32_t number);
  bool selectEntry();
  void commentLine();
  void conversationOptions();
  // An entry without a name and without an "R1" record tests the unit's
  // own name, the one its access statement moves.
  void entryTest();
  void sqlEntryTest();
  void accessNumbers();
  void entryFields();
  Field entryField(access_entry::Part p) const;
  std::string entryText(access_entry::Part p) const { return std::string(lk().text(entryField(p))); }
  bool codeIs(std::initializer_list<std::string_view> codes) const;
  void setPending(int n, std::string_view code, std::string_view operand1, std::string_view code2,
                  std::string_view operand2);

  // --- shared paragraphs (vksex_shared.cpp) ---
  static constexpr int kAltNameLimit = 200;  // ALT-NAME-LIMIT
  struct AltName {
    std::string longName, shortName;  // 8 and 5
    char used = ' ';                  // "Y": the alternate name has an "LN" record
  };

  void callProgram(std::string_view callName);
  void statement(std::string_view code, std::string_view operand1, std::string_view code2 = {},
                 std::string_view operand2 = {});
  void statementAndEnd();
  void flushPending();
  void replaceWname();
  void nameClassResolve();
  void putCollectedLine();
  void buildAlternateNames();
  void addAlternateName(std::string_view longName, std::string_view shortName);
  // The entry number found (0: none); ALT-SHORT-NAME its alternate name.
  int findAlternateName();
  void listAlternateNames();
  void alternateNameOperand();
  void unitRunCodeLookup();
  void prefixTableLookup(bool bothPrefixes);
  void segmentOwnerLookup();
  void showAltEntry(int n) const;
  bool altCard() const;
  // Save and restore the design position around a group of one's own.
  std::string saveDesignKey() const;
  void restoreDesignKey(const std::string& key);

  // A design error ended the call: nothing more of the section is written.
  bool abort_ = false;

  // Working storage shared by the whole program.
  std::string fileNameWork_;  // FILE-NAME-WORK
  char firstObjectSw_ = ' ';  // FIRST-OBJECT-SW
  char passFlag_ = ' ';       // PASS-FLAG
  uint32_t entryNumber_ = 0;  // the entry being written

  std::array<AltName, kAltNameLimit> altNames_{};
  int altNameCount_ = 0;
  std::string altLongName_, altShortName_;
  std::string collectLine_;                     // COLLECT-LINE
  std::string appcOptionValue_;                 // APPC-OPTION-VALUE
  std::array<std::string, 2> entryTestSave_{};  // ENTRY-TEST-SAVE
  char longVerbLineSw_ = ' ';                   // LONG-VERB-LINE-SW
  char nsaKeySw_ = ' ';                         // NSA-KEY-SW
  char notRunSw_ = ' ';                         // NOT-RUN-SW
  bool errorWord_ = false;                      // ERROR-WORD "ERROR"
  std::string errorSegment_, errorParent_;      // the names of the hierarchy error
  int queuedMoves_ = 0;                         // entries of QUEUED-KEY-MOVES in use
  int fieldCounter_ = 0;                        // FIELD-COUNTER
  char notTruncateSw_ = ' ';                    // NOTRUNCATE-SW
  char readRequestSw_ = ' ', writeRequestSw_ = ' ';  // READ-REQUEST-SW, WRITE-REQUEST-SW
  char recordTypesLoadedSw_ = ' ';              // RECORD-TYPES-LOADED-SW: "X" the unit's types were loaded
  char fileRoutinesWantedSw_ = ' ';             // FILE-ROUTINES-WANTED-SW: a file request of the object was written
  char fileRoutineSw_ = ' ';                    // FILE-ROUTINE-SW: "X" until a record type is written
  RecordTypeTable recordTypeTable_;             // the record-type table and its load cache
  struct KeyPathSave {  // KEY-PATH-SAVE: the names of the prime-key path
    std::string count, positions, keyName, registers;
  } keyPathSave_;
  std::string otherEntryName_;  // the object name of the entry a path is made for
  int explainNumber_ = 0;                       // EXPLAIN-NUMBER
  int fetchNumber_ = 0;                         // FETCH-NUMBER
};

}  // namespace vrx
