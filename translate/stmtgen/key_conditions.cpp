// Conditions on terminal keys (IF PF3, IF ENTER NT, OR CLEAR): written by
// the routine the statement translator uses too.
#include "translate/shared/key_conditions.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::keyCondition() { shared::keyCondition(*this); }

}  // namespace vrx
