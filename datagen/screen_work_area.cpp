// The IMS screen work area "#####-NSA-SCREEN" of an IMS program with a
// screen: the members XT400 to XT404, each part padded with FILLER items to
// the screen length (the largest screen of the screen table, at least the
// screen area length, 1920 when there is none).
#include <algorithm>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kScreenEntries = 100;
constexpr long long kFillerPiece = 999;

long long digitsOr(const GenLinkage& lk, const Field& f, long long otherwise) {
  return allDigits(lk.text(f)) ? lk.num(f) : otherwise;
}

std::string countWord(const GenLinkage& lk) { return std::string(lk.text(TRANSACTION_CODE_COUNT)) + "  "; }

}  // namespace

void VKR8::imsScreenWorkArea() {
  lk().set(TEMPLATE_LINE, "#####-NSA-SCREEN");
  lk().move(OPERAND_SLOT_1, W_FAMILY_PREFIX);
  call("VKT4A");
  lk().move(NAME_PREFIX, W_FAMILY_PREFIX);
  lk().clear(ITEM_NO_PREFIX_SW);

  transactionCodeCount();
  const bool noTransaction = lk().is(TRANSACTION_CODE_COUNT, "000");
  lk().set(MISC2_VALUE, lk().text(SIZE_WORK));
  lk().set(MISC_AT_VALUE, countWord(lk()));
  lk().set(MEMBER_QUALIFIER, noTransaction ? "NOTRAN" : "TRAN");
  expandMember("XT400", "VKX6");

  largestScreenSize();
  lk().set(ITEM_LEVEL_NAME, "25FILLER");
  lk().set(ITEM_PICTURE_CODE.part(1, 1), 'X');
  if (!allDigits(lk().text(LARGEST_SCREEN_SIZE))) lk().set(LARGEST_SCREEN_SIZE, "0000");
  const long long largest = lk().num(LARGEST_SCREEN_SIZE);
  if (digitsOr(lk(), SCREEN_AREA_LENGTH, -1) < largest) lk().setNum(SCREEN_AREA_LENGTH, largest);
  if (!allDigits(lk().text(SCREEN_AREA_LENGTH)) || lk().num(SCREEN_AREA_LENGTH) == 0)
    lk().set(SCREEN_AREA_LENGTH, "1920");
  screenFillers();

  expandMember("XT401", "VKX6");
  lk().set(ITEM_LEVEL, "10");
  screenFillers();

  lk().set(MISC_AT_VALUE, countWord(lk()));
  expandMember("XT402", "VKX6");
  lk().clear(MEMBER_QUALIFIER);
  lk().set(ITEM_LEVEL, "15");
  screenFillers();

  lk().set(MEMBER_QUALIFIER, noTransaction ? "" : "DATA");
  if (!lk().is(XT403_SW, "X")) return;
  expandMember("XT403", "VKX6");
  lk().set(ITEM_LEVEL, "15");
  screenFillers();
  lk().set(MISC_AT_VALUE, countWord(lk()));
  expandMember("XT404", "VKX6");
  lk().clear(MEMBER_QUALIFIER);
  lk().set(ITEM_LEVEL, "15");
  screenFillers();
}

// LARGEST-SCREEN-SIZE: the largest size among the screens of the table, up
// to its first blank name.
void VKR8::largestScreenSize() {
  lk().setNum(SCREEN_TABLE_INDEX, 0);
  lk().set(LARGEST_SCREEN_SIZE, "0000");
  for (uint32_t n = 1; n <= kScreenEntries; ++n) {
    lk().setNum(SCREEN_TABLE_INDEX, n);
    if (lk().blank(screenEntryName(n))) break;
    const Field size = screenEntrySize(n);
    if (allDigits(lk().text(size)) && lk().num(size) > lk().num(LARGEST_SCREEN_SIZE))
      lk().move(LARGEST_SCREEN_SIZE, size);
  }
}

// FILLER items of 999 characters and one of the rest, at the level in
// force, covering the screen area length and at least the preset length.
void VKR8::screenFillers() {
  lk().set(ITEM_NAME, "FILLER");
  // An alphanumeric FILLER: no decimal places.
  lk().set(ITEM_PICTURE_CODE, "X000");
  const std::string_view preset = lk().text(PRESET_AREA_LENGTH).substr(1, 4);
  const long long presetLength = allDigits(preset) ? std::stoll(std::string(preset)) : 0;
  long long rest = std::max(lk().num(SCREEN_AREA_LENGTH), presetLength);
  lk().setNum(SCREEN_FILLER_LENGTH, rest);
  while (rest > kFillerPiece) {
    lk().set(ITEM_PICTURE_CODE.part(2, 3), "999");
    call("VKT5");
    rest -= kFillerPiece;
    lk().setNum(SCREEN_FILLER_LENGTH, rest);
  }
  lk().set(ITEM_PICTURE_CODE.part(2, 3), lk().text(SCREEN_FILLER_LENGTH).substr(1, 3));
  call("VKT5");
}

}  // namespace vrx
