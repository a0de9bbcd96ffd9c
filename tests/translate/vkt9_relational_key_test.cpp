// The relational-key statement RL in the statement translator: its comment,
// then the key move (MC) and the lock on the key (LK), both translated
// before the statement returns.
#include "tests/translate/relational_key_cases.h"
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

class Vkt9RelationalKey : public Vkt9Test {
 protected:
  Vkt9RelationalKey() {
    writeDesign();
    lk().set(CONDITION_DEPTH, "00");
    lk().set(ACCESS_KEY_PREFIX, "ABGOR");  // left by the last keyed access
    standIns.push_back(std::make_unique<StandIn>("VKVEX", [this](Params p) {
      GenLinkage r(p);
      accesses.push_back(std::string(r.text(STATEMENT_CODE)) + " " + std::string(trimRight(r.text(OPERAND_1_COPY))) +
                         " " + std::string(trimRight(r.text(OPERAND_2_COPY))));
      TranslatorCall access;
      access.program = "VKVEX";
      calls.push_back(access);
      return int16_t{0};
    }));
  }
  std::vector<std::string> comments() const {
    std::vector<std::string> out;
    for (const TranslatorCall& c : callsOf("VKT1A")) out.push_back(c.commentLine1);
    return out;
  }
  std::vector<std::string> accesses;
};

TEST_F(Vkt9RelationalKey, CommentNamesRecordAndKeySqueezed) {
  for (const RelationalComment& c : kRelationalComments) {
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(padded("RL", 2) + padded(c.record, 30) + c.key);
    const std::vector<std::string> written = comments();
    ASSERT_FALSE(written.empty()) << c.record;
    EXPECT_EQ(written.front(), c.comment);
  }
}

// Exactly two statements, both translated before RL returns: the key of
// the last keyed access to the record's key, then the lock on that key.
TEST_F(Vkt9RelationalKey, TranslatesTheKeyMoveThenTheLock) {
  lk().set(SENTENCE_END, ".");
  dispatch(padded("RL", 2) + padded("ABGCU-ROOT", 30) + "CUSTKEY");
  const std::vector<std::string> written = comments();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1].substr(0, 19), "START CORRESPONDING");
  EXPECT_EQ(accesses, (std::vector<std::string>{"LK ABGCU-ROOT CUSTKEY"}));
  // The comment, the corresponding move's heading, then the access.
  const std::vector<std::string> order = programs();
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order.back(), "VKVEX");
  EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));
}

}  // namespace
}  // namespace vrx::test
