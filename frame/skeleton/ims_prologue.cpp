// The frame driver's last step: the IMS screen and date/time prologue, the
// ISPF exit block, the mainline calls of the overhead section (the IMS get
// call, the status test, the mainline and end-of-job performs, the
// working-storage reset and the loop back), the hand-over of the program's
// procedures to VKT9, and the second special site's scratchpad blocks.
#include "frame/skeleton/vkrcx.h"

namespace vrx {

void VKRCX::imsPrologueAndMainline() {
  const bool imsOnline = online() && lk().is(TP_MONITOR_OPTION, "IMS.  ");
  if (imsOnline) {
    screenInitialisation(false);
    imsDateAndTime();
  }
  if (online() && lk().is(TP_MONITOR_OPTION, "ISPF. ") && lk().is(TP_PROLOGUE_SW, "X")) procedureBlock("XV291");
  mainlineCalls();
  call("VKT9");
  if (siteIs(frame::SiteSetting::Value2)) scratchpadHandOver();
}

void VKRCX::imsDateAndTime() {
  const bool per = lk().is(PERIOD_OPTION, "PER");  // COPY-STYLE-OPTION
  auto dateMoves = [this](uint32_t first) {
    queue(first, "M ", "WNAME-ACCEPT-DATE-MO", "WNAME-ACCEPT-DATE-N-MO");
    queue(first + 1, "M ", "WNAME-ACCEPT-DATE-DY", "WNAME-ACCEPT-DATE-N-DY");
    queue(first + 2, "M ", "WNAME-ACCEPT-DATE-YR", "WNAME-ACCEPT-DATE-N-YR");
    flushStatementQueue();
  };
  auto timeMoves = [this](uint32_t first) {
    queue(first, "M ", "WNAME-ACCEPT-TIME-HR", "WNAME-ACCEPT-TIME-FULL-HR");
    queue(first + 1, "M ", "WNAME-ACCEPT-TIME-MN", "WNAME-ACCEPT-TIME-FULL-MN");
    queue(first + 2, "M ", "WNAME-ACCEPT-TIME-SC", "WNAME-ACCEPT-TIME-FULL-SC");
    flushStatementQueue();
  };
  const bool dateEdit = lk().is(DATE_EDIT_SW, "X");
  const bool timeEdit = lk().is(TIME_EDIT_SW, "X");
  if (lk().is(DIALECT_OPTION, "COBOL-II.") || per) {
    if (dateEdit) {
      prefixedSourceLine("9XACCEPT #####-ACCEPT-DATE FROM DATE.");
      dateMoves(1);
    }
    if (timeEdit) {
      prefixedSourceLine("9XACCEPT #####-ACCEPT-TIME FROM TIME.");
      timeMoves(1);
    }
    return;
  }
  if (dateEdit) {
    queue(1, "M ", "CURRENT-DATE", "WNAME-ACCEPT-DATE");
    dateMoves(2);
  }
  if (timeEdit) {
    queue(1, "M ", "TIME-OF-DAY", "WNAME-ACCEPT-TIME");
    timeMoves(2);
  }
}

// With the RS option the overhead section loops: get the message, stop
// at the end of the queue, else the mainline, reset and back.
void VKRCX::mainlineCalls() {
  const bool rs = lk().is(WS_COPY_SW, "X");  // RS-OPTION-SW
  if (rs) {
    statement("PG", "020");
    sentence("DO", "G-ACC-IMS-DC");
  } else if (lk().is(IMS_PROGRAM_KIND, "PSEUDO")) {
    sentence("DO", "G-ACC-IMS-DC");
  }
  if (rs) {
    lk().set(BASE_NAME_BLOCK, "IO-PCB-STATUS");  // RECORD-NAME: the subject
    lk().set(OPERAND_2, "EQ");                   // OPEN-MODE-WORD: the relation
    lk().set(PREPARED_OPERAND_3, "!QC!");        // CONDITION-OBJECT
    call("VKVAX");
    statement("DO", "Z1-EOJ");
    call("VKVPX");
  }
  sentence("DO", "M1-MAINLINE");
  if (!rs) statement("DO", "Z1-EOJ");
  if (rs) {
    statement("DO", "X9-RESET-WS");
    sentence("GO", "B0-OVERHEAD-010");
  }
}

void VKRCX::scratchpadHandOver() {
  const bool master = lk().is(SCRATCHPAD_MASTER_REC_SW, "X");
  if (master) lk().set(MEMBER_WORDS, "MAST");  // KEYWORD-SLOT-1
  if (lk().text(S5_VALUE) >= "0497") lk().set(MEMBER_WORDS, master ? "MASTSC" : "SCRATCH");
  if (!lk().is(PROGRAM_STYLE, "SCRATCHPAD")) return;
  procedureBlock("XP175");
  lk().clear(MEMBER_WORDS);
  if (lk().is(TP_ACCESS_SW, "X")) procedureBlock("XP176");
  call("VKT9");
}

}  // namespace vrx
