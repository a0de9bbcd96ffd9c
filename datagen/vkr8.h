// VKR8: the data-structure generator. It writes the working-storage data
// structures of the generated program: a main line once per call, and a
// unit pass over the unit records of JLJAB for each of the types "A2",
// "B2" and "C2". Each unit runs its unit steps, then the item chain once per
// design record of its record layouts, then the record steps that close it.
//
// The steps are defined in the datagen/ sources named for their groups;
// the section comments below name the file of each group (vkr8.cpp holds
// the entry, the main line and the call paragraph).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datagen/fields.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKR8 final : public GenProgram {
 public:
  // How a step of the item chain ends: the chain goes on with the next
  // step; the item is ended (end-of-item switches, then the next record);
  // the item is dropped (the next record, with the line code kept); the next
  // record is read at once (record headers); or the record layouts of the
  // unit end here and the record steps follow.
  enum class Item { GoOn, EndOfItem, Skip, NextRecord, LeaveRecords };

 protected:
  void run() override;

 private:
  // Where a unit goes on after its unit steps or its record layouts: the
  // item chain on the current design record, or the record steps from the
  // pseudo-fields record or from the error-field record.
  // EndUnit: the unit ends before its record steps (the pass reads the
  // next unit record).
  enum class Next { Layout, PseudoFields, ErrorFields, EndUnit };
  using ItemStep = Item (VKR8::*)();
  // The unit steps before a unit's records, in the order a unit runs
  // through them; each step names the one the unit goes on with, always a
  // later one. The control record enters at the work items (no TP
  // monitor), at the queue items (CICS screen units with queue items) or at
  // the cursor field; a frame call enters at the cursor field.
  enum class UnitStep {
    WorkItems,         // work items of a unit without TP monitor
    QueueItems,        // queue, scratch-pad, storage and paging items
    DataSetItems,      // VSAM data-set and browse items
    FileWorkItems,     // file work items, browse keys and status items
    AppcProfile,       // APPC profile record
    ConversationArea,  // conversation communication area
    StorageFiles,      // storage files
    CursorField,       // cursor field, then the message-area members
    EndUnit,           // the unit ends here: the next unit record
    ErrorFields,       // the unit goes on with its error-field record
  };

  // --- main line (vkr8.cpp)
  void firstCallTest();
  void callVkio(std::string_view function);
  void expandMember(std::string_view id, std::string_view program);

  // --- IMS screen work area (screen_work_area.cpp)
  void imsScreenWorkArea();
  void largestScreenSize();
  void screenFillers();

  // --- print-file records and display set (print_records.cpp)
  void printFileRecords();
  void printFileRecord();
  void displaySet();

  // --- unit pass (unit_pass.cpp)
  void unitPass();
  bool nextUnitRecord();
  bool selectUnit();
  void flattenLevelsTest();
  void relationalMembers();
  void headingComment();
  void resetItemFields();
  Next unitSteps();
  void recordSteps(Next from);

  // --- IMS path I/O areas (path_areas.cpp)
  void pathAreas();
  void fillers(std::string_view levelName, long long length, bool none);

  // --- pseudo-fields record and IMS message length (pseudo_fields.cpp)
  void pseudoFields();
  bool pseudoFieldRecord();
  void pseudoFieldItem();
  void messageLengthStep();
  void messageGroupParagraph();
  void closeMessageEntry();
  long long numberWork(std::string_view text);
  char groupEndSw_ = ' ';
  long long groupLength_ = 0;
  long long groupItemLength_ = 0;
  long long groupRepeatCount_ = 0;
  // The level of the record's first item (blank while none was written):
  // the closing FILLER takes it, a level the record holds.
  std::string firstItemLevel_;
  bool itemWritten_ = false;  // the field in hand wrote its items
  std::string itemLevelAhead() const;

  // --- error-field, edit-flag and fill-character records, null
  // indicators (flag_records.cpp)
  void flagRecords();
  enum class FlagRecord { ErrorFields, EditFlags, FillCharacters };
  void flagRecord(FlagRecord kind);
  void flagItem(FlagRecord kind);
  void nullIndicators();
  std::string nullIndicatorName(std::string_view base);

  // --- unit control record and TP-monitor items (control_record.cpp)
  UnitStep controlRecord();
  void unitLength();
  void moduleSwitches();
  bool printerTypeUnit();
  void noPrefixFromLn();
  void transactionCodeCount();
  bool screenQueueUnit();

  // --- connection records and module switches (connection_records.cpp)
  void writeConnectionRecords();
  void writeModuleSwitch();

  // --- work items of a unit without TP monitor (work_items.cpp)
  UnitStep workItems();
  // The unit's "STATUS" item under the prefix in force; the control record
  // keeps the full name, so that a later status item of the same unit that
  // would repeat it is known (a unit whose J and G prefixes are one).
  void statusItem();
  bool statusItemWritten(std::string_view prefix) const;
  std::string unitStatusName_;
  void communicationAreaConstant();
  void relationalControls();
  void subUnitTable();
  void idmsRecordOfUnit();

  // --- queue, scratch-pad, storage and paging items (queue_items.cpp)
  UnitStep queueItems();
  void queueIdentifier();
  void pagingItems();
  void tableWorkArea();
  void variableLengthItem();
  void quotedValue(std::string_view text);

  // --- the unit steps still to come; each goes on with the next one
  UnitStep dataSetItems();
  UnitStep fileWorkItems();
  UnitStep appcProfile();
  UnitStep conversationArea();
  UnitStep storageFiles();
  // (conversation_area.cpp)
  bool conversationRecord(std::string_view type);
  void heldValue(const std::string& held);
  std::string locationValue_, profileValue_, partnerValue_, syncLevelValue_;

  // --- cursor field, message area, open switches, SSA, the unit's 01 line
  // (message_area.cpp)
  Next cursorField();
  Next openSwitches();
  void openSwitch();
  void unitSsa(bool hlpi);
  std::string quotePairValue(std::string_view text);
  Next recordDeclaration();
  bool unitLineHasItems();
  void imsMessageArea();
  // "X": the unit has no "X3" record (conversation files); blank at the
  // start of every unit.
  char noRecordLayoutSw_ = ' ';

  // --- DL/I segment search arguments and field search argument tables
  // (segment_search.cpp)
  void writeSegmentSsas();
  void unqualifiedSsa();
  bool nextDesignRecord();
  bool firstOfType(std::string_view type);
  void ssaItem(std::string_view templ, std::string_view code, std::string_view value);
  void ssaHead(bool hlpi);
  void ssaValueLine();
  void ssaValueItem();
  long long valueItemNumber_ = 0;
  void fieldSearchArguments();
  std::string valueLiteral(std::string_view text);
  void fsaItem(std::string_view templ, std::string_view code, const std::optional<std::string>& value);
  void fsaContinuation(std::string_view value);
  std::string fsaScreen_;

  // Writing one item through VKT5: level and name (when given), picture
  // code and value.
  void item(std::string_view levelName, std::string_view pictureCode, std::string_view value = {});
  void itemNamed(std::string_view name, std::string_view pictureCode, std::string_view value = {});
  // The first JLJAD record of type `type` under the key kind and name in
  // force (G9X); true when there is one.
  bool firstRecord(std::string_view type);

  // --- SQL include members and unit start (unit_records.cpp)
  Next unitRecords();
  bool sqlIncludeMembers();
  void includeMember();
  bool unitStart();

  // --- item loop (item_loop.cpp)
  Next itemLoop();
  Item runItemChain();
  void endOfItem();
  bool nextRecord();
  bool nextUnitOfTable();
  void groupEnd();

  // --- record headers and the head of the chain (record_headers.cpp)
  Item recordHead();
  void recordHeader();
  std::string headerName() const;
  Item sqlViewItem();

  // --- item steps of every record (item_steps.cpp)
  Item levelResets();
  Item imsScaField();
  Item sybaseVaryingItem();
  Item oracleVaryingItem();
  Item otherVaryingItem();
  void writeVaryingGroup(bool levelBelow, std::string_view lengthCode, std::string_view lengthSuffix,
                         std::string_view textSuffix);
  void writeItem(std::string_view base, std::string_view suffix);

  // --- date-time items, segment headers, clause records, item filters
  // (item_filters.cpp)
  Item dateTimeItem();
  Item segmentHeader();
  Item itemClauses();
  Item commentRecord();
  Item itemFilters();
  // END-ISPF-LINE (ispf_lines.cpp)
  void endIspfLine(bool screenEnd = false);
  void openLineGroup(long long line);
  void rowFiller(long long length);
  void endAttribute();

  // --- screen companions, IDMS copies and the batch hand-over
  // (screen_companions.cpp)
  Item screenCompanions();
  Item handOver();
  void holdField();
  void restoreField();
  void writeCompanion(std::string_view base, std::string_view suffix, std::string_view code, std::string_view value);
  void fillerGroup(std::string_view occurs);
  void periodAtFirstBlank(const Field& f);

  // --- last item steps (last_item_steps.cpp)
  Item ispfFlagItem();
  Item fillerAsIs();
  Item domainLookup();
  Item conditionAfterEdit();
  Item domainPicture();
  Item notNumeric();
  Item explicitPicture();
  Item editPicture();
  std::string builtName(std::string_view base, std::string_view suffix);
  void writeThroughVku8();

  // --- column items of SQL table records (sql_columns.cpp)
  Item sqlColumnItem();
  void tableViewLevelRule();
  void columnAsIs();
  void varyingColumn(char textClass);
  bool dateTimeColumn();

  // --- DB2 table declaration and its column list (db2_declare.cpp)
  void declareDb2Table();
  void db2ColumnList();
  void db2ColumnType();
  void setDecimalComma();
  std::string sqlColumnName_ = std::string(18, ' ');
  // The key class of a table unit's design lines (G, I, K or L).
  std::string tableUnitKind(std::string_view prefix);

  // --- ad hoc table declarations (adhoc_tables.cpp)
  void declareAdhocTables();
  void declareAdhocTable();
  // The module's tables and the tables declared so far in the run.
  std::vector<std::string> declaredTables_;
  char moduleListPendingSw_ = 'Y';

  // --- multiple-record hold areas (hold_areas.cpp)
  void multipleRecordScan();
  void collectHoldRecord(uint32_t k);
  void holdLengths();
  void noteUnitHold();
  void writeHoldAreas();
  std::string holdSlotName(std::size_t slot) const;
  std::string holdSlotLength(std::size_t slot) const;
  // The unit whose records are being counted, and the number of its record
  // headers so far.
  std::string holdNotedUnit_;
  int unitRecordNumber_ = 0;

  // --- COPY statements of the record layouts (copy_statements.cpp)
  enum class CopyEnd { NextCopy, Done, Options };
  Item copyStatementItem();
  void writeCopyStatement();
  CopyEnd endHeldLine(const std::string& held);
  bool readNextDesignRecord();

  // --- unit-prefix list and DL/I closing paragraph (dli_close.cpp)
  void noteValueUnit();
  void closeDliUnit();

  // --- IMS message segment lengths (ims_segments.cpp; the work itself is
  // datagen::closeImsSegment, so that it can be run on its own records)
  void closeImsSegment();

  // The item chain in the order of the sequence table.
  static constexpr std::array<ItemStep, 23> kItemChain{
      &VKR8::recordHead,        &VKR8::sqlColumnItem,     &VKR8::levelResets,      &VKR8::imsScaField,
      &VKR8::sybaseVaryingItem, &VKR8::oracleVaryingItem, &VKR8::otherVaryingItem, &VKR8::dateTimeItem,
      &VKR8::segmentHeader,     &VKR8::itemClauses,       &VKR8::copyStatementItem, &VKR8::commentRecord,
      &VKR8::itemFilters,       &VKR8::screenCompanions,  &VKR8::handOver,         &VKR8::ispfFlagItem,
      &VKR8::fillerAsIs,        &VKR8::domainLookup,      &VKR8::conditionAfterEdit, &VKR8::domainPicture,
      &VKR8::notNumeric,        &VKR8::explicitPicture,   &VKR8::editPicture};

  // --- working storage, kept from call to call within a run
  char firstCallSw_ = 'N';
  char b5OptionSw_ = 'N';
  // "Y": RD001 still to come; "N": RD001 expanded, RD002 due; "D": done.
  char relationalMemberState_ = 'Y';
  char flattenLevelsSw_ = ' ';
  // The hold-area table: nine slots of a record name (8) and its length
  // (5 digits), blank at the start of every call.
  std::string multiRecordNames_ = std::string(122, ' ');
  // Record headers: unnamed headers of the unit, the unit of the last
  // header, and whether a header was written in the pass.
  int headerCounter_ = 0;
  std::string savedHeaderUnit_ = std::string(5, ' ');
  // A layout that opens with an "M1" header has no 01 line of the unit: a
  // redefining header then redefines the record the last "M1" header opened.
  bool headerOpensLayout_ = false;
  std::string redefinedRecord_;
  // The name of an opening "M1" header too long for the record-area name the
  // read and write statements take (19 characters), until its first item.
  std::string longOpeningHeader_;
  // The layout opens with a redefining header ("MR"): it would redefine the
  // unit's 01 line before any item of it, which does not compile.
  bool redefineOpensLayout_ = false;
  char headerSeenSw_ = ' ';
  char savedNoPrefixSw_ = ' ';
  // The current item goes on to the SQL column steps.
  bool sqlColumnItem_ = false;
};

}  // namespace vrx
