// The main-line rows that apply only under one TP monitor or data-base
// kind (CICS queues, DL/I qualification and PSB statements) and the kind
// tests they share; under another kind the statement goes on down the line.
#include <string>

#include "common/records.h"
#include "translate/shared/queue_statements.h"
#include "translate/shared/dli_scheduling.h"
#include "translate/shared/qualification.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

bool VKT9::isIdmsMonitor() const { return lk().is(TP_MONITOR_OPTION, "IDMS. "); }

bool VKT9::isDliKind(bool hlpiDb2Only) const {
  const GenLinkage& r = lk();
  if (r.is(DATABASE_OPTION, "DL1.") || r.is(DATABASE_OPTION, "HLPI.")) return true;
  if (r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) return true;  // alias SECOND-DATA-BASE-KIND
  return !hlpiDb2Only && r.is(DATABASE_OPTION_COPY, "DLIDB2.");
}

// CICS queue statements, as the statement generator writes them; the
// request's block is the design's stored block, and an END-EXEC that ended
// a sentence inside an open condition leaves its period owed.
VKT9::Go VKT9::cicsQueue() {
  if (!isCics()) return Go::On;
  const GenLinkage& r = lk();
  const bool periodOwed = shared::cicsQueueStatement(*this, OPERAND_2_COPY, [&](std::string_view block) {  // alias SAVED-OPERAND-2
    r.set(MEMBER_NAME, block);  // alias STORED-BLOCK-NAME
    call("VKX7          ");
  });
  if (periodOwed) open_.endExecPeriod = 'X';
  return Go::End;
}
// Qualification statements, under DL/I only, as the statement generator
// writes them.
VKT9::Go VKT9::qualification() {
  if (!isDliKind(false)) return Go::On;
  shared::qualificationStatement(*this, lk().text(STATEMENT_CODE));
  return Go::End;
}
// The PSB statements are written as the statement generator writes them.
VKT9::Go VKT9::dliScheduling() {
  if (!isDliKind(true)) return Go::On;
  shared::dliSchedule(*this);
  return Go::End;
}

}  // namespace vrx
