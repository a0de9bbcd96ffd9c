// The IDMS statements of the data base: FIND and OBTAIN (F$, L$) here; the
// data-manipulation statements (READY, CONNECT, BIND ...) are taken before
// the verbs. Both are written by the routines the statement translator
// uses too.
#include "translate/shared/idms_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::idmsRetrieval() { shared::idmsRetrieval(*this); }

}  // namespace vrx
