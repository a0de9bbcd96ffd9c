// Column items of SQL table records: the level rule of a table view with
// group levels suppressed, varying and graphic columns, and the date, time
// and timestamp columns split into their parts.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

// Each test gives one table view a layout of picture codes and compares the items written for it.
// A column that is expanded or replaced here is written through VKT5; one that goes on as an
// ordinary item shows up under VKU8. Tests set after_["VKR9D"] to play the attribute records of a
// column.
class SqlColumnsTest : public DatagenTest {
 protected:
  SqlColumnsTest() {
    // With VKR9D registered, its calls can be counted and a hook can put values into the linkage
    // after each of them.
    standIn("VKR9D");
    lk().set(CURRENT_ACCESS_CODE, "TV");
  }
  // One table-view unit of the given database whose layout is `lines`.
  void view(const std::vector<std::string>& lines, std::string_view databaseKind = "DB2",
            std::string_view option = "") {
    // Without an option the fixture's DATABASE_OPTION stays. The function only sets up; the test
    // calls runVkr8 itself.
    if (!option.empty()) lk().set(DATABASE_OPTION, option);
    unitRecord("A2", 0, "VIEW1", {"TV", "", std::string(databaseKind), "VIEW"});
    layout('G', "VIEW1", lines);
  }
  // Every item handed to VKT5 or VKU8 in the record layouts, as "program
  // level name code".
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    // The program name is kept in front because the route of an item is part of what the tests
    // check.
    for (const Call& c : layoutWrites()) out.push_back(c.program + " " + describe(c));
    return out;
  }
  // Runs the generator, so the "GL" record must be in the design before this is called.
  std::vector<std::string> levelsOfAView() {
    view({line("05", "COL-A", "C005"), line("07", "GRP"), line("07", "COL-B", "C005")});
    runVkr8();
    std::vector<std::string> levels;
    for (const Call& c : layoutWrites()) levels.push_back(c.trimmed(ITEM_NAME) + " " + c.text(ITEM_LEVEL));
    return levels;
  }
  // Leaves out the VKU8 writes, so that positions in the result count column items only.
  std::vector<Call> vkt5() const {
    std::vector<Call> out;
    for (const Call& c : layoutWrites())
      if (c.program == "VKT5") out.push_back(c);
    return out;
  }
};

TEST_F(SqlColumnsTest, LevelRuleOfAViewWithGroupLevelsSuppressed) {
  // The record is stored under the program prefix and not under VIEW1, yet it governs the view's
  // layout.
  design.design('G', kPrefix, "GL", 0, "YES");
  // The level-07 group is dropped, its field comes out at level 10.
  EXPECT_EQ(levelsOfAView(), (std::vector<std::string>{"COL-A 05", "COL-B 10"}));
}

// The record is present here too, so its value decides and not its mere existence.
TEST_F(SqlColumnsTest, LevelsStayWithoutSuppression) {
  design.design('G', kPrefix, "GL", 0, "NO");
  EXPECT_EQ(levelsOfAView(), (std::vector<std::string>{"COL-A 05", "GRP 07", "COL-B 07"}));
}

// DB2 takes a varying column as a group with two level-49 items, the length and the text, so V120
// becomes NOTE, NOTE-L and NOTE-T with X120. H020 is treated the same way and keeps its code for
// the text; G010 and C005 stay single items.
TEST_F(SqlColumnsTest, VaryingAndGraphicColumnsOfDb2) {
  view({line("10", "NOTE", "V120"), line("10", "KANJI", "H020"), line("10", "GRAF", "G010"),
        line("10", "CHARS", "C005")});
  runVkr8();
  EXPECT_EQ(written(),
            (std::vector<std::string>{"VKT5 10 NOTE", "VKT5 49 NOTE-L B004", "VKT5 49 NOTE-T X120",
                                      "VKT5 10 KANJI", "VKT5 49 KANJI-L B004", "VKT5 49 KANJI-T H020",
                                      "VKT5 10 GRAF G010", "VKT5 10 CHARS C005"}));
}

// The same V120 stays in one piece for Oracle: no level-49 items, and the code is passed on
// unchanged.
TEST_F(SqlColumnsTest, OracleVaryingColumnIsOneVaryingItem) {
  view({line("10", "NOTE", "V120")}, "ORACLE", "ORACLE.");
  runVkr8();
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 10 NOTE V120"}));
}

TEST_F(SqlColumnsTest, SybaseVaryingColumnGoesOnAsAlphanumeric) {
  view({line("10", "NOTE", "V120")}, "SYBASE", "SYBASE.");
  runVkr8();
  // Nothing may come through VKT5: the code only changes from V120 to X120 and the ordinary item
  // step writes it.
  EXPECT_TRUE(vkt5().empty());
  EXPECT_EQ(written(), (std::vector<std::string>{"VKU8 10 NOTE X120"}));
}

// The parts add up to the column: 4 + 1 + 2 + 1 + 2 = 10 characters, as X010. COBOL allows no
// VALUE in an item that redefines another, so the date literal may stand on the first item only
// and must be gone from the six after it.
TEST_F(SqlColumnsTest, DateColumnIsRedefinedByItsParts) {
  // The attribute records give the column's VALUE.
  after_["VKR9D"] = [](const GenLinkage& l) { l.set(ITEM_VALUE_TEXT, "!2000-01-01!"); };
  view({line("10", "ORDER-DATE", "YRMMDD")});
  runVkr8();
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 10 ORDER-DATE X010", "VKT5 10 ORDER-DATE-FULL",
                                                 "VKT5 11 ORDER-DATE-YR N004", "VKT5 11 ORDER-DATE-S1 X001",
                                                 "VKT5 11 ORDER-DATE-MO N002", "VKT5 11 ORDER-DATE-S2 X001",
                                                 "VKT5 11 ORDER-DATE-DY N002"}));
  const std::vector<Call> calls = vkt5();
  // Column, -FULL group and five parts make seven; the fixed positions used below need exactly
  // that many.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].trimmed(ITEM_VALUE_TEXT), "!2000-01-01!");
  EXPECT_EQ(calls[1].text(ITEM_CLAUSE_KIND), "RE");
  for (std::size_t i = 1; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].trimmed(ITEM_VALUE_TEXT), "") << i;
    // Item 1 is the group that carries the RE clause. The clause must be cleared after it, or
    // every part would redefine something too.
    if (i > 1) {
      EXPECT_EQ(calls[i].text(ITEM_CLAUSE_KIND), "  ") << i;
    }
  }
  ASSERT_EQ(callsOf("VKR9D").size(), 1u);
  // For a date the code has already become X010 when the attributes are read.
  EXPECT_EQ(callsOf("VKR9D")[0].trimmed(ITEM_PICTURE_CODE), "X010");
}

// The parts follow the order of the picture code, so MMDDYR starts with the month and DDMMYR with
// the day, both with a four-digit year. HHMM still takes 8 characters, since AM-PM fills the last
// two. The timestamp is 4 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 6 = 26. HHMM and TSTAMP
// name their separators FILLER, the others S1 and S2.
TEST_F(SqlColumnsTest, TimeAndTimestampColumns) {
  view({line("10", "A", "MMDDYR"), line("10", "B", "DDMMYR"), line("10", "C", "HHMMSS"),
        line("10", "D", "HHMM"), line("10", "E", "TSTAMP")});
  runVkr8();
  std::vector<std::string> got;
  for (const Call& call : vkt5()) got.push_back(describe(call));
  EXPECT_EQ(got,
            (std::vector<std::string>{
                "10 A X010",      "10 A-FULL",      "11 A-MO N002",    "11 A-S1 X001",   "11 A-DY N002",
                "11 A-S2 X001",   "11 A-YR N004",   "10 B X010",       "10 B-FULL",      "11 B-DY N002",
                "11 B-S1 X001",   "11 B-MO N002",   "11 B-S2 X001",    "11 B-YR N004",   "10 C X008",
                "10 C-FULL",      "11 C-HR X002",   "11 C-S1 X001",    "11 C-MN X002",   "11 C-S2 X001",
                "11 C-SC X002",   "10 D X008",      "10 D-FULL",       "11 D-HR X002",   "11 FILLER X001",
                "11 D-MN X002",   "11 FILLER X001", "11 D-AM-PM X002", "10 E X026",      "10 E-FULL",
                "11 E-YR X004",   "11 FILLER X001", "11 E-MO X002",    "11 FILLER X001", "11 E-DY X002",
                "11 FILLER X001", "11 E-HR X002",   "11 FILLER X001",  "11 E-MN X002",   "11 FILLER X001",
                "11 E-SC X002",   "11 FILLER X001", "11 E-MS X006"}));
}

// The hook sets X030 for both columns. The date keeps it, but the timestamp's X026 is set after
// its attributes are read and overwrites it.
TEST_F(SqlColumnsTest, UsageOfTheAttributeRecordsChangesADateButNotATimestamp) {
  after_["VKR9D"] = [](const GenLinkage& l) { l.set(ITEM_PICTURE_CODE, "X030"); };
  view({line("10", "D1", "YRMMDD"), line("10", "T1", "TSTAMP")});
  runVkr8();
  const std::vector<Call> calls = vkt5();
  // The date gives 7 items and the timestamp 15, its column, group and 13 parts, so the timestamp
  // starts at position 7.
  ASSERT_EQ(calls.size(), 7u + 15u);
  EXPECT_EQ(describe(calls[0]), "10 D1 X030");
  EXPECT_EQ(describe(calls[7]), "10 T1 X026");
  // The timestamp's attributes are read while its code is still TSTAMP.
  ASSERT_EQ(callsOf("VKR9D").size(), 2u);
  EXPECT_EQ(callsOf("VKR9D")[1].trimmed(ITEM_PICTURE_CODE), "TSTAMP");
}

// The column is written whole as X019, without a -FULL group, and its attribute records are not
// read.
TEST_F(SqlColumnsTest, SybaseDateTimeIsOneItem) {
  view({line("10", "STAMP", "DATETIM")}, "SYBASE", "SYBASE.");
  runVkr8();
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 10 STAMP X019"}));
  EXPECT_TRUE(callsOf("VKR9D").empty());
}

// The same code under DB2 gets no X019, so the database decides and not the picture alone.
TEST_F(SqlColumnsTest, DateTimeOutsideSybaseIsNoDateColumn) {
  view({line("10", "STAMP", "DATETIM")});
  runVkr8();
  for (const Call& c : layoutWrites()) EXPECT_NE(c.trimmed(ITEM_PICTURE_CODE), "X019");
  // Only the item chain's clause step reads the item's clause records.
  EXPECT_EQ(callsOf("VKR9D").size(), 1u);
}

// The constructor's access code TV is still set; the unit's own record says VS, and a date picture
// is then not split.
TEST_F(SqlColumnsTest, ItemsOutsideATableViewAreNoColumns) {
  // Outside a table view a date picture is no column.
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  layout('G', "FILE1", {line("10", "D", "YRMMDD")});
  runVkr8();
  // Only the item chain's clause step reads the item's clause records.
  EXPECT_EQ(callsOf("VKR9D").size(), 1u);
  // A -FULL group marks a split column, so its absence shows that the date stayed in one piece.
  for (const Call& c : layoutWrites()) EXPECT_EQ(c.trimmed(ITEM_NAME).find("-FULL"), std::string::npos);
}

}  // namespace
}  // namespace vrx::test
