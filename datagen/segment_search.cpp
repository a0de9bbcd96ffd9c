// The DL/I segment search arguments of a unit (one record per qualified
// SSA of its "R1" lines, with the value items the program fills before a
// call) and the field search argument tables of the design's "FD" records.
#include <cstdio>
#include <iostream>
#include <optional>

#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// The unit chain of "PX" records is followed at most this far: a chain
// that comes back on itself would not end.
constexpr int kUnitChainLimit = 16;


}  // namespace

// The next design record of the current key; false at the end.
bool VKR8::nextDesignRecord() {
  callVkio("GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

// The first record of the current key after setting its type.
bool VKR8::firstOfType(std::string_view type) {
  lk().set(JLJAD_KEY_TYPE, type);
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  return nextDesignRecord();
}

// A segment item: `templ` filled with the SSA name, the picture code and
// the value.
void VKR8::ssaItem(std::string_view templ, std::string_view code, std::string_view value) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, lk().text(SEGMENT_KEY));  // SSA-NAME
  call("VKRK5");
  lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
  lk().set(ITEM_PICTURE_CODE, code);
  lk().set(ITEM_VALUE_TEXT, value);
  call("VKT5");
}

void VKR8::writeSegmentSsas() {
  const bool hlpi = lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  lk().set(JLJAD_KEY_KIND, 'L');
  // A unit without "R2" line has a blank segment name.
  lk().set(RECORD_NAME_WORK, firstOfType("R2") ? lk().text(DESIGN_RECORD_DATA).substr(0, 20) : "");
  const bool any = firstOfType("R1");
  lk().clear(SSA_QUALIFIER_SW);
  if (!any) {
    lk().set(SSA_QUALIFIER_SW, 'X');
    return;
  }
  lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));  // DESIGN-DATA-COPY
  if (lk().text(PCB_TEXT)[32] != '*') {
    lk().set(SSA_QUALIFIER_SW, 'O');
    return;
  }
  // Heads and their value lines.
  bool head = true;
  for (;;) {
    if (head) {
      ssaHead(hlpi);
      lk().set(SEGMENT_KEY, lk().text(PCB_TEXT).substr(0, 8));
      if (!nextDesignRecord()) return;
      lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));
      if (lk().text(PCB_TEXT)[32] == '*') continue;  // the SSA just begun has no value line
    }
    ssaValueLine();
    // Back on the value line, and the line after it.
    lk().move(JLGAD_KEY, KEY_SAVE_AREA);
    lk().set(JLGAD_START_SW, '1');
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    const bool more = nextDesignRecord();
    if (more && lk().text(DESIGN_RECORD_DATA)[32] != '*') {
      lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));
      head = false;
      continue;
    }
    // The SSA is closed; the line after the value line decides again.
    if (!hlpi) {
      valueItemNumber_ = 0;
      ssaItem("03EQQ-%", "X001", "!)!");
      lk().clear(ITEM_VALUE_TEXT);
    }
    lk().move(JLGAD_KEY, KEY_SAVE_AREA);
    lk().set(JLGAD_START_SW, '1');
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!nextDesignRecord()) return;
    lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));
    head = lk().text(PCB_TEXT).substr(32, 2) == "* ";
  }
}

// The head of an SSA: the value group alone for HLPI, else the comment,
// the 01 line and the segment items.
void VKR8::ssaHead(bool hlpi) {
  valueItemNumber_ = 0;
  const std::string copy(lk().text(PCB_TEXT));
  lk().set(SEGMENT_KEY, copy.substr(0, 8));
  if (hlpi) {
    lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
    lk().set(TEMPLATE_LINE, "03VAL-%");
    lk().set(OPERAND_SLOT_1, copy.substr(0, 32));
    call("VKRK5");
    lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
    lk().clear(ITEM_PICTURE_CODE);
    call("VKT5");
    return;
  }
  lk().set(TEMPLATE_LINE, "SSA FOR %");
  lk().set(OPERAND_SLOT_1, copy.substr(0, 8));
  call("VKRK5");
  lk().set(COMMENT_LINE_1, lk().text(TEMPLATE_LINE).substr(0, COMMENT_LINE_1.len));
  call("VKT1A");
  lk().set(TEMPLATE_LINE, "#####-SSA-?");
  lk().move(OPERAND_SLOT_1, J_FAMILY_PREFIX);
  lk().set(OPERAND_SLOT_2, copy.substr(0, 8));
  call("VKT4A");
  lk().clear(OPERAND_SLOT_2);
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  const std::string segment = quotePairValue(lk().text(RECORD_NAME_WORK).substr(0, 8));
  ssaItem("03SGN-%", "X008", segment);
  ssaItem("03CCA-%", "X001", "!*!");
  ssaItem("03CCF-%", "X005", "!-----!");
  ssaItem("03BBQ-%", "X001", "!(!");
  lk().set(BUILT_NAME_AREA, copy.substr(22, 8));
  lk().set(LITERAL_DELIMITERS, "\"\"");
  call("VKRK4");
  ssaItem("03FLN-%", "X008", std::string(lk().text(BUILT_NAME_AREA).substr(0, ITEM_VALUE_TEXT.len)));
  ssaItem("03ROO-%", "X002", "! =!");
  ssaItem("03VAL-%", "", "");
}

// One value line: the item it names (in its own unit, or in the unit a
// "G" reference names, at the end of that unit's "PX" chain) and its
// subordinates become value items.
void VKR8::ssaValueLine() {
  lk().move(KEY_SAVE_AREA, JLGAD_RECORD_KEY);
  lk().set(SSA_VALUE_REF, lk().text(PCB_TEXT).substr(0, SSA_VALUE_REF.len));
  const std::string ref(lk().text(SSA_VALUE_REF));
  if (ref[5] == '-' && ref[2] == 'G') {
    lk().set(JLJAD_KEY_NAME, ref.substr(0, 5));
    if (!firstOfType("A1")) {
      lk().move(JLGAD_KEY, KEY_SAVE_AREA);
    } else {
      lk().set(PCB_TEXT.part(1, 32), ref.substr(6, 24));
    }
  }
  lk().clear(NEXT_UNIT_NAME);
  for (int n = 0; n < kUnitChainLimit && firstRecord("PX"); ++n) {
    lk().set(NEXT_UNIT_NAME, lk().text(DESIGN_RECORD_DATA).substr(0, 5));
    lk().set(JLJAD_KEY_NAME, lk().text(NEXT_UNIT_NAME));
  }
  const std::string wanted(lk().text(PCB_TEXT).substr(0, 32));
  bool found = false;
  for (bool more = firstOfType("X3"); more; more = nextDesignRecord()) {
    call("VKRFX");
    if (wanted.substr(0, 30) == lk().text(ITEM_NAME) && isBlank(std::string_view(wanted).substr(30, 2))) {
      found = true;
      break;
    }
  }
  if (!found) return;
  const std::string level(lk().text(ITEM_LEVEL));
  lk().set(SSA_VALUE_LEVEL, level);
  const std::string_view lineLevel = lk().text(DESIGN_LINE_WORK).substr(0, 2);
  if (allDigits(lineLevel) && lineLevel < std::string_view("06")) lk().set(DESIGN_LINE_WORK.part(1, 2), "05");
  ssaValueItem();
  while (nextDesignRecord()) {
    const std::string code(lk().text(DESIGN_RECORD_CODE));
    if (code == "88" || !allDigits(code)) continue;
    if (code <= level) break;
    lk().move(DESIGN_LINE_WORK, DESIGN_RECORD_DATA);
    call("VKRFX");
    setDomainFlag(lk());
    ssaValueItem();
  }
}

// VAL-<ssa>-<nnn>: a framed comment naming the design item, then the item
// with the found item's picture and clauses (VKU8).
void VKR8::ssaValueItem() {
  const std::string level(lk().text(DESIGN_LINE_WORK).substr(0, 2));
  lk().set(ITEM_LEVEL, level);
  valueItemNumber_ = (valueItemNumber_ + 1) % 1000;
  const std::string number = digitText(valueItemNumber_, 3);
  const std::string ssa(trimRight(lk().text(SEGMENT_KEY)));
  const std::string name(lk().text(ITEM_NAME));
  lk().set(TEMPLATE_LINE, "VAL-%-?");
  lk().set(OPERAND_SLOT_1, ssa);
  lk().set(OPERAND_SLOT_2, number);
  call("VKRK5A");
  lk().clear(OPERAND_SLOT_2);
  const std::string valName(trimRight(lk().text(TEMPLATE_LINE).substr(0, 30)));
  lk().set(COMMENT_LINE_1, builtName(std::string(lk().text(J_FAMILY_PREFIX)) + "-" + valName, "").substr(0, 30));
  lk().set(COMMENT_LINE_2, "REPRESENTS USER CODED VARIABLE");
  const bool filler = equalsPadded(name, "FILLER");
  lk().set(COMMENT_LINE.entry(3, 62),
           builtName((filler ? std::string() : std::string(lk().text(PROGRAM_PREFIX)) + "-") + std::string(trimRight(name)), ""));
  lk().set(COMMENT_STYLE, '2');  // COMMENT-FORM
  call("VKT1A");
  lk().set(TEMPLATE_LINE, "15VAL-%-");
  lk().set(OPERAND_SLOT_1, ssa);
  call("VKRK5");
  const std::string built = builtName(lk().text(TEMPLATE_LINE).substr(0, 30), number);
  lk().set(TEMPLATE_LINE, built);
  lk().set(ITEM_LEVEL_NAME, built.substr(0, 32));
  setDomainFlag(lk());
  lk().set(ITEM_LEVEL, level);
  writeThroughVku8();
}

// The field search argument tables: one table per screen of the "FD"
// records, one entry per field, each closed by a continuation mark.
void VKR8::fieldSearchArguments() {
  fsaScreen_.assign(20, ' ');
  lk().set(FSA_FIELD_NUMBER, "00");
  lk().set(JLJAD_KEY_KIND, 'L');
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  for (bool more = firstOfType("FD"); more; more = nextDesignRecord()) {
    const std::string work(lk().text(DESIGN_RECORD_DATA).substr(0, 59));
    const std::string screen = work.substr(0, 20), field = work.substr(20, 8), op = work.substr(28, 1),
                      value = work.substr(29, 30);
    if (screen == fsaScreen_ || isBlank(screen)) {
      fsaContinuation("*");
    } else {
      fsaContinuation("");
      lk().set(FSA_FIELD_NUMBER, "00");
      fsaScreen_ = screen;
      lk().set(TEMPLATE_LINE, "FSA FOR %");
      lk().set(OPERAND_SLOT_1, screen);
      call("VKRK5");
      lk().set(COMMENT_LINE_1, lk().text(TEMPLATE_LINE).substr(0, COMMENT_LINE_1.len));
      call("VKT1A");
      lk().set(OUTPUT_INDENT, '1');
      lk().set(TEMPLATE_LINE, "01 %-FSA-?.");
      lk().move(OPERAND_SLOT_1, J_FAMILY_PREFIX);
      lk().set(OPERAND_SLOT_2, screen);
      call("VKRK5A");
      callVkio("PJLGAZ");
    }
    lk().set(FSA_FIELD_NUMBER, digitText(lk().num(FSA_FIELD_NUMBER) + 1, 2));
    fsaItem("05FSA-%-?", "", std::nullopt);
    fsaItem("10FN-%-?", "X008", valueLiteral(field));
    fsaItem("10SC-%-?", "X001", std::string("SPACES"));
    fsaItem("10OP-%-?", "X001", valueLiteral(op));
    std::string code = "X001";
    if (isBlank(value)) {
      std::cout << "****---- FSA FIELD VALUE NOT DEFINED ----****" << std::endl;
    } else {
      code = "X" + digitText(static_cast<long long>(trimRight(value).size()), 3);
    }
    fsaItem("10FLV-%-?", code, valueLiteral(value));
  }
  fsaContinuation("");
}

// SET-VALUE-LITERAL: SPACES for a blank text, else the text in quotes.
std::string VKR8::valueLiteral(std::string_view text) {
  if (isBlank(text)) return "SPACES";
  lk().set(BUILT_NAME_AREA, text);
  lk().set(LITERAL_DELIMITERS, "\"\"");
  call("VKRK4");
  return std::string(lk().text(BUILT_NAME_AREA).substr(0, ITEM_VALUE_TEXT.len));
}

// An entry item: the template's "%" is the screen, its "?" the entry
// number (filled here, so that the finished name goes to VKT5).
void VKR8::fsaItem(std::string_view templ, std::string_view code, const std::optional<std::string>& value) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, fsaScreen_);
  lk().set(OPERAND_SLOT_2, lk().text(FSA_FIELD_NUMBER));
  call("VKRK5A");
  lk().clear(OPERAND_SLOT_2);
  lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
  lk().set(ITEM_PICTURE_CODE, code);
  if (value) lk().set(ITEM_VALUE_TEXT, *value);
  call("VKT5");
}

void VKR8::fsaContinuation(std::string_view value) {
  if (isBlank(fsaScreen_)) return;
  fsaItem("10CON-%-?", "X001", valueLiteral(value));
}

}  // namespace vrx
