// The COPY statement of a "W$" design record and its continuation records
// (SUPPRESS, REPLACING ... BY ...): one generated line per record, only the
// last with the statement's period. The record after the group is left
// current (JLGAD-END-SW "X" when the records ended).
#include <algorithm>

#include "frame/skeleton/vkrcx.h"

namespace vrx {

void VKRCX::copyGroup() {
  auto text = [this] { return lk().text(JLGAD_TEXT).substr(0, 66); };
  auto isCopy = [&] { return lk().blank(JLGAD_FOUND_SW) && text().starts_with("W$"); };
  auto isContinuation = [&] { return lk().blank(JLGAD_FOUND_SW) && text().starts_with("  "); };
  // The line so far without its period: the statement goes on.
  auto putOpen = [this] {
    std::string line(lk().text(TEMPLATE_LINE));
    std::replace(line.begin(), line.end(), '.', ' ');
    put(line);
  };
  while (isCopy()) {
    const std::string member(text().substr(2, 30));
    const std::string library(text().substr(32, 34));
    if (isBlank(library)) {
      lk().set(TEMPLATE_LINE, "COPY %.");
      lk().set(OPERAND_SLOT_1, member);
      call("VKRK5");
    } else {
      lk().set(TEMPLATE_LINE, "COPY % OF ?.");
      lk().set(OPERAND_SLOT_1, member);
      lk().set(OPERAND_SLOT_2, library);
      call("VKRK5A");
    }
    readNextRecord();
    if (!isContinuation()) {
      call("VKIO    PJLGAZ");
      continue;  // another W$ record starts its own statement
    }
    putOpen();
    if (equalsPadded(text().substr(2, 30), "SUPPRESS")) {
      lk().set(TEMPLATE_LINE, "SUPPRESS.");
      readNextRecord();
      if (!isContinuation()) {
        call("VKIO    PJLGAZ");
        continue;
      }
      putOpen();
    }
    if (equalsPadded(text().substr(2, 30), "REPLACING")) {
      lk().set(TEMPLATE_LINE, "REPLACING  % BY ?.");
      lk().set(OPERAND_SLOT_1, text().substr(32, 34));
      if (readNextRecord()) {
        lk().set(OPERAND_SLOT_2, text().substr(2, 30));
        call("VKRK5A");
        call("VKIO    PJLGAZ");
        readNextRecord();
      } else {
        call("VKIO    PJLGAZ");
      }
    }
  }
}

}  // namespace vrx
