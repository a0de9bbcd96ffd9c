// DL/I PSB scheduling, termination and checkpoint, written the same way by
// the statement translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// DL/I PSB scheduling ("1P"), termination ("1T") and checkpoint ("1C"):
// EXEC DLI under HLPI; else the PSB name moved and, outside IMS, the call
// of the DL/I interface with the UIB status test and the PCB address.
void dliSchedule(StatementHost& host);

}  // namespace vrx::shared
