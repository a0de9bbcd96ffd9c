// VKT7: paragraph headers in Area A, the paragraph numbers, the sentence
// state, the held comments and the trace move of the statistics.
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Starts from section M1-MAINLINE, current paragraph 005 and zero counts. The tests change single
// linkage fields, then compare the generated source and the linkage that VKT7 leaves behind.
class ParagraphHeader : public GeneratorTest {
 protected:
  ParagraphHeader() {
    lk().set(PARAGRAPH_NAME, "M1-MAINLINE");  // SECTION-NAME
    lk().set(CURRENT_PARAGRAPH, "005");
    lk().setNum(PARAGRAPH_COUNT, 0);
    lk().setNum(MOVE_COUNT, 0);
  }
  // Linkage carries over between calls within one test, so a second header starts from the state
  // the first one left.
  void header(std::string_view target) {
    lk().set(PARAGRAPH_OPERAND, target);
    callProgram("VKT7");
  }
};

TEST_F(ParagraphHeader, NumberJoinsTheSectionName) {
  // The sentence starts open and inside nested conditions, so the values checked after the call
  // prove a reset and not mere defaults.
  lk().set(SENTENCE_END, ' ');
  lk().set(CONDITION_DEPTH, "02");
  lk().set(CONDITION_DEPTH_2, "01");
  lk().set(LINE_AREA_CODE, '4');
  header("010");
  ASSERT_EQ(texts(), Lines{"M1-MAINLINE-010."});
  EXPECT_EQ(firstColumn(source()[0]), 8u);  // Area A
  EXPECT_EQ(lk().text(CURRENT_PARAGRAPH), "010 ");
  EXPECT_EQ(lk().text(PREVIOUS_PARAGRAPH), "005 ");
  EXPECT_EQ(lk().num(PARAGRAPH_COUNT), 1);
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

TEST_F(ParagraphHeader, NameIsTheHeaderByItself) {
  header("P100-READ-CUSTOMER");
  EXPECT_EQ(texts(), Lines{"P100-READ-CUSTOMER."});
  // An operand that is not a number gets no section name in front and leaves the current paragraph
  // number at 005.
  EXPECT_EQ(lk().text(CURRENT_PARAGRAPH), "005 ");
}

TEST_F(ParagraphHeader, TraceMoveOfTheStatistics) {
  lk().set(VERB_COUNT_SW, 'T');  // STATISTICS-OPTION
  lk().set(SENTENCE_END, '.');
  header("010");
  lk().set(PARAGRAPH_NAME, "A0-START");
  header("020");  // outside M to W: no move
  lk().set(PARAGRAPH_NAME, "W9-TRACE-OFF");
  // W9 lies within M to W, so it is the match with this option that keeps the move away from the
  // third header.
  lk().set(OPTION_TEXT_1, "W9-TRACE-OFF");  // UNTRACED-SECTION-NAME
  header("030");
  EXPECT_EQ(texts(), (Lines{"M1-MAINLINE-010.", "MOVE \"M1-MAINLINE-010\" TO DMSXX-ERROR-MSG.",
                            "A0-START-020.", "W9-TRACE-OFF-030."}));
  EXPECT_EQ(firstColumn(source()[1]), 12u);
}

TEST_F(ParagraphHeader, HeldCommentsFollowTheHeader) {
  StandIn comments("VKT1A");
  header("010");
  EXPECT_EQ(comments.calls, 0);  // all fifty entries empty ("X"-filled)
  // One filled entry is enough for one VKT1A call.
  lk().set(COMMENT_LINE, "THE COMMENT");
  header("020");
  EXPECT_EQ(comments.calls, 1);
}

}  // namespace
}  // namespace vrx::test
