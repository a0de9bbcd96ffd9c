// The IDMS data-manipulation statements, written the same way by the
// statement translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// IDMS FIND / OBTAIN ("F$") and FIND KEEP / OBTAIN KEEP ("L$") ... WITHIN
// the set of operand 2: a first operand whose first eight characters are
// digits (blanks counting as zeros) is a data-base key, found when the
// word POINTER follows it, else obtained; any other is a record name. The
// set carries the sentence's period.
void idmsRetrieval(StatementHost& host);

// The IDMS data-manipulation statements under the IDMS data base: READY
// ("RY"), CONNECT ("LI") and DISCONNECT ("UL") with the data-base error
// frame around the last two, BIND ("BI"), KEEP ("KP"), ACCEPT ("AI"),
// RETURN ("RN") and ROLLBACK ("RB"), the continuation clauses read from
// the lines after the statement.
void idmsStatement(StatementHost& host, StatementServices& services);

}  // namespace vrx::shared
