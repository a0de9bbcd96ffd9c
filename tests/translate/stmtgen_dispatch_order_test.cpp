// The order of the statement generator's dispatch rows: a code that two
// rows name goes to the first whose option holds, and the rows that take a
// code by its first character take only what no earlier row took.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class DispatchOrder : public StmtGenTest {
 protected:
  DispatchOrder() { lk().setNum(RETURN_CODE_OVERRIDE, 0); }
};

TEST_F(DispatchOrder, EachCodeReachesTheFirstRowThatTakesIt) {
  struct Case {
    const char* monitor;
    std::string statement;
    Lines lines;
  };
  const Case cases[] = {
      // IDMS retrieval stands before the figurative and condition rows
      {"", statementLine("F$", "EMP-REC", "DEPT-EMP"), {"OBTAIN EMP-REC WITHIN DEPT-EMP."}},
      // the first-letter row takes the M codes no earlier row took
      {"", statementLine("MZ", "A-FIELD"), {"MOVE ZEROS TO A-FIELD."}},
      {"", statementLine("M7", "A-FIELD"), {"MOVE 7 TO A-FIELD."}},
      // a sign and a digit, after the error-message rows
      {"", statementLine("+3", "A-COUNT"), {"ADD 3 TO A-COUNT."}},
      // the IMS checkpoint codes under IMS only
      {"IMS.", statementLine("1C"), {"PERFORM X9-CHECKPOINT."}},
      {"IMS.", statementLine("1R"), {"PERFORM X9-RESTART."}},
      // MF is the map's pad character under IDMS-DC, not a figurative MOVE
      {"IDMS.", statementLine("MF", "CUSTX-NAME", "*"), {"MODIFY MAP CUSTX TEMPORARY", "FOR DFLD CUSTX-NAME PAD *."}},
  };
  Lines expected;
  for (const Case& c : cases) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    statement(c.statement);
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  EXPECT_EQ(texts(), expected);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

// A code of the language that no row takes under the program's monitor is
// reported, never dropped: the IMS restart, and the IDMS-DC map's pad
// character, in a batch program.
TEST_F(DispatchOrder, ACodeOfAnotherMonitorIsReported) {
  lk().set(TP_MONITOR_OPTION, "");
  statement(statementLine("1R"));
  statement(statementLine("MF", "CUSTX-NAME", "*"));
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "STATEMENT 1R NOT GENERATED FOR THIS PROGRAM'S KIND",
                            "CHECK TARVO SYNTAX", "FORCED COBOL ERROR",
                            "STATEMENT MF NOT GENERATED FOR THIS PROGRAM'S KIND", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
