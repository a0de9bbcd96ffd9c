// The operand lists that go on in continuation lines, written the same way
// by the statement translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// MOVE, the arithmetic statements and the conditions whose operand list
// goes on in continuation lines (blank code, further operands), under an
// extended-operand run (GENERATION-MODE "X" or "Y"): the whole statement
// one operand a line, each continuation operand after the list's word (TO,
// FROM, INTO, BY, the condition's relation), the last line carrying the
// sentence end. Under ISPF the BMS attribute constants of a MOVE become
// the program's attribute fields, and MOVE LOW-VALUES to the map performs
// its reset and clear routines. True (STATEMENT-DONE-SWITCH "X") when the
// statement was written; false, the reader as it was, when no
// continuation line follows. In a report heading or footing line each
// continuation operand is handed to VKVXZA first (special registers).
bool continuedOperandList(StatementHost& host);

}  // namespace vrx::shared
