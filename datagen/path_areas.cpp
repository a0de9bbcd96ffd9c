// The IMS path I/O areas of a DL/I program: "#####-NSA", as long as the
// longest path of segments, and for every path a record that redefines it
// with one group per segment.
#include <cstdio>
#include <string>
#include <vector>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kPaths = 20;
constexpr uint32_t kPathEntries = 15;
constexpr uint32_t kPathRowWidth = 212;
constexpr uint32_t kPathEntryWidth = 14;

// Entry `e` of path row `r`: after the row's used flag.
Field pathEntry(uint32_t r, uint32_t e) {
  return PATH_GROUP.entry(r, kPathRowWidth).part(2 + kPathEntryWidth * (e - 1), kPathEntryWidth);
}

std::string digits(long long n, int width) {
  char out[24];
  std::snprintf(out, sizeof out, "%0*lld", width, n);
  return out;
}

}  // namespace

// FILLER items covering `length`: 999 at a time, then the rest (none when
// it is zero and `none` allows).
void VKR8::fillers(std::string_view levelName, long long length, bool none) {
  while (length > 999) {
    item(levelName, "X999");
    length -= 999;
  }
  if (length == 0 && none) return;
  item(levelName, "X" + digits(length % 1000, 3));
}

void VKR8::pathAreas() {
  lk().clear(DEPENDING_NAME_SW);
  lk().set(TEMPLATE_LINE, "#####-NSA");
  lk().move(OPERAND_SLOT_1, W_FAMILY_PREFIX);
  call("VKRK5");
  lk().set(BUILD_NAME, lk().text(TEMPLATE_LINE).substr(0, BUILD_NAME.len));
  lk().clear(OPERAND_SLOT_1);
  call("VKT4A");

  long long largest = 0, path = 0;
  std::vector<std::string> unmeasured;  // "<segment> OF PATH <nn>"
  for (uint32_t r = 1; r <= kPaths; ++r) {
    for (uint32_t e = 1; e <= kPathEntries; ++e) {
      const Field entry = pathEntry(r, e);
      lk().set(JLJAD_KEY_KIND, 'L');
      lk().set(JLJAD_KEY_NAME, lk().text(entry.part(1, 5)));
      const bool found = firstRecord("P3");
      const long long length = found ? numberWork(lk().text(DESIGN_RECORD_DATA).substr(0, 5)) : -1;
      if (length <= 0 && !lk().blank(entry.part(1, 5)))
        unmeasured.push_back(std::string(trimRight(lk().text(entry.part(1, 5)))) + " OF PATH " + digits(r, 2));
      if (length >= 0) {
        path = (path + length) % 100000;
        lk().set(entry.part(10, 5), digits(length, 5));
        continue;
      }
      lk().set(NUMBER_WORK, "00000");
      lk().set(entry.part(10, 5), "00000");
      if (path > largest) largest = path;
      path = 0;
    }
    if (path > largest) largest = path;
    path = 0;
  }
  const long long preset = allDigits(lk().text(PRESET_AREA_LENGTH)) ? lk().num(PRESET_AREA_LENGTH) : 0;
  if (preset > largest) largest = preset;
  fillers("10FILLER", largest, false);
  // A segment of a path without its length would leave the path's group
  // out of the area the path call reads into, or the area and its path
  // record empty: the program would read the path into too short an area.
  for (const std::string& segment : unmeasured) forcedError("SEGMENT " + segment + " HAS NO P3 LENGTH");

  for (uint32_t r = 1; r <= kPaths; ++r) {
    if (lk().blank(pathEntry(r, 1).part(1, 5))) continue;
    lk().set(LEVEL_WORK, digits(r, 2));
    lk().set(TEMPLATE_LINE, "#####-PATH-?");
    lk().set(OPERAND_SLOT_1, "WNAME");
    lk().move(OPERAND_SLOT_2, LEVEL_WORK);
    call("VKRK5A");
    const std::string name(lk().text(TEMPLATE_LINE).substr(0, BUILD_NAME.len));
    lk().set(TEMPLATE_LINE, "REDEFINES #####-NSA");
    lk().set(OPERAND_SLOT_1, "WNAME");
    lk().clear(OPERAND_SLOT_2);
    call("VKRK5");
    lk().set(RECORD_CLAUSE, lk().text(TEMPLATE_LINE).substr(0, RECORD_CLAUSE.len));
    lk().set(BUILD_NAME, name);
    lk().clear(OPERAND_SLOT_1);
    call("VKT4A");
    for (uint32_t e = 1; e <= kPathEntries; ++e) {
      const Field entry = pathEntry(r, e);
      const std::string_view length = lk().text(entry.part(10, 5));
      if (!allDigits(length) || readDigits(length) == 0) continue;
      const long long filler = readDigits(length) % 10000;
      lk().set(TEMPLATE_LINE, "10#####-?-?");
      lk().set(OPERAND_SLOT_1, "WNAME");
      lk().set(ITEM_NO_PREFIX_SW, 'X');
      lk().clear(NAME_PREFIX);
      lk().set(OPERAND_SLOT_3, lk().text(LEVEL_WORK));
      lk().set(OPERAND_SLOT_2, lk().text(entry.part(1, 5)));
      call("VKRK5A");
      lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
      lk().clear(ITEM_PICTURE_CODE);
      lk().clear(ITEM_VALUE_TEXT);
      call("VKT5");
      lk().clear(DEPENDING_NAME_SW);
      lk().clear(ITEM_NAME);
      fillers("15", filler, true);
    }
  }
  lk().set(DEPENDING_NAME_SW, 'X');
  lk().clear(ITEM_NO_PREFIX_SW);
  lk().clear(UNIT_MARK_SW);
}

}  // namespace vrx
