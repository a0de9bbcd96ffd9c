// The routines one switch of the design each selects: XP200 for an "AC"
// record, XP732 for a "?X" record, XV911 for the C-class routine, the
// date-edit routines (XC301, XP300 to XP302) and XP400 for "TM", "TN",
// "TZ" or "?X" records.
#include "frame/routines/vksgx.h"

namespace vrx {

void VKSGX::optionSelectedRoutines() {
  if (lk().is(JLLXY_RECORD_SW, "X")) {  // AC-RECORD-SW: an "AC" design record
    dialectWordStep();
    expandThenTranslate("XP200");
    dialectWordRestore();
  }
  if (lk().is(XP143_SW, "X")) expand("XP732");
  if (lk().is(C_CLASS_SW, "X")) expand("XV911");
  if (lk().is(DATE_EDIT_SW, "X")) {
    lk().set(MEMBER_NAME, "XC301");
    call("VKX8");
    for (std::string_view code : {"XP300", "XP301", "XP302"}) expandThenTranslate(code);
  }
  if (lk().is(XP160_SW, "X")) expandThenTranslate("XP400");
}

}  // namespace vrx
