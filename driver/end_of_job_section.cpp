// The end-of-job section Z1-EOJ of the generated program: table stores of
// paging programs, the abort routine, the closes of the program's files,
// the batch end message, the IDMS abort checks, abend handling, the SQL
// commit, and then the end of the main procedure: the CICS transfer of
// control or return, the boilerplate of scratchpad and pseudo-conversational
// programs, the designer's own end-of-job lines, PG999 and GOBACK.
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/procedure_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

// The member name travels in the linkage field MEMBER_NAME, not as a parameter, so it must be set
// before VKX7 is called.
void GenerationRun::boilerplate(std::string_view member) {
  lk().set(MEMBER_NAME, member);
  callProgram("VKX7");
}

// Moves the one-digit area code by `by` and holds it within 0 to 9; a code that is no digit stays
// as it is. At the ends a pair of shifts does not cancel out: '9' plus 1 stays '9', and minus 1
// then gives '8'.
void GenerationRun::shiftLineArea(int by) {
  const char c = lk().ch(LINE_AREA_CODE);
  if (c < '0' || c > '9') return;
  const int v = c - '0' + by;
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + (v < 0 ? 0 : v > 9 ? 9 : v)));
}

// A sentence that ended closes every condition.
void GenerationRun::closeConditionsAtSentenceEnd() {
  // With any other sentence end the conditions are still open, so both depths and the line area
  // must stay as they are.
  if (lk().ch(SENTENCE_END) != '.' && lk().ch(SENTENCE_END) != ';') return;
  lk().set(CONDITION_DEPTH, "00");
  lk().set(CONDITION_DEPTH_2, "00");
  lk().set(LINE_AREA_CODE, '2');
}

// The head must run first: it may set DISPLAY_SET_SW, which decides the closing VKT9 call, and it
// leaves MEMBER_WORDS set for the second half.
void GenerationRun::endOfJobSection() {
  endOfJobHead();
  endOfMainProcedure();
}

void GenerationRun::endOfJobHead() {
  const bool tp = underTpMonitor();
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS.");
  const bool ispf = lk().is(TP_MONITOR_OPTION, "ISPF.");
  const bool paging = tp && (cics || ispf) && lk().ch(NO_INDEX_VSAM_SW) == 'X';

  if (paging) {
    boilerplate("XQ140");
    const std::string_view used = lk().text(TABLE_USED_SW);
    // The position in the switch field gives the table letter, counted from B: an 'X' in the third
    // position (n = 2) gives D, hence VRJTD-ITEM and DOW1-STORE-PAGE-VRGTD.
    for (std::size_t n = 0; n < used.size(); ++n) {
      if (used[n] != 'X') continue;
      const std::string letter(1, static_cast<char>('B' + n));
      queueEntry(1, "NZVRJT" + letter + "-ITEM");
      lk().set(STATEMENT_LINE, request("M VRJT" + letter + "-ITEM", "VRGCT-VRGT" + letter + "-CURRENT-ITEM"));
      queueEntry(2, lk().text(STATEMENT_LINE));
      translateQueue();
      sentence("DOW1-STORE-PAGE-VRGT" + letter);
    }
  }
  if (tp) {
    if (cics) lk().set(MEMBER_WORDS, "CICS");
    if (ispf) lk().set(MEMBER_WORDS, "ISPF");
    if (paging) boilerplate("XQ141");
  }
  lk().clear(MEMBER_WORDS);
  lk().set(CONTENTS_KEYWORD, "EOJ");
  callProgram("VKT1C");
  lk().set(SENTENCE_END, '.');
  if (lk().ch(IDMS_MOVE_SW) == 'X') put("COPY IDMS IDMSMOVE.");
  statement("SCZ1-EOJ");

  // Each abend value that is filled goes through the name fix-up by way of SUBST_WORD and is
  // stored back, cut to 30 characters. Blank ones are skipped and stay blank, which
  // abendHandling() relies on to choose its member.
  for (const Field& parm : {ABND1_VALUE, ABND2_VALUE, ABND3_VALUE, ABND4_VALUE}) {
    if (lk().blank(parm)) continue;
    lk().set(SUBST_WORD, lk().text(parm));
    nameWordFixup();
    lk().set(parm, lk().text(SUBST_WORD).substr(0, 30));
  }
  lk().set(MEMBER_NAME, "XC900");
  callProgram("VKX8");

  // Both a blank option and the word NONE mean that there is no abort routine;
  // endOfMainProcedure() makes the same test for its closing call.
  if (!lk().blank(OPTION_TEXT_1) && !lk().is(OPTION_TEXT_1, "NONE")) {
    const std::string abort = "DO" + std::string(trimRight(lk().text(OPTION_TEXT_1)));
    if (tp && cics) {
      statement("NZWNAME-ABORT");
      sentence(abort);
    } else {
      queue({"NZWNAME-ABORT", abort, "IZWNAME-ABORT"});
      sentence("XT");
    }
  }
  if (paging) statement("DOZ1-EOJ-PAGING");
  if (siteIs(lk(), Site::ReportSkip)) {
    for (uint32_t n = 1; n <= 4; ++n) queueEntry(n, siteStatement(n));
    translateQueue();
  }
  if (!(ispf && tp)) reportFileCloses();
  closeConditionsAtSentenceEnd();

  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) {
    statement(request("IFXX-DISPLAY-OPEN-SW", "NE!C!"));
    sentence("GOZ1-EOJ-999");
  }
  if (!tp) {
    lk().set(TEMPLATE_LINE, "DS!##### - EOJ!");
    lk().set(OPERAND_SLOT_1, lk().text(GEN_PROGRAM_NAME));
    translateSentence();
    if (lk().ch(JLKXX_CALL_COPY) == 'Y' && !lk().is(DISPLAY_SET_OPTION, "%DISPLAY")) {
      statement(request("IFJLKXX-OPEN-SW", "= !1!"));
      lk().set(BASE_NAME.part(1, 85), "JLKXX");
      lk().set(SENTENCE_END, '.');
      callProgram("VKWBX");
    }
  }
  if (siteIs(lk(), Site::SeqDevice)) {
    // Besides its use here, this switch later suppresses the VKT9 call of a COBOL-II program,
    // unless an abort routine in batch or IMS keeps it.
    lk().set(DISPLAY_SET_SW, 'X');
    if (lk().ch(PARMDATA_SW) == 'X') statement("RUDA000600");
  }
  // The database option is kept with its closing period ("IDMS."), so the
  // checks compare with that word.
  if (lk().is(DATABASE_OPTION, "IDMS.") && lk().ch(IDMS_RECORD_SW) == 'X') {
    lk().set(COMMENT_LINE, "ISSUE CHECKS FOR ABORT LEVEL");
    lk().set(COMMENT_STYLE, '2');
    callProgram("VKT1A");
    statement("IZWNAME-ABORT");
    put("FINISH");
    statement("EL");
    shiftLineArea(-1);
    // Second test, reached when the abort level is not zero: level 3 takes ROLLBACK CONTINUE,
    // level 5 and above the plain ROLLBACK.
    statement(request("IFWNAME-ABORT", "LT5"));
    put("ROLLBACK CONTINUE");
    queue({"MZWNAME-ABORT", "EL"});
    put("ROLLBACK.");
    sentence("ES");
    closeConditionsAtSentenceEnd();
    callProgram("VKT1B");
  }
  abendHandling(tp);

  // The lookup stands last because it reads a design record into the JLGAD area; it runs only when
  // the database, batch and header tests have passed.
  if ((lk().is(DATABASE_OPTION, "SYBASE.") || lk().is(DATABASE_OPTION, "ORACLE.")) && !tp &&
      lk().ch(HEADER_USING_SW) != 'X' && lookUp('M', programOwner(), "DB")) {
    queue(
        {"* COMMIT ON NORMAL TERMINATION", "IZWNAME-ABORT", "9XEXEC SQL", "9X  COMMIT WORK", "9XEND-EXEC."});
  }
  if (tp && lk().is(TP_MONITOR_OPTION, "IMS.")) boilerplate("XP910");
  // Stays set for the boilerplate members of endOfMainProcedure(), until transferOfControl()
  // clears it.
  lk().set(MEMBER_WORDS, lk().ch(LOCATE_MODE_SW) == 'L' ? "LOC" : "MOVE");
  if (tp && cics && cicsMapSw_ == 'Y') {
    lk().set(OPERAND_SLOT_1, lk().text(WNAME_PREFIX));
    put("IF %-WHEN-TO-GOBACK NOT = SPACES");
    shiftLineArea(1);
    // The prefix is loaded again so that the second line does not depend on what the put before it
    // left in the slot.
    lk().set(OPERAND_SLOT_1, lk().text(WNAME_PREFIX));
    put("AND %-ABORT = ZEROES");
    put("GOBACK.");
    shiftLineArea(-1);
  }
}

void GenerationRun::abendHandling(bool tp) {
  // Under a TP monitor only option D gets abend handling; in batch every option goes on.
  if (tp && !lk().is(ABEND_OPTION, "D")) return;
  statement("NZWNAME-ABORT");
  if (lk().is(ABEND_OPTION, "N") || lk().is(ABEND_OPTION, "A")) {
    const bool mbp = lk().is(DIALECT_OPTION, "MBP-COBOL.");
    // MBP-COBOL takes the GO999 way even under OS. Option N or A on a system that is neither OS
    // nor DOS, without MBP, matches neither branch and falls through to the boilerplate member
    // below.
    if (lk().is(SYSTEM_OPTION, "OS.") && !mbp) {
      lk().set(STATEMENT_LINE, request("M WNAME-ABORT", "RETURN-CODE"));
      lk().set(SENTENCE_END, '.');
      callProgram("VKVXY");
      return;
    }
    if (lk().is(SYSTEM_OPTION, "DOS.") || mbp) {
      lk().set(STATEMENT_LINE, "GO999");
      lk().set(SENTENCE_END, '.');
      callProgram("VKVXY");
      return;
    }
  }
  if (lk().is(ABEND_OPTION, "D")) {
    // The MOVE keeps the sentence open: a period after it would close the
    // abort test and leave the DIVIDE to end every run, aborted or not.
    queueEntry(1, "9XMOVE ZEROS TO COUNT1");
    lk().set(SENTENCE_END, ' ');
    translateQueue();
    queueEntry(1, "9XDIVIDE COUNT1 INTO COUNT2.");
    lk().set(SENTENCE_END, '.');
    translateQueue();
    return;
  }
  // The first blank value decides, so the values must be filled from the front: with 1 and 2
  // filled and 3 blank the member is XP917, even if 4 is filled.
  const char* member = lk().blank(ABND1_VALUE)   ? "XP915"
                       : lk().blank(ABND2_VALUE) ? "XP916"
                       : lk().blank(ABND3_VALUE) ? "XP917"
                       : lk().blank(ABND4_VALUE) ? "XP918"
                                                 : "XP919";
  boilerplate(member);
}

void GenerationRun::endOfMainProcedure() {
  const bool tp = underTpMonitor();
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS.");
  const bool abendA = lk().is(ABEND_OPTION, "A");
  const bool scratchpad = lk().is(PROGRAM_STYLE, "SCRATCHPAD");
  if (scratchpad) boilerplate("XP905");
  // This test and the next exclude each other through option A, so at most one transfer of control
  // is written. A scratchpad program gets one only with option A, after its XP905.
  if (!scratchpad && !abendA && tp && cics) {
    boilerplate("XP900");
    transferOfControl();
  }
  if (abendA && tp && cics) {
    boilerplate("XP904");
    transferOfControl();
  }
  if (lk().is(PROGRAM_STYLE, "PSEUDO") && lk().is(TP_MONITOR_OPTION, "IMS.")) boilerplate("XP790");
  copyUserLines("Z1-EOJ", 'L');
  statement("PG999");
  if (lk().is(TP_MONITOR_OPTION, "ISPF.") && tp) {
    boilerplate("XP792");
    statement(request("M WNAME-WHAT-TO-PASS", "DFHCOMMAREA"));
  }
  put("GOBACK.");

  const bool cobol2 = lk().is(DIALECT_OPTION, "COBOL-II.");
  const bool abortRoutine = !lk().blank(OPTION_TEXT_1) && !lk().is(OPTION_TEXT_1, "NONE");
  // The call is the default, and without COBOL-II it is always made. The order of the tests
  // matters: a batch or IMS program with an abort routine keeps the call even when DISPLAY_SET_SW
  // is 'X', because those branches come before the two that drop it. A COBOL-II program under CICS
  // ends without it.
  bool closingCall = true;
  if (!tp && abortRoutine && cobol2)
    closingCall = true;
  else if (lk().is(TP_MONITOR_OPTION, "IMS.") && abortRoutine && cobol2)
    closingCall = true;
  else if (lk().ch(DISPLAY_SET_SW) == 'X' && cobol2)
    closingCall = false;
  else if (tp && cics && cobol2)
    closingCall = false;
  if (!closingCall) return;
  lk().clear(GENERATION_MODE);
  callProgram("VKT9");
}

// The end of a CICS program: XCTL to the program its W2 record names, or
// RETURN without one.
void GenerationRun::transferOfControl() {
  lk().clear(MEMBER_WORDS);
  // A successful lookup leaves the W2 record in JLGAD_TEXT, which supplies the program name below;
  // nothing may read another JLGAD record in between.
  if (lookUp('M', programOwner(), "W2")) {
    put("EXEC CICS XCTL");
    shiftLineArea(1);
    lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT));
    put("PROGRAM  (!%!)");
    put("END-EXEC.");
  } else {
    put("EXEC CICS RETURN");
    put("    END-EXEC.");
  }
}

}  // namespace vrx
