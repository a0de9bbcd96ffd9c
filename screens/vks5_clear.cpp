// VKS5: the three sections of each ISPF screen, written once per run:
// G-CLEAR- (blank every field and give its attributes their initial
// values), G-RESET- (attributes back to normal, or highlighted for the
// marked fields) and G-CLEAR-OCCURS- (blank the repeated groups). The
// layout comes from the screen's X3 lines through VKRFX and VKR9D.
#include "common/design_key.h"
#include "screens/vks5.h"
#include "screens/vks5_fields.h"

namespace vrx {

using namespace vks5;

namespace {
constexpr uint32_t kScreenObjectEntry = 93;
constexpr uint32_t kMaxLayoutLines = 20000;
// END-FIELD-TABLE: the entries that fit before the next table of the record.
constexpr uint32_t kEndFieldEntries = 300;

std::string twoDigitText(uint32_t n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}
}  // namespace

void VKS5::writeClearSections(uint32_t entry) {
  const std::string prefix = str(SCREEN_OBJECT_ENTRY.entry(entry, kScreenObjectEntry).part(1, 5));
  lk().set(UNIT_NAME, prefix);
  lk().set(JNAME_PREFIX, prefix);  // J-CLASS-PREFIX
  lk().set(OBJECT_PREFIX, prefix);
  lk().clear(CLEAR_OBJECT_SW);
  lk().set(FAMILY_WORD_OFF_SW, 'Y');  // CLEAR-MODE-SW
  hasRepeatedGroup_ = false;
  writeClearSection();
  writeResetSection();
  writeClearOccursSection();
  lk().clear(FAMILY_WORD_OFF_SW);
}

bool VKS5::repeatedGroup() const {
  const std::string occurs = str(CLEAR_OCCURS);
  return twoDigits(occurs) && occurs != "00";
}

// Decode the current X3 line; false for the lines that write nothing.
bool VKS5::clearFieldLine() {
  const std::string text = str(JLGAD_TEXT);
  if (!twoDigits(text)) return false;  // designer, comment and clause lines
  call("VKRFX         ");
  const std::string level = str(FIELD_LEVEL);
  if (level == "88" || level == "05" || lk().ch(FIELD_SKIP_SW) == 'X') return false;
  lk().clear(UNKNOWN_ATTRIBUTE_SW);
  call("VKR9D         ");
  lk().set(CLEAR_FIELD_NAME, str(FIELD_NAME));
  if (lk().ch(NAME_MODE_SW) == 'X') {
    lk().move(NAME_REG_PREFIX, OBJECT_PREFIX);
    lk().move(NAME_REG_NAME, FIELD_NAME);
    lk().set(HOLD_NAME, "A@@@@@");
  }
  lk().set(CLEAR_EDIT_LETTER, lk().ch(FIELD_EDIT_TYPE));
  lk().move(CLEAR_DESCRIPTION, FIELD_DESCRIPTION);
  if (level == "10") {
    lk().set(CLEAR_OCCURS, str(FIELD_I_OCCURS).substr(0, 2));
    const std::string prefix = str(FIELD_NAME).substr(0, 2);
    lk().set(CLEAR_GROUP_PREFIX, prefix);
    lk().set(ISPF_FLAG_PREFIX, prefix);
    lk().set(ISPF_FLAG_COUNTER.part(2, 2), "00");
    lk().set(FIELD_COLUMN, "01");
    if (repeatedGroup()) hasRepeatedGroup_ = true;
  }
  return true;
}

template <typename Step>
void VKS5::walkClearLines(Step field) {
  lk().clear(CLEAR_OCCURS);
  setDesignKey(lk(), JLGAD_KEY, 'G', str(OBJECT_PREFIX), "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  for (uint32_t n = 0; n < kMaxLayoutLines; ++n) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    if (clearFieldLine()) field();
  }
}

// --- G-CLEAR ---

void VKS5::writeClearSection() {
  lk().move(STATEMENT_TARGET, UNIT_NAME);
  request("SCG-CLEAR");
  walkClearLines([this] {
    call("VKRDXB        ");
    const bool filler = lk().is(FIELD_NAME, "FILLER");
    if (filler && lk().blank(FIELD_DESCRIPTION) && lk().blank(FIELD_I_OCCURS)) call("VKRDXD        ");
    if (filler) return;
    if (lk().is(FIELD_LEVEL, "10")) {
      clearGroup();
    } else {
      clearField();
    }
  });
  call("VKT9          ");
  lk().clear(STATEMENT_TARGET);
}

void VKS5::clearGroup() {
  const std::string name = trimmed(str(FIELD_NAME));
  const std::string prefix = trimmed(str(OBJECT_PREFIX));
  if (repeatedGroup()) {
    lk().set(TEMPLATE_LINE, "MOVE SPACES TO " + prefix + "-" + name + " IN " + prefix + ".");
    call("VKIO    PJLGAZ");
    lk().setNum(OCCURRENCE_COUNTER, lk().num(CLEAR_OCCURS) + 1);
  }
  // A screen line has no companions of its own (no "-P" or "-F" item
  // stands in the record for a level-10 line), so it gets no attribute
  // moves: they would name items no record declares.
}

void VKS5::clearField() {
  const std::string name = trimmed(str(CLEAR_FIELD_NAME).substr(0, 30));
  const bool numeric = numericEditType();
  const bool errorMarked = lk().is(ATTRIBUTE_MARK_2, "E*");
  if (name != "TRAN-CD" && !errorMarked) {
    if (!repeatedGroup()) {
      const std::string operand = numeric ? prefixedSuffixed(prefixedSuffixed(name, "-Z"), "-X") : name;
      request("MSGNAME-" + operand.substr(0, 24));
    } else {
      const auto occurs = static_cast<uint32_t>(lk().num(CLEAR_OCCURS));
      for (uint32_t i = 1; i <= occurs; ++i) {
        lk().setNum(OCCURRENCE_COUNTER, i);
        lk().set(CLEAR_SUBSCRIPT, twoDigitText(i));
        lk().move(CLEAR_GROUP_WORK, CLEAR_GROUP_PREFIX);
        request(filled(numeric ? "MSGNAME-%-Z-X (?)" : "MSGNAME-% (?)", name, str(CLEAR_SUBSCRIPT)));
        if (!lk().blank(CLEAR_DESCRIPTION)) {
          const std::string target = filled("GNAME-% (?)", name, str(CLEAR_SUBSCRIPT));
          lk().set(HOLD_NAME, target);
          request("M " + trimmed(str(CLEAR_DESCRIPTION)).substr(0, 30), target);
        }
      }
    }
  }
  if (!repeatedGroup()) {
    clearAttributes(false, "");
  } else {
    const auto occurs = static_cast<uint32_t>(lk().num(CLEAR_OCCURS));
    for (uint32_t i = 1; i <= occurs; ++i) {
      lk().set(CLEAR_SUBSCRIPT, twoDigitText(i));
      clearAttributes(true, str(CLEAR_SUBSCRIPT));
    }
  }

  // The first field marked for errors places the cursor.
  if (errorMarked && lk().blank(CLEAR_OBJECT_SW)) {
    if (repeatedGroup()) {
      pend("M " + filled("GNAME-%-ROW (1)", name), "GNAME-ROW-NO");
      pend("M " + filled("GNAME-%-COL (1)", name), "GNAME-COL-NO");
    } else {
      pend("M " + filled("GNAME-%-ROW", name), "GNAME-ROW-NO");
      pend("M " + filled("GNAME-%-COL", name), "GNAME-COL-NO");
    }
    flush();
    lk().set(CLEAR_OBJECT_SW, 'X');
  }
}

// Initial attribute, colour and flag of the current field or group.
void VKS5::clearAttributes(bool repeated, const std::string& subscript) {
  const std::string name = trimmed(str(CLEAR_FIELD_NAME).substr(0, 30));
  const auto target = [&](std::string_view suffix) {
    if (repeated) return filled("GNAME-%" + std::string(suffix) + " (?)", name, subscript);
    return "GNAME-" + prefixedSuffixed(name, suffix);
  };
  if (!lk().blank(ATTRIBUTE_INITIAL_VALUE)) request("M " + trimmed(str(ATTRIBUTE_INITIAL_VALUE)), target("-P"));
  if (!lk().blank(COLOUR_INITIAL_VALUE)) request("M " + trimmed(str(COLOUR_INITIAL_VALUE)), target("-COL-N"));
  const char mark = lk().ch(ATTRIBUTE_MARK);
  const bool flagged = mark == 'D' || mark == 'H' || lk().is(ATTRIBUTE_MARK_2, "E*") ||
                       lk().is(ATTRIBUTE_MARK_2, "EC") || lk().is(FIELD_LEVEL, "10");
  if (flagged) request(mark == 'H' ? "M WNAME-HIGHLIGHT" : "M WNAME-NORMAL", target("-F"));
}

// --- G-RESET ---

void VKS5::writeResetSection() {
  const std::string prefix = str(OBJECT_PREFIX);
  request(filled("SCG-RESET-#####", prefix));

  for (uint32_t n = 1; n <= kEndFieldEntries; ++n) {
    const Field entry = END_FIELD_ENTRY.entry(n, END_FIELD_ENTRY.len);
    if (lk().blank(entry)) break;
    lk().setNum(END_FIELD_INDEX, n - 1);
    if (str(entry.part(1, 5)) != prefix) continue;
    const std::string number = str(entry.part(6, 2));
    if (!hasRepeatedGroup_) {
      request("M WNAME-NORMAL-PROT", filled("GNAME-END-%-F", number));
    } else {
      request("M WNAME-NORMAL-PROT", filled("GNAME-END-%-F (?)", number, str(CLEAR_SUBSCRIPT)));
    }
  }

  walkClearLines([this] {
    if (lk().is(FIELD_NAME, "FILLER") || lk().is(FIELD_LEVEL, "10")) return;
    const std::string name = trimmed(str(CLEAR_FIELD_NAME).substr(0, 30));
    if (name == "TRAN-CD") return;
    const char mark = lk().ch(ATTRIBUTE_MARK);
    const bool protectedMark =
        lk().is(ATTRIBUTE_MARK_2, "W*") || lk().is(ATTRIBUTE_MARK_2, "EC") || lk().is(ATTRIBUTE_MARK_2, "E*");
    const bool normalProtected = !lk().is(FIELD_DIGITS, "001") && lk().blank(CLEAR_DESCRIPTION);
    // The flag: protected marks keep their protection; an unmarked field
    // without a value of its own is protected unless it is highlighted.
    const auto flagValue = [&] {
      if (protectedMark) return mark == 'H' ? "M WNAME-HIGHLIGHT-PROT" : "M WNAME-NORMAL-PROT";
      if (mark == 'H') return "M WNAME-HIGHLIGHT";
      return normalProtected ? "M WNAME-NORMAL-PROT" : "M WNAME-NORMAL";
    };
    // The reset sets attributes only: a value copy of a field in error
    // would be read from a work item that no record declares.
    if (!repeatedGroup()) {
      request(flagValue(), "GNAME-" + prefixedSuffixed(name, "-F"));
      return;
    }
    const auto occurs = static_cast<uint32_t>(lk().num(CLEAR_OCCURS));
    for (uint32_t i = 1; i <= occurs; ++i) {
      lk().set(CLEAR_SUBSCRIPT, twoDigitText(i));
      request(flagValue(), filled("GNAME-%-F (?)", name, str(CLEAR_SUBSCRIPT)));
    }
  });
  call("VKT9          ");
}

// --- G-CLEAR-OCCURS ---

void VKS5::writeClearOccursSection() {
  request(filled("SCG-CLEAR-OCCURS-#####", str(OBJECT_PREFIX)));
  walkClearLines([this] {
    if (!lk().is(FIELD_LEVEL, "10") || !repeatedGroup()) return;
    const auto occurs = static_cast<uint32_t>(lk().num(CLEAR_OCCURS));
    for (uint32_t i = 1; i <= occurs; ++i) {
      lk().set(CLEAR_SUBSCRIPT, twoDigitText(i));
      request(filled("MSGNAME-% (?)", str(ISPF_FLAG_PREFIX), str(CLEAR_SUBSCRIPT)));
    }
  });
  call("VKT9          ");
}

}  // namespace vrx
