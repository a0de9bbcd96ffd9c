// NT, the transfer of control after an online transaction, written the
// same way by the statement translator (VKT9) and the statement generator
// (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// NT in an online IMS, CICS or ISPF program: where control goes after this
// transaction (the program itself, the TP monitor, a transaction or a
// program, or a private routing through the stored blocks XP890, XP901,
// XT212), then the end of job. Inside an open condition only the last
// statement carries the sentence end.
// A routing block that writes no line is a forced error.
void nextTransaction(StatementHost& host);

}  // namespace vrx::shared
