// CP (COMPUTE) and CE (COMPUTE LENGTH OF): the head line with the result
// field, then one expression line per continuation line of the statement
// source (one or two words each). Each expression line is kept with a
// trailing comma until the next line is known: the comma becomes the
// sentence's period on the last line (no ON SIZE ERROR, not COBOL II, the
// sentence ending there) and a blank everywhere else. A grave accent in a
// word stands for a comma of the expression.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field COMPUTE_STATEMENT_COUNT = COMPUTE_COUNT;

void replaceAll(std::string& line, char from, char to) { std::replace(line.begin(), line.end(), from, to); }

}  // namespace

void StatementGenerator::computeStatement() {
  const GenLinkage& r = lk();
  char sizeError = ' ';
  bool expressionStarted = false;
  r.setNum(COMPUTE_STATEMENT_COUNT, (r.num(COMPUTE_STATEMENT_COUNT) + 1) % 100000);
  callProgram("VKVXX");
  // The head line.
  // "?" is ROUNDED or nothing (one blank between the words).
  std::string head(r.is(STATEMENT_CODE, "CE") ? "COMPUTE LENGTH OF % ? =" : "COMPUTE % ? =");
  const std::string result(trimRight(r.text(BASE_NAME_BLOCK)));
  head.replace(head.find('%'), 1, result);
  if (r.is(OPERAND_2, "ROUNDED"))
    head.replace(head.find('?'), 1, "ROUNDED");
  else
    head.erase(head.find('?'), 2);
  replaceAll(head, '`', ',');
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  put(head);
  shiftIndent(+1);
  callProgram("VKV0B");
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  const bool cobolTwo = r.is(DIALECT_OPTION, "COBOL-II.");
  std::string pending;
  // Bounded by the lines of the statement source.
  for (int lines = 0; lines < 100000; ++lines) {
    r.move(TEMPLATE_SAVE, TEMPLATE_LINE);
    callProgram("VKV0C");
    r.move(TEMPLATE_LINE, TEMPLATE_SAVE);
    const bool atEnd = !r.blank(endSw) || (!block && r.is(JLGAD_RESULT, "E "));
    if (atEnd || !r.blank(text.part(1, 2))) break;
    if (expressionStarted) {
      replaceAll(pending, ',', ' ');
      replaceAll(pending, '`', ',');
      put(pending);
    }
    expressionStarted = true;
    std::string first(trimRight(r.text(text.part(3, 30))));
    std::string second(trimRight(r.text(text.part(33, 34))));
    if (second == "X") second = "*";
    if (first == "X" && second.empty()) first = "*";
    if (second == "ON SIZE ERROR" || (first == "ON SIZE ERROR" && second.empty())) sizeError = 'X';
    pending = second.empty() ? first + "," : first + " " + second + ",";
    if (!r.is(SENTENCE_END, ".")) replaceAll(pending, ',', ' ');
  }
  if (expressionStarted) {
    replaceAll(pending, ',', sizeError == ' ' && !cobolTwo ? '.' : ' ');
    replaceAll(pending, '`', ',');
    put(pending);
  }
  shiftIndent(-1);
  if (cobolTwo) put(r.is(SENTENCE_END, ".") ? "END-COMPUTE." : "END-COMPUTE");
  callProgram("VKV0D");
}

void StatementGenerator::shiftIndent(int by) {
  const GenLinkage& r = lk();
  const char c = r.ch(LINE_AREA_CODE);
  const int level = (c >= '0' && c <= '9' ? c - '0' : 2) + by;
  r.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9)));
}

}  // namespace vrx
