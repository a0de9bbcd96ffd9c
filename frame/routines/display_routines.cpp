// The translate-table routine (block XP750, when the program defines
// X4-BIT-TRANSLATE) and the display routine, section X1-DISPLAY, in one of
// its four forms: block XP725 for online CICS programs, a call of the
// section (the statement generators write the called module), a DISPLAY
// statement, or the display file JLKXX written line by line.
#include <algorithm>
#include <string>

#include "frame/routines/vksgx.h"

namespace vrx {

namespace {
constexpr uint32_t kFrameEntryWidth = 55;
constexpr uint32_t kQueueEntryWidth = 66;

// A statement text: operator, operand 1 (30), the rest (32).
std::string statementText(std::string_view op, std::string_view operand1, std::string_view rest) {
  std::string text(op);
  text.resize(2, ' ');
  text += operand1;
  text.resize(32, ' ');
  text += rest;
  text.resize(kQueueEntryWidth, ' ');
  return text;
}
}  // namespace

void VKSGX::translateAndDisplayRoutines() {
  // The translate-table routine.
  lk().setNum(NAME_TABLE_INDEX, 1);
  const long long room = FRAME_TABLE_COUNT.off / kFrameEntryWidth;
  const long long count = std::min(lk().num(FRAME_TABLE_COUNT), room);
  for (long long n = 1; n <= count; ++n) {
    lk().setNum(NAME_TABLE_INDEX, n);
    if (!lk().is(FRAME_TABLE_NAME.entry(static_cast<uint32_t>(n), kFrameEntryWidth), "X4-BIT-TRANSLATE")) continue;
    dialectWordStep();
    expand("XP750");
    dialectWordRestore();
    break;
  }

  // The display routine.
  const bool idms = lk().is(DATABASE_OPTION, "IDMS.") && lk().is(TP_MONITOR_OPTION, "IDMS.");
  if (!lk().is(JLKXX_CALL_COPY, "Y") || idms) return;  // DISPLAY-H-OPTION
  statement("SCX1-DISPLAY");
  lk().set(MEMBER_NAME, "XC300");
  call("VKX8");
  const bool online = lk().is(TP_PROGRAM_SW, "X");  // ONLINE-PROGRAM-SW
  if (online && (lk().is(TP_MONITOR_OPTION, "IMS.") || lk().is(TP_MONITOR_OPTION, "ISPF."))) return;
  lk().clear(MEMBER_WORDS);

  if (online && lk().is(TP_MONITOR_OPTION, "CICS.")) {
    expand("XP725");
    lk().clear(MEMBER_WORDS);
    call("VKT9");
    return;
  }
  if (!lk().blank(JLKXX_PROGRAM)) {  // CALLED-MODULES-OPTION
    statement("DOX1-DISPLAY");
    call("VKT9");
    return;
  }
  if (lk().is(DISPLAY_SET_OPTION, "%DISPLAY")) {  // DISPLAY-PROGRAM-OPTION
    put("DISPLAY XX-DISPLAY-ALL.");
    return;
  }

  // The display file: opened at the first display, written, counted.
  const std::string entries[] = {statementText("IF", "JLKXX-OPEN-SW", "NE!1!"),
                                 statementText("M ", "!1!", "IT"),
                                 statementText("MZ", "JLKXX-COUNT", "")};
  for (uint32_t n = 1; n <= 3; ++n)
    lk().set(STATEMENT_QUEUE.part((n - 1) * kQueueEntryWidth + 1, kQueueEntryWidth), entries[n - 1]);
  flushStatementQueue();
  lk().set(BASE_NAME_BLOCK, "JLKXX");  // RECORD-NAME
  lk().set(OPERAND_2, "OUTPUT");       // OPEN-MODE-WORD
  lk().set(SENTENCE_END, '.');
  // The open request looks at the unit and its access kind: they are the
  // display file's here, not those of the last unit an access section left
  // (an APPC conversation's would open the conversation instead).
  const std::string unit(lk().text(GNAME_PREFIX)), kind(lk().text(ACCESS_KIND));
  lk().set(GNAME_PREFIX, "JLKXX");  // UNIT-NAME
  lk().clear(ACCESS_KIND);
  call("VKWAX");
  lk().set(GNAME_PREFIX, unit);
  lk().set(ACCESS_KIND, kind);
  put("WRITE JLKXX-R FROM XX-DISPLAY-ALL");
  lk().set(LINE_AREA_CODE, '3');
  put("AFTER ADVANCING 1 LINES.");
  lk().set(LINE_AREA_CODE, '2');
  statement("+1JLKXX-COUNT");
  call("VKT9");
}

}  // namespace vrx
