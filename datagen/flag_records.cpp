// The records after a screen's pseudo fields: the closing of the IMS
// message entry, the error-field, data-only edit flag and fill-character
// flag records (one one-character flag per named field, laid out under the
// screen's line and group structure), and the null-indicator record of a
// relational table view.
#include <cstdio>
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// What sets one flag record apart: its heading template, the design record type that has to exist
// before the record is written, and the suffix of its flag names.
struct FlagTable {
  std::string_view record;
  std::string_view position;  // empty: no positioning first
  std::string_view suffix;
};

// Rows are picked by the numeric value of FlagRecord, so their order must follow that enumeration.
constexpr FlagTable kFlagTables[] = {
    {"#####-PSEUDO-ERROR-FIELDS", "", "-E"},
    {"#####-DATAONLY-EDIT-FLAGS", "T4", "-M"},
    {"#####-FILL-CHAR-CNTL-FLAGS", "O7", "-K"},
};

// Two-digit display subtraction of one; below zero gives the absolute value.
std::string lessOne(std::string_view two) {
  // Text that is not all digits counts as zero. "10" gives "09", while "00" gives "01", so a
  // caller counting down has to test for "00" first.
  const long long n = allDigits(two) ? readDigits(two) : 0;
  const long long d = n >= 1 ? n - 1 : 1 - n;
  return std::string{char('0' + d / 10 % 10), char('0' + d % 10)};
}

}  // namespace

// The IMS message entry is closed, then the three flag records follow.
void VKR8::flagRecords() {
  closeMessageEntry();
  flagRecord(FlagRecord::ErrorFields);
  flagRecord(FlagRecord::EditFlags);
  flagRecord(FlagRecord::FillCharacters);
}

// Reads the screen's X3 lines twice: once to learn whether there are any, then from the start to
// write the flags. A level 10 item is a screen line and only updates the repeat state; a named
// level 15 item is a field and gets its flag from flagItem, which turns that state into FILLER
// groups.
void VKR8::flagRecord(FlagRecord kind) {
  const FlagTable& table = kFlagTables[static_cast<int>(kind)];
  if (!table.position.empty()) {
    if (!firstRecord(table.position)) return;
    // Set before the checks below, so the switch stays on even when they end the method without a
    // record.
    if (kind == FlagRecord::EditFlags) lk().set(HEX80_SW, 'X');  // EDIT-FLAGS-SW
  }
  lk().set(JLJAD_KEY_KIND, 'G');
  lk().set(JLJAD_KEY_NAME, lk().text(UNIT_NAME));
  lk().set(JLJAD_KEY_TYPE, "X3");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  // JLGAD_FOUND_SW is blank when a line was delivered. Leaving here, before the heading is
  // written, avoids a record with no items.
  if (!lk().blank(JLGAD_FOUND_SW) || lk().is(FRAME_CALL_SW, "X")) return;
  if (kind == FlagRecord::FillCharacters) {
    lk().set(COMMENT_LINE_1, "MOVE AN 'X' TO FILL CHAR CNTL FLAG");
    lk().set(COMMENT_LINE_2, "TO BYPASS GENERATED FILL CHAR LOGIC");
    lk().set(COMMENT_STYLE, '2');  // COMMENT-FORM
    call("VKT1A");
  }
  lk().set(TEMPLATE_LINE, table.record);
  lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
  call("VKT4A");

  // The test read has used up the first line; going back to sequence zero delivers it again.
  lk().set(JLGAD_START_SW, '1');
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().clear(CARRIED_OCCURS_COUNT);
  lk().clear(GROUP_REPEAT);
  lk().set(LINE_COUNTDOWN, "00");
  char groupPending = ' ';
  const bool pending = kind != FlagRecord::ErrorFields;
  // flagItem notes here the level of the first item it writes, and the closing item needs it.
  firstItemLevel_.clear();
  for (;;) {
    lk().clear(JUSTIFY_BLANK_OPTION);  // RECORD-WORK-8
    lk().clear(SIGN_OPTION);
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    if (lk().is(DESIGN_RECORD_CODE, "8C")) continue;
    if (pending && lk().is(DESIGN_RECORD_CODE, "10") && !lk().blank(DESIGN_RECORD_DATA.part(55, 1)))
      groupPending = ' ';
    call("VKRFX");
    const bool line = lk().is(ITEM_LEVEL, "10");
    if (line) {
      lk().set(CURRENT_LINE_NAME, lk().text(ITEM_NAME).substr(0, 2));
      // A count or mark left by an earlier line becomes "*2", which asks for a plain 09 FILLER to
      // end that repetition. A count on the new line replaces the mark. For example, a line
      // occurring 03 times is followed by a single line: the first gets a 09 FILLER with 03, the
      // second a 09 FILLER without a count.
      if (!lk().blank(CURRENT_LINE_OCCURS)) lk().set(CURRENT_LINE_OCCURS, "*2");
      if (!lk().blank(ITEM_OCCURS_COUNT)) lk().set(CURRENT_LINE_OCCURS, lk().text(ITEM_OCCURS_COUNT).substr(0, 2));
      // Lines are counted only once the group's own 08 FILLER is out and GROUP_REPEAT is blank
      // again. From "02", the first line leaves "01" and the second "00"; the second is then
      // already outside the group, and "* " makes its first flag open a plain 08 FILLER.
      if (!lk().is(LINE_COUNTDOWN, "00") && (lk().blank(GROUP_REPEAT) || (pending && groupPending == 'X'))) {
        lk().set(LINE_COUNTDOWN, lessOne(lk().text(LINE_COUNTDOWN)));
        if (lk().is(LINE_COUNTDOWN, "00")) {
          lk().set(GROUP_REPEAT, "* ");
          if (pending) groupPending = ' ';
        }
      }
    }
    // The new 08 FILLER also ends any 09 group beneath the old one, so the line's own end mark is
    // dropped.
    if (lk().is(GROUP_REPEAT, "* ") && lk().is(CURRENT_LINE_OCCURS, "*2")) lk().clear(CURRENT_LINE_OCCURS);
    if (pending && line && !lk().is(LINE_COUNTDOWN, "00")) groupPending = 'X';
    if (!lk().is(ITEM_LEVEL, "15") || lk().blank(ITEM_NAME) || lk().is(ITEM_NAME, "FILLER") ||
        (kind == FlagRecord::FillCharacters && isOneOf(lk(), FIELD_MESSAGE_KIND, {"W*", "E*"}))) {
      if (pending) groupPending = ' ';
      continue;
    }
    flagItem(kind);
  }
  // The closing item takes the level of the record's first item (08 when
  // the record has none): 08 after flags of level 10 is a level no item
  // above it has.
  lk().set(ITEM_LEVEL_NAME, firstItemLevel_.empty() ? "08" : firstItemLevel_);
  // This item is written even when no field took a flag, so the heading is never left without an
  // item.
  lk().set(ITEM_PICTURE_CODE, "X001");
  lk().clear(ITEM_VALUE_TEXT);
  call("VKT5");
}

// One flag, after the FILLER groups that repeat its line group and line.
void VKR8::flagItem(FlagRecord kind) {
  // The FILLER items overwrite the level and name of the current item, so the field's name is kept
  // here until they are written.
  lk().move(ITEM_BASE_NAME, ITEM_NAME);
  const auto filler = [&](std::string_view levelName, std::string_view occurs) {
    lk().clear(ITEM_PICTURE_TEXT);
    lk().clear(ITEM_PICTURE_CODE);
    // A copy, because the next statement overwrites the field; the count is put back after the
    // call.
    const std::string kept(lk().text(ITEM_OCCURS_COUNT));
    lk().set(ITEM_OCCURS_COUNT, occurs);
    lk().set(ITEM_LEVEL_NAME, levelName);
    if (firstItemLevel_.empty()) firstItemLevel_ = levelName.substr(0, 2);
    call("VKT5");
    lk().set(ITEM_OCCURS_COUNT, kept);
  };
  // The "* " mark has to be handled before the general test below, which would take it for a
  // repeat count.
  if (lk().is(GROUP_REPEAT, "* ")) {
    lk().clear(GROUP_REPEAT);
    filler("08FILLER", "");
    lk().set(ITEM_LEVEL, "10");
  }
  if (!lk().blank(GROUP_REPEAT)) {
    // The argument comes straight from GROUP_REPEAT, so the field is cleared only after the FILLER
    // is written.
    filler("08FILLER", lk().text(GROUP_REPEAT));
    lk().clear(GROUP_REPEAT);
  }
  if (lk().is(CURRENT_LINE_OCCURS, "*2")) {
    lk().clear(CURRENT_LINE_OCCURS);
    filler("09FILLER", "");
    lk().clear(ITEM_OCCURS_COUNT);
  }
  if (!lk().blank(CURRENT_LINE_OCCURS) && !lk().is(CURRENT_LINE_OCCURS, "*1")) {
    filler("09FILLER", lk().text(CURRENT_LINE_OCCURS));
    // "*1" records that the repeating FILLER is written, so further fields of the same line go
    // under it without opening another.
    lk().set(CURRENT_LINE_OCCURS, "*1");
    lk().clear(ITEM_OCCURS_COUNT);
  }
  lk().move(ITEM_NAME, ITEM_BASE_NAME);
  // VKR9D sees the field at its own level 15; the flag is then written at level 10, beneath the 08
  // and 09 groups.
  lk().set(ITEM_LEVEL, "15");
  lk().clear(CARRIED_OCCURS_COUNT);
  call("VKR9D");
  lk().move(ITEM_OCCURS_COUNT, CARRIED_OCCURS_COUNT);
  lk().set(ITEM_LEVEL, "10");
  lk().set(ITEM_PICTURE_CODE, "X001");
  lk().clear(ITEM_VALUE_TEXT);
  lk().clear(ITEM_PICTURE_TEXT);
  lk().set(ITEM_NAME, builtName(lk().text(ITEM_NAME), kFlagTables[static_cast<int>(kind)].suffix));
  if (firstItemLevel_.empty()) firstItemLevel_ = "10";
  call("VKT5");
}

// The null indicators of a relational table view: one "-NI" item per
// nullable column, a "-NI" group before the first of a group, and the
// count of them.
void VKR8::nullIndicators() {
  if (!isOneOf(lk(), DATABASE_OPTION, {"DB2.", "DLIDB2.", "HLPIDB2.", "ORACLE.", "SYBASE."}) ||
      !lk().is(CURRENT_ACCESS_CODE, "TV"))
    return;
  lk().set(JLJAD_KEY_KIND, 'L');
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  lk().set(JLJAD_KEY_TYPE, "X3");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW)) return;
  lk().set(TEMPLATE_LINE, "#####-NULL-INDICATORS");
  lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
  lk().set(TV_RECORD_SW, 'Y');  // TV-SW-2
  lk().clear(TV_SW_1);
  call("VKT4A");
  lk().set(JLGAD_START_SW, '1');
  lk().setNum(keySequence(JLGAD_KEY), 0);
  // The addition below needs digits; a count that is not numeric starts at zero.
  if (!allDigits(lk().text(NULL_INDICATOR_COUNT))) lk().set(NULL_INDICATOR_COUNT, "0000");

  const bool relational = lk().is(DATABASE_OPTION, "ORACLE.") || lk().is(DATABASE_OPTION, "SYBASE.");
  std::string groupName, groupLevel, previousLevel = "  ";
  lk().clear(PREVIOUS_ITEM_NAME);
  for (;;) {
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    if (!lk().is(DESIGN_RECORD_CODE, "8C")) call("VKRFX");
    const std::string level(lk().text(ITEM_LEVEL));
    const bool numeric = allDigits(level);
    // With flattened levels an item only becomes the latest column name, so no group is noted and
    // no group indicator is written.
    if (flattenLevelsSw_ == 'X' && numeric && level != "67") {
      lk().move(PREVIOUS_ITEM_NAME, ITEM_NAME);
      continue;
    }
    const bool dataItem = numeric && level >= "02" && level < "50";
    // An item with a picture that lies deeper than the item before it shows that the earlier one
    // is a group. With 05 ADDR followed by 10 CITY, ADDR is noted as the group at level 05.
    if (dataItem && !lk().blank(PREVIOUS_ITEM_NAME) && !lk().is(PREVIOUS_ITEM_NAME, "C") && level > previousLevel &&
        lk().ch(ITEM_PICTURE_CODE) != ' ') {
      groupName = std::string(lk().text(PREVIOUS_ITEM_NAME));
      groupLevel = previousLevel;
    }
    if (dataItem) {
      lk().move(PREVIOUS_ITEM_NAME, ITEM_NAME);
      previousLevel = level;
      continue;
    }
    if (!lk().is(DESIGN_RECORD_CODE, "*N")) continue;
    // The group indicator waits for the first nullable column inside the group. Once the items are
    // back at the group's level, as with 05 ZIP after 10 CITY, it is not written.
    if (!isBlank(groupName) && previousLevel > groupLevel) {
      lk().set(ITEM_LEVEL, "05");
      lk().clear(ITEM_VALUE_TEXT);
      lk().clear(ITEM_PICTURE_TEXT);
      lk().clear(ITEM_PICTURE_CODE);
      lk().set(ITEM_NAME, nullIndicatorName(groupName));
      // The built name already holds any prefix it should have, so prefixing is switched off for
      // this one item.
      lk().set(ITEM_NO_PREFIX_SW, 'X');
      call("VKT5");
      lk().clear(ITEM_NO_PREFIX_SW);
      groupName.clear();
    }
    lk().set(ITEM_LEVEL, "10");
    lk().set(ITEM_PICTURE_CODE, relational ? "5004" : "B004");
    lk().clear(ITEM_VALUE_TEXT);
    lk().clear(ITEM_PICTURE_TEXT);
    // Only column indicators are counted, not group ones. The count has four digits, so 9999 wraps
    // to 0.
    lk().setNum(NULL_INDICATOR_COUNT, (lk().num(NULL_INDICATOR_COUNT) + 1) % 10000);
    // The marker line follows its column, so the name comes from the item remembered before it.
    lk().set(ITEM_NAME, nullIndicatorName(lk().text(PREVIOUS_ITEM_NAME)));
    lk().set(ITEM_NO_PREFIX_SW, 'X');
    call("VKT5");
    lk().clear(ITEM_NO_PREFIX_SW);
  }
  const bool comp5 = !lk().is(SQL_INCLUDE_SW, "Y") && relational;
  lk().set(ITEM_PICTURE_CODE, comp5 ? "5004" : "B004");
  lk().clear(ITEM_PICTURE_TEXT);
  lk().set(ITEM_LEVEL_NAME, "10NO-NULL-VARIABLES");
  // Written after the loop because the value is the final count: three nullable columns give
  // "0003".
  lk().set(ITEM_VALUE_TEXT, lk().text(NULL_INDICATOR_COUNT));
  call("VKT5");
  lk().clear(SQL_INCLUDE_SW);
  // Reset only after the item is written, so that the next unit counts from zero.
  lk().set(NULL_INDICATOR_COUNT, "0000");
}

// <prefix>-<first 24 of base>-NI through VKRKX (no prefix with NO-PREFIX-SW).
std::string VKR8::nullIndicatorName(std::string_view base) {
  std::string name = lk().is(NO_PREFIX_SW, "X") ? std::string() : std::string(lk().text(PROGRAM_PREFIX)) + "-";
  // Blanks are trimmed after the cut, so the suffix follows the last character of the name
  // directly.
  name += std::string(trimRight(base.substr(0, 24)));
  const std::string built = builtName(name, "-NI");
  lk().clear(BUILD_NAME);
  return built;
}

}  // namespace vrx
