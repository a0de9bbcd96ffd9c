// Statements whose operands go on in continuation lines, in an
// extended-operand run: written whole by the translator, one operand a
// line, the last one carrying the sentence end; a statement without a
// continuation line goes to its verb generator as before.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Extended : public Vkt9Block {
 protected:
  Vkt9Extended() {
    lk().set(GENERATION_MODE, "X");
    lk().set(WNAME_PREFIX, "CUSTW");
    lk().set(CNAME_PREFIX, "CUSTC");
    lk().set(SENTENCE_END, ".");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    // The condition generator's words for a condition asked for them.
    effects["VKVAX"] = [](const GenLinkage& l) {
      if (l.blank(STATEMENT_DONE_SW)) return;
      l.set(PERFORM_LINE.part(1, 14), "IF");
      l.set(PERFORM_LINE.part(46, 16), "=");
    };
  }
  // The group dispatched record by record, as the loop body walk hands
  // each one over (continuation lines included).
  Lines run(const std::vector<std::string>& records) {
    statements(records);
    dispatchAll();
    return written();
  }
};

struct HeadCase {
  std::string code;
  Lines expected;
};

class Vkt9ExtendedHeads : public Vkt9Extended, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(Vkt9ExtendedHeads, TheListHeadsAndTheirWords) {
  EXPECT_EQ(run({st(GetParam().code, "CUSTM-A"), st("  ", "CUSTM-B"), st("  ", "CUSTM-C")}), GetParam().expected);
  // No verb generator: the statement is complete, and its continuation
  // lines, reached after it, write nothing.
  for (const char* verb : {"VKV1", "VKV2", "VKV3", "VKV4"}) EXPECT_TRUE(callsOf(verb).empty()) << verb;
  EXPECT_TRUE(lk().blank(STATEMENT_DONE_SW));
}

INSTANTIATE_TEST_SUITE_P(
    Heads, Vkt9ExtendedHeads,
    ::testing::Values(HeadCase{"M ", {{12, "MOVE CUSTM-A"}, {12, "TO CUSTM-B"}, {12, "TO CUSTM-C."}}},
                      HeadCase{"+ ", {{12, "ADD CUSTM-A"}, {12, "TO CUSTM-B"}, {12, "TO CUSTM-C."}}},
                      HeadCase{"-L",
                               {{12, "SUBTRACT LENGTH OF CUSTM-A"}, {12, "FROM CUSTM-B"}, {12, "FROM CUSTM-C."}}},
                      HeadCase{"X ", {{12, "MULTIPLY CUSTM-A"}, {12, "BY CUSTM-B"}, {12, "BY CUSTM-C."}}}));

TEST_F(Vkt9Extended, DivideIntoGivingAndRemainder) {
  EXPECT_EQ(run({st("/ ", "CUSTM-A"), st("  ", "CUSTM-Y")}),
            (Lines{{12, "DIVIDE CUSTM-A"}, {12, "INTO CUSTM-Y"}, {12, "GIVING CUSTM-Y ROUNDED"},
                   {12, "REMAINDER CUSTW-REMAINDER."}}));
  EXPECT_TRUE(compiles("       01  CUSTM-A PIC 9(3).\n       01  CUSTM-Y PIC 9(5).\n"
                       "       01  CUSTW-REMAINDER PIC 9(5).\n"));
}

TEST_F(Vkt9Extended, OperandTwoGoesOneLevelDeeper) {
  EXPECT_EQ(run({st("M ", "CUSTM-A", "CUSTM-B"), st("  ", "CUSTM-C", "CUSTM-D"), st("  ", "CUSTM-E")}),
            (Lines{{12, "MOVE CUSTM-A"}, {16, "CUSTM-B"}, {12, "TO CUSTM-C"}, {16, "CUSTM-D"}, {12, "TO CUSTM-E."}}));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
}

// An IF keeps its last line open: no period, one level deeper after it and
// both nesting counters up by one; the level never ends above 7.
TEST_F(Vkt9Extended, AConditionOpensOneLevel) {
  EXPECT_EQ(run({st("IF", "CUSTM-A", "EQCUSTM-B"), st("  ", "CUSTM-C")}),
            (Lines{{12, "IF CUSTM-A"}, {16, "CUSTM-B"}, {12, "= CUSTM-C"}}));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH_2, "01"));
}

TEST_F(Vkt9Extended, TheLevelNeverEndsAboveSeven) {
  lk().set(LINE_AREA_CODE, "7");
  run({st("IF", "CUSTM-A"), st("  ", "CUSTM-C")});
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "7"));
}

struct AttributeCase {
  std::string source, target, firstLine;
};

class Vkt9ExtendedIspf : public Vkt9Extended, public ::testing::WithParamInterface<AttributeCase> {
 protected:
  Vkt9ExtendedIspf() { lk().set(TP_MONITOR_OPTION, "ISPF."); }
};

// A quoted Z to a screen field is its highlight-protect attribute; in
// apostrophes, or to another field, it stays as written.
TEST_P(Vkt9ExtendedIspf, AttributeConstantsUnderIspf) {
  const Lines lines = run({st("M ", GetParam().source, GetParam().target), st("  ", "CUSTC-OTHER")});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().second, GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(Attributes, Vkt9ExtendedIspf,
                         ::testing::Values(AttributeCase{"DFHBMPRO", "", "MOVE CUSTW-NORMAL-PROT"},
                                           AttributeCase{"DFHBMUNP", "", "MOVE CUSTW-NORMAL"},
                                           AttributeCase{"DFHBMBRY", "", "MOVE CUSTW-HIGHLIGHT"},
                                           AttributeCase{"\"Z\"", "CUSTC-FIELD", "MOVE CUSTW-HIGHLIGHT-PROT"},
                                           AttributeCase{"\"I\"", "CUSTC-FIELD", "MOVE CUSTW-HIGHLIGHT"},
                                           AttributeCase{"'Z'", "CUSTC-FIELD", "MOVE 'Z'"},
                                           AttributeCase{"\"Z\"", "CUSTM-FIELD", "MOVE 'Z'"}));  // OS.: apostrophes

// MOVE LOW-VALUES to the screen: its reset and clear routines, no MOVE.
TEST_F(Vkt9Extended, LowValuesToTheScreenUnderIspf) {
  lk().set(TP_MONITOR_OPTION, "ISPF.");
  EXPECT_TRUE(run({st("M ", "LOW-VALUES", "CUSTC-FIELD"), st("  ", "CUSTC-OTHER")}).empty());
  const std::vector<TranslatorCall> performs = callsOf("VKV8");
  ASSERT_EQ(performs.size(), 2u);
  EXPECT_EQ(performs[0].operand1, "G-RESET-CUSTC");
  EXPECT_EQ(performs[1].operand1, "G-CLEAR-CUSTC");
}

TEST_F(Vkt9Extended, CicsKeepsTheBmsConstant) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  EXPECT_EQ(run({st("M ", "DFHBMPRO"), st("  ", "CUSTC-FIELD")}).front().second, "MOVE DFHBMPRO");
}

// The next line coded, or the statement outside an extended run: the verb
// generator writes it.
TEST_F(Vkt9Extended, WithoutContinuationTheVerbGeneratorWrites) {
  run({st("M ", "CUSTM-A", "CUSTM-B"), st("M ", "CUSTM-C", "CUSTM-D")});
  EXPECT_EQ(callsOf("VKV1").size(), 2u);
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9Extended, OutsideAnExtendedRunTheVerbGeneratorWrites) {
  lk().clear(GENERATION_MODE);
  run({st("M ", "CUSTM-A"), st("  ", "CUSTM-B")});
  EXPECT_EQ(callsOf("VKV1").size(), 1u);
}

}  // namespace
}  // namespace vrx::test
