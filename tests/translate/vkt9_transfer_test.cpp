// The transfer of control ("NT") in the statement translator: the target's
// form chooses the route, each route ends with the end of job; private
// routings go through their stored blocks.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

std::string nt(std::string_view target, std::string_view area = {}) {
  return "NT" + padded(target, 30) + std::string(area);
}

class Vkt9Transfer : public Vkt9Test {
 protected:
  Vkt9Transfer() {
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      blocks.push_back({std::string(trimRight(l.text(MEMBER_NAME))), std::string(trimRight(l.text(MISC2_VALUE))),
                        std::string(trimRight(l.text(MISC3_VALUE))), std::string(trimRight(l.text(MISC4_VALUE))),
                        std::string(l.text(SENTENCE_END))});
      return int16_t{0};
    }));
    writeDesign();
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(TP_MONITOR_OPTION, "CICS. ");
    lk().set(TP_PROGRAM_SW, "X");  // alias LINK-SWITCH
    lk().set(CONDITION_DEPTH, "00");
  }
  std::vector<std::string> steps() const { return writerSteps(); }
  std::vector<std::vector<std::string>> blocks;
};

TEST_F(Vkt9Transfer, TheTargetChoosesTheRoute) {
  struct Case {
    std::string statement;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {nt("MYSELF"), {"* ROUTE VIA TRANSID", "MOVE ABXPR-TRANSID TO ABXPR-WHERE-TO-GO", "PERFORM Z1-EOJ"}},
      {nt("CICS"), {"* RETURN TO CICS", "MOVE SPACES TO ABXPR-WHERE-TO-GO", "PERFORM Z1-EOJ"}},
      {nt(""), {"* RETURN TO CICS", "MOVE SPACES TO ABXPR-WHERE-TO-GO", "PERFORM Z1-EOJ"}},
      {nt("NONE"), {"* RETURN TO CICS", "MOVE SPACES TO ABXPR-WHERE-TO-GO", "PERFORM Z1-EOJ"}},
      {nt("ABCD"),
       {"* ROUTE VIA TRANSID", "MOVE !ABCD! TO ABXPR-WHERE-TO-GO", "MOVE ABXPR-WHERE-TO-GO TO ABXPR-TRANSID",
        "PERFORM Z1-EOJ"}},
      {nt("PROGRAM8"),
       {"* ROUTE VIA XCTL", "MOVE !PROGRAM8! TO ABXPR-WHERE-TO-GO", "MOVE SPACES TO ABXPR-TRANSID",
        "MOVE !X! TO ABXPR-WHEN-TO-LINK", "PERFORM Z1-EOJ"}},
      {nt("DATA-NAME"),
       {"* ROUTE VIA XCTL", "MOVE DATA-NAME TO ABXPR-WHERE-TO-GO", "MOVE SPACES TO ABXPR-TRANSID",
        "MOVE !X! TO ABXPR-WHEN-TO-LINK", "PERFORM Z1-EOJ"}},
      // a target written as a literal is the name it holds
      {nt("!ABCD!"),
       {"* ROUTE VIA TRANSID", "MOVE !ABCD! TO ABXPR-WHERE-TO-GO", "MOVE ABXPR-WHERE-TO-GO TO ABXPR-TRANSID",
        "PERFORM Z1-EOJ"}},
      {nt("'PROGRAM8'"),
       {"* ROUTE VIA XCTL", "MOVE !PROGRAM8! TO ABXPR-WHERE-TO-GO", "MOVE SPACES TO ABXPR-TRANSID",
        "MOVE !X! TO ABXPR-WHEN-TO-LINK", "PERFORM Z1-EOJ"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    dispatch(c.statement);
    EXPECT_EQ(steps(), c.steps) << c.statement;
  }
  EXPECT_TRUE(blocks.empty());
}

TEST_F(Vkt9Transfer, PrivateRoutingsGoThroughTheirBlocks) {
  dispatch(nt("ABCD", "COMM-AREA"));
  dispatch(nt("PROGRAM8", "COMM-AREA"));
  EXPECT_EQ(steps(), (std::vector<std::string>{"* ROUTE VIA PRIVATE TRANSID", "* ROUTE VIA PRIVATE XCTL"}));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0][0], "XP890");
  EXPECT_EQ(blocks[0][1], "\"ABCD\"");  // the design's quote, the program's once put
  EXPECT_EQ(blocks[0][2], "COMM-AREA");
  EXPECT_EQ(blocks[0][3], "WNAME-LENGTH-TO-PASS");  // no K/P3 record
  EXPECT_EQ(blocks[1][0], "XP901");
  EXPECT_EQ(blocks[1][1], "\"PROGRAM8\"");
  // the block is the whole routing: no separator line after it
  for (const std::string& program : programs()) EXPECT_NE(program, "VKT1B");
}

// A literal that holds no transaction or program name is reported with the
// statement's target; nothing is moved and no end of job is performed.
TEST_F(Vkt9Transfer, ALiteralTargetThatNamesNothingIsADesignError) {
  // the program's quote in the generated line
  const std::pair<const char*, const char*> cases[] = {
      {"!CUSTOMERS1!", "'CUSTOMERS1'"}, {"!CU IN!", "'CU IN'"}, {"!!", "''"}};
  for (const auto& [target, shown] : cases) {
    SCOPED_TRACE(target);
    calls.clear();
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    dispatch(nt(target));
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
    std::string all;
    for (const auto& line : written()) all += line.second + " ";  // closes the source
    EXPECT_EQ(all, "FORCED COBOL ERROR NT " + std::string(shown) +
                       ": LITERAL TARGET NAMES NO TRANSACTION CHECK TARVO SYNTAX ");
  }
  EXPECT_TRUE(blocks.empty());
}

// Inside an open IF the block runs without the period; the sentence the
// transfer ends gets it after the block.
TEST_F(Vkt9Transfer, NestedPrivateRoutingEndsItsSentenceAfterTheBlock) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  dispatch(nt("ABCD", "COMM-AREA"));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0][4], " ");
  EXPECT_EQ(programs().back(), "VKWXX");
}

TEST_F(Vkt9Transfer, NothingOutsideAnOnlineProgram) {
  lk().set(TP_PROGRAM_SW, " ");
  dispatch(nt("ABCD"));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace vrx::test
