// VKVAX (conditions), VKV7 (GO TO), VKVPX (ELSE) and VKV5 (DIVIDE): the
// relation words, connectors and negations, subscripts, the two-line
// condition, the nesting state they leave, and the DIVIDE's zero guard.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Drives the generators for IF and its connectors, GO TO, ELSE and DIVIDE through the same set of
// fields and checks both the COBOL lines and the state left for the next statement. An opening
// condition raises two depth counters and the indentation level, an ELSE lowers the second
// counter, and a sentence end returns everything to level 2. That state carries over between
// calls, so tests either rely on it to nest statements or reset it with atSentenceLevel(). The
// last test chains the generators and has cobc check the result.
class ConditionTest : public GeneratorTest {
 protected:
  ConditionTest() {
    // The tests compare these counters with absolute values, so they have to start at zero.
    lk().setNum(GO_COUNT, 0);
    lk().setNum(DIV_COUNT, 0);
    lk().setNum(MOVE_COUNT, 0);
  }
  // The object field is written on each call, even when empty, so no object is left over from the
  // condition before. The sentence end is not set here.
  void condition(std::string_view code, std::string_view subject, std::string_view relation,
                 std::string_view object = {}) {
    lk().set(STATEMENT_CODE, code);
    lk().set(BASE_NAME_BLOCK, subject);
    lk().set(OPERAND_2, relation);
    lk().set(PREPARED_OPERAND_3, object);
    callProgram("VKVAX");
  }
  // Undoes what an opening condition leaves behind. Without it the next IF would count as nested,
  // start four columns further right and have four added to its length.
  void atSentenceLevel() {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().set(LINE_AREA_CODE, '2');
  }
  void goTo(std::string_view target, char end = ' ') {
    lk().set(PARAGRAPH_OPERAND, target);
    lk().set(SENTENCE_END, end);
    callProgram("VKV7");
  }
  // The ELSE depends on the statement that follows it, so the code of that statement is handed
  // over in advance.
  void elseFor(std::string_view next) {
    lk().set(NEXT_STATEMENT_CODE, next);
    callProgram("VKVPX");
  }
  // The operands as the statement generator hands them over.
  void divide(std::string_view code, std::string_view divisor, std::string_view dividend, char end = '.') {
    lk().set(STATEMENT_CODE, code);
    lk().set(BASE_NAME_BLOCK, divisor);
    lk().set(OPERAND_2, dividend);
    lk().set(OPERAND_1_COPY, divisor);
    lk().set(OPERAND_2_COPY, dividend);
    lk().set(SENTENCE_END, end);
    callProgram("VKV5");
  }
  // Both counters as one text: "02/02" becomes "02/01" after an ELSE, and "00/00" after a sentence
  // end.
  std::string depths() { return std::string(lk().text(CONDITION_DEPTH)) + "/" + std::string(lk().text(CONDITION_DEPTH_2)); }
};

TEST_F(ConditionTest, RelationCodesBecomeTheirWords) {
  // Put before a relation code, this byte negates it: with "=" behind it the result is NOT =. It
  // is joined at run time because in a single literal a following A would be read as another digit
  // of the hex escape.
  const std::string no = "\xAA";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"EQ", "IF AMOUNT = 100"},
      {"E", "IF AMOUNT = 100"},
      {"<>", "IF AMOUNT NOT = 100"},
      {no + "=", "IF AMOUNT NOT = 100"},
      {"GR", "IF AMOUNT GREATER 100"},
      {">", "IF AMOUNT GREATER 100"},
      {"L", "IF AMOUNT LESS 100"},
      {"EL", "IF AMOUNT NOT GREATER 100"},
      {no + "G", "IF AMOUNT NOT GREATER 100"},
      {"G=", "IF AMOUNT NOT LESS 100"},
      {no + "<", "IF AMOUNT NOT LESS 100"},
      {"N", "IF AMOUNT NUMERIC"},
      {"NN", "IF AMOUNT NOT NUMERIC"},
      {no + "N", "IF AMOUNT NOT NUMERIC"},
      {"A", "IF AMOUNT ALPHABETIC"},
      {no + "A", "IF AMOUNT NOT ALPHABETIC"},
      {"M", "IF AMOUNT NEGATIVE"},
      {"-", "IF AMOUNT NEGATIVE"},
      {"NM", "IF AMOUNT NOT NEGATIVE"},
      {no + "-", "IF AMOUNT NOT NEGATIVE"},
      {"P", "IF AMOUNT POSITIVE"},
      {"N+", "IF AMOUNT NOT POSITIVE"},
      {no + "+", "IF AMOUNT NOT POSITIVE"},
      {"=", "IF AMOUNT = 100"},           // not in the table: unchanged
      {"IS EQUAL TO", "IF AMOUNT IS EQUAL TO 100"},
  };
  Lines expected;
  for (const auto& [code, line] : cases) {
    atSentenceLevel();
    // Expected lines without 100 are the class and sign tests such as NUMERIC or NEGATIVE, which
    // take no object.
    const bool classTest = line.find("100") == std::string::npos;
    condition("IF", "AMOUNT", code, classTest ? "" : "100");
    expected.push_back(line);
  }
  // Compared as one list, so a code that wrote an extra line or none at all would fail here too.
  EXPECT_EQ(texts(), expected);
}

TEST_F(ConditionTest, OpeningConditionNestsAndConnectorsDoNot) {
  condition("IF", "AMOUNT", "GT", "100");
  EXPECT_EQ(depths(), "01/01");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
  // The condition must not end the sentence, because the statements it governs are still to come.
  EXPECT_TRUE(lk().blank(SENTENCE_END));
  condition("OR", "AMOUNT", "LT", "0");
  condition("ND", "LIMIT", "NE", "0");
  condition("A#", "LIMIT", "EQ", "5");
  condition("O#", "LIMIT", "EQ", "6");
  // A connector kept from a condition-name test counts like the code.
  lk().set(CONDITION_CONTEXT, "ND");
  condition("IF", "STATUS", "EQ", "'A'");
  // While the connector is kept, an IF comes out as AND. It is cleared so that the next IF opens a
  // level of its own.
  lk().clear(CONDITION_CONTEXT);
  EXPECT_EQ(depths(), "01/01");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
  condition("IF", "INNER", "EQ", "1");
  EXPECT_EQ(depths(), "02/02");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "4"));
  EXPECT_EQ(texts(), (Lines{"IF AMOUNT GREATER 100", "OR AMOUNT LESS 0", "AND LIMIT NOT = 0", "AND NOT LIMIT = 5",
                            "OR NOT LIMIT = 6", "AND STATUS = 'A'", "IF INNER = 1"}));
  // The IF where the sentence begins, the connectors one step left of the
  // statements under it, that is in the IF's column.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(firstColumn(source()[i]), 12u) << i;
  EXPECT_EQ(firstColumn(source()[6]), 16u);
}

// Only the indentation stops at 7. The depth goes on from 05 to 06, so the number of open IFs
// stays right.
TEST_F(ConditionTest, DeepNestingStaysAtLevelSeven) {
  lk().set(CONDITION_DEPTH, "05");
  lk().set(LINE_AREA_CODE, '7');
  condition("IF", "A", "EQ", "B");
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "06"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "7"));
}

// NT takes no object and negates a condition-name by putting NOT before it, not between a subject
// and an object.
TEST_F(ConditionTest, NegationOfTheWholeCondition) {
  condition("IF", "END-OF-FILE", "NT");
  condition("ND", "END-OF-DATA", "NT");
  condition("OR", "ERROR-FOUND", "NT");
  // A continuation that is already negated keeps its connector: a second
  // IF would open inside the condition.
  condition("A#", "LAST-RECORD", "NT");
  condition("O#", "LAST-PAGE", "NT");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  condition("P$", "END-OF-FILE", "NT");
  // Outside COBOL II P$ is an IF, and so is its negation.
  lk().set(DIALECT_OPTION, "COBOL.");
  condition("P$", "END-OF-FILE", "NT");
  EXPECT_EQ(texts(), (Lines{"IF NOT END-OF-FILE", "AND NOT END-OF-DATA", "OR NOT ERROR-FOUND", "AND NOT LAST-RECORD",
                            "OR NOT LAST-PAGE", "PERFORM UNTIL NOT END-OF-FILE", "IF NOT END-OF-FILE"}));
}

TEST_F(ConditionTest, PerformUntilUnderCobolTwoOnly) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  condition("P$", "COUNTER", "GT", "10");
  // With subject, relation and object all empty, only the bare PERFORM is written.
  condition("P$", "", "", "");
  lk().set(DIALECT_OPTION, "COBOL.");
  condition("P$", "COUNTER", "GT", "10");
  EXPECT_EQ(texts(), (Lines{"PERFORM UNTIL COUNTER GREATER 10", "PERFORM", "IF COUNTER GREATER 10"}));
}

TEST_F(ConditionTest, LongConditionPutsItsObjectOnASecondLine) {
  const std::string subject(20, 'S');
  // At level 2 nothing is added for indentation, so 45 is the longest length that still fits on
  // one line.
  condition("IF", subject, "GT", std::string(18, 'O'));  // 20 + 7 + 18 = 45
  EXPECT_TRUE(lk().is(FIELD_NAME_LENGTH, "45"));
  // The IF above left level 3, which would add four to the next length and blur the boundary
  // between 45 and 46.
  atSentenceLevel();
  condition("IF", subject, "GT", std::string(19, 'P'));  // 46
  // Each step of indentation counts four.
  lk().set(LINE_AREA_CODE, '3');
  condition("OR", subject, "GT", std::string(15, 'Q'));  // 42 and 4 for level 3
  EXPECT_TRUE(lk().is(FIELD_NAME_LENGTH, "46"));
  const auto lines = texts();
  // One line for the first condition and two for each of the others. The assertion stops the test
  // before the indexes below could run past the end.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "IF " + subject + " GREATER " + std::string(18, 'O'));
  EXPECT_EQ(lines[1], "IF " + subject + " GREATER");
  EXPECT_EQ(lines[2], std::string(19, 'P'));
  EXPECT_EQ(lines[3], "OR " + subject + " GREATER");
  EXPECT_EQ(lines[4], std::string(15, 'Q'));
  // The object four columns in from its condition; the connector's two
  // lines one step left.
  EXPECT_EQ(firstColumn(source()[2]), firstColumn(source()[1]) + 4);
  EXPECT_EQ(firstColumn(source()[3]), 12u);
  EXPECT_EQ(firstColumn(source()[4]), 16u);
}

TEST_F(ConditionTest, ItStandsForTheLastSubject) {
  condition("IF", "CUSTM-AMOUNT", "GT", "100");
  // IT as subject is replaced by the remembered name and does not itself become the new one.
  condition("OR", "IT", "LT", "5");
  EXPECT_TRUE(lk().is(IT_NAME, "CUSTM-AMOUNT"));
  // Two opening parentheses are removed before the name is remembered, whereas the five in the
  // next case stay part of it.
  condition("IF", "((CUSTM-LIMIT", "EQ", "0");
  EXPECT_TRUE(lk().is(IT_NAME, "CUSTM-LIMIT"));
  condition("IF", "(((((DEEP", "EQ", "0");
  EXPECT_TRUE(lk().is(IT_NAME, "(((((DEEP"));
  EXPECT_EQ(texts()[1], "OR CUSTM-AMOUNT LESS 5");
}

TEST_F(ConditionTest, SubscriptsJoinTheirNames) {
  // Both subscripts stay set through all three conditions. J is joined to CUSTM-LIMIT and again to
  // LIMIT, so a call does not use them up.
  lk().set(SUBSCRIPT_1, "I");
  lk().set(SUBSCRIPT_2, "J");
  condition("IF", "CUSTM-AMT", "GT", "CUSTM-LIMIT");
  // The joined form is written back to the operand field. The next call to condition() sets the
  // field afresh, so the subscript is not joined twice.
  EXPECT_TRUE(lk().is(PREPARED_OPERAND_3, "CUSTM-LIMIT (J)"));
  // A subject without the hyphen of a unit name and a table item are not
  // joined; the object is joined whatever its name.
  atSentenceLevel();
  condition("IF", "AMOUNT", "GT", "LIMIT");
  atSentenceLevel();
  condition("IF", "TBTXX-DATE", "EQ", "TBTXX-DAY");
  EXPECT_EQ(texts(), (Lines{"IF CUSTM-AMT (I) GREATER CUSTM-LIMIT (J)", "IF AMOUNT GREATER LIMIT (J)",
                            "IF TBTXX-DATE = TBTXX-DAY"}));
}

TEST_F(ConditionTest, BareDesignCodeAsObjectNamesTheSubjectsField) {
  // The object CUSTG is only a prefix, so it takes the part of the subject behind the hyphen:
  // CUSTM-CODE gives CUSTG-CODE.
  condition("IF", "CUSTM-CODE", "EQ", "CUSTG");
  atSentenceLevel();
  condition("IF", "CUSTM-CODE", "EQ", "ABCDE");    // third character C: a value
  atSentenceLevel();
  // With its quotes this literal is five characters long, just like a design code.
  condition("IF", "CUSTM-CODE", "EQ", "\"ABC\"");  // a literal
  EXPECT_EQ(texts(), (Lines{"IF CUSTM-CODE = CUSTG-CODE", "IF CUSTM-CODE = ABCDE", "IF CUSTM-CODE = \"ABC\""}));
  EXPECT_TRUE(lk().is(PREPARED_OPERAND_3, "\"ABC\""));
}

// The nesting has to stay put as well: an IF counted without being written would leave the depths
// one too high for what follows.
TEST_F(ConditionTest, DoneStatementWritesNothing) {
  lk().set(STATEMENT_DONE_SW, 'X');
  condition("IF", "AMOUNT", "GT", "100");
  lk().clear(STATEMENT_DONE_SW);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(depths(), "00/00");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

TEST_F(ConditionTest, ConditionOfADoCarriesItsSentenceEnd) {
  lk().set(DO_CONDITION_SW, 'X');
  // The end mark comes from this field and not from SENTENCE_END. It survives the first call,
  // since the second condition gets its period too.
  lk().set(DO_CONDITION_END, '.');
  condition("OR", "AMOUNT", "GT", "100");
  // Two lines: the end goes behind the object, never lost.
  condition("OR", std::string(20, 'S'), "GT", std::string(19, 'P'));
  // 20 + 7 + 19 = 46 is what pushed the second condition onto two lines.
  lk().clear(DO_CONDITION_SW);
  EXPECT_EQ(texts(), (Lines{"OR AMOUNT GREATER 100.", "OR " + std::string(20, 'S') + " GREATER",
                            std::string(19, 'P') + "."}));
}

TEST_F(ConditionTest, IspfCallLengthTestsTheCallingProgram) {
  // EIBCALEN belongs to CICS. Under ISPF subject and object are both exchanged, and IT has to
  // follow the new subject, or a later IT would bring the CICS name back.
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  condition("IF", "EIBCALEN", "EQ", "ZERO");
  EXPECT_EQ(texts(), Lines{"IF VRGQA-PROGRAM-FROM = SPACES"});
  EXPECT_TRUE(lk().is(IT_NAME, "VRGQA-PROGRAM-FROM"));
}

// GO TO

TEST_F(ConditionTest, GoToTargets) {
  lk().set(PARAGRAPH_NAME, "PAYROLL-UPDATE");
  lk().set(CONDITION_DEPTH, "02");
  lk().set(CONDITION_DEPTH_2, "01");
  lk().set(LINE_AREA_CODE, '4');
  // A bare number or START is put behind the paragraph name, while B100-READ-NEXT is taken as a
  // full name. Without a period the GO TO leaves the nesting alone; the third call, with one,
  // resets it.
  goTo("020");
  EXPECT_EQ(depths(), "02/01");
  goTo("B100-READ-NEXT");
  goTo("START", '.');
  EXPECT_EQ(depths(), "00/00");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  EXPECT_TRUE(lk().blank(PARAGRAPH_OPERAND));
  EXPECT_EQ(lk().num(GO_COUNT), 3);
  EXPECT_EQ(texts(), (Lines{"GO TO PAYROLL-UPDATE-020", "GO TO B100-READ-NEXT", "GO TO PAYROLL-UPDATE-START."}));
}

TEST_F(ConditionTest, GoToInsideAnEvaluateCarriesNoPeriod) {
  lk().set(PARAGRAPH_NAME, "PAYROLL-UPDATE");
  // A period would end the EVALUATE together with the sentence, so none is written. SENTENCE_END
  // still holds it afterwards, and the depths are reset as if the sentence had ended.
  lk().set(EVALUATE_DEPTH, "01");
  lk().set(CONDITION_DEPTH, "01");
  goTo("EXIT", '.');
  EXPECT_TRUE(lk().is(SENTENCE_END, "."));
  EXPECT_EQ(depths(), "00/00");
  EXPECT_EQ(texts(), Lines{"GO TO PAYROLL-UPDATE-EXIT"});
}

TEST_F(ConditionTest, LoopJumpModeServesOneGoTo) {
  lk().set(PARAGRAPH_NAME, "PAYROLL-UPDATE");
  lk().set(LOOP_LABEL, "X9-LOOP-A-001");
  lk().set(LOOP_JUMP_SWITCH, 'R');
  goTo("END");
  EXPECT_TRUE(lk().blank(LOOP_JUMP_SWITCH));
  // The loop label is still set, but the switch was used up by the first jump, so the same target
  // now belongs to the paragraph.
  goTo("END");
  EXPECT_EQ(texts(), (Lines{"GO TO X9-LOOP-A-001-END", "GO TO PAYROLL-UPDATE-END"}));
}

// A loop jump with no loop label open (XL or SL outside the report lines'
// loops) would go to "-END": it is reported, and the next GO TO is plain.
TEST_F(ConditionTest, LoopJumpWithoutALabelIsReported) {
  lk().set(PARAGRAPH_NAME, "PAYROLL-UPDATE");
  lk().clear(LOOP_LABEL);
  lk().set(LOOP_JUMP_SWITCH, 'R');
  goTo("START", '.');
  // The switch is cleared on the error path too, otherwise the following GO TO would be reported
  // as well.
  EXPECT_TRUE(lk().blank(LOOP_JUMP_SWITCH));
  goTo("EXIT", '.');
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "GO TO START: NO LOOP LABEL IS OPEN", "CHECK TARVO SYNTAX",
                            "GO TO PAYROLL-UPDATE-EXIT."}));
}

// ELSE

TEST_F(ConditionTest, ElseOneLevelLeftAndWhatFollowsIt) {
  // Before an IF, a connector, S$ or $S the level drops from 4 to 3; for the other codes, and for
  // a blank one, it stays at 4, where the statements of the ELSE branch belong.
  const struct {
    std::string next;
    char after;
  } cases[] = {{"MV", '4'}, {"IF", '3'}, {"ND", '3'}, {"NT", '4'}, {"S$", '3'}, {"$S", '3'}, {"  ", '4'}};
  for (const auto& c : cases) {
    // Each call lowers the second depth and may lower the level, so all three are restored for
    // every case.
    lk().set(CONDITION_DEPTH, "02");
    lk().set(CONDITION_DEPTH_2, "02");
    lk().set(LINE_AREA_CODE, '4');
    elseFor(c.next);
    EXPECT_EQ(lk().ch(LINE_AREA_CODE), c.after) << c.next;
    EXPECT_EQ(depths(), "02/01") << c.next;
  }
  for (const std::string& line : source()) {
    // The first six columns are the COBOL sequence area and are cut off before comparing.
    EXPECT_EQ(trim(std::string_view(line).substr(6)), "ELSE");
    EXPECT_EQ(firstColumn(line), 18u);  // level 3 and the two blanks of its template
  }
}

TEST_F(ConditionTest, ElseDeepInsideStaysAtLevelSeven) {
  lk().set(CONDITION_DEPTH, "07");
  lk().set(CONDITION_DEPTH_2, "07");
  lk().set(LINE_AREA_CODE, '7');
  elseFor("MV");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "7"));
  EXPECT_EQ(firstColumn(source()[0]), 26u);
}

// DIVIDE

TEST_F(ConditionTest, DivideByALiteralHasNoGuard) {
  lk().set(WNAME_PREFIX, "CUSTW");
  lk().set(CONDITION_DEPTH, "00");
  // A literal divisor needs no zero test, so the DIVIDE stands alone at sentence level. With /N
  // the result is not ROUNDED; the remainder field takes its name from WNAME_PREFIX.
  divide("/N", "3", "CUSTM-COUNT");
  EXPECT_EQ(texts(), (Lines{"DIVIDE 3 INTO", "CUSTM-COUNT GIVING", "CUSTM-COUNT", "REMAINDER CUSTW-REMAINDER."}));
  EXPECT_EQ(firstColumn(source()[0]), 12u);
  EXPECT_EQ(firstColumn(source()[1]), 16u);
  EXPECT_EQ(lk().num(DIV_COUNT), 1);
  EXPECT_EQ(depths(), "00/00");
}

TEST_F(ConditionTest, DivideByANameIsGuardedAgainstZero) {
  lk().set(WNAME_PREFIX, "CUSTW");
  // The blank sentence end still yields a final period: outside COBOL II nothing else closes the
  // guard's IF, and later statements would fall into its ELSE branch.
  divide("/", "CUSTM-RATE", "CUSTM-COUNT", ' ');
  EXPECT_EQ(texts(), (Lines{"IF CUSTM-RATE = ZEROS", "MOVE ZEROS TO CUSTM-COUNT", "ELSE", "DIVIDE CUSTM-RATE INTO",
                            "CUSTM-COUNT GIVING", "CUSTM-COUNT ROUNDED", "REMAINDER CUSTW-REMAINDER."}));
  const std::vector<std::size_t> columns = {12, 16, 14, 16, 20, 20, 20};
  // The guard opens at level 2, column 12. MOVE and DIVIDE stand at level 3, column 16, the ELSE
  // at 12 plus its two blanks, and the continuation lines four further in.
  for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(firstColumn(source()[i]), columns[i]) << i;
  // The guard's period closed the sentence.
  EXPECT_EQ(depths(), "00/00");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  EXPECT_EQ(lk().num(MOVE_COUNT), 1);
}

TEST_F(ConditionTest, GuardedDivideKeepsItsSubscripts) {
  lk().set(WNAME_PREFIX, "CUSTW");
  lk().set(SUBSCRIPT_1, "I");
  lk().set(SUBSCRIPT_2, "J");
  // CUSTM-COUNT is written three times and must carry (J) exactly once each time, in the guard's
  // MOVE as well as in the DIVIDE.
  divide("/N", "CUSTM-RATE", "CUSTM-COUNT");
  EXPECT_EQ(texts(), (Lines{"IF CUSTM-RATE (I) = ZEROS", "MOVE ZEROS TO CUSTM-COUNT (J)", "ELSE",
                            "DIVIDE CUSTM-RATE (I) INTO", "CUSTM-COUNT (J) GIVING", "CUSTM-COUNT (J)",
                            "REMAINDER CUSTW-REMAINDER."}));
}

TEST_F(ConditionTest, DivideForms) {
  lk().set(WNAME_PREFIX, "CUSTW");
  // Inside an open IF, and for the corresponding statements, no guard.
  lk().set(CONDITION_DEPTH, "01");
  divide("/L", "CUSTM-NAME", "CUSTM-COUNT", ' ');
  divide("/M", "CUSTM-NAME", "CUSTM-COUNT", ' ');
  // Back at depth 00, so that the missing guard in the next call is due to the code /C and not to
  // an open IF.
  lk().set(CONDITION_DEPTH, "00");
  divide("/C", "CUSTM-RATE", "CUSTM-COUNT", ' ');
  // A table item is never joined with its subscript.
  lk().set(SUBSCRIPT_2, "K");
  divide("/N", "2", "TBTXX-DAYS", ' ');
  EXPECT_EQ(texts(), (Lines{"DIVIDE LENGTH OF CUSTM-NAME INTO", "CUSTM-COUNT GIVING", "CUSTM-COUNT",
                            "REMAINDER CUSTW-REMAINDER", "DIVIDE LENGTH OF CUSTM-NAME INTO", "CUSTM-COUNT GIVING",
                            "CUSTM-COUNT ROUNDED", "REMAINDER CUSTW-REMAINDER", "DIVIDE CUSTM-RATE INTO",
                            "CUSTM-COUNT GIVING", "CUSTM-COUNT ROUNDED", "REMAINDER CUSTW-REMAINDER",
                            "DIVIDE 2 INTO", "TBTXX-DAYS GIVING", "TBTXX-DAYS", "REMAINDER CUSTW-REMAINDER"}));
  EXPECT_EQ(lk().num(DIV_COUNT), 4);
}

TEST_F(ConditionTest, CobolTwoClosesWithEndDivide) {
  lk().set(WNAME_PREFIX, "CUSTW");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  divide("/N", "CUSTM-RATE", "CUSTM-COUNT", ' ');
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  atSentenceLevel();
  divide("/N", "4", "CUSTM-COUNT", '.');
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  divide("/N", "4", "CUSTM-COUNT", ' ');
  const Lines all = texts();
  // The guarded DIVIDE has nine lines: IF, MOVE, ELSE, four of DIVIDE, END-DIVIDE and END-IF. The
  // two with a literal divisor have four and END-DIVIDE, so the slices below begin at 6, 12 and
  // 17.
  ASSERT_EQ(all.size(), 9u + 5u + 5u);
  EXPECT_EQ(Lines(all.begin() + 6, all.begin() + 9), (Lines{"REMAINDER CUSTW-REMAINDER", "END-DIVIDE", "END-IF."}));
  EXPECT_EQ(firstColumn(source()[8]), 12u);
  EXPECT_EQ(Lines(all.begin() + 12, all.begin() + 14), (Lines{"REMAINDER CUSTW-REMAINDER", "END-DIVIDE."}));
  EXPECT_EQ(Lines(all.begin() + 17, all.end()), (Lines{"REMAINDER CUSTW-REMAINDER", "END-DIVIDE"}));
}

// The lines of all four generators in one paragraph are valid COBOL.
TEST_F(ConditionTest, GeneratedStatementsCompile) {
  lk().set(WNAME_PREFIX, "CUSTW");
  lk().set(PARAGRAPH_NAME, "CALC");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(SUBSCRIPT_1, "IX");
  condition("IF", "CUSTM-AMT", "GT", "100");
  // Cleared because CUSTM-RATE below is no table item and must not get a subscript. The IT in the
  // next condition therefore has to bring the (IX) of CUSTM-AMT along, which COBOL requires for an
  // item with OCCURS.
  lk().clear(SUBSCRIPT_1);
  condition("OR", "IT", "N");
  condition("A#", "CUSTM-RATE", "GT", std::string("CUSTM-") + std::string(24, 'L'));  // two lines
  divide("/N", "CUSTM-RATE", "CUSTM-COUNT", ' ');
  elseFor("GO");
  // The target becomes CALC-START, so the program text below has to contain that paragraph. The
  // period also closes the IF opened above.
  goTo("START", '.');
  atSentenceLevel();
  lk().set(DIALECT_OPTION, "COBOL.");
  divide("/", "CUSTM-RATE", "CUSTM-COUNT", '.');
  const std::string path = dir.file("CHECK.CBL");
  {
    // The enclosing block destroys the stream, so the file is flushed and closed before cobc reads
    // it.
    std::ofstream out(path);
    // Every name used by the statements above has to be declared here, including the 30-character
    // one with its 24 letters L, or cobc reports an undefined item.
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n"
           "       01  CUSTM-TABLE.\n           05  CUSTM-AMT PIC S9(5) OCCURS 3.\n"
           "       01  IX PIC 9.\n       01  CUSTM-RATE PIC 9(3).\n       01  CUSTM-COUNT PIC 9(5).\n"
           "       01  CUSTM-LLLLLLLLLLLLLLLLLLLLLLLL PIC 9(3).\n       01  CUSTW-REMAINDER PIC 9(5).\n"
           "       PROCEDURE DIVISION.\n       CALC SECTION.\n       CALC-START.\n";
    for (const std::string& line : source()) out << line << "\n";
    out << "           GOBACK.\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
