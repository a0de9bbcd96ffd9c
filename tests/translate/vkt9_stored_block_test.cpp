// SERVICE RELOAD and the stored-block statement "% " in the statement
// translator.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

class Vkt9StoredBlock : public Vkt9Test {
 protected:
  Vkt9StoredBlock() {
    // The block writes one line, unless the design lacks it.
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      block = {std::string(trimRight(l.text(MEMBER_NAME))), std::string(trimRight(l.text(MISC2_VALUE))),
               std::string(trimRight(l.text(MISC3_VALUE))), std::string(l.text(SENTENCE_END))};
      if (blockInDesign) {
        l.set(TEMPLATE_LINE, "MOVE 1 TO BLOCK-FIELD");
        l.set(FUNCTION_CODE, "PJLGAZ");
        loader::call("VKIO", p);
      }
      return int16_t{0};
    }));
    writeDesign();
    lk().set(CONDITION_DEPTH, "00");
  }
  std::vector<std::string> block;
  bool blockInDesign = true;
};

TEST_F(Vkt9StoredBlock, ServiceReloadBeforeCobolTwoOnly) {
  lk().set(DIALECT_OPTION, "OS-VS.");
  lk().set(SENTENCE_END, ".");
  dispatch("SRPROGX");
  EXPECT_EQ(written(), (Lines{{12, "SERVICE RELOAD PROGX."}}));
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(SENTENCE_END, ".");
  dispatch("SRPROGX");
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9StoredBlock, TheBlockGetsBothOperands) {
  lk().set(SENTENCE_END, ".");
  dispatch("% " + padded("A-FIELD", 30) + "B-FIELD");
  EXPECT_EQ(block, (std::vector<std::string>{"XP290", "A-FIELD", "B-FIELD", "."}));
}

// Inside an open IF the block runs without the period; the mark is given
// back after it and no period line is written.
TEST_F(Vkt9StoredBlock, NestedTheMarkComesBackWithoutAPeriodLine) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  dispatch("% " + padded("A-FIELD", 30) + "B-FIELD");
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[3], " ");
  for (const std::string& program : programs()) EXPECT_NE(program, "VKWXX");
  EXPECT_EQ(written(), (Lines{{12, "MOVE 1 TO BLOCK-FIELD"}}));
}

// The block is all the statement writes: a design without it gets the
// statement reported, not dropped.
TEST_F(Vkt9StoredBlock, ABlockTheDesignLacksIsReported) {
  blockInDesign = false;
  lk().set(SENTENCE_END, ".");
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  dispatch("% " + padded("A-FIELD", 30) + "B-FIELD");
  EXPECT_EQ(written(), (Lines{{12, "FORCED COBOL ERROR"},
                              {12, "% A-FIELD: STORED BLOCK XP290 WRITES NO LINE"},
                              {12, "CHECK TARVO SYNTAX"}}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
