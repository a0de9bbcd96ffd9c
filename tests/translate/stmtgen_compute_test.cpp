// VKX7: COMPUTE with its expression lines (COMPUTE LENGTH OF reported), the
// period that only the last line of a sentence-ending expression carries,
// and END-COMPUTE under COBOL II.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class Compute : public StmtGenTest {
 protected:
  Compute() { lk().setNum(COMPUTE_COUNT, 0); }
  StandIn vkvxx{"VKVXX"};
};

TEST_F(Compute, ExpressionLinesEndTheSentenceWithAPeriod) {
  blocks({{"XP100",
           {statementLine("CP", "CUSTM-A"), statementLine("  ", "CUSTM-B"),
            statementLine("  ", "+", "CUSTM-C"), statementLine("  ", "X"), statementLine("  ", "2")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"COMPUTE CUSTM-A =", "CUSTM-B", "+ CUSTM-C", "*", "2."}));
  EXPECT_GT(firstColumn(source()[1]), firstColumn(source()[0]));
  EXPECT_EQ(lk().num(COMPUTE_COUNT), 1);
  EXPECT_TRUE(
      compiles("       01  CUSTM-A PIC 9(5).\n       01  CUSTM-B PIC 9(3).\n       01  CUSTM-C PIC 9(3).\n"))
      << ::testing::PrintToString(texts());
}

TEST_F(Compute, CobolTwoClosesWithEndCompute) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  blocks(
      {{"XP100",
        {statementLine("CP", "CUSTM-A", "ROUNDED"), statementLine("  ", "CUSTM-B", "/"),
         statementLine("  ", "3"), statementLine("  ", "ON SIZE ERROR"), statementLine("  ", "CONTINUE")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"COMPUTE CUSTM-A ROUNDED =", "CUSTM-B /", "3", "ON SIZE ERROR", "CONTINUE",
                            "END-COMPUTE."}));
}

// COMPUTE LENGTH OF would name a length as its receiving field, which no
// compiler takes: the statement is reported, its expression lines are
// passed over and the block goes on.
TEST_F(Compute, LengthOfIsNoReceivingField) {
  blocks({{"XP100",
           {statementLine("CE", "CUSTM-A", "ROUNDED"), statementLine("  ", "CUSTM-B", "/"),
            statementLine("  ", "3"), statementLine("M ", "CUSTM-B", "CUSTM-A")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "COMPUTE LENGTH OF CUSTM-A: A LENGTH TAKES NO RESULT", "CHECK TARVO SYNTAX",
                            "MOVE CUSTM-B TO CUSTM-A."}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(Compute, InsideAConditionNoLineTakesThePeriod) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  blocks({{"XP100",
           {statementLine("CP", "CUSTM-A"), statementLine("  ", "FUNCTION MAX(CUSTM-B`"),
            statementLine("  ", "CUSTM-C)"), statementLine("M", "A", "B"), "EL"}}});
  generateBlock("XP100");
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"COMPUTE CUSTM-A =", "FUNCTION MAX(CUSTM-B,", "CUSTM-C)"}));
}

TEST_F(Compute, ExpressionAfterOnSizeErrorHasNoPeriod) {
  blocks({{"XP100",
           {statementLine("CP", "CUSTM-A"), statementLine("  ", "CUSTM-B"),
            statementLine("  ", "ON SIZE ERROR"), statementLine("  ", "MOVE 0 TO CUSTM-A")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"COMPUTE CUSTM-A =", "CUSTM-B", "ON SIZE ERROR", "MOVE 0 TO CUSTM-A"}));
}

// The expression belongs on the lines after the statement; a statement
// that carries it on its own line (or has none) is no COMPUTE.
TEST_F(Compute, WithoutExpressionLinesTheProgramCarriesAForcedError) {
  blocks({{"XP100", {statementLine("CP", "CUSTM-A = CUSTM-B + CUSTM-C"), statementLine("M", "A", "B")}}});
  generateBlock("XP100");
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4),
            (Lines{"FORCED COBOL ERROR", "COMPUTE HAS NO EXPRESSION LINE", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
