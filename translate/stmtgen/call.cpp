// CA, CD, C2 (CALL), EP (ENTRY) and CN (CANCEL): written by the routine the
// statement translator uses too.
#include "translate/shared/call.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::callStatement() { shared::callStatement(*this); }

}  // namespace vrx
