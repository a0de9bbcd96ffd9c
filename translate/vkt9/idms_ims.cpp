// The data-base statements routed by data-base kind and TP monitor: the
// IDMS set and DML families, the IMS rollback block, the IMS checkpoint,
// restart and rollback PERFORMs, and the IDMS retrieval FIND / OBTAIN ...
// WITHIN (with and without KEEP).
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field FIND_WORK = RECORD_USE_TEXT;
const Field STORED_BLOCK_NAME = MEMBER_NAME;

bool allDigits8(std::string_view s) {
  for (char c : s.substr(0, 8))
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

VKT9::Go VKT9::dataBaseRouting() {
  const GenLinkage& r = lk();
  const bool idms = r.is(DATABASE_OPTION, "IDMS.");
  const std::string code(r.text(STATEMENT_CODE));
  // The IDMS set statements (LI, RY, UL) and DML statements (BI, KP, AI,
  // RN, RB; NT, SI under the IDMS monitor) belong to their own families.
  if (idms && codeMatches("LIRYULBIKPAIRNRB", code)) return notGenerated();
  if (!idms && isIms() && code == "RB") {
    r.set(STORED_BLOCK_NAME, "XP981");
    call("VKX7          ");
    return Go::On;
  }
  if (isIdmsMonitor() && codeMatches("NTSI", code)) return notGenerated();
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
// set of the second operand. A first operand whose first eight characters
// are digits (blanks count as zeros) is a data-base key: FIND when the
// word POINTER follows, else OBTAIN.
VKT9::Go VKT9::idmsRetrieval() {
  const GenLinkage& r = lk();
  const bool keep = r.is(STATEMENT_CODE, "L$");
  r.move(FIND_WORK, OPERAND_1_COPY);  // alias SAVED-OPERAND-1
  std::string work(r.text(FIND_WORK));
  for (std::size_t i = 0; i < 8; ++i)
    if (work[i] == ' ') work[i] = '0';
  std::string_view line = keep ? "OBTAIN KEEP % WITHIN ??" : "OBTAIN % WITHIN ??";
  if (allDigits8(work)) {
    r.move(FIND_WORK, OPERAND_1_COPY);
    r.move(OPERAND_SLOT_1, FIND_WORK.part(1, 8));
    if (r.text(FIND_WORK.part(9, 8)) == "POINTER ") line = keep ? "FIND KEEP % WITHIN ??" : "FIND % WITHIN ??";
  } else {
    r.move(OPERAND_SLOT_1, OPERAND_1_COPY);
  }
  r.set(TEMPLATE_LINE, line);
  r.move(OPERAND_SLOT_2, OPERAND_2);  // alias VERB-OPERAND-2: the set
  call("VKRK5A        ");
  std::string filled(r.text(TEMPLATE_LINE));
  const char end = r.is(SENTENCE_END, ".") ? '.' : ' ';
  for (char& c : filled)
    if (c == '?') c = end;
  putTemplate(filled);
  return Go::End;
}

}  // namespace vrx
