// VKWUX, VKWUX1, VKWUX2 (operand edit types) and VKWWX2 (companion names):
// literals and signs, the dictionary key with its subscript dropped, the
// prefix table, the name registers, the target mask's separator, the
// alternate prefix of a design object with the caller's position kept, and
// the "-L", "-E", "-F" names with their subscript.
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

// A dictionary record: " ", "D" and the 36-character name, the edit type
// (7), the attribute (7), a blank and the display mask (14).
std::string dictionary(std::string_view name, std::string_view type, std::string_view attribute,
                       std::string_view mask) {
  return " D" + padded(name, 36) + padded(type, 7) + padded(attribute, 7) + " " + padded(mask, 14) +
         std::string(90 - 2 - 36 - 7 - 7 - 1 - 14, ' ');
}

class LookupTest : public GeneratorTest {
 protected:
  void dictionaryOf(const std::vector<std::string>& records) {
    std::vector<std::string> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    writeDesign("JLJAR.FIL", sorted, 90, {1, 37});
    vkio("RJLJAR");
  }
  std::string lookUp(std::string_view name) {
    lk().set(LOOKUP_NAME, name);
    callProgram("VKWUX1");
    return std::string(trimRight(lk().text(LOOKUP_EDIT_TYPE)));
  }
};

TEST_F(LookupTest, LiteralsSignsAndDictionaryNames) {
  dictionaryOf({dictionary("ABCDE-TOTAL", "N00702", "NUMERIC", "ZZZ9"),
                dictionary("1ST-FIELD", "X010", "", ""), dictionary("XYZDE-DATE", "DDMMYY", "", "DD/MM/YY")});
  EXPECT_EQ(lookUp("\"ABC\""), "X");
  EXPECT_EQ(lookUp("-5"), "9");
  EXPECT_EQ(lookUp("123"), "N");
  EXPECT_EQ(lookUp("1ST-FIELD"), "X010");
  EXPECT_EQ(lookUp("ABCDE-TOTAL (WS-I)"), "N00702");
  EXPECT_EQ(lk().text(ATTRIBUTE_TEST_FIELD), "007");
  EXPECT_EQ(lk().text(NUMBER_WORK_2), "02");
  EXPECT_EQ(trimRight(lk().text(LOOKUP_EDIT_MASK)), "ZZZ9");
  // A prefix-table entry replaces the name's prefix, and LOOKUP-NAME keeps it.
  lk().set(PREFIX_TABLE_ENTRY.entry(1, 15), "ABCDEXYZDE");
  lk().setNum(PREFIX_TABLE_COUNT, 1);
  EXPECT_EQ(lookUp("ABCDE-DATE"), "DDMMYY");
  EXPECT_EQ(trimRight(lk().text(LOOKUP_NAME)), "XYZDE-DATE");
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "X3", 1), designText("MD", "A", "B"))});
  EXPECT_EQ(lookUp("'ABC'"), "E");  // an apostrophe is looked up as a name
}

// The date work area is no design item: its items the date statements move
// into and out of have their types without the dictionary; a dictionary
// entry of the same name still wins, and other work names stay unknown.
TEST_F(LookupTest, DateWorkAreaItemsWithoutTheDictionary) {
  dictionaryOf({dictionary("TBTXX-DATE-MMDDYY", "YYMMDD", "", "")});
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "X3", 1), designText("MD", "A", "B"))});
  const struct {
    std::string_view name, type, digits;
  } cases[] = {{"TBTXX-DATE-S", "DDMMMYR", ""},    {"TBTXX-DATER", "DDMMMYR", ""},
               {"TBTXX-DAYS-2", "P00700", "007"},   {"TBTXX-DAYS-SINCE", "P00700", "007"},
               {"TBTXX-DATE-MMDDYY", "YYMMDD", ""}, {"TBTXX-DATE-FLAG", "E", ""},
               {"TBTXX-DAYS-22", "E", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(lookUp(c.name), c.type) << c.name;
    if (!c.digits.empty()) {
      EXPECT_EQ(lk().text(ATTRIBUTE_TEST_FIELD), c.digits) << c.name;
    }
  }
}

TEST_F(LookupTest, OperandsRegistersAndSeparator) {
  dictionaryOf({dictionary("ABCDE-START-DATE", "DDMMYR", "", "DD/MM/YYYY"),
                dictionary("ABCDE-TIME", "HHMMSS", "", "HH:MM:SS"),
                dictionary("ABCDE-CODE", "X003", "", "")});
  struct Case {
    std::string_view target, type, separator;
    char count;
  } const cases[] = {{"ABCDE-START-DATE", "DDMMYR", "!/!", '2'},
                     {"B@@@@@", "HHMMSS", "!:!", '2'},
                     {"ABCDE-CODE", "X003", "! !", '0'}};
  lk().set(SECOND_PREFIX, "ABCDE");
  lk().set(SECOND_NAME, "TIME");
  for (const Case& c : cases) {
    lk().set(BASE_NAME_BLOCK, "ABCDE-CODE");
    lk().set(OPERAND_2, c.target);
    lk().set(PREPARED_OPERAND_3, "42");
    callProgram("VKWUX");
    EXPECT_EQ(trimRight(lk().text(OPERAND_1_EDIT_TYPE)), "X003") << c.target;
    EXPECT_EQ(trimRight(lk().text(OPERAND_2_EDIT_TYPE)), c.type) << c.target;
    EXPECT_EQ(trimRight(lk().text(OPERAND_3_EDIT_TYPE)), "N") << c.target;
    EXPECT_EQ(lk().text(SEPARATOR_LITERAL), c.separator) << c.target;
    EXPECT_EQ(lk().ch(SEPARATOR_COUNT), c.count) << c.target;
  }
}

// A name found under the prefix that its design object's "PX" record names;
// the caller's JLJAD record is current again afterwards.
TEST_F(LookupTest, AlternatePrefixKeepsTheCallersPosition) {
  dictionaryOf({dictionary("QRSTU-AMOUNT", "N00500", "", "")});
  writeDesign("JLJAB.FIL", {designRecord(designKey('F', "ABCDE", "A1", 0), "FILE ABCDE"),
                            designRecord(designKey('F', "ABCDE", "PX", 0), "QRSTU"),
                            designRecord(designKey('M', "PROG1", "X3", 1), designText("MD", "A", "B")),
                            designRecord(designKey('M', "PROG1", "X3", 2), designText("MD", "C", "D"))});
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAD");
  EXPECT_EQ(lookUp("ABCDE-AMOUNT"), "N00500");
  EXPECT_EQ(lk().text(LOOKUP_NAME).substr(0, 5), "QRSTU");
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKey('M', "PROG1", "X3", 1));
  EXPECT_EQ(lookUp("ZZZZZ-AMOUNT"), "E");
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKey('M', "PROG1", "X3", 1));
}

TEST_F(LookupTest, CompanionNamesKeepTheSubscript) {
  struct Case {
    std::string operand, l, e, f;
  } const cases[] = {
      {"CUSTM-FLD", "CUSTM-FLD-L", "CUSTM-FLD-E", "CUSTM-FLD-F"},
      {"CUSTM-FLD (WS-I)", "CUSTM-FLD-L (WS-I)", "CUSTM-FLD-E (WS-I)", "CUSTM-FLD-F (WS-I)"},
      {"CUSTM-FLD" + std::string(80, ' ') + ")", "CUSTM-FLD-L", "CUSTM-FLD-E", "CUSTM-FLD-F"},
  };
  lk().set(BASE_NAME_BLOCK, "CALLER-OPERAND");
  for (const Case& c : cases) {
    lk().set(TEXT_WORK, c.operand);
    callProgram("VKWWX2");
    EXPECT_EQ(trimRight(lk().text(BASE_NAME_BLOCK)), "CALLER-OPERAND");
    EXPECT_EQ(trimRight(lk().text(SUFFIX_NAME_L)), c.l);
    EXPECT_EQ(trimRight(lk().text(SUFFIX_NAME_E)), c.e);
    EXPECT_EQ(trimRight(lk().text(SUFFIX_NAME_F)), c.f);
  }
}

}  // namespace
}  // namespace vrx::test
