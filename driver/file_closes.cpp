// The closes in the generated end of job: the report files, then every
// input, output and update file by its access kind (an open-switch test,
// the close operation code and the file's close routine), databases, and
// the disconnect of conversations through their run-time routine.
#include "common/records.h"
#include "common/text.h"
#include "driver/file_fields.h"
#include "driver/procedure_fields.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

void GenerationRun::reportFileCloses() {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "D2");
  lk().set(JLGAB_START_SW, '1');
  lk().clear(REPORT_LOOP_SW);
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    lk().set(REPORT_LOOP_SW, 'X');
    callProgram("VKRHX");
    if (lk().blank(REPORT_SKIPPED_SW)) {
      boilerplate("XP275");
    } else if (lk().blank(REPORT_CLOSE_DONE_SW)) {
      lk().move(KNAME_PREFIX, REPORT_PREFIX);
      queue({request("IFKNAME-OPEN-SW", "EQ!1!"), request("M !C!", "KNAME-OP-CODE")});
      lk().set(TEMPLATE_LINE, "DOG-WRITE-#####");
      lk().set(OPERAND_SLOT_1, "KNAME");
      lk().set(REPORT_CLOSE_DONE_SW, 'X');
      translateSentence();
    }
    lk().set(JLGAB_START_SW, 'N');
  }
  lk().set(LINE_AREA_CODE, '2');
  for (std::string_view kind : {"A2", "B2", "C2"}) fileCloses(kind);
}

void GenerationRun::fileCloses(std::string_view kind) {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), kind);
  lk().set(JLGAB_START_SW, '1');
  const bool cicsProgram = underTpMonitor() && lk().is(TP_MONITOR_OPTION, "CICS.");
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW) || lk().text(JLGAB_RECORD)[72] == 'Y') return;
    lk().set(JLGAB_START_SW, 'N');
    if (lk().text(JLGAB_TEXT)[0] == ' ') continue;
    callProgram("VKRGX");
    lk().move(OBJECT_RECORD_NAME, RECORD_USE_TEXT.part(23, 5));
    lk().clear(JLGAD_TEXT);
    const std::string access(lk().text(ACCESS_KIND));
    if (cicsProgram && oneOfPadded(access, {"VI", "VS", "IS", "IR"})) statement("FRGNAME");

    const bool database = oneOfPadded(access, {"DB", "DBU", "LIST", "TV"});
    if (oneOfPadded(access, {"SORT",   "RECORD",  "TABLE",   "CICS", "LINK",   "IMS",   "TP",
                       "TPS",    "QUEUE",   "TR",      "RECA", "LINKA",  "ISPF",  "LINKT",
                       "LINK01", "SCRATCH", "STORAGE", "LINE", "SCRTCH", "STORE", "DBL"}) ||
        (oneOfPadded(access, {"DB"}) && lk().is(DATABASE_OPTION, "IDMS.")) ||
        (oneOfPadded(access, {"TV"}) && lk().ch(IDMS_SCHEMA_SW) == 'X') || (cicsProgram && !database))
      continue;

    if (database) {
      openSwitchTest();
      if (cicsProgram) statement(request("NDDMSXX-OPEN-SW", "= !1!"));
      statement(request("M !C!", "JNAME-OP-CODE"));
      lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));
      if (lk().ch(WS_COPY_SW) == 'X' || lk().is(IMS_PROGRAM_KIND, "CALLED")) {
        statement("DOG-ACC");
        // the sentence that follows takes this template as its statement
        lk().set(TEMPLATE_LINE, "MS%-OP-CODE");
        lk().set(OPERAND_SLOT_1, "JNAME");
        lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));
      }
      sentence("DOG-ACC");
      continue;
    }
    if (kind == "B2") {
      lk().set(LINE_AREA_CODE, '2');
      if (oneOfPadded(access,
                {"VS", "VI", "RS", "RR", "GI", "GS", "SEQ", "TAPE", "DIRECT", "CARD", "SEQSC", "SEQNC"}))
        statement(request("IFJNAME-OPEN-SW", "= !1!"));
      statement(request("M !C!", "JNAME-OP-CODE"));
      closeRoutine(access, "DOG-WRITE");
      continue;
    }
    if (oneOfPadded(access, {"CPI-C", "NPIPE", "EHLLAPI"})) {
      disconnect(access);
      continue;
    }
    queue({request("IFJNAME-OPEN-SW", "= !1!"), request("M !C!", "JNAME-OP-CODE")});
    closeRoutine(access, "DOG-READ");
  }
}

// The open-switch test of a database or conversation close: the statement
// is filled with the file's name prefix.
void GenerationRun::openSwitchTest() {
  const std::string test = request("IFJNAME-OPEN-SW", "= !1!");
  lk().set(STATEMENT_LINE, test);
  lk().set(TEMPLATE_LINE, test);
  lk().set(OPERAND_SLOT_1, lk().text(BASE_NAME).substr(0, 5));
  lk().set(LINE_AREA_CODE, '2');
  callProgram("VKVXY");
}

// The close routine as a sentence: DOG-ACC-APPC for APPC, DOG-ACC for the
// kinds with an access routine, otherwise the file's write or read routine.
void GenerationRun::closeRoutine(std::string_view access, std::string_view fileRoutine) {
  if (oneOfPadded(access, {"APPC"})) {
    lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));
    sentence("DOG-ACC-APPC");
  } else if (oneOfPadded(access, {"VI", "VS", "RR", "RS", "IR", "IS", "GI", "GS"})) {
    lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));
    sentence("DOG-ACC");
  } else {
    lk().set(STATEMENT_TARGET, lk().text(JNAME_PREFIX));
    sentence(fileRoutine);
  }
}

// A conversation: open-switch test, a DISCONNECT comment, the action code
// and the call of its run-time routine.
void GenerationRun::disconnect(std::string_view access) {
  openSwitchTest();
  lk().set(OPERAND_SLOT_1, lk().text(ACCESS_KIND));
  lk().set(OPERAND_SLOT_2, lk().text(GNAME_PREFIX));
  lk().set(TEMPLATE_LINE, "% DISCONNECT- #####");
  lk().set(COMMENT_STYLE, '2');
  callProgram("VKRK5A");
  lk().set(COMMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, 62));
  callProgram("VKT1A");

  lk().set(TEXT_WORK, "FR");
  lk().set(ENCLOSE_PAIR, "''");
  callProgram("VKRK4");
  // The quoted code is the source; the target is the action-code item of
  // the conversation's record, named by its J prefix. (Joining the two into
  // one name gave a MOVE without a target.)
  lk().set(BASE_NAME_BLOCK, trimRight(lk().text(TEXT_WORK).substr(0, 50)));
  lk().set(OPERAND_2, std::string(trimRight(lk().text(JNAME_PREFIX))) + "-ACTION-CODE");
  lk().clear(SENTENCE_END);  // the CALL below ends the open-switch sentence, not the MOVE
  callProgram("VKV1");

  lk().set(OPERAND_SLOT_1, lk().text(GNAME_PREFIX));
  const std::string_view routine = oneOfPadded(access, {"CPI-C"})     ? "CPICRT"
                                   : oneOfPadded(access, {"EHLLAPI"}) ? "EHLRTN"
                                                                : "NMPRTN";
  lk().set(TEMPLATE_LINE, "CALL '" + std::string(routine) + "' USING #####C.");
  callProgram("VKRK5A");
  putTemplate();
  lk().set(LINE_AREA_CODE, '2');
}

}  // namespace vrx
