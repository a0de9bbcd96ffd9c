// Statement families that the statement generator (VKX7/VKVXY) and the
// statement translator (VKT9) hold alike, written once on the statement
// host: the accept-status list (AS) and the close of a file (CS).
#pragma once

#include <string>
#include <string_view>

#include "translate/statement_services.h"

namespace vrx::shared {

// AS: the status codes the next data-base access may return without an
// error, moved into the program's status tables.
void acceptStatus(StatementHost& host);
// The list form of AS: one MOVE a code, signed codes to the SQL table.
void acceptStatusList(StatementHost& host);
// How the program uses a file: its access kind ("SEQ" when listed without
// one) and the file list that names it ("A2", "B2", "C2"); both empty
// when no list of the program names the file.
struct FileUse {
  std::string kind, role;
};
FileUse fileUse(StatementHost& host, std::string_view name);
// WR (`write`), RR and ?R: the WRITE or READ generator called for the file
// the statement names. When the program lists it, the generator gets that
// file's G and J prefixes (not those the statement before left) and, for
// the WRITE, its access kind (not that of the file the frame handled
// last; the READ takes its kind from the statement's operand 2); all are
// put back after the call.
void recordStatement(StatementHost& host, bool write);
// CS: the close of a file through its own read or write routine with the
// operation code "C", guarded by its open switch.
void closeFile(StatementHost& host);

}  // namespace vrx::shared
