// VKRCX: the frame driver. The generation driver calls it once per run,
// after the data structures (VKR8) and before the read/write section
// (VKS3). It writes the fixed frame around the designer's logic: general
// areas and standard variables, TP-monitor control items, program areas,
// the end of working storage, the linkage section, the procedure division
// header, the prologue sections of the program's TP monitor and the first
// mainline statements, and then hands the program's procedures to VKT9.
// Every line leaves through VKIO "PJLGAZ", directly or through a line
// writer. Returns the return code of the last program it called.
#pragma once

#include "frame/frame_program.h"

namespace vrx {

namespace frame {
// A level or line code: the first two characters are digits. Asked of
// every X3 record and every item the frame writes: in place.
inline bool twoDigits(std::string_view s) {
  return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}
}  // namespace frame

class VKRCX final : public FrameProgram {
 public:
  // Shared steps of the frame's sections.
  // The queued statements (after the pending comment lines) to VKVXY; the
  // queue is blank afterwards.
  void flushStatementQueue();
  // STATEMENT-TEXT with the sentence-end mark set, then "ES".
  void endSentence();
  // DATA-NAME-LENGTH of DATA-NAME, and DOMAIN-CLASS-SW of PICTURE-CODE.
  using FrameProgram::measureDataName;
  // A FILLER area of FILLER-LENGTH as items of at most 999 through VKT5.
  void fillerItems();

  // The first sections of working storage.
  // The GENERAL AREAS banner, the first special site's records, the
  // C-class blocks, the subscripts block, TBTXX and the date and time
  // blocks.
  void generalAreas();
  // The WORK AREAS 01 level with the standard variables and the language
  // and operating-system blocks.
  void workAreasAndStandardVariables();

  // The TP-monitor control items, program areas and the end of working
  // storage, the linkage section.
  void tpMonitorControl();
  void programAreas();
  void endOfWorkingStorage();
  void linkageSection();
  // A TSTAMP item (DATA-LEVEL, DATA-NAME) as a 26-character item redefined
  // by its parts.
  void timestampSplit();
  // The PCB lines of PCB-LINE-MODE (pointer items, PCB 01 levels, USING
  // entries).
  void pcbLines(std::string_view mode);
  // The queue-length moves of one file-usage kind; the JLJAD record read
  // before is current again afterwards.
  void queueLengthMoves(std::string_view usageKind);
  // The record areas of the program's files of one usage kind (A2, B2,
  // C2): COPY members, LINKT work items, 01 levels and field items.
  void recordAreas(std::string_view usageKind);
  // The screen's flag clears, its field value moves, the screen check.
  void screenFlagClears();
  void screenValueMoves();
  void screenCheck();

  // The procedure division header and its USING list.
  void procedureDivisionHeader();

  // B0-OVERHEAD (and B0-INITIALIZE), the CICS prologue, the IMS prologue
  // with the mainline calls and the hand-over to VKT9.
  void overheadSection();
  void tpMonitorPrologue();
  void imsPrologueAndMainline();

 protected:
  void mainLine() override;

 private:

  // Steps of the general areas and standard variables.
  void siteRecords();
  void standardVariables();
  void cicsReturnItems();
  void bitTranslateBlock();
  // BLOCK-CODE := code, then VKX6.
  void expandBlock(std::string_view code);
  // A data item through VKT5: level, name, picture code, value (blank:
  // none) and redefinition code.
  void standardItem(std::string_view level, std::string_view name, std::string_view picture,
                    std::string_view value = {}, std::string_view redefines = {});
  // The same at the level and name already set.
  void item(std::string_view picture, std::string_view value, std::string_view redefines = {});

  // Steps of the TP-monitor control items.
  void whereToGoValue();
  void scratchpadKinds();
  void imsControlItems();
  void dliInterfaceBlock();
  bool dliAccessOrDatabase();
  bool keyedFileAccess();
  void sortReturnCodeItem();
  bool memberDeclares(std::string_view member, std::string_view name);
  void runControlBlocks();
  // The level-10 IO-PCB-nn-REC-CNT counters from 02 to IO-PCB-COUNT.
  void ioPcbRecordCounters();
  // XX-AREA-SWITCH and one switch item per IDMS area of the program.
  void idmsAreaSwitches();
  // The COPY lines of the IDMS subschema and the IDMS-DC AID names.
  void idmsSubschemaCopies();

  // Steps of the program areas and the end of working storage.
  void programAreasLevel();
  void x2Records();
  void x3Records();
  bool x3Record();
  bool x3OpensProgramAreas() const;
  void referencedScreenGroup();
  // The COPY group of a "W$" record; leaves the record after the group.
  void copyGroup();
  void storeComment(std::string_view text);
  void userExitLines(std::string_view point, char position);

  // Steps of the linkage section.
  void linkageHeader();
  void linkageItems();
  void pcbRecordScan();
  void ispfPassedAreas();
  void cicsCommunicationArea();
  void cicsPointerAreas();
  void scratchpadLinkage();
  void pointerItem(std::string_view name);
  // The IMS PCB mask blocks of the first PCB, when it is a terminal PCB.
  void pcbMaskBlocks();
  // PCB-PRESENT-SW: "Y" when the program has a PCB record.
  void pcbPresentTest();
  // The scratchpad record areas under RECORD-NAME SCRATCHPAD.
  void scratchpadAreas();
  // Steps of the record areas.
  void fileRecordArea();
  bool fileCopyMembers();
  void linktWorkItems();
  std::string fileOption(std::string_view kind);
  void fileFields();
  // One field record of a layout; false when it left the record after a
  // COPY group current (the caller reads no further record then).
  bool recordField();
  void variableLengthItems();
  bool namedSubitemFollows();
  void linkaLengthAndFlag();
  void linkaAttributes();
  void occursDependingName();
  // The IDMS dictionary form of a level-05 field; true when its COPY IDMS
  // lines stand in place of the item.
  bool dictionaryRecordForm();
  // The item at level and name with the picture code, value and clause
  // as they stand.
  void fieldItem(std::string_view level, std::string_view name, std::string_view picture);
  // A name built by VKRKX from a base name and a suffix.
  std::string builtName(std::string_view base, std::string_view suffix);

  // Steps of the overhead section and the TP-monitor prologues.
  void dateSwitchMove();
  void initializeSection();
  void nogenComments();
  void currentDateAndTime();
  void compileStamp();
  void idmsBindStatements();
  void cicsPrologue();
  void screenInitialisation(bool cics);
  void tarvoStyle();
  void autoStyle();
  void styleStatements();
  void pseudoStyle();
  void firstCalledRequest();
  void pyNameSpaces();
  // The long-name test of a screen's "LN" option for one statement operand.
  void nameOptionTest(std::string_view form, std::string_view family, char keyType);
  void imsDateAndTime();
  void mainlineCalls();
  void scratchpadHandOver();

  // Ways of writing that the sections share.
  // STATEMENT-TEXT := code, operand 1 and operand 2, then VKVXY.
  void statement(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  // Statement queue entry n := code, operand 1 and operand 2.
  void queue(uint32_t n, std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  // STATEMENT-TEXT := code and operand 1, then the sentence end.
  void sentence(std::string_view code, std::string_view op1 = {});
  // A "9X" statement from a template filled with W-PREFIX.
  void prefixedSourceLine(std::string_view templ);
  // BLOCK-CODE := code, then VKX7 (a procedure block) or VKX8 (comments).
  void procedureBlock(std::string_view code);
  void commentBlock(std::string_view code);
  // One comment line (or two) through VKT1A in a comment style.
  void commentLines(char style, std::string_view first, std::string_view second = {});
  // RECORD-NAME := name, then VKT4A.
  void recordLevel(std::string_view name);
  // An 01 level with its COPY line: VKT4B, margin 1, then the line.
  void copyRecord(std::string_view item, std::string_view member);
  void putAt(char margin, std::string_view text, std::string_view operand = {});
  // The program's JLJAD records of one kind: the first read, the next.
  bool readProgramRecords(std::string_view kind);
  bool readNextRecord();
  // JLJAD key := a saved key, then the record read again.
  void readAgain(const Field& savedKey);

  // Steps of the procedure header.
  bool scratchpadProgram() const;
  bool online() const;
  bool dliOrDb2() const;
  void usingList();
  bool usingListHasEntries();
  void pcbUsingEntries();
  void passedAreaUsingLines();

  char endStorageSw_ = ' ';        // END-STORAGE-SW: "L" when the SU record begins "L "
  char programAreaSw_ = ' ';       // PROGRAM-AREA-SW: the PROGRAM AREAS 01 level written by the X3 loop
  char nogenDateSw_ = 'N';         // NOGEN-DATE-SW
  char nogenTimeSw_ = 'N';         // NOGEN-TIME-SW
  char dateSwitchDoneSw_ = 'N';    // DATE-SWITCH-DONE-SW
  char screenDoneSw_ = ' ';        // SCREEN-DONE-SW
  char pcbPresentSw_ = 'N';        // PCB-PRESENT-SW
  char savedNoPrefix_ = ' ';  // SAVED-NO-PREFIX: UNPREFIXED-NAMES-SW around the SCA item
  bool dictionaryFormDone_ = false;  // the file's dictionary record has been written
  char usingPassedSw_ = ' ';  // USING-PASSED-SW: "Y" gives "ENTRY %" without USING
  // RI-KIND: the first three characters of the program's RI option.
  std::string riKind_ = "   ";
};

}  // namespace vrx
