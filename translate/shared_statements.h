// Statements the statement translator (VKT9) and the statement generator
// (VKX7) write the same way, on the host's records through its calls.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// CONVERT ("C1", "C3", "C4") after its comment: the length and the item to
// the generated program's X9-CONVERT routine and the result back, the
// last line carrying the sentence end.
void conversionLines(StatementHost& host);

// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with the continuation lines
// of the statement source.
void computeStatement(StatementHost& host);

// The statement's separator line, when the comment option asks for one.
void closeStatementComment(StatementHost& host);

// IF DATE ("ID"): a date tested for a valid date (relation "V" or "NV")
// through the generated program's X9-DATE routine, or two dates compared
// by their day numbers; the final IF stays open for what follows.
void ifDate(StatementHost& host, StatementServices& services);

// "LU": the description of a code read from the general table TBGMB into
// the code field's description field (the separator line included).
void descriptionLookup(StatementHost& host, StatementServices& services);

// "LT", up to its read: the comment, the sentence end held inside an IF,
// and the table identifier and key moved into TBGMB's key. The caller
// writes the read of TBGMB and the separator line.
void tableLookupMoves(StatementHost& host);

}  // namespace vrx::shared
