// The date test and the table look-ups that the statement translator
// (VKT9) and the statement generator (VKX7) write alike: IF DATE ("ID"),
// the description look-up "LU" and the table look-up "LT" on the
// generated program's general table TBGMB.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// IF DATE ("ID"): a date tested for a valid date (relation "V" or "NV")
// through the generated program's X9-DATE routine, or two dates compared
// by their day numbers; the final IF stays open for what follows.
void ifDate(StatementHost& host, StatementServices& services);

// "LU": the description of a code read from the general table TBGMB into
// the code field's description field (the separator line included). A
// table identifier holding a quote mark is a forced error, for LT too.
void descriptionLookup(StatementHost& host, StatementServices& services);

// "LT", up to its read: the comment, the sentence end held inside an IF,
// and the table identifier and key moved into TBGMB's key. The caller
// writes the read of TBGMB and the separator line, unless this returns
// false (the forced error of a table identifier that is no code).
bool tableLookupMoves(StatementHost& host, StatementServices& services);

}  // namespace vrx::shared
