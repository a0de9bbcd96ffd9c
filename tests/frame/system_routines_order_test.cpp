// VKSGX's main line: the routines of the section in their order, and its
// end before the checkpoint routines for a program that does not reach
// DL/I.
#include "tests/frame/system_routines_fixture.h"

namespace vrx::test {
namespace {

class SystemRoutinesOrder : public SystemRoutinesTest {
 protected:
  void everyRoutineDue() {
    lk().setNum(TABLE_USAGE_COUNT, 1);
    lk().set(TABLE_USAGE_NAME, "ABJTA");
    lk().set(TABLE_USAGE_NAME_2, "ABGTA");
    // Thirteen blanks and a "Y" set flag 14 alone, so XP701 is the only table block in the
    // expected list.
    lk().set(TABLE_USAGE_FLAGS, std::string(13, ' ') + "Y");  // reset
    lk().setNum(ACCESS_TABLE_COUNT, 1);
    lk().set(FRAME_TABLE_NAME.entry(1, 55), "W1-RESET-ABGTA");
    lk().set(FRAME_TABLE_NAME.entry(2, 55), "X4-BIT-TRANSLATE");
    lk().setNum(FRAME_TABLE_COUNT, 2);
    lk().set(JLKXX_CALL_COPY, 'Y');  // DISPLAY-H-OPTION
    lk().set(DISPLAY_SET_OPTION, "%DISPLAY");
    lk().set(XP143_SW, 'X');
    lk().set(TP_MONITOR_OPTION, "IMS.");
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(TP_RECORD_SW, 'X');
    lk().setNum(CHKP_AREA_COUNT, 0);
    lk().set(RESTART_RECORD_SW, 'X');
  }
};

TEST_F(SystemRoutinesOrder, RoutinesInTheOrderOfTheSection) {
  everyRoutineDue();
  callProgram("VKSGX");
  const std::vector<std::string> expected = {
      "VKT1C", "VKTA", "VKRSX", "XP701", "VKT9", "XP750/COBVS", "S SCX1-DISPLAY", "X8 XC300", "XP732",
      "S SCX9-CHECKPOINT", statement("M ", "", "DMSXX-CHKP-ID"), statement("M", "00000", "DMSXX-CHKP-LENGTH-MAX"),
      "XP823/NOHLPI.", "VKT9", "S SCX9-RESTART", statement("M", "00000", "DMSXX-CHKP-LENGTH-MAX"),
      "XP796/NOHLPI.", "VKT9"};
  EXPECT_EQ(events, expected);
}

TEST_F(SystemRoutinesOrder, NoDliEndsAfterTheOptionRoutines) {
  everyRoutineDue();
  // DATABASE_OPTION still says "DL1.", yet with no monitor and XP610_SW on the run must stop at
  // XP732, just before SCX9-CHECKPOINT in the full order.
  lk().set(TP_MONITOR_OPTION, "");
  lk().set(XP610_SW, 'X');
  callProgram("VKSGX");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "XP732");
}

}  // namespace
}  // namespace vrx::test
