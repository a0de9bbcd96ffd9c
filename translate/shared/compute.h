// COMPUTE, written the same way by the statement translator (VKT9) and the
// statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with the continuation lines
// of the statement source.
void computeStatement(StatementHost& host);

}  // namespace vrx::shared
