// VKRSX: the performed-routine table. Writes no line. Each call registers
// one paragraph that the generated program performs, with the paragraph
// that performs it, in the frame table (500 entries of 55: name, parent,
// paragraph number); table routines ("W1-" names) are also kept in a list
// of this program's own. Called with ROUTINE-COUNT -999, it marks in the
// caller's table-function list every table function whose W1- routine was
// registered, so that only the table routines in use get generated.
// Returns the return code of the last program it called.
#include <array>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr uint32_t kEntryWidth = 55;
constexpr long long kTableEntries = 500;  // the frame table's entries
constexpr uint32_t kListEntries = 499;    // W1-ROUTINE-LIST
constexpr long long kSummaryRequest = -999;
constexpr uint32_t kFunctionEntryWidth = 25;
constexpr long long kFunctionEntries = 26;  // room in OPERAND-AREA

const Field kEntry = FRAME_TABLE_NAME.part(1, kEntryWidth);  // ROUTINE-ENTRY
const Field kCount = FRAME_TABLE_COUNT;                      // ROUTINE-COUNT
const Field kPrepared = BASE_NAME_BLOCK;                     // PREPARED-OPERAND-1
const Field kWorkLine = TEXT_WORK;                           // WORK-LINE
// Table-function list set up by the summary's caller (OPERAND-AREA).
const Field kFunctionList{Rec::Operand, 177, kFunctionEntryWidth * kFunctionEntries, Enc::Text};  // from 178
const Field kFunctionIndex{Rec::Operand, 837, 3, Enc::Digits};  // TABLE-FUNCTION-INDEX
const Field kFunctionCount{Rec::Operand, 840, 3, Enc::Digits};  // TABLE-FUNCTION-COUNT
const Field kFunctionCode{Rec::Operand, 843, 3, Enc::Digits};   // TABLE-FUNCTION-CODE
const Field kTableCode = JNAME_PREFIX;                          // receives the table code

struct TableFunction {
  std::string_view word;
  int code;
  std::size_t codeAt;  // 1-based position of the table code in the name
};
// In the order they are tried against the characters after "W1-".
constexpr std::array<TableFunction, 14> kFunctions = {{
    {"SORT", 1, 9},
    {"POT", 2, 8},
    {"SEARCH", 3, 11},
    {"RETURN", 4, 11},
    {"BINARY", 5, 11},
    {"ADD", 6, 8},
    {"DELETE", 7, 11},
    {"REPLACE", 8, 12},
    {"PREV", 9, 9},
    {"NEXT", 10, 9},
    {"GENERIC", 11, 12},
    {"FIRST", 12, 10},
    {"RESET", 14, 10},
    {"LAST", 13, 9},
}};

bool digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

class VKRSX final : public GenProgram {
 protected:
  void run() override {
    returnCode_ = 0;
    if (lk().num(kCount) == kSummaryRequest)
      summary();
    else
      registration();
  }

 private:
  // The W1- routines registered in this run, with one past the last.
  std::array<std::string, kListEntries> list_{};
  uint32_t listCounter_ = 0;

  void registration() {
    const GenLinkage& r = lk();
    if (!r.blank(OPERAND_SLOT_1)) {
      call("VKRK5         ");
      r.set(kPrepared, r.text(TEMPLATE_LINE).substr(0, kPrepared.len));
    }
    r.set(kWorkLine, r.text(kPrepared));
    call("VKRKX         ");
    r.set(kPrepared, r.text(kWorkLine).substr(0, kPrepared.len));
    r.set(kEntry.part(1, 25), r.text(kWorkLine).substr(0, 25));

    if (listCounter_ == 0) {
      listCounter_ = 1;
      list_.fill(std::string(kEntryWidth, ' '));
    }
    const std::string entry(r.text(kEntry));
    if (entry.compare(0, 3, "W1-") == 0 && listCounter_ <= kListEntries) {
      list_[listCounter_ - 1] = entry;
      ++listCounter_;
    }

    // A count below zero (other than the summary request) would address
    // no entry of the table: such a registration is not stored.
    const long long count = r.num(kCount);
    if (count < 0 || count >= kTableEntries) return;
    r.setNum(kCount, count + 1);
    const Field stored = kEntry.entry(static_cast<uint32_t>(count + 1), kEntryWidth);
    r.set(stored, entry);
    if (r.blank(stored.part(51, 5))) r.set(stored.part(51, 5), "010");
  }

  void summary() {
    const GenLinkage& r = lk();
    const std::string_view countText = r.text(kFunctionCount);
    const long long count = digits(countText) ? r.num(kFunctionCount) : 0;
    for (uint32_t n = 1; n < listCounter_; ++n) {
      const std::string& name = list_[n - 1];
      if (name.compare(0, 3, "W1-") != 0) continue;
      const TableFunction* found = nullptr;
      for (const TableFunction& f : kFunctions) {
        if (name.compare(3, f.word.size(), f.word) == 0) {
          found = &f;
          break;
        }
      }
      if (found == nullptr) continue;
      std::string code = name.substr(found->codeAt - 1, 5);
      code[2] = 'J';
      r.set(kTableCode, code);
      r.setNum(kFunctionCode, found->code);
      for (long long i = 1; i <= count && i <= kFunctionEntries; ++i) {
        r.setNum(kFunctionIndex, i);
        const Field entry =
            kFunctionList.part(static_cast<uint32_t>(i - 1) * kFunctionEntryWidth + 1, kFunctionEntryWidth);
        if (r.text(entry).substr(0, 5) != code) continue;
        r.set(entry.part(static_cast<uint32_t>(11 + found->code), 1), 'Y');
        break;
      }
    }
  }
};

VRX_PROGRAM(VKRSX, VKRSX);

}  // namespace vrx
