// EXEC CICS and EXEC SQL, written the same way by the statement translator
// (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// EXEC CICS ("EC"): the command, one option line per continuation line
// (the argument in parentheses; an ADDRESS or LENGTH argument makes the
// next line's name SET (ADDRESS OF name) or LENGTH (LENGTH OF name)), "8X"
// lines copied as they are, END-EXEC. Outside CICS only the comment and
// the "8X" lines.
void execCicsStatement(StatementHost& host);

// EXEC SQL ("XQ"): the SQL text of the JLJAB records after the statement
// up to "QQ", END-EXEC, the stored block XP632 and the banners.
void execSqlStatement(StatementHost& host);

}  // namespace vrx::shared
