// VKVXY: DISPLAY, DISPLAY UPON and STOP, APPLY, the default to zero, the
// error-message moves and the IDMS set tests.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

// Feeds single statements through the inherited statement() and compares the COBOL lines that
// texts() has gathered since the test began. The fields set through lk() beforehand, such as the
// dialect, the condition depth and the name prefix, decide the wording and where the period falls.
// They keep their values from one statement to the next, so the order of the set calls within a
// test matters.
class ShortStatements : public StmtGenTest {
 protected:
  ShortStatements() { lk().setNum(DISPLAY_COUNT, 0); }
};

TEST_F(ShortStatements, DisplayInABatchProgramOnlyResetsTheTally) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(WNAME_PREFIX, "CUSTW");
  statement(statementLine("DS", "CUSTM-A"));
  // The prefix stays CUSTW, so the change from CUSTW-TALLY to plain TALLY comes from the dialect
  // alone.
  lk().set(DIALECT_OPTION, "COBOL.");
  statement(statementLine("DS", "CUSTM-A"));
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CUSTW-TALLY.", "MOVE ZEROS TO TALLY."}));
  // Both statements are counted although neither wrote a DISPLAY.
  EXPECT_EQ(lk().num(DISPLAY_COUNT), 2);
}

TEST_F(ShortStatements, DisplayThroughTheDisplayRoutine) {
  lk().set(JLKXX_CALL_COPY, 'Y');
  lk().set(WNAME_PREFIX, "CUSTW");
  // Depth 01 stands for an open IF: only the closing PERFORM may carry the period, since one after
  // either MOVE would end the IF and leave the rest unconditional.
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  statement(statementLine("DS", "CUSTM-A", "ERASE"));
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A TO XX-DISPLAY", "MOVE \"X\" TO CUSTW-DISPLAY-ERASE",
                            "PERFORM X1-DISPLAY."}));
}

TEST_F(ShortStatements, DisplayUponAndStop) {
  statement(statementLine("DB", "CUSTM-A"));
  statement(statementLine("DB", "CUSTM-A", "PRINTER"), ' ');
  statement(statementLine("DB", "RUN", "STOP"));
  EXPECT_EQ(texts(), (Lines{"DISPLAY CUSTM-A.", "DISPLAY CUSTM-A UPON PRINTER", "STOP RUN."}));
}

// A literal whose closing quote lies beyond the operand's 30 characters is
// reported in the program, in a batch program too; the program's run then
// ends with 4000.
TEST_F(ShortStatements, DisplayOfALiteralCutOffIsAForcedError) {
  // The opening mark and the text fill all 30 characters, which leaves no room for a closing mark.
  statement(statementLine("DS", "!THIS DISPLAY TEXT IS TOO LONG"));
  lk().set(JLKXX_CALL_COPY, 'Y');
  statement(statementLine("DS", "!THIS DISPLAY TEXT IS TOO LONG"));
  // Four characters are enough for the error: the missing closing mark counts, not the length.
  statement(statementLine("DB", "!TOO"));
  // Here the closing mark is the 30th character, so the literal is complete and passes.
  statement(statementLine("DS", "!THE DISPLAY TEXT FITS ITS 30!"));
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "STATEMENT DS LITERAL NOT CLOSED: THIS DISPLAY TEXT IS TOO",
                            "LONG", "CHECK TARVO SYNTAX", "FORCED COBOL ERROR",
                            "STATEMENT DS LITERAL NOT CLOSED: THIS DISPLAY TEXT IS TOO", "LONG", "CHECK TARVO SYNTAX",
                            "FORCED COBOL ERROR", "STATEMENT DB LITERAL NOT CLOSED: TOO", "CHECK TARVO SYNTAX",
                            "MOVE \"THE DISPLAY TEXT FITS ITS 30\" TO XX-DISPLAY.", "PERFORM X1-DISPLAY."}));
  // The good statement that came last has not reset the code.
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(ShortStatements, ApplyUsesUpTheSmallerAmount) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  StandIn vkt1a("VKT1A");
  // With A = 3 and B = 5, B becomes 2 and A zero; with A = 5 and B = 3, A becomes 2 and B zero.
  // Equal amounts take the first branch and both end at zero.
  statement(statementLine("AP", "CUSTM-A", "CUSTM-B"));
  const Lines lines = texts();
  // (VKV3 closes its SUBTRACT with END-SUBTRACT under COBOL II.)
  EXPECT_EQ(lines, (Lines{"IF CUSTM-A NOT GREATER CUSTM-B", "SUBTRACT CUSTM-A FROM CUSTM-B", "END-SUBTRACT",
                          "MOVE ZERO TO CUSTM-A", "ELSE", "SUBTRACT CUSTM-B FROM CUSTM-A", "END-SUBTRACT",
                          "MOVE ZERO TO CUSTM-B."}));
  EXPECT_TRUE(compiles("       01  CUSTM-A PIC 9(3).\n       01  CUSTM-B PIC 9(3).\n"))
      << ::testing::PrintToString(lines);
}

TEST_F(ShortStatements, DefaultToZeroTestsAndClears) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  statement(statementLine("DN", "CUSTM-A"));
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"IF CUSTM-A NOT NUMERIC", "MOVE ZEROS TO CUSTM-A."}));
  // The period on the MOVE ends the IF that the statement opened, so the depth must be back at 00.
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  EXPECT_TRUE(compiles("       01  CUSTM-A PIC 9(3).\n")) << ::testing::PrintToString(lines);
}

TEST_F(ShortStatements, MessageMovesAndTheirParagraph) {
  lk().set(ERROR_MESSAGE_FIELD, "CUSTW-MSG");
  statement(statementLine("SM", "\"BAD\""));
  // Set only after the first message, which therefore gets its MOVE without a PERFORM.
  lk().set(ERROR_MESSAGE_PARAGRAPH, "CUSTW-SHOW");
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  statement(statementLine("RM", "\"WORSE\""));
  EXPECT_EQ(texts(),
            (Lines{"MOVE \"BAD\" TO CUSTW-MSG.", "MOVE \"WORSE\" TO CUSTW-MSG", "PERFORM CUSTW-SHOW."}));
}

TEST_F(ShortStatements, IdmsSetTestsOpenACondition) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"NY", "IF CUSTS-SET IS NOT EMPTY"},
                                                                  {"NR", "IF NOT CUSTS-SET MEMBER"},
                                                                  {"I\x9B", "IF CUSTS-SET IS EMPTY"},
                                                                  {"IY", "IF CUSTS-SET = \"Y\""},
                                                                  {"IR", "IF CUSTS-SET MEMBER"}};
  Lines expected;
  for (const auto& [code, line] : cases) {
    // Each pass leaves depth 01 and area 3 behind, so all three fields go back to their starting
    // values before the next code.
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().set(LINE_AREA_CODE, '2');
    // A blank sentence end keeps the new IF open for the statements that would follow; a period
    // would close it at once.
    statement(statementLine(code, "CUSTS-SET"), ' ');
    EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01")) << code;
    EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3")) << code;
    expected.push_back(line);
  }
  EXPECT_EQ(texts(), expected);
}

}  // namespace
}  // namespace vrx::test
