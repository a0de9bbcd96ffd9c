// VKSGX's main line, the banner and the ways of writing its routines share.
#include "frame/routines/vksgx.h"

namespace vrx {

VRX_PROGRAM(VKSGX, VKSGX);

namespace {
constexpr uint32_t kQueueEntries = 10;
constexpr uint32_t kQueueEntryWidth = 66;
}  // namespace

void VKSGX::mainLine() {
  banner();
  tableFunctionUsage();
  tableRoutines();
  translateAndDisplayRoutines();
  addressRoutine();
  optionSelectedRoutines();
  if (!checkpointRoutine()) return;
  restartRoutine();
}

void VKSGX::banner() {
  lk().clear(ACCESS_KIND);
  lk().clear(SYSRTN_PASS_SW);
  call("VKT1C");
  lk().set(CONTENTS_TITLE, "SYSTEM ROUTINES");  // AREA-NAME
  lk().set(CONTENTS_LEVEL, '2');                // AREA-NAME-KIND
  lk().set(TEMPLATE_LINE, "S Y S T E M   R O U T I N E S");
  call("VKTA");
}

// The CICS prologue performs B1-ESTABLISH-ADDRESS (but for a scratchpad
// program of the second special site), so the section must exist. The
// linkage items the frame declares for CICS (DFHEIBLK, DFHCOMMAREA) are
// addressed by the translator on entry, so the section has nothing to do.
void VKSGX::addressRoutine() {
  if (lk().ch(TP_PROGRAM_SW) != 'X' || !lk().is(TP_MONITOR_OPTION, "CICS.")) return;
  if (siteIs(frame::SiteSetting::Value2) && lk().is(PROGRAM_STYLE, "SCRATCHPAD")) return;
  statement("SCB1-ESTABLISH-ADDRESS");
  statement("**DFHEIBLK AND DFHCOMMAREA ARE ADDRESSED ON ENTRY");
}

void VKSGX::expand(std::string_view code) {
  lk().set(MEMBER_NAME, code);  // BLOCK-CODE
  call("VKX7");
}

void VKSGX::expandThenTranslate(std::string_view code) {
  expand(code);
  call("VKT9");
}

void VKSGX::statement(std::string_view text) {
  lk().set(STATEMENT_LINE, text);  // STATEMENT-TEXT
  call("VKVXY");
}

void VKSGX::flushStatementQueue() {
  if (lk().ch(QUEUE_COMMENT_SW) != ' ') {  // STATEMENT-COMMENT-SW
    call("VKT1A");
    lk().set(QUEUE_COMMENT_SW, ' ');
  }
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    lk().setNum(QUEUE_INDEX, n);
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntryWidth + 1, kQueueEntryWidth);
    if (lk().blank(entry)) break;
    statement(lk().text(entry).substr(0, STATEMENT_LINE.len));
  }
  lk().clear(STATEMENT_QUEUE);
}

void VKSGX::dialectWordStep() {
  dialectWordSave_ = std::string(lk().text(MEMBER_WORDS).substr(0, 5));  // KEYWORD-SLOT-1
  lk().set(MEMBER_WORDS, lk().is(DIALECT_OPTION, "COBOL-II.") ? "COBII" : "COBVS");
}

void VKSGX::dialectWordRestore() { lk().set(MEMBER_WORDS, dialectWordSave_); }

}  // namespace vrx
