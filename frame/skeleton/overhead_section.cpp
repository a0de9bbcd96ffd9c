// The frame driver's overhead section: the CICS pointer reload, the
// B0-OVERHEAD section, the date-switch move, the site's init-control
// perform, the ISPF and IDMS-DC start blocks, the IDMS binds, and, for
// batch and ISPF programs, the B0-INITIALIZE section with the accepts of
// the current date and time and the compile-stamp display.
#include "frame/skeleton/vkrcx.h"

namespace vrx {

// The order of the calls is the order of the generated text. Online programs other than ISPF leave
// before initializeSection(), so B0-INITIALIZE is written for batch and ISPF programs alone.
// LINE_AREA_CODE is '2' when the section hands over, whichever way it ends.
void VKRCX::overheadSection() {
  const bool cicsOnline = online() && lk().is(TP_MONITOR_OPTION, "CICS. ");
  if (cicsOnline && lk().is(WORK_TABLE_POINTER_SW, "X")) {
    lk().set(LINE_AREA_CODE, '2');
    statement("SR", "XX-CICS-POINTER-AREAS");
  }
  lk().set(CONTENTS_KEYWORD, "INIT");  // DIVISION-MARK
  statement("SC", "B0-OVERHEAD");
  dateSwitchMove();
  // This perform and the P200-INIT-CONTROL section in initializeSection() hang on the same two
  // tests. Change them together, or a batch program would perform a paragraph that is not written.
  if (siteIs(frame::SiteSetting::Value1) && lk().is(PARMDATA_SW, "X")) statement("DO", "P200-INIT-CONTROL");
  if (online() && lk().is(TP_MONITOR_OPTION, "ISPF. ")) {
    lk().move(MISC2_VALUE, UPGM_VALUE);  // MISC2-OPERAND := PROGRAM-ID-NAME
    procedureBlock(lk().is(PROGRAM_STYLE, "CALLED") || lk().is(PROGRAM_STYLE, "CALLED2") ? "XP178" : "XP179");
  }
  const bool idmsDbl = lk().is(IDMS_RECORD_SW, "X") && lk().is(DATABASE_OPTION, "IDMS.");
  if (idmsDbl && cicsOnline && lk().is(DISPLAY_SET_USED_SW, "X")) {
    lk().move(MISC2_VALUE, UPGM_VALUE);
    procedureBlock("XP172");
  }
  // The read has to come first in this condition, because the text compared is what
  // readDesignOption() leaves in JLGAD_TEXT. Without an RB option, rbNo is false and the binds are
  // written.
  const bool rbNo = readDesignOption("RB") && equalsPadded(lk().text(JLGAD_TEXT).substr(0, 66), "NO");
  if (!rbNo && idmsDbl) {
    lk().set(LINE_AREA_CODE, '2');
    idmsBindStatements();
  }
  lk().set(LINE_AREA_CODE, '2');
  if (online() && !lk().is(TP_MONITOR_OPTION, "ISPF. ")) return;  // the TP-monitor prologue follows
  initializeSection();
}

// The switch of the date routines, written once per program: the B7
// option's "1", "2" or "3", else "1".
void VKRCX::dateSwitchMove() {
  // Both overheadSection() and initializeSection() call this routine. The done switch makes the
  // second call write nothing once the first has written the move.
  if (!lk().is(DATE_EDIT_SW, "X") || dateSwitchDoneSw_ != 'N') return;
  dateSwitchDoneSw_ = 'Y';
  const bool b7 = readDesignOption("B7");
  // This is a view of JLGAD_TEXT, not a copy, so no other option may be read before the put()
  // below has used it.
  const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
  // An option text of "2" gives MOVE !2!, while a missing option or a text such as "4" falls to
  // the fixed line with 1.
  if (b7 && (equalsPadded(text, "1") || equalsPadded(text, "2") || equalsPadded(text, "3")))
    put("MOVE !%! TO TBTXX-SUB-DATE-NON-CREL-SW.", text.substr(0, 1));
  else
    put("MOVE !1! TO TBTXX-SUB-DATE-NON-CREL-SW.");
}

// Queued statements go out at each flush, so the slot numbers start again at 1 after it.
void VKRCX::initializeSection() {
  const bool idms = lk().is(DATABASE_OPTION, "IDMS.");
  queue(1, "DO", idms ? "B0-INITIALIZE" : "B0-INITIALIZE.");
  if (siteIs(frame::SiteSetting::Value1) && lk().is(PARMDATA_SW, "X")) {
    queue(2, "SC", "P200-INIT-CONTROL");
    flushStatementQueue();
    queue(1, "9X", "COPY PCONTROL.");
  }
  // Slot 2 fits both paths: slot 1 holds the perform of B0-INITIALIZE or, after the flush above,
  // the COPY of PCONTROL.
  queue(2, "SC", "B0-INITIALIZE");
  flushStatementQueue();
  commentBlock("XC120");

  const bool overhead = lk().is(BEGIN_STORAGE_OPTION, "Y");  // STANDARD-OVERHEAD-OPTION
  if (!overhead && (lk().is(DISPLAY_SET_NAME, "CALLED") || lk().is(DISPLAY_SET_NAME, "JLKXX"))) {
    queue(1, "IS", "WNAME-FIRST");
    queue(2, "MX", "WNAME-FIRST");
    flushStatementQueue();
  }
  if (!overhead && !lk().blank(JLKXX_PROGRAM)) statement("M1", "JLKXX-OPEN-SW");  // CALLED-MODULES-OPTION
  dateSwitchMove();
  // This call must precede currentDateAndTime(), which tests the two switches set here.
  nogenComments();
  currentDateAndTime();
  compileStamp();
}

// Options B3 and B4 keep the accepts of the current date and time out.
void VKRCX::nogenComments() {
  // The presence of the option alone decides; its text is not looked at.
  nogenDateSw_ = readDesignOption("B3") ? 'Y' : 'N';
  if (nogenDateSw_ == 'Y')
    commentLines('2', "NOGENGETACCEPTDATE COMMAND USED.", "ACCEPT OF CURRENT DATE NOT GENERATED.");
  nogenTimeSw_ = readDesignOption("B4") ? 'Y' : 'N';
  if (nogenTimeSw_ == 'Y')
    commentLines('2', "NOGENGETACCEPTTIME COMMAND USED.", "ACCEPT OF CURRENT TIME NOT GENERATED.");
}

void VKRCX::currentDateAndTime() {
  // COBOL-II has no CURRENT-DATE or TIME-OF-DAY register, so there the values come from ACCEPT
  // statements instead of moves.
  const bool cobol2OrPer = lk().is(DIALECT_OPTION, "COBOL-II.") || lk().is(PERIOD_OPTION, "PER");
  const bool mbp = lk().is(DIALECT_OPTION, "MBP-COBOL.");
  const bool per = lk().is(PERIOD_OPTION, "PER");
  const bool system = lk().is(SYSTEM_OPTION, "OS.") || lk().is(SYSTEM_OPTION, "DOS.");
  if (lk().is(DATE_EDIT_SW, "X")) {
    if (cobol2OrPer) {
      if (nogenDateSw_ == 'N') prefixedSourceLine("9XACCEPT #####-ACCEPT-DATE FROM DATE.");
    } else if (mbp) {
      prefixedSourceLine("9XACCEPT #####-ACCEPT-DATE FROM DATE.");
    } else if (!per) {
      statement("M ", "CURRENT-DATE", "WNAME-ACCEPT-DATE");
    }
    // The month, day and year are moved one by one, since the accepted date has them in another
    // order than the edited date.
    if (nogenDateSw_ == 'N') {
      queue(1, "M ", "WNAME-ACCEPT-DATE-MO", "WNAME-ACCEPT-DATE-N-MO");
      queue(2, "M ", "WNAME-ACCEPT-DATE-DY", "WNAME-ACCEPT-DATE-N-DY");
      queue(3, "M ", "WNAME-ACCEPT-DATE-YR", "WNAME-ACCEPT-DATE-N-YR");
      flushStatementQueue();
    }
  }
  if (lk().is(TIME_EDIT_SW, "X")) {
    if (cobol2OrPer) {
      if (nogenTimeSw_ == 'N') prefixedSourceLine("9XACCEPT #####-ACCEPT-TIME FROM TIME.");
    } else if (!mbp && system && !per) {
      statement("M ", "TIME-OF-DAY", "WNAME-ACCEPT-TIME");
    }
    if (system && nogenTimeSw_ == 'N') {
      queue(1, "M ", "WNAME-ACCEPT-TIME-HR", "WNAME-ACCEPT-TIME-FULL-HR");
      queue(2, "M ", "WNAME-ACCEPT-TIME-MN", "WNAME-ACCEPT-TIME-FULL-MN");
      queue(3, "M ", "WNAME-ACCEPT-TIME-SC", "WNAME-ACCEPT-TIME-FULL-SC");
      flushStatementQueue();
    }
  }
}

// The program's name and compile date and time into XX-DISPLAY-H, then its
// display.
void VKRCX::compileStamp() {
  const bool system = lk().is(SYSTEM_OPTION, "OS.") || lk().is(SYSTEM_OPTION, "DOS.");
  // All three conditions are needed: the overhead option, an OS or DOS system, and the display
  // copy.
  if (!lk().is(BEGIN_STORAGE_OPTION, "Y") || !system || !lk().is(JLKXX_CALL_COPY, "Y")) return;  // DISPLAY-H-OPTION
  lk().set(RECORD_USE_TEXT, lk().text(GEN_PROGRAM_NAME));
  if (!lk().blank(UPGM_VALUE)) {  // PROGRAM-ID-NAME
    lk().set(RECORD_USE_TEXT.part(9, 8), "-");
    lk().set(RECORD_USE_TEXT.part(35, 24), lk().text(UPGM_VALUE).substr(0, 24));
    lk().move(MISC2_VALUE, UPGM_VALUE);
  } else {
    lk().move(MISC2_VALUE, GEN_PROGRAM_NAME);
  }
  // An MBP program gets no stamp statements, but RECORD_USE_TEXT and MISC2_VALUE have already been
  // set by this point.
  if (lk().is(DIALECT_OPTION, "MBP-COBOL.")) return;
  lk().move(TEXT_WORK, RECORD_USE_TEXT);  // NAME-BUILD-AREA
  call("VKRJX");
  // VKRK4 works on TEXT_WORK with the pair given here, so the pair must be set before the call;
  // procedureDivisionHeader() prepares its entry name in the same way.
  lk().set(ENCLOSE_PAIR, "\"\"");
  call("VKRK4");
  statement("M ", lk().text(TEXT_WORK).substr(0, 30), "XX-DISPLAY-H-PGM");
  queue(1, "M ", "WHEN-COMPILED", "WNAME-X-WHEN-COMPILED");
  queue(2, "M ", "WNAME-X-DATE-COMPILED", "XX-DISPLAY-H-DATE-COMPILED");
  flushStatementQueue();
  // The last move is laid out by hand so that endSentence() can close it: 2 characters of code and
  // 30 of sending field put the receiving field at offset 32.
  lk().set(STATEMENT_LINE, padded("M ", 2) + padded("WNAME-X-TIME-COMPILED", 30) + "XX-DISPLAY-H-TIME-COMPILED");
  endSentence();
  sentence("DS", "XX-DISPLAY-H");
}

}  // namespace vrx
