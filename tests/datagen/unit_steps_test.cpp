// The last unit steps before a unit's records: storage files, the cursor
// field and message-area members, conversation records, open switches,
// segment and field search arguments, the unit's 01 line and the IMS
// message area.
#include <algorithm>
#include <cstdlib>

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

// Both helpers work on the calls the fixture recorded, so they are of use only after runVkr8(),
// and they see the calls of every unit in the run.
class UnitStepsTest : public DatagenTest {
 protected:
  // Names come back in call order with duplicates kept, so comparing the whole list also checks
  // the order and number of the calls.
  Strings members(std::string_view program = "VKX6") const {
    Strings out;
    for (const Call& c : callsOf(program)) out.push_back(c.trimmed(MEMBER_ID));
    return out;
  }
  // Compares whole item texts, level and picture included: "10 LENGTH" does not match "10 LENGTH
  // B004". An expected absence therefore rules out only that exact text.
  bool holds(const Strings& items, std::string_view item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
};

TEST_F(UnitStepsTest, StorageUnitEndsItsFileChain) {
  unitRecord("A2", 0, "STOR1", {"STORAGE", "", "", "STORAGE"});
  // Gives the unit an item that could be laid out; without it the empty VKU8 list below would
  // prove nothing.
  layout('G', "STOR1", {line("05", "FIELD", "X001")});
  runVkr8();
  EXPECT_TRUE(callsOf("VKU8").empty());
  EXPECT_TRUE(callsOf("VKT4A").size() == 1u);  // the control record only
}

// The message-area members a unit gets for its conversation option, and
// the clause of the 01 line before them.
struct MessageAreaCase {
  // The cases fill these by position, tp before access, while unitRecord() takes the access first:
  // {"CICS", "VS", ...} becomes the unit record {"VS", "CICS", "", "UNIT"}.
  std::string tp, access, option;
  bool frame;
  // The exact member lists expected from the two programs; an empty list means the program must
  // not be called at all.
  Strings vkx6, vkx8;
  // Empty means the clause is not checked, not that the records must have none.
  std::string clause;
};

class MessageAreaTest : public UnitStepsTest {
 protected:
  // Runs one unit without any layout lines, so what is compared comes from the unit steps and not
  // from items. The option and the frame switch have to be in the linkage before the run.
  void check(const MessageAreaCase& c) {
    lk().set(PROGRAM_STYLE, c.option);  // CONVERSATION-OPTION
    if (c.frame) lk().set(FRAME_CALL_SW, 'X');
    standIn("VKX8");
    unitRecord("A2", 0, "UNIT1", {c.access, c.tp, "", "UNIT"});
    runVkr8();
    EXPECT_EQ(members(), c.vkx6);
    EXPECT_EQ(members("VKX8"), c.vkx8);
    // Starts out true when no clause is expected. Otherwise one VKT4A call with exactly this
    // clause is enough, since the unit's other records, such as its control record, carry
    // different ones.
    bool clause = c.clause.empty();
    for (const Call& r : callsOf("VKT4A")) clause = clause || r.trimmed(RECORD_CLAUSE) == c.clause;
    EXPECT_TRUE(clause);
  }
};

TEST_F(MessageAreaTest, RecordAreaWithBlankOption) { check({"", "RECA", "", false, {"XP111"}, {}, ""}); }
// A filled option changes the VKX6 member from XP111 to XP110 and brings in a VKX8 member as well.
TEST_F(MessageAreaTest, RecordAreaWithAnotherOption) {
  check({"", "RECA", "OTHER", false, {"XP110"}, {"XC101"}, ""});
}
TEST_F(MessageAreaTest, ScratchpadInAFrameCall) {
  check({"CICS", "VS", "SCRATCHPAD", true, {"XP109"}, {}, "REDEFINES TOA"});
}
// The same unit as in the frame call test; the frame switch alone decides whether XP109 is called
// for.
TEST_F(MessageAreaTest, ScratchpadOutsideAFrameCall) { check({"CICS", "VS", "SCRATCHPAD", false, {}, {}, ""}); }

// The site's subscript item comes only with both site settings matching.
TEST_F(UnitStepsTest, SiteSubscriptOfTheStorageFileStep) {
  lk().set(SITE_OPTION, "SITEONE.");
  // The environment belongs to the whole process: the two variables must be set before the run and
  // removed after it, or later tests in the same process would get the subscript too.
  setenv("VRX_SITE_SUB1_OPTION", "SITEONE.", 1);
  setenv("VRX_SITE_SUB1_PREFIX", "ABCDE", 1);
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  runVkr8();
  unsetenv("VRX_SITE_SUB1_OPTION");
  unsetenv("VRX_SITE_SUB1_PREFIX");
  const Strings all = unitItems("FILE1");
  // Counts instead of searching, so that a subscript written twice for the unit fails as well.
  EXPECT_EQ(std::count(all.begin(), all.end(), "10 SUB1 S00400"), 1) << ::testing::PrintToString(all);
}

// Unit and SITE_OPTION are those of the test above, which leaves the two environment variables as
// the only difference. It relies on neither being set outside the tests.
TEST_F(UnitStepsTest, NoSiteSubscriptWithoutTheSiteSettings) {
  lk().set(SITE_OPTION, "SITEONE.");
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  runVkr8();
  const Strings all = unitItems("FILE1");
  EXPECT_EQ(std::count(all.begin(), all.end(), "10 SUB1 S00400"), 0);
}

TEST_F(UnitStepsTest, CursorFieldFromTheR0Record) {
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  design.design('G', "UNIT1", "R0", 0, "CURSOR-HOME");
  runVkr8();
  // The field is filled with blanks up to its length, hence the trim before comparing.
  EXPECT_EQ(std::string(trimRight(lk().text(CURSOR_FIELD_NAME))), "CURSOR-HOME");
}

TEST_F(UnitStepsTest, CpicUnitGetsItsCommunicationArea) {
  unitRecord("A2", 0, "CONV1", {"CPI-C", "", "", "CONVERSATION"});
  runVkr8();
  const Strings items = unitItems("CONV1");
  for (std::string_view item : {"15 OPEN-SW X001", "15 STATUS X002", "20 CUR-SYNCLEVEL X001",
                                "15 RECEIVED-LENGTH N009", "15 SEND-USING-LENGTH N009"})
    EXPECT_TRUE(holds(items, item)) << item;
  // The profile record goes with the APPC test below, which sets APPC_SW; this unit runs without
  // the switch.
  EXPECT_FALSE(holds(items, "10 APPC-RECORD"));
  // Without a "P3" record there is no LENGTH.
  EXPECT_FALSE(holds(items, "10 LENGTH 9005"));
}

TEST_F(UnitStepsTest, AppcUnitGetsItsProfileRecordFirst) {
  lk().set(APPC_SW, 'X');  // APPC-RECORD-SW
  unitRecord("A2", 0, "APPC1", {"APPC", "", "", "APPC"});
  // The profile records are stored under the unit's prefix and class K, not under the unit name
  // APPC1. Filed under the name they would not stand for the same case.
  design.design('K', kPrefix, "A6", 0, "PROFILE1");
  design.design('K', kPrefix, "P3", 0, "00100");
  runVkr8();
  const Strings items = unitItems("APPC1");
  const auto record = std::find(items.begin(), items.end(), "10 APPC-RECORD");
  const auto area = std::find(items.begin(), items.end(), "10 COMM-SWAP-AREA");
  // Both must be found before their order is compared: with the area missing, its iterator would
  // be end(), and the record would still count as lying before it.
  ASSERT_NE(record, items.end());
  ASSERT_NE(area, items.end());
  EXPECT_LT(record, area);
  EXPECT_TRUE(holds(items, "10 DEF-LENGTH B004"));
  // The "P3" record brings this item. It is binary here, unlike the 9005 picture that the CPI-C
  // test looks for.
  EXPECT_TRUE(holds(items, "10 LENGTH B004"));
  EXPECT_TRUE(holds(items, "15 IPC-STATUS X002"));
  EXPECT_FALSE(holds(items, "15 OPEN-SW X001"));
}

// An APPC sync level is binary: without an "A8" value its three items
// start at ZERO; a CPI-C one is a character and starts at SPACES.
class SyncLevelTest : public UnitStepsTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SyncLevelTest, WithoutValueStartsAtItsKindsEmptyValue) {
  const auto& [kind, value] = GetParam();
  if (std::string_view(kind) == "APPC") lk().set(APPC_SW, 'X');  // APPC-RECORD-SW: its record is wanted
  unitRecord("A2", 0, "CONV1", {kind, "", "", "CONVERSATION"});
  runVkr8();
  int seen = 0;
  for (const auto& call : unitCalls("CONV1")) {
    // Matches on part of the name, because the three sync level items have different names around
    // it.
    if (call.trimmed(ITEM_NAME).find("SYNCLEVEL") == std::string::npos) continue;
    EXPECT_EQ(call.trimmed(ITEM_VALUE_TEXT), value) << call.trimmed(ITEM_NAME);
    ++seen;
  }
  // Without this count the test would pass when no sync level item was written and the loop
  // compared nothing.
  EXPECT_EQ(seen, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SyncLevelTest,
                         ::testing::Values(std::pair{"APPC", "ZERO"}, std::pair{"CPI-C", "SPACES"}));

TEST_F(UnitStepsTest, TableViewGetsOpenSwitchesAfterItsFirstItem) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  unitRecord("A2", 0, kPrefix, {"TV", "", "", "VIEW"});
  // The underscores are deliberate: the switch names turn them into hyphens, while the open table
  // keeps the name as it is in the layout.
  layout('G', kPrefix, {line("05", "FIRST_ROW"), line("05", "SECOND_ROW"), line("10", "A", "X001"),
                        line("05", "THIRD")});
  runVkr8();
  Strings open;
  for (const std::string& i : items())
    if (i.find("-OPEN") != std::string::npos) open.push_back(i);
  // Three level 05 lines give two switches, as the first row gets none.
  EXPECT_EQ(open, (Strings{"10 SECOND-ROW-OPEN X001", "10 THIRD-OPEN X001"}));
  // An entry starts with 18 characters of name followed by 5 digits. The first entry is
  // SECOND_ROW, not FIRST_ROW, yet the count below is 03, so it cannot be read as the number of
  // switches written.
  EXPECT_EQ(std::string(trimRight(lk().text(OPEN_TABLE.part(1, 18)))), "SECOND_ROW");
  EXPECT_EQ(std::string(lk().text(OPEN_TABLE.part(19, 5))), "00001");
  EXPECT_EQ(std::string(lk().text(OPEN_TABLE_COUNT)), "03");
}

TEST_F(UnitStepsTest, DliUnitWithoutR1LinesGetsItsUnqualifiedSsa) {
  lk().set(J_FAMILY_PREFIX, "ABJDE");
  unitRecord("A2", 0, "DLI01", {"DB", "", "DL1", "DATABASE"});
  design.design('L', "DLI01", "R2", 0, "ORDSEG");
  runVkr8();
  EXPECT_EQ(std::string(lk().text(SSA_QUALIFIER_SW)), "X");
  const Strings h = headings();
  EXPECT_NE(std::find(h.begin(), h.end(), "SSA CREATION"), h.end());
  const std::vector<Call> records = callsOf("VKT4A");
  EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                          [](const Call& c) { return c.trimmed(TEMPLATE_LINE) == "#####-SSA"; }));
  const Strings all = items();
  for (std::string_view item : {"10 SGN X008", "10 CCA X001", "10 CCF X005", "10 FLN X008", "10 ROO X002",
                                "10 VAL X001", "10 EQQ X001"})
    EXPECT_TRUE(holds(all, item)) << item;
  // BBQ appears only in the qualified form, which the next test covers; its absence tells the two
  // forms apart.
  EXPECT_FALSE(holds(all, "10 BBQ X001"));
}

TEST_F(UnitStepsTest, QualifiedSsaOfTheOrderSegment) {
  lk().set(J_FAMILY_PREFIX, "ABJDE");
  unitRecord("A2", 0, "DLI01", {"DB", "", "DL1", "DATABASE"});
  design.design('L', "DLI01", "R2", 0, "ORDSEG");
  // The first "R1" line holds ORDKEY in positions 1-22, ORDNO in 23-32 and "*" in 33. The second
  // names the layout item ORDER-NO, whose picture the value item takes.
  design.design('L', "DLI01", "R1", 0, padded("ORDKEY", 22) + padded("ORDNO", 10) + "*");
  design.design('L', "DLI01", "R1", 1, "ORDER-NO");
  layout('L', "DLI01", {line("05", "ORDER"), line("10", "ORDER-NO", "N006")});
  runVkr8();
  EXPECT_TRUE(lk().blank(SSA_QUALIFIER_SW));
  const Strings h = headings();
  EXPECT_NE(std::find(h.begin(), h.end(), "SSA FOR ORDKEY"), h.end());
  const std::vector<Call> records = callsOf("VKT4A");
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const Call& c) {
    // The template still has its "?" at this point and the name travels in the second operand
    // slot, so both are compared.
    return c.trimmed(TEMPLATE_LINE) == "#####-SSA-?" && c.trimmed(OPERAND_SLOT_2) == "ORDKEY";
  }));
  const Strings all = items();
  for (std::string_view item : {"03 SGN-ORDKEY X008", "03 CCA-ORDKEY X001", "03 CCF-ORDKEY X005",
                                "03 BBQ-ORDKEY X001", "03 FLN-ORDKEY X008", "03 ROO-ORDKEY X002", "03 VAL-ORDKEY",
                                "03 EQQ-ORDKEY X001"})
    EXPECT_TRUE(holds(all, item)) << item;
  // VAL-ORDKEY is a group without a picture; the value lies in a numbered item below it, with N006
  // taken from ORDER-NO in the layout.
  EXPECT_TRUE(holds(items("VKU8"), "10 VAL-ORDKEY-001 N006"));
  const std::vector<Call> comments = callsOf("VKT1A");
  EXPECT_TRUE(std::any_of(comments.begin(), comments.end(), [](const Call& c) {
    return c.trimmed(COMMENT_LINE_2) == "REPRESENTS USER CODED VARIABLE";
  }));
}

TEST_F(UnitStepsTest, HlpiUnitGetsNoUnqualifiedSsa) {
  lk().set(DATABASE_OPTION, "HLPI.");
  unitRecord("A2", 0, "DLI01", {"DB", "", "DL1", "DATABASE"});
  runVkr8();
  const Strings h = headings();
  EXPECT_EQ(std::find(h.begin(), h.end(), "SSA CREATION"), h.end());
}

TEST_F(UnitStepsTest, FieldSearchArgumentTables) {
  lk().set(FSA_SW, 'X');
  lk().set(J_FAMILY_PREFIX, "ABJDE");
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  // Data positions are 1-20 screen, 21-28 field, 29 operator and the value from 30. The second
  // record leaves the screen blank and still ends up under SCRN1; the third has no value, which
  // causes the message on standard output.
  design.design('L', kPrefix, "FD", 0, padded("SCRN1", 20) + padded("FIELD1", 8) + "=" + "ABC");
  design.design('L', kPrefix, "FD", 1, padded("", 20) + padded("FIELD2", 8) + ">" + "123456789012");
  design.design('L', kPrefix, "FD", 2, padded("SCRN1", 20) + padded("FIELD3", 8) + "=");
  ::testing::internal::CaptureStdout();
  runVkr8();
  // Reading the captured text also ends the capture, so it can be done only once per run.
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("****---- FSA FIELD VALUE NOT DEFINED ----****"),
            std::string::npos);
  const Strings h = headings();
  EXPECT_NE(std::find(h.begin(), h.end(), "FSA FOR SCRN1"), h.end());
  Strings fsa;
  for (const Call& c : callsOf("VKT5"))
    if (c.trimmed(ITEM_NAME).find("-SCRN1-") != std::string::npos)
      fsa.push_back(describe(c) + " " + c.trimmed(ITEM_VALUE_TEXT));
  // Three fields with six items each. Field n starts at index 6 * (n - 1), so the FLV item of
  // field 2 is at 6 + 4 = 10. This must be an ASSERT, as the indexes below would otherwise run
  // past the end.
  ASSERT_EQ(fsa.size(), 18u);
  EXPECT_EQ(fsa[0], "05 FSA-SCRN1-01 ");
  EXPECT_EQ(fsa[1], "10 FN-SCRN1-01 X008 \"FIELD1\"");
  EXPECT_EQ(fsa[5], "10 CON-SCRN1-01 X001 \"*\"");
  // The picture length follows the value: 12 characters give X012, and a missing value gives X001
  // with SPACES.
  EXPECT_EQ(fsa[10], "10 FLV-SCRN1-02 X012 \"123456789012\"");
  EXPECT_EQ(fsa[16], "10 FLV-SCRN1-03 X001 SPACES");
  // The last field closes the chain with SPACES where the first one has "*".
  EXPECT_EQ(fsa[17], "10 CON-SCRN1-03 X001 SPACES");
}

TEST_F(UnitStepsTest, UnitLineNamedByTheCwValueOrItsPrefix) {
  useReal("VKT4A");
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  unitRecord("A2", 1, "FILE2", {"VS", "", "", "FILE"});
  // Both layouts open with an item and not a record header, so each unit keeps an 01 line of its
  // own.
  layout('G', "FILE1", {line("05", "C"), line("10", "A", "X001")});
  layout('G', "FILE2", {line("05", "C"), line("10", "B", "X001")});
  design.design('G', "FILE2", "CW", 0, "CUSTOMER-RECORD");
  runVkr8();
  Strings lines;
  for (const std::string& t : source.texts(lk()))
    if (trim(t).rfind("01", 0) == 0) lines.push_back(std::string(trim(t)));
  EXPECT_TRUE(holds(lines, "01  ABCDE.")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(holds(lines, "01  CUSTOMER-RECORD.")) << ::testing::PrintToString(lines);
}

TEST_F(UnitStepsTest, UnitLineLeftOutWithoutItemsUnderIt) {
  useReal("VKT4A");
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "NO LAYOUT"});
  unitRecord("A2", 1, "FILE2", {"VS", "", "", "RECORD HEADER"});
  layout('G', "FILE2", {line("M1"), line("05", "A", "X001")});
  runVkr8();
  // Compares the complete line, so longer names with the same prefix, such as the control record
  // or the header's record, do not count.
  for (const std::string& t : source.texts(lk())) EXPECT_NE(std::string(trim(t)), "01  ABCDE.");
}

TEST_F(UnitStepsTest, JoinViewEndsBeforeItsRecords) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  unitRecord("A2", 0, kPrefix, {"TV", "", "DB2", "JOIN VIEW"});
  design.design('G', kPrefix, "R2", 0, "JOIN");
  // These lines would reach VKU8 if the view's records were read, which gives the empty list below
  // its meaning.
  layout('G', kPrefix, {line("05", "ROW"), line("10", "A", "X001")});
  runVkr8();
  EXPECT_TRUE(callsOf("VKU8").empty());
  EXPECT_EQ(callsOf("VKT4A").size(), 1u);  // the control record only
}

// An IMS message with domain items and a transaction code gets the fixed
// message head; without a code, or in the "B2" pass, the member XT455.
class ImsMessageAreaTest : public UnitStepsTest {
 protected:
  // The head and the member XT455 exclude each other: count "003" with "A2" gives the head, while
  // "000" with "A2" or "003" with "B2" gives XT455. One flag therefore drives both checks.
  void check(std::string_view count, std::string_view keyType, bool head) {
    // The index has to point at the entry filled below, the first of the 93-character entries; its
    // position 30 says that the items come from the domain work area.
    lk().setNum(SCREEN_TABLE_INDEX, 1);
    const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
    lk().set(entry.part(30, 1), 'X');
    lk().set(entry.part(46, 1), 'X');
    lk().set(TRANSACTION_CODE_COUNT, count);
    unitRecord(keyType, 0, "MSG01", {"VS", "IMS", "", "MESSAGE"});
    runVkr8();
    const Strings all = items();
    const Strings fixed{"10 MSG-LENGTH B004", "10 ATTR B004", "10 FILLER", "15 ATTR-1 X001", "15 ATTR-2 X001",
                        "08 MESSAGE-R", "10 TRAN-CD"};
    // The seven items must follow one another without a gap; an item written in between counts as
    // no head.
    EXPECT_EQ(std::search(all.begin(), all.end(), fixed.begin(), fixed.end()) != all.end(), head);
    const Strings vkx6 = members();
    EXPECT_EQ(std::find(vkx6.begin(), vkx6.end(), "XT455") != vkx6.end(), !head);
  }
};

TEST_F(ImsMessageAreaTest, DomainItemsAndATransactionCode) { check("003", "A2", true); }
TEST_F(ImsMessageAreaTest, NoTransactionCode) { check("000", "A2", false); }
TEST_F(ImsMessageAreaTest, SecondPass) { check("003", "B2", false); }

}  // namespace
}  // namespace vrx::test
