// IDMS-DC statements that are no data-base requests, written the same way
// by the statement generator and the statement translator: the queue
// statements, the get, put and free of scratch areas, storage areas and
// the terminal line, the task end and the map request.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// How ENQUEUE ("SQ") takes the words of its second operand: the first word
// is always the wait word; the exclusive word is the second one (the
// translator) or the last one (the generator).
enum class EnqueueWords { Second, Last };

// The IDMS-DC queue statements: DELETE QUEUE ("DQ"), GET QUEUE ("RQ"), PUT
// QUEUE ("WQ") and ENQUEUE ("SQ"), the queue named by the code's J form
// and "-QID", the resource of an ENQUEUE by the design's K/Q6 record when
// it has one.
void idmsDcQueue(StatementHost& host, EnqueueWords words);

// GET ("GT"), PUT ("PT") and FREE ("FR") of an IDMS-DC scratch area,
// storage area or the terminal line, the object's kind taken from its K/P1
// design record. False, with nothing written, when the object is none of
// these (the message and access statements take it then); true otherwise,
// also for the pairs that have no statement (PUT of storage, FREE of the
// line).
bool idmsDcGetPutFree(StatementHost& host);

// The IDMS-DC task end ("NT") or map request ("SI"), by the statement's
// code. NT: DC RETURN for "DC", TRANSFER CONTROL to a program code with
// its USING list from the continuation lines, else DC RETURN NEXT TASK
// CODE (the program's own for "MYSELF"). SI: its head line, then its
// continuation lines copied as they stand; each IF among them stays open
// for the statements that follow, and the sentence's period goes after
// the last.
void idmsDcTaskOrMap(StatementHost& host);

}  // namespace vrx::shared
