// VKVXY: B0 (leading blanks to zeros) and UP / U9 (update an item only
// when its source carries a value).
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class Updates : public StmtGenTest {
 protected:
  Updates() { lk().setNum(ADD_COUNT.entry(10, 3), 0); }
};

TEST_F(Updates, LeadingZerosByDialect) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  statement(statementLine("B0", "CUSTM-AMT"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  lk().set(DIALECT_OPTION, "COBOL.");
  // The second statement runs inside an open IF and with a blank sentence end, so its last line
  // has no period and the depth stays 01.
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  statement(statementLine("B0", "CUSTM-AMT"), ' ');
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01"));
  EXPECT_EQ(texts(), (Lines{"INSPECT CUSTM-AMT", "REPLACING LEADING SPACE BY \"0\".", "EXAMINE CUSTM-AMT",
                            "REPLACING LEADING SPACE BY \"0\""}));
  // INSPECT and EXAMINE add to the same tally.
  EXPECT_EQ(lk().num(ADD_COUNT.entry(10, 3)), 2);
}

TEST_F(Updates, UpdateOnlyWhenTheSourceHasAValue) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  StandIn vkvxx("VKVXX");
  StandIn vkt1a("VKT1A");
  // Spaces in CUSTM-NEW leave CUSTM-OLD alone, "$" clears it, and a value such as "ABC" is moved.
  // The one period at the end closes both IFs, which is why the depth is 00 afterwards.
  statement(statementLine("UP", "CUSTM-NEW", "CUSTM-OLD"));
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"IF CUSTM-NEW NOT = SPACES", "IF CUSTM-NEW = \"$\"", "MOVE SPACES TO CUSTM-OLD",
                          "ELSE", "MOVE CUSTM-NEW TO CUSTM-OLD."}));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  EXPECT_TRUE(compiles("       01  CUSTM-NEW PIC X(5).\n       01  CUSTM-OLD PIC X(5).\n"))
      << ::testing::PrintToString(lines);
}

TEST_F(Updates, NumericUpdateTestsTheXName) {
  StandIn vkvxx("VKVXX");
  StandIn vkt1a("VKT1A");
  statement(statementLine("U9", "CUSTM-NEW", "CUSTM-OLD"));
  const Lines lines = texts();
  ASSERT_EQ(lines.size(), 5u);
  // Only the test for spaces uses the "-X" name; the final MOVE keeps the plain names.
  EXPECT_EQ(lines[0], "IF CUSTM-NEW-X NOT = SPACES");
  EXPECT_EQ(lines[2], "MOVE ZEROS TO CUSTM-OLD");
  EXPECT_EQ(lines[4], "MOVE CUSTM-NEW TO CUSTM-OLD.");
}

// The final MOVE takes the "-X" view of the source, the target or both as
// the switch says; the switch is blank after the statement.
TEST_F(Updates, FinalMoveTakesTheXNamesTheSwitchAsks) {
  StandIn vkvxx("VKVXX");
  StandIn vkt1a("VKT1A");
  const std::pair<char, const char*> cases[] = {{' ', "MOVE CUSTM-NEW TO CUSTM-OLD."},
                                                {'A', "MOVE CUSTM-NEW-X TO CUSTM-OLD."},
                                                {'B', "MOVE CUSTM-NEW TO CUSTM-OLD-X."},
                                                {'X', "MOVE CUSTM-NEW-X TO CUSTM-OLD-X."}};
  Lines finalMoves;
  for (const auto& [xNames, move] : cases) {
    // Set again on every pass, because the statement before has blanked it.
    lk().set(X_SUFFIX_SWITCH, xNames);
    statement(statementLine("UP", "CUSTM-NEW", "CUSTM-OLD"));
    EXPECT_TRUE(lk().blank(X_SUFFIX_SWITCH)) << xNames;
    finalMoves.push_back(move);
  }
  Lines written;
  // The prefix also matches CUSTM-NEW-X but leaves out the MOVE SPACES line, so one line per case
  // remains.
  for (const std::string& line : texts())
    if (line.rfind("MOVE CUSTM-NEW", 0) == 0) written.push_back(line);
  EXPECT_EQ(written, finalMoves);
}

}  // namespace
}  // namespace vrx::test
