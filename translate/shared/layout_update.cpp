// Update corresponding ("UC"): for every field of the target record's
// layout with a field of the same name in the source record's layout:
//   IF source NOT = SPACES, IF IT = "$", MOVE SPACES (ZEROS) TO target,
//   ELSE MOVE source TO target, ending the sentence.
#include <algorithm>
#include <array>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared/layout_statements.h"
#include "translate/shared/layout_fields.h"

namespace vrx::shared {


namespace {

// The items under an OCCURS or REDEFINES item are passed over until an
// item of a level not higher than that item's comes. Each walk keeps its
// own: an OCCURS item of one layout hides nothing of the other.
// A name with the suffix "-X" in characters 34-35, as VKRKX joins them.
std::string withXSuffix(std::string_view name) {
  std::string work(name.substr(0, std::min<size_t>(name.size(), 30)));
  work.resize(33, ' ');
  return work + "-X";
}

struct GroupSkip {
  bool active = false;
  std::string level;
  // True when the item is passed over.
  bool skips(std::string_view itemLevel, std::string_view mark) {
    if (mark == "OC" || mark == "RO") {
      active = true;
      level = itemLevel;
      return true;
    }
    if (!active) return false;
    if (level >= itemLevel) {
      active = false;
      return false;
    }
    return true;
  }
};

std::string statementLine(std::string_view code, std::string_view one, std::string_view two = {}) {
  return std::string(code) + padded(trimRight(one).substr(0, 30), 30) + std::string(trimRight(two).substr(0, 32));
}

}  // namespace

// Update corresponding ("UC"): for every field of the target record's
// layout with a field of the same name in the source record's layout, the
// test sequence and the guarded MOVE of "UP".
void LayoutStatements::updateCorresponding() {
  const GenLinkage& r = lk();
  const std::string record1(r.text(OPERAND_1_COPY)), record2(r.text(OPERAND_2_COPY));  // UC-RECORD-1, -2
  const std::string prefix1(trimRight(record1.substr(0, 5))), prefix2(trimRight(record2.substr(0, 5)));
  call("VKWPX         ");
  const bool slotA = r.is(NAME_CLASS_A_SWITCH, "X"), slotB = r.is(NAME_CLASS_B_SWITCH, "X");
  const long long targetLast = r.num(lastOf(OPERAND_2_RANGE)), sourceLast = r.num(FIELD_RANGE_TO);
  const char requestKind = r.ch(JLGAD_KEY);
  const bool ims = isIms();
  GroupSkip targetSkip;
  // Bounded by the target layout's records.
  for (;;) {
    call("VKIO    GJLGAD");
    r.set(JLGAD_START_SW, 'N');
    if (!r.blank(JLGAD_FOUND_SW) || r.num(sequenceOf(JLGAD_RECORD_KEY)) > targetLast) break;
    const std::string text(r.text(JLGAD_TEXT.part(1, 66)));
    // Text and verbatim lines of the layout are no items (VKRFX would
    // write them).
    if (text.substr(0, 2) == "8C" || text.substr(0, 2) == "9W") continue;
    r.set(LAYOUT_ITEM_TEXT, text);
    call("VKRFX         ");
    const std::string level(r.text(ITEM_LEVEL));
    if (level[0] == '*') continue;
    if (targetSkip.skips(level, r.text(ITEM_OCCURS_MARK))) continue;
    if (requestKind == 'G' && (level == "10" || level == "05")) continue;
    const std::string name(r.text(FLD_VALUE));               // alias EDIT-OPERAND-NAME
    const std::string targetType(r.text(FIELD_CLASS_WORD));  // alias OPERAND-EDIT-TYPE
    GroupSkip sourceSkip;
    r.set(JLGAB_START_SW, '1');
    std::string sourceType;
    bool paired = false;
    for (;;) {
      call("VKIO    GJLGAB");
      r.set(JLGAB_START_SW, 'N');
      if (!r.blank(JLGAB_FOUND_SW) || r.num(sequenceOf(JLGAB_RECORD_KEY)) > sourceLast) break;
      const std::string item(r.text(JLGAB_TEXT.part(1, 66)));
      if (sourceSkip.skips(item.substr(0, 2), item.substr(47, 2))) continue;
      if (item.substr(2, 30) != name) continue;
      const std::string itemName(trimRight(name));
      if (itemName == "C" || itemName == "KEY" || itemName == "FILLER" || itemName == "DATA") continue;
      if (ims && itemName == "SEG" && r.ch(JLGAB_RECORD_KEY) == 'G') continue;
      if (std::string_view(" 0BSPQUK").find(item[32]) != std::string_view::npos) continue;
      sourceType = item.substr(32, 7);
      paired = true;
      break;
    }
    if (!paired) continue;
    const std::string itemName(trimRight(name));
    auto sourceName = [&] { return slotA ? itemName : prefix1 + "-" + itemName; };
    auto targetName = [&](std::string_view field) { return slotB ? std::string(field) : prefix2 + "-" + std::string(field); };
    auto slotOfA = [&](const std::string& nameInSlot) {
      if (!slotA) return nameInSlot;
      r.set(NAME_CLASS_A_NAME, nameInSlot);
      r.set(NAME_CLASS_A_PREFIX, prefix1);
      return std::string("A@@@@@");
    };
    auto slotOfB = [&](const std::string& nameInSlot) {
      if (!slotB) return nameInSlot;
      r.set(NAME_CLASS_B_NAME, nameInSlot);
      r.set(NAME_CLASS_B_PREFIX, prefix2);
      return std::string("B@@@@@");
    };
    // A numeric source is tested through its "-X" name.
    std::string tested = sourceName();
    if ((sourceType[0] == 'N' || sourceType[0] == '9') && !equalsPadded(sourceType, "NAME")) {
      r.set(BASE_NAME_BLOCK, withXSuffix(tested));  // VKRKX looks at its characters 34-35
      r.set(TEXT_WORK, withXSuffix(tested));         // alias NAME-WORK
      call("VKRKX         ");
      tested = trimRight(r.text(TEXT_WORK.part(1, 45)));
    }
    // The tests open the pair's conditions; only its MOVE ends the sentence.
    r.clear(SENTENCE_END);
    dispatchText(statementLine("NS", slotOfA(tested)));
    dispatchText("I$IT");
    const bool spaces = sourceType.substr(1, 3) == "AME" || (targetType[0] != 'N' && targetType[0] != '9');
    dispatchText(statementLine(spaces ? "MS" : "MZ", slotOfB(targetName(itemName))));
    elseBeforeMove("EL");
    r.set(STATEMENT_LINE, statementLine("M ", slotOfA(sourceName()), slotOfB(targetName(itemName.substr(0, 24)))));
    services.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
  }
  call("VKWSX         ");
  return;
}

}  // namespace vrx::shared
