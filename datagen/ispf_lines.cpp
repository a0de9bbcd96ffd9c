// END-ISPF-LINE: before an ISPF screen line starts, the line before it is
// closed (its end attribute and a FILLER for the rest of the row), the rows
// without fields in between are filled, and the new line's FILLER group is
// opened. Every end attribute goes into the end-attribute table that the
// panel steps read later.
#include <cstdio>
#include <iostream>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr long long kEndAttributeEntries = 300;
constexpr long long kLastRow = 24;

long long digitsOr(const GenLinkage& lk, const Field& f, long long fallback = 0) {
  return allDigits(lk.text(f)) ? lk.num(f) : fallback;
}


}  // namespace

void VKR8::endIspfLine(bool screenEnd) {
  lk().set(NUMBER_WORK_2, lk().text(ITEM_NAME).substr(0, 2));
  lk().set(LINE_BREAK_SW, 'N');
  lk().move(SAVED_LEVEL, ITEM_LEVEL);
  long long width = digitsOr(lk(), UNIT_LENGTH, 80);
  if (width <= 0 || width > 999) width = 80;
  long long line = digitsOr(lk(), ISPF_LINE_NUMBER);
  long long column = digitsOr(lk(), FIELD_COLUMN);
  const bool lastRow = lk().is(NEXT_LINE_ROW, "24") && line == kLastRow && column < width;
  if (screenEnd) {
    // The end of the panel: the last line is closed and every row after it
    // filled, so the panel's record spans the whole screen.
    lk().set(NEXT_LINE_ROW, digitText(kLastRow + 1, 2));
  } else if (!lastRow) {
    const std::string_view row = lk().text(NUMBER_WORK_2);
    if (!allDigits(row) || row >= std::string_view("25")) return;
    lk().set(NEXT_LINE_ROW, row);
  }
  const long long next = lk().num(NEXT_LINE_ROW);
  const long long span = digitsOr(lk(), CURRENT_LINE_NAME_2) * digitsOr(lk(), CURRENT_LINE_REPEAT) - 1;
  lk().setNum(LINE_SPAN_WORK, (span < 0 ? -span : span) % 10000);
  if (lk().is(TP_MONITOR, "ISPF") && digitsOr(lk(), END_FIELD_INDEX) >= kEndAttributeEntries) {
    std::cout << "*************************************\n"
              << "WARNING ISPF END ATTRIBUTE TABLE FULL\n"
              << "*************************************" << std::endl;
  }
  if (!lk().is(TP_OPTION, "ISPF.")) return;

  // The current line: its end attribute and the rest of its row.
  if (line < next || line == kLastRow) {
    lk().set(ITEM_LEVEL, "15");
    lk().set(LINE_BREAK_SW, 'Y');
    const long long gap = width > column ? width - column : 0;
    lk().setNum(LINE_GAP, gap);
    if (gap == width) {
      rowFiller(width);  // a line without fields: no end attribute to close it
    } else {
      if (gap >= 1) endAttribute();
      if (gap >= 2) rowFiller(gap - 1);
    }
    const long long row = digitsOr(lk(), ISPF_LINE_NAME.part(1, 2));
    lk().set(ISPF_LINE_NAME.part(1, 2), digitText(row + 1, 2));
    ++line;
    column = 0;
  }
  // Rows without fields up to the next line: a FILLER group and a FILLER
  // of the whole row each.
  while (line < next && line <= kLastRow) {
    openLineGroup(line);
    lk().set(ITEM_LEVEL, "15");
    rowFiller(width);
    ++line;
  }
  if (line == next && line <= kLastRow) {
    openLineGroup(line);
    lk().move(ITEM_LEVEL, SAVED_LEVEL);
  }
  lk().set(ISPF_LINE_NUMBER, digitText(line, 2));
  lk().setNum(FIELD_COLUMN, 0);
}

// The FILLER group of row `line`, written by VKRDXC without the occurs of
// the line before.
void VKR8::openLineGroup(long long line) {
  lk().set(CURRENT_LINE_NAME, digitText(line, 2));
  const std::string occurs(lk().text(ITEM_OCCURS_COUNT)), lineOccurs(lk().text(CURRENT_LINE_OCCURS)),
      previous(lk().text(REPEAT_COUNTDOWN));
  lk().clear(ITEM_OCCURS_COUNT);
  lk().clear(CURRENT_LINE_OCCURS);
  lk().clear(REPEAT_COUNTDOWN);  // PREVIOUS-LINE-OCCURS
  call("VKRDXC");
  lk().set(ITEM_OCCURS_COUNT, occurs);
  lk().set(CURRENT_LINE_OCCURS, lineOccurs);
  lk().set(REPEAT_COUNTDOWN, previous);
  lk().move(ITEM_OCCURS_COUNT, CURRENT_LINE_REPEAT);
  lk().set(LINE_NUMBER_WORK_2, digitText(digitsOr(lk(), LINE_NUMBER_WORK_2) + 1, 2));  // SCREEN-LINE-COUNT
}

// A FILLER of `length` columns (the last three digits).
void VKR8::rowFiller(long long length) {
  char code[24];
  std::snprintf(code, sizeof code, "X%03lld", length % 1000);
  lk().clear(ITEM_NAME);
  lk().set(ITEM_PICTURE_CODE, code);
  lk().clear(ITEM_VALUE_TEXT);
  lk().clear(ITEM_OCCURS_COUNT);
  call("VKT5");
  lk().move(ITEM_OCCURS_COUNT, CURRENT_LINE_REPEAT);
}

// END-<line>-F, entered in the end-attribute table while it has room.
void VKR8::endAttribute() {
  const long long count = digitsOr(lk(), END_FIELD_INDEX);  // END-ATTRIBUTE-COUNT
  if (count < kEndAttributeEntries) {
    lk().setNum(END_FIELD_INDEX, count + 1);
    const Field entry = END_FIELD_ENTRY.entry(static_cast<uint32_t>(count + 1), END_FIELD_ENTRY.len);
    lk().set(entry.part(1, 5), lk().text(UNIT_PREFIX));
    lk().set(entry.part(6, 2), lk().text(ISPF_LINE_NAME).substr(0, 2));
    lk().set(entry.part(8, 2), lk().text(ISPF_LINE_REPEAT_COUNT));
  }
  lk().set(TEMPLATE_LINE, "END-%-F");
  lk().set(OPERAND_SLOT_1, lk().text(ISPF_LINE_NAME));
  call("VKRK5A");
  lk().set(ITEM_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_NAME.len));
  lk().set(ITEM_PICTURE_CODE, "X001");
  lk().clear(ITEM_VALUE_TEXT);
  lk().clear(ITEM_OCCURS_COUNT);
  call("VKT5");
  lk().move(ITEM_OCCURS_COUNT, CURRENT_LINE_REPEAT);
}

}  // namespace vrx
