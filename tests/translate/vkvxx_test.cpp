// VKVXX: IT, the operand lengths, the statement length with the
// indentation, the supplied second operand and the family prefix.
#include <string>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

// Runs VKVXX on operands placed in the fields behind lk() and reads the results from the same
// fields. A call replaces IT with the current subject, completes an empty or bare-prefix second
// operand with the name part of the first, and measures the result. The fields keep their values
// from one call to the next within a test, so each table row has to set its inputs again.
class Classifier : public GeneratorTest {};

TEST_F(Classifier, MeasuresSuppliesAndReprefixes) {
  struct Case {
    std::string_view op1, op2, defaultPrefix;
    char indent;
    bool firstOnly;
    std::string_view op2After, length1, length2, statement;
  };
  // The statement length is both operand lengths plus four for each level above 2: level 5 gives
  // 20 + 12 + 12 = 44, level 7 gives 30 + 30 + 20 = 80. ZEROS has no hyphen and so no name part to
  // put behind the default prefix, which leaves operand 2 blank.
  const Case cases[] = {
      {"CUSTM-NAME", "ZEROS", "ABCDE", '2', false, "ZEROS", "10", "05", "15"},
      {"CUSTM-NAME", "", "ABCDE", '2', false, "ABCDE-NAME", "10", "10", "20"},
      {"CUSTM-NAME", "CAGAB", "ABCDE", '2', false, "CAGAB-NAME", "10", "10", "20"},
      {"CUSTM-NAME", "VRGT9", "ABCDE", '2', false, "VRGT9", "10", "05", "15"},
      {"CUSTM-NAME", "C-GAB", "ABCDE", '2', false, "C-GAB", "10", "05", "15"},  // a hyphen: not a prefix
      {"ZEROS", "", "ABCDE", '2', false, "", "05", "00", "05"},
      {"CUSTM-NAME", "", "ABCDE", '2', true, "", "10", "00", "10"},
      {std::string_view("AAAAAAAAAAAAAAAAAAAA"), "BBBBBBBBBBBB", "ABCDE", '5', false, "BBBBBBBBBBBB", "20", "12", "44"},
      {std::string_view("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), std::string_view("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"), "",
       '7', false, std::string_view("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"), "30", "30", "80"},
  };
  for (const Case& c : cases) {
    lk().set(BASE_NAME_BLOCK, c.op1);
    lk().set(OPERAND_2, c.op2);
    // Set again for each row, because a call can overwrite it, as FamilyPrefixMovesToTheDefault
    // shows.
    lk().set(DEFAULT_OPERAND_PREFIX, c.defaultPrefix);
    lk().set(LINE_AREA_CODE, c.indent);
    lk().set(FIRST_OPERAND_ONLY_SW, c.firstOnly ? 'X' : ' ');
    EXPECT_EQ(callProgram("VKVXX"), 0);
    EXPECT_EQ(lk().text(OPERAND_2), padded(c.op2After, 40)) << c.op1 << "/" << c.op2;
    EXPECT_EQ(lk().text(OPERAND_1_LENGTH), c.length1) << c.op1 << "/" << c.op2;
    EXPECT_EQ(lk().text(OPERAND_2_LENGTH), c.length2) << c.op1 << "/" << c.op2;
    EXPECT_EQ(lk().text(FIELD_NAME_LENGTH), c.statement) << c.op1 << "/" << c.op2;
    EXPECT_TRUE(lk().blank(FIRST_OPERAND_ONLY_SW));
  }
  // The family prefix given as operand 2 stays for later statements.
  EXPECT_TRUE(lk().is(DEFAULT_OPERAND_PREFIX, ""));
}

TEST_F(Classifier, ItStandsForTheSubject) {
  lk().set(IT_NAME, "ORDER-TOTAL");
  lk().set(BASE_NAME_BLOCK, "IT");
  lk().set(OPERAND_2, "IT");
  callProgram("VKVXX");
  EXPECT_EQ(lk().text(BASE_NAME_BLOCK), padded("ORDER-TOTAL", 45));
  EXPECT_EQ(lk().text(OPERAND_2), padded("ORDER-TOTAL", 40));
  // 11 + 11 = 22: the lengths are taken after IT is replaced, otherwise the sum would be 2 + 2 =
  // 4.
  EXPECT_EQ(lk().text(FIELD_NAME_LENGTH), "22");
}

TEST_F(Classifier, FamilyPrefixMovesToTheDefault) {
  lk().set(BASE_NAME_BLOCK, "CUSTM-NAME");
  lk().set(OPERAND_2, "CAGAB");
  callProgram("VKVXX");
  EXPECT_TRUE(lk().is(DEFAULT_OPERAND_PREFIX, "CAGAB"));
}

}  // namespace
}  // namespace vrx::test
