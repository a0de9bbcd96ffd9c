// EXEC DLI ("D$") inside an open IF: the block's END-EXEC takes the period
// only when the statement ends the sentence, so the statements after it
// and the END-IF stay inside the IF. Outside any IF it ends with the
// period as always. Text that lacks its closing QQ line is reported.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {

namespace {

using DliBlockInCondition = Vkt9Block;

TEST_F(DliBlockInCondition, TheEndExecEndsTheSentenceOnlyWhenTheStatementDoes) {
  struct Case {
    const char* depth;
    char sentenceEnd;
    const char* last;
  };
  const Case cases[] = {
      {"00", ' ', "END-EXEC."},  // outside an IF: always the period
      {"00", '.', "END-EXEC."},
      {"01", ' ', "END-EXEC"},   // inside an IF, more statements follow
      {"02", ' ', "END-EXEC"},
      {"01", '.', "END-EXEC."},  // inside an IF, the sentence ends here
  };
  statements({st("D$"), " DLET USING PCB(1)", " SEGMENT(CUSTOMER)", "QQ", st("CT")});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + " '" + c.sentenceEnd + "'");
    lk().set(CONDITION_DEPTH, c.depth);
    lk().set(SENTENCE_END, c.sentenceEnd);
    dispatchAll(0, 1);
    // written() closes the source: each case reads its own lines
    EXPECT_EQ(statementTexts(), (std::vector<std::string>{"EXEC DLI", "DLET USING PCB(1)", "SEGMENT(CUSTOMER)", c.last}));
  }
}

// Text without its QQ line runs on over the design's statements to the
// end of the group: what it took is written and reported.
TEST_F(DliBlockInCondition, TextWithoutItsQqLineIsAForcedError) {
  lk().set(CONDITION_DEPTH, "00");
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  statements({st("D$"), " REPL USING PCB(1)", st("DS", "A-FIELD"), st("ES")});
  dispatchAll(0, 1);
  EXPECT_EQ(statementTexts(), (std::vector<std::string>{"EXEC DLI", "REPL USING PCB(1)", "DSA-FIELD", "ES",
                                                        "END-EXEC.", "FORCED COBOL ERROR",
                                                        "EXEC DLI TEXT HAS NO QQ LINE", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
