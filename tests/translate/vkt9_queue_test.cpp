// The CICS queue statements in the statement translator: SQ records the
// queue for the statements after it; WQ, RQ, UQ and DQ of an online
// program move the queue's name or identifiers, PERFORM the
// temporary-storage access routine and have the request's stored block
// generated.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

class Vkt9Queues : public Vkt9Test {
 protected:
  Vkt9Queues() {
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      blocks.push_back(std::string(trimRight(l.text(MEMBER_NAME))));
      blockSentenceEnd = l.ch(SENTENCE_END);
      if (!blockLastLine.empty()) l.set(TEMPLATE_LINE, blockLastLine);
      return int16_t{0};
    }));
    writeDesign();
    lk().set(TP_MONITOR_OPTION, "CICS. ");
    lk().set(TP_PROGRAM_SW, 'X');  // an online program
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(GNAME_PREFIX, "ABGZZ");
    lk().set(JNAME_PREFIX, "ABJZZ");
    lk().set(QUEUE_KIND, "GLOBAL TS ");
    lk().set(QUEUE_TYPE, "TS");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
  }
  // The MOVEs and PERFORMs written, then the block generated.
  std::vector<std::string> steps() {
    std::vector<std::string> out = writerSteps();
    for (const std::string& b : blocks) out.push_back("BLOCK " + b);
    return out;
  }
  std::vector<std::string> blocks;
  std::string blockLastLine;
  char blockSentenceEnd = ' ';
};

TEST_F(Vkt9Queues, EachQueueKindMovesItsFieldsAndChoosesItsBlock) {
  struct Case {
    std::string kind, name, code, record, operand2;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // a blank SQ: a global TS queue named after the record's prefix
      {"", "", "WQ", "ABGCD", "",
       {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP845"}},
      // JOB is a TD queue: the terminal field gets INTR, no TS routine
      {"JOB", "", "RQ", "ABGCD", "", {"MOVE !INTR! TO ABWXX-QUEUE-TERM", "BLOCK XP851"}},
      // a prefix whose third character is C keeps it
      {"", "", "WQ", "ABCCD", "",
       {"MOVE !ABCCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABCCD", "BLOCK XP845"}},
      {"GLOBAL TS", "", "RQ", "ABGCD", "NEXT",
       {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP849"}},
      {"GLOBAL TS", "", "RQ", "ABGCD", "KEEP",
       {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP846"}},
      // a local queue: the terminal and the transaction qualify it
      {"LOCAL TD", "", "WQ", "ABGCD", "",
       {"MOVE EIBTRMID TO ABWXX-QUEUE-TERM", "MOVE ABWXX-TRANSID TO ABWXX-QUEUE-QUAL", "BLOCK XP850"}},
      {"LOCAL TS", "", "UQ", "ABGCD", "",
       {"MOVE EIBTRMID TO ABWXX-QUEUE-TERM", "MOVE ABWXX-TRANSID TO ABWXX-QUEUE-QUAL",
        "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP847"}},
      // a named queue wins over the kind's fields
      {"GLOBAL TD", "ABWXX-MYQ", "DQ", "ABGCD", "", {"MOVE ABWXX-MYQ TO ABWXX-QUEUE-NAME", "BLOCK XP852"}},
      {"GLOBAL TD", "", "UQ", "ABGCD", "", {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "BLOCK XP847"}},
      {"", "", "DQ", "ABGCD", "",
       {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP848"}},
      // another word is a TS queue
      {"AUXILIARY", "", "DQ", "ABGCD", "",
       {"MOVE !ABGCD! TO ABWXX-QUEUE-NAME", "PERFORM G-ACC-TS-QUEUE-ABJCD", "BLOCK XP848"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    blocks.clear();
    dispatch(st("SQ", c.kind, c.name));
    EXPECT_TRUE(calls.empty() && blocks.empty()) << c.kind << ": SQ writes nothing";
    dispatch(st(c.code, c.record, c.operand2));
    EXPECT_EQ(steps(), c.expected) << c.kind << " " << c.code << " " << c.operand2;
    // the statement's prefixes are given back
    EXPECT_EQ(lk().text(GNAME_PREFIX), "ABGZZ") << c.code;
    EXPECT_EQ(lk().text(JNAME_PREFIX), "ABJZZ") << c.code;
  }
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

TEST_F(Vkt9Queues, QueueKindAndClassStayUntilTheNextSet) {
  dispatch(st("SQ", "JOB"));
  EXPECT_EQ(lk().text(QUEUE_KIND), padded("JOB", 10));
  EXPECT_EQ(lk().text(QUEUE_TYPE), "TD");
  dispatch(st("WQ", "ABGCD"));
  dispatch(st("DQ", "ABGCD"));
  EXPECT_EQ(blocks, (std::vector<std::string>{"XP850", "XP852"}));
  dispatch(st("SQ"));
  EXPECT_EQ(lk().text(QUEUE_KIND), "GLOBAL TS ");
  EXPECT_EQ(lk().text(QUEUE_TYPE), "TS");
}

TEST_F(Vkt9Queues, NoAccessRoutineWhenTheOptionSaysSo) {
  for (char option : {'X', 'Y'}) {
    calls.clear();
    lk().set(OPTION_I_SW, option);
    dispatch(st("WQ", "ABGCD"));
    EXPECT_EQ(writerSteps(), std::vector<std::string>{"MOVE !ABGCD! TO ABWXX-QUEUE-NAME"}) << option;
  }
}

// A program that is not online writes nothing, but SQ still records the
// queue.
TEST_F(Vkt9Queues, BatchProgramWritesNothing) {
  lk().clear(TP_PROGRAM_SW);
  dispatch(st("SQ", "LOCAL TD"));
  dispatch(st("WQ", "ABGCD"));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(blocks.empty());
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().text(QUEUE_TYPE), "TD");
}

// Inside an open condition the block runs without the sentence end; when
// the block's last line is END-EXEC and the statement ended the sentence,
// the period is owed to the next sentence end.
TEST_F(Vkt9Queues, NestedEndExecLeavesThePeriodOwed) {
  struct Case {
    std::string depth, lastLine;
    char end;
    char owed;
  };
  const Case cases[] = {{"01", "    END-EXEC", '.', 'X'}, {"01", "END-EXEC", '.', 'X'},
                        {"02", "        END-EXEC", '.', 'X'}, {"01", "   END-EXEC", '.', ' '},
                        {"01", "          END-EXEC", '.', ' '}, {"01", "    END-EXEC.", '.', ' '},
                        {"01", "    END-EXEC", ' ', ' '}, {"00", "    END-EXEC", '.', ' '}};
  for (const Case& c : cases) {
    vkt9.openConstructs().endExecPeriod = ' ';
    lk().set(CONDITION_DEPTH, c.depth);
    lk().set(SENTENCE_END, c.end);
    blockLastLine = c.lastLine;
    dispatch(st("WQ", "ABGCD"));
    EXPECT_EQ(vkt9.openConstructs().endExecPeriod, c.owed) << c.depth << " [" << c.lastLine << "]";
    // the mark is given back after the block, which ran without it inside
    // the condition
    EXPECT_EQ(lk().ch(SENTENCE_END), c.end);
    EXPECT_EQ(blockSentenceEnd, c.depth == "00" ? c.end : ' ');
  }
}

// Outside CICS the row passes the statement on (the IDMS queue row takes
// it there).
TEST_F(Vkt9Queues, OnlyUnderCics) {
  lk().set(TP_MONITOR_OPTION, "BATCH.");
  for (const char* code : {"SQ", "WQ", "RQ", "UQ", "DQ"}) dispatch(st(code, "ABGCD"));
  EXPECT_TRUE(blocks.empty());
  EXPECT_TRUE(writerSteps().empty());
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
  // the queue set under CICS is not touched
  EXPECT_EQ(lk().text(QUEUE_KIND), "GLOBAL TS ");
}

}  // namespace
}  // namespace vrx::test
