// VKVXY: the CICS queue statements. SQ sets the kind of queue; WQ, RQ, UQ
// and DQ of an online program move the queue's name and identifiers, the
// PERFORM of the temporary-storage access routine, then the request's
// stored block.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class CicsQueues : public StmtGenTest {
 protected:
  CicsQueues() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(TP_MONITOR_OPTION, "CICS.");
    lk().set(TP_PROGRAM_SW, 'X');
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(QUEUE_KIND, "GLOBAL TS ");
    lk().set(QUEUE_TYPE, "TS");
    std::vector<std::pair<std::string, std::vector<std::string>>> list;
    for (const char* code : {"XP845", "XP846", "XP847", "XP848", "XP849", "XP850", "XP851", "XP852"})
      list.push_back({code, {statementLine("M ", "!" + std::string(code) + "!", "ABWXX-BLOCK")}});
    blocks(list);
  }
};

TEST_F(CicsQueues, GlobalTemporaryStorageWrite) {
  statement(statementLine("SQ", ""));
  statement(statementLine("WQ", "ABS01"));
  EXPECT_EQ(texts(), (Lines{"MOVE 'ABS01' TO ABWXX-QUEUE-NAME.", "PERFORM G-ACC-TS-QUEUE-ABJ01.",
                            "MOVE 'XP845' TO ABWXX-BLOCK."}));
  // the statement's own prefixes are back
  EXPECT_TRUE(lk().blank(JNAME_PREFIX));
}

TEST_F(CicsQueues, LocalTransientDataWrite) {
  statement(statementLine("SQ", "LOCAL TD"));
  statement(statementLine("WQ", "ABS01"));
  EXPECT_EQ(texts(), (Lines{"MOVE EIBTRMID TO ABWXX-QUEUE-TERM.", "MOVE ABWXX-TRANSID TO ABWXX-QUEUE-QUAL.",
                            "MOVE 'XP850' TO ABWXX-BLOCK."}));
  EXPECT_TRUE(lk().is(QUEUE_TYPE, "TD"));
}

TEST_F(CicsQueues, ReadNextAndNamedQueue) {
  statement(statementLine("RQ", "ABS01", "NEXT"));
  statement(statementLine("SQ", "JOB", "ABWXX-MYQ"));
  statement(statementLine("DQ", "ABS01"));
  EXPECT_EQ(texts(), (Lines{"MOVE 'ABS01' TO ABWXX-QUEUE-NAME.", "PERFORM G-ACC-TS-QUEUE-ABJ01.",
                            "MOVE 'XP849' TO ABWXX-BLOCK.", "MOVE ABWXX-MYQ TO ABWXX-QUEUE-NAME.",
                            "MOVE 'XP852' TO ABWXX-BLOCK."}));
}

TEST_F(CicsQueues, BatchProgramWritesNothing) {
  lk().clear(TP_PROGRAM_SW);
  statement(statementLine("WQ", "ABS01"));
  EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace vrx::test
