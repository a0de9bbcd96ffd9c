// CALL, ENTRY and CANCEL in the statement translator: the USING list from
// the continuation lines, the sentence end on the last line, the EXEC CICS
// LINK of an online CICS program, the open call of "C2".
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Call : public Vkt9Block {
 protected:
  Vkt9Call() {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(WNAME_PREFIX, "ABXPR");
  }
};

TEST_F(Vkt9Call, UsingListOneWordALineTheLastTakingThePeriod) {
  statements({st("CA", "X"), st("  ", "REFERENCE", "A-ITEM"), st("  ", "%", "C-ITEM"), st("  ", "CONTENT", "B-ITEM"),
              st("PG", "0200")});
  dispatchAll(0, 1);
  EXPECT_EQ(written(), (Lines{{12, "CALL 'X' USING"},
                              {16, "BY REFERENCE"},
                              {16, "A-ITEM"},
                              {16, "BY CONTENT"},
                              {16, "B-ITEM."}}));
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_TRUE(compiles("       01  A-ITEM PIC X(5).\n       01  B-ITEM PIC X(9).\n"));
}

TEST_F(Vkt9Call, CallWithoutParametersAndCancel) {
  statements({st("CA", "PROGRAMX"), st("CN", "PROG-NAME"), st("PG", "0200")});
  dispatchAll(0, 1);
  lk().set(SENTENCE_END, ".");  // the CANCEL ends the sentence
  dispatchAll(1, 2);
  EXPECT_EQ(written(), (Lines{{12, "CALL 'PROGRAMX'"}, {12, "CANCEL PROG-NAME."}}));
  EXPECT_TRUE(compiles("       01  PROG-NAME PIC X(8).\n"));
}

TEST_F(Vkt9Call, OnlineCicsCallIsALink) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  lk().set(TP_PROGRAM_SW, "X");  // alias LINK-SWITCH
  lk().set(SENTENCE_END, ".");
  statements({st("CA", "X"), st("PG", "0200")});
  dispatchAll(0, 1);
  EXPECT_EQ(written(), (Lines{{12, "EXEC CICS LINK"},
                              {16, "PROGRAM('X')"},
                              {16, "COMMAREA(ABXPR-WHAT-TO-PASS)"},
                              {16, "LENGTH(ABXPR-LENGTH-TO-PASS)"},
                              {16, "END-EXEC."}}));
}

TEST_F(Vkt9Call, OpenCallWaitsForItsEnd) {
  statements({st("C2", "PROG-NAME"), st("CT")});
  dispatchAll(0, 1);
  EXPECT_EQ(written(), (Lines{{12, "CALL PROG-NAME"}}));
  EXPECT_EQ(lk().text(END_CALL_PENDING), "X");
}

}  // namespace
}  // namespace vrx::test
