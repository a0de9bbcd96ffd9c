// IDMS-DC statements that are no data-base requests: the queue statements
// (DQ, RQ, WQ, SQ), the get, put and free of scratch and storage areas and
// of the terminal line (GT, PT, FR; other objects go on to the message and
// access statements), the task end (NT) and the map request (SI), written
// as the statement translator writes them.
#include "translate/shared/idms_dc_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::idmsDcQueue() { shared::idmsDcQueue(*this, shared::EnqueueWords::Last); }

void StatementGenerator::idmsDcGetPut() { idmsDcDone_ = shared::idmsDcGetPutFree(*this); }

void StatementGenerator::idmsDcTaskOrMap() { shared::idmsDcTaskOrMap(*this); }

}  // namespace vrx
