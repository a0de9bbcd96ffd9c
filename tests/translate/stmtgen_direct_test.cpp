// VKVXY: the statements the generator writes from its own templates (the
// conversion, SET TO TRUE, CONTINUE, END-PERFORM, END-IF, NEXT SENTENCE,
// COMMIT, ON and the free COBOL line).
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

// Each test feeds statements to VKVXY through the shared linkage and compares the COBOL lines
// written. The generated lines build up over a test, so the expected list follows the order of the
// calls. A blank passed as second argument of statement asks for no period; without it the
// statement normally ends its sentence. Linkage fields such as the condition depth carry over from
// one call to the next, so tests set them again where a case depends on them.
class Direct : public StmtGenTest {};

TEST_F(Direct, ConversionMovesTheItemThroughTheRoutine) {
  struct Case {
    std::string_view code, length, kind, lengthLine;
  };
  // A numeric length is filled with zeros to four digits, so "80" gives 0080, while 1234 and a
  // data name go in as they stand.
  const Case cases[] = {
      {"C1", "80", "A", "MOVE 0080 TO CONV-LENGTH"},
      {"C3", "CUSTM-LEN", "E", "MOVE CUSTM-LEN TO CONV-LENGTH"},
      {"C4", "1234", "U", "MOVE 1234 TO CONV-LENGTH"},
  };
  StandIn vkt1a("VKT1A");
  for (const Case& c : cases) statement(statementLine(c.code, "CUSTM-TEXT", c.length));
  const Lines lines = texts();
  ASSERT_EQ(lines.size(), 15u);
  for (std::size_t n = 0; n < 3; ++n) {
    const Case& c = cases[n];
    EXPECT_EQ(Lines(lines.begin() + 5 * n, lines.begin() + 5 * n + 5),
              (Lines{std::string(c.lengthLine), "MOVE CUSTM-TEXT TO CONV-WORK-TABLE",
                     "MOVE \"" + std::string(c.kind) + "\" TO CONV-TYPE-SW", "PERFORM X9-CONVERT",
                     "MOVE CONV-WORK-TABLE TO CUSTM-TEXT."}))
        << c.code;
  }
  EXPECT_EQ(vkt1a.calls, 3);
}

TEST_F(Direct, ConversionCommentNamesTheTargetCode) {
  std::vector<std::string> comments;
  StandIn vkt1a("VKT1A", [&](Params p) {
    GenLinkage r(p);
    comments.emplace_back(trimRight(r.text(COMMENT_LINE.entry(1, 62))));
    return int16_t{0};
  });
  statement(statementLine("C4", "CUSTM-TEXT", "80"));
  EXPECT_EQ(comments, Lines{"CONVERT CUSTM-TEXT TO UPPERCASE EBCDIC"});
}

TEST_F(Direct, ScopeEndsCloseOneLevel) {
  struct Case {
    std::string_view code, depthBefore, depthAfter;
    char indentAfter;
    std::string_view line;
  };
  // The indent after END-IF follows the depth left open: depth 02 gives '4', and depth 06 would
  // give 8 but stops at '7'.
  const Case cases[] = {
      {"U$", "00", "00", '2', "END-PERFORM."},
      {"E-", "07", "06", '7', "END-IF"},
      {"E-", "03", "02", '4', "END-IF"},
      {"E-", "01", "00", '2', "END-IF."},
  };
  for (const Case& c : cases) {
    lk().set(CONDITION_DEPTH, c.depthBefore);
    lk().set(LINE_AREA_CODE, '2');
    // With a blank here, the period after END-PERFORM and after the outermost END-IF can only come
    // from the generator itself.
    lk().set(SENTENCE_END, ' ');
    lk().set(STATEMENT_LINE, std::string(c.code));
    callProgram("VKVXY");
    // Rows that end at depth 00 are judged by their written line alone.
    if (c.depthAfter != "00") {
      EXPECT_TRUE(lk().is(CONDITION_DEPTH, c.depthAfter)) << c.code << c.depthBefore;
      EXPECT_EQ(lk().ch(LINE_AREA_CODE), c.indentAfter) << c.code << c.depthBefore;
    }
  }
  Lines expected;
  for (const Case& c : cases) expected.emplace_back(c.line);
  EXPECT_EQ(texts(), expected);
}

TEST_F(Direct, NextSentenceLooksAtTheStatementAfterIt) {
  // Followed by ES: the period and no ELSE; by a MOVE: an ELSE follows.
  lk().set(CONDITION_DEPTH, "01");
  // The first PS has ES after it and the second a MOVE, so one run covers both outcomes.
  procedure({"PS", "ES", "PS", statementLine("M", "A", "B")});
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "NEXT SENTENCE.");
  EXPECT_EQ(lines[1], "NEXT SENTENCE");
  EXPECT_EQ(lines[2], "ELSE");
}

TEST_F(Direct, OneLineStatements) {
  statement(statementLine("SE", "CUSTM-VALID"), ' ');
  statement(statementLine("SE", "CUSTM-VALID"));
  statement("CT", ' ');
  statement("CM");
  statement(statementLine("CM", "WORK"), ' ');
  statement(statementLine("O$", "SIZE ERROR"));
  // ON SIZE ERROR is written without a period because its imperative statement has yet to follow;
  // the requested period must still be in SENTENCE_END afterwards.
  EXPECT_TRUE(lk().is(SENTENCE_END, "."));
  EXPECT_EQ(texts(), (Lines{"SET CUSTM-VALID TO TRUE", "SET CUSTM-VALID TO TRUE.", "CONTINUE", "COMMIT.",
                            "COMMIT WORK", "ON SIZE ERROR"}));
}

// The main line's COMMIT of a DB2 program goes through the precompiler.
TEST_F(Direct, CommitOfAnSqlDataBaseIsAnSqlStatement) {
  lk().set(DATABASE_OPTION, "DB2.");
  statement("CM");
  statement(statementLine("CM", "WORK"), ' ');
  EXPECT_EQ(texts(), (Lines{"EXEC SQL COMMIT END-EXEC.", "EXEC SQL COMMIT WORK END-EXEC"}));
}

TEST_F(Direct, FreeLineGetsAPeriodOnlyWhenItHasNone) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  statement("9XDISPLAY 'DONE'.");
  // Set again so that the second line also starts inside one condition, whatever the first line's
  // period did to the depth.
  lk().set(CONDITION_DEPTH, "01");
  statement("9XDISPLAY 'MORE'");
  EXPECT_EQ(texts(), (Lines{"DISPLAY 'DONE'.", "DISPLAY 'MORE'", "."}));
}

TEST_F(Direct, GeneratedStatementsCompile) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  statement(statementLine("IS", "CUSTM-FLAG"), ' ');  // IF CUSTM-FLAG = SPACES
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01"));
  statement(statementLine("SE", "CUSTM-VALID"), ' ');
  statement("CT", ' ');
  statement("E-", ' ');
  statement(statementLine("C1", "CUSTM-TEXT", "10"));
  // The declarations supply what the generated lines refer to: the 88 level for SET TO TRUE, the
  // CONV- items for the moves, and the X9-CONVERT paragraph for the PERFORM.
  EXPECT_TRUE(
      compiles("       01  CUSTM-FLAG PIC X.\n           88  CUSTM-VALID VALUE 'Y'.\n"
               "       01  CUSTM-TEXT PIC X(10).\n       01  CONV-LENGTH PIC 9(4).\n"
               "       01  CONV-WORK-TABLE PIC X(256).\n       01  CONV-TYPE-SW PIC X.\n",
               "           GOBACK.\n       X9-CONVERT.\n           EXIT.\n"))
      << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
