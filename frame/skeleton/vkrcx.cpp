#include "frame/skeleton/vkrcx.h"

namespace vrx {

VRX_PROGRAM(VKRCX, VKRCX);

void VKRCX::mainLine() {
  lk().clear(FILE_TP_WORD);  // TP-CONTEXT-WORD
  generalAreas();
  workAreasAndStandardVariables();
  tpMonitorControl();
  programAreas();
  endOfWorkingStorage();
  linkageSection();
  procedureDivisionHeader();
  overheadSection();
  tpMonitorPrologue();
  imsPrologueAndMainline();
}

// TP MONITOR CONTROL: the items and blocks of each TP monitor, the DL/I
// interface block, IDMS area switches, display areas, SQL words, run
// control and the LN record.
void VKRCX::tpMonitorControl() {}

// PROGRAM AREAS from the X2 and X3 design records, the what-to-pass area
// and the online copy members.
void VKRCX::programAreas() {}

// The WORKING-STORAGE user exit (position L) and the END-STORAGE marker.
void VKRCX::endOfWorkingStorage() {}

// LINKAGE SECTION and the linkage items of the TP monitor and data base.
void VKRCX::linkageSection() {}

// B0-OVERHEAD and, for batch and ISPF programs, B0-INITIALIZE.
void VKRCX::overheadSection() {}

// The CICS prologue.
void VKRCX::tpMonitorPrologue() {}

// The IMS prologue, the mainline calls and the hand-over to VKT9.
void VKRCX::imsPrologueAndMainline() {}

}  // namespace vrx
