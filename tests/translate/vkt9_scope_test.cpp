// The scope step of the main line (owed END-CALL, END-STRING,
// END-UNSTRING and the periods of INITIALIZE, SET and CICS commands), the
// comment lines, END-PERFORM and END-IF, NEXT SENTENCE, the jumps and the
// condition lines.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// Stores a group of records in the design and runs one of them with the readers standing on it, so
// that a look-ahead meets real records behind the statement. Tests that need no such group, or
// that position a reader themselves, call dispatch with the statement text instead.
class Vkt9Scope : public Vkt9Test {
 protected:
  // The statements of one design group (JLJAB, read also as JLJAD).
  void statements(const std::vector<std::string>& records) {
    // The index becomes the sequence number, so the record numbers in the test tables are
    // positions in this list, counted from 0.
    for (std::size_t i = 0; i < records.size(); ++i)
      design.design('M', "PROG1", "GB", static_cast<long long>(i), records[i]);
    writeDesign();
  }
  // Dispatch record `sequence` as the statement loop hands it over: both
  // readers on it, the statements from JLJAD.
  void dispatchRecord(int sequence) {
    // Each reader has its own key, start switch and request. The switch is "1" for the positioning
    // request alone; back at "N", the translator's own later requests do not carry the start
    // value.
    for (const auto& [key, startSw, request] :
         {std::tuple{JLGAB_KEY, JLGAB_START_SW, "GJLGAB"}, std::tuple{JLGAD_KEY, JLGAD_START_SW, "GJLGAD"}}) {
      lk().set(key, designKeyOf('M', "PROG1", "GB", sequence));
      lk().set(startSw, "1");
      vkio(request);
      lk().set(startSw, "N");
    }
    lk().set(RECORD_SOURCE_CODE, "D");
    // The text comes from the second reader, so both requests must have run before this line.
    dispatch(lk().text(JLGAD_TEXT.part(1, 64)));
  }
};

// Each row leaves one construct owed and dispatches the statement behind it. The terminator, its
// period or nothing at all follows from the dialect, the IF depth, the EVALUATE state and the
// record that comes next.
TEST_F(Vkt9Scope, OwedTerminatorsBeforeTheNextStatement) {
  struct Case {
    const char* what;
    Field pending;
    const char* dialect;
    int record;  // of the group below
    const char* nesting;
    bool outerEvaluate;  // inside an outermost EVALUATE at sentence level
    const char* evaluateSw;
    const char* whenSw;
    Lines lines;
  };
  const char* cobol2 = "COBOL-II.";
  // For UNSTRING the depth decides while the sentence goes on: record 0 gives "END-UNSTRING." at
  // depth 00 and "END-UNSTRING" at 01. With the paragraph record 2 the period comes at 01 as well.
  // In the rows with record 3 the second line, END-EVALUATE, belongs to the dispatched EE itself.
  const Case cases[] = {
      // the sentence goes on: no period
      {"call, sentence goes on", END_CALL_PENDING, cobol2, 0, "01", false, " ", " ", {{12, "END-CALL"}}},
      {"call, paragraph next", END_CALL_PENDING, cobol2, 2, "01", false, "X", " ", {{12, "END-CALL."}}},
      // inside an EVALUATE its END-EVALUATE takes the period
      {"call in evaluate", END_CALL_PENDING, cobol2, 3, "00", true, " ", " ", {{12, "END-CALL"}, {12, "END-EVALUATE."}}},
      {"call in evaluate subject", END_CALL_PENDING, cobol2, 3, "00", true, "X", " ",
       {{12, "END-CALL."}, {12, "END-EVALUATE."}}},
      {"string, EE next", END_STRING_PENDING, cobol2, 3, "00", true, " ", " ", {{12, "END-STRING"}, {12, "END-EVALUATE."}}},
      {"string, paragraph next", END_STRING_PENDING, cobol2, 2, "01", false, " ", " ", {{12, "END-STRING."}}},
      {"string, sentence goes on",
       END_STRING_PENDING,
       cobol2,
       0,
       "00",
       false,
       " ",
       " ",
       {{12, "END-STRING"}}},
      {"string, other dialect", END_STRING_PENDING, "COBOL.", 0, "00", false, " ", " ", {{12, "."}}},
      {"string, other dialect in IF", END_STRING_PENDING, "COBOL.", 0, "01", false, " ", " ", {}},
      {"unstring in IF", END_UNSTRING_PENDING, cobol2, 0, "01", false, " ", " ", {{12, "END-UNSTRING"}}},
      // a statement with a code ends the WHEN object lines first
      {"unstring after WHEN", END_UNSTRING_PENDING, cobol2, 0, "00", false, " ", "X", {{12, "END-UNSTRING."}}},
      {"unstring at sentence level",
       END_UNSTRING_PENDING,
       cobol2,
       0,
       "00",
       false,
       " ",
       " ",
       {{12, "END-UNSTRING."}}},
      {"unstring, paragraph next",
       END_UNSTRING_PENDING,
       cobol2,
       2,
       "01",
       false,
       " ",
       " ",
       {{12, "END-UNSTRING."}}},
      {"unstring, other dialect in IF", END_UNSTRING_PENDING, "COBOL.", 0, "01", false, " ", " ", {}},
  };
  // Records 0 to 4: a move, a continuation line, a paragraph, the end of an EVALUATE, a move. The
  // table dispatches 0, 2 and 3, and record 1 has its own check after the loop. Record 4 is not
  // dispatched; it keeps EE from being the last record of the group.
  statements({st("M ", "A", "B"), "", "PG020", "EE", st("M ", "C", "D")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lk().set(c.pending, "X");
    lk().set(DIALECT_OPTION, c.dialect);
    lk().set(CONDITION_DEPTH, c.nesting);
    // The switch and the depth describe the same EVALUATE and are set together, so that a row
    // cannot inherit half of that state from the row before.
    lk().set(AREA_OVERRIDE_SW, c.outerEvaluate ? "X" : " ");  // EVALUATE-OUTER-SWITCH
    lk().set(EVALUATE_DEPTH, c.outerEvaluate ? "01" : "00");
    lk().set(EVALUATE_SWITCH, c.evaluateSw);
    lk().set(WHEN_SWITCH, c.whenSw);
    // With a blank mark the statement itself asks for no period, so a period in the expected lines
    // comes from the scope handling.
    lk().set(SENTENCE_END, " ");
    lk().set(LINE_AREA_CODE, "2");
    // The written lines pile up over the whole test, so a row compares just the tail added by its
    // own dispatch.
    const std::size_t before = written().size();
    dispatchRecord(c.record);
    const Lines all = written();
    EXPECT_EQ(Lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.lines);
    // The mark is used up even in the two rows that expect no line, those of the other dialect
    // inside an IF.
    EXPECT_TRUE(lk().blank(c.pending));
    EXPECT_TRUE(lk().blank(KEEP_PERIODS_SW));  // SCOPE-END-SWITCH
  }
  // a continuation line leaves the construct open (it is the STRING's
  // next phrase line)
  lk().set(END_STRING_PENDING, "X");
  // Nothing is reset here: apart from the mark just set, the linkage is as the last row and its
  // dispatch left it. One line is added, and the mark must survive it.
  const std::size_t before = written().size();
  dispatchRecord(1);
  EXPECT_EQ(written().size(), before + 1);
  EXPECT_EQ(lk().text(END_STRING_PENDING), "X");
}

// VKWXX writes the closing period, so the calls to it show whether a row closed its construct. The
// same next record can give different answers: before a section (record 2) INITIALIZE and END-EXEC
// are closed, but SET is not.
TEST_F(Vkt9Scope, PeriodsOfInitializeSetAndCicsCommands) {
  struct Case {
    const char* what;
    char VKT9::OpenConstructs::*sw;  // null: INITIALIZE-SWITCH
    int record;
    bool periodWritten;
    bool outerEvaluate;
    bool closed;  // VKWXX called
  };
  const Case cases[] = {
      {"initialize, section next", nullptr, 2, false, false, true},
      {"initialize, section end", nullptr, 1, false, false, true},
      {"initialize, written period", nullptr, 1, true, false, false},
      {"set, section next", &VKT9::OpenConstructs::setSwitch, 2, false, false, false},
      {"set, paragraph next", &VKT9::OpenConstructs::setSwitch, 3, false, false, true},
      {"end-exec, section next", &VKT9::OpenConstructs::endExecPeriod, 2, false, false, true},
      {"end-exec, sentence goes on", &VKT9::OpenConstructs::endExecPeriod, 0, false, false, false},
      // a comment line: the look-ahead decides
      {"initialize, comment in evaluate", nullptr, 4, false, true, true},
      {"set, comment in evaluate", &VKT9::OpenConstructs::setSwitch, 4, false, true, true},
      {"end-exec, comment", &VKT9::OpenConstructs::endExecPeriod, 4, false, false, false},
  };
  statements({st("M ", "A", "B"), "ES", st("SC", "B200-NEXT"), "PG020", " *A NOTE", st("M ", "C", "D")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This is a reference to the dispatcher's live state: what is set through it is seen by the
    // dispatch, and the checks below read what the dispatch left.
    VKT9::OpenConstructs& open = vkt9.openConstructs();
    // The INITIALIZE switch is a linkage field, while the other two are members of the dispatcher,
    // so a member pointer cannot reach it and null stands for it.
    if (c.sw == nullptr)
      lk().set(INITIALIZE_SWITCH, "X");
    else
      open.*c.sw = 'X';
    // Set along with the SET switch, so that in those rows the blank check after the dispatch
    // proves that it was cleared.
    if (c.sw == &VKT9::OpenConstructs::setSwitch) open.addressPending = 'X';
    // Tells the step that the period is already out. Rows two and three differ in this alone: both
    // dispatch record 1 after an INITIALIZE, and VKWXX is called once without the mark and not at
    // all with it.
    open.periodWritten = c.periodWritten ? 'X' : ' ';
    lk().set(AREA_OVERRIDE_SW, c.outerEvaluate ? "X" : " ");
    lk().set(EVALUATE_DEPTH, c.outerEvaluate ? "01" : "00");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(PARAGRAPH_OPEN, "0");
    calls.clear();
    dispatchRecord(c.record);
    EXPECT_EQ(callsOf("VKWXX").size(), c.closed ? 1u : 0u);
    // The switches drop whether or not a period was written. One left standing would still be set
    // when the next row is dispatched.
    EXPECT_TRUE(lk().blank(INITIALIZE_SWITCH));
    EXPECT_EQ(open.setSwitch, ' ');
    EXPECT_EQ(open.addressPending, ' ');
    EXPECT_EQ(open.endExecPeriod, ' ');
    EXPECT_EQ(open.periodWritten, ' ');
  }
  // This mark has no row in the table; what is tested is that the next statement clears it.
  vkt9.openConstructs().lengthPending = 'X';
  dispatchRecord(1);
  EXPECT_EQ(vkt9.openConstructs().lengthPending, ' ');
}

TEST_F(Vkt9Scope, CommentLinesEndTheStatement) {
  struct Case {
    std::string statement;
    const char* program;  // null: nothing
    std::string templateLine;
  };
  // The order of the rows matters. "*E" and "EJ" do not fill the template line, so they still show
  // "BOXED" from the second row. The first statement is 64 characters long with an X at the end;
  // after the two code characters are dropped, 62 remain, and the X shows that the tail is kept.
  const Case cases[] = {
      {"* CHECK THE TOTALS" + std::string(45, ' ') + "X", "VKT1",
       "CHECK THE TOTALS" + std::string(45, ' ') + "X"},
      {"**BOXED", "VKT1", "BOXED"},
      {"*DDEBUG ONLY", nullptr, ""},
      {"*E", "VKT1B", "BOXED"},  // the records as they are
      {"EJ", "VKT1C", "BOXED"},
  };
  writeDesign();
  for (const Case& c : cases) {
    calls.clear();
    lk().set(CONDITION_DEPTH, "00");
    dispatch(c.statement);
    // Stops the test on a wrong count, because calls[0] is read next.
    ASSERT_EQ(calls.size(), c.program ? 1u : 0u) << c.statement;
    if (c.program) {
      EXPECT_EQ(calls[0].program, c.program);
      EXPECT_EQ(calls[0].templateLine, c.templateLine);
    }
    // The code is remembered even for "*D", which calls no program.
    EXPECT_EQ(lk().text(PREVIOUS_OP), c.statement.substr(0, 2));
  }
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9Scope, EndPerformAndEndIf) {
  struct Case {
    const char* code;
    const char* nesting;
    const char* nextCode;
    const char* mark;
    const char* nestingAfter;
    const char* indentAfter;
    std::pair<std::size_t, std::string> line;
  };
  // The new depth gives the area code, and code times 4 plus 4 gives the column: U$ at 03 goes to
  // 02, code 4, column 20. END-IF at 00 computes 0 - 1, which loses its sign and becomes 01, so
  // code 3 and column 16. From 07 the code becomes 7, yet the line stands at 24 and not at 32.
  // Where the period closes everything, the line is placed by the lowered depth first, and then
  // depth and code fall to 00 and 2.
  const Case cases[] = {
      // at sentence level END-PERFORM leaves the levels and takes the period
      {"U$", "00", "M ", " ", "00", "2", {24, "END-PERFORM."}},
      // END-IF at sentence level counts down as an unsigned number
      {"E-", "00", "M ", " ", "01", "3", {16, "END-IF"}},
      {"E-", "07", "M ", " ", "06", "7", {24, "END-IF"}},
      {"U$", "03", "M ", " ", "02", "4", {20, "END-PERFORM"}},
      // the sentence's end or a section next: the period whatever the level
      {"E-", "03", "SC", " ", "00", "2", {20, "END-IF."}},
      {"U$", "02", "M ", ".", "00", "2", {16, "END-PERFORM."}},
  };
  writeDesign();
  for (const Case& c : cases) {
    lk().set(CONDITION_DEPTH, c.nesting);
    // No reader is positioned in this test, so the code of the following statement is supplied by
    // hand.
    lk().set(NEXT_STATEMENT_CODE, c.nextCode);  // NEXT-RECORD-CODE
    lk().set(SENTENCE_END, c.mark);
    // Deliberately unrelated to the depth. U$ at 00 has no level to leave and is written at this
    // code's column, 4 * 5 + 4 = 24; the other rows work out their own code.
    lk().set(LINE_AREA_CODE, "5");
    const std::size_t before = written().size();
    dispatch(c.code);
    const Lines all = written();
    ASSERT_EQ(all.size(), before + 1) << c.code << c.nesting;
    EXPECT_EQ(all.back(), c.line) << c.code << c.nesting;
    EXPECT_EQ(lk().text(CONDITION_DEPTH), c.nestingAfter) << c.code << c.nesting;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), c.indentAfter) << c.code << c.nesting;
  }
}

TEST_F(Vkt9Scope, NextSentenceWritesTheElseUnlessTheDesignHasOne) {
  struct Case {
    const char* what;
    std::vector<std::string> records;  // the PS is the first
    const char* source;                // STATEMENT-SOURCE / SA-MODE
    const char* line;
    bool elseWritten;
  };
  // The last two rows have the same single record and differ in the source alone: "B" ends with a
  // period and no ELSE, "T" with an ELSE and no period. In the third row the comment is passed
  // over, and the move behind it calls for the ELSE.
  const Case cases[] = {
      {"an ELSE follows", {"PS", "EL"}, "B", "NEXT SENTENCE", false},
      {"an END-IF follows", {"PS", "E-"}, "B", "NEXT SENTENCE", false},
      {"a comment, then a move", {"PS", "* NOTE", st("M ", "A", "B")}, "B", "NEXT SENTENCE", true},
      {"end of the group", {"PS"}, "B", "NEXT SENTENCE.", false},
      {"from a stored block", {"PS"}, "T", "NEXT SENTENCE", true},
  };
  // The row number is the distance from the start of the array, giving PROGS0 to PROGS4. It works
  // only for a reference to an element of cases; a copied Case would give a meaningless distance.
  auto ownerOf = [&](const Case& c) { return "PROGS" + std::to_string(&c - cases); };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.records.size(); ++i)
      design.design('M', ownerOf(c), "GB", static_cast<long long>(i), c.records[i]);
    // A record of another group follows each GB group, so a look-ahead that runs past the end
    // finds a move there and must still take it as the end of the group.
    design.design('M', ownerOf(c), "GC", 0, st("M ", "OTHER", "GROUP"));
  }
  writeDesign();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string owner = ownerOf(c);
    lk().set(JLGAB_KEY, designKeyOf('M', owner, "GB", 0));
    lk().set(JLGAB_START_SW, "1");
    vkio("GJLGAB");
    lk().set(JLGAB_START_SW, "N");
    // Looking for an ELSE moves the reader. Its position is kept here and compared after the
    // dispatch, since a reader left further on would make the statement loop miss records.
    const std::string record(lk().text(JLGAB_RECORD_KEY));
    lk().set(BLOCK_GENERATION_SW, c.source);
    calls.clear();
    const std::size_t before = written().size();
    dispatch("PS");
    const Lines all = written();
    ASSERT_EQ(all.size(), before + 1);
    EXPECT_EQ(all.back().second, c.line);
    // VKVPX is the program that the EL statement is handed to, so a call to it here is the ELSE
    // being written.
    EXPECT_EQ(callsOf("VKVPX").size(), c.elseWritten ? 1u : 0u);
    // the reader is where it was
    EXPECT_EQ(lk().text(JLGAB_RECORD_KEY), record);
  }
}

TEST_F(Vkt9Scope, Jumps) {
  struct Case {
    std::string statement;
    std::string target, jumpSwitch, label;  // as VKV7 gets them
  };
  writeDesign();
  lk().set(LOOP_LABEL, "B100-LOOP-001");
  std::string label, jumpSwitch;
  // VKV7 leaves the target and the switch blank
  effects["VKV7"] = [&](const GenLinkage& l) {
    // Both values are copied at the moment of the call: the switch is cleared just below, and the
    // label is put back before the dispatch returns.
    label = std::string(l.text(LOOP_LABEL));
    jumpSwitch = std::string(l.text(LOOP_JUMP_SWITCH));
    l.clear(PARAGRAPH_OPERAND);
    l.clear(LOOP_JUMP_SWITCH);
  };
  const Case cases[] = {
      {st("GO", "010"), "010", " ", "B100-LOOP-001"},
      {st("GO", "G-READ-MASTER"), "G-READ-MASTER", " ", "B100-LOOP-001"},
      {"XL", "END", "R", "B100-LOOP-001"},
      {"XT", "EXIT", " ", "B100-LOOP-001"},
      // the label of another loop: character 9 and characters 11-13
      {st("SL", "7", "123"), "START", "R", "B100-LOO7-123"},
  };
  for (const Case& c : cases) {
    calls.clear();
    dispatch(c.statement);
    ASSERT_EQ(programs(), std::vector<std::string>{"VKV7"}) << c.statement;
    EXPECT_EQ(calls[0].paragraphOperand, c.target) << c.statement;
    EXPECT_EQ(jumpSwitch, c.jumpSwitch) << c.statement;
    EXPECT_EQ(label, c.label) << c.statement;
    // SL gives VKV7 a label built for another loop, "B100-LOOP-001" turned into "B100-LOO7-123".
    // The current loop's own label must be back afterwards, or later jumps would go to the wrong
    // loop.
    EXPECT_EQ(lk().text(LOOP_LABEL), "B100-LOOP-001") << c.statement;
  }
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9Scope, ConditionLines) {
  struct Case {
    std::string statement;
    const char* mark;
    std::string operand1, operand2, operand3, markSeen;
  };
  writeDesign();
  // The second operand field holds operator and value together: "GTTOTAL-B" is split after two
  // characters into "GT" and "TOTAL-B".
  const Case cases[] = {
      // a condition never ends the sentence
      {st("IF", "TOTAL-A", "GTTOTAL-B"), ".", "TOTAL-A", "GT", "TOTAL-B", " "},
      {st("P$", "FLAG-A", "EQ'Y'"), ".", "FLAG-A", "EQ", "'Y'", " "},
      // a connector without a subject tests IT
      {st("OR", "", "EQ'N'"), " ", "IT", "EQ", "'N'", " "},
      {st("ND", "FLAG-B", "NE'N'"), " ", "FLAG-B", "NE", "'N'", " "},
      // "#" is a code character here, not a digit
      {st("A#", "FLAG-C", "EQ'Y'"), " ", "FLAG-C", "EQ", "'Y'", " "},
      {st("O#", "", "EQ'Y'"), " ", "IT", "EQ", "'Y'", " "},
  };
  for (const Case& c : cases) {
    lk().set(SENTENCE_END, c.mark);
    calls.clear();
    dispatch(c.statement);
    ASSERT_EQ(programs(), std::vector<std::string>{"VKVAX"}) << c.statement;
    EXPECT_EQ(calls[0].operand1, c.operand1) << c.statement;
    EXPECT_EQ(calls[0].operand2, c.operand2) << c.statement;
    EXPECT_EQ(calls[0].operand3, c.operand3) << c.statement;
    // This is the mark as VKVAX saw it. The first two rows set a period beforehand, so a blank
    // here proves that it was removed before the call.
    EXPECT_EQ(calls[0].sentenceEnd, c.markSeen) << c.statement;
  }
  // the section end gives up the held condition and writes nothing
  lk().set(CONDITION_HOLD_LINE, "IF A = B");
  calls.clear();
  dispatch("ES");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(lk().blank(CONDITION_HOLD_LINE));
  // The test does not set this field itself; the check covers whatever the condition rows left in
  // it.
  EXPECT_TRUE(lk().blank(CONDITION_CONTEXT));
  // Holds for the whole test, since written lines are not cleared between rows: the conditions
  // reached VKVAX without a line of their own.
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace vrx::test
