// Statements that are stored blocks chosen by the statement: RD (the
// message block of an IMS or CICS program) and PU (the PCB block), written
// once for the statement translator and the statement generator.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// RD: under IMS the block XT215 (XU912 at the alternative DL/I site) for
// the message named by operand 1, or XT210 (XU911) with operand 2's unit
// handed on; under CICS XT217; nothing under the other monitors.
void receiveBlock(StatementHost& host);
// PU: the block XP809 for the I/O PCB, else XP982 with the PCB's unit.
void pcbBlock(StatementHost& host);

}  // namespace vrx::shared
