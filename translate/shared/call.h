// CALL, ENTRY, CANCEL and EXEC CICS LINK, written the same way by the
// statement translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// CALL, CALL dynamic ("CD"), CALL closed by END-CALL ("C2"), ENTRY ("EP")
// and CANCEL ("CN"): in an online CICS program a call is an EXEC CICS LINK
// with COMMAREA and LENGTH; otherwise the CALL or ENTRY line and the USING
// list from the parameter lines after the statement (one word a line, one
// line late, so that the last one takes the sentence end), and the CANCEL
// an online IMS program owes a program called through a data name.
void callStatement(StatementHost& host);

}  // namespace vrx::shared
