#include "translate/shared/compute.h"

#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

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
  // "CE" would write COMPUTE LENGTH OF <field>: the length of an item is
  // no receiving field, and no compiler takes the statement. It is
  // reported instead; the walk passes over its expression lines.
  if (r.is(STATEMENT_CODE, "CE")) {
    writeForcedError(r, "COMPUTE LENGTH OF " + std::string(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30)))) + ": A LENGTH TAKES NO RESULT",
                     [&host](std::string_view name) { host.callByName(name); });
    return;
  }
  std::string head("COMPUTE % ? =");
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
  if (started) {
    replaceAll(pending, ',', !sizeError && !cobolTwo ? '.' : ' ');
    replaceAll(pending, '`', ',');
    put(host, pending);
  } else {
    // The expression stands on the lines after the statement; without one
    // the head line alone is no statement (an expression written on the
    // statement line itself is taken as the receiving field and cut).
    writeForcedError(r, "COMPUTE HAS NO EXPRESSION LINE",
                     [&host](std::string_view name) { host.callByName(name); });
  }
  shiftIndent(r, -1);
  if (cobolTwo) put(host, r.is(SENTENCE_END, ".") ? "END-COMPUTE." : "END-COMPUTE");  // WRITE-END-COMPUTE
  host.callByName("VKV0D         ");
}

}  // namespace vrx::shared
