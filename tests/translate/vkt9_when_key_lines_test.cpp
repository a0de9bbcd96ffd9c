// A key on a WHEN continuation line of an IMS program: the further object
// stands at its WHEN line's indentation and the statements under it one
// level deeper, as after the WHEN line itself.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9WhenKeyLines : public Vkt9Block {
 protected:
  Vkt9WhenKeyLines() {
    lk().set(WNAME_PREFIX, "ABWKY");
    lk().set(TP_MONITOR_OPTION, "IMS.  ");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
  }
};

TEST_F(Vkt9WhenKeyLines, AFurtherKeyStandsAtItsWhensIndentation) {
  statements({st("EV", "PFKEY"), st("WN", "PF7"), st("  ", "PF19"), st("CT"), st("WN", "ENTER"), st("  ", "PF3"),
              st("CT"), st("EE"), st("PG", "0200")});
  dispatchAll();
  EXPECT_EQ(written(), (Lines{{12, "EVALUATE ABWKY-NSA-PFK-DELIM = '|?'"},
                              {21, "ALSO ABWKY-NSA-PFK-NO"},
                              {16, "WHEN TRUE ALSO '07'"},
                              {16, "TRUE ALSO '19'"},
                              {20, "CONTINUE"},
                              {16, "WHEN FALSE ALSO ANY"},
                              {16, "TRUE ALSO '03'"},
                              {20, "CONTINUE"},
                              {12, "END-EVALUATE."}}));
}

}  // namespace
}  // namespace vrx::test
