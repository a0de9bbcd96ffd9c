// The middle of the item chain: date-time items, IMS segment headers,
// clause records, DEPENDING ON objects, literal and comment lines, item
// filters, screen-field companions, IDMS record copies and ISPF line ends.
#include <algorithm>
#include <sstream>

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

class ItemChainTest : public DatagenTest {
 protected:
  void unit(const Strings& lines, UnitSetting s = {"VS", "", "", "FILE"}) {
    unitRecord("A2", 0, "UNIT1", s);
    layout('G', "UNIT1", lines);
  }
  Strings written() const {
    Strings out;
    for (const Call& c : layoutWrites()) out.push_back(describe(c));
    return out;
  }
};

TEST_F(ItemChainTest, TimeStampItemGetsItsFullGroupAndParts) {
  unit({line("05", "STAMP", "TSTAMP")});
  runVkr8();
  EXPECT_EQ(written(), (Strings{"05 STAMP X026", "05 STAMP-FULL", "06 STAMP-YR X004", "06 FILLER X001",
                                "06 STAMP-MO X002", "06 FILLER X001", "06 STAMP-DY X002", "06 FILLER X001",
                                "06 STAMP-HR X002", "06 FILLER X001", "06 STAMP-MN X002", "06 FILLER X001",
                                "06 STAMP-SC X002", "06 FILLER X001", "06 STAMP-MS X006"}));
  EXPECT_EQ(layoutWrites().at(1).text(ITEM_CLAUSE_KIND), "RE");
}

TEST_F(ItemChainTest, SybaseDateTimeIsOneItem) {
  lk().set(DATABASE_OPTION, "SYBASE.");
  unit({line("05", "WHEN", "DATETIM")});
  runVkr8();
  EXPECT_EQ(written(), (Strings{"05 WHEN X019"}));
}

TEST_F(ItemChainTest, SecondSegmentOfAMessageStartsItsOwnRecord) {
  lk().set(TP_OPTION, "IMS.");
  lk().setNum(SCREEN_TABLE_INDEX, 1);
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(48, 2), "02");
  unit({line("05", "SEG-ONE"), line("10", "01"), line("05", "SEG-TWO"), line("10", "02")},
       {"VS", "IMS", "", "MESSAGE"});
  runVkr8();
  const std::vector<Call> records = callsOf("VKT4A");
  EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                          [](const Call& c) { return c.trimmed(TEMPLATE_LINE) == "UNIT1-SEG02"; }));
  const Strings w = written();
  const Strings header{"10 SEG02-LL B004", "10 FILLER B004", "05 SEG02-MESSAGE"};
  EXPECT_NE(std::search(w.begin(), w.end(), header.begin(), header.end()), w.end())
      << ::testing::PrintToString(w);
  EXPECT_EQ(std::find(w.begin(), w.end(), "02 SEG-TWO"), w.end());
}

TEST_F(ItemChainTest, ClauseRecordsGiveValueAndOccurs) {
  unit({line("05", "NAME", "X003"), "VA'ABC'", line("05", "COUNTS", "N003"), "OC005"});
  runVkr8();
  const std::vector<Call> items = callsOf("VKU8");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].trimmed(ITEM_VALUE_TEXT), "'ABC'");
  EXPECT_EQ(items[1].trimmed(ITEM_OCCURS_COUNT), "005");
}

TEST_F(ItemChainTest, DependingOnObjectsGetTheProgramPrefix) {
  struct Case {
    std::string object, expected;
  };
  const std::vector<Case> cases{{"GNAME-COUNTER", "ABCDE-COUNTER"},
                                {"JNAME-COUNTER", "ABCDE-COUNTER"},
                                {"COUNTER", "ABCDE-COUNTER"},
                                {"ABCDE-COUNTER", "ABCDE-COUNTER"}};
  Strings lines;
  for (const Case& c : cases) {
    lines.push_back(line("05", "LIST", "X001"));
    lines.push_back("OD00010" + std::string(25, ' ') + c.object);
  }
  unit(lines);
  runVkr8();
  const std::vector<Call> items = callsOf("VKU8");
  ASSERT_EQ(items.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(items[i].trimmed(ITEM_DEPENDING_NAME), cases[i].expected) << cases[i].object;
}

TEST_F(ItemChainTest, DependingOnObjectKeptWithoutPrefixes) {
  unit({line("05", "LIST", "X001"), "OD00010" + std::string(25, ' ') + "GNAME-COUNTER"});
  design.design('G', "UNIT1", "LN", 0, "YES");
  runVkr8();
  ASSERT_EQ(callsOf("VKU8").size(), 1u);
  EXPECT_EQ(callsOf("VKU8")[0].trimmed(ITEM_DEPENDING_NAME), "GNAME-COUNTER");
}

TEST_F(ItemChainTest, LiteralLineAndCommentRecords) {
  standIn("VKT1D");
  // A "*D" record is worked when it opens the layout (the record loop
  // reads on past its line code).
  unit({"*DA DESIGN COMMENT", line("05", "A", "X001"), "9W    THIS LINE AS IT STANDS", "* A NOTE", "**"});
  runVkr8();
  Strings texts;
  for (const std::string& t : source.texts(lk())) texts.push_back(std::string(trim(t)));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "THIS LINE AS IT STANDS"), texts.end())
      << ::testing::PrintToString(texts);
  EXPECT_EQ(callsOf("VKT1D").size(), 1u);
  EXPECT_EQ(callsOf("VKU8").size(), 1u);
}

TEST_F(ItemChainTest, NameCDroppedUnderCicsAndKeptInBatch) {
  unit({line("05", "C"), line("10", "01"), line("15", "FIELD", "X001")}, {"VS", "CICS", "", "SCREEN"});
  runVkr8();
  for (const std::string& w : written()) EXPECT_EQ(w.find(" C"), std::string::npos) << w;
}

TEST_F(ItemChainTest, NameCOfABatchUnitIsItsGroup) {
  unit({line("05", "C"), line("10", "FIELD", "X001")});
  runVkr8();
  EXPECT_EQ(items("VKU8"), (Strings{"02 C", "10 FIELD X001"}));
}

// An ISPF line named by one digit and a blank has that digit with a
// leading zero as its row; the first line's name is written as its group.
TEST_F(ItemChainTest, IspfLineNamesGiveTheirRows) {
  lk().set(TP_OPTION, "ISPF.");
  lk().set(UNIT_LENGTH, "00080");
  unit({line("10", "01"), line("15", "A", "X001"), line("10", "3"), line("15", "B", "X001")},
       {"VS", "ISPF", "", "PANEL"});
  runVkr8();
  const Strings w = written();
  EXPECT_NE(std::find(w.begin(), w.end(), "10 01"), w.end()) << ::testing::PrintToString(w);
  const std::vector<Call> fields = layoutWrites();
  const auto b = std::find_if(fields.begin(), fields.end(), [](const Call& c) { return c.trimmed(ITEM_NAME) == "B"; });
  ASSERT_NE(b, fields.end());
  EXPECT_EQ(b->text(FIELD_ROW), "03");
  EXPECT_EQ(b->text(CURRENT_LINE_NAME), "03");
}

TEST_F(ItemChainTest, CicsFieldGetsLengthAndAttributeCompanions) {
  struct Case {
    char sync, extended;
    Strings companions;
  };
  const std::vector<Case> cases{
      {' ', ' ', {"15 NAME-L B00400", "15 NAME-F X001"}},
      {'Y', ' ', {"15 NAME-L S00400", "15 NAME-F X001"}},
      {' ', 'X', {"15 NAME-L B00400", "15 NAME-F X001", "15 NAME-C X001", "15 NAME-P X001", "15 NAME-H X001",
                  "15 NAME-V X001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.sync) + c.extended);
    const std::size_t before = layoutWrites().size();
    lk().set(SYNC_LENGTH_SW, c.sync);
    lk().set(EXTENDED_ATTRIBUTE_SW, c.extended);
    unit({line("10", "01"), line("15", "NAME", "X010")}, {"VS", "CICS", "", "SCREEN"});
    runVkr8();
    Strings w = written();
    w.erase(w.begin(), w.begin() + static_cast<long>(before));
    Strings companions;
    for (const std::string& i : w)
      if (i.find("NAME-") != std::string::npos) companions.push_back(i);
    EXPECT_EQ(companions, c.companions);
    EXPECT_EQ(std::string(lk().text(COMPANION_WRITTEN_SW)), "X");
  }
}

// An IDMS record unit whose first level-05 item stands for the record; its
// "R2" record names the record (position 33 "L" for a logical record).
class IdmsRecordTest : public ItemChainTest {
 protected:
  Strings run(char logical) {
    lk().set(DATABASE_OPTION, "IDMS.");
    lk().set(IDMS_SCHEMA_SW, 'X');
    unitRecord("A2", 0, "EMP01", {"DB", "", "", "EMPLOYEES"});
    design.design('G', "EMP01", "R2", 0, padded("EMPLOYEE", 32) + logical);
    layout('G', "EMP01", {line("05", "EMPLOYEE-ROW"), line("10", "EMP-NO", "N005")});
    runVkr8();
    Strings texts;
    for (const std::string& t : source.texts(lk())) texts.push_back(std::string(trimRight(t)));
    return texts;
  }
};

TEST_F(IdmsRecordTest, CopyOfTheRecordAndItsRedefinition) {
  const Strings texts = run(' ');
  const auto copy = std::find_if(texts.begin(), texts.end(),
                                 [](const std::string& t) { return trim(t) == "05 COPY IDMS    EMPLOYEE."; });
  ASSERT_NE(copy, texts.end()) << ::testing::PrintToString(texts);
  ASSERT_NE(copy + 1, texts.end());
  // "05 ", the built name, "REDEFINES" in positions 35-43 and the record.
  const std::string redefines(trim(*(copy + 1)));
  EXPECT_EQ(redefines.substr(0, 13), "05 EMPLOYEE-G");
  EXPECT_EQ(redefines.substr(34, 9), "REDEFINES");
  EXPECT_EQ(redefines.substr(44), "EMPLOYEE.");
}

TEST_F(IdmsRecordTest, LogicalRecordCopy) {
  const Strings texts = run('L');
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) { return trim(t) == "05 COPY IDMS LR EMPLOYEE."; }))
      << ::testing::PrintToString(texts);
}

// The ISPF line that ends at column 70 of an 80-column panel, then an
// empty row, then the next line.
class IspfLineTest : public ItemChainTest {
 protected:
  void panel() {
    lk().set(TP_OPTION, "ISPF.");
    lk().set(UNIT_LENGTH, "00080");
    unit({line("10", "01"), line("15", "A", "X069"), line("10", "03"), line("15", "B", "X001")},
         {"VS", "ISPF", "", "PANEL"});
  }
};

TEST_F(IspfLineTest, LineEndGetsItsEndAttributeAndFiller) {
  panel();
  runVkr8();
  const Strings w = written();
  const Strings closing{"15 END-01-F X001", "15  X009"};
  EXPECT_NE(std::search(w.begin(), w.end(), closing.begin(), closing.end()), w.end())
      << ::testing::PrintToString(w);
  EXPECT_NE(std::find(w.begin(), w.end(), "15  X080"), w.end());
  // The end of the panel closes its last line (B ends at column 2) too.
  EXPECT_EQ(std::string(lk().text(END_FIELD_INDEX)), "0002");  // END-ATTRIBUTE-COUNT
  EXPECT_EQ(std::string(lk().text(END_FIELD_ENTRY.entry(1, 9))), "UNIT101  ");
  EXPECT_EQ(std::string(lk().text(END_FIELD_ENTRY.entry(2, 9))), "UNIT10300");  // a later line: its repeat made two digits
}

// The end of the panel fills every row after its last line, so the record
// spans the 24 rows of the screen the dialog is handed.
TEST_F(IspfLineTest, PanelEndFillsTheRowsAfterTheLastLine) {
  panel();
  runVkr8();
  const Strings w = written();
  const Strings closing{"15 END-03-F X001", "15  X077"};
  EXPECT_NE(std::search(w.begin(), w.end(), closing.begin(), closing.end()), w.end())
      << ::testing::PrintToString(w);
  // Row 02 between the lines and rows 04 to 24 after the last one.
  EXPECT_EQ(std::count(w.begin(), w.end(), "15  X080"), 22) << ::testing::PrintToString(w);
}

// A line record with no field under it is an empty row: one FILLER of the
// whole row, and no end attribute (in the record or in the table).
TEST_F(IspfLineTest, ALineWithoutFieldsIsOneFillerOfTheRow) {
  lk().set(TP_OPTION, "ISPF.");
  lk().set(UNIT_LENGTH, "00080");
  unit({line("10", "01"), line("15", "A", "X069"), line("10", "02"), line("10", "03"), line("15", "B", "X001")},
       {"VS", "ISPF", "", "PANEL"});
  runVkr8();
  const Strings w = written();
  EXPECT_EQ(std::find(w.begin(), w.end(), "15 END-02-F X001"), w.end()) << ::testing::PrintToString(w);
  EXPECT_EQ(std::find(w.begin(), w.end(), "15  X079"), w.end()) << ::testing::PrintToString(w);
  // Rows 02 and 04 to 24 are each a FILLER of the whole row.
  EXPECT_EQ(std::count(w.begin(), w.end(), "15  X080"), 22) << ::testing::PrintToString(w);
  EXPECT_EQ(std::string(lk().text(END_FIELD_INDEX)), "0002");  // lines 01 and 03
  EXPECT_EQ(std::string(lk().text(END_FIELD_ENTRY.entry(2, 9))), "UNIT10300");
}

TEST_F(IspfLineTest, FullEndAttributeTableWarnsAndTakesNoEntry) {
  lk().set(END_FIELD_INDEX, "0300");
  panel();
  ::testing::internal::CaptureStdout();
  runVkr8();
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("*************************************\nWARNING ISPF END ATTRIBUTE TABLE FULL\n"
                         "*************************************"),
            std::string::npos)
      << console;
  EXPECT_EQ(std::string(lk().text(END_FIELD_INDEX)), "0300");
  const Strings w = written();
  EXPECT_NE(std::find(w.begin(), w.end(), "15 END-01-F X001"), w.end());
}

}  // namespace
}  // namespace vrx::test
