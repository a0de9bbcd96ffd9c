#include "translate/shared_statements.h"

#include <algorithm>
#include <string>

#include "common/records.h"

namespace vrx::shared {

namespace {

const Field CONVERT_LENGTH = ZERO_FILL_FIELD;

void put(StatementHost& host, std::string_view text) {
  host.records().set(TEMPLATE_LINE, text);
  host.callByName("VKIO    PJLGAZ");
}

// A template whose "%" the put-line request fills from slot 1.
void putWith(StatementHost& host, std::string_view text, std::string_view slot1) {
  host.records().set(OPERAND_SLOT_1, slot1.substr(0, std::min<std::size_t>(slot1.size(), OPERAND_SLOT_1.len)));
  put(host, text);
}

void shiftIndent(const GenLinkage& r, int by) {
  const char c = r.ch(LINE_AREA_CODE);
  const int level = (c >= '0' && c <= '9' ? c - '0' : 2) + by;
  r.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9)));
}

void replaceAll(std::string& line, char from, char to) { std::replace(line.begin(), line.end(), from, to); }

}  // namespace

void conversionLines(StatementHost& host) {
  const GenLinkage& r = host.records();
  const char kind = r.text(STATEMENT_CODE)[1];
  const std::string item(r.text(STATEMENT_OPERAND_1));
  r.move(CONVERT_LENGTH, STATEMENT_OPERAND_2.part(1, 4));
  host.callByName("VKRK8         ");
  const std::string_view length = r.text(CONVERT_LENGTH);
  putWith(host, "MOVE % TO CONV-LENGTH", allDigits(length) ? std::string(length) : std::string(r.text(STATEMENT_OPERAND_2)));
  putWith(host, "MOVE % TO CONV-WORK-TABLE", item);
  put(host, kind == '1'   ? "MOVE !A! TO CONV-TYPE-SW"
            : kind == '3' ? "MOVE !E! TO CONV-TYPE-SW"
                          : "MOVE !U! TO CONV-TYPE-SW");
  put(host, "PERFORM X9-CONVERT");
  // The move back carries the sentence end: no later step writes it.
  putWith(host, r.is(SENTENCE_END, ".") ? "MOVE CONV-WORK-TABLE TO %." : "MOVE CONV-WORK-TABLE TO %", item);
}

// The head line with the result field, then one line per continuation
// line (two pieces of the expression each). Each expression line keeps
// the marker "," at its end until the next design line is known: on the
// last line it becomes the sentence's period (no ON SIZE ERROR, not COBOL
// II), else a blank. A grave accent in a piece stands for a comma of the
// expression.
void computeStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  bool sizeError = false;
  bool started = false;  // alias COMPUTE-STARTED
  r.setNum(COMPUTE_COUNT, (r.num(COMPUTE_COUNT) + 1) % 100000);  // alias STAT-COUNTER-12
  host.callByName("VKVXX         ");
  std::string head(r.is(STATEMENT_CODE, "CE") ? "COMPUTE LENGTH OF % ? =" : "COMPUTE % ? =");
  head.replace(head.find('%'), 1, trimRight(r.text(BASE_NAME_BLOCK)));  // alias VERB-OPERAND-1
  // "?" is ROUNDED or nothing (one blank between the words).
  if (r.is(OPERAND_2, "ROUNDED"))
    head.replace(head.find('?'), 1, "ROUNDED");
  else
    head.erase(head.find('?'), 2);
  replaceAll(head, '`', ',');
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  put(host, head);
  shiftIndent(r, +1);
  host.callByName("VKV0B         ");
  const bool block = r.is(RECORD_SOURCE_CODE, "T");  // alias STATEMENT-SOURCE
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field groupEnd = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  const bool cobolTwo = r.is(DIALECT_OPTION, "COBOL-II.");
  std::string pending;
  // Bounded by the lines of the statement source.
  for (int lines = 0; lines < 100000; ++lines) {
    r.move(TEMPLATE_SAVE, TEMPLATE_LINE);
    host.callByName("VKV0C         ");
    r.move(TEMPLATE_LINE, TEMPLATE_SAVE);
    const bool atEnd = !r.blank(groupEnd) || (!block && r.is(JLGAD_RESULT, "E "));
    if (atEnd || !r.blank(text.part(1, 2))) break;
    if (started) {
      replaceAll(pending, ',', ' ');
      replaceAll(pending, '`', ',');
      put(host, pending);
    }
    started = true;
    std::string first(trimRight(r.text(text.part(3, 30))));
    std::string second(trimRight(r.text(text.part(33, 34))));
    if (second == "X")
      second = "*";
    else if (first == "X" && second.empty())
      first = "*";
    if (second == "ON SIZE ERROR" || (first == "ON SIZE ERROR" && second.empty())) sizeError = true;
    pending = second.empty() ? first + "," : first + " " + second + ",";
    if (!r.is(SENTENCE_END, ".")) replaceAll(pending, ',', ' ');
  }
  // With no continuation line the head line was the whole statement.
  if (started) {
    replaceAll(pending, ',', !sizeError && !cobolTwo ? '.' : ' ');
    replaceAll(pending, '`', ',');
    put(host, pending);
  }
  shiftIndent(r, -1);
  if (cobolTwo) put(host, r.is(SENTENCE_END, ".") ? "END-COMPUTE." : "END-COMPUTE");  // WRITE-END-COMPUTE
  host.callByName("VKV0D         ");
}

}  // namespace vrx::shared
