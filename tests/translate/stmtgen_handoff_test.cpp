// VKVXY: statements handed to the verb and file generators, with the
// operands each expects, the two-target forms, the PERFORM with its open
// condition and the operands kept for later statements.
#include <map>

#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

// Gives statements to VKVXY one at a time and checks where they lead: to another generator, into a
// linkage field kept for later, or straight into generated lines. A StandIn takes the calls to the
// program it names, and its handler reads the linkage through GenLinkage as it is at that moment.
// The linkage lasts from one statement to the next within a test, so the order of the statements
// matters wherever a field is kept, used up or cleared.
class Handoff : public StmtGenTest {};

// Which generator takes a code.
TEST_F(Handoff, EachCodeReachesItsGenerator) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"MD", "VKWVX"}, {"+ ", "VKV2"},  {"+R", "VKV2"},  {"- ", "VKV3"},  {"XE", "VKV4"},  {"/N", "VKV5"},
      {"GO", "VKV7"},  {"XT", "VKV7"},  {"EX", "VKV9"},  {"EL", "VKVPX"},
      {"OF", "VKWAX"}, {"RR", "VKWCX"}, {"?R", "VKWCX"}, {"WR", "VKWDX"}, {"WS", "VKWKX"}, {"RS", "VKWLX"},
      {"CF", "VKWBX"}, {"RP", "VKV8"},  {"IF", "VKVAX"}, {"OR", "VKVAX"}, {"S$", "VKVAX"}, {"IS", "VKVAX"},
  };
  std::vector<std::unique_ptr<StandIn>> standIns;
  std::map<std::string, int> calls;
  // VKT7 and VKWJX are the expected program of no case; they are listed so that a statement sent
  // to them by mistake shows up in the counts.
  for (const char* name : {"VKWVX", "VKV2", "VKV3", "VKV4", "VKV5", "VKT7", "VKV7", "VKV9", "VKVPX", "VKWJX",
                           "VKWAX", "VKWCX", "VKWDX", "VKWKX", "VKWLX", "VKWBX", "VKV8", "VKVAX"})
    standIns.push_back(std::make_unique<StandIn>(name, [&calls, name](Params) {
      // A name enters the map only when its program is called. Comparing with a one-entry map
      // therefore proves both that the right generator ran once and that no other listed one ran.
      ++calls[name];
      return int16_t{0};
    }));
  for (const auto& [code, program] : cases) {
    calls.clear();
    statement(statementLine(code, "CUSTM-A", "CUSTM-B"));
    EXPECT_EQ(calls, (std::map<std::string, int>{{program, 1}})) << code;
  }
  // "?S" names the file for a later "?G" and writes no SELECT entry
  calls.clear();
  statement(statementLine("?S", "CUSTM-A"));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(texts().empty());
}

TEST_F(Handoff, OperandsTheGeneratorsFind) {
  std::string target, mode, pattern, op1, op2, op3;
  // The handlers share these strings, so they hold what the latest recorded call found. The fields
  // are copied because the linkage changes again after the call.
  auto keep = [&](Params p) {
    GenLinkage r(p);
    target = trimRight(r.text(PARAGRAPH_OPERAND));
    mode = r.text(LOOP_JUMP_SWITCH);
    pattern = r.text(LOOP_LABEL);
    op1 = trimRight(r.text(BASE_NAME_BLOCK));
    op2 = trimRight(r.text(OPERAND_2));
    op3 = trimRight(r.text(PREPARED_OPERAND_3));
    return int16_t{0};
  };
  StandIn vkv7("VKV7", keep), vkt7("VKT7", keep), vkvax("VKVAX", keep), vkv8("VKV8", keep), vkwjx("VKWJX");
  lk().set(LOOP_LABEL, "ABCDEFGH-XYZW");
  statement(statementLine("SL", "Q", "RST"));
  EXPECT_EQ(target, "START");
  EXPECT_EQ(mode, "R");
  // The operands are laid over the label from its ninth character: Q replaces the hyphen, X stays,
  // and RST replaces YZW.
  EXPECT_EQ(pattern, "ABCDEFGHQXRST");
  EXPECT_TRUE(lk().is(LOOP_LABEL, "ABCDEFGH-XYZW"));  // put back after the call
  // Cleared so that the R checked next must come from XL and not from the SL before it.
  lk().clear(LOOP_JUMP_SWITCH);
  statement(statementLine("XL"));
  EXPECT_EQ(target, "END");
  EXPECT_EQ(mode, "R");
  statement(statementLine("GO", "CUSTM-PARA"));
  EXPECT_EQ(target, "CUSTM-PARA");
  // With operand 1 blank the condition still needs a subject, and IT is filled in.
  statement(statementLine("OR", "", "EQ") + "");
  EXPECT_EQ(op1, "IT");
  statement(statementLine("$S", "CUSTM-A"));
  EXPECT_EQ(op2, "=");
  EXPECT_EQ(op3, "SPACE OR !$!");
  statement(statementLine("RP", "CUSTR"));
  EXPECT_EQ(op1, "H-REPORT-CUSTR");
  // The "=" that $S put in operand 2 must not reach the report's PERFORM.
  EXPECT_EQ(op2, "");
  statement(statementLine("?S", "CUSTM-FILE"));
  EXPECT_TRUE(lk().is(SELECT_NAME, "CUSTM-FILE"));
}

TEST_F(Handoff, FigurativeMovesAndTests) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  statement(statementLine("MZ", "CUSTM-A", "CUSTM-B"));
  statement(statementLine("MS", "CUSTM-C"));
  statement(statementLine("M7", "CUSTM-A"));
  statement(statementLine("MQ", "CUSTM-C"));
  statement(statementLine("ME", "CUSTM-C"));
  // Two targets make two MOVEs, and only the last one takes the period. The second letter of the
  // code picks the value: Z, S and Q give figurative constants, 7 the digit itself, and E a
  // two-character literal padded with a blank.
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CUSTM-A", "MOVE ZEROS TO CUSTM-B.", "MOVE SPACES TO CUSTM-C.",
                            "MOVE 7 TO CUSTM-A.", "MOVE QUOTES TO CUSTM-C.", "MOVE \"E \" TO CUSTM-C."}));
}

TEST_F(Handoff, DigitArithmeticOnOneOrTwoItems) {
  std::vector<std::string> seen;
  StandIn vkv2("VKV2", [&](Params p) {
    GenLinkage r(p);
    // Records both operands and the sentence end as one string, such as "1+CUSTM-B.".
    seen.push_back(std::string(trimRight(r.text(BASE_NAME_BLOCK))) + "+" +
                   std::string(trimRight(r.text(OPERAND_2))) + r.text(SENTENCE_END).data()[0]);
    return int16_t{0};
  });
  statement(statementLine("+1", "CUSTM-A", "CUSTM-B"));
  // The blank at the end of the first entry is its sentence end: a period there would cut the
  // sentence between the two additions.
  EXPECT_EQ(seen, (Lines{"1+CUSTM-A ", "1+CUSTM-B."}));
}

TEST_F(Handoff, KeptOperandsWriteNothing) {
  statement(statementLine("EM", "CUSTW-MSG", "CUSTW-PARA"));
  statement(statementLine("LA", "CUSTM"));
  statement(statementLine("TB", "-OUT"));
  statement(statementLine("SS"));
  EXPECT_TRUE(lk().is(ERROR_MESSAGE_FIELD, "CUSTW-MSG"));
  EXPECT_TRUE(lk().is(ERROR_MESSAGE_PARAGRAPH, "CUSTW-PARA"));
  EXPECT_TRUE(lk().is(QUALIFIER_LA, "CUSTM"));
  EXPECT_TRUE(lk().is(QUALIFIER_TB, "-OUT"));
  EXPECT_TRUE(lk().is(X4_FILE_ORDER_SW, "X"));
  // Filled by hand so that the blanks found after ES show that it cleared them.
  lk().set(CONDITION_CONTEXT, "OR");
  lk().set(CONDITION_HOLD_LINE, "CUSTM-A");
  statement("ES");
  EXPECT_TRUE(lk().blank(CONDITION_CONTEXT));
  EXPECT_TRUE(lk().blank(CONDITION_HOLD_LINE));
  EXPECT_TRUE(texts().empty());
}

TEST_F(Handoff, PerformTakesTheQualifierOnce) {
  std::vector<std::string> names;
  StandIn vkv8("VKV8", [&](Params p) {
    GenLinkage r(p);
    names.emplace_back(trimRight(r.text(BASE_NAME_BLOCK)));
    return int16_t{0};
  });
  statement(statementLine("DO", "CUSTM-READ"));
  // The qualifier is joined to the next performed name with a hyphen and then used up, so the
  // third DO gets the plain name again.
  lk().set(STATEMENT_TARGET, "NEXT");
  statement(statementLine("DO", "CUSTM-READ"));
  statement(statementLine("DO", "CUSTM-READ"));
  EXPECT_EQ(names, (Lines{"CUSTM-READ", "CUSTM-READ-NEXT", "CUSTM-READ"}));
}

TEST_F(Handoff, ConditionOfAPerformGoesOnTwoLevelsDeeper) {
  std::vector<char> levels;
  std::vector<std::string> subjects;
  StandIn vkvax("VKVAX", [&](Params p) {
    GenLinkage r(p);
    levels.push_back(r.ch(LINE_AREA_CODE));
    subjects.emplace_back(trimRight(r.text(BASE_NAME_BLOCK)));
    return int16_t{0};
  });
  StandIn vkv8("VKV8");
  // Stands for a PERFORM whose condition is still open when the OR arrives.
  lk().set(DO_CONDITION_SW, 'X');
  statement(statementLine("OR", "", "EQ") + "");
  // A MOVE is no part of a condition, so it ends the open one: the switch goes blank and VKVAX is
  // not called a second time.
  statement(statementLine("M", "A", "B"));
  EXPECT_EQ(levels, std::vector<char>{'4'});
  EXPECT_EQ(subjects, Lines{"IT"});
  EXPECT_TRUE(lk().blank(DO_CONDITION_SW));
}

TEST_F(Handoff, GeneratedStatementsCompile) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(PARAGRAPH_NAME, "MAIN");
  // The blank sentence end keeps the IF, its ELSE and the arithmetic in one sentence; the DO, with
  // the default ".", closes it.
  statement(statementLine("IS", "CUSTM-C"), ' ');
  statement(statementLine("MZ", "CUSTM-A", "CUSTM-B"), ' ');
  statement("EL", ' ');
  statement(statementLine("+1", "CUSTM-A"), ' ');
  statement("E-", ' ');
  statement(statementLine("DO", "CUSTM-PARA"));
  // No verb generator is replaced in this test, so cobc sees their real output. The text after it
  // supplies CUSTM-PARA, which the DO performs, placed behind GOBACK so that control does not fall
  // into it.
  EXPECT_TRUE(
      compiles("       01  CUSTM-A PIC 9(3).\n       01  CUSTM-B PIC 9(3).\n       01  CUSTM-C PIC X.\n",
               "           GOBACK.\n       CUSTM-PARA.\n           EXIT.\n"))
      << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
