// Item steps for every record: the level resets of two switches, the SCA
// field of an IMS message record laid out by segments, and varying items,
// which become a group with a length field and a text field.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

bool numericLevel(const GenLinkage& lk) { return allDigits(lk.text(ITEM_LEVEL)); }

// A varying item (class "V") at a numeric level.
bool varyingItem(const GenLinkage& lk) { return lk.ch(ITEM_CLASS) == 'V' && numericLevel(lk); }

}  // namespace

// Writing an item with base name and suffix: VKRKX joins them into
// ITEM-NAME, then VKT5 writes the item.
void VKR8::writeItem(std::string_view base, std::string_view suffix) {
  lk().set(ITEM_NAME, builtName(base, suffix));
  call("VKT5");
}

VKR8::Item VKR8::levelResets() {
  // Compared as two characters, numeric or not.
  if (lk().text(ITEM_LEVEL) < std::string_view("16")) lk().clear(CICS_GROUP_SW);
  if (numericLevel(lk()) && lk().text(ITEM_LEVEL) < std::string_view("15")) lk().clear(CARRIED_OCCURS_COUNT);
  return Item::GoOn;
}

// The second level-05 item of a segmented IMS message record gets the SCA
// field before it and goes on as the group "C" (not in the "B2" pass).
VKR8::Item VKR8::imsScaField() {
  if (!(lk().is(IMS_SEGMENTED_SW, "X") && lk().is(ITEM_LEVEL, "05"))) return Item::GoOn;
  // Two digits; the count stays at 99 past 99 segments.
  const long long segments = allDigits(lk().text(SEG_VALUE)) ? lk().num(SEG_VALUE) : 0;  // SEGMENT-COUNT
  lk().setNum(SEG_VALUE, segments < 99 ? segments + 1 : 99);
  if (!lk().is(SEG_VALUE, "02") || lk().is(JLJAB_KEY_TYPE, "B2")) return Item::GoOn;
  savedNoPrefixSw_ = lk().ch(NO_PREFIX_SW);
  lk().clear(NO_PREFIX_SW);
  lk().set(ITEM_LEVEL_NAME, "12SCA");
  lk().set(ITEM_PICTURE_CODE, "B00400");
  lk().clear(ITEM_VALUE_TEXT);
  call("VKT5");
  lk().set(NO_PREFIX_SW, savedNoPrefixSw_);
  lk().set(ITEM_LEVEL_NAME, "05C");
  lk().clear(ITEM_PICTURE_CODE);
  return Item::GoOn;
}

VKR8::Item VKR8::sybaseVaryingItem() {
  if (lk().is(DATABASE_OPTION, "SYBASE.") && varyingItem(lk())) lk().set(ITEM_CLASS, 'X');
  return Item::GoOn;
}

// Oracle: the group, "-LEN" (native binary, 4 digits) and "-ARR" (the text)
// one level below it.
VKR8::Item VKR8::oracleVaryingItem() {
  if (!(lk().is(DATABASE_OPTION, "ORACLE.") && varyingItem(lk()))) return Item::GoOn;
  writeVaryingGroup(true, "5004", "-LEN", "-ARR");
  return Item::EndOfItem;
}

// Any other database option: the group, then at level 49 "-L" (binary, 4
// digits) and "-T" (the text).
VKR8::Item VKR8::otherVaryingItem() {
  if (!varyingItem(lk())) return Item::GoOn;
  writeVaryingGroup(false, "B004", "-L", "-T");
  return Item::EndOfItem;
}

// The group at the item's level, its length field and its text field (the
// item's picture code in class "X"); the fields stand one level below the
// group or at level 49.
void VKR8::writeVaryingGroup(bool levelBelow, std::string_view lengthCode, std::string_view lengthSuffix,
                             std::string_view textSuffix) {
  lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
  lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
  lk().clear(ITEM_PICTURE_CODE);
  lk().move(W_QUALIFY_SAVE, ITEM_NAME);  // UNSUFFIXED-NAME
  writeItem(std::string(lk().text(ITEM_NAME)), "");
  if (levelBelow) {
    // Two digits; a level of 99 stays 99.
    const long long level = lk().num(ITEM_LEVEL);
    lk().setNum(LEVEL_WORK, level < 99 ? level + 1 : 99);
    lk().move(ITEM_LEVEL, LEVEL_WORK);
  } else {
    lk().set(ITEM_LEVEL, "49");
  }
  lk().set(ITEM_PICTURE_CODE, lengthCode);
  lk().move(W_QUALIFY_SAVE, HOLD_FIELD_MARK);
  writeItem(std::string(lk().text(HOLD_FIELD_MARK)), lengthSuffix);
  lk().move(ITEM_PICTURE_CODE, SAVED_PICTURE_CODE);
  lk().set(ITEM_CLASS, 'X');
  lk().move(W_QUALIFY_SAVE, HOLD_FIELD_MARK);
  writeItem(std::string(lk().text(W_QUALIFY_SAVE)), textSuffix);
}

}  // namespace vrx
