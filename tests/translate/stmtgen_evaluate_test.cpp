// VKX7 and VKVXY: EVALUATE, WHEN and END-EVALUATE with their continuation
// lines, nesting, the sentence end kept across the EVALUATE, and the
// attention-key forms under CICS and IMS.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

// Runs EVALUATE groups through the statement generators and compares the COBOL lines that come
// out, their columns and the linkage fields left behind. Lines go in as a stored block
// (generateBlock), as design records read in turn (procedure), or singly (statement). Linkage set
// before generation plays the surrounding context, so it has to be in place first. texts() gathers
// the lines of the whole test, which is why expectations after several calls list them together.
class Evaluate : public StmtGenTest {};

TEST_F(Evaluate, InsideAnIfTheSentenceGoesOnAfterEndEvaluate) {
  blocks({{"XP100",
           {statementLine("EV", "CUSTM-CODE"), statementLine("WN", "1"), statementLine("M", "A", "B"),
            statementLine("WN", "2"), statementLine("M", "C", "D"), "EE", statementLine("M", "E", "F")}}});
  // Depth 01 with a blank sentence end stands for an IF still open around the block. A period on
  // END-EVALUATE would close that IF too early, so no expected line carries one.
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  lk().set(SENTENCE_END, ' ');
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"EVALUATE CUSTM-CODE", "WHEN 1", "MOVE A TO B", "WHEN 2", "MOVE C TO D",
                            "END-EVALUATE", "MOVE E TO F"}));
  // source() keeps the columns that texts() leaves out. Indexes follow the expected list: 0 and 5
  // are EVALUATE and END-EVALUATE, 1 and 3 the WHENs, 2 the first MOVE.
  const auto& src = source();
  EXPECT_EQ(firstColumn(src[1]), firstColumn(src[3]));  // one indentation for the WHENs
  EXPECT_GT(firstColumn(src[2]), firstColumn(src[1]));  // the statements under a WHEN deeper
  EXPECT_EQ(firstColumn(src[0]), firstColumn(src[5]));
  EXPECT_TRUE(lk().is(EVALUATE_DEPTH, "00"));
  EXPECT_TRUE(lk().blank(AREA_OVERRIDE_SW));
}

TEST_F(Evaluate, AtTheEndOfTheProcedureEndEvaluateEndsTheSentence) {
  blocks(
      {{"XP100",
        {statementLine("EV", "CUSTM-CODE"), statementLine("WN", "1"), statementLine("M", "A", "B"), "EE"}}});
  generateBlock("XP100");
  // Only END-EVALUATE takes the period; one on the MOVE would end the EVALUATE before its scope
  // terminator.
  EXPECT_EQ(texts(), (Lines{"EVALUATE CUSTM-CODE", "WHEN 1", "MOVE A TO B", "END-EVALUATE."}));
  EXPECT_TRUE(lk().is(SENTENCE_END, "."));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

TEST_F(Evaluate, ContinuationLinesAddSubjectsAndObjects) {
  procedure({statementLine("EV", "CUSTM-CODE"), statementLine("  ", "ALSO", "CUSTM-KIND"),
             statementLine("WN", "1"), statementLine("  ", "ALSO", "\"A\""), statementLine("M", "A", "B"),
             "EE"});
  EXPECT_EQ(texts(), (Lines{"EVALUATE CUSTM-CODE", "ALSO CUSTM-KIND", "WHEN 1", "ALSO \"A\"", "MOVE A TO B",
                            "END-EVALUATE."}));
  // The pictures match the objects by position: 1 is compared with the numeric CUSTM-CODE, "A"
  // with the alphanumeric CUSTM-KIND.
  EXPECT_TRUE(
      compiles("       01  CUSTM-CODE PIC 9.\n       01  CUSTM-KIND PIC X.\n"
               "       01  A PIC 9.\n       01  B PIC 9.\n"))
      << ::testing::PrintToString(texts());
}

TEST_F(Evaluate, NestedEvaluatesRestoreTheSentenceEndAtTheOuterEnd) {
  blocks({{"XP100",
           {statementLine("EV", "A"), statementLine("WN", "1"), statementLine("EV", "B"),
            statementLine("WN", "2"), statementLine("M", "C", "D"), "EE", statementLine("WN", "OTHER"),
            statementLine("M", "E", "F"), "EE"}}});
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ' ');
  generateBlock("XP100");
  // The inner END-EVALUATE closes one level only: WHEN OTHER must come out as a branch of EVALUATE
  // A, at the column of WHEN 1.
  EXPECT_EQ(texts(), (Lines{"EVALUATE A", "WHEN 1", "EVALUATE B", "WHEN 2", "MOVE C TO D", "END-EVALUATE",
                            "WHEN OTHER", "MOVE E TO F", "END-EVALUATE"}));
  const auto& src = source();
  EXPECT_EQ(firstColumn(src[1]), firstColumn(src[6]));  // the outer WHENs share their column
  EXPECT_GT(firstColumn(src[3]), firstColumn(src[1]));
  EXPECT_TRUE(lk().is(EVALUATE_DEPTH, "00"));
  EXPECT_TRUE(lk().blank(SENTENCE_END));
  // The generated lines end without a period, so the text after them supplies one before GOBACK.
  EXPECT_TRUE(
      compiles("       01  A PIC 9.\n       01  B PIC 9.\n       01  C PIC 9.\n       01  D PIC 9.\n"
               "       01  E PIC 9.\n       01  F PIC 9.\n",
               "           .\n           GOBACK.\n"))
      << ::testing::PrintToString(texts());
}

TEST_F(Evaluate, CicsKeysBecomeTheirAidNames) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  struct Case {
    std::string_view key, when;
  };
  // PFENTER and PFCLEAR lose their PF, giving the same names as the plain keys would. PFX has no
  // number after PF and stays as coded.
  const Case cases[] = {{"PF3", "WHEN DFHPF3"},       {"PF12", "WHEN DFHPF12"},
                        {"ENTER", "WHEN DFHENTER"},   {"PFENTER", "WHEN DFHENTER"},
                        {"PFCLEAR", "WHEN DFHCLEAR"}, {"PA1", "WHEN DFHPA1"},
                        {"PFX", "WHEN PFX"}};
  statement(statementLine("EV", "PFKEY"));
  // statement() passes "." with each line, yet neither the EVALUATE nor a WHEN may end in a
  // period.
  for (const Case& c : cases) statement(statementLine("WN", c.key));
  Lines expected{"EVALUATE EIBAID"};
  for (const Case& c : cases) expected.emplace_back(c.when);
  EXPECT_EQ(texts(), expected);
}

TEST_F(Evaluate, ImsKeysTestTheTwoKeyFields) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  lk().set(SYSTEM_OPTION, "OS.");
  lk().set(WNAME_PREFIX, "ABCDE");
  statement(statementLine("EV", "PFKEY"));
  for (std::string_view key : {"PF3", "PF12", "ENTER", "PFENTER"}) statement(statementLine("WN", key));
  // The key needs two subjects here: a condition on the delimiter and the key number. PF3 becomes
  // TRUE ALSO '03', padded to two digits; ENTER makes the condition false, so its number is ANY.
  EXPECT_EQ(texts(),
            (Lines{"EVALUATE ABCDE-NSA-PFK-DELIM = '|?'", "ALSO ABCDE-NSA-PFK-NO", "WHEN TRUE ALSO '03'",
                   "WHEN TRUE ALSO '12'", "WHEN FALSE ALSO ANY", "WHEN FALSE ALSO ANY"}));
  EXPECT_TRUE(lk().is(EVALUATE_SWITCH, "X") || lk().blank(EVALUATE_SWITCH));
}

TEST_F(Evaluate, ImsRefusesClearAndPaKeys) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  for (std::string_view key : {"CLEAR", "PA2"}) {
    // Reset for each key, so that the 4000 left by CLEAR cannot pass for the result of PA2.
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    statement(statementLine("WN", key));
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000) << key;
  }
  // Three lines per refused key, and no WHEN among them.
  EXPECT_EQ(texts(),
            (Lines{"FORCED COBOL ERROR", "CLEAR OR PA KEY CODED IN IMS PROGRAM", "CHECK EVALUATE SYNTAX",
                   "FORCED COBOL ERROR", "CLEAR OR PA KEY CODED IN IMS PROGRAM", "CHECK EVALUATE SYNTAX"}));
}

// A key in operand 2 of a further object takes its own number.
TEST_F(Evaluate, KeyInTheSecondOperandOfAnObjectLine) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  // Only the operand PFKEY is replaced by EIBAID; CUSTM-CODE beside it stays as coded.
  statement(statementLine("EV", "CUSTM-CODE", "PFKEY"));
  statement(statementLine("WN", "1"));
  statement(statementLine("  ", "ALSO", "PF7"));
  EXPECT_EQ(texts(), (Lines{"EVALUATE CUSTM-CODE EIBAID", "WHEN 1", "ALSO DFHPF7"}));
}

}  // namespace
}  // namespace vrx::test
