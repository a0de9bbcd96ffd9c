// The IDMS-DC statements under the IDMS-DC TP monitor, written as the
// statement generator writes them: the queue statements, the get, put and
// free of scratch areas, storage areas and the terminal line, the task end
// and the map request. A loop body's statement reads its continuation
// lines from its own group in JLJAD.
#include "translate/shared/idms_dc_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

// GT, PT, FR: the statement ends here when its object is a scratch area, a
// storage area or the terminal line; any other goes on to the get, put and
// free of messages and records.
VKT9::Go VKT9::idmsGetPut() {
  if (!isIdmsMonitor()) return Go::On;
  return shared::idmsDcGetPutFree(*this) ? Go::End : Go::On;
}

VKT9::Go VKT9::idmsQueue() {
  if (!isIdmsMonitor()) return Go::On;
  shared::idmsDcQueue(*this, shared::EnqueueWords::Second);
  return Go::End;
}

VKT9::Go VKT9::idmsDcTaskOrMap() {
  shared::idmsDcTaskOrMap(*this);
  return Go::End;
}

}  // namespace vrx
