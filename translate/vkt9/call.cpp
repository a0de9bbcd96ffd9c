// CALL ("CA", "CD", "C2"), ENTRY ("EP") and CANCEL ("CN"), written as the
// statement generator writes them. The squeeze of the CALL line works on
// the whole name work field.
#include "common/records.h"
#include "translate/shared/call.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::callStatement() {
  lk().setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH
  shared::callStatement(*this);
  return Go::End;
}

}  // namespace vrx
