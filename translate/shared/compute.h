// COMPUTE, written the same way by the statement translator (VKT9) and the
// statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// COMPUTE ("CP") with the continuation lines of the statement source.
// COMPUTE LENGTH OF ("CE") names a length as the receiving field, which
// no compiler takes: it is a forced error.
void computeStatement(StatementHost& host);

}  // namespace vrx::shared
