// CONVERT, written the same way by the statement translator (VKT9) and the
// statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// CONVERT ("C1", "C3", "C4") after its comment: the length and the item to
// the generated program's X9-CONVERT routine and the result back, the
// last line carrying the sentence end.
void conversionLines(StatementHost& host);

}  // namespace vrx::shared
