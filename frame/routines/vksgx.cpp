// VKSGX: the system-routines section of every generated program. The
// generation driver calls it once per run, after the reports section and
// a title line: the banner, then the routines the program's design calls
// for (table routines, translate-table and display routines, the
// option-selected routines, the DL/I checkpoint and restart routines),
// nearly all expanded from stored text blocks by VKX7. Returns the return
// code of the last program it called.
#include "frame/frame_program.h"

namespace vrx {

class VKSGX final : public FrameProgram {
 protected:
  void mainLine() override {
    banner();
    tableFunctionUsage();
    tableRoutines();
    translateAndDisplayRoutines();
    optionSelectedRoutines();
    if (!checkpointRoutine()) return;
    restartRoutine();
  }

 private:
  void banner();
  void tableFunctionUsage();
  void tableRoutines();
  void translateAndDisplayRoutines();
  void optionSelectedRoutines();
  // False when the program needs no further routine.
  bool checkpointRoutine();
  void restartRoutine();
};

VRX_PROGRAM(VKSGX, VKSGX);

void VKSGX::banner() {
  lk().clear(ACCESS_KIND);
  lk().clear(SYSRTN_PASS_SW);
  call("VKT1C");
  lk().set(CONTENTS_TITLE, "SYSTEM ROUTINES");  // AREA-NAME
  lk().set(CONTENTS_LEVEL, '2');                // AREA-NAME-KIND
  lk().set(TEMPLATE_LINE, "S Y S T E M   R O U T I N E S");
  call("VKTA");
}

// Which table functions the program uses (writes nothing).
void VKSGX::tableFunctionUsage() {}

// For each table of the table-usage list: the work-table routines, then
// the groups its function flags select.
void VKSGX::tableRoutines() {}

// The translate-table routine and the display routine X1-DISPLAY.
void VKSGX::translateAndDisplayRoutines() {}

void VKSGX::optionSelectedRoutines() {}

// The DL/I checkpoint routine (X9-RESET-WS, X9-CHECKPOINT).
bool VKSGX::checkpointRoutine() { return true; }

// The DL/I restart routine (X9-RESTART).
void VKSGX::restartRoutine() {}

}  // namespace vrx
