// INITIALIZE and SET over their continuation lines: the completed
// keywords, ADDRESS OF, and the period a line carries when the sentence
// ends right after it.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9InitializeSet : public Vkt9Block {
 protected:
  Vkt9InitializeSet() {
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(CONDITION_DEPTH, "01");
  }
  Lines run(const std::vector<std::string>& records) {
    statements(records);
    dispatchAll();
    return written();
  }
};

TEST_F(Vkt9InitializeSet, InitializeCarriesThePeriodOnce) {
  // the paragraph that follows ends the sentence: the period is on the line
  // and the scope step writes none
  EXPECT_EQ(run({st("II", "WS-REC"), st("II", "WS-TWO", "REPLACING NUMERIC"), st("  ", "DATABY", "ZERO"),
                 st("PG", "0200")}),
            (Lines{{12, "INITIALIZE WS-REC"}, {12, "INITIALIZE WS-TWO REPLACING NUMERIC"}, {16, "DATA BY ZERO."}}));
  EXPECT_TRUE(callsOf("VKWXX").empty());
  EXPECT_EQ(callsOf("VKT7").size(), 1u);
}

TEST_F(Vkt9InitializeSet, InitializeBeforeAParagraph) {
  EXPECT_EQ(run({st("II", "WS-REC"), st("PG", "0200")}), (Lines{{12, "INITIALIZE WS-REC."}}));
  EXPECT_TRUE(callsOf("VKWXX").empty());
  EXPECT_EQ(vkt9.openConstructs().periodWritten, ' ');
}

TEST_F(Vkt9InitializeSet, SetForms) {
  EXPECT_EQ(run({st("SA", "ADR", "PTR-1"), st("  ", "A-ITEM", "B-ITEM"), st("  ", "TO", "ADR"),
                 st("  ", "C-ITEM"), st("SA", "IX-1"), st("  ", "UPBY", "1"), st("SA", "IX-2"),
                 st("  ", "DOWNBY", "2"), st("PG", "0200")}),
            (Lines{{12, "SET ADDRESS OF PTR-1"},
                   {16, "ADDRESS OF A-ITEM"},
                   {16, "ADDRESS OF B-ITEM"},
                   {16, "TO ADDRESS OF"},
                   {16, "C-ITEM"},
                   {12, "SET IX-1"},
                   {16, "UP BY 1"},
                   {12, "SET IX-2"},
                   {16, "DOWN BY 2."},
                   // SET does not note the period it wrote: the paragraph's
                   // own period follows
                   {12, "."}}));
  EXPECT_EQ(vkt9.openConstructs().addressPending, ' ');
}

TEST_F(Vkt9InitializeSet, SetBeforeASectionEndTakesNoPeriod) {
  EXPECT_EQ(run({st("SA", "IX-1"), st("  ", "UPBY", "1"), st("ES")}),
            (Lines{{12, "SET IX-1"}, {16, "UP BY 1"}, {12, "."}}));
}

TEST_F(Vkt9InitializeSet, GeneratedStatementsCompile) {
  lk().set(CONDITION_DEPTH, "00");
  run({st("II", "WS-REC", "REPLACING NUMERIC"), st("  ", "DATABY", "ZERO"), st("SA", "IX-1", "TO"),
       st("  ", "5"), st("SA", "ADR", "PTR-1"), st("  ", "TO", "ADR"), st("  ", "WS-REC"), st("CT")});
  EXPECT_TRUE(compiles("       01  WS-REC.\n           05  WS-A PIC 9.\n       01  IX-1 PIC 9 COMP.\n"
                       "       LINKAGE SECTION.\n       01  PTR-1 PIC X.\n"));
}

}  // namespace
}  // namespace vrx::test
