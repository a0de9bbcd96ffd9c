// The frame driver's areas of the linkage section that come from the
// design: the scratchpad areas of the modules a conversational program
// carries, the record areas of the program's parameter files, and the
// moves of the prime length into the length fields of large queues.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

// One SCRATCHPAD-MAST-AREA per master record, one SCRATCHPAD-USER-AREA
// for all user records; VKRCX3 writes each module's pass area.
void VKRCX::scratchpadAreas() {
  lk().set(FRAME_CALL_SW, 'X');  // SCRATCHPAD-SW
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "S6", 0);
  lk().set(JLGAB_START_SW, '1');
  for (call("VKIO    GJLGAB"); lk().blank(JLGAB_FOUND_SW); call("VKIO    GJLGAB")) {
    lk().set(JLGAB_START_SW, 'N');
    const std::string text(lk().text(JLGAB_TEXT).substr(0, 64));
    lk().set(STATEMENT_LINE, text);
    const bool comment = text.starts_with("* ");
    if (lk().is(STATEMENT_OPERAND_2, "M")) {
      recordLevel("SCRATCHPAD-MAST-AREA");
      lk().set(GNAME_PREFIX, text.substr(0, 5));
      if (comment) continue;
      lk().set(MODULE_COPY_NAME, text.substr(0, 5));
      call("VKRCX3");
      continue;
    }
    if (!lk().is(SCRATCHPAD_USER_SW, "X")) {
      lk().set(SCRATCHPAD_USER_SW, 'X');
      recordLevel("SCRATCHPAD-USER-AREA");
    }
    lk().set(GNAME_PREFIX, text.substr(0, 5));
    if (comment) continue;
    const std::string_view member = std::string_view(text).substr(32, 30);
    lk().set(MODULE_COPY_NAME, isBlank(member) ? text.substr(0, 5) : std::string(member.substr(0, 8)));
    call("VKRCX3");
  }
  lk().set(FRAME_CALL_SW, ' ');
}

// Still to be built: the record areas of the program's files of one usage
// kind (COPY members, LINKT work items, 01 levels and the field items).
void VKRCX::recordAreas(std::string_view) {}

void VKRCX::queueLengthMoves(std::string_view usageKind) {
  const std::string callerKey(lk().text(JLGAD_RECORD_KEY));
  for (bool found = readProgramRecords(usageKind); found;) {
    const std::string usageKey(lk().text(JLGAD_RECORD_KEY));
    const std::string file(lk().text(JLGAD_TEXT).substr(0, 8));
    auto fileRecord = [&](std::string_view kind) {
      setDesignKey(lk(), JLGAD_KEY, 'K', file, kind, 0);
      lk().set(JLGAD_START_SW, '1');
      call("VKIO    GJLGAD");
      lk().set(JLGAD_START_SW, 'N');
      return lk().blank(JLGAD_FOUND_SW);
    };
    if (fileRecord("P1") && equalsPadded(lk().text(JLGAD_TEXT).substr(0, 32), "QUEUE") && fileRecord("P5")) {
      const std::string length(lk().text(JLGAD_TEXT).substr(0, 5));
      if (allDigits(length) && length > "09999") {
        lk().set(COMMENT_LINE.entry(1, 62), "PRIME QUEUE LENGTH OVER 9999");
        call("VKT1A");
        lk().set(OPERAND_SLOT_2, lk().text(JLGAD_TEXT).substr(0, 32));
        std::string name = file;
        name[2] = 'J';
        lk().set(TEMPLATE_LINE, "MOVE +? TO %-LENGTH.");
        lk().set(OPERAND_SLOT_1, name);
        call("VKRK5");
        call("VKIO    PJLGAZ");
      }
    }
    lk().set(SAVED_JLGAD_KEY, usageKey);
    readAgain(SAVED_JLGAD_KEY);
    found = readNextRecord();
  }
  lk().set(RT_KEY_SAVE, callerKey);  // JLGAD-KEY-SAVE
  readAgain(RT_KEY_SAVE);
}

}  // namespace vrx
