// The relational-key statement, written the same way by the statement
// translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// The relational-key statement ("RL" record key): the comment "RELATIONAL
// - record (key)", then the key of the last keyed access statement moved
// to the record's key ("MC") and the lock on that key ("LK"), both
// translated before it returns.
void relationalKey(StatementHost& host, StatementServices& services);

}  // namespace vrx::shared
