// VKR9E: builds the layout field table of one object in DOMAIN-WORK-AREA
// from its "X3" layout lines: one entry per field (segment, group,
// position in the group, name, length in the message, mark, flag, occurs),
// sorted by segment, group and position, with the leading fields that fill
// the first ten positions of the message marked "T". The caller stands on
// the first layout line; the browse stands there again afterwards. Called
// by the data-structure generator and the get/put generator before they
// walk the layout through VKR9F.
#include <algorithm>
#include <cctype>
#include <string>

#include "common/records.h"
#include "dbaccess/layout_fields.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKR9E final : public GenProgram {
 protected:
  void run() override {
    start();
    while (lk().blank(JLGAD_FOUND_SW)) {
      if (!takeLine()) break;
      nextLine();
    }
    finish();
  }

 private:
  void start() {
    lk().setNum(LAYOUT_ENTRY_COUNT, 0);
    for (const Field& f : {FIRST_GROUP_SW, LAYOUT_TABLE_SW, LAYOUT_RESUME_SW, LAYOUT_GROUP_FLAG}) lk().clear(f);
    fillHighValues(layout::kEntries);
    lk().setNum(LAYOUT_GROUP_COUNTER, 100);
    lk().setNum(LEADING_LENGTH_TOTAL, 0);
    lk().set(LAYOUT_GROUP_NUMBER, "000");
    lk().set(PREVIOUS_GROUP_NUMBER, "000");
    for (const Field& f : {LAYOUT_GROUP_POSITION, LAYOUT_GROUP_OCCURS, PREVIOUS_GROUP_POSITION, PREVIOUS_GROUP_OCCURS})
      lk().set(f, "00");
    lk().set(SEGMENT_COUNTER, "00");
    lk().move(LAYOUT_SAVED_RECORD_KEY, JLGAD_RECORD_KEY);
    lk().move(SAVED_WANTED_KEY, JLGAD_KEY);
  }

  void fillHighValues(uint32_t entries) {
    for (uint32_t n = 1; n <= entries; ++n) {
      Area a = lk().bytes(layout::entry(n));
      std::fill(a.begin(), a.end(), '\xff');
    }
  }

  // One layout line; false when the table is full and reading stops.
  bool takeLine() {
    const std::string text(lk().text(JLGAD_TEXT));
    if (!layout::beginsWithDigits(text)) return true;
    if (text.compare(0, 2, "05") == 0) addToDigits(SEGMENT_COUNTER, 1);
    const std::string name = text.substr(2, 30);
    if (text.compare(0, 2, "88") == 0 || isBlank(name) || equalsPadded(name, "FILLER")) return true;
    call("VKRFX         ");
    call("VKR9D         ");

    if (lk().is(ITEM_LEVEL, "10")) {
      if (!groupLine()) {
        const auto count = static_cast<uint32_t>(lk().num(LAYOUT_ENTRY_COUNT));
        if (count >= 1) lk().move(layout::entry(count).part(1, 2), SEGMENT_COUNTER);
        return true;
      }
    }
    return newEntry();
  }

  // A group line; true when it opens a group and gets an entry of its own.
  bool groupLine() {
    lk().set(LAYOUT_GROUP_NUMBER, "000");
    lk().clear(LAYOUT_GROUP_FLAG);
    lk().set(LAYOUT_GROUP_POSITION, "00");
    lk().set(NUMBER_WORK_2, lk().text(FIELD_I_OCCURS).substr(0, 2));
    call("VKRK7         ");
    lk().move(LAYOUT_GROUP_OCCURS, NUMBER_WORK_2);
    const long long occurs = digitsOr(LAYOUT_GROUP_OCCURS, 0);
    if (occurs >= 1) lk().set(LAYOUT_GROUP_POSITION, "01");
    if (lk().is(MP_LINE_SW, "X")) {
      lk().set(LAYOUT_GROUP_POSITION, "01");
      lk().move(LAYOUT_GROUP_NUMBER, MP_NUMBER);
      lk().move(LAYOUT_GROUP_FLAG, VERIFY_OPTION_SW);
    } else if (occurs >= 1) {
      addToCounter();
      lk().setNum(LAYOUT_GROUP_NUMBER, lk().num(LAYOUT_GROUP_COUNTER) % 1000);
      lk().set(LAYOUT_GROUP_FLAG, 'Y');
    }
    if (lk().blank(FIRST_GROUP_SW)) {
      lk().set(FIRST_GROUP_SW, 'X');
      keepPrevious();
    }
    // The positions after a repeating group's members get a filler entry.
    if (digitsOr(PREVIOUS_GROUP_POSITION, 0) >= 1 && lk().is(LAYOUT_GROUP_POSITION, "00")) {
      const long long count = lk().num(LAYOUT_ENTRY_COUNT) + 1;
      if (count < limit()) {
        lk().setNum(LAYOUT_ENTRY_COUNT, count);
        const Field e = layout::entry(static_cast<uint32_t>(count));
        lk().move(e.part(3, 3), PREVIOUS_GROUP_NUMBER);
        lk().setNum(PREVIOUS_GROUP_POSITION, (lk().num(PREVIOUS_GROUP_POSITION) + 1) % 100);
        lk().move(e.part(6, 2), PREVIOUS_GROUP_POSITION);
        lk().set(e.part(8, 24), std::string(24, 'X'));
      }
    }
    return digitsOr(LAYOUT_GROUP_POSITION, 0) >= 1;
  }

  bool newEntry() {
    const long long count = lk().num(LAYOUT_ENTRY_COUNT) + 1;
    if (count > limit()) {
      lk().setNum(LAYOUT_ENTRY_COUNT, limit());
      return false;
    }
    lk().setNum(LAYOUT_ENTRY_COUNT, count);
    const Field e = layout::entry(static_cast<uint32_t>(count));
    const bool segment = lk().is(ITEM_LEVEL, "05");
    lk().move(e.part(1, 2), SEGMENT_COUNTER);
    if (segment) {
      lk().set(e.part(3, 3), "000");
    } else if (!lk().is(LAYOUT_GROUP_NUMBER, "000")) {
      lk().move(e.part(3, 3), LAYOUT_GROUP_NUMBER);
    } else if (lk().is(MP_LINE_SW, "X")) {
      lk().move(e.part(3, 3), MP_NUMBER);
    } else {
      // Each field outside a group gets a number of its own.
      addToCounter();
      lk().set(e.part(3, 3), threeDigits(lk().num(LAYOUT_GROUP_COUNTER)));
    }
    if (!lk().blank(LAYOUT_GROUP_FLAG)) {
      lk().move(e.part(37, 1), LAYOUT_GROUP_FLAG);
    } else if (lk().is(MP_LINE_SW, "X")) {
      lk().move(e.part(37, 1), VERIFY_OPTION_SW);
    } else {
      lk().set(e.part(37, 1), 'Y');
    }
    lk().set(e.part(8, 24), lk().text(FLD_VALUE).substr(0, 24));  // FIELD-NAME
    if (segment) {
      lk().set(e.part(6, 2), "00");
    } else {
      lk().move(e.part(6, 2), LAYOUT_GROUP_POSITION);
    }
    lk().move(e.part(38, 2), LAYOUT_GROUP_OCCURS);
    const char typeLetter = lk().ch(FIELD_CLASS_WORD);  // FIELD-EDIT-TYPE
    if ((typeLetter == ' ' || typeLetter == '0') && lk().is(ITEM_LEVEL, "15")) {
      lk().set(e.part(38, 2), "00");
      lk().set(e.part(32, 4), "0000");
      lk().clear(e.part(36, 1));
    }
    if (!lk().is(ITEM_LEVEL, "10") && !lk().blank(FIELD_CLASS_WORD)) setLength(e);
    if (digitsOr(LAYOUT_GROUP_POSITION, 0) >= 1 && !segment) addToDigits(LAYOUT_GROUP_POSITION, 1);
    return true;
  }

  void setLength(const Field& e) {
    if (equalsPadded(lk().text(FLD_VALUE), "TRAN-CD")) {
      lk().set(e.part(32, 4), "0009");
      return;
    }
    const Field digits = FIELD_CLASS_WORD.part(2, 3), decimals = FIELD_CLASS_WORD.part(5, 2);
    if (allDigits(lk().text(digits))) {
      if (allDigits(lk().text(decimals)) && lk().text(decimals) >= "01") addToDigits(digits, 1);
      if (lk().ch(FIELD_CLASS_WORD) == '9') addToDigits(digits, 1);
    }
    layout::classifyDomain(lk());
    lk().set(OPTION_HOLD_SW, 'X');  // LENGTH-CALL-SW
    call("VKRDXB        ");
    lk().clear(OPTION_HOLD_SW);
    const std::string result(lk().text(VERB_TOTAL_DISPLAY));  // FIELD-LENGTH-RESULT
    lk().set(e.part(32, 4), result.substr(result.size() - 4));
    const std::string length(lk().text(e.part(32, 4)));
    if (!allDigits(length)) return;  // no length known: the marking passes it over
    long long value = std::stoll(length);
    if (lk().ch(e.part(37, 1)) == 'Y') value += 2;
    const std::string occurs(lk().text(e.part(38, 2)));
    if (allDigits(occurs) && std::stoll(occurs) >= 1) value *= std::stoll(occurs);
    lk().set(e.part(32, 4), fourDigits(value));
  }

  void nextLine() {
    keepPrevious();
    lk().set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
  }

  void keepPrevious() {
    lk().move(PREVIOUS_GROUP_NUMBER, LAYOUT_GROUP_NUMBER);
    lk().move(PREVIOUS_GROUP_POSITION, LAYOUT_GROUP_POSITION);
    lk().move(PREVIOUS_GROUP_OCCURS, LAYOUT_GROUP_OCCURS);
  }

  void finish() {
    lk().move(JLGAD_KEY, LAYOUT_SAVED_RECORD_KEY);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().move(JLGAD_KEY, SAVED_WANTED_KEY);
    lk().set(JLGAD_START_SW, 'N');
    sort();
    lk().set(LAYOUT_TABLE_SW, 'X');
    lk().setNum(MARK_INDEX, 0);
    lk().setNum(DELIVER_INDEX, 0);
    mark();
  }

  // Exchange sort on the first seven characters; equal keys keep their order.
  void sort() {
    lk().setNum(SAVED_ENTRY_COUNT, lk().num(LAYOUT_ENTRY_COUNT));
    for (;;) {
      lk().setNum(SWAP_COUNT, 0);
      const long long count = lk().num(LAYOUT_ENTRY_COUNT);
      for (long long i = 1, j = 2; j <= count; ++i, ++j) {
        lk().setNum(MARK_INDEX, i);
        lk().setNum(DELIVER_INDEX, j);
        const Field a = layout::entry(static_cast<uint32_t>(i)), b = layout::entry(static_cast<uint32_t>(j));
        if (lk().text(a.part(1, 7)) <= lk().text(b.part(1, 7))) continue;
        // The whole 39 characters change places; the swap area shows the
        // first 37 of them, as much as it holds.
        Area first = lk().bytes(a), second = lk().bytes(b);
        const std::string kept(first.begin(), first.end());
        lk().set(LAYOUT_SWAP_AREA, kept.substr(0, LAYOUT_SWAP_AREA.len));
        std::copy(second.begin(), second.end(), first.begin());
        std::copy(kept.begin(), kept.end(), second.begin());
        lk().setNum(SWAP_COUNT, lk().num(SWAP_COUNT) + 1);
      }
      if (lk().num(SWAP_COUNT) == 0 || count <= 1) break;
      lk().setNum(LAYOUT_ENTRY_COUNT, count - 1);
    }
    lk().setNum(LAYOUT_ENTRY_COUNT, lk().num(SAVED_ENTRY_COUNT));
  }

  // The leading fields that together stay below ten positions get "T".
  void mark() {
    const long long count = lk().num(LAYOUT_ENTRY_COUNT);
    const auto nameOf = [this](uint32_t n) { return std::string(lk().text(layout::entry(n).part(8, 24))); };
    if (count >= 1 && equalsPadded(nameOf(1), "TRAN-CD")) return;
    if (count >= 2 && (equalsPadded(nameOf(1), "C") || equalsPadded(nameOf(1), "SEG")) &&
        equalsPadded(nameOf(2), "TRAN-CD"))
      return;
    // MARK-INDEX stays where the loop stopped: on the entry that ended it,
    // or one past the last entry when every entry was looked at.
    for (long long n = lk().num(MARK_INDEX) + 1;; ++n) {
      lk().setNum(MARK_INDEX, n);
      if (n > count) return;
      const Field e = layout::entry(static_cast<uint32_t>(n));
      lk().clear(e.part(36, 1));
      if (lk().num(LEADING_LENGTH_TOTAL) >= 10) return;
      const std::string length(lk().text(e.part(32, 4)));
      const std::string name(lk().text(e.part(8, 24)));
      if (!allDigits(length) || length == "0000" || equalsPadded(name, "C") || equalsPadded(name, "SEG")) continue;
      const long long total = lk().num(LEADING_LENGTH_TOTAL) + std::stoll(length);
      lk().setNum(LEADING_LENGTH_TOTAL, std::min(total, 999LL));
      if (total >= 10) return;
      lk().set(e.part(36, 1), 'T');
    }
  }

  // The table holds 200 entries whatever the limit says.
  long long limit() const { return std::clamp<long long>(lk().num(LAYOUT_ENTRY_LIMIT), 0, layout::kEntries); }

  void addToCounter() { lk().setNum(LAYOUT_GROUP_COUNTER, (lk().num(LAYOUT_GROUP_COUNTER) + 1) % 1000); }

  void addToDigits(const Field& f, long long by) {
    const std::string v(lk().text(f));
    if (!allDigits(v)) return;
    long long mod = 1;
    for (std::size_t i = 0; i < v.size(); ++i) mod *= 10;
    std::string out = std::to_string((std::stoll(v) + by) % mod);
    lk().set(f, std::string(v.size() - out.size(), '0') + out);
  }

  long long digitsOr(const Field& f, long long otherwise) const {
    const std::string v(lk().text(f));
    return allDigits(v) ? std::stoll(v) : otherwise;
  }

  static bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  }
  static std::string threeDigits(long long v) {
    std::string s = std::to_string(v % 1000);
    return std::string(3 - s.size(), '0') + s;
  }
  static std::string fourDigits(long long v) {
    std::string s = std::to_string(v % 10000);
    return std::string(4 - s.size(), '0') + s;
  }
};

VRX_PROGRAM(VKR9E, VKR9E);

}  // namespace vrx
