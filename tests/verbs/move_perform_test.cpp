// VKV1 (MOVE) and VKV8 (PERFORM): the fixed columns squeezed into one line
// or two, the counts, the sentence state, the ISPF rules, the display call
// and the condition line of an open DO.
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

// Runs VKV1 and VKV8 on the fields of lk() and compares the generated lines, the counts and the
// sentence state left behind. move() and perform() fill the same two operand fields, so each call
// replaces the operands of the one before. Switches, subscripts and options are not touched by
// these helpers: they are set by the test and carry over to its later calls.
class VerbTest : public GeneratorTest {
 protected:
  VerbTest() {
    lk().setNum(MOVE_COUNT, 0);
    lk().setNum(PERFORM_COUNT, 0);
  }
  // Code "M " is a plain MOVE and "MN" a MOVE LENGTH OF. The default end closes the sentence,
  // which also resets the condition depth and the line area.
  void move(std::string_view source, std::string_view target, char end = '.', std::string_view code = "M ") {
    lk().set(STATEMENT_CODE, code);
    lk().set(BASE_NAME_BLOCK, source);
    lk().set(OPERAND_2, target);
    lk().set(SENTENCE_END, end);
    callProgram("VKV1");
  }
  void perform(std::string_view paragraph, std::string_view second = {}, char end = '.') {
    lk().set(BASE_NAME_BLOCK, paragraph);
    lk().set(OPERAND_2, second);
    lk().set(SENTENCE_END, end);
    callProgram("VKV8");
  }
};

using Lines = std::vector<std::string>;

TEST_F(VerbTest, PlainMoveIsOneLineFromAreaB) {
  // Starts two conditions deep: a single sentence end takes the depth from 02 straight to 00 and
  // the area code from 4 to 2, but only after the line is placed.
  lk().set(CONDITION_DEPTH, "02");
  lk().set(LINE_AREA_CODE, '4');
  move("AMOUNT", "TOTAL");
  EXPECT_EQ(texts(), Lines{"MOVE AMOUNT TO TOTAL."});
  EXPECT_EQ(firstColumn(source()[0]), 20u);  // written at the indentation it found
  EXPECT_EQ(lk().num(MOVE_COUNT), 1);
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH_2, "00"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  EXPECT_EQ(lk().num(SQUEEZE_LIMIT), 130);
}

TEST_F(VerbTest, FortySevenStaysOnOneLineFortyEightTakesTwo) {
  const std::string source30(30, 'S');
  // The limit applies to the two name lengths added together. 30 + 17 = 47 gives one line of 57
  // characters with MOVE, TO and the period; 30 + 18 = 48 splits after TO, and the period moves to
  // the target's line.
  move(source30, std::string(17, 'T'));  // lengths 30 + 17
  move(source30, std::string(18, 'U'));  // lengths 30 + 18
  const auto lines = texts();
  // Stops the test here on a wrong count, since the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "MOVE " + source30 + " TO " + std::string(17, 'T') + ".");
  EXPECT_EQ(lines[1], "MOVE " + source30 + " TO");
  EXPECT_EQ(lines[2], std::string(18, 'U') + ".");
  // The target's line is indented under the statement.
  EXPECT_GT(firstColumn(source()[2]), firstColumn(source()[1]));
}

TEST_F(VerbTest, MoveOfAFieldToItselfWritesNothingButCounts) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  // The sentence end still takes effect although no line carries it.
  move("A", "A");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lk().num(MOVE_COUNT), 1);
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

TEST_F(VerbTest, MoveLengthOfIsAlwaysOneLine) {
  move("A", "B", '.', "MN");
  // Whatever the statement length says, and with a source that fills its
  // columns.
  const std::string a(30, 'A'), b(10, 'B');
  // A length of 60 is well over the 47 at which a plain MOVE splits.
  lk().set(FIELD_NAME_LENGTH, "60");
  move(a, b, ' ', "MN");
  EXPECT_EQ(texts(), (Lines{"MOVE LENGTH OF A TO B.", "MOVE LENGTH OF " + a + " TO " + b}));
}

// An ADD, SUBTRACT or MULTIPLY LENGTH OF ... ROUNDED before it leaves its
// ROUNDED in the line the MOVE LENGTH OF fills: none of it is written.
TEST_F(VerbTest, MoveLengthOfAfterARoundedLengthStatement) {
  lk().set(LENGTH_STATEMENT_LINE, std::string(87, ' ') + "ROUNDED");
  move("A", "B", '.', "MN");
  EXPECT_EQ(texts(), (Lines{"MOVE LENGTH OF A TO B."}));
}

TEST_F(VerbTest, SuffixTargetIsNamedAfterTheSource) {
  // A target that starts with a hyphen is a suffix, appended to the source name.
  move("CUSTM-NAME", "-L");
  EXPECT_EQ(texts(), Lines{"MOVE CUSTM-NAME TO CUSTM-NAME-L."});
}

TEST_F(VerbTest, SubscriptsJoinTheirNamesOrTakeALineOfTheirOwn) {
  // The first subscript belongs to the source and the second to the target.
  lk().set(SUBSCRIPT_1, "IX");
  move("WAB01-LINE", "TOTAL");
  // Joined, the name and subscript would reach past column 30.
  const std::string longName = "WAB01-" + std::string(22, 'N');
  // The name has 28 characters and " (WAB01-INDEX)" adds 14, which makes 42. The subscript still
  // follows its name, but the target goes to the next line.
  lk().set(SUBSCRIPT_1, "WAB01-INDEX");
  move(longName, "TOTAL");
  // move() does not reset subscripts, so this one is cleared before a source that has none.
  lk().clear(SUBSCRIPT_1);
  lk().set(SUBSCRIPT_2, "IX");
  move("A", "WAB01-LINE");
  const auto lines = texts();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "MOVE WAB01-LINE (IX) TO TOTAL.");
  EXPECT_EQ(lines[1], "MOVE " + longName + " (WAB01-INDEX) TO");
  EXPECT_EQ(lines[2], "TOTAL.");
  EXPECT_EQ(lines[3], "MOVE A TO WAB01-LINE (IX).");
}

TEST_F(VerbTest, IspfDropsZeroToAScreenLengthField) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  lk().set(CNAME_PREFIX, "CAB01");
  // Both the current screen prefix and the literal CNAME mark a screen field. A dropped move is
  // not counted, unlike the move of a field to itself.
  move("ZEROS", "CAB01-AMOUNT-L");
  move("ZEROS", "CNAME-AMOUNT-L");
  EXPECT_EQ(lk().num(MOVE_COUNT), 0);
  // Either change brings the move back: a target without "-L", or a monitor other than ISPF.
  move("ZEROS", "CAB01-AMOUNT");
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  move("ZEROS", "CAB01-AMOUNT-L");
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CAB01-AMOUNT.", "MOVE ZEROS TO CAB01-AMOUNT-L."}));
}

TEST_F(VerbTest, IspfLowValuesToAScreenPerformsItsResetAndClear) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  lk().set(CNAME_PREFIX, "CAB01");
  // Both PERFORMs stay in the sentence; only the last one ends it.
  move("LOW-VALUES", "CAB01-SCREEN");
  EXPECT_EQ(texts(), (Lines{"PERFORM G-RESET-CAB01", "PERFORM G-CLEAR-CAB01."}));
  // The one MOVE counts as the two PERFORMs it turned into.
  EXPECT_EQ(lk().num(PERFORM_COUNT), 2);
}

TEST_F(VerbTest, IspfLowValuesToAnotherFieldIsAPlainMove) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  lk().set(CNAME_PREFIX, "CAB01");
  // The target's prefix is not the screen prefix, so no reset or clear is generated.
  move("LOW-VALUES", "WAB01-AREA");
  EXPECT_EQ(texts(), Lines{"MOVE LOW-VALUES TO WAB01-AREA."});
}

TEST_F(VerbTest, IspfAttributeNamesBecomeWFamilyFields) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  lk().set(CNAME_PREFIX, "CAB01");
  lk().set(WNAME_PREFIX, "WAB01");
  struct Case {
    std::string_view source, target, generated;
  };
  // The quoted "I" is replaced only for a target with the screen prefix, while DFHBMUNP is
  // replaced for XYZ01-FLD too. In the last case both operands change from VRJWT to VRGWT.
  const Case cases[] = {
      {"DFHBMPRO", "CAB01-NAME-A", "WAB01-NORMAL-PROT"},
      {"DFHBMUNP", "XYZ01-FLD", "WAB01-NORMAL"},
      {"\"Z\"", "CAB01-NAME-A", "WAB01-HIGHLIGHT-PROT"},
      {"\"I\"", "CAB01-NAME-A", "WAB01-HIGHLIGHT"},
      {"\"I\"", "XYZ01-FLD", "\"I\""},
      {"VRJWT-DATA", "VRJWT-MAIN-KEY", "VRGWT-DATA"},
  };
  for (const Case& c : cases) move(c.source, c.target);
  const auto lines = texts();
  ASSERT_EQ(lines.size(), std::size(cases));
  // Skips the five characters of "MOVE " and compares just the source name; the target is checked
  // for the last case alone.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(5, cases[i].generated.size()), cases[i].generated) << cases[i].source;
  EXPECT_EQ(lines.back(), "MOVE VRGWT-DATA TO VRGWT-MAIN-KEY.");
}

TEST_F(VerbTest, PerformForms) {
  struct Case {
    std::string_view second, line;
  };
  // The second operand decides the form: 10 is a repeat count, but 1000 is taken as a paragraph
  // name and gets THRU. VARYING follows the paragraph without THRU.
  const Case cases[] = {
      {"", "PERFORM X."},
      {"10", "PERFORM X 10 TIMES."},
      {"1000", "PERFORM X THRU 1000."},
      {"X-EXIT", "PERFORM X THRU X-EXIT."},
      {"VARYING", "PERFORM X VARYING."},
  };
  for (const Case& c : cases) perform("X", c.second);
  const auto lines = texts();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << cases[i].second;
  EXPECT_EQ(lk().num(PERFORM_COUNT), 5);
}

TEST_F(VerbTest, DisplayParagraphBecomesTheDisplayProgramCall) {
  lk().set(SYSTEM_OPTION, "OS.");
  lk().set(JLKXX_PROGRAM, "PGM");
  // The end passed is blank, yet the call closes its own sentence because no condition is open.
  perform("X1-DISPLAY", {}, ' ');
  EXPECT_EQ(texts(), (Lines{"CALL 'PGM' USING", "XX-DISPLAY-ALL", "JLKXX-OP-CODE."}));
  // The two lines after the CALL are indented one level deeper.
  EXPECT_EQ(firstColumn(source()[0]), 12u);
  EXPECT_EQ(firstColumn(source()[1]), 16u);
  // The paragraph became a CALL, so it does not count as a PERFORM.
  EXPECT_EQ(lk().num(PERFORM_COUNT), 0);
  EXPECT_TRUE(lk().is(INDENT_CAP_SW, "X"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

TEST_F(VerbTest, NestedDisplayCallKeepsTheSentenceOpen) {
  lk().set(SYSTEM_OPTION, "OS.");
  lk().set(JLKXX_PROGRAM, "PGM");
  // The one difference from the test above: a period here would close the enclosing condition, so
  // none is added.
  lk().set(CONDITION_DEPTH, "01");
  perform("X1-DISPLAY", {}, ' ');
  EXPECT_EQ(texts().back(), "JLKXX-OP-CODE");
  EXPECT_TRUE(lk().is(SENTENCE_END, " "));
}

TEST_F(VerbTest, DisplayParagraphWithoutProgramIsDroppedUnlessAsked) {
  perform("X1-DISPLAY");
  EXPECT_EQ(lk().num(PERFORM_COUNT), 0);
  // With this switch on, the paragraph is performed like any other. The single line expected below
  // also proves that the first call wrote nothing.
  lk().set(JLKXX_CALL_COPY, 'Y');
  perform("X1-DISPLAY");
  EXPECT_EQ(texts(), Lines{"PERFORM X1-DISPLAY."});
}

TEST_F(VerbTest, InsideAnEvaluateNoSentenceEndIsWritten) {
  lk().set(EVALUATE_DEPTH, "01");
  lk().set(CONDITION_DEPTH, "01");
  // A period would end the whole EVALUATE, so it is left out of the text, while the caller's
  // sentence end stays set and the condition depth is still reset.
  perform("X");
  EXPECT_EQ(texts(), Lines{"PERFORM X"});
  EXPECT_TRUE(lk().is(SENTENCE_END, "."));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
}

TEST_F(VerbTest, SeveralStatementsForOneEndTheSentenceBeforeASection) {
  lk().set(MULTI_STATEMENT_SW, 'X');
  lk().set(CONDITION_DEPTH, "01");
  // The next statement opens a section, so the period is written even though the end passed is
  // blank; the caller's field is blank again afterwards.
  lk().set(NEXT_STATEMENT_CODE, "SC");
  perform("X", {}, ' ');
  EXPECT_EQ(texts(), Lines{"PERFORM X."});
  EXPECT_TRUE(lk().is(SENTENCE_END, " "));
}

TEST_F(VerbTest, ConditionLineOfAnOpenDo) {
  lk().set(DO_CONDITION_SW, 'X');
  struct Case {
    std::string_view relation, line;
  };
  // The relation is the first two characters and the right operand follows directly: "GTB" is GT
  // and B. A new case must not put a hex digit right after \xAA, because the escape would take it
  // in.
  const Case cases[] = {
      {"GTB", "A GREATER B"},
      {"\xAA=B", "A NOT = B"},
      {"\xAA>B", "A \xAA>B"},  // not a relation: written as it came
  };
  for (const Case& c : cases) perform("A", c.relation, ' ');
  const auto lines = texts();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line);
  // The condition line passes through VKV8 but is no PERFORM, so the count stays at zero.
  EXPECT_EQ(lk().num(PERFORM_COUNT), 0);
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

}  // namespace
}  // namespace vrx::test
