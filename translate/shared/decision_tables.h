// Decision tables ("TH", "TS"), written the same way by the statement
// translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/shared/statement_lines.h"
#include "translate/statement_services.h"

namespace vrx::shared {

// "TH" remembers the decision table's subject, action and result; each
// "TS" writes an IF on the subject and its action (the entry's GO, DO or
// NT, or a MOVE of its second operand to the result).
void decisionTable(StatementHost& host, const ComposeStatement& compose);

}  // namespace vrx::shared
