// The records after a unit's layouts: the pseudo-fields record of a screen
// with the IMS message length, the error-field, data-only edit flag and
// fill-character flag records, the null indicators of a table view, and
// the IMS path areas at the end of a DL/I call.
#include <algorithm>

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

class RecordStepsTest : public DatagenTest {
 protected:
  // The 01 lines handed to VKT4A, by their templates.
  Strings records() const {
    Strings out;
    for (const Call& c : callsOf("VKT4A")) out.push_back(c.trimmed(TEMPLATE_LINE));
    return out;
  }
  bool hasRecord(std::string_view name) const {
    const Strings r = records();
    return std::find(r.begin(), r.end(), name) != r.end();
  }
  // The VKT5 items after the 01 line `record` up to the next 01 line.
  Strings itemsOf(std::string_view record) const {
    Strings out;
    bool in = false;
    for (const Call& c : all()) {
      if (c.program == "VKT4A") in = c.trimmed(TEMPLATE_LINE) == record;
      if (in && c.program == "VKT5") out.push_back(describe(c));
    }
    return out;
  }
  // The calls of VKT4A and VKT5 in call order.
  std::vector<Call> all() const {
    std::vector<Call> ordered;
    std::size_t a = 0, b = 0;
    const std::vector<Call> t4 = callsOf("VKT4A"), t5 = callsOf("VKT5");
    for (const std::string& program : order()) {
      if (program == "VKT4A") ordered.push_back(t4[a++]);
      if (program == "VKT5") ordered.push_back(t5[b++]);
    }
    return ordered;
  }
};

TEST_F(RecordStepsTest, EmptyScreenGetsPseudoFieldsWithOneFiller) {
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01")});
  runVkr8();
  EXPECT_EQ(itemsOf("#####-PSEUDO-FIELDS"), (Strings{"09  X001"}));
}

// After a level-12 FILLER group the closing item is at level 13, so that
// the group is not empty.
TEST_F(RecordStepsTest, ClosingItemAfterAFillerGroup) {
  after_["VKT5"] = [clear = after_["VKT5"]](const GenLinkage& l) {
    clear(l);
    l.set(JLGAZ_LINE, "       12 FILLER.");  // LAST-LINE
  };
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01")});
  runVkr8();
  EXPECT_EQ(itemsOf("#####-PSEUDO-FIELDS"), (Strings{"13  X001"}));
}

// The closing item takes the level of the record's first item, the line's
// item (10): 09 after items of level 10 is a level no item above it has,
// which no compiler takes under COBOL-85 rules.
TEST_F(RecordStepsTest, ClosingItemAtTheLevelOfTheFirstItem) {
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01"), line("15", "AMOUNT", "N00500")});
  runVkr8();
  const Strings items = itemsOf("#####-PSEUDO-FIELDS");
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back(), "10  X001");
}

TEST_F(RecordStepsTest, BatchUnitAndFrameCallGetNoPseudoFields) {
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  layout('G', "FILE1", {line("05", "FIELD", "X001")});
  runVkr8();
  EXPECT_FALSE(hasRecord("#####-PSEUDO-FIELDS"));
  // The error-field record of a batch unit stays (it has no TP test).
  EXPECT_TRUE(hasRecord("#####-PSEUDO-ERROR-FIELDS"));
}

TEST_F(RecordStepsTest, FrameCallGetsNoneOfTheScreenRecords) {
  lk().set(FRAME_CALL_SW, 'X');
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01"), line("15", "NAME", "X010")});
  runVkr8();
  EXPECT_FALSE(hasRecord("#####-PSEUDO-FIELDS"));
  EXPECT_FALSE(hasRecord("#####-PSEUDO-ERROR-FIELDS"));
}

TEST_F(RecordStepsTest, ErrorFieldsEditFlagsAndFillCharacterFlags) {
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1",
         {line("10", "03"), line("15", "NAME", "X010"), line("15", "CITY", "X010"), line("10", "05"),
          line("15", "PHONE", "X010")});
  design.design('G', "SCRN1", "O7", 0, "X");
  design.design('G', "SCRN1", "T4", 0, "X");
  runVkr8();
  // each record closes at the level of its first item, which its flags hold
  const Strings flags{"10 NAME-E X001", "10 CITY-E X001", "10 PHONE-E X001", "10  X001"};
  EXPECT_EQ(itemsOf("#####-PSEUDO-ERROR-FIELDS"), flags);
  EXPECT_EQ(itemsOf("#####-DATAONLY-EDIT-FLAGS"),
            (Strings{"10 NAME-M X001", "10 CITY-M X001", "10 PHONE-M X001", "10  X001"}));
  EXPECT_EQ(itemsOf("#####-FILL-CHAR-CNTL-FLAGS"),
            (Strings{"10 NAME-K X001", "10 CITY-K X001", "10 PHONE-K X001", "10  X001"}));
  EXPECT_EQ(std::string(lk().text(HEX80_SW)), "X");  // EDIT-FLAGS-SW
  // The framed comment before the fill-character flags.
  const Strings h = headings();
  const auto comment = std::find(h.begin(), h.end(), "MOVE AN 'X' TO FILL CHAR CNTL FLAG");
  EXPECT_NE(comment, h.end());
  const std::vector<Call> comments = callsOf("VKT1A");
  bool second = false;
  for (const Call& c : comments)
    second = second || c.trimmed(COMMENT_LINE_2) == "TO BYPASS GENERATED FILL CHAR LOGIC";
  EXPECT_TRUE(second);
}

TEST_F(RecordStepsTest, WithoutO7AndT4OnlyTheErrorFields) {
  unitRecord("A2", 0, "SCRN1", {"VS", "CICS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "03"), line("15", "NAME", "X010")});
  runVkr8();
  EXPECT_TRUE(hasRecord("#####-PSEUDO-ERROR-FIELDS"));
  EXPECT_FALSE(hasRecord("#####-DATAONLY-EDIT-FLAGS"));
  EXPECT_FALSE(hasRecord("#####-FILL-CHAR-CNTL-FLAGS"));
}

// A DB2 table view of the program prefix with the given layout.
class NullIndicatorsTest : public RecordStepsTest {
 protected:
  void view(const Strings& lines) {
    lk().set(DATABASE_OPTION, "DB2.");
    lk().set(CURRENT_ACCESS_CODE, "TV");
    unitRecord("A2", 0, kPrefix, {"TV", "", "DB2", "VIEW", 'L'});
    layout('L', kPrefix, lines);
    runVkr8();
  }
};

TEST_F(NullIndicatorsTest, ViewWithoutNullMarkersCountsNone) {
  view({line("05", "ROW"), line("10", "ORDER-NO", "P00700")});
  EXPECT_EQ(itemsOf("#####-NULL-INDICATORS"), (Strings{"10 NO-NULL-VARIABLES B004"}));
  EXPECT_EQ(callsOf("VKT5").back().trimmed(ITEM_VALUE_TEXT), "0000");
}

// The columns lie one level below ROW: the group's "-NI" item comes
// before the first indicator.
TEST_F(NullIndicatorsTest, TwoNullableColumnsGetTwoIndicators) {
  view({line("05", "ROW"), line("10", "ORDER-DATE", "X008"), line("*N"), line("10", "AMOUNT", "P00702"),
        line("*N")});
  EXPECT_EQ(itemsOf("#####-NULL-INDICATORS"),
            (Strings{"05 ABCDE-ROW-NI", "10 ABCDE-ORDER-DATE-NI B004", "10 ABCDE-AMOUNT-NI B004",
                     "10 NO-NULL-VARIABLES B004"}));
  EXPECT_EQ(callsOf("VKT5").back().trimmed(ITEM_VALUE_TEXT), "0002");
  EXPECT_EQ(std::string(lk().text(NULL_INDICATOR_COUNT)), "0000");
}

// One IMS screen field of length 10 with attribute bytes: 10 + 2, the
// message prefix 6 and 2 more are stored in the next message entry.
TEST_F(RecordStepsTest, ImsMessageLengthOfAScreen) {
  lk().set(TP_OPTION, "IMS.");
  lk().set(ATTRIBUTE_BYTES_SW, 'Y');
  lk().setNum(SCREEN_MESSAGE_INDEX, 0);  // MESSAGE-TABLE-COUNT
  unitRecord("A2", 0, "SCRN1", {"VS", "IMS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01"), line("15", "NAME", "X010")});
  runVkr8();
  EXPECT_EQ(lk().num(SCREEN_MESSAGE_INDEX), 1);
  EXPECT_EQ(std::string(lk().text(SCREEN_OBJECT_ENTRY.entry(1, 93).part(18, 4))), "0020");
}

// A message past the table's 25 entries is counted but not stored.
TEST_F(RecordStepsTest, MessagePastTheTableIsNotStored) {
  lk().set(TP_OPTION, "IMS.");
  lk().setNum(SCREEN_MESSAGE_INDEX, 25);
  const Field after = SCREEN_OBJECT_ENTRY.entry(26, 93).part(18, 4);
  lk().set(after, "KEEP");
  unitRecord("A2", 0, "SCRN1", {"VS", "IMS", "", "SCREEN"});
  layout('G', "SCRN1", {line("10", "01"), line("15", "NAME", "X010")});
  runVkr8();
  EXPECT_EQ(lk().num(SCREEN_MESSAGE_INDEX), 26);
  EXPECT_EQ(std::string(lk().text(after)), "KEEP");
}

// The path areas of a DL/I program: the longest path sets the length of
// "#####-NSA"; every path redefines it with a group per segment.
class PathAreasTest : public RecordStepsTest {
 protected:
  PathAreasTest() {
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(SSA_TABLE_USED_SW, 'X');  // PATH-AREA-SW
    lk().set(W_FAMILY_PREFIX, "ABWDE");
    lk().set(PRESET_AREA_LENGTH, "00000");
  }
  void path(uint32_t row, const std::vector<std::pair<std::string, std::string>>& segments) {
    for (uint32_t e = 0; e < segments.size(); ++e) {
      lk().set(PATH_GROUP.entry(row, 212).part(2 + 14 * e, 5), segments[e].first);
      design.design('L', segments[e].first, "P3", 0, segments[e].second);
    }
  }
  Strings fillersOf(std::string_view record) const {
    Strings out;
    for (const std::string& i : itemsOf(record))
      if (i.find("FILLER") != std::string::npos) out.push_back(i);
    return out;
  }
};

TEST_F(PathAreasTest, LongestPathOfThreeSegments) {
  path(1, {{"SEGA", "100"}, {"SEGB", "200"}, {"SEGC", "50"}});
  path(2, {{"SEGD", "20"}});
  runVkr8();
  EXPECT_EQ(fillersOf("ABWDE-NSA"), (Strings{"10 FILLER X350"}));
  const std::vector<Call> records = callsOf("VKT4A");
  Strings paths;
  for (const Call& c : records)
    if (c.trimmed(BUILD_NAME).find("-PATH-") != std::string::npos)
      paths.push_back(c.trimmed(BUILD_NAME) + " " + c.trimmed(RECORD_CLAUSE));
  EXPECT_EQ(paths, (Strings{"ABWDE-PATH-01 REDEFINES ABWDE-NSA", "ABWDE-PATH-02 REDEFINES ABWDE-NSA"}));
  Strings groups;
  for (const std::string& i : items())
    if (i.rfind("10 ABWDE-SEG", 0) == 0 || i.rfind("15  X", 0) == 0) groups.push_back(i);
  EXPECT_EQ(groups, (Strings{"10 ABWDE-SEGA-01", "15  X100", "10 ABWDE-SEGB-01", "15  X200", "10 ABWDE-SEGC-01",
                             "15  X050", "10 ABWDE-SEGD-02", "15  X020"}));
}

// A segment of a path without its length (no "P3" record, a length of
// zero, a length that is no number) is a design error: the path call would
// read into too short an area.
TEST_F(PathAreasTest, SegmentWithoutLengthIsAForcedError) {
  path(1, {{"SEGA", "100"}});
  lk().set(PATH_GROUP.entry(1, 212).part(16, 5), "SEGB");
  path(2, {{"SEGC", "00000"}});
  path(3, {{"SEGD", "LONG"}});
  runVkr8();
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_EQ(trimRight(lk().text(MESSAGE_LINE)), "SEGMENT SEGD OF PATH 03 HAS NO P3 LENGTH");
}

TEST_F(PathAreasTest, LongPathGetsFillersOf999) {
  path(1, {{"SEGA", "2000"}, {"SEGB", "500"}});
  runVkr8();
  EXPECT_EQ(fillersOf("ABWDE-NSA"), (Strings{"10 FILLER X999", "10 FILLER X999", "10 FILLER X502"}));
}

}  // namespace
}  // namespace vrx::test
