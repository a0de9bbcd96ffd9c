// VKW1SRCH: the look-up of a format word (a date, time-stamp or class word)
// in the date-format table of GEN-COUNTERS-AREA. The caller puts the word
// into the first 8 characters of the table's entry 1 (SEARCH-KEY); the
// search compares it with entries 2 to the table's count in order, and the
// first equal entry is copied over entry 1 with SEARCH-RESULT blank. When
// none is equal, entry 1 is blanked and SEARCH-RESULT is "NF".
//
// The table's count (positions 3-5) includes entry 1. Only the entries
// 2-99 are addressed: a count above 99 searches up to entry 99, and a
// count that is not a number finds nothing.
#include <algorithm>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr uint32_t kEntryWidth = 38;
constexpr long long kLastEntry = 99;
}  // namespace

class VKW1SRCH final : public GenProgram {
 protected:
  void run() override {
    returnCode_ = 0;
    lk().clear(SEARCH_RESULT);  // DATE-TABLE-STATUS
    // DOMAIN-TABLE-COUNT is DATE-TABLE-COUNT: the entries, entry 1 included.
    const long long count =
        allDigits(lk().text(DOMAIN_TABLE_COUNT)) ? std::min(lk().num(DOMAIN_TABLE_COUNT), kLastEntry) : 0;
    const std::string key(lk().text(SEARCH_KEY));
    for (long long k = 2; k <= count; ++k) {
      lk().setNum(DATE_TABLE_INDEX, k);
      const Field entry = DATE_FORMAT_ENTRY.entry(static_cast<uint32_t>(k - 1), kEntryWidth);
      if (lk().text(entry).substr(0, 8) != key) continue;
      lk().move(SEARCH_ENTRY, entry);  // DATE-TABLE-ARGUMENT
      return;
    }
    lk().setNum(DATE_TABLE_INDEX, std::max(count, 1LL) + 1);
    lk().clear(SEARCH_ENTRY);
    lk().set(SEARCH_RESULT, "NF");
  }
};

VRX_PROGRAM(VKW1SRCH, VKW1SRCH);

}  // namespace vrx
