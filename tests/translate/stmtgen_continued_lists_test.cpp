// VKX7 and VKVXY: MOVE, the arithmetic statements and the conditions whose
// operands go on in continuation lines.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class ContinuedLists : public StmtGenTest {
 protected:
  ContinuedLists() {
    lk().set(WNAME_PREFIX, "CUSTW");
    lk().set(CNAME_PREFIX, "CUSTC");
  }
  // The lines of one block, generated.
  void block(const std::vector<std::string>& lines) {
    blocks({{"XP500", lines}});
    generateBlock("XP500");
  }
};

TEST_F(ContinuedLists, MoveToEachOperandOfTheList) {
  block({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B"), statementLine("", "CUSTM-C")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A", "TO CUSTM-B", "TO CUSTM-C."}));
  EXPECT_EQ(firstColumn(source()[1]), 12u);
  EXPECT_TRUE(lk().blank(STATEMENT_DONE_SW));
  EXPECT_TRUE(lk().is(PREVIOUS_OP, "M "));
}

TEST_F(ContinuedLists, DivideGivingARoundedResultAndTheRemainder) {
  block({statementLine("/", "CUSTM-A"), statementLine("", "CUSTM-R")});
  EXPECT_EQ(texts(), (Lines{"DIVIDE CUSTM-A", "INTO CUSTM-R", "GIVING CUSTM-R ROUNDED", "REMAINDER CUSTW-REMAINDER."}));
}

// A line with a code after the statement leaves it to its verb generator;
// that line is then generated once, in its place.
TEST_F(ContinuedLists, AStatementWithoutContinuationGoesTheOrdinaryWay) {
  block({statementLine("M", "CUSTM-A", "CUSTM-B"), statementLine("M", "CUSTM-C", "CUSTM-D")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A TO CUSTM-B.", "MOVE CUSTM-C TO CUSTM-D."}));
}

TEST_F(ContinuedLists, AConditionWithAListOpensOneLevel) {
  lk().set(SENTENCE_END, ' ');
  lk().set(BLOCK_GENERATION_SW, 'T');
  lk().set(RECORD_SOURCE_CODE, 'T');
  blocks({{"XP500", {statementLine("IF", "CUSTM-A", "EQCUSTM-B"), statementLine("", "CUSTM-C")}}});
  // The IF alone is given to VKVXY, positioned on its block line as VKX7 is.
  lk().set(MEMBER_NAME, "XP500");
  lk().set(JLGAT_KEY, designKey('1', "XP500", "A3", 0));
  lk().set(JLGAT_START_SW, '1');
  vkio("GJLGAT");
  lk().set(JLGAT_START_SW, 'N');
  lk().move(JLGAT_ALT_KEY, JLGAT_RECORD_KEY);
  lk().set(CONDITION_DEPTH, "00");
  lk().set(CONDITION_DEPTH_2, "00");
  statement(statementLine("IF", "CUSTM-A", "EQCUSTM-B"), ' ');
  const Lines lines = texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("IF CUSTM-A", 0), 0u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH_2, "01"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
}

TEST_F(ContinuedLists, IndentationStopsAtSeven) {
  lk().set(LINE_AREA_CODE, '7');
  block({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B", "CUSTM-X"), statementLine("", "CUSTM-C")});
  for (const std::string& line : source()) EXPECT_LE(firstColumn(line), 12u + 4 * 6) << line;
  EXPECT_LE(lk().ch(LINE_AREA_CODE), '7');
}

TEST_F(ContinuedLists, ScreenAttributesUnderIspf) {
  lk().set(TP_MONITOR_OPTION, "ISPF.");
  block({statementLine("M", "DFHBMPRF", "CUSTC-FIELD-A"), statementLine("", "CUSTC-FIELD-B"),
         statementLine("M", "LOW-VALUES", "CUSTC-MAP"), statementLine("", "CUSTC-MAP2")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTW-NORMAL-PROT", "CUSTC-FIELD-A", "TO CUSTC-FIELD-B.",
                            "PERFORM G-RESET-CUSTC.", "PERFORM G-CLEAR-CUSTC."}));
}

// The main procedure: the statement's continuation lines are the blank-coded
// lines after it.
TEST_F(ContinuedLists, MainProcedureStatementWithItsList) {
  procedure({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B"), statementLine("", "CUSTM-C")});
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"MOVE CUSTM-A", "TO CUSTM-B", "TO CUSTM-C."}));
}

}  // namespace
}  // namespace vrx::test
