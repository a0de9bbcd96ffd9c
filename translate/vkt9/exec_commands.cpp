// EXEC CICS ("EC") and EXEC SQL ("XQ") in a loop body, written as the
// statement generator writes them. The SQL text follows the "XQ" record
// on JLJAB, where the body walk puts the reader for this statement.
#include "common/records.h"
#include "translate/shared/exec_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::execCicsStatement() {
  open_.addressPending = ' ';
  open_.lengthPending = ' ';
  lk().setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH
  call("VKVXX         ");
  shared::execCicsStatement(*this);
  return Go::End;
}

VKT9::Go VKT9::execSqlStatement() {
  call("VKVXX         ");
  shared::execSqlStatement(*this);
  return Go::End;
}

}  // namespace vrx
