// VKVXY: RD (the message block of an IMS or CICS program) and PU (the PCB
// block), each a stored block generated through VKX7; the statement's own
// fields are given back after the block.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class StoredBlocks : public StmtGenTest {
 protected:
  StoredBlocks() {
    lk().set(SYSTEM_OPTION, "OS.");
    // Each block says which it is.
    std::vector<std::pair<std::string, std::vector<std::string>>> list;
    for (const char* code : {"XP809", "XP982", "XT210", "XT215", "XT217", "XU911", "XU912"})
      list.push_back({code, {statementLine("M ", "!" + std::string(code) + "!", "CUSTM-BLOCK")}});
    blocks(list);
  }
  StandIn vkt1b{"VKT1B"};
};

TEST_F(StoredBlocks, MessageBlockByMonitorSiteAndOperand) {
  struct Case {
    const char *monitor, *site, *operand2;
  };
  for (const Case& c : {Case{"CICS.", "", ""}, Case{"IMS.", "", ""}, Case{"IMS.", "ALT-DLI-SITE.", ""},
                        Case{"IMS.", "", "ABS01"}, Case{"IMS.", "ALT-DLI-SITE.", "ABS01"}, Case{"", "", ""}}) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().set(SITE_OPTION, c.site);
    statement(statementLine("RD", "CUSTMSG", c.operand2));
  }
  // batch: no message block
  EXPECT_EQ(texts(), (Lines{"MOVE 'XT217' TO CUSTM-BLOCK.", "MOVE 'XT215' TO CUSTM-BLOCK.",
                            "MOVE 'XU912' TO CUSTM-BLOCK.", "MOVE 'XT210' TO CUSTM-BLOCK.",
                            "MOVE 'XU911' TO CUSTM-BLOCK."}));
  // operand 2's unit handed to the block
  EXPECT_EQ(lk().text(MISC_VALUE), "ABJ01");
}

TEST_F(StoredBlocks, PcbBlockForTheIoPcbAndAnother) {
  statement(statementLine("PU", "IO-PCB-AREA"));
  statement(statementLine("PU", "ABKCU-PCB"));
  EXPECT_EQ(texts(), (Lines{"MOVE 'XP809' TO CUSTM-BLOCK.", "MOVE 'XP982' TO CUSTM-BLOCK."}));
  EXPECT_EQ(lk().text(MISC_VALUE), "ABJCU");
}

// A block that the design lacks leaves the statement with no output: it is
// reported in the program instead.
TEST_F(StoredBlocks, ABlockTheDesignLacksIsReported) {
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  lk().set(TP_MONITOR_OPTION, "CICS.");
  statement(statementLine("% ", "ABGCU", "CUST-NO"));
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "% ABGCU: STORED BLOCK XP290 WRITES NO LINE", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
