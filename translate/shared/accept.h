// ACCEPT from the terminal ("AC"), written the same way by the statement
// translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/shared/statement_lines.h"
#include "translate/statement_services.h"

namespace vrx::shared {

// "AC": the field read from the terminal through the program's accept,
// retry and check paragraphs (the statement itself as a comment, the
// prompt displayed first), the entry's length checked by the field's edit
// type and a numeric entry right-adjusted and tested; a field the data
// dictionary lacks takes the entry as it is. `separatorAfterNumeric`: the
// separator line also after the numeric statements.
void acceptStatement(StatementHost& host, StatementServices& services, const ComposeStatement& compose,
                     bool separatorAfterNumeric);

}  // namespace vrx::shared
