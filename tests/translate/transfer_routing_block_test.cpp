// A transfer of control whose whole output is a stored routing block
// (XT212 for an IMS program routing to another transaction, XP890/XP901
// for a private CICS routing): a block that writes no line, as when the
// design lacks it, is reported instead of leaving the transfer out.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

std::string nt(std::string_view target, std::string_view area = {}) {
  return "NT" + padded(target, 30) + std::string(area);
}

class TransferRoutingBlock : public Vkt9Test {
 protected:
  TransferRoutingBlock() {
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      blocks.push_back(std::string(trimRight(l.text(MEMBER_NAME))));
      // XT212's target (HOLDF), XP890/XP901's (MISC2)
      blockOperands.push_back(std::string(
          trimRight(l.text(blocks.back() == "XT212" ? HOLD_FIELD_MARK.part(1, 30) : MISC2_VALUE.part(1, 30)))));
      // a block the design holds writes its lines
      if (blockWrites) l.setNum(JLGAZ_LINE_COUNT, l.num(JLGAZ_LINE_COUNT) + 3);
      return int16_t{0};
    }));
    writeDesign();
    lk().set(WNAME_PREFIX, "ABWKY");
    lk().set(TP_PROGRAM_SW, "X");  // an online program
    lk().set(CONDITION_DEPTH, "00");
    lk().set(R8_NAME_ENTRY, "ABGPA");
  }
  void ims() {
    lk().set(TP_MONITOR_OPTION, "IMS.  ");
    lk().set(RS_AUTO_SW, "X");
  }
  static Lines forced(std::string_view what) {
    return {{12, "FORCED COBOL ERROR"}, {12, std::string(what)}, {12, "CHECK TARVO SYNTAX"}};
  }
  bool blockWrites = false;
  std::vector<std::string> blocks, blockOperands;
};

TEST_F(TransferRoutingBlock, ARoutingBlockThatWritesNoLineIsAForcedError) {
  struct Case {
    const char* monitor;
    std::string statement;
    const char* block;
    const char* what;
  };
  const Case cases[] = {
      {"IMS.  ", nt("PARTUPD"), "XT212", "NT PARTUPD: STORED BLOCK XT212 WRITES NO LINE"},
      {"IMS.  ", nt("PART-CODE-1"), "XT212", "NT PART-CODE: STORED BLOCK XT212 WRITES NO LINE"},
      {"CICS. ", nt("ABCD", "COMM-AREA"), "XP890", "NT ABCD: STORED BLOCK XP890 WRITES NO LINE"},
      {"CICS. ", nt("PROGRAM8", "COMM-AREA"), "XP901", "NT PROGRAM8: STORED BLOCK XP901 WRITES NO LINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    blocks.clear();
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().set(RS_AUTO_SW, "X");
    dispatch(c.statement);
    EXPECT_EQ(blocks, std::vector<std::string>{c.block});
    const Lines lines = written();  // closes the source: the next case starts anew
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), forced(c.what));
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  }
}

TEST_F(TransferRoutingBlock, ABlockThatWritesItsLinesIsNoError) {
  ims();
  blockWrites = true;
  dispatch(nt("PARTUPD"));
  EXPECT_EQ(blocks, std::vector<std::string>{"XT212"});
  EXPECT_TRUE(written().empty());
  EXPECT_NE(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// The routes without a block are not touched: under IMS without the RS
// option AUTO, and to the program itself, the end of job alone.
TEST_F(TransferRoutingBlock, RoutesWithoutABlockWriteNoError) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  for (const char* routing : {" ", "X"}) {
    lk().set(RS_AUTO_SW, routing);
    for (const std::string& statement : {nt("MYSELF"), nt(""), nt(routing[0] == 'X' ? "IMS" : "PARTUPD")}) {
      calls.clear();
      dispatch(statement);
      EXPECT_EQ(writerSteps(), std::vector<std::string>{"PERFORM Z1-EOJ"}) << statement << " " << routing;
    }
  }
  EXPECT_TRUE(blocks.empty());
  EXPECT_TRUE(written().empty());
}

// A pseudo-conversational IMS program sends its screen before the end of
// job: the put paragraph and the set name are the screen's own prefix.
TEST_F(TransferRoutingBlock, PseudoConversationalEndSendsTheScreenFirst) {
  ims();
  lk().set(IMS_PROGRAM_KIND, "PSEUDO");
  lk().set(CNAME_PREFIX, "ABCKY");
  for (const std::string& statement : {nt(""), nt("IMS")}) {
    calls.clear();
    dispatch(statement);
    EXPECT_EQ(writerSteps(), (std::vector<std::string>{"MOVE SPACES TO ABWKY-WHERE-TO-GO",
                                                        "MOVE !ABCKY! TO DMSXX-SET-NAME", "PERFORM G-PUT-ABCKY",
                                                        "PERFORM Z1-EOJ"}))
        << statement;
  }
  EXPECT_TRUE(blocks.empty());
}

// A target of nine characters or more is a data name holding the target:
// the whole name goes on, unquoted, not its first nine characters.
TEST_F(TransferRoutingBlock, ADataNameTargetIsTakenWhole) {
  blockWrites = true;
  ims();
  blockOperands.clear();
  dispatch(nt("ABCKY-PART-NO"));
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  dispatch(nt("ABCKY-PART-NO", "COMM-AREA"));
  EXPECT_EQ(blocks, (std::vector<std::string>{"XT212", "XP901"}));
  EXPECT_EQ(blockOperands, (std::vector<std::string>{"ABCKY-PART-NO", "ABCKY-PART-NO"}));
  calls.clear();
  dispatch(nt("ABCKY-PART-NO"));
  EXPECT_EQ(writerSteps(), (std::vector<std::string>{"* ROUTE VIA XCTL", "MOVE ABCKY-PART-NO TO ABWKY-WHERE-TO-GO",
                                                      "MOVE SPACES TO ABWKY-TRANSID",
                                                      "MOVE !X! TO ABWKY-WHEN-TO-LINK", "PERFORM Z1-EOJ"}));
}

}  // namespace
}  // namespace vrx::test
