// VKRRX: the access table. A caller builds a candidate access in the work
// entry (entry 1 of ACCESS-TABLE-AREA) and calls VKRRX, which appends it
// when no equal entry is in the table yet. Entries 2-199 hold the table
// (198 accesses); ACCESS-TABLE-COUNT is the highest entry in use. Under
// IDMS two entries are equal when positions 1-43 and 54-95 agree, else when
// positions 1-157 agree. Writes no generated line; a full table is
// reported on the print file once for each candidate that finds no room.
#include "frame/frame_program.h"

namespace vrx {

namespace {
constexpr uint32_t kEntryWidth = 193;
constexpr long long kLastEntry = 199;
}  // namespace

class VKRRX final : public FrameProgram {
 protected:
  void mainLine() override;

 private:
  bool equalToWorkEntry(long long n) const;
};

VRX_PROGRAM(VKRRX, VKRRX);

void VKRRX::mainLine() {
  lk().set(ACCESS_TABLE_USED_SW, 'X');
  if (!lk().is(DATABASE_OPTION, "IDMS.") && !lk().is(ACCESS_KIND, "SEQ") && !lk().is(ACCESS_KIND, "VI") &&
      lk().is(ACCESS_ENTRY_TYPE, "DB"))
    lk().set(IDMS_SCHEMA_SW, 'X');  // HLPI-SW

  // CONTENTS-SUB serves as ACCESS-TABLE-INDEX.
  for (long long n = 2;; ++n) {
    lk().setNum(CONTENTS_SUB, n);
    if (n > kLastEntry) {
      lk().setNum(CONTENTS_SUB, kLastEntry);
      display("JLWAB-ACCESS-TABLE OVERFLOW CALL TARVO HOT LINE");
      break;
    }
    if (lk().is(ACCESS_ENTRY_KIND, "PN")) break;  // ACCESS-FUNCTION
    if (n > lk().num(ACCESS_TABLE_COUNT)) {
      lk().move(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kEntryWidth), ACCESS_ENTRY);
      lk().setNum(ACCESS_TABLE_COUNT, n);
      break;
    }
    if (equalToWorkEntry(n)) break;
  }
  returnCode_ = 0;
}

bool VKRRX::equalToWorkEntry(long long n) const {
  const std::string_view work = lk().text(ACCESS_ENTRY);
  const std::string_view entry = lk().text(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kEntryWidth));
  // Positions from..to (1-based) of both.
  const auto agree = [&](std::size_t from, std::size_t to) {
    return work.substr(from - 1, to - from + 1) == entry.substr(from - 1, to - from + 1);
  };
  if (lk().is(DATABASE_OPTION, "IDMS.")) return agree(1, 43) && agree(54, 95);
  return agree(1, 157);
}

}  // namespace vrx
