#include "translate/shared/exec_statements.h"

#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

const Field FREE_LINE_SWITCH = FAMILY_WORD_ONCE_SW;
const Field STATEMENT_SOURCE = RECORD_SOURCE_CODE;

// Columns of a parameter line: code 1-2, first word 3-32, second 33-66.
std::string firstWord(std::string_view line) { return std::string(trimRight(line.substr(2, 30))); }
std::string secondWord(std::string_view line) { return std::string(trimRight(line.substr(32, 34))); }

}  // namespace

void execCicsStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  bool addressOpen = false, lengthPending = false;
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  const bool block = r.is(STATEMENT_SOURCE, "T");
  const std::string command(trimRight(r.text(OPERAND_1_COPY)));
  if (!block) {
    r.set(TEMPLATE_LINE, "CICS OPERATION %");
    r.set(OPERAND_SLOT_1, command);
    host.callByName("VKRK5         ");
    boxedComment(host, r.text(TEMPLATE_LINE));
  }
  // The command's options stand on the lines after it: text past the
  // command's 30 columns is read by no step, and dropping it would leave
  // an option out of the command without a word.
  if (!r.blank(STATEMENT_LINE.part(33, 32))) {
    writeForcedError(r, "EC " + command + ": TEXT PAST COLUMN 32 IS NO OPTION LINE",
                     [&](std::string_view name) { host.callByName(name); });
  }
  if (cics) {
    r.clear(OPERAND_SLOT_2);
    // A blank command (its words on the 8X lines after it) is the line
    // "EXEC CICS" alone: the template would keep its "%".
    if (command.empty())
      put(host, "EXEC CICS");
    else
      putWith(host, "EXEC CICS %", command);
    shiftIndent(r, 1);
  }
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  host.callByName("VKV0B         ");
  // Bounded by the lines of the statement source.
  for (long lines = 0; lines < 100000; ++lines) {
    host.callByName("VKV0C         ");
    const std::string line(r.text(text).substr(0, 66));
    const std::string_view code = std::string_view(line).substr(0, 2);
    if (!r.blank(endSw) || (!block && r.is(JLGAD_RESULT, "E "))) break;
    if (code == "8X") {
      r.set(FREE_LINE_SWITCH, 'Y');
      put(host, line.substr(2, 62));
      continue;
    }
    if (code != "  ") {
      if (code == "ES" || code == "PG" || code == "SC") r.set(SENTENCE_END, '.');
      break;
    }
    std::string first = firstWord(line), second = secondWord(line);
    if (second == "ADDRESS" || second == "ADR") {
      addressOpen = true;
      continue;
    }
    if (second == "LENGTH") {
      lengthPending = true;
      continue;
    }
    if (addressOpen || lengthPending) {
      second = (addressOpen ? "ADDRESS OF " : "LENGTH OF ") + first;
      first = addressOpen ? "SET" : "LENGTH";
      addressOpen = lengthPending = false;
    }
    if (!second.empty()) {
      r.set(TEXT_WORK, second);
      r.set(ENCLOSE_PAIR, "()");
      host.callByName("VKRK4         ");
      second = trimRight(r.text(TEXT_WORK));
    }
    if (cics) put(host, first + " " + second);
  }
  host.callByName("VKV0D         ");
  if (cics) put(host, r.is(SENTENCE_END, ".") ? "END-EXEC." : "END-EXEC");
  separatorLine(host);
  if (cics) shiftIndent(r, -1);
  commandClosesSentence(host);
}

void execSqlStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool block = r.is(STATEMENT_SOURCE, "T");
  if (!block) boxedComment(host, "EXEC SQL (TARVO DB2 RDBMS DIRECT CALL)");
  put(host, "EXEC SQL ");
  // The reading position of this statement, given back at its end.
  host.callByName("VKV0B         ");
  std::string lastKey(r.text(JLGAB_RECORD_KEY));
  bool closed = false;
  // Bounded by the records of the group.
  for (long records = 0; records < 100000; ++records) {
    r.set(JLGAB_START_SW, 'N');
    host.callByName("VKIO    GJLGAB");
    if (!r.blank(JLGAB_FOUND_SW)) break;
    lastKey = r.text(JLGAB_RECORD_KEY);
    const std::string_view code = r.text(JLGAB_TEXT).substr(0, 2);
    if (code == "XQ") continue;
    if (code == "QQ") {
      closed = true;
      break;
    }
    put(host, r.text(JLGAB_TEXT).substr(0, 66));
  }
  host.callByName("VKV0D         ");
  // Look one record ahead for the sentence end, then stand on the last
  // record used again, so the statement after the SQL text comes next.
  r.set(JLGAB_START_SW, 'N');
  host.callByName("VKIO    GJLGAB");
  const bool sentenceEnds = r.blank(JLGAB_FOUND_SW) && r.text(JLGAB_TEXT).substr(0, 2) == "ES";
  r.set(JLGAB_KEY, lastKey);
  r.set(JLGAB_START_SW, '1');
  host.callByName("VKIO    GJLGAB");
  r.set(JLGAB_START_SW, 'N');
  put(host, "END-EXEC");
  // Without its QQ line the text ran on over the design's own statements
  // to the end of the group: they were copied as SQL text.
  if (!closed)
    writeForcedError(r, "EXEC SQL TEXT HAS NO QQ LINE", [&](std::string_view name) { host.callByName(name); });
  separatorLine(host);
  commandClosesSentence(host);
  r.set(MEMBER_NAME, "XP632");
  host.callByName("VKX7          ");
  if (sentenceEnds) {
    r.set(SENTENCE_END, '.');
    host.callByName("VKWXX         ");
  }
  boxedComment(host, "END SQL  (TARVO DB2 RDBMS DIRECT CALL)");
}

}  // namespace vrx::shared
