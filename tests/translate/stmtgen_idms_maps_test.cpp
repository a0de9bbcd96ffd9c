// VKVXY under IDMS-DC: the screen-field statements as temporary MODIFY MAP
// requests of the field's map, MF (the pad character) through its own row.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class IdmsMapAttributes : public StmtGenTest {
 protected:
  IdmsMapAttributes() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(TP_MONITOR_OPTION, "IDMS.");
    lk().set(CONDITION_DEPTH, "00");
  }
};

TEST_F(IdmsMapAttributes, CodesAndValues) {
  struct Case {
    const char *code, *value, *second;
  };
  const Case cases[] = {
      {"B*", "NO", "FOR DFLD CUSTX-NAME ATTRIBUTES NOBLINK."},
      {"K*", "R", "FOR DFLD CUSTX-NAME ATTRIBUTES RED."},
      {"K*", "BLUE", "FOR DFLD CUSTX-NAME ATTRIBUTES BLUE."},
      {"K*", "MAUVE", "FOR DFLD CUSTX-NAME ATTRIBUTES NOCOLOR."},
      {"R*", "", "FOR DFLD CUSTX-NAME ATTRIBUTES REVERSE-VIDEO."},
      {"P*", "", "FOR DFLD CUSTX-NAME ATTRIBUTES PROTECTED."},
      {"T*", "N", "FOR DFLD CUSTX-NAME ATTRIBUTES NOMDT."},
      {"A*", "", "FOR DFLD CUSTX-NAME ATTRIBUTES ALPHANUMERIC."},
      {"D*", "", "FOR DFLD CUSTX-NAME ATTRIBUTES DETECT."},
      {"BK", "", "FOR DFLD CUSTX-NAME BACKSCAN."},
      {"DA", "NO", "FOR DFLD CUSTX-NAME INPUT DATA IS NO."},
      {"DP", "ERASE", "FOR DFLD CUSTX-NAME OUTPUT DATA IS ERASE."},
      {"DP", "E", "FOR DFLD CUSTX-NAME OUTPUT DATA IS YES."},
      {"O*", "NO", "FOR DFLD CUSTX-NAME OPTIONAL."},
      // a sentence that ends here ends with the justify line too
      {"J*", "RIGHT", "FOR DFLD CUSTX-NAME RIGHT JUSTIFY."},
      {"C*", "", "CURSOR AT DFLD CUSTX-NAME."},
      {"H*", "D", "FOR DFLD CUSTX-NAME ATTRIBUTES DARK."},
  };
  Lines expected;
  for (const Case& c : cases) {
    statement(statementLine(c.code, "CUSTX-NAME", c.value));
    expected.insert(expected.end(), {"MODIFY MAP CUSTX TEMPORARY", c.second});
  }
  statement(statementLine("L*", "CUSTX-NAME"));  // no map attribute: reported
  expected.insert(expected.end(),
                  {"FORCED COBOL ERROR", "STATEMENT L* NOT GENERATED FOR THIS PROGRAM'S KIND", "CHECK TARVO SYNTAX"});
  EXPECT_EQ(texts(), expected);
}

// MF is the pad character under IDMS-DC (its map prefix set first); under
// another monitor it means nothing and is reported.
TEST_F(IdmsMapAttributes, PadCharacterReachesItsRowOnlyUnderIdmsDc) {
  statement(statementLine("MF", "CUSTX-NAME", "!*!"));
  EXPECT_EQ(lk().text(GNAME_PREFIX), "CUSTX");
  lk().set(TP_MONITOR_OPTION, "CICS.");
  statement(statementLine("MF", "CUSTX-NAME"));
  EXPECT_EQ(texts(), (Lines{"MODIFY MAP CUSTX TEMPORARY", "FOR DFLD CUSTX-NAME PAD '*'.", "FORCED COBOL ERROR",
                            "STATEMENT MF NOT GENERATED FOR THIS PROGRAM'S KIND", "CHECK TARVO SYNTAX"}));
}

// Inside an open IF the lines carry no period; the period follows once
// the statement is done.
TEST_F(IdmsMapAttributes, NestedStatementGivesItsPeriodAfterTheLines) {
  lk().set(CONDITION_DEPTH, "01");
  statement(statementLine("K*", "CUSTX-NAME", "G"), '.');
  statement(statementLine("MF", "CUSTX-NAME", "LOW-VALUE"), ' ');
  EXPECT_EQ(texts(), (Lines{"MODIFY MAP CUSTX TEMPORARY", "FOR DFLD CUSTX-NAME ATTRIBUTES GREEN", ".",
                            "MODIFY MAP CUSTX TEMPORARY", "FOR DFLD CUSTX-NAME PAD LOW-VALUE"}));
}

// RH under IDMS-DC: the field marked in error, then highlighted in its map;
// the reason goes to no error list.
TEST_F(IdmsMapAttributes, RejectHighlightsTheFieldInItsMap) {
  lk().set(SEPARATOR_LITERAL, "'/'");
  statement(statementLine("RH", "CUSTX-NAME", "!TOO LONG!"));
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "MOVE 'X' TO ABWXX-TPXX-ANY-ERROR.");
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
            (Lines{"MODIFY MAP CUSTX TEMPORARY", "FOR DFLD CUSTX-NAME ATTRIBUTES BRIGHT."}));
  for (const std::string& line : lines) EXPECT_EQ(line.find("ALL-ERROR"), std::string::npos) << line;
}

}  // namespace
}  // namespace vrx::test
