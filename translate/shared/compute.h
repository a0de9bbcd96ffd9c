// COMPUTE, written the same way by the statement translator (VKT9) and the
// statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with the continuation lines
// of the statement source. A LENGTH OF is no field a COMPUTE can store
// into, so "CE" is a forced error at its statement (its lines are still
// written, the expression's lines taken with them).
void computeStatement(StatementHost& host, StatementServices& services);

}  // namespace vrx::shared
