// The frame driver's IDMS bind statements of the initialisation prologue:
// the run unit, each data-base record the program uses, and under IDMS-DC
// the map; or the subschema's bind member in LR and mixed mode.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

void VKRCX::idmsBindStatements() {
  lk().set(COMMENT_LINE.entry(1, 62), "BIND ALL RECORDS USED BY PROGRAM.");
  lk().set(COMMENT_STYLE, '2');
  lk().set(QUEUE_COMMENT_SW, 'X');  // STATEMENT-COMMENT-SW
  if (readProgramRecords("SC")) {
    const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
    if (equalsPadded(text, "MIXED") || equalsPadded(text, "LR")) {
      call("VKT1A");
      put("COPY IDMS SUBSCHEMA-BINDS.");
      return;
    }
  }
  queue(1, "M ", "!DB!", "DMSXX-DATA-BASE-TYPE");
  queue(2, "M ", "!BD!", "DMSXX-ROUTINE");
  flushStatementQueue();

  auto failurePoint = [this] {
    const long long n = allDigits(lk().text(ACCESS_POINT_NUMBER)) ? lk().num(ACCESS_POINT_NUMBER) : 0;
    lk().setNum(ACCESS_POINT_NUMBER, (n + 1) % 10000);  // FAILURE-POINT-COUNT
    statement("M ", lk().text(ACCESS_POINT_NUMBER), "WNAME-DL1-FAILURE");
  };
  auto errorTest = [this] {
    queue(1, "NZ", "ERROR-STATUS");
    queue(2, "M ", "ERROR-STATUS", "DMSXX-RETURN-CODE-X");
    flushStatementQueue();
  };
  for (std::string_view kind : {"A2", "B2", "C2"}) {
    if (lk().blank(RUN_UNIT_BOUND_SW)) {
      lk().set(RUN_UNIT_BOUND_SW, 'X');
      failurePoint();
      lk().set(PROGRAM_ID_LITERAL, "!" + std::string(lk().text(GEN_PROGRAM_NAME).substr(0, 5)) + "!");
      put("MOVE % TO PROGRAM-NAME.", lk().text(PROGRAM_ID_LITERAL));
      put("BIND RUN-UNIT.");
      errorTest();
      lk().set(SENTENCE_END, '.');
      lk().set(BASE_NAME_BLOCK, "G-ACC-ERRORS");  // RECORD-NAME
      // The flushed MOVE leaves its target in operand 2, which VKV8 would
      // take for the end of a THRU range.
      lk().clear(OPERAND_2);
      call("VKV8");
    }
    setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), kind, 0);
    lk().set(JLGAB_START_SW, '1');
    for (call("VKIO    GJLGAB"); lk().blank(JLGAB_FOUND_SW); call("VKIO    GJLGAB")) {
      lk().set(JLGAB_START_SW, 'N');
      const std::string usage(lk().text(JLGAB_TEXT).substr(0, 66));
      lk().set(RECORD_USE_TEXT, usage);
      const std::string name = usage.substr(0, 8);
      const std::string_view cls = std::string_view(usage).substr(16, 6);
      if (!(isBlank(cls) || equalsPadded(cls, "DB") || equalsPadded(cls, "DBL"))) continue;
      setDesignKey(lk(), JLGAD_KEY, 'L', name, "  ", 0);
      lk().set(ATTRIBUTE_CODE, "P1");
      call("VKIO    G9X   ");
      const std::string_view p1 = lk().text(JLGAD_TEXT).substr(0, 66);
      if (!lk().blank(JLGAD_FOUND_SW) || !(equalsPadded(p1, "DB") || equalsPadded(p1, "DBL"))) continue;
      failurePoint();
      setDesignKey(lk(), JLGAD_KEY, 'L', name, "  ", 0);
      lk().set(ATTRIBUTE_CODE, "R2");
      call("VKIO    G9X   ");
      // A record without its R2 record has no name to bind.
      if (!lk().blank(JLGAD_FOUND_SW)) continue;
      const std::string r2(lk().text(JLGAD_TEXT).substr(0, 66));
      if (equalsPadded(std::string_view(r2).substr(32, 34), "INDEX")) continue;
      put("BIND %.", r2.substr(0, 30));
      errorTest();
      lk().set(STATEMENT_LINE, "DOG-ACC-ERRORS");
      endSentence();
    }
  }
  if (lk().is(TP_MONITOR_OPTION, "IDMS. ")) {
    put("BIND MAP %.", lk().text(CNAME_PREFIX));
    lk().move(OPERAND_SLOT_2, CNAME_PREFIX);
    put("BIND MAP % RECORD ?M.", lk().text(CNAME_PREFIX));
    errorTest();
    lk().set(STATEMENT_LINE, "DOG-ACC-ERRORS");
    endSentence();
  }
  if (lk().is(OPTION_DIGIT_1, "0") || lk().is(OPTION_DIGIT_1, "1")) call("VKT1B");  // COMMENTARY-LEVEL
}

}  // namespace vrx
