// Statements that are stored blocks chosen by the statement: RD (the
// message block of an IMS or CICS program), PU (the PCB block) and the
// block statement "% ", written once for the statement translator and the
// statement generator.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// The statement's stored block (STORED-BLOCK-NAME) through VKX7. The block
// is all the statement writes: one that writes no line (neither the design
// nor the site library holds it) is reported as "<statement>: STORED BLOCK
// <block> WRITES NO LINE", so that the statement does not leave the
// program without a word. `statement` is the report's text as it stands
// (the callers drop the blanks after an empty operand; NT keeps them).
void statementBlock(StatementHost& host, std::string_view statement);

// RD: under IMS the block XT215 (XU912 at the alternative DL/I site) for
// the message named by operand 1, or XT210 (XU911) with operand 2's unit
// handed on; under CICS XT217; nothing under the other monitors.
void receiveBlock(StatementHost& host);
// PU: the block XP809 for the I/O PCB, else XP982 with the PCB's unit.
void pcbBlock(StatementHost& host);
// "% ": the block XP290 with the statement's two names, run without the
// sentence end inside an open condition (the mark is given back after it,
// with no period line of its own); then the statement's comment closed.
void blockStatement(StatementHost& host);

}  // namespace vrx::shared
