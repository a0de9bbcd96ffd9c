// Condition statements of the statement chain and the operand name rule
// every family applies to a token before it is recorded.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using Conditions = ChainFixture;

TEST_F(Conditions, OperandNameRule) {
  expectCases({
      {"IF ABE01-AMOUNT", {"AMOUNT T"}},
      {"IF ABS012AMOUNT", {"ABS012AMOUNT T"}},  // "S" third needs a hyphen sixth
      {"IF WEEKLY-TOTAL", {}},                  // "E" third: -TOTAL is left, which names nothing
      {"IF WEEKLY", {"WEEKLY T"}},              // up to six characters the token stays whole
      {"IF TABLE-A (ABE01-IDX)", {"TABLE-A T", "IDX U"}},
      {"IF TABLE-B (IDX)", {"TABLE-B T"}},  // the subscript always loses positions 2-7
  });
}

TEST_F(Conditions, ClassConditions) {
  expectCases({
      {"IF NOT NUMERIC AMOUNT-A AMOUNT-B", {"AMOUNT-A T", "AMOUNT-B T"}},
      {"IF NUMERIC", {}},
      // the class-condition loop passes nothing over
      {"IF ALPHA NAME-A = NAME-B", {"NAME-A T", "= T", "NAME-B T"}},
      {"IF SPACESOR$ NAME-C (ABE01-IX)", {"NAME-C T", "IX U"}},
      // no class word: the condition family takes the line
      {"IF AMOUNT-C = ZERO", {"AMOUNT-C T"}},
      {"IF NOT AMOUNT-D EQUAL LIMIT-A", {"AMOUNT-D T", "LIMIT-A T"}},
  });
}

TEST_F(Conditions, ConditionLinesPassOverRelationalWordsNumbersAndSignedValues) {
  expectCases({
      {"AND B-1 GREATER THAN C-1", {"B-1 T", "C-1 T"}},
      {"IF CORR X-1 Y-1", {"X-1 T", "Y-1 T"}},
      {"IF DATE D-1 NOT LESS D-2", {"D-1 T", "D-2 T"}},
      {"OR FLAG-A", {"FLAG-A T"}},
      {"NOT FLAG-B", {"FLAG-B T"}},
      {"WHERE KEY-A EQ KEY-B", {"KEY-A T", "KEY-B T"}},
      {"IF COUNT-A > 12345678901234567890123456789012 COUNT-B", {"COUNT-A T", "COUNT-B T"}},
      {"O# SUM-A <> (ABE01-IY) SUM-B", {"SUM-A T", "IY U", "SUM-B T"}},
      {"IFX SUM-C", {}},  // T1 is compared whole
  });
}

TEST_F(Conditions, TheScanReachesTheTenthToken) {
  EXPECT_EQ(entries({"IF N1 N2 N3 N4 N5 N6 N7 N8 N9"}),
            (Entries{"N1 T", "N2 T", "N3 T", "N4 T", "N5 T", "N6 T", "N7 T", "N8 T", "N9 T"}));
}

TEST_F(Conditions, EntriesCarryTheLineAndItsContext) {
  const auto filed = records({"MAIN PARAGRAPH", "IF ABE01-AMOUNT = 5"});
  ASSERT_EQ(filed.size(), 1u);
  const std::string& r = filed[0];
  EXPECT_EQ(cols(r, 1, 25), padded("AMOUNT", 25));
  EXPECT_EQ(cols(r, 27, 33), "ABCDEX4");
  EXPECT_EQ(cols(r, 39, 68), padded("MAIN", 30));
  EXPECT_EQ(cols(r, 69, 69), "T");
  EXPECT_EQ(cols(r, 70, 135), padded("IF ABE01-AMOUNT = 5", 66));
}

}  // namespace
}  // namespace vrx::document::test
