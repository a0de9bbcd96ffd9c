// COPY and EXEC DLI, the statements whose text is the lines after them,
// written the same way by the statement translator (VKT9) and the
// statement generator (VKX7).
#pragma once

#include <functional>
#include <string>

#include "translate/statement_services.h"

namespace vrx::shared {

// The lines after a COPY or EXEC DLI statement: the procedure's own (JLJAB,
// standing on the statement) for a design statement, a stored block's next
// lines for a block statement; false at the end of either.
bool nextStatementLine(StatementHost& host, std::string& line, std::string& key);

// COPY ("C$"): "COPY member." or "COPY member OF library." with its
// SUPPRESS and REPLACING ... BY lines, the period on the last; the next
// statement read is the one after the last line used.
void copyStatement(StatementHost& host);

// EXEC DLI ("D$"): the lines after the statement as they are, up to "QQ",
// between EXEC DLI and END-EXEC. (with its period, except inside an open
// IF when the statement does not end the sentence). `within` bounds the
// walk of the lines.
// Text that ends without its "QQ" line is a forced error.
void execDliBlock(StatementHost& host, StatementServices& services, const std::function<bool(long)>& within);

}  // namespace vrx::shared
