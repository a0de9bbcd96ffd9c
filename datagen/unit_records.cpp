// The start of a unit's records: an ISPF unit's "C" group, a unit laid out
// as SQL include members ("P9" records), and the unit start, which finds the
// key class the unit's record layouts ("X3") are stored under. The end of a
// unit comes back to the unit start for each further unit of the unit
// table.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

VKR8::Next VKR8::unitRecords() {
  lk().clear(NO_PREFIX_SW);
  if (lk().is(TP_MONITOR, "ISPF")) {
    lk().set(ITEM_LEVEL, "05");
    lk().set(ITEM_NAME, "C");
    lk().clear(ITEM_PICTURE_CODE);
    call("VKT5");
  }
  if (sqlIncludeMembers()) return Next::ErrorFields;
  return unitStart() ? Next::Layout : Next::ErrorFields;
}

// One include line per "P9" record; true when the unit has them (its
// records are then not laid out).
bool VKR8::sqlIncludeMembers() {
  lk().set(JLJAD_KEY_TYPE, "P9");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW) || lk().blank(DESIGN_RECORD_NAME)) return false;
  do {
    includeMember();
    callVkio("PJLGAZ");
    lk().set(JLGAD_START_SW, 'N');
    callVkio("GJLGAD");
  } while (lk().blank(JLGAD_FOUND_SW));
  return true;
}

void VKR8::includeMember() {
  if (lk().is(CURRENT_ACCESS_CODE, "TV")) {
    lk().set(SQL_INCLUDE_SW, 'Y');
    lk().set(OUTPUT_INDENT, '1');
    lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
    lk().set(ITEM_LEVEL_NAME, "10WORK-VARIABLE");
    lk().set(ITEM_PICTURE_CODE, "X001");
    lk().clear(ITEM_VALUE_TEXT);
    call("VKT5");
    lk().move(COMMENT_LINE_1, SITE_OPTION);
    call("VKT1A");
    lk().set(COMMENT_LINE_1, "SQL COBOL COPYBOOK");
    call("VKT1A");
    lk().set(OUTPUT_INDENT, '3');
    lk().set(INCLUDE_LINE.part(19, 8), lk().text(DESIGN_RECORD_DATA).substr(0, 8));
    lk().move(TEMPLATE_LINE, INCLUDE_LINE);
    return;
  }
  if (lk().blank(WSCPY_VALUE))  // TABLE-NAME
    lk().move(INCLUDE_OWNER_NAME, PROGRAM_PREFIX);
  else
    lk().move(INCLUDE_OWNER_NAME, WSCPY_VALUE);
  lk().set(COPY_MEMBER_NAME, lk().text(DESIGN_RECORD_DATA).substr(0, 30));  // INCLUDE-MEMBER-NAME
  call("VKT4B");
  lk().set(OUTPUT_INDENT, '1');
}

// The unit's "LN" record, then its first record layout under the classes
// "G", "I", "K" and "L" in turn; false when none has one.
bool VKR8::unitStart() {
  lk().set(POSITION_CODE_GW, "LN");
  callVkio("G9X");
  const bool noPrefix =
      lk().blank(JLGAD_FOUND_SW) && (lk().is(DESIGN_RECORD_DATA, "YES") || lk().is(DESIGN_RECORD_DATA, "Y"));
  lk().set(NO_PREFIX_SW, noPrefix ? 'X' : ' ');

  lk().set(JLJAD_KEY_KIND, 'G');
  if (!lk().blank(NEXT_UNIT_NAME))
    lk().move(JLJAD_KEY_NAME, NEXT_UNIT_NAME);
  else
    lk().set(JLJAD_KEY_NAME, lk().text(JLJAB_RECORD_DATA).substr(0, 8));
  lk().clear(PREVIOUS_OP);  // PREVIOUS-RECORD-TYPE

  bool found = false;
  for (char kind : {'G', 'I', 'K', 'L'}) {
    lk().set(JLJAD_KEY_KIND, kind);
    lk().set(POSITION_CODE_GW, "X3");
    callVkio("G9X");
    if ((found = lk().blank(JLGAD_FOUND_SW))) break;
  }
  if (!found) return false;

  if (lk().is(DOMAIN_ITEMS_SW, "X")) {
    lk().set(DOMAIN_WORK_MODE, 'D');
    call("VKR9E");
    call("VKR9F");
  }
  lk().set(FIRST_ITEM_SW, 'Y');
  return true;
}

}  // namespace vrx
