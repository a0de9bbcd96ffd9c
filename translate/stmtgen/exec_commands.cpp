// Commands of another language carried through to the generated program:
// EXEC CICS (EC) with its option lines, and EXEC SQL (XQ) with the SQL text
// that follows it in the design, ended by the stored SQL return-code block.
// Also ELSE NEXT SENTENCE (EN) and GOBACK (XP).
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field COMMENT_KIND = COMMENT_STYLE;
const Field FREE_LINE_SWITCH = FAMILY_WORD_ONCE_SW;
const Field COMMENT_OPTION = OPTION_DIGIT_1;
const Field LOOP_DEPTH = CONDITION_DEPTH_2;
const Field STATEMENT_SOURCE = RECORD_SOURCE_CODE;

// Columns of a parameter line: code 1-2, first word 3-32, second 33-66.
std::string firstWord(std::string_view line) { return std::string(trimRight(line.substr(2, 30))); }
std::string secondWord(std::string_view line) { return std::string(trimRight(line.substr(32, 34))); }

}  // namespace

// The design statement as a boxed comment, when it is one (a stored
// block's commands carry no comment of their own).
void StatementGenerator::boxedComment(std::string_view text) {
  const GenLinkage& r = lk();
  r.set(COMMENT_LINE.part(1, 62), text.substr(0, std::min<std::size_t>(text.size(), 62)));
  r.set(COMMENT_KIND, '2');
  r.setNum(HELD_COMMENT_COUNT, 1);
  call("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
}

// The separator line after a statement written as several lines.
void StatementGenerator::separatorLine() {
  const GenLinkage& r = lk();
  if (r.is(COMMENT_OPTION, "1") || (r.is(COMMENT_OPTION, "0") && !r.is(STATEMENT_SOURCE, "T")))
    call("VKT1B         ");
}

// A sentence ended by the command closes every open condition.
void StatementGenerator::commandClosesSentence() {
  const GenLinkage& r = lk();
  if (!r.is(SENTENCE_END, ".") && !r.is(SENTENCE_END, ";")) return;
  r.set(CONDITION_DEPTH, "00");
  r.set(LOOP_DEPTH, "00");
  r.set(LINE_AREA_CODE, '2');
}

void StatementGenerator::execCicsStatement() {
  const GenLinkage& r = lk();
  bool addressOpen = false, lengthPending = false;
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  const bool block = r.is(STATEMENT_SOURCE, "T");
  const std::string command(trimRight(r.text(OPERAND_1_COPY)));
  if (!block) {
    r.set(TEMPLATE_LINE, "CICS OPERATION %");
    r.set(OPERAND_SLOT_1, command);
    call("VKRK5         ");
    boxedComment(r.text(TEMPLATE_LINE));
  }
  if (cics) {
    putWith("EXEC CICS %", command);
    shiftIndent(1);
  }
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  call("VKV0B         ");
  for (long lines = 0; withinBound(lines, 100000, "OPTION LINES", block ? JLGAT_RECORD_KEY : JLGAD_RECORD_KEY);
       ++lines) {
    call("VKV0C         ");
    const std::string line(r.text(text).substr(0, 66));
    const std::string_view code = std::string_view(line).substr(0, 2);
    if (!r.blank(endSw) || (!block && r.is(JLGAD_RESULT, "E "))) break;
    if (code == "8X") {
      r.set(FREE_LINE_SWITCH, 'Y');
      put(std::string("  ") + line.substr(2, 62));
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
      call("VKRK4         ");
      second = trimRight(r.text(TEXT_WORK));
    }
    if (cics) put(first + " " + second);
  }
  call("VKV0D         ");
  if (cics) put(r.is(SENTENCE_END, ".") ? "END-EXEC." : "END-EXEC");
  separatorLine();
  if (cics) shiftIndent(-1);
  commandClosesSentence();
}

void StatementGenerator::execSqlStatement() {
  const GenLinkage& r = lk();
  const bool block = r.is(STATEMENT_SOURCE, "T");
  if (!block) boxedComment("EXEC SQL (TARVO DB2 RDBMS DIRECT CALL)");
  put("EXEC SQL ");
  // The reading position of this statement, given back at its end.
  call("VKV0B         ");
  std::string lastKey(r.text(JLGAB_RECORD_KEY));
  for (long records = 0; withinBound(records, 100000, "SQL LINES", JLGAB_RECORD_KEY); ++records) {
    r.set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
    if (!r.blank(JLGAB_FOUND_SW)) break;
    lastKey = r.text(JLGAB_RECORD_KEY);
    const std::string_view code = r.text(JLGAB_TEXT).substr(0, 2);
    if (code == "XQ") continue;
    if (code == "QQ") break;
    put(r.text(JLGAB_TEXT).substr(0, 66));
  }
  call("VKV0D         ");
  // Look one record ahead for the sentence end, then stand on the last
  // record used again, so the statement after the SQL text comes next.
  r.set(JLGAB_START_SW, 'N');
  call("VKIO    GJLGAB");
  const bool sentenceEnds = r.blank(JLGAB_FOUND_SW) && r.text(JLGAB_TEXT).substr(0, 2) == "ES";
  r.set(JLGAB_KEY, lastKey);
  r.set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  r.set(JLGAB_START_SW, 'N');
  put("END-EXEC");
  separatorLine();
  commandClosesSentence();
  r.set(MEMBER_NAME, "XP632");
  callProgram("VKX7");
  if (sentenceEnds) {
    r.set(SENTENCE_END, '.');
    call("VKWXX         ");
  }
  boxedComment("END SQL  (TARVO DB2 RDBMS DIRECT CALL)");
}

void StatementGenerator::elseNextSentence() {
  callProgram("VKVPX");
  put(lk().is(SENTENCE_END, ".") ? "NEXT SENTENCE." : "NEXT SENTENCE");
}

void StatementGenerator::gobackStatement() { put("GOBACK."); }

}  // namespace vrx
