// The attention-key conditions the statement translator (VKT9) and the
// statement generator (VKX7) hand to the condition generator alike.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// Before a condition line goes to VKVAX: an attention-key subject (PF3,
// CLEAR, ENTER, PA1 ...) of the condition in STATEMENT-LINE becomes what
// the TP monitor tests (the key's condition name under IDMS-DC, EIBAID
// under CICS, the dialog's key variable under ISPF, the PF-key delimiter
// and number fields under IMS, where the first lines go to VKVAX at once),
// in the statement and the prepared operands; its parentheses and the
// object's come back on the new operands. Other conditions keep their
// prepared operands.
void keyCondition(StatementHost& host);

}  // namespace vrx::shared
