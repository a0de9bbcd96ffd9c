// VKX7 and VKVXY: a statement its family cannot write is reported in the
// generated program, and stored blocks that reach themselves are bounded.
#include <algorithm>

#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class Frame : public StmtGenTest {
 protected:
  Frame() { lk().setNum(RETURN_CODE_OVERRIDE, 0); }
  bool printedLine(std::string_view text) {
    const auto lines = printed();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(Frame, StatementItsFamilyCannotWriteIsReportedNotDropped) {
  struct Case {
    std::string_view monitor, code;
  };
  // UE on a word that names no conversation verb has no statement to
  // write; the IDMS-DC map request (routed before the verbs) has a family
  // and writes its own line.
  for (const Case c : {Case{"", "UE"}, Case{"IDMS.", "SI"}}) {
    SCOPED_TRACE(c.code);
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    statement(statementLine(c.code, "CUSTM-A", "CUSTM-B"));
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), c.code == "UE" ? 4000 : 0);
  }
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"FORCED COBOL ERROR", "STATEMENT UE NOT GENERATED", "CHECK TARVO SYNTAX",
                          "CUSTM-A MAP CUSTM-B"}));
  for (const std::string& line : source()) EXPECT_EQ(firstColumn(line), 12u) << line;
  EXPECT_TRUE(printedLine("STATEMENT UE NOT GENERATED"));
  EXPECT_FALSE(printedLine("STATEMENT SI NOT GENERATED"));
}

// A filled slot would otherwise fill the "?" of the code.
TEST_F(Frame, AReportedStatementGivenAsATemplateKeepsTheSlots) {
  lk().set(TEMPLATE_LINE, statementLine("UE", "%"));
  lk().set(OPERAND_SLOT_1, "CUSTM-A");
  lk().set(SENTENCE_END, '.');
  callProgram("VKVXY");
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "STATEMENT UE NOT GENERATED", "CHECK TARVO SYNTAX"}));
  EXPECT_TRUE(lk().is(OPERAND_SLOT_1, "CUSTM-A"));
}

// A code the design language does not hold (a typing error) is reported
// and generates nothing else.
TEST_F(Frame, ACodeNoRowTakesIsReported) {
  Lines expected;
  for (const char* code : {"Q9", "KL", "ZZ"}) {
    statement(statementLine(code, "CUSTM-A"));
    expected.insert(expected.end(), {"FORCED COBOL ERROR", "STATEMENT " + std::string(code) + " NOT KNOWN", "CHECK TARVO SYNTAX"});
  }
  EXPECT_EQ(texts(), expected);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(Frame, ABlockThatReachesItselfStopsAtTheBoundAndSaysSo) {
  blocks({{"XT300", {statementLine("DB", "CUSTM-A", "MTO")}}});
  generateBlock("XT300");
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "STORED BLOCK XT300 NOT GENERATED", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_TRUE(printedLine("STORED BLOCK XT300 NOT GENERATED"));
  EXPECT_TRUE(lk().blank(BLOCK_GENERATION_SW));
  EXPECT_TRUE(lk().is(GENERATION_MODE, "X"));
}

TEST_F(Frame, ParagraphStartNamesTheParagraphAfterItsSection) {
  lk().set(PARAGRAPH_NAME, "M1-MAINLINE");
  statement(statementLine("PG", "110"));
  ASSERT_EQ(texts(), (Lines{"M1-MAINLINE-110."}));
  EXPECT_EQ(firstColumn(source()[0]), 8u);
}

}  // namespace
}  // namespace vrx::test
