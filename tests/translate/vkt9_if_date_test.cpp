// IF DATE: the validity test through the date routine and the condition
// on its flag, and the comparison of two dates by their day numbers.
#include "tests/translate/vkt9_block.h"
#include "translate/vkt9/templates.h"

namespace vrx::test {
namespace {

class Vkt9IfDate : public Vkt9Block {
 protected:
  Vkt9IfDate() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(PARAGRAPH_NAME, "B100-MAIN");
    for (const char* name : {"VKVXX", "VKWUX"}) standIns.push_back(std::make_unique<StandIn>(name));
  }
  // The condition statement: code, field, relation (2), second operand.
  static std::string dateTest(std::string_view field, std::string_view relation, std::string_view second = {}) {
    return std::string(trimRight("ID" + padded(field, 30) + padded(relation, 2) + std::string(second)));
  }
  std::vector<std::string> programsOf(std::initializer_list<std::string_view> wanted) const {
    std::vector<std::string> out;
    for (const TranslatorCall& c : calls)
      for (std::string_view w : wanted)
        if (c.program == w) out.push_back(c.program + " " + c.operand1 + " " + c.operand2 + " " + c.operand3);
    return out;
  }
};

TEST_F(Vkt9IfDate, ValidityTests) {
  struct Case {
    std::string relation, fourDigit;
    std::vector<std::string> expected;
  };
  const std::string valid = std::string(::vrx::vkt9::kEqual), invalid = std::string(::vrx::vkt9::kNotEqual);
  const std::vector<std::string> run = {"VKWVX CUST-DATE TBTXX-DATE-S ", "VKV1 5 TBTXX-DATE-FLAG ",
                                        "VKV1 TBTXX-ALPHA-MO TBTXX-DATER-MO ", "VKV1 SPACES TBTXX-DATE-FLAG "};
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = run;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const Case cases[] = {
      {"V", " ", with({"VKVAX TBTXX-DATE-FLAG " + valid + " SPACES"})},
      {"NV", " ", with({"VKVAX TBTXX-DATE-FLAG " + invalid + " SPACES"})},
      {"V", "X",
       with({"VKV1 SPACE TBTXX-DATE-FOUR-DIGIT-YR-SW ", "VKVAX TBTXX-DATE-FLAG " + valid + " SPACES"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation + c.fourDigit);
    calls.clear();
    lk().set(FOUR_DIGIT_YR_SAVE, c.fourDigit);
    dispatch(dateTest("CUST-DATE", c.relation));
    EXPECT_EQ(programsOf({"VKWVX", "VKV1", "VKVAX"}), c.expected);
    const auto comments = callsOf("VKT1A");
    ASSERT_FALSE(comments.empty());
    EXPECT_EQ(comments[0].commentLine1, "IF DATE CUST-DATE");
    EXPECT_EQ(comments[0].commentMode, "2");
    EXPECT_TRUE(lk().blank(THIRD_OPERAND_SW));  // the validity-test mark is off again
  }
}

TEST_F(Vkt9IfDate, ComparisonByDayNumbers) {
  dispatch(dateTest("CUST-DATE", "GT", "LAST-DATE"));
  const auto conditions = callsOf("VKVAX");
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0].operand1, "TBTXX-DAYS-2");
  EXPECT_EQ(conditions[0].operand3, "TBTXX-DAYS-SINCE");
  // both dates become day numbers through edit moves
  std::vector<std::string> moves;
  for (const TranslatorCall& c : callsOf("VKWVX")) moves.push_back(c.operand1 + " " + c.operand2);
  EXPECT_EQ(moves, (std::vector<std::string>{"CUST-DATE TBTXX-DAYS-2", "LAST-DATE TBTXX-DAYS-SINCE"}));
  EXPECT_TRUE(callsOf("VKV1").empty());
  EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "IF DATE CUST-DATE");
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The statement comment is closed under the site's comment styles "0" and
// "1" (GEN-CONTROL-AREA 5431), not under the others.
TEST_F(Vkt9IfDate, ClosingCommentLineByTheSitesCommentStyle) {
  for (const char* style : {"0", "1", "4"}) {
    calls.clear();
    lk().set(OPTION_DIGIT_1, style);
    dispatch(dateTest("CUST-DATE", "V"));
    EXPECT_EQ(callsOf("VKT1B").size(), std::string_view(style) == "4" ? 0u : 1u) << style;
  }
}

}  // namespace
}  // namespace vrx::test
