// VKVXY: the relational-key statement RL: its comment, then the key of the
// last keyed access moved to the record's key and the lock on that key,
// both generated before the statement ends.
#include "tests/translate/relational_key_cases.h"
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class RelationalKey : public StmtGenTest {
 protected:
  RelationalKey() {
    lk().set(ACCESS_KEY_PREFIX, "ABGOR");
    lk().set(CONDITION_DEPTH, "00");
  }
  // The access statements as VKVEX gets them: code and operands.
  StandIn vkvex{"VKVEX", [this](Params p) {
                  GenLinkage r(p);
                  endsAtLock.push_back(r.ch(SENTENCE_END));
                  accesses.push_back(std::string(r.text(STATEMENT_CODE)) + " " +
                                     std::string(trimRight(r.text(OPERAND_1_COPY))) + " " +
                                     std::string(trimRight(r.text(OPERAND_2_COPY))));
                  return int16_t{0};
                }};
  std::vector<std::string> accesses;
  std::string endsAtLock;  // the sentence end each access got
};

// Comment lines, the box's own frame left out.
Lines commentsOf(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines)
    if (l.size() > 1 && l[0] == '*' && l.find_first_not_of("*- ") != std::string::npos)
      out.push_back(std::string(trim(std::string_view(l).substr(1))));
  return out;
}

TEST_F(RelationalKey, CommentSqueezedWithRecordAndKeyCut) {
  Lines expected;
  for (const RelationalComment& c : kRelationalComments) {
    statement(statementLine("RL", c.record, c.key));
    expected.push_back(c.comment);
  }
  Lines relational;
  for (const std::string& c : commentsOf(texts()))
    if (c.rfind("RELATIONAL", 0) == 0) relational.push_back(c);
  EXPECT_EQ(relational, expected);
}

TEST_F(RelationalKey, QueuesTheKeyMoveAndTheLockAndGeneratesBoth) {
  statement(statementLine("RL", "ABGCU-ROOT", "CUSTKEY"));
  // MC: the last access's prefix to the record's first five and "-KEY";
  // then LK with the statement's two operands.
  const Lines comments = commentsOf(texts());
  ASSERT_GE(comments.size(), 3u);
  EXPECT_EQ(comments[1].substr(0, 19), "START CORRESPONDING");
  EXPECT_EQ(comments[2], "ABGOR TO ABGCU-KEY");
  EXPECT_EQ(accesses, (Lines{"LK ABGCU-ROOT CUSTKEY"}));
  EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));
}

// The last statement inside an IF: the key move goes without the period,
// which would end the IF before the lock; the lock takes it.
TEST_F(RelationalKey, InsideAConditionThePeriodWaitsForTheLock) {
  lk().set(CONDITION_DEPTH, "01");
  statement(statementLine("RL", "ABGCU", "CUSTKEY"), '.');
  EXPECT_EQ(accesses, (Lines{"LK ABGCU CUSTKEY"}));
  EXPECT_EQ(endsAtLock, ".");
  const Lines lines = texts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "."), 0);
}

}  // namespace
}  // namespace vrx::test
