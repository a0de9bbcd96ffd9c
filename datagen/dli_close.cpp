// Two small paragraphs: the list of units whose pseudo-field record dropped
// a VALUE clause (the program frame generator reads it later), and the DL/I
// closing paragraph, which expands member XP116 for a unit the access table
// lists with the code "PO".
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kValueUnits = 9;
constexpr uint32_t kAccessEntryWidth = 193;
constexpr uint32_t kAccessEntries = 200;

}  // namespace

// UNIT-PREFIX goes into the first free entry unless it is listed already;
// with all nine entries taken by other units nothing is recorded.
void VKR8::noteValueUnit() {
  for (uint32_t n = 1; n <= kValueUnits; ++n) {
    lk().setNum(VALUE_UNIT_INDEX, n);
    const Field entry = VALUE_UNIT_LIST.entry(n, 5);
    if (lk().blank(entry)) {
      lk().move(entry, UNIT_PREFIX);
      return;
    }
    if (lk().text(entry) == lk().text(UNIT_PREFIX)) return;
  }
  lk().setNum(VALUE_UNIT_INDEX, kValueUnits + 1);
}

// The first "PO" entry of the access table for the unit's prefix gets the
// member's data definitions under that prefix; the scan stops at the first
// empty entry and after 200 entries.
void VKR8::closeDliUnit() {
  for (uint32_t n = 1; n <= kAccessEntries; ++n) {
    lk().setNum(R8_NAME_COUNT, n);  // ACCESS-SCAN-INDEX
    const Field entry = ACCESS_ENTRY.entry(n, kAccessEntryWidth);
    if (lk().blank(entry.part(1, 157))) return;
    if (lk().text(entry.part(1, 2)) == "PO" && lk().text(entry.part(3, 5)) == lk().text(PROGRAM_PREFIX)) {
      lk().move(NAME_PREFIX, PROGRAM_PREFIX);
      expandMember("XP116", "VKX6");
      return;
    }
  }
}

}  // namespace vrx
