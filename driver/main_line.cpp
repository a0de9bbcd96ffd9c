// The main-line section head of the generated procedure: the display-set
// program's main line, or the PERFORMs of the program's sorts in the order
// H2, HB, HK, HS, each after the first behind the abort test. Also the
// small request steps the procedure paragraphs share.
#include "common/records.h"
#include "driver/procedure_fields.h"
#include "driver/vrxag.h"

namespace vrx {

std::string GenerationRun::request(std::string_view first, std::string_view second) {
  if (second.empty()) return std::string(first);
  return padded(first, 32) + std::string(second);
}

void GenerationRun::statement(std::string_view text) {
  lk().set(STATEMENT_LINE, text);
  callProgram("VKVXY");
}

void GenerationRun::sentence(std::string_view text) {
  lk().set(STATEMENT_LINE, text);
  translateSentence();
}

void GenerationRun::queueEntry(uint32_t n, std::string_view text) {
  lk().set(STATEMENT_QUEUE.part((n - 1) * 66 + 1, 66), text);
}

void GenerationRun::queue(std::initializer_list<std::string_view> entries) {
  uint32_t n = 1;
  for (std::string_view e : entries) queueEntry(n++, e);
  translateQueue();
}

bool GenerationRun::kindExists(std::string_view kind) {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "  ");
  lk().set(ATTRIBUTE_CODE, kind);
  call("VKIO    G5X   ");
  return lk().blank(JLGAB_FOUND_SW);
}

void GenerationRun::mainLineHead() {
  frameMainLine_ = false;
  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) {
    frameMainLine_ = true;
    queue({"SCM1-MAINLINE", request("IFXX-DISPLAY-OPEN-SW", "EQ!C!"), "XT", "EL",
           request("M XX-DISPLAY-LINK", "XX-DISPLAY-ALL")});
    sentence("DOX1-DISPLAY");
    return;
  }
  for (std::string_view kind : {"H2", "HB", "HK", "HS"}) {
    if (!kindExists(kind)) continue;
    const std::string sortName(lk().text(JLGAB_TEXT).substr(0, 30));
    if (kind == "H2") {
      frameMainLine_ = true;
      statement("SCM1-MAINLINE");
    } else {
      statement("NZWNAME-ABORT");
      sentence("XT");
    }
    lk().set(STATEMENT_TARGET, sortName);
    statement("DOY-SORT");
  }
  callProgram("VKT9");
}

}  // namespace vrx
