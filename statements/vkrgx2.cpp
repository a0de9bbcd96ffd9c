// VKRGX2: finds the access-table entry that describes a file's FD: the first
// "FD" entry among entries 1-199 whose name is ACCESS-LOOKUP-NAME.
// ACCESS-LOOKUP-STATUS is blank when found (ACCESS-ENTRY-INDEX is then the
// entry), "NF" when not.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr uint32_t kEntryWidth = 193;
constexpr long long kEntryLimit = 200;  // the search stops before this entry
}  // namespace

class VKRGX2 final : public GenProgram {
 protected:
  void run() override {
    lk().setNum(ACCESS_ENTRY_INDEX, 0);
    lk().set(ACCESS_LOOKUP_STATUS, "NF");
    for (long long n = 1; n < kEntryLimit; ++n) {
      lk().setNum(ACCESS_ENTRY_INDEX, n);
      const auto entry = static_cast<uint32_t>(n);
      if (lk().is(ACCESS_ENTRY_KIND.entry(entry, kEntryWidth), "FD") &&
          lk().text(ACCESS_ENTRY_NAME.entry(entry, kEntryWidth)) == lk().text(ACCESS_LOOKUP_NAME)) {
        lk().clear(ACCESS_LOOKUP_STATUS);
        return;
      }
    }
    lk().setNum(ACCESS_ENTRY_INDEX, kEntryLimit);
  }
};

VRX_PROGRAM(VKRGX2, VKRGX2);

}  // namespace vrx
