// The position filler writer (VKREX): position codes in length and column
// mode, the FILLER item it hands to the data-description writer, and the
// line position it keeps.
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

class PositionFiller : public LineWritersTest {
 protected:
  struct Result {
    int items = 0;
    std::string itemClass;  // FIELD-EDIT-TYPE at the VKT5 call, 6 characters
    std::string linePosition;
  };
  // One call with a fresh set of records: the code, the mode and the line
  // position filled so far.
  Result fill(std::string_view code, char mode, std::string_view filled) {
    records.reset();
    CallRecorder vkt5({"VKT5"});
    lk().set(POSITION_CODE, code);
    lk().set(POSITION_MODE, mode);
    lk().set(LAYOUT_LENGTH, filled);  // LINE-POSITION
    callProgram("VKREX");
    Result r;
    r.items = static_cast<int>(vkt5.calls().size());
    if (r.items > 0) r.itemClass = vkt5.calls()[0].records->linkage().text(FIELD_CLASS_WORD.part(1, 6));
    r.linePosition = lk().text(LAYOUT_LENGTH);
    return r;
  }
};

TEST_F(PositionFiller, LengthCodes) {
  struct Case {
    const char* code;
    const char* itemClass;  // blank: no item
    const char* linePosition;
  };
  const Case cases[] = {
      {"12", "X012  ", "012"}, {"01", "X001  ", "001"}, {"99", "X099  ", "099"}, {"A5", "X105  ", "105"},
      {"A0", "X100  ", "100"}, {"E3", "X143  ", "143"}, {"J9", "X199  ", "199"}, {"K0", "X200  ", "200"},
      {"Z1", "", "000"},       {"L0", "", "000"},       {"A ", "", "000"},       {"5 ", "", "000"},
  };
  for (const Case& c : cases) {
    const Result r = fill(c.code, ' ', "000");
    EXPECT_EQ(r.items, *c.itemClass ? 1 : 0) << c.code;
    if (*c.itemClass) {
      EXPECT_EQ(r.itemClass, c.itemClass) << c.code;
    }
    EXPECT_EQ(r.linePosition, c.linePosition) << c.code;
  }
}

TEST_F(PositionFiller, LengthModeLeavesTheNumberInTheEditTypeEvenWithoutAnItem) {
  lk().set(FIELD_CLASS_WORD, "9007  Q");
  lk().set(POSITION_CODE, "Z1");
  CallRecorder vkt5({"VKT5"});
  callProgram("VKREX");
  EXPECT_TRUE(vkt5.calls().empty());
  EXPECT_EQ(lk().text(FIELD_CLASS_WORD), "9000  Q");
}

TEST_F(PositionFiller, NoCodeInLengthModeDoesNothing) {
  for (const char* code : {"00", "  "}) {
    records.reset();
    lk().set(FIELD_CLASS_WORD, "9007   ");
    lk().set(LAYOUT_LENGTH, "004");
    CallRecorder vkt5({"VKT5"});
    lk().set(POSITION_CODE, code);
    callProgram("VKREX");
    EXPECT_TRUE(vkt5.calls().empty()) << code;
    EXPECT_EQ(lk().text(FIELD_CLASS_WORD), "9007   ") << code;
    EXPECT_EQ(lk().text(LAYOUT_LENGTH), "004") << code;
  }
}

TEST_F(PositionFiller, ColumnCodesFillTheGapBeforeTheColumn) {
  struct Case {
    const char* code;
    const char* filled;
    const char* itemClass;
    const char* linePosition;
  };
  const Case cases[] = {
      {"20", "009", "X010  ", "019"},  // column 20 after position 9: 10 characters
      {"A0", "050", "X049  ", "099"},  // column 100 after position 50
      {"01", "000", "", "000"},        // the first column: no gap
      {"10", "009", "", "009"},        // the column right after the filled part
      {"05", "009", "", "009"},        // a column inside the filled part
      {"  ", "009", "", "009"},        // no code
      {"Z5", "000", "", "000"},        // no position
  };
  for (const Case& c : cases) {
    const Result r = fill(c.code, 'L', c.filled);
    EXPECT_EQ(r.items, *c.itemClass ? 1 : 0) << c.code << " after " << c.filled;
    if (*c.itemClass) {
      EXPECT_EQ(r.itemClass, c.itemClass) << c.code;
    }
    EXPECT_EQ(r.linePosition, c.linePosition) << c.code << " after " << c.filled;
  }
}

TEST_F(PositionFiller, FillerItemFieldsAndThePictureKeptAside) {
  lk().set(POSITION_CODE, "20");
  lk().set(POSITION_MODE, "L");
  lk().set(LAYOUT_LENGTH, "009");
  lk().set(ITEM_LEVEL_NAME, "B CUSTOMER-NAME");
  lk().set(ITEM_PICTURE_TEXT, "X(20)");
  lk().set(FIELD_CLASS_WORD, "9007ABC");
  CallRecorder vkt5({"VKT5"});
  callProgram("VKREX");
  ASSERT_EQ(vkt5.calls().size(), 1u);
  const GenLinkage& at = vkt5.calls()[0].records->linkage();
  EXPECT_EQ(at.text(ITEM_LEVEL), "10");
  EXPECT_TRUE(at.blank(FLD_VALUE));  // a FILLER
  EXPECT_EQ(at.text(FIELD_CLASS_WORD), "X010  C");
  EXPECT_EQ(at.text(DEPENDING_NAME_SW), "X");
  EXPECT_TRUE(at.blank(ITEM_PICTURE_TEXT));
  EXPECT_EQ(trimRight(lk().text(ITEM_PICTURE_TEXT)), "X(20)");  // put back
  EXPECT_EQ(lk().text(SIZE_WORK), "010");                         // POSITION-NUMBER
}

TEST_F(PositionFiller, FieldsOfALineFollowEachOther) {
  // Fields at columns 5 and 20 of 10 characters each: fillers of 4 and 5.
  CallRecorder vkt5({"VKT5"});
  lk().set(POSITION_MODE, "L");
  lk().set(LAYOUT_LENGTH, "000");
  for (const char* column : {"05", "20"}) {
    lk().set(POSITION_CODE, column);
    callProgram("VKREX");
    lk().setNum(LAYOUT_LENGTH, lk().num(LAYOUT_LENGTH) + 10);  // the field itself
  }
  std::vector<std::string> classes;
  for (const RecordedCall& c : vkt5.calls())
    classes.emplace_back(c.records->linkage().text(FIELD_CLASS_WORD.part(1, 4)));
  EXPECT_EQ(classes, (std::vector<std::string>{"X004", "X005"}));
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "029");
}

}  // namespace
}  // namespace vrx::test
