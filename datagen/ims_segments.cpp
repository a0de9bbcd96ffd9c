// Segment lengths of an IMS screen message laid out by segments. The length
// of a segment is the sum of the lengths of its domain items (or the length
// the field steps summed), plus the segment prefix: 6 for the first segment
// of a message format that carries the 2 extra characters, 4 otherwise, and
// 2 more unless the screen entry is marked as taking none.
#include "datagen/ims_segments.h"

#include <array>
#include <string>
#include <string_view>

#include "common/records/domain_work.h"
#include "common/records/gen_control.h"
#include "common/records/gen_work.h"
#include "common/text.h"
#include "datagen/vkr8.h"

namespace vrx {
namespace datagen {

namespace {

constexpr uint32_t kMessageEntryWidth = 93;
// The screen table holds 25 entries; entry 26 on would lie on other fields.
constexpr uint32_t kMessageEntries = 25;
constexpr uint32_t kDomainItemWidth = 39;
constexpr uint32_t kDomainItems = 200;
// Segment words follow from entry position 50; 22 fit into the 93 bytes.
constexpr uint32_t kSegmentWords = 22;

// Items the message format supplies itself; they take no room in a segment.
constexpr std::array<std::string_view, 11> kFormatItems = {
    "TIME", "DATE1", "DATE2", "DATE3", "DATE4", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG", "C", "SEG"};

bool formatItem(std::string_view name) {
  for (std::string_view f : kFormatItems)
    if (equalsPadded(name, f)) return true;
  return false;
}

// A 4-digit display addition: a sum of 10000 or more keeps its last four digits.
void addLength(const GenLinkage& lk, long long amount) {
  lk.setNum(IMS_MESSAGE_LENGTH, (lk.num(IMS_MESSAGE_LENGTH) + amount) % 10000);
}

}  // namespace

void closeImsSegment(const GenLinkage& lk) {
  const std::string count(lk.text(SEG_VALUE));  // SEGMENT-COUNT
  if (!allDigits(count) || count < "02") {
    lk.setNum(SCREEN_MESSAGE_INDEX, lk.num(SCREEN_MESSAGE_INDEX) + 1);
    return;
  }
  const long long closed = std::stoll(count) - 1;
  lk.setNum(CLOSED_SEGMENT_INDEX, closed);

  if (lk.ch(DOMAIN_ITEMS_SW) == 'X') {
    lk.setNum(IMS_MESSAGE_LENGTH, 0);
    // DOMAIN-ITEM-COUNT: bounded by the size of the domain table.
    const long long items = lk.num(LAYOUT_ENTRY_COUNT);
    const uint32_t last = items < 0 ? 0 : items > kDomainItems ? kDomainItems : static_cast<uint32_t>(items);
    for (uint32_t i = 1; i <= last; ++i) {
      lk.setNum(MARK_INDEX, i);  // alias DOMAIN-ITEM-INDEX
      const Field item = LAYOUT_FIELD_ENTRY.entry(i, kDomainItemWidth);
      const std::string segment(lk.text(item.part(1, 2)));
      const std::string name(lk.text(item.part(8, 24)));
      const std::string length(lk.text(item.part(32, 4)));
      if (!allDigits(length) || formatItem(name)) continue;
      if (!allDigits(segment) || std::stoll(segment) != closed) continue;
      addLength(lk, std::stoll(length));
    }
  }
  if (!allDigits(lk.text(IMS_MESSAGE_LENGTH))) lk.setNum(IMS_MESSAGE_LENGTH, 0);

  const std::string keyType(lk.text(JLGAB_KEY.part(10, 2)));  // JLJAB-KEY-TYPE
  addLength(lk, closed == 1 && keyType != "B2" ? 6 : 4);

  // An entry number outside the screen table stores nothing.
  const long long n = lk.num(SCREEN_MESSAGE_INDEX);
  const bool entryOk = n >= 1 && n <= kMessageEntries;
  const Field entry = SCREEN_OBJECT_ENTRY.entry(entryOk ? static_cast<uint32_t>(n) : 1, kMessageEntryWidth);
  if (lk.is(PROGRAM_STYLE, "PSEUDO") || !entryOk || lk.text(entry.part(46, 1)) != "X") addLength(lk, 2);

  if (entryOk) {
    if (closed == 1) lk.set(entry.part(18, 4), lk.text(IMS_MESSAGE_LENGTH));
    if (closed >= 1 && closed <= kSegmentWords) {
      const Field word{entry.rec, entry.off + 48 + 2 * static_cast<uint32_t>(closed) - 1, 2, Enc::Binary};
      lk.setNum(word, lk.num(IMS_MESSAGE_LENGTH));
    }
  }
  lk.setNum(IMS_MESSAGE_LENGTH, 0);
}

}  // namespace datagen

void VKR8::closeImsSegment() { datagen::closeImsSegment(lk()); }

}  // namespace vrx
