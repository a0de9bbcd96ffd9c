// The last item steps: the ISPF flag item before a FILLER, FILLER items
// written as they stand, the domain lookup, condition names after an edit
// item, and numeric items, which get an edit picture ("-Z" items). An item
// that reaches the numeric steps is always ended by one of them.
#include <algorithm>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr std::size_t kEditPicture = 150;
constexpr std::size_t kPictureSave = 100;

bool isFiller(const GenLinkage& lk) { return lk.is(ITEM_NAME, "FILLER") || lk.blank(ITEM_NAME); }

// Positions 2-4 of the picture code, compared as three characters.
std::string_view pictureLength(const GenLinkage& lk) { return lk.text(ITEM_PICTURE_CODE).substr(1, 3); }

}  // namespace

// name := VKRKX(base, suffix).
std::string VKR8::builtName(std::string_view base, std::string_view suffix) {
  lk().set(BASE_NAME, base);
  lk().set(BASE_NAME_BLOCK.part(31, 15), suffix);
  lk().set(BUILT_NAME_AREA, lk().text(BASE_NAME_BLOCK));
  call("VKRKX");
  return std::string(lk().text(BUILT_NAME_AREA).substr(0, 30));
}

void VKR8::writeThroughVku8() { call("VKU8"); }

// A one-character flag item, named from the screen line's prefix, the flag
// counter and "-F", before an ISPF FILLER; the FILLER goes on.
VKR8::Item VKR8::ispfFlagItem() {
  if (!(lk().is(TP_MONITOR, "ISPF") && isFiller(lk()))) return Item::GoOn;
  lk().clear(ISPF_FILLER_FLAG_SW);
  lk().set(HELD_PICTURE_CODE, lk().text(ITEM_PICTURE_CODE));
  lk().move(SAVED_PICTURE, ITEM_PICTURE_TEXT);
  lk().move(SAVED_VALUE, ITEM_VALUE_TEXT);
  lk().move(SAVED_CLAUSE_KIND, ITEM_CLAUSE_KIND);
  for (const Field& f : {ITEM_VALUE_TEXT, ITEM_CLAUSE_KIND, ITEM_PICTURE_TEXT}) lk().clear(f);
  lk().set(ITEM_PICTURE_CODE, "X001");
  lk().setNum(ISPF_FLAG_COUNTER, (lk().num(ISPF_FLAG_COUNTER) + 1) % 1000);
  lk().setNum(FIELD_COLUMN, (lk().num(FIELD_COLUMN) + 1) % 100);
  const std::string counted = builtName(lk().text(ISPF_FLAG_PREFIX), lk().text(ISPF_FLAG_COUNTER));
  lk().set(ITEM_NAME, builtName(counted, "-F"));
  call("VKT5");
  lk().set(ITEM_NAME, "FILLER");
  lk().move(ITEM_VALUE_TEXT, SAVED_VALUE);
  lk().move(ITEM_CLAUSE_KIND, SAVED_CLAUSE_KIND);
  lk().set(ITEM_PICTURE_CODE, lk().text(HELD_PICTURE_CODE).substr(0, 7));
  lk().move(ITEM_PICTURE_TEXT, SAVED_PICTURE);
  return Item::GoOn;
}

VKR8::Item VKR8::fillerAsIs() {
  if (!(lk().is(ITEM_NAME, "FILLER") || lk().is(WRITE_AS_IS_SW, "Y"))) return Item::GoOn;
  if (pictureLength(lk()) < std::string_view("001")) return Item::GoOn;
  call("VKT5");
  return Item::EndOfItem;
}

VKR8::Item VKR8::domainLookup() {
  lk().move(SEARCH_ITEM_NAME, ITEM_NAME);
  lk().set(SEARCH_TABLE_NAME, "CNAME");
  lk().move(SEARCH_KEY, ITEM_PICTURE_CODE);
  call("VKW1SRCH");
  if (pictureLength(lk()) != "AME") return Item::GoOn;
  writeThroughVku8();
  return Item::EndOfItem;
}

VKR8::Item VKR8::conditionAfterEdit() {
  return lk().is(ITEM_LEVEL, "88") && !lk().blank(EDIT_COMPANION_SW) ? Item::EndOfItem : Item::GoOn;
}

VKR8::Item VKR8::domainPicture() {
  if (lk().blank(SEARCH_RESULT) && lk().is(DOMAIN_CLASS, "P"))
    lk().move(ITEM_PICTURE_CODE, DOMAIN_PICTURE_CODE);
  return Item::GoOn;
}

VKR8::Item VKR8::notNumeric() {
  const char cls = lk().ch(ITEM_CLASS);
  if (cls == 'N' || cls == '9') return Item::GoOn;
  lk().clear(EDIT_COMPANION_SW);
  writeThroughVku8();
  return Item::EndOfItem;
}

VKR8::Item VKR8::explicitPicture() {
  if (lk().blank(ITEM_PICTURE_TEXT)) return Item::GoOn;
  lk().set(ITEM_NAME, builtName(lk().text(ITEM_NAME), "-Z"));
  lk().clear(DESCRIPTION_WORK_FIELD);
  lk().move(SAVED_VALUE, ITEM_VALUE_TEXT);
  lk().clear(ITEM_VALUE_TEXT);
  writeThroughVku8();
  return Item::EndOfItem;
}

// Z for every integer digit, "." and Z for every decimal digit, "-" for a
// signed item; 9 for Z when NINES-EDIT-SW asks. The picture is built in 150
// characters and cut there.
VKR8::Item VKR8::editPicture() {
  const std::string_view code = lk().text(ITEM_PICTURE_CODE);
  const std::size_t integers = allDigits(code.substr(1, 3)) ? readDigits(code.substr(1, 3)) : 0;
  const std::size_t decimals = allDigits(code.substr(4, 2)) ? readDigits(code.substr(4, 2)) : 0;
  lk().setNum(VERB_TOTAL_DISPLAY, static_cast<long long>(integers));  // FIELD-LENGTH
  lk().setNum(DECIMAL_COUNT, static_cast<long long>(decimals));
  const bool nines = lk().is(NINES_EDIT_SW, "X");
  const char digit = nines ? '9' : 'Z';
  std::string picture(integers, digit);
  if (decimals > 0) picture += '.' + std::string(decimals, digit);
  if (lk().ch(ITEM_CLASS) == '9') picture += '-';
  if (picture.size() > kEditPicture) picture.resize(kEditPicture);
  if (nines) lk().clear(NINES_EDIT_SW);
  lk().setNum(CARD_SCAN_INDEX, static_cast<long long>(picture.size()));  // PICTURE-INDEX
  lk().setNum(VERB_TOTAL_DISPLAY, 0);
  lk().setNum(DECIMAL_COUNT, 0);

  const std::string saved = picture.substr(0, std::min(picture.size(), kPictureSave));
  lk().set(ITEM_NAME, builtName(lk().text(ITEM_NAME), "-Z"));
  lk().set(BUILT_NAME_AREA, saved);
  lk().set(ITEM_PICTURE_TEXT, saved.substr(0, std::min<std::size_t>(saved.size(), 30)));
  lk().clear(DESCRIPTION_WORK_FIELD);
  lk().move(SAVED_VALUE, ITEM_VALUE_TEXT);
  lk().clear(ITEM_VALUE_TEXT);
  writeThroughVku8();
  lk().set(EDIT_COMPANION_SW, 'X');
  return Item::EndOfItem;
}

}  // namespace vrx
