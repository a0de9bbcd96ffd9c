/*
 * Writes generated source lines by filling fields of the shared linkage records and then calling a
 * routine by name, so the order is always fields first, call second. Nothing is returned from
 * those calls here; callers that need a field's earlier value must keep it themselves. The
 * remaining helpers build fixed-column text or adjust the indent and depth fields that later lines
 * depend on.
 */
#include "translate/shared/statement_lines.h"

#include <algorithm>
#include <string>

#include "common/records.h"

namespace vrx::shared {

namespace {

const Field COMMENT_KIND = COMMENT_STYLE;
const Field COMMENT_OPTION = OPTION_DIGIT_1;
const Field LOOP_DEPTH = CONDITION_DEPTH_2;
const Field STATEMENT_SOURCE = RECORD_SOURCE_CODE;

}  // namespace

void put(StatementHost& host, std::string_view text) {
  host.records().set(TEMPLATE_LINE, text);
  host.callByName("VKIO    PJLGAZ");
}

// A template whose "%" the put-line request fills from slot 1.
void putWith(StatementHost& host, std::string_view text, std::string_view slot1) {
  host.records().set(OPERAND_SLOT_1, slot1.substr(0, std::min<std::size_t>(slot1.size(), OPERAND_SLOT_1.len)));
  put(host, text);
}

void replaceAll(std::string& line, char from, char to) { std::replace(line.begin(), line.end(), from, to); }

void shiftIndent(const GenLinkage& r, int by) {
  // A level that is not a digit counts as 2, so +1 gives '3'; results are held within 0 to 9, so
  // '9' with +1 stays '9'.
  const char c = r.ch(LINE_AREA_CODE);
  const int level = (c >= '0' && c <= '9' ? c - '0' : 2) + by;
  r.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9)));
}

void moveLine(StatementHost& host, std::string_view from, std::string_view to) {
  host.records().set(BASE_NAME_BLOCK, from);  // alias VERB-OPERAND-1
  host.records().set(OPERAND_2, to);          // alias VERB-OPERAND-2
  host.callByName("VKV1          ");
}

void clearOperandSlots(const GenLinkage& r) {
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(OPERAND_SLOT_3);
}

std::string jUnit(std::string_view name) {
  // Padding first guarantees a third character to replace: "AB" becomes "ABJ  ", "ABCDEFG" becomes
  // "ABJDE".
  std::string unit = padded(name.substr(0, std::min<std::size_t>(5, name.size())), 5);
  unit[2] = 'J';
  return unit;
}

void boxedComment(StatementHost& host, std::string_view text) {
  const GenLinkage& r = host.records();
  r.set(COMMENT_LINE.part(1, 62), text.substr(0, std::min<std::size_t>(text.size(), 62)));
  r.set(COMMENT_KIND, '2');
  r.setNum(HELD_COMMENT_COUNT, 1);
  host.callByName("VKT1A         ");
  // The count goes back to 0, not to its value before the call.
  r.setNum(HELD_COMMENT_COUNT, 0);
}

void separatorLine(StatementHost& host) {
  const GenLinkage& r = host.records();
  // Option "0" leaves the separator out for source 'T'; closeStatementComment makes the same call
  // whatever the source.
  if (r.is(COMMENT_OPTION, "1") || (r.is(COMMENT_OPTION, "0") && !r.is(STATEMENT_SOURCE, "T")))
    host.callByName("VKT1B         ");
}

void commandClosesSentence(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (!r.is(SENTENCE_END, ".") && !r.is(SENTENCE_END, ";")) return;
  r.set(CONDITION_DEPTH, "00");
  r.set(LOOP_DEPTH, "00");
  r.set(LINE_AREA_CODE, '2');
}

void closeStatementComment(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (r.is(OPTION_DIGIT_1, "0") || r.is(OPTION_DIGIT_1, "1")) host.callByName("VKT1B         ");
}

std::string statementLine(std::string_view code, std::string_view op1, std::string_view op2) {
  std::string line(code);
  line += op1;
  if (!op2.empty()) {
    // The second operand starts at offset 32, after two code characters and 30 for the first
    // operand; a longer first operand is cut.
    line.resize(32, ' ');
    line += op2;
  }
  return line;
}

// A statement the handler composes, translated by the host as if read from
// the design; the statement in hand is given back after it.
void composed(StatementHost& host, std::string_view line) {
  const GenLinkage& r = host.records();
  // An owned copy, because the field is overwritten below. The operand slots are not restored.
  const std::string outer(r.text(STATEMENT_LINE));
  clearOperandSlots(r);
  r.set(STATEMENT_LINE, line);
  host.translateStatement();
  r.set(STATEMENT_LINE, outer);
}

}  // namespace vrx::shared
