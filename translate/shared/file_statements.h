// Statement families that the statement generator (VKX7/VKVXY) and the
// statement translator (VKT9) hold alike, written once on the statement
// host: the accept-status list (AS) and the close of a file (CS).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// AS: the status codes the next data-base access may return without an
// error, moved into the program's status tables.
void acceptStatus(StatementHost& host);
// The list form of AS: one MOVE a code, signed codes to the SQL table.
void acceptStatusList(StatementHost& host);
// CS: the close of a file through its own read or write routine with the
// operation code "C", guarded by its open switch.
void closeFile(StatementHost& host);

}  // namespace vrx::shared
