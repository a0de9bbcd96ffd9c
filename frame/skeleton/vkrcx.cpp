/*
 * Writes the COBOL frame by running its section steps in program order.
 */
#include "frame/skeleton/vkrcx.h"

namespace vrx {

VRX_PROGRAM(VKRCX, VKRCX);

void VKRCX::mainLine() {
  lk().clear(FILE_TP_WORD);  // TP-CONTEXT-WORD
  generalAreas();
  workAreasAndStandardVariables();
  // Its level-10 items belong under the 01 level opened just before.
  tpMonitorControl();
  programAreas();
  endOfWorkingStorage();
  linkageSection();
  procedureDivisionHeader();
  overheadSection();
  tpMonitorPrologue();
  imsPrologueAndMainline();
}

}  // namespace vrx
