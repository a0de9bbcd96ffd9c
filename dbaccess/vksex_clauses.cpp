// VKSEX's lines after the verb line of an access: the verb line itself, the
// IDMS clause lines (DB-KEY IS, EMPTY, MEMBER, PERMANENT, SELECTIVE, ALL,
// WITHIN, USING), the WHERE line of a logical-record access and the copy of
// the designer's own lines.
#include <algorithm>
#include <string>

#include "dbaccess/vksex.h"

namespace vrx {

namespace {
// Designer lines end at their terminator line; a group longer than this
// has lost it.
constexpr int kDesignLineLimit = 10000;
}  // namespace

void VKSEX::indent(int by) {
  const char level = lk().ch(LINE_AREA_CODE);  // INDENT-LEVEL
  int n = level >= '0' && level <= '9' ? level - '0' : 2;
  n = std::max(0, std::min(9, n + by));
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + n));
}

void VKSEX::putText(std::string_view text, std::string_view slot1, std::string_view slot2) {
  lk().set(TEMPLATE_LINE, text.substr(0, TEMPLATE_LINE.len));
  lk().set(OPERAND_SLOT_1, slot1.substr(0, OPERAND_SLOT_1.len));
  lk().set(OPERAND_SLOT_2, slot2.substr(0, OPERAND_SLOT_2.len));
  callProgram("VKIO    PJLGAZ");
}

// A line the put-line function takes from WORK-LINE.
void VKSEX::putWorkLine(std::string_view text) {
  lk().set(TEXT_WORK, text.substr(0, TEXT_WORK.len));
  lk().clear(OPERAND_SLOT_1);
  lk().clear(OPERAND_SLOT_2);
  lk().set(LINE_SOURCE_SW, 'J');  // PUT-MODE
  callProgram("VKIO    PJLGAZ");
}

void VKSEX::clauseLines() {
  if (longVerbLineSw_ == 'Y') {
    longVerbLineSw_ = ' ';
    putWorkLine(lk().text(LONG_VERB_LINE));
  } else if (!dliPath() && !lk().blank(ENTRY_CLAUSE_WORK)) {
    putWorkLine(lk().text(ENTRY_CLAUSE_WORK));  // a blank verb line is no line
  }

  bool withinSuppressed = false;
  if (isDataBaseType("IDMS.")) idmsClause(withinSuppressed);

  const std::string_view verb = lk().text(NUMBER_WORK_2);  // ACCESS-VERB-CODE
  const auto verbIs = [&](std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
      if (verb == c) return true;
    return false;
  };
  const bool logical = lk().ch(LOGICAL_RECORD_SW) == 'L';
  const std::string name(trimRight(lk().text(entryField(access_entry::kObjectName))));
  const bool noDesignLines = lk().blank(DESIGN_LINES_SW);
  if (withinSuppressed && logical && verbIs({"FF", "FH", "FL", "FN", "FP", "LF", "LL", "LN", "LP"})) {
    if (noDesignLines && !name.empty()) {
      putText("WHERE %", name);
      lk().clear(TEMPLATE_LINE);
    } else if (lk().is(DESIGN_LINES_SW, "YES")) {
      lk().clear(TEMPLATE_LINE);
      copyDesignLines();
    }
  }
  if (verbIs({"AK", "SK", "DK", "FK", "FM", "LK"})) {
    if (noDesignLines && !name.empty() && logical) {
      putText("WHERE %", name);
      lk().clear(TEMPLATE_LINE);
    } else {
      copyDesignLines();
    }
  }
}

void VKSEX::idmsClause(bool& withinSuppressed) {
  lk().clear(TEMPLATE_LINE);
  const std::string_view verb = lk().text(NUMBER_WORK_2);  // ACCESS-VERB-CODE
  const std::string option(lk().text(entryField(access_entry::kClauseOption)));
  const auto optionIs = [&](std::string_view o) { return equalsPadded(option, o); };
  std::string_view clause;
  if (verb == "FK" || verb == "LK") {
    if (optionIs("DBKEY"))
      clause = "DB-KEY IS %";
    else if (optionIs("EMPTY"))
      clause = "EMPTY";
    else if (optionIs("NOTEMPTY"))
      clause = "NOT EMPTY";
    else if (optionIs("MEM") || optionIs("NOTMEM"))
      clause = "MEMBER";
  }
  if (verb == "DK") {
    if (optionIs("PERMANEN"))
      clause = "PERMANENT %";
    else if (optionIs("SELECTIV"))
      clause = "SELECTIVE %";
    else if (optionIs("ALL"))
      clause = "ALL %";
  }
  const std::string name(lk().text(entryField(access_entry::kObjectName)));
  const std::string unit = padded(lk().text(entryField(access_entry::kAreaWord)), 20);  // ENTRY-UNIT-NAME
  if (!isBlank(name) && name != unit) {
    indent(+1);
    if (clause.empty()) clause = "WITHIN %";
  }
  if (clause.empty()) return;  // no clause: the WHERE line follows

  std::string slot;
  if (optionIs("SELECTIV") || optionIs("ALL") || optionIs("PERMANEN"))
    slot = "MEMBERS";
  else if (!optionIs("EMPTY") && !optionIs("NOTEMPTY") && !optionIs("MEM") && !optionIs("NOTMEM"))
    slot = trimRight(name);
  // A logical record takes no WITHIN clause.
  if (clause == "WITHIN %" && lk().ch(LOGICAL_RECORD_SW) == 'L')
    withinSuppressed = true;
  else
    putText(clause, slot);
  const std::string_view using30 = lk().text(entryField(access_entry::kUsingName30));
  if ((verb == "FX" || verb == "LX") && !isBlank(using30)) putText("USING %", trimRight(using30));
  indent(-1);
}

void VKSEX::copyDesignLines() {
  if (lk().blank(DESIGN_LINES_SW)) return;
  lk().set(JLGAD_START_SW, 'N');
  for (int n = 0; readNext() && withinBound(n, kDesignLineLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
    if (text[32] == '*' && isBlank(text.substr(33))) return;  // the terminator line
    putText(text);
  }
}

}  // namespace vrx
