// Multiple-record hold areas of CICS programs with screen companions: the
// records the access table marks for holding are collected into nine
// slots with their lengths from the design, each unit notes whether its
// record is held, and each held record gets a level-01 hold area of FILLER
// items of at most 999 characters.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr std::size_t kHoldSlots = 9;
constexpr std::size_t kSlotWidth = 13;  // record name (8), length (5 digits)
constexpr uint32_t kAccessEntryWidth = 193;
constexpr long long kAccessScanLimit = 200;
constexpr long long kUnitHoldEntries = 10;

std::string threeDigits(long long n) {
  const std::string digits = std::to_string(1000 + n % 1000);
  return digits.substr(1);
}

}  // namespace

std::string VKR8::holdSlotName(std::size_t slot) const {
  return multiRecordNames_.substr(slot * kSlotWidth, 8);
}

std::string VKR8::holdSlotLength(std::size_t slot) const {
  return multiRecordNames_.substr(slot * kSlotWidth + 8, 5);
}

// The scan over the access table and the lengths of the collected records.
void VKR8::multipleRecordScan() {
  const long long count = lk().num(ACCESS_TABLE_COUNT);
  for (long long k = 1; k < kAccessScanLimit && k <= count; ++k) {
    lk().setNum(HOLD_SCAN_ENTRY, k);  // ACCESS-ENTRY-INDEX
    collectHoldRecord(static_cast<uint32_t>(k));
  }
  lk().setNum(HOLD_SCAN_ENTRY, 0);
  if (!isBlank(std::string_view(multiRecordNames_).substr(0, 8))) holdLengths();
}

// A held record joins the first free slot unless a slot holds it already.
void VKR8::collectHoldRecord(uint32_t k) {
  const Field entry = ACCESS_ENTRY.entry(k, kAccessEntryWidth);
  if (lk().blank(entry.part(66, 30))) return;  // ACCESS-HOLD-MARK
  const std::string name = std::string(lk().text(entry.part(3, 5))) + "   ";
  for (std::size_t s = 0; s < kHoldSlots; ++s)
    if (holdSlotName(s) == name) return;
  for (std::size_t s = 0; s < kHoldSlots; ++s) {
    if (!isBlank(holdSlotName(s))) continue;
    multiRecordNames_.replace(s * kSlotWidth, 8, name);
    return;
  }
}

// The length of each collected record: the first five characters of its
// "P3" line under key class "K".
void VKR8::holdLengths() {
  const std::string savedKey(lk().text(JLGAD_KEY));
  for (std::size_t s = 0; s < kHoldSlots && !isBlank(holdSlotName(s)); ++s) {
    lk().set(JLJAD_KEY_KIND, 'K');
    lk().set(JLJAD_KEY_NAME, holdSlotName(s));
    if (firstRecord("P3"))
      multiRecordNames_.replace(s * kSlotWidth + 8, 5, lk().text(DESIGN_RECORD_DATA).substr(0, 5));
  }
  lk().set(JLGAD_KEY, savedKey);
}

// A unit notes at its first record header whether its record is held and
// how long it is.
void VKR8::noteUnitHold() {
  const std::string unit = std::string(lk().text(JLJAB_KEY_TYPE)) + std::string(lk().text(JLJAB_RECORD_DATA));
  if (unit != holdNotedUnit_) {
    holdNotedUnit_ = unit;
    unitRecordNumber_ = 0;
  }
  unitRecordNumber_ = (unitRecordNumber_ + 1) % 1000;
  const bool first = unitRecordNumber_ == 1;
  const long long index = allDigits(lk().text(UNIT_HOLD_INDEX)) ? lk().num(UNIT_HOLD_INDEX) : 0;
  if (first) {
    // The table holds ten units; later units are not noted.
    if (index >= kUnitHoldEntries) return;
    lk().setNum(UNIT_HOLD_INDEX, index + 1);
    lk().move(UNIT_HOLD_ENTRY.entry(static_cast<uint32_t>(index + 1), 13).part(1, 5), PROGRAM_PREFIX);
  }
  const long long current = allDigits(lk().text(UNIT_HOLD_INDEX)) ? lk().num(UNIT_HOLD_INDEX) : 0;
  if (current < 1 || current > kUnitHoldEntries) return;
  const Field entry = UNIT_HOLD_ENTRY.entry(static_cast<uint32_t>(current), 13);
  if (lk().is(DESIGN_RECORD_CODE, "M1")) lk().set(entry.part(6, 1), 'N');  // UNIT-M1-FLAG
  if (!first) return;
  const std::string prefix = std::string(lk().text(PROGRAM_PREFIX)) + "   ";
  for (std::size_t s = 0; s < kHoldSlots; ++s) {
    if (holdSlotName(s) != prefix) continue;
    lk().set(entry.part(7, 1), 'X');  // UNIT-HOLD-FLAG
    const std::string length = holdSlotLength(s);
    lk().set(entry.part(8, 5), allDigits(length) ? length : "00000");  // UNIT-HOLD-LENGTH
    return;
  }
  lk().set(entry.part(8, 5), "00000");
  lk().set(entry.part(13, 1), lk().is(NO_PREFIX_SW, "X") ? 'X' : ' ');  // UNIT-NO-PREFIX-FLAG
}

// One hold area per collected record whose length is known.
void VKR8::writeHoldAreas() {
  for (std::size_t s = 0; s < kHoldSlots; ++s) {
    const std::string name = holdSlotName(s), length = holdSlotLength(s);
    if (isBlank(name) || !allDigits(length)) continue;
    lk().set(TEMPLATE_LINE, "#####-MULT-REC-HOLD");
    lk().set(OPERAND_SLOT_1, name);
    call("VKT4A");
    long long remainder = std::stoll(length);
    // FILLER items of at most 999 characters; a length of zero still gets
    // one FILLER of size 000.
    do {
      const long long size = remainder > 999 ? 999 : remainder;
      item("10FILLER", "X" + threeDigits(size));
      remainder -= size;
    } while (remainder > 0);
  }
}

}  // namespace vrx
