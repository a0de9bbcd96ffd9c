// COPY statements of the record layouts: a "W$" design record names a copy
// member (and its library); the option records after it add SUPPRESS and
// REPLACING lines. The statement reads ahead: on return the first record
// after it is current, and the item loop works it next.
#include <algorithm>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// Bound on the COPY statements written in a row.
constexpr int kCopyStatements = 1000;

}  // namespace

VKR8::Item VKR8::copyStatementItem() {
  if (!lk().is(DESIGN_RECORD_CODE, "W$")) return Item::GoOn;
  writeCopyStatement();
  // The record read ahead is worked next, without a read.
  lk().set(PREVIOUS_OP, "W$");  // PREVIOUS-RECORD-TYPE
  return Item::NextRecord;
}

bool VKR8::readNextDesignRecord() {
  lk().set(JLGAD_START_SW, 'N');
  callVkio("GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

// Reads the record after the held line and ends the line by it: another
// COPY record or the end of the options puts it as it is; an option record
// puts it without its periods.
VKR8::CopyEnd VKR8::endHeldLine(const std::string& held) {
  const bool found = readNextDesignRecord();
  lk().set(TEMPLATE_LINE, held);
  if (found && lk().is(DESIGN_RECORD_CODE, "W$")) {
    callVkio("PJLGAZ");
    return CopyEnd::NextCopy;
  }
  if (!found || !lk().blank(DESIGN_RECORD_CODE) || lk().is(DESIGN_RECORD_NAME, "MLENGTH")) {
    callVkio("PJLGAZ");
    return CopyEnd::Done;
  }
  std::string open = held;
  std::replace(open.begin(), open.end(), '.', ' ');
  lk().set(TEMPLATE_LINE, open);
  callVkio("PJLGAZ");
  return CopyEnd::Options;
}

void VKR8::writeCopyStatement() {
  for (int n = 0; n < kCopyStatements; ++n) {
    const std::string member(lk().text(DESIGN_RECORD_NAME));
    const std::string library(lk().text(DESIGN_RECORD_DATA).substr(32, 34));
    lk().set(OPERAND_SLOT_1, member);
    if (!isBlank(library)) {
      lk().set(OPERAND_SLOT_2, library);
      lk().set(TEMPLATE_LINE, "COPY % OF ?.");
      call("VKRK5A");
    } else {
      lk().set(TEMPLATE_LINE, "COPY %.");
      call("VKRK5");
    }
    CopyEnd end = endHeldLine(std::string(lk().text(TEMPLATE_LINE)));
    if (end == CopyEnd::NextCopy) continue;
    if (end == CopyEnd::Done) return;
    if (lk().is(DESIGN_RECORD_NAME, "SUPPRESS")) {
      end = endHeldLine("SUPPRESS.");
      if (end == CopyEnd::NextCopy) continue;
      if (end == CopyEnd::Done) return;
    }
    bool found = true;
    if (lk().is(DESIGN_RECORD_NAME, "REPLACING")) {
      lk().set(TEMPLATE_LINE, "REPLACING  % BY ?.");
      lk().set(OPERAND_SLOT_1, lk().text(DESIGN_RECORD_DATA).substr(32, 34));
      found = readNextDesignRecord();
      if (found) {
        lk().set(OPERAND_SLOT_2, lk().text(DESIGN_RECORD_NAME));
        call("VKRK5A");
        callVkio("PJLGAZ");
        found = readNextDesignRecord();
      } else {
        // No replacing text: the library name of the COPY line must not
        // take its place.
        lk().clear(OPERAND_SLOT_2);
        callVkio("PJLGAZ");
      }
    }
    if (!(found && lk().is(DESIGN_RECORD_CODE, "W$"))) return;
  }
}

}  // namespace vrx
