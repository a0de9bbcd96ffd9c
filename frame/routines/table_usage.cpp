// Which in-memory table functions the program uses, for every table of
// the table-usage list: from the access table's "TB" entries, from the
// "W1-" data names of FRAME-TABLE-AREA, and from the "W1-" names the table
// handler VKRSX kept. Each use sets the function's "Y" flag in the table's
// entry; nothing is written.
#include <array>
#include <cstdlib>
#include <string>

#include "frame/routines/vksgx.h"

namespace vrx {

namespace {
constexpr uint32_t kAccessEntryWidth = 193;
constexpr long long kAccessEntriesScanned = 199;
constexpr uint32_t kFrameEntryWidth = 55;
constexpr uint32_t kUsageEntryWidth = 25;
// VKRSX's "record the W1- names you kept" request.
constexpr long long kRecordKeptNames = -999;

struct AccessCode {
  std::string_view code;
  int function;
};
constexpr std::array<AccessCode, 20> kAccessCodes = {{
    {"SO", 1},  {"PT", 2},  {"FK", 3},  {"LK", 3},  {"UT", 4},  {"GT", 4},  {"AK", 6},
    {"DK", 7},  {"SK", 8},  {"FP", 9},  {"LP", 9},  {"FN", 10}, {"LN", 10}, {"FG", 11},
    {"LG", 11}, {"FF", 12}, {"LF", 12}, {"FL", 13}, {"LL", 13}, {"DG", 14},
}};

struct FunctionWord {
  std::string_view word;
  int function;
};
// In the order they are compared: RESET comes before LAST.
constexpr std::array<FunctionWord, 14> kFunctionWords = {{
    {"SORT", 1},  {"POT", 2},   {"SEARCH", 3}, {"RETURN", 4},   {"BINARY", 5},
    {"ADD", 6},   {"DELETE", 7}, {"REPLACE", 8}, {"PREV", 9},    {"NEXT", 10},
    {"GENERIC", 11}, {"FIRST", 12}, {"RESET", 14}, {"LAST", 13},
}};

// Entries of FRAME-TABLE-AREA that lie wholly before its count.
long long frameEntriesInUse(const GenLinkage& lk) {
  const long long room = FRAME_TABLE_COUNT.off / kFrameEntryWidth;
  const long long count = lk.num(FRAME_TABLE_COUNT);
  return count < 0 ? 0 : (count > room ? room : count);
}
}  // namespace

void VKSGX::tableFunctionUsage() {
  lk().setNum(TABLE_USAGE_INDEX, 0);
  lk().setNum(NAME_TABLE_INDEX, 0);
  lk().setNum(CONTENTS_SUB, 1);  // ACCESS-TABLE-INDEX: entry 1 is the work entry
  scanAccessTable();
  scanDataNames();

  // The names VKRSX kept from its ordinary calls: a count of minus 999
  // makes it record them and do nothing else.
  const long long kept = lk().num(FRAME_TABLE_COUNT);
  lk().setNum(FRAME_TABLE_COUNT, kRecordKeptNames);
  call("VKRSX");
  lk().setNum(FRAME_TABLE_COUNT, std::llabs(kept));
}

void VKSGX::scanAccessTable() {
  for (long long n = 2; n <= lk().num(ACCESS_TABLE_COUNT) && n <= kAccessEntriesScanned; ++n) {
    lk().setNum(CONTENTS_SUB, n);
    const auto entry = static_cast<uint32_t>(n);
    if (!lk().is(ACCESS_ENTRY_TYPE.entry(entry, kAccessEntryWidth), "TB")) continue;  // ACCESS-ENTRY-KIND
    lk().move(JNAME_PREFIX, ACCESS_ENTRY_NAME.entry(entry, kAccessEntryWidth));          // ACCESS-NAME
    const std::string_view code = lk().text(ACCESS_ENTRY_KIND.entry(entry, kAccessEntryWidth));  // ACCESS-FUNCTION
    for (const AccessCode& c : kAccessCodes) {
      if (code != c.code) continue;
      lk().setNum(TABLE_FUNCTION_NUMBER, c.function);
      tableFunctionSw_ = true;
      recordUse();
      break;
    }
  }
}

void VKSGX::scanDataNames() {
  const long long count = frameEntriesInUse(lk());
  for (long long n = 1; n <= count; ++n) {
    lk().setNum(NAME_TABLE_INDEX, n);
    lk().move(NAME_SCAN_WORK, FRAME_TABLE_NAME.entry(static_cast<uint32_t>(n), kFrameEntryWidth));
    const std::string_view name = lk().text(NAME_SCAN_WORK);
    if (!name.starts_with("W1-")) continue;
    tableFunctionSw_ = true;
    const std::string_view rest = name.substr(3);
    for (const FunctionWord& w : kFunctionWords) {
      if (!rest.starts_with(w.word)) continue;
      // The word, one separator character, then the table's name.
      lk().set(JNAME_PREFIX, rest.substr(w.word.size() + 1, 5));
      lk().setNum(TABLE_FUNCTION_NUMBER, w.function);
      recordUse();
      break;
    }
  }
}

// The use of function TABLE-FUNCTION-NUMBER by the table JNAME-PREFIX (its
// J name once the third character is "J"); a table not in the list is
// ignored.
void VKSGX::recordUse() {
  lk().set(JNAME_PREFIX.part(3, 1), 'J');
  const long long count = tableUsageCount();
  for (long long n = 1; n <= count; ++n) {
    lk().setNum(TABLE_USAGE_INDEX, n);
    const auto entry = static_cast<int>(n);
    if (lk().text(TABLE_USAGE_NAME.entry(entry, kUsageEntryWidth)) != lk().text(JNAME_PREFIX)) continue;
    const long long function = lk().num(TABLE_FUNCTION_NUMBER);
    if (function >= 1 && function <= 14) setFlag(entry, static_cast<int>(function));
    return;
  }
  lk().setNum(TABLE_USAGE_INDEX, 0);
}

}  // namespace vrx
