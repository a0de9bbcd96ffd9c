// The data-base statements routed by data-base kind and TP monitor: the
// IDMS set and DML families, the IMS rollback block, the IMS checkpoint,
// restart and rollback PERFORMs, and the IDMS retrieval FIND / OBTAIN ...
// WITHIN (with and without KEEP).
#include <string>

#include "common/records.h"
#include "translate/shared/idms_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field STORED_BLOCK_NAME = MEMBER_NAME;
}  // namespace

VKT9::Go VKT9::dataBaseRouting() {
  const GenLinkage& r = lk();
  const bool idms = r.is(DATABASE_OPTION, "IDMS.");
  const std::string code(r.text(STATEMENT_CODE));
  // The IDMS set statements (LI, RY, UL) and DML statements (BI, KP, AI,
  // RN, RB) are written as the statement generator writes them; a loop
  // body's statement reads its clauses after it in JLJAD.
  if (idms && codeMatches("LIRYULBIKPAIRNRB", code)) {
    shared::idmsStatement(*this, services_);
    return Go::End;
  }
  if (!idms && isIms() && code == "RB") {
    r.set(STORED_BLOCK_NAME, "XP981");
    call("VKX7          ");
    return Go::On;
  }
  if (isIdmsMonitor() && codeMatches("NTSI", code)) return idmsDcTaskOrMap();
  return Go::On;
}

// IMS checkpoint ("1C"), restart ("1R") and rollback ("1B").
VKT9::Go VKT9::imsCheckpoint() {
  const GenLinkage& r = lk();
  if (!isIms()) return Go::On;
  if (r.is(STATEMENT_CODE, "1C")) {
    r.clear(OPERAND_2);  // alias VERB-OPERAND-2
    r.set(BASE_NAME_BLOCK, "X9-CHECKPOINT");
    call("VKV8          ");
    return Go::End;
  }
  // A DO of the system routine, translated from the start of the line.
  r.set(STATEMENT_LINE, r.is(STATEMENT_CODE, "1R") ? "DOX9-RESTART" : "DOX9-ROLLBACK");
  dispatchStatement();
  return Go::Leave;
}

// FIND / OBTAIN ("F$") and FIND KEEP / OBTAIN KEEP ("L$") ... WITHIN the
// set of the second operand, as the statement generator writes them.
VKT9::Go VKT9::idmsRetrieval() {
  shared::idmsRetrieval(*this);
  return Go::End;
}

}  // namespace vrx
