// COPY, EXEC DLI, ELSE NEXT SENTENCE and GOBACK in the statement
// translator, written as the statement generator writes them.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Copy : public Vkt9Block {
 protected:
  Vkt9Copy() { lk().set(CONDITION_DEPTH, "00"); }
  std::vector<std::string> texts() { return statementTexts(); }
};

TEST_F(Vkt9Copy, CopyOfAMember) {
  statements({st("C$", "MEMBER1"), st("CT")});
  dispatchAll(0, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"COPY MEMBER1."}));
}

TEST_F(Vkt9Copy, CopyFromALibraryWithSuppressTakesThePeriodOnTheLastLine) {
  statements({st("C$", "MEMBER1", "LIB1"), st("  ", "SUPPRESS"), st("CT")});
  dispatchAll(0, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"COPY MEMBER1 OF LIB1", "SUPPRESS."}));
}

TEST_F(Vkt9Copy, DliBlockBetweenExecDliAndEndExec) {
  statements({st("D$"), " GU USING PCB(1)", " SEGMENT(ROOT)", "QQ", st("CT")});
  dispatchAll(0, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"EXEC DLI", "GU USING PCB(1)", "SEGMENT(ROOT)", "END-EXEC."}));
}

TEST_F(Vkt9Copy, ElseNextSentenceWithAndWithoutThePeriod) {
  lk().set(SENTENCE_END, ".");
  dispatch(st("EN"));
  lk().set(SENTENCE_END, " ");
  dispatch(st("EN"));
  // each the ELSE first (VKVPX), then its NEXT SENTENCE
  EXPECT_EQ(callsOf("VKVPX").size(), 2u);
  EXPECT_EQ(texts(), (std::vector<std::string>{"NEXT SENTENCE.", "NEXT SENTENCE"}));
}

TEST_F(Vkt9Copy, GobackThenTheEndOfTheSection) {
  EXPECT_EQ(composed(st("XP")), (std::vector<std::string>{"XP", "ES"}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"GOBACK."}));
}

// Inside an IF that goes on, GOBACK leaves the sentence open for the IF's
// END-IF (a period there left the END-IF standing alone); at the IF's
// sentence end it takes the period and the end of the section follows.
TEST_F(Vkt9Copy, GobackInsideAnOpenCondition) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, " ");
  EXPECT_EQ(composed(st("XP")), (std::vector<std::string>{"XP"}));
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  EXPECT_EQ(composed(st("XP")), (std::vector<std::string>{"XP", "ES"}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"GOBACK", "GOBACK."}));
}

}  // namespace
}  // namespace vrx::test
