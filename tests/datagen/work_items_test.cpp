// The work items of a unit under no TP monitor: the communication-area
// constant, the commit controls and cursors of a table view, counters,
// status items, the VSAM status block, the open switch, the sub-unit table
// and the IDMS record of the unit; then its file work items.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

// VKR8 is run over units of different kinds and options, and the calls recorded for each unit are
// compared as short descriptions of level, name and picture code. The order of the items is part
// of what is checked. Options and records must be set before runVkr8(); afterwards the recorded
// calls show the linkage as it stood at each item, while lk() shows only its final state.
class WorkItemsTest : public DatagenTest {
 protected:
  // With this prefix unlike kPrefix, a unit has two item families; the last test sets both alike
  // to check the other case.
  WorkItemsTest() { lk().set(J_FAMILY_PREFIX, "ABJDE"); }
  // The items of a unit up to its open switch, the last of its work items.
  Strings workItems(std::string_view unit = "UNIT1") const {
    Strings out;
    for (const std::string& i : unitItems(unit)) {
      out.push_back(i);
      // The open switch is included before the loop stops. A unit that never gets one returns all
      // its items, so a comparison then fails with the whole list in view.
      if (i == "10 OPEN-SW X001") break;
    }
    return out;
  }
};

TEST_F(WorkItemsTest, BatchVsamUnit) {
  lk().set(SYSTEM_OPTION, "OS.");  // OS-OPTION, without CDA-OPTION-SW
  // A unit without "PX" records leaves the sub-unit table blank.
  lk().set(UNIT_TABLE_AREA, "OLD01XXOLD02XX");
  lk().set(NEXT_UNIT_NAME, "OLD01");
  lk().set(UNIT_TABLE_COUNT, "02");
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  runVkr8();
  EXPECT_TRUE(lk().blank(UNIT_TABLE_AREA));
  EXPECT_TRUE(lk().blank(NEXT_UNIT_NAME));
  EXPECT_EQ(std::string(lk().text(UNIT_TABLE_COUNT)), "00");
  EXPECT_EQ(workItems(), (Strings{"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002",
                                  "10 VSAM-STATUS", "15 RETURN-CODE B004", "15 FUNCTION-CODE B004",
                                  "15 FEEDBACK-CODE B004", "10 OPEN-SW X001"}));
  for (const Call& c : unitCalls("UNIT1")) {
    // The loop would pass without checking anything if the switch were absent; the list compared
    // just before already requires it.
    if (c.trimmed(ITEM_NAME) == "OPEN-SW") {
      EXPECT_EQ(c.text(NAME_PREFIX), "ABJDE");
      EXPECT_EQ(c.trimmed(ITEM_VALUE_TEXT), "");
      EXPECT_EQ(c.text(DEPENDING_NAME_SW), "X");
    }
  }
}

TEST_F(WorkItemsTest, CommunicationAreaConstantForDos) {
  lk().set(SYSTEM_OPTION, "DOS.");  // OS-OPTION
  unitRecord("A2", 0, "UNIT1", {"TABLE", "", "", "TABLE"});
  runVkr8();
  const std::vector<Call> calls = unitCalls("UNIT1");
  ASSERT_FALSE(calls.empty());
  // The picture length counts the text without its quotes: three signs, the five letters of ABCDE
  // and three signs make 11.
  EXPECT_EQ(describe(calls[0]), "10 CDA X011");
  // "!" is the generated program's quote.
  EXPECT_EQ(calls[0].trimmed(ITEM_VALUE_TEXT), "!<<<ABCDE>>>!");
}

TEST_F(WorkItemsTest, CommunicationAreaConstantForOsOnlyWithTheOption) {
  lk().set(SYSTEM_OPTION, "OS.");
  // The system option is the same as in the test after this one, so the switch alone brings in the
  // constant.
  lk().set(CDA_OPTION_SW, 'Y');
  unitRecord("A2", 0, "UNIT1", {"TABLE", "", "", "TABLE"});
  runVkr8();
  EXPECT_EQ(unitItems("UNIT1").at(0), "10 CDA X011");
}

TEST_F(WorkItemsTest, NoCommunicationAreaConstantOtherwise) {
  lk().set(SYSTEM_OPTION, "OS.");
  unitRecord("A2", 0, "UNIT1", {"TABLE", "", "", "TABLE"});
  runVkr8();
  // The constant would stand first, so finding COUNT there shows it was left out. An empty list
  // makes at() throw and fails the test.
  EXPECT_EQ(unitItems("UNIT1").at(0), "10 COUNT U00900");
}

TEST_F(WorkItemsTest, TableViewCommitControlsAndCursors) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  lk().set(DATABASE_OPTION, "ORACLE.");
  // The cursors are the "R1" records named by the view's prefix.
  unitRecord("A2", 0, "UNIT1", {"TV", "", "ORACLE", "VIEW", 'L'});
  // The marker begins after the 32-character name. *CURSOR, *CURSOR* and *EXPERT each make a
  // cursor, but the record with text after *CURSOR and the one without the asterisk make none.
  design.design('L', kPrefix, "R1", 0, padded("CUST-CURSOR", 32) + "*CURSOR");
  design.design('L', kPrefix, "R1", 1, padded("NOT-A-CURSOR", 32) + "*CURSOR X");
  design.design('L', kPrefix, "R1", 2, padded("ORDER-CURSOR", 32) + "*CURSOR*");
  design.design('L', kPrefix, "R1", 3, padded("PLAN-CURSOR-LONGER", 32) + "*EXPERT");
  design.design('L', kPrefix, "R1", 4, padded("COLUMN", 32) + "CURSOR");
  runVkr8();
  // Each cursor gives two items, its name and the name with -ROWS, in record order and between the
  // commit controls and the counters.
  EXPECT_EQ(workItems(), (Strings{"10 ROLLBACK X003", "10 COMMIT X003", "10 COMMIT-COUNT P00900",
                                  "10 CUST-CURSOR X010", "10 CUST-CURSOR-ROWS P00900", "10 ORDER-CURSOR X010",
                                  "10 ORDER-CURSOR-ROWS P00900", "10 PLAN-CURSOR-LONGER X010",
                                  "10 PLAN-CURSOR-LONGER-ROWS P00900", "10 COUNT P00900",
                                  "10 ITER P00300", "10 OP-CODE X001", "10 STATUS X002", "10 OPEN-SW X001"}));
  const std::vector<Call> calls = unitCalls("UNIT1");
  EXPECT_EQ(calls[0].trimmed(ITEM_VALUE_TEXT), "!NO!");
  EXPECT_EQ(calls[0].text(NAME_PREFIX), "ABCDE");
  // Item 3 is the first cursor, after the three commit controls; it starts as DECLARE, and its row
  // count in item 4 has no value.
  EXPECT_EQ(calls[3].trimmed(ITEM_VALUE_TEXT), "!DECLARE!");
  EXPECT_EQ(calls[4].trimmed(ITEM_VALUE_TEXT), "");
}

TEST_F(WorkItemsTest, RecordAccessOfAViewHasNoCommitControls) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  // The access code is still TV, but the unit's own kind is RECORD, so its list begins with the
  // counters.
  unitRecord("A2", 0, "UNIT1", {"RECORD", "", "DB2", "VIEW"});
  runVkr8();
  EXPECT_EQ(workItems(), (Strings{"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002",
                                  "10 OPEN-SW X001"}));
}

// The status block is one level 10 group with three level 15 items, and always stands between
// STATUS and the open switch in the lists below.
const Strings kVsamBlock{"10 VSAM-STATUS", "15 RETURN-CODE B004", "15 FUNCTION-CODE B004",
                         "15 FEEDBACK-CODE B004"};

// The first list is taken by value, so the caller's list stays unchanged while the others are
// appended to the copy.
Strings joined(Strings a, const Strings& b, const Strings& c = {}) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

TEST_F(WorkItemsTest, TableUnitHasNoStatusAndIndexedUnitNoVsamBlock) {
  unitRecord("A2", 0, "UNIT1", {"TABLE", "", "", "TABLE"});
  unitRecord("A2", 1, "UNIT2", {"VI", "", "", "INDEX"});
  unitRecord("A2", 2, "UNIT3", {"RR", "", "", "RELATIVE"});
  runVkr8();
  EXPECT_EQ(workItems("UNIT1"), (Strings{"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 OPEN-SW X001"}));
  // The three units differ step by step: TABLE has neither STATUS nor the block, VI has STATUS
  // only, and RR has both.
  EXPECT_EQ(workItems("UNIT2"),
            (Strings{"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002", "10 OPEN-SW X001"}));
  EXPECT_EQ(workItems("UNIT3"), joined({"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002"},
                                       kVsamBlock, {"10 OPEN-SW X001"}));
}

TEST_F(WorkItemsTest, IndexedUnitHasTheVsamBlockUnderCobol2) {
  // This option is the only difference from the VI unit of the test before, and it adds the block.
  lk().set(DIALECT_OPTION, "COBOL-II.");
  unitRecord("A2", 0, "UNIT1", {"VI", "", "", "INDEX"});
  runVkr8();
  EXPECT_EQ(workItems("UNIT1"), joined({"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002"},
                                       kVsamBlock, {"10 OPEN-SW X001"}));
}

TEST_F(WorkItemsTest, VsamCountersAreBinaryWithScreenCompanions) {
  lk().set(COMPANION_WRITTEN_SW, 'X');
  unitRecord("A2", 0, "UNIT1", {"IS", "", "", "INDEXED"});
  unitRecord("A2", 1, "UNIT2", {"RS", "", "", "RELATIVE"});
  unitRecord("A2", 2, "UNIT3", {"DB", "", "", "DATABASE"});
  runVkr8();
  // With companions the IS unit's counters change from U00900 and U00300 to S00800 and S00300; RS
  // and DB units keep the U codes.
  EXPECT_EQ(workItems("UNIT1"),
            (Strings{"10 COUNT S00800", "10 ITER S00300", "10 OP-CODE X001", "10 STATUS X002", "10 OPEN-SW X001"}));
  // RS is not among the binary kinds.
  EXPECT_EQ(workItems("UNIT2"), joined({"10 COUNT U00900", "10 ITER U00300", "10 OP-CODE X001", "10 STATUS X002"},
                                       kVsamBlock, {"10 OPEN-SW X001"}));
  EXPECT_EQ(workItems("UNIT3").at(0), "10 COUNT U00900");
}

TEST_F(WorkItemsTest, OpenSwitchStartsAtOneForIspfFilesWithCompanions) {
  lk().set(TP_OPTION, "ISPF.");
  lk().set(COMPANION_WRITTEN_SW, 'X');
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  unitRecord("A2", 1, "UNIT2", {"TABLE", "", "", "TABLE"});
  runVkr8();
  std::vector<std::string> values;
  for (const std::string_view unit : {"UNIT1", "UNIT2"})
    for (const Call& c : unitCalls(unit))
      if (c.trimmed(ITEM_NAME) == "OPEN-SW") values.push_back(c.trimmed(ITEM_VALUE_TEXT));
  // Two values in all also show that each unit has exactly one open switch.
  EXPECT_EQ(values, (Strings{"!1!", ""}));
}

TEST_F(WorkItemsTest, IdmsDatabaseUnitRecordAndCodes) {
  lk().set(DATABASE_OPTION, "IDMS.");
  // The two counts start at 00 and 99, so one unit of each sort shows a plain step to 01 and the
  // wrap from 99 to 00.
  lk().set(LR_UNIT_COUNT, "00");
  lk().set(OTHER_UNIT_COUNT, "99");
  unitRecord("A2", 0, "UNIT1", {"DB", "", "", "LR VIEW"});
  // The L after the 32-character name makes UNIT1 count as an LR unit; UNIT2 has no such record
  // and goes to the other count.
  design.design('G', "UNIT1", "R2", 0, padded("CUSTOMER-RECORD", 32) + "L");
  design.design('G', "UNIT1", "CI", 0, "C123XYZ");
  unitRecord("A2", 1, "UNIT2", {"DB", "", "", "RECORD"});
  runVkr8();
  // The first unit's record stays until the second unit's steps.
  const std::vector<Call> second = unitCalls("UNIT2");
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0].trimmed(CURRENT_RECORD_NAME), "CUSTOMER-RECORD");
  // Only the first four characters of C123XYZ are taken as the code.
  EXPECT_EQ(second[0].text(IDMS_RECORD_CODE), "C123");
  EXPECT_EQ(second[0].text(LR_UNIT_COUNT), "01");
  // The second unit has neither record: the name and code are blank, and
  // the count of the other units wraps at 100.
  EXPECT_TRUE(lk().blank(CURRENT_RECORD_NAME));
  EXPECT_TRUE(lk().blank(IDMS_RECORD_CODE));
  EXPECT_EQ(std::string(lk().text(OTHER_UNIT_COUNT)), "00");
  EXPECT_TRUE(lk().blank(ACCESS_KIND_MODIFIER));
}

TEST_F(WorkItemsTest, ConversationAndIdmsQueueUnitsLeaveEarly) {
  // DOS gives both units the constant, so the lists show that the early exit comes after it and
  // not before.
  lk().set(SYSTEM_OPTION, "DOS.");
  lk().set(TP_OPTION, "IDMS.");
  unitRecord("A2", 0, "CONV1", {"CPI-C", "", "", "CONVERSATION"});
  unitRecord("A2", 1, "STOR1", {"STORE", "", "", "STORAGE"});
  runVkr8();
  // The conversation unit has its constant, then straight its
  // communication area.
  const Strings conversation = unitItems("CONV1");
  ASSERT_GE(conversation.size(), 2u);
  EXPECT_EQ(conversation[0], "10 CDA X011");
  // In other units COUNT follows the constant; here the next item is already the communication
  // area, so counters, status and open switch are passed over.
  EXPECT_EQ(conversation[1], "10 COMM-SWAP-AREA");
  // The storage unit goes from its constant to its identifier.
  const Strings storage = unitItems("STOR1");
  ASSERT_GE(storage.size(), 2u);
  EXPECT_EQ(storage[0], "10 CDA X011");
  EXPECT_EQ(storage[1], "10 STGID X004");
}

TEST_F(WorkItemsTest, FileWorkItemsOfAnIndexedFileWithoutLayout) {
  lk().set(ACCESS_QUALIFIER, "NO");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  unitRecord("B2", 0, padded("UNIT1", 22) + "EXCL", {"VI", "", "", "INDEX"});
  runVkr8();
  Strings got;
  bool from = false;
  for (const Call& c : unitCalls("UNIT1")) {
    // Once WORK2 is seen the flag stays set, so every later item is collected and the earlier work
    // items, tested above, are left out.
    from = from || c.trimmed(ITEM_NAME) == "WORK2";
    // The prefix is put in front because the list mixes both families: work fields carry ABJDE,
    // keys and status items ABCDE. Trimming removes the blank left by an item without a value.
    if (from) got.push_back(std::string(trimRight(c.text(NAME_PREFIX) + " " + describe(c) + " " + c.trimmed(ITEM_VALUE_TEXT))));
  }
  // KEY is a group without a picture, and the browse and main keys follow it one level lower.
  // STATUS must come directly before STATUS-CODE, which redefines it.
  EXPECT_EQ(got, (Strings{"ABJDE 10 WORK2 X002", "ABJDE 10 WORK5 X005", "ABJDE 10 WORK20 X020",
                          "ABJDE 10 PAGE-CONTROL-READ-SW N001", "ABJDE 10 CONTROL-REC-LENGTH 9005 +75",
                          "ABCDE 10 KEY", "ABCDE 15 BROWSE-KEY X008", "ABCDE 15 MAIN-KEY X015",
                          "ABCDE 10 STATUS X002", "ABCDE 10 STATUS-CODE X002"}));
  const std::vector<Call> calls = unitCalls("UNIT1");
  const Call& statusCode = calls.back();
  // The switch is set in the recorded call but blank in the linkage afterwards; left on, it would
  // take the prefix from later items too.
  EXPECT_EQ(statusCode.text(ITEM_NO_PREFIX_SW), "X");
  EXPECT_EQ(statusCode.text(ITEM_CLAUSE_KIND), "RE");
  EXPECT_TRUE(lk().blank(ITEM_NO_PREFIX_SW));
  // The flags for later programs.
  EXPECT_EQ(std::string(trimRight(lk().text(MISC1_VALUE))), "1");  // FILE-TYPE-FLAG
  EXPECT_EQ(std::string(lk().text(MISC_AT_VALUE)), "X    ");
  // The name padded to 22 characters and the word EXCL behind it are passed on whole, filled with
  // blanks to 66.
  EXPECT_EQ(std::string(lk().text(RECORD_USE_TEXT)), padded(padded("UNIT1", 22) + "EXCL", 66));
}

bool has(const Strings& items, std::string_view item) {
  // The whole description must match, so STATUS X002 is not found in STATUS-CODE X002.
  return std::find(items.begin(), items.end(), item) != items.end();
}

TEST_F(WorkItemsTest, StatusCodeRedefinesStatusOutsideConversations) {
  unitRecord("A2", 0, "UNIT1", {"APPC", "", "", "CONVERSATION"});
  unitRecord("A2", 1, "UNIT2", {"ZZ", "", "", "OTHER"});
  runVkr8();
  EXPECT_TRUE(has(unitItems("UNIT1"), "10 STATUS X002"));
  // The conversation unit keeps STATUS but gets no redefinition of it, while the unit of the
  // unknown kind ZZ gets both.
  EXPECT_FALSE(has(unitItems("UNIT1"), "10 STATUS-CODE X002"));
  // A kind without work fields still has its status items.
  EXPECT_FALSE(has(unitItems("UNIT2"), "10 WORK2 X002"));
  EXPECT_TRUE(has(unitItems("UNIT2"), "10 STATUS X002"));
  EXPECT_TRUE(has(unitItems("UNIT2"), "10 STATUS-CODE X002"));
}

TEST_F(WorkItemsTest, NoStatusCodeWhenTheProgramWantsTheConversationRecord) {
  // A VS unit would otherwise end with STATUS-CODE; this switch removes that one item and leaves
  // WORK2 and STATUS in place.
  lk().set(APPC_SW, 'X');  // APPC-RECORD-SW
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  runVkr8();
  EXPECT_TRUE(has(unitItems("UNIT1"), "10 WORK2 X002"));
  EXPECT_TRUE(has(unitItems("UNIT1"), "10 STATUS X002"));
  EXPECT_FALSE(has(unitItems("UNIT1"), "10 STATUS-CODE X002"));
}

// A screen or a DL/I segment has one prefix for its J and G families: its
// status item stands once, and no STATUS-CODE follows the open switch (a
// REDEFINES must follow the item it redefines).
TEST_F(WorkItemsTest, OnePrefixGivesOneStatusItem) {
  // This replaces the constructor's ABJDE and must come before the run.
  lk().set(J_FAMILY_PREFIX, kPrefix);
  unitRecord("A2", 0, "UNIT1", {"ZZ", "", "", "OTHER"});
  runVkr8();
  const Strings items = unitItems("UNIT1");
  // The items are counted because has() would also accept a second STATUS, which under a single
  // prefix would define the same name twice.
  EXPECT_EQ(std::count(items.begin(), items.end(), "10 STATUS X002"), 1);
  EXPECT_FALSE(has(items, "10 STATUS-CODE X002"));
}

}  // namespace
}  // namespace vrx::test
