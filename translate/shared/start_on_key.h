// START on a key ("?G"), written the same way by the statement translator
// (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// "?G": START of the current file (the last "?S" statement's) on its key:
// INVALID KEY for an indexed file, else KEY NOT LESS and the key the
// statement names, a name that is no key of the record reported in the
// program; the "NF" status on a key not found. `statusWithoutKeyClause`:
// the status move also for a file without a key clause.
void startOnKey(StatementHost& host, bool statusWithoutKeyClause);

}  // namespace vrx::shared
