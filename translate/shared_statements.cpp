#include "translate/shared_statements.h"

#include <algorithm>
#include <string>

#include "common/numeric.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/block_statements.h"
#include "translate/continuation_lines.h"
#include "translate/generator_support.h"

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

void replaceAll(std::string& line, char from, char to) { std::replace(line.begin(), line.end(), from, to); }

}  // namespace

void shiftIndent(const GenLinkage& r, int by) {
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
  std::string unit = padded(name.substr(0, std::min<std::size_t>(5, name.size())), 5);
  unit[2] = 'J';
  return unit;
}

void conversionLines(StatementHost& host) {
  const GenLinkage& r = host.records();
  const char kind = r.text(STATEMENT_CODE)[1];
  const std::string item(r.text(STATEMENT_OPERAND_1));
  r.move(CONVERT_LENGTH, STATEMENT_OPERAND_2.part(1, 4));
  host.callByName("VKRK8         ");
  const std::string_view length = r.text(CONVERT_LENGTH);
  // Without a length the whole work table is converted (its size counts
  // 500 for such a statement); a blank would leave the MOVE without a
  // sending item.
  const std::string given(r.text(STATEMENT_OPERAND_2));
  putWith(host, "MOVE % TO CONV-LENGTH",
          allDigits(length) ? std::string(length) : isBlank(given) ? std::string("CONV-WORK-SIZE") : given);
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

// --- CALL, ENTRY, CANCEL and EXEC CICS LINK ---

namespace {

const Field CALL_WORK_TEXT = CALL_LINE;        // the line held back for the sentence end
const Field OPEN_CALL_SWITCH = END_CALL_PENDING;
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;
const Field LINKED_PROGRAM_SWITCH = LOCATE_MODE_SW;
const Field WORK_LINE = TEXT_WORK;
const Field WORK_LINE_LENGTH = SQUEEZE_LIMIT;
const Field PUT_LINE_MODE = LINE_SOURCE_SW;

// The state of one call statement; nothing of it outlives the statement
// but END-CALL-PENDING.
struct CallState {
  StatementHost& host;
  char parameterSeen = ' ';
  char usingSwitch = ' ';
  char savedIndent = '2';
};

bool isZeros(std::string_view text) {
  const std::string_view t = trimRight(text);
  return !t.empty() && t.size() <= 5 && t.find_first_not_of('0') == std::string_view::npos;
}

void callPutWith(StatementHost& host, std::string_view text, std::string_view slot1) {
  host.records().clear(OPERAND_SLOT_2);
  putWith(host, text, slot1);
}

// Blanks out of WORK-LINE, except inside a literal.
void removeBlanks(const GenLinkage& r) {
  const std::string_view line = r.text(WORK_LINE);
  const long long limit = std::min<long long>(r.num(WORK_LINE_LENGTH) > 0 ? r.num(WORK_LINE_LENGTH) : 130,
                                              static_cast<long long>(line.size()));
  std::string out;
  bool quoted = false;
  for (long long i = 0; i < limit; ++i) {
    const char c = line[static_cast<std::size_t>(i)];
    if (c == '"' || c == '\'' || c == '!') quoted = !quoted;
    if (c != ' ' || quoted) out += c;
  }
  r.set(WORK_LINE, out);
}

void callFinish(CallState& s, bool reposition) {
  const GenLinkage& r = s.host.records();
  if (r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";")) {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  if (!reposition) return;
  s.host.callByName("VKV0D         ");
  r.set(LINE_AREA_CODE, s.savedIndent);
}

// The last line with the terminator, the CANCEL an online IMS program owes
// a program called through a data name, then the finish.
void callClosing(CallState& s, bool cancelOnly) {
  StatementHost& host = s.host;
  const GenLinkage& r = host.records();
  const bool open = r.is(OPEN_CALL_SWITCH, "X");
  auto joined = [&](const std::string& line) {
    r.set(WORK_LINE, line);
    r.set(PUT_LINE_MODE, 'J');
    put(host, line);
  };
  auto cancelLine = [&] {
    std::string line = padded("CANCEL", 30) + padded(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))), 30);
    line += open ? ' ' : r.ch(SENTENCE_END);
    joined(line);
  };
  if (cancelOnly) {
    cancelLine();
    callFinish(s, false);
    return;
  }
  const std::string pending(trimRight(r.text(CALL_WORK_TEXT)));
  const bool cdIms =
      r.is(STATEMENT_CODE, "CD") && r.is(TP_MONITOR_OPTION, "IMS.") && r.is(ONLINE_PROGRAM_SWITCH, "X");
  if (cdIms || open) {
    put(host, pending);
    if (cdIms && !r.blank(CANCEL_AFTER_CALL_SW) && !open) cancelLine();
  } else {
    joined(padded(pending, 60) + r.ch(SENTENCE_END));
  }
  callFinish(s, true);
}

// EXEC CICS LINK: the program as a literal (unless written as one), the
// COMMAREA and its length.
void cicsLink(CallState& s, std::string_view commarea) {
  StatementHost& host = s.host;
  const GenLinkage& r = host.records();
  put(host, "EXEC CICS LINK");
  shiftIndent(r, +1);
  const char first = r.ch(BASE_NAME_BLOCK);
  callPutWith(host, first == '\'' || first == '"' ? "PROGRAM(%)" : "PROGRAM(!%!)", trimRight(r.text(BASE_NAME_BLOCK)));
  const std::string prefix(trimRight(r.text(WNAME_PREFIX)));
  if (r.blank(OPERAND_2)) {
    callPutWith(host, commarea, prefix);
    callPutWith(host, "LENGTH(%-LENGTH-TO-PASS)", prefix);
  } else {
    // The name-class letters of the operand were replaced by the operand
    // preparation.
    const std::string operand(trimRight(r.text(OPERAND_2)));
    callPutWith(host, "COMMAREA(%)", operand);
    // The length the operand's "P3" design record gives, else the work field.
    const std::string savedKey(r.text(JLGAD_KEY));
    const std::string savedRecord(r.text(JLGAD_RECORD));
    const char savedStart = r.ch(JLGAD_START_SW);
    const char savedEnd = r.ch(JLGAD_FOUND_SW);
    r.set(JLGAD_KEY.part(1, 1), 'K');
    r.set(JLGAD_KEY.part(2, 8), std::string_view(operand).substr(0, std::min<std::size_t>(operand.size(), 8)));
    r.set(JLGAD_KEY.part(10, 2), "P3");
    putPacked(r.bytes(JLGAD_KEY.part(12, 3)), 0);
    r.set(JLGAD_START_SW, '1');
    host.callByName("VKIO    GJLGAD");
    const bool found =
        r.blank(JLGAD_FOUND_SW) && r.text(JLGAD_RECORD_KEY).substr(0, 11) == r.text(JLGAD_KEY).substr(0, 11);
    const std::string length(trimRight(r.text(JLGAD_TEXT.part(1, 66))));
    r.set(JLGAD_KEY, savedKey);
    r.set(JLGAD_RECORD, savedRecord);
    r.set(JLGAD_START_SW, savedStart);
    r.set(JLGAD_FOUND_SW, savedEnd);
    if (!found || length.empty() || isZeros(length))
      callPutWith(host, "LENGTH(%-LENGTH-TO-PASS)", prefix);
    else
      callPutWith(host, "LENGTH(%)", length);
  }
  std::string end = "END-EXEC";
  if (r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";")) end += r.ch(SENTENCE_END);
  put(host, end);
  shiftIndent(r, -1);
  // The LINK form read no parameter lines and saved no reading position:
  // nothing is put back. (Putting back the position an earlier statement of
  // a stored block saved had the block read this statement again, for ever.)
  callFinish(s, false);
}

// The USING list from the parameter lines after the statement line.
void parameterList(CallState& s) {
  StatementHost& host = s.host;
  const GenLinkage& r = host.records();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  std::string pending;  // PENDING-PARAMETER
  std::string endCode = "  ";
  const std::string callText(r.text(CALL_WORK_TEXT));
  const std::string headLine(trimRight(r.text(WORK_LINE).substr(0, 72)));
  const std::string usingOperand(r.text(OPERAND_2).substr(0, 40));
  // Bounded by the lines of the statement source.
  for (int lines = 0; lines < 100000; ++lines) {
    host.callByName("VKV0C         ");
    if (!r.blank(endSw) || !r.blank(text.part(1, 2))) {
      endCode = r.blank(endSw) ? std::string(r.text(text).substr(0, 2)) : "  ";
      break;
    }
    std::string first(r.text(text.part(3, 30)));
    std::string second(r.text(text.part(33, 34)));
    if ((trimRight(first).empty() && trimRight(second).empty()) || equalsPadded(first, "%") ||
        equalsPadded(second, "%"))
      continue;
    if (s.parameterSeen == ' ') {
      callPutWith(host, "% USING", headLine);
      r.clear(CALL_WORK_TEXT);
      shiftIndent(r, +1);
      if (s.usingSwitch == 'X') put(host, trimRight(usingOperand));
    } else {
      put(host, pending);
    }
    s.parameterSeen = 'X';
    s.usingSwitch = 'X';
    if (equalsPadded(first, "REFERENCE"))
      first = "BY REFERENCE";
    else if (equalsPadded(first, "CONTENT"))
      first = "BY CONTENT";
    else if (equalsPadded(first, "LENGTH"))
      first = "LENGTH OF";
    if (equalsPadded(second, "ADR") || equalsPadded(second, "ADDRESS"))
      second = "ADDRESS OF";
    else if (equalsPadded(second, "LENGTH"))
      second = "LENGTH OF";
    const bool firstGiven = !trimRight(first).empty();
    if (firstGiven) pending = trimRight(first).substr(0, 40);
    if (trimRight(second).empty()) continue;
    if (firstGiven) put(host, pending);
    pending = trimRight(second).substr(0, 40);
  }
  std::string last;
  if (s.parameterSeen == ' ' && s.usingSwitch == ' ') {
    // The whole call text: a long program name is not cut.
    last = trimRight(callText);
  } else if (s.parameterSeen == ' ') {
    r.set(WORK_LINE, callText);
    r.set(PUT_LINE_MODE, 'J');
    put(host, callText);
    shiftIndent(r, +1);
    last = trimRight(usingOperand);
  } else {
    last = pending;
  }
  r.set(CALL_WORK_TEXT, last.substr(0, std::min<std::size_t>(last.size(), 60)));
  if (endCode == "ES" || endCode == "PG" || endCode == "SC") r.set(SENTENCE_END, '.');
  callClosing(s, false);
}

}  // namespace

void callStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  CallState s{host};
  r.clear(SUBSCRIPT_JOIN_AREA);
  r.clear(CALL_WORK_TEXT);
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "CN") {
    callClosing(s, true);
    return;
  }
  s.savedIndent = r.ch(LINE_AREA_CODE);
  const std::string_view commarea =
      r.is(LINKED_PROGRAM_SWITCH, "L") ? "COMMAREA(DFHCOMMAREA)" : "COMMAREA(%-WHAT-TO-PASS)";
  if (code == "C2") {
    r.set(OPEN_CALL_SWITCH, 'X');
  } else if (r.is(ONLINE_PROGRAM_SWITCH, "X") && r.is(TP_MONITOR_OPTION, "CICS.") &&
             !r.is(STATEMENT_OPERAND_1, "CBLTDLI") && code != "EP") {
    cicsLink(s, commarea);
    return;
  }
  // CALL or ENTRY.
  r.clear(WORK_LINE);
  r.move(WORK_LINE, BASE_NAME_BLOCK);
  r.set(ENCLOSE_PAIR, "\"\"");
  if (code != "C2") host.callByName("VKRK4         ");
  removeBlanks(r);
  std::string name(r.text(WORK_LINE).substr(0, OPERAND_SLOT_1.len));
  if (code == "CD") std::replace(name.begin(), name.end(), '"', ' ');
  r.set(OPERAND_SLOT_1, name);
  r.set(TEMPLATE_LINE, code == "EP" ? "ENTRY %" : "CALL %");
  host.callByName("VKRK5         ");
  r.move(WORK_LINE, TEMPLATE_LINE.part(1, WORK_LINE.len));
  if (!r.blank(OPERAND_2)) {
    s.usingSwitch = 'X';
    r.set(CALL_WORK_TEXT, (std::string(trimRight(r.text(WORK_LINE))) + " USING").substr(0, 60));
  } else {
    r.set(CALL_WORK_TEXT, r.text(WORK_LINE).substr(0, 60));
  }
  host.callByName("VKV0B         ");
  parameterList(s);
}


// --- EXEC CICS and EXEC SQL ---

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

void boxedComment(StatementHost& host, std::string_view text) {
  const GenLinkage& r = host.records();
  r.set(COMMENT_LINE.part(1, 62), text.substr(0, std::min<std::size_t>(text.size(), 62)));
  r.set(COMMENT_KIND, '2');
  r.setNum(HELD_COMMENT_COUNT, 1);
  host.callByName("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
}

void separatorLine(StatementHost& host) {
  const GenLinkage& r = host.records();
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

// --- attention-key conditions ---

namespace {

const Field KEY_OPERAND_1 = BASE_NAME_BLOCK;
const Field PREPARED_OPERAND_2 = OPERAND_2;
const Field FAMILY_PREFIX_W = WNAME_PREFIX;

bool clearWord(std::string_view w) { return w == "PFCLEAR" || w == "CLEAR" || w == "DFHCLEAR"; }
bool enterWord(std::string_view w) { return w == "PFENTER" || w == "ENTER" || w == "DFHENTER"; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// "PF" or "PA" with one or two digits: the digits, else empty.
std::string keyDigits(std::string_view word, std::string_view kind) {
  if (word.size() < 3 || word.size() > 4 || word.substr(0, 2) != kind || !digit(word[2])) return {};
  if (word.size() == 4 && !digit(word[3])) return {};
  return std::string(word.substr(2));
}

// The prepared operands VKVAX reads, and their copies.
void keyConditionOperands(const GenLinkage& r, std::string_view subject, std::string_view relation,
                          std::string_view object) {
  r.set(KEY_OPERAND_1, subject.substr(0, std::min<std::size_t>(subject.size(), 30)));
  r.set(PREPARED_OPERAND_2, relation);
  r.set(PREPARED_OPERAND_3, object.substr(0, std::min<std::size_t>(object.size(), 30)));
  r.move(OPERAND_1_COPY, KEY_OPERAND_1.part(1, 30));
  r.move(OPERAND_2_COPY, PREPARED_OPERAND_2.part(1, 30));
  r.move(OPERAND_3_COPY, PREPARED_OPERAND_3.part(1, 30));
}

// IDMS-DC keys are condition names: ENTER-HIT, PF12-HIT, PF03-HIT.
void idmsDcKey(const GenLinkage& r) {
  const std::string word(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::string hit;
  if (word == "ENTER" || word == "CLEAR" || word == "PA01" || word == "PA02" || word == "PA03") hit = word;
  else if (word.size() == 4 && word.starts_with("PF") && word >= "PF10" && word <= "PF24") hit = word;
  else if (word.size() == 3 && word.starts_with("PF") && word[2] >= '1' && word[2] <= '9') hit = "PF0" + word.substr(2);
  else if (word.size() == 3 && word.starts_with("PA") && word[2] >= '1' && word[2] <= '3') hit = "PA0" + word.substr(2);
  if (hit.empty()) return;
  r.set(KEY_OPERAND_1, hit + "-HIT");
  r.move(OPERAND_1_COPY, KEY_OPERAND_1.part(1, 30));
}

// IMS: a key is the message's PF-key delimiter, with the key number for a
// PF key. A PF key makes two conditions: the delimiter one is written here,
// the number one is left to the caller (as AND, or for NT as OR after the
// NE of the number). True when the statement became a key condition.
bool imsKey(StatementHost& host, std::string_view word, bool negated, int& opening) {
  const GenLinkage& r = host.records();
  if (word.size() > 4 && !enterWord(word)) return false;
  const std::string prefix(trimRight(r.text(FAMILY_PREFIX_W)));
  const std::string delimiter = prefix + "-NSA-PFK-DELIM";
  if (enterWord(word)) {
    r.set(STATEMENT_OPERAND_1, delimiter);
    r.set(STATEMENT_RELATION, negated ? "EQ" : "NE");
    r.set(CONDITION_OPERAND_2, "!|?!");
    return true;
  }
  const std::string pf = keyDigits(word, "PF");
  if (pf.empty()) return false;
  keyConditionOperands(r, std::string(static_cast<std::size_t>(opening), '(') + delimiter, "EQ", "!|?!");
  opening = 0;  // they open the first condition
  host.callByName("VKVAX         ");
  const std::string number = pf.size() == 1 ? "0" + pf : pf;
  r.set(STATEMENT_CODE, "ND");
  r.set(STATEMENT_OPERAND_1, prefix + "-NSA-PFK-NO");
  r.set(CONDITION_OPERAND_2, "!" + number + "!");
  if (negated) {
    r.set(STATEMENT_RELATION, "NE");
    keyConditionOperands(r, prefix + "-NSA-PFK-NO", "NE", "!" + number + "!");
    host.callByName("VKVAX         ");
    r.set(STATEMENT_CODE, "OR");
    r.set(STATEMENT_OPERAND_1, delimiter);
    r.set(STATEMENT_RELATION, "NE");
    r.set(CONDITION_OPERAND_2, "!|?!");
  } else {
    r.set(STATEMENT_RELATION, "EQ");
  }
  return true;
}

}  // namespace

void keyCondition(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool idmsDc = r.is(TP_MONITOR_OPTION, "IDMS.");
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  const bool ispf = r.is(TP_MONITOR_OPTION, "ISPF.");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  if (idmsDc) return idmsDcKey(r);
  if (!cics && !ispf && !ims) return;

  const std::string original(r.text(STATEMENT_LINE));
  std::string line = original;
  // Parentheses around the key are taken off and counted, so the key word
  // stands alone; a key condition gets them back around its new operands.
  int opening = 0, closing = 0;
  for (std::size_t i = 2; i < 33; ++i) {
    if (line[i] == '(') ++opening, line[i] = ' ';
    if (line[i] == ')') ++closing, line[i] = ' ';
  }
  std::string word(trim(std::string_view(line).substr(2, 30)));
  const std::string_view relation = std::string_view(original).substr(32, 2);
  const bool negated = relation == "NT";
  r.set(KEY_WORK, word.substr(0, std::min<std::size_t>(4, word.size())));
  // The object's parentheses belong to the condition too: a key's object
  // is replaced, so they come back on the new operands with the subject's.
  for (std::size_t i = 34; i < original.size(); ++i) {
    if (original[i] == '(') ++opening;
    if (original[i] == ')') ++closing;
  }
  const std::string prefix(trimRight(r.text(FAMILY_PREFIX_W)));
  std::string subject, object;
  if (ims) {
    if (imsKey(host, word, negated, opening)) {
      subject = trimRight(r.text(STATEMENT_OPERAND_1));
      object = trimRight(r.text(CONDITION_OPERAND_2));
    }
  } else if (word.size() >= 5 && !clearWord(word) && !enterWord(word)) {
    // not a key
  } else if (cics) {
    if (clearWord(word)) object = "DFHCLEAR";
    else if (enterWord(word)) object = "DFHENTER";
    else if (const std::string pf = keyDigits(word, "PF"); !pf.empty()) object = "DFHPF" + pf;
    else if (const std::string pa = keyDigits(word, "PA"); !pa.empty()) object = "DFHPA" + pa;
    if (!object.empty()) subject = "EIBAID";
  } else if (clearWord(word) || enterWord(word) || word.starts_with("PF") || word.starts_with("PA")) {
    std::string number = word.size() > 2 ? word.substr(2, 2) : std::string();
    number.resize(2, ' ');
    if (number[1] == ' ' && digit(number[0])) number = std::string("0") + number[0];
    if (!digit(number[0]) || !digit(number[1])) number = "00";
    object = enterWord(word) ? "!DFHENTER!"
             : (clearWord(word) || word == "PA1" || word == "PA2")
                 ? "!PF06! OR !PF18!"
                 : "!" + word.substr(0, 2) + number + "!";
    subject = prefix + "-ISPF-KEY-HIT";
  }
  if (subject.empty()) {
    r.set(STATEMENT_LINE, original);  // not a key: the condition as it was written
    return;
  }
  const std::string newRelation = ims ? std::string(r.text(STATEMENT_RELATION)) : negated ? "NE" : "EQ";
  subject.insert(0, static_cast<std::size_t>(opening), '(');
  object.append(static_cast<std::size_t>(closing), ')');
  r.set(STATEMENT_OPERAND_1, subject.substr(0, STATEMENT_OPERAND_1.len));
  r.set(STATEMENT_RELATION, newRelation);
  r.set(CONDITION_OPERAND_2, object.substr(0, CONDITION_OPERAND_2.len));
  keyConditionOperands(r, subject, newRelation, object);
}


// --- transfer of control ---

std::string statementLine(std::string_view code, std::string_view op1, std::string_view op2) {
  std::string line(code);
  line += op1;
  if (!op2.empty()) {
    line.resize(32, ' ');
    line += op2;
  }
  return line;
}

namespace {

const Field CONVERSATION_STYLE = IMS_PROGRAM_KIND;
const Field IMS_ROUTING_SWITCH = RS_AUTO_SW;
const Field BLOCK_OPERAND = HOLD_FIELD_MARK;
const Field ACCESS_OBJECT_NAME = MISC2_VALUE;
const Field ACCESS_OBJECT_NAME_2 = MISC3_VALUE;
const Field BLOCK_SHORT_VALUE = MISC_VALUE;
const Field LENGTH_TO_PASS = MISC4_VALUE;
const Field BLOCK_PREFIX_SOURCE = R8_NAME_ENTRY;  // entry 1

// A statement the handler composes, translated by the host as if read from
// the design; the statement in hand is given back after it.
void composed(StatementHost& host, std::string_view line) {
  const GenLinkage& r = host.records();
  const std::string outer(r.text(STATEMENT_LINE));
  clearOperandSlots(r);
  r.set(STATEMENT_LINE, line);
  host.translateStatement();
  r.set(STATEMENT_LINE, outer);
}

// The length of the data area handed on: its P3 design record in JLJAD,
// else the program's own length item. JLJAD is put back where it stood.
void passedLength(StatementHost& host, std::string_view area) {
  const GenLinkage& r = host.records();
  const std::string current(r.text(JLGAD_RECORD_KEY));
  std::string key = "K" + std::string(padded(area.substr(0, std::min<std::size_t>(area.size(), 8)), 8)) + "P3";
  key += std::string("\x00\x00\x0f", 3);
  r.set(JLGAD_KEY, key);
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  const bool found = r.blank(JLGAD_FOUND_SW) && r.text(JLGAD_RECORD_KEY).substr(0, 11) == key.substr(0, 11);
  r.set(LENGTH_TO_PASS, found ? std::string(r.text(JLGAD_TEXT).substr(0, 30)) : std::string("WNAME-LENGTH-TO-PASS"));
  r.set(JLGAD_KEY, current);
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
}


}  // namespace

namespace {

bool isQuoteMark(char c) { return c == '!' || c == '"' || c == '\''; }

// The name a literal target holds: its text between the quote marks when
// that is one word of one to eight characters; else empty.
std::string literalTarget(std::string_view written) {
  if (written.size() < 3 || !isQuoteMark(written[0]) || written.back() != written[0]) return {};
  const std::string_view text = written.substr(1, written.size() - 2);
  if (text.size() > 8 || text.find_first_of(" !\"'") != std::string_view::npos) return {};
  return std::string(text);
}

}  // namespace

// NT: what runs after this transaction. The target's length tells a
// transaction id (up to 4), a program or IMS transaction (up to 8) and a
// data name holding the target (9 or more).
void nextTransaction(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool online = r.is(ONLINE_PROGRAM_SWITCH, "X");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  const bool cicsOrIspf = r.is(TP_MONITOR_OPTION, "CICS.") || r.is(TP_MONITOR_OPTION, "ISPF.");
  if (!online || (!ims && !cicsOrIspf)) return;
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char savedEnd = r.ch(SENTENCE_END);
  if (nested) r.clear(SENTENCE_END);
  // A target written as a literal (!CUIN!) names the transaction or
  // program its text names: NT !CUIN! is NT CUIN. Taken as it stands, it
  // would be a program name whose quotes get quotes of their own. A literal
  // that holds no name (blank, a blank inside, longer than eight) is
  // reported.
  const std::string written(trimRight(r.text(OPERAND_1_COPY).substr(0, 30)));
  const std::string named = literalTarget(written);
  if (named.empty() && isQuoteMark(written.empty() ? ' ' : written[0])) {
    if (nested) r.set(SENTENCE_END, savedEnd);
    writeForcedError(r, ("NT " + written + ": LITERAL TARGET NAMES NO TRANSACTION").substr(0, MESSAGE_LINE.len),
                     [&](std::string_view name) { host.callByName(name); });
    return;
  }
  const std::string operand = named.empty() ? std::string(r.text(OPERAND_1_COPY).substr(0, 30)) : named;
  const std::string target(trimRight(std::string_view(operand).substr(0, 9)));
  // Nine characters are a data name holding the target: the whole name.
  const std::string dataName(trimRight(std::string_view(operand).substr(0, 30)));
  const std::string area(trimRight(r.text(OPERAND_2_COPY)));
  r.set(SLOT_QUALIFIER_WORK, target);  // TARGET-WORD
  auto endOfJob = [&] {
    if (nested) r.set(SENTENCE_END, savedEnd);
    composed(host, "DOZ1-EOJ");
  };
  // The quote of the design language, which the put-line makes the
  // program's quote, as for a literal the designer wrote.
  auto quoted = [&](std::string_view text) {
    r.set(TEXT_WORK, text);
    r.set(ENCLOSE_PAIR, "\"\"");
    host.callByName("VKRK4         ");
    return std::string(trimRight(r.text(TEXT_WORK)));
  };
  // A stored block runs with the mark blank inside an open condition; a
  // sentence the transfer ends gets its period after the block.
  // The block is the whole transfer: one that writes no line (the design
  // lacks it) would leave the program running on past the transfer, so it
  // is reported.
  auto block = [&](std::string_view code) {
    r.set(MEMBER_NAME, code);
    statementBlock(host, "NT " + target);
    if (nested) {
      r.set(SENTENCE_END, savedEnd);
      if (savedEnd == '.') host.callByName("VKWXX         ");
    }
  };

  if (ims) {
    if (!r.is(IMS_ROUTING_SWITCH, "X") || target == "MYSELF") return endOfJob();
    if (target.empty() || target == "IMS") {
      if (r.is(CONVERSATION_STYLE, "PSEUDO")) {
        // The screen's own prefix: the family word CNAME is taken only at
        // the head of an operand, not inside a literal or behind G-PUT-.
        const std::string screen(trimRight(r.text(CNAME_PREFIX)));
        composed(host, "MSWNAME-WHERE-TO-GO");
        composed(host, statementLine("M ", "!" + screen + "!", "DMSXX-SET-NAME"));
        composed(host, "DOG-PUT-" + screen);
      }
      return endOfJob();
    }
    r.set(BLOCK_OPERAND, target.size() <= 8 ? quoted(target) : dataName);
    std::string prefix(r.text(BLOCK_PREFIX_SOURCE));
    prefix[2] = 'J';
    r.set(BLOCK_SHORT_VALUE, prefix);
    block("XT212");
    return;
  }

  const bool myself = target == "MYSELF";
  if (area.empty()) {
    if (target.empty() || target == "CICS" || target == "NONE") {
      boxedComment(host, "RETURN TO CICS");
      composed(host, "MSWNAME-WHERE-TO-GO");
    } else if (myself) {
      boxedComment(host, "ROUTE VIA TRANSID");
      composed(host, statementLine("M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO"));
    } else if (target.size() <= 4) {
      boxedComment(host, "ROUTE VIA TRANSID");
      composed(host, statementLine("M ", "!" + target + "!", "WNAME-WHERE-TO-GO"));
      composed(host, statementLine("M ", "WNAME-WHERE-TO-GO", "WNAME-TRANSID"));
    } else {
      boxedComment(host, "ROUTE VIA XCTL");
      composed(host, statementLine("M ", target.size() <= 8 ? "!" + target + "!" : dataName, "WNAME-WHERE-TO-GO"));
      composed(host, "MSWNAME-TRANSID");
      composed(host, "MXWNAME-WHEN-TO-LINK");
    }
    endOfJob();
  } else {
    const bool transid = myself || target.size() <= 4;
    boxedComment(host, transid ? "ROUTE VIA PRIVATE TRANSID" : "ROUTE VIA PRIVATE XCTL");
    r.set(ACCESS_OBJECT_NAME,
          myself ? std::string("WNAME-TRANSID") : target.size() <= 8 ? quoted(target) : dataName);
    r.set(ACCESS_OBJECT_NAME_2, area.substr(0, ACCESS_OBJECT_NAME_2.len));
    passedLength(host, area);
    // The block is the whole routing: the separator line is the block's.
    block(transid ? "XP890" : "XP901");
    return;
  }
  closeStatementComment(host);
}

// --- SERVICE RELOAD and the stored-block statement ---

void serviceReload(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (r.is(DIALECT_OPTION, "COBOL-II.")) return;
  const std::string name(trimRight(r.text(OPERAND_1_COPY)));
  put(host, "SERVICE RELOAD " + name + (r.is(SENTENCE_END, ".") ? "." : ""));
}

// A program of an SQL data base commits through the precompiler: a bare
// COMMIT is a statement neither it nor the compiler knows. Other programs
// keep the word. A CICS transaction commits through CICS, whatever its data
// base: CICS refuses an SQL COMMIT (and knows no COMMIT verb), and one
// sync point commits the data base and the files alike. SYNCPOINT takes no
// operand but ROLLBACK.
std::string_view commitTemplate(const GenLinkage& r) {
  if (r.ch(TP_PROGRAM_SW) == 'X' && r.is(TP_MONITOR_OPTION, "CICS.")) {
    const bool back = r.is(STATEMENT_OPERAND_1, "ROLLBACK");
    if (r.is(SENTENCE_END, "."))
      return back ? "EXEC CICS SYNCPOINT ROLLBACK END-EXEC." : "EXEC CICS SYNCPOINT END-EXEC.";
    return back ? "EXEC CICS SYNCPOINT ROLLBACK END-EXEC" : "EXEC CICS SYNCPOINT END-EXEC";
  }
  const bool sql = r.is(DATABASE_OPTION, "DB2.") || r.is(DATABASE_OPTION, "ORACLE.") ||
                   r.is(DATABASE_OPTION, "SYBASE.") || r.is(DATABASE_OPTION_COPY, "DLIDB2.") ||
                   r.is(DATABASE_OPTION_COPY, "HLPIDB2.");
  const bool period = r.is(SENTENCE_END, ".");
  if (r.blank(STATEMENT_OPERAND_1)) {
    if (sql) return period ? "EXEC SQL COMMIT END-EXEC." : "EXEC SQL COMMIT END-EXEC";
    return period ? "COMMIT." : "COMMIT";
  }
  if (sql) return period ? "EXEC SQL COMMIT % END-EXEC." : "EXEC SQL COMMIT % END-EXEC";
  return period ? "COMMIT %." : "COMMIT %";
}

}  // namespace vrx::shared

namespace vrx::shared {

namespace {

struct ListHead {
  std::string_view code, head, connector;
};
constexpr ListHead kListHeads[] = {
    {"M ", "MOVE ", "TO"},       {"+ ", "ADD ", "TO"},         {"+L", "ADD LENGTH OF ", "TO"},
    {"- ", "SUBTRACT ", "FROM"}, {"-L", "SUBTRACT LENGTH OF ", "FROM"}, {"/ ", "DIVIDE ", "INTO"},
    {"/N", "DIVIDE ", "INTO"},   {"/L", "DIVIDE LENGTH OF ", "INTO"},   {"X ", "MULTIPLY ", "BY"},
    {"XE", "MULTIPLY LENGTH OF ", "BY"},
};

// What the condition generator leaves when asked only for the words of a
// condition: its opening words and its relation.
const Field LIST_CONDITION_WORDS = PERFORM_LINE.part(1, 14);
const Field LIST_RELATION_WORDS = PERFORM_LINE.part(46, 16);

bool isListCondition(std::string_view code) {
  for (std::string_view c : {"IF", "OR", "ND", "P$", "A#", "O#"})
    if (code == c) return true;
  return false;
}

// A one-letter literal in quotation marks (the design's cent sign counts as
// one); in apostrophes it is no attribute literal.
bool isQuotedLetter(std::string_view operand, char letter) {
  const std::string_view t = trimRight(operand);
  auto quote = [](char c) { return c == '\x9B' || c == '"'; };
  return t.size() == 3 && quote(t[0]) && quote(t[2]) && t[1] == letter;
}

int indentOf(const GenLinkage& r) {
  const char c = r.ch(LINE_AREA_CODE);
  return c >= '0' && c <= '9' ? c - '0' : 2;
}

}  // namespace

bool blockContinuationFollows(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string blockKey(r.text(JLGAT_KEY)), current(r.text(JLGAT_RECORD_KEY));
  r.set(JLGAT_START_SW, 'N');
  host.callByName("VKIO    GJLGAT");
  const Field text = JLGAT_TEXT.part(1, 66);
  const bool follows = r.blank(JLGAT_FOUND_SW) && r.blank(text.part(1, 2)) && !r.blank(text);
  r.set(JLGAT_KEY, current);
  r.set(JLGAT_START_SW, '1');
  host.callByName("VKIO    GJLGAT");
  r.set(JLGAT_KEY, blockKey);
  r.set(JLGAT_START_SW, 'N');
  return follows;
}

namespace {

class OperandList {
 public:
  explicit OperandList(StatementHost& host) : host_(host), r_(host.records()) {}
  bool run();

 private:
  bool readLine(std::string& line);
  bool blockContinuationFollows();
  void putLine(std::string_view text);
  void setIndent(int level) { r_.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9))); }
  std::string buildLine(std::string_view code);
  std::string divideResults(std::string_view code, const std::string& first, const std::string& second);
  bool screenAttributeSource();

  StatementHost& host_;
  const GenLinkage& r_;
  std::string connector_;
  int indent_ = 2;
  bool deeper_ = false;
};

// The next line of the statement source into `line`; true when it is a
// continuation line of the statement.
bool OperandList::readLine(std::string& line) {
  const GenLinkage& r = r_;
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  // In a block the line is looked at first: the reader carries out the
  // control lines it passes over, and a control line is no continuation
  // line, so it is left for the block's own loop.
  if (block && !blockContinuationFollows()) {
    line.clear();
    return false;
  }
  host_.callByName("VKV0C         ");
  const Field text = (block ? JLGAT_TEXT : JLGAD_TEXT).part(1, 66);
  const bool atEnd = !r.blank(block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW) || (!block && r.is(JLGAD_RESULT, "E "));
  line = r.text(text);
  return !atEnd && r.blank(text.part(1, 2)) && !r.blank(text);
}

bool OperandList::blockContinuationFollows() { return shared::blockContinuationFollows(host_); }

void OperandList::putLine(std::string_view text) {
  r_.clear(OPERAND_SLOT_1);
  r_.clear(OPERAND_SLOT_2);
  put(host_, text);
}

bool OperandList::run() {
  const GenLinkage& r = r_;
  const std::string code(r.text(STATEMENT_CODE_COPY));
  host_.callByName("VKV0B         ");
  std::string next;
  if (!readLine(next)) {
    host_.callByName("VKV0D         ");
    r.clear(STATEMENT_DONE_SW);
    return false;
  }
  r.set(STATEMENT_DONE_SW, 'X');
  std::string head;
  if (isListCondition(code)) {
    // The condition generator gives the words only while the switch is set.
    host_.callByName("VKVAX         ");
    head = std::string(trimRight(r.text(LIST_CONDITION_WORDS))) + " ";
    connector_ = trimRight(r.text(LIST_RELATION_WORDS));
    r.move(OPERAND_2, PREPARED_OPERAND_3);
  } else {
    for (const ListHead& h : kListHeads)
      if (h.code == code) {
        head = h.head;
        connector_ = h.connector;
      }
  }
  if (code == "M " && r.is(TP_MONITOR_OPTION, "ISPF.") && screenAttributeSource()) {
    // MOVE LOW-VALUES to the map: its reset and clear routines instead.
    host_.callByName("VKV0D         ");
    return true;
  }
  // First lines: the head with operand 1, then operand 2 one level deeper.
  if (code == "OR" || code == "ND" || code == "A#" || code == "O#") setIndent(indentOf(r) - 1);
  indent_ = indentOf(r);
  putLine(head + std::string(trimRight(r.text(BASE_NAME_BLOCK))));
  if (!r.blank(OPERAND_2)) {
    setIndent(indent_ + 1);
    putLine(trimRight(r.text(OPERAND_2.part(1, 40))));
    setIndent(indent_);
  }
  // Each line is written once the line after it is known; the last one
  // takes the terminator.
  for (int lines = 0; lines < 100000; ++lines) {
    const std::string current = next;
    r.set(STATEMENT_LINE, current.substr(0, 64));
    if (readLine(next)) {
      putLine(buildLine(code));
      if (deeper_) {
        deeper_ = false;
        setIndent(indentOf(r) - 1);
      }
      continue;
    }
    host_.callByName("VKV0D         ");
    std::string last = buildLine(code);
    if (code == "IF" || code == "P$") r.clear(SENTENCE_END);
    last.resize(71, ' ');
    last += r.ch(SENTENCE_END);
    // Joined: the blanks between the text and the terminator go.
    const long long limit = r.num(SQUEEZE_LIMIT);
    r.set(TEXT_WORK, last);
    r.setNum(SQUEEZE_LIMIT, 72);
    r.set(LINE_SOURCE_SW, 'J');
    putLine(last);
    r.setNum(SQUEEZE_LIMIT, limit);
    break;
  }
  deeper_ = false;
  int indent = indent_;
  if (isListCondition(code)) ++indent;
  if (code == "IF" || code == "P$") {
    r.setNum(CONDITION_DEPTH, r.num(CONDITION_DEPTH) + 1);
    r.setNum(CONDITION_DEPTH_2, r.num(CONDITION_DEPTH_2) + 1);
  }
  setIndent(std::min(indent, 7));
  r.move(STATEMENT_CODE, STATEMENT_CODE_COPY);  // for the end of statement
  return true;
}

// One continuation line: the connector and operand 1; operand 2 goes on
// one level deeper. The result is the line still to be put (intermediate
// lines are put here).
std::string OperandList::buildLine(std::string_view code) {
  const GenLinkage& r = r_;
  if (r.is(SCREEN_TEXT_SW, "H") || r.is(SCREEN_TEXT_SW, "F")) {
    // A heading or footing operand may be a special register.
    r.move(SUBST_WORD, STATEMENT_OPERAND_2);  // alias PREFIX-NAME
    r.set(REQUEST_CHAR_7, '2');
    host_.callByName("VKVXZA        ");
  }
  const std::string first(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string second(trimRight(r.text(STATEMENT_OPERAND_2)));
  r.set(BASE_NAME_BLOCK, first);
  r.set(OPERAND_2, second);
  std::string pending;
  if (!first.empty()) {
    if (indentOf(r) != indent_) setIndent(indent_);
    pending = connector_ + " " + first;
    if (!second.empty()) {
      putLine(pending);
      setIndent(indentOf(r) + 1);
      deeper_ = true;
      pending = second;
    }
  } else {
    deeper_ = false;
    if (!second.empty()) {
      setIndent(indentOf(r) + 1);
      deeper_ = true;
      pending = second;
    }
  }
  const bool divide = code == "/ " || code == "/N";
  if (!first.empty() && divide) {
    putLine(pending);
    if (deeper_) {
      deeper_ = false;
      setIndent(indentOf(r) - 1);
    }
    return divideResults(code, first, second);
  }
  return pending;
}

// DIVIDE with a result: GIVING the result (ROUNDED for "/ " without a second
// operand), the second operand one level deeper, and REMAINDER into the
// program's remainder field as the line still to be put.
std::string OperandList::divideResults(std::string_view code, const std::string& first, const std::string& second) {
  const GenLinkage& r = r_;
  putLine("GIVING " + first + (code == "/ " && second.empty() ? " ROUNDED" : ""));
  if (!second.empty()) {
    setIndent(indentOf(r) + 1);
    putLine(code == "/ " ? second + " ROUNDED" : second);
    setIndent(indentOf(r) - 1);
  }
  return "REMAINDER " + std::string(trimRight(r.text(WNAME_PREFIX))) + "-REMAINDER";
}

// Screen attributes moved under ISPF become the program's attribute
// fields; MOVE LOW-VALUES to the map performs its reset and clear routines
// (true: the statement is complete).
bool OperandList::screenAttributeSource() {
  const GenLinkage& r = r_;
  const std::string source(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));
  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  const bool toMap = r.text(OPERAND_2).substr(0, 5) == r.text(CNAME_PREFIX);
  std::string field;
  if (source == "DFHBMASF" || source == "DFHBMPRO" || source == "DFHBMPRF")
    field = w + "-NORMAL-PROT";
  else if (source == "DFHBMUNP")
    field = w + "-NORMAL";
  else if (source == "DFHBMBRY")
    field = w + "-HIGHLIGHT";
  else if (toMap && (isQuotedLetter(source, 'Z') || isQuotedLetter(source, '9')))
    field = w + "-HIGHLIGHT-PROT";
  else if (toMap && isQuotedLetter(source, 'I'))
    field = w + "-HIGHLIGHT";
  else if (toMap && source == "LOW-VALUES") {
    const std::string map(r.text(CNAME_PREFIX));
    for (std::string_view routine : {"G-RESET-", "G-CLEAR-"}) {
      r.set(BASE_NAME_BLOCK, std::string(routine) + map);
      r.clear(OPERAND_2);
      host_.callByName("VKV8          ");
    }
    return true;
  }
  if (!field.empty()) r.set(BASE_NAME_BLOCK, field);
  return false;
}

}  // namespace

bool continuedOperandList(StatementHost& host) {
  return OperandList(host).run();
}

}  // namespace vrx::shared

namespace vrx::shared {

void dateArithmetic(StatementHost& host, const ComposeStatement& compose) {
  const GenLinkage& r = host.records();
  const Field dateArithmeticSwitch = DAY_ONE_OPTION;
  const bool add = r.text(STATEMENT_CODE)[0] == '+';
  r.set(dateArithmeticSwitch, 'Y');
  const char savedEnd = r.ch(SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  const std::string first(trimRight(r.text(BASE_NAME_BLOCK).substr(0, 30)));
  const std::string second(trimRight(r.text(OPERAND_2).substr(0, 30)));
  std::string shown = second;
  if (second.starts_with("@")) {
    r.set(TOKEN_REFERENCE, r.text(OPERAND_2).substr(0, 12));
    host.callByName("VKIO    GTOKEN");
    shown = trimRight(r.text(TOKEN_NAME));
  }
  r.set(COMMENT_LINE.entry(1, 62), add ? "ADD DATE" : "SUBTRACT DATE");
  r.set(COMMENT_LINE.entry(2, 62), first);
  r.set(COMMENT_LINE.entry(3, 62), (add ? "     TO " : "         FROM ") + shown);
  r.set(COMMENT_STYLE, '2');  // alias COMMENT-MODE
  r.setNum(HELD_COMMENT_COUNT, 3);
  host.callByName("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  host.callByName("VKVXX         ");
  host.callByName("VKWUX         ");
  // Each statement carries the sentence end in force.
  for (const std::string& statement :
       {statementLine("MD", second, "TBTXX-DAYS-2"), statementLine("MD", first, "TBTXX-DAYS-SINCE"),
        statementLine(add ? "+ " : "- ", "TBTXX-DAYS-SINCE", "TBTXX-DAYS-2"),
        statementLine("MD", "TBTXX-DAYS-2", second)})
    compose(statement);
  if (!r.is(SENTENCE_END, ".")) {
    r.set(SENTENCE_END, savedEnd);
    if (savedEnd == '.') host.callByName("VKWXX         ");
  }
  closeStatementComment(host);
  r.set(dateArithmeticSwitch, 'N');
}

void decisionTable(StatementHost& host, const ComposeStatement& compose) {
  const GenLinkage& r = host.records();
  if (r.is(STATEMENT_CODE, "TH")) {
    r.set(REMEMBERED_TEST, r.text(BASE_NAME_BLOCK).substr(0, 30));
    r.set(REMEMBERED_RELATION, r.text(OPERAND_2).substr(0, 2));
    r.set(REMEMBERED_VALUE, r.text(PREPARED_OPERAND_3).substr(0, 30));
    return;
  }
  const std::string value(trimRight(r.text(OPERAND_1_COPY)));
  const std::string target(trimRight(r.text(OPERAND_2_COPY)));
  const std::string relation(r.text(REMEMBERED_RELATION));
  // A transfer entry only where the program has a TP monitor to go to.
  if (relation == "NT" && r.blank(TP_PROGRAM_SW)) return;
  const bool action = relation == "NT" || relation == "GO" || relation == "DO";
  const std::string test(trimRight(r.text(REMEMBERED_TEST)));
  const std::string field(trimRight(r.text(REMEMBERED_VALUE)));
  compose(padded("IF" + test, 32) + (action ? std::string("= ") : relation) + value);
  r.set(SENTENCE_END, '.');
  compose(action ? statementLine(relation, target) : statementLine("M ", target, field));
}

// "1P" (schedule the PSB), "1T" (terminate it) and "1C" (take a checkpoint)
// of a DL/I program: EXEC DLI under the high-level interface, else a call
// of the DL/I interface with the program's PCB function field; an IMS
// program schedules its PSB itself and gets only the PSB name. Inner
// statements are translated by the host and carry no period until the
// last, which takes the sentence end the statement came with.
void dliSchedule(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string operand(trimRight(r.text(OPERAND_1_COPY)));
  const char held = r.ch(SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  const char end = r.ch(SENTENCE_END);
  boxedComment(host, code == "1P" ? "ESTABLISH PSB" : code == "1T" ? "TERMINATE PSB" : "TAKE CHECKPOINT");
  auto quotedText = [&](std::string_view text) {
    r.set(TEXT_WORK, text);
    r.set(ENCLOSE_PAIR, "\"\"");
    r.setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH: the whole work field
    host.callByName("VKRK4         ");
    return std::string(trimRight(r.text(TEXT_WORK).substr(0, 30)));
  };
  auto lastLine = [&](std::string_view text) {
    r.set(SENTENCE_END, held);
    put(host, held == '.' ? std::string(text) + "." : std::string(text));
    commandClosesSentence(host);
  };

  if (r.is(DATABASE_OPTION, "HLPI.") || r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) {
    put(host, "EXEC DLI");
    shiftIndent(r, 1);
    if (code == "1P")
      putWith(host, "SCHEDULE PSB(%)", operand);
    else if (code == "1T")
      put(host, "TERMINATE");
    else
      putWith(host, "CHECKPOINT ID(!%!)", operand);
    shiftIndent(r, -1);
    lastLine("END-EXEC");
    return;
  }

  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  if (code == "1P" && !operand.empty()) {
    // The move ends the statement only under IMS, where no call follows.
    if (!ims) r.clear(SENTENCE_END);
    composed(host, statementLine("M ", quotedText(operand), "WNAME-PSB-NAME"));
    r.set(SENTENCE_END, end);
  }
  if (ims && code != "1C") return;

  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  const bool cobolTwo = r.is(DIALECT_OPTION, "COBOL-II.");
  r.clear(SENTENCE_END);
  put(host, r.is(SITE_OPTION, "ALT-DLI-SITE.") ? "CALL !DLIALT01! USING" : "CALL !CBLTDLI! USING");
  shiftIndent(r, 1);
  put(host, w + (code == "1P" ? "-PCB" : code == "1T" ? "-TERM" : "-CHKP"));
  if (code == "1P") {
    put(host, w + "-PSB-NAME");
    if (cobolTwo) {
      put(host, "ADDRESS OF DLIUIB");
    } else {
      put(host, "XX-UIB-POINTER");
      composed(host, "SRDLIUIB");
    }
  }
  shiftIndent(r, -1);

  if (r.is(SYSTEM_OPTION, "OS.") && !ims) {
    composed(host, "NLUIBRCODE");
    composed(host, statementLine("M ", quotedText(code), "DMSXX-STATUS"));
    if (code == "1P") {
      composed(host, "DOG-ACC-ERRORS");
      composed(host, "EL");
    } else {
      r.set(SENTENCE_END, held);
      composed(host, "DOG-ACC-ERRORS");
      if (held != '.') composed(host, "EL");
    }
  }
  if (code == "1P") {
    composed(host, statementLine("M ", "UIBPCBAL", cobolTwo ? "LCP-WS-ADDR-COMP" : "XX-B-PCB-POINTERS"));
    if (cobolTwo) {
      lastLine("SET ADDRESS OF XX-PCB-POINTERS TO LCP-WS-ADDR-PNTR");
    } else {
      r.set(SENTENCE_END, held);
      composed(host, "SRXX-PCB-POINTERS");
    }
  }
  separatorLine(host);
}

// The qualification statements of a DL/I segment's SSA: "QO" and "QF" set
// its qualification character (-BBQ), the relational codes its operator
// (-ROO), "QR" and "QD" write only their comment, "QP" (no text of its own)
// nothing; on the high-level interface each writes only its comment. The
// key is the statement's second operand, else the first word of the
// segment's first "R1" record, else none ("NOKEY"). The JLJAD reader is put
// back on the record it stood on.
void qualificationStatement(StatementHost& host, std::string_view code) {
  const GenLinkage& r = host.records();
  struct Kind {
    std::string_view code, comment, source;  // source: what the field gets
    bool operatorField;
  };
  static constexpr Kind kKinds[] = {
      {"QO", "RE-QUALIFY %", "!(!", false},
      {"QF", "UN-QUALIFY %", "SPACE", false},
      {"QG", "RELATIONAL IS NOW GREATER FOR %", "GT", true},
      {"QL", "RELATIONAL IS NOW LESS FOR %", "LT", true},
      {"QE", "RELATIONAL IS NOW EQUAL FOR %", "EQ", true},
      {"QX", "RELATIONAL IS NOW LESS/EQUAL FOR %", "LE", true},
      {"QY", "RELATIONAL IS NOW GREATER/EQUAL FOR %", "GE", true},
      {"QN", "RELATIONAL IS NOW UNEQUAL FOR %", "NE", true},
      {"QR", "RELATIONAL/QUALIFICATION REST FOR %", "", false},
      {"QD", "RELATIONAL/QUALIFICATION DEFAULT FOR %", "", false},
  };
  const std::string segment(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::string key(trimRight(r.text(STATEMENT_OPERAND_2)));
  const std::string savedRecord(r.text(JLGAD_RECORD_KEY)), savedRequest(r.text(JLGAD_KEY));

  std::string name = segment.substr(0, std::min<std::size_t>(segment.size(), 8));
  r.set(JLGAD_KEY, "L" + std::string(padded(name, 8)) + "R1" + std::string("\x00\x00\x0f", 3));
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  if (key.empty()) {
    if (!r.blank(JLGAD_FOUND_SW)) {
      key = "NOKEY";
    } else {
      // The record names its key first; its DL/I name and marks follow.
      const std::string_view text = r.text(JLGAD_TEXT).substr(0, 30);
      key = std::string(text.substr(0, std::min(text.find(' '), text.size())));
      if (key.empty()) key = "NOKEY";
    }
  }

  for (const Kind& k : kKinds) {
    if (k.code != code) continue;
    std::string comment(k.comment);
    comment.replace(comment.find('%'), 1, segment);
    boxedComment(host, comment);
    if (k.source.empty()) break;
    // On the high-level interface the access's EXEC DLI command carries
    // the relation in its WHERE clause, and the segment has no -BBQ or
    // -ROO field a move could name: the comment and its separator line.
    if (r.is(DATABASE_OPTION, "HLPI.") || r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) {
      closeStatementComment(host);
      break;
    }
    std::string field = segment.substr(0, std::min<std::size_t>(segment.size(), 5));
    if (field.size() >= 3) field[2] = 'J';
    field += k.operatorField ? "-ROO" : "-BBQ";
    if (key != "NOKEY") field += "-" + key;
    std::string source(k.source);
    if (k.operatorField) {
      r.set(TEXT_WORK, source);
      r.set(ENCLOSE_PAIR, "\"\"");
      r.setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH: the whole work field
      host.callByName("VKRK4         ");
      source = std::string(trimRight(r.text(TEXT_WORK).substr(0, 30)));
    }
    r.set(BASE_NAME_BLOCK, source);  // alias VERB-OPERAND-1
    r.set(OPERAND_2, field.substr(0, std::min<std::size_t>(field.size(), 40)));  // alias VERB-OPERAND-2
    host.callByName("VKV1          ");
    closeStatementComment(host);
    break;
  }

  r.set(JLGAD_KEY, savedRecord);
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  r.set(JLGAD_KEY, savedRequest);
}

void relationalKey(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  const std::string record(r.text(BASE_NAME_BLOCK.part(1, 30)));  // alias VERB-OPERAND-1
  const std::string key(r.text(OPERAND_2.part(1, 30)));           // alias VERB-OPERAND-2
  r.set(RL_OPERANDS, record + key);

  // "RELATIONAL - record (key)": the access comment's form, its fixed
  // marks between the slots, the blank runs squeezed to one. Built in the
  // work line with the whole word slot, which in the access comment's own
  // bytes would keep the end of the last access's function text.
  std::string comment(54, ' ');
  comment.replace(0, 10, "RELATIONAL");
  comment[21] = '-';
  comment.replace(23, 8, record.substr(0, 8));
  comment[32] = '(';
  comment.replace(33, 20, key.substr(0, 20));
  comment[53] = ')';
  r.set(TEXT_WORK, comment);  // alias NAME-WORK
  r.setNum(SQUEEZE_LIMIT, static_cast<long long>(comment.size()));
  host.callByName("VKRJX         ");
  boxedComment(host, r.text(TEXT_WORK.part(1, 62)));

  // The key of the last keyed access moved to the record's key, then the
  // lock on the key. Inside an open condition the sentence's period waits
  // for the lock: on the key move it would end the condition, and the
  // lock would run whatever the condition said.
  const std::string keyName = std::string(trimRight(r.text(OPERAND_1_COPY.part(1, 5)))) + "-KEY";
  constexpr uint32_t kEntry = 66;
  const Field queue = STATEMENT_QUEUE.part(1, kEntry);
  const std::string move = statementLine("MC", r.text(ACCESS_KEY_PREFIX), keyName);
  const std::string lock = "LK" + std::string(r.text(RL_OPERANDS));
  r.clear(STATEMENT_QUEUE);
  if (r.is(CONDITION_DEPTH, "00")) {  // alias IF-DEPTH
    r.set(queue.entry(1, kEntry), move);
    r.set(queue.entry(2, kEntry), lock);
    services.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
  } else {
    const char sentenceEnd = r.ch(SENTENCE_END);
    r.set(queue.entry(1, kEntry), move);
    r.clear(SENTENCE_END);
    services.emitQueue();
    r.set(queue.entry(1, kEntry), lock);
    r.set(SENTENCE_END, sentenceEnd);
    services.emitQueue();
  }
  closeStatementComment(host);
}

}  // namespace vrx::shared

// --- IDMS data-manipulation statements ---

namespace vrx::shared {

namespace {

const Field ACCESS_OPERAND_WORK = RECORD_USE_TEXT;  // the first operand of F$ and L$ under test
constexpr uint32_t kQueueEntryWidth = 66;

// A design code of `letter`'s kind: five characters whose third is the
// letter ("G" a data-base record, "C" a map), the sixth blank.
bool isDesignCode(std::string_view operand, char letter) {
  return operand.size() >= 6 && operand[2] == letter && operand[5] == ' ' && operand[0] != ' ';
}

std::string textUpToBlank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return std::string(text.substr(0, blank));
}

void putIdms(StatementHost& host, std::string_view text, std::string_view slot1, std::string_view slot2 = {}) {
  const GenLinkage& r = host.records();
  r.set(OPERAND_SLOT_1, slot1.substr(0, std::min<std::size_t>(slot1.size(), OPERAND_SLOT_1.len)));
  r.set(OPERAND_SLOT_2, slot2.substr(0, std::min<std::size_t>(slot2.size(), OPERAND_SLOT_2.len)));
  put(host, text);
}

// The design's name of a record code (kind "L", type "R2"), or the code
// itself when the design holds none.
std::string recordName(StatementHost& host, GeneratorSupport& support, std::string_view code) {
  if (support.lookUpCode('L', code, "R2")) return std::string(trimRight(host.records().text(JLGAD_TEXT).substr(0, 32)));
  return std::string(trimRight(code));
}

// TEMPLATE-LINE := `text` with the slots given, the edits of `edit`
// applied, then put.
template <typename Edit>
void putEdited(StatementHost& host, std::string_view text, std::string_view slot1, std::string_view slot2,
               Edit edit) {
  const GenLinkage& r = host.records();
  r.set(OPERAND_SLOT_1, slot1.substr(0, std::min<std::size_t>(slot1.size(), OPERAND_SLOT_1.len)));
  r.set(OPERAND_SLOT_2, slot2.substr(0, std::min<std::size_t>(slot2.size(), OPERAND_SLOT_2.len)));
  r.set(TEMPLATE_LINE, text);
  edit();
  host.callByName("VKIO    PJLGAZ");
}

std::string_view byEnd(const GenLinkage& r, std::string_view withPeriod, std::string_view without) {
  return r.is(SENTENCE_END, ".") ? withPeriod : without;
}

// READY, CONNECT, DISCONNECT: the statement's echo first; CONNECT and
// DISCONNECT inside the data-base error frame.
void idmsConnectGroup(StatementHost& host, StatementServices& services, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string op2(trimRight(r.text(STATEMENT_OPERAND_2)));
  r.set(TEMPLATE_LINE, code == "RY" ? (op2.empty() ? "READY % " : "READY % TO ?")
                                    : code == "LI" ? "CONNECT % TO ?" : "DISCONNECT % FROM ?");
  r.set(OPERAND_SLOT_1, op1);
  r.set(OPERAND_SLOT_2, op2);
  support.statementEcho();
  const bool found = support.lookUpCode('L', op1, "R2");
  if (code == "RY") {
    if (op2.empty())
      putIdms(host, byEnd(r, "READY %.", "READY %"), op1);
    else
      putIdms(host, byEnd(r, "READY % USAGE-MODE IS ?.", "READY % USAGE-MODE IS ?"), op1, op2);
    return;
  }
  const long long point = allDigits(r.text(ACCESS_POINT_NUMBER)) ? r.num(ACCESS_POINT_NUMBER) : 0;
  r.setNum(ACCESS_POINT_NUMBER, (point + 1) % 10000);  // alias FAILURE-POINT-NUMBER
  const std::string statement(r.text(STATEMENT_LINE));
  const std::string name = found ? std::string(trimRight(r.text(JLGAD_TEXT).substr(0, 32))) : op1;
  const Field queue = STATEMENT_QUEUE.part(1, kQueueEntryWidth);
  r.clear(STATEMENT_QUEUE);
  r.set(queue.entry(1, kQueueEntryWidth), statementLine("M ", r.text(ACCESS_POINT_NUMBER), "WNAME-DL1-FAILURE"));
  r.set(queue.entry(2, kQueueEntryWidth), statementLine("M ", "!" + code + "!", "DMSXX-ROUTINE"));
  r.set(queue.entry(3, kQueueEntryWidth), statementLine("M ", "!DB!", "DMSXX-DATA-BASE-TYPE"));
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  services.emitQueue();
  r.set(STATEMENT_LINE, statement);
  putIdms(host, code == "LI" ? "CONNECT % TO ?." : "DISCONNECT % FROM ?.", name, op2);
  r.set(queue.entry(1, kQueueEntryWidth), statementLine("NZ", "ERROR-STATUS"));
  r.set(queue.entry(2, kQueueEntryWidth), statementLine("M ", "ERROR-STATUS", "DMSXX-RETURN-CODE-X"));
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  services.emitQueue();
  r.set(STATEMENT_LINE, statementLine("DO", "G-ACC-ERRORS"));
  services.closeStatement();
  host.callByName("VKT1B         ");
}

void idmsBind(StatementHost& host, StatementServices& services, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  ContinuationLines lines(host);
  const std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string op2(trimRight(r.text(STATEMENT_OPERAND_2)));
  std::string text, slot1 = op1, slot2;
  if (op1 == "TASK" || op1 == "RUN-UNIT") {
    text = op2.empty() ? "BIND %." : "BIND % ?.";
    slot2 = op2;
  } else if (isDesignCode(r.text(STATEMENT_OPERAND_1), 'G')) {
    text = "BIND %.";
    slot1 = recordName(host, support, op1);
  } else if (isDesignCode(r.text(STATEMENT_OPERAND_1), 'C')) {
    putIdms(host, "BIND MAP %.", op1);
    const std::string record = support.lookUpCode('G', op1, "R7")
                                   ? std::string(trimRight(r.text(JLGAD_TEXT).substr(0, 32)))
                                   : textUpToBlank(op1) + "-REC";
    putIdms(host, "BIND MAP % RECORD ?.", op1, record);
    return;
  } else {
    // Nothing an IDMS BIND names: said in the program, not left out.
    services.forcedError("BIND " + op1 + " NOT GENERATED");
    return;
  }
  // A MAXLEN line may follow, wherever the statement stands: in a loop
  // body or a stored block too, where the walk would pass over it and the
  // clause would be lost.
  if (!lines.follows()) {
    putIdms(host, text, slot1, slot2);
    return;
  }
  putEdited(host, text, slot1, slot2, [&] { support.periodOff(true); });
  lines.read();
  if (r.is(STATEMENT_OPERAND_1, "MAXLEN"))
    putIdms(host, "MAX LENGTH %.", trimRight(r.text(STATEMENT_OPERAND_2)));
  else
    services.forcedError("BIND CLAUSE " + std::string(trimRight(r.text(STATEMENT_OPERAND_1))) + " NOT GENERATED");
}

void idmsKeep(StatementHost& host, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  ContinuationLines lines(host);
  std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::replace(op1.begin(), op1.end(), ',', ' ');
  const std::string op2(trimRight(r.text(STATEMENT_OPERAND_2)));
  std::string slot2;
  if (isDesignCode(r.text(STATEMENT_OPERAND_2), 'G'))
    slot2 = recordName(host, support, op2);
  else if (op1 == "LONGTERM")
    slot2 = op2;
  else
    slot2 = "WITHIN " + textUpToBlank(op2);
  if (!lines.follows()) {
    putIdms(host, byEnd(r, "KEEP % ?.", "KEEP % ?"), op1, slot2);
    return;
  }
  putIdms(host, "KEEP % ?", op1, slot2);
  lines.read();
  std::string clause(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string object(trimRight(r.text(STATEMENT_OPERAND_2)));
  if (clause == "NOTIFY") clause = "NOTIFY CURRENT";
  if (clause == "TEST" && !object.empty()) clause = "TEST RETURN NOTIFICATION";
  const std::string second = isDesignCode(r.text(STATEMENT_OPERAND_2), 'G') ? recordName(host, support, object) : object;
  support.deeper();
  putEdited(host, "% ?.", clause, second, [&] {
    if (second.empty()) support.dropLastOperand();
    support.periodOff();
  });
  support.shallower();
}

void idmsAccept(StatementHost& host, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  ContinuationLines lines(host);
  static constexpr std::string_view kTaskWords[] = {"TASK-CODE",  "TASK-ID",    "LTERM-ID", "PTERM-ID",
                                                    "SYSVERSION", "SCREENSIZE", "USER-ID"};
  std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string op2(trimRight(r.text(STATEMENT_OPERAND_2)));
  if (std::find(std::begin(kTaskWords), std::end(kTaskWords), op1) != std::end(kTaskWords)) {
    std::replace(op1.begin(), op1.end(), '-', ' ');
    r.set(STATEMENT_OPERAND_1, op1);
    putIdms(host, byEnd(r, "ACCEPT % INTO ?.", "ACCEPT % INTO ?"), op1, op2);
    return;
  }
  if (op2 == "IDMS-STATISTICS") {
    putIdms(host, byEnd(r, "ACCEPT % FROM IDMS-STATISTICS.", "ACCEPT % FROM IDMS-STATISTICS"), op1);
    return;
  }
  std::string slot2 = op2;
  if (isDesignCode(r.text(STATEMENT_OPERAND_2), 'G')) {
    support.lookUpCode('L', op2, "R2");
    if (!r.blank(JLGAD_TEXT)) slot2 = trimRight(r.text(JLGAD_TEXT).substr(0, 32));
  }
  if (!lines.follows()) {
    putIdms(host, byEnd(r, "ACCEPT % FROM ? CURRENCY.", "ACCEPT % FROM ? CURRENCY"), op1, slot2);
    return;
  }
  lines.read();
  r.set(OPERAND_SLOT_3, trimRight(r.text(STATEMENT_OPERAND_1)));
  putIdms(host, byEnd(r, "ACCEPT % FROM ? ? CURRENCY.", "ACCEPT % FROM ? ? CURRENCY"), op1, slot2);
}

void idmsReturn(StatementHost& host, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  ContinuationLines lines(host);
  const std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string op2(trimRight(r.text(STATEMENT_OPERAND_2)));
  // The key clause is a line of its own; without one the next statement
  // of the design is no part of the RETURN and stays where it is.
  if (!lines.follows()) {
    putIdms(host, byEnd(r, "RETURN % FROM ?.", "RETURN % FROM ?"), op1, op2);
    return;
  }
  putIdms(host, "RETURN % FROM ?", op1, op2);
  lines.read();
  const std::string clause(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string object(trimRight(r.text(STATEMENT_OPERAND_2)));
  const bool into = lines.follows();
  support.deeper();
  putEdited(host, "% ?.", clause, object, [&] {
    if (object.empty()) support.dropLastOperand();
    support.periodOff(into);
  });
  if (into) {
    lines.read();
    putIdms(host, byEnd(r, "% INTO ?.", "% INTO ?"), trimRight(r.text(STATEMENT_OPERAND_1)),
            trimRight(r.text(STATEMENT_OPERAND_2)));
  }
  support.shallower();
}

void idmsRollback(StatementHost& host, GeneratorSupport& support) {
  const GenLinkage& r = host.records();
  const std::string op1(trimRight(r.text(STATEMENT_OPERAND_1)));
  putEdited(host, "ROLLBACK %.", op1, {}, [&] {
    if (op1.empty()) support.dropOnlyOperand();
    support.periodOff();
  });
}

}  // namespace

void idmsRetrieval(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool keep = r.is(STATEMENT_CODE, "L$");
  r.move(ACCESS_OPERAND_WORK, OPERAND_1_COPY);
  std::string work(r.text(ACCESS_OPERAND_WORK));
  bool key = true;
  for (std::size_t i = 0; i < 8; ++i) {
    const char c = work[i] == ' ' ? '0' : work[i];
    if (c < '0' || c > '9') key = false;
  }
  std::string_view line = keep ? "OBTAIN KEEP % WITHIN ??" : "OBTAIN % WITHIN ??";
  if (key) {
    r.move(OPERAND_SLOT_1, ACCESS_OPERAND_WORK.part(1, 8));
    if (r.text(ACCESS_OPERAND_WORK.part(9, 8)) == "POINTER ") line = keep ? "FIND KEEP % WITHIN ??" : "FIND % WITHIN ??";
  } else {
    r.move(OPERAND_SLOT_1, OPERAND_1_COPY);
  }
  r.set(TEMPLATE_LINE, line);
  r.move(OPERAND_SLOT_2, OPERAND_2);  // the set
  host.callByName("VKRK5A        ");
  std::string filled(r.text(TEMPLATE_LINE));
  replaceAll(filled, '?', r.is(SENTENCE_END, ".") ? '.' : ' ');
  put(host, filled);
}

void idmsStatement(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  GeneratorSupport support(host);
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code == "LI" || code == "UL" || code == "RY")
    idmsConnectGroup(host, services, support);
  else if (code == "BI")
    idmsBind(host, services, support);
  else if (code == "KP")
    idmsKeep(host, support);
  else if (code == "AI")
    idmsAccept(host, support);
  else if (code == "RN")
    idmsReturn(host, support);
  else if (code == "RB")
    idmsRollback(host, support);
}

}  // namespace vrx::shared

namespace vrx::shared {

std::vector<std::string> stringValues(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");  // alias STATEMENT-SOURCE
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  std::vector<std::string> values;
  host.callByName("VKV0B         ");
  // Bounded by the lines of the statement source.
  for (long lines = 0; lines < 100000; ++lines) {
    host.callByName("VKV0C         ");
    if (!r.blank(endSw) || (!block && r.is(JLGAD_RESULT, "E ")) || !r.blank(text.part(1, 2))) break;
    std::string value(trimRight(r.text(text.part(3, 30))));
    if (!value.empty() && (value[0] == '@' || value[0] == '+' || value[0] == '-'))
      value = ("!" + value + "!").substr(0, 30);
    values.push_back(value);
  }
  host.callByName("VKV0D         ");
  return values;
}

}  // namespace vrx::shared

namespace vrx::shared {

namespace {

void queueStatements(const GenLinkage& r, std::initializer_list<std::string> lines) {
  uint32_t n = 1;
  for (const std::string& line : lines) r.set(STATEMENT_QUEUE.part(1, 66).entry(n++, 66), line);
}

// The length an entry of the field may have, by its screen description.
std::string acceptLength(std::string_view editWord, std::string_view length, std::string_view decimals) {
  const char cls = editWord.empty() ? ' ' : editWord[0];
  if (std::string_view("N9PQU").find(cls) != std::string_view::npos && cls != ' ') {
    if (!allDigits(length)) return "010";
    long long n = std::stoll(std::string(length));
    if (allDigits(decimals)) n += std::stoll(std::string(decimals));
    return std::to_string(1000 + n % 1000).substr(1);
  }
  if (cls == 'X') return allDigits(length) ? std::string(length) : "010";
  const std::string word(trimRight(editWord));
  if (word == "MMDDYY" || word == "DDMMYY" || word == "YYMMDD" || word == "HHMMSS") return "006";
  if (word == "DDMMMYY") return "007";
  if (word == "DDMMMYR") return "009";
  if (word == "YYMM" || word == "MMYY" || word == "HHMM" || word == "MMDD") return "004";
  if (word == "YYDDD") return "005";
  if (word == "SSN" || word == "SIN") return "009";
  return "010";
}

}  // namespace

void acceptStatement(StatementHost& host, StatementServices& services, const ComposeStatement& compose,
                     bool separatorAfterNumeric) {
  const GenLinkage& r = host.records();
  auto emitQueue = [&] {
    clearOperandSlots(r);
    services.emitQueue();
  };
  const std::string field(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));
  const std::string prompt(trimRight(r.text(STATEMENT_OPERAND_2)));
  const char sentenceEnd = r.ch(SENTENCE_END);
  boxedComment(host, "ACCEPT " + field);
  if (!prompt.empty()) compose(statementLine("DS", prompt));
  // Back to the section's first paragraph on "<", out on "*".
  queueStatements(r, {"MSXX-ACCEPT", "DOX2-ACCEPT", statementLine("IF", "XX-ACCEPT", "= !<!")});
  emitQueue();
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(PREVIOUS_PARAGRAPH))));
  services.closeStatement();
  compose(statementLine("IF", "XX-ACCEPT", "= !*!"));
  r.set(STATEMENT_LINE, "XT");
  services.closeStatement();

  const std::string keptKey(r.text(JLGAR_KEY));
  r.set(JLGAR_KEY, "D" + padded(field, 30));
  r.set(JLGAR_START_SW, '1');
  host.callByName("VKIO    GJLGAR");
  const bool described = r.blank(JLGAR_RESULT);
  const std::string editWord(r.text(JLGAR_RECORD.part(39, 7)));
  const std::string length(r.text(JLGAR_RECORD.part(40, 3))), decimals(r.text(JLGAR_RECORD.part(43, 2)));
  r.set(JLGAR_KEY, keptKey);
  auto plainMove = [&] {
    r.set(SENTENCE_END, sentenceEnd);
    compose(statementLine("M ", "XX-ACCEPT", field));
    separatorLine(host);
  };
  if (!described) return plainMove();
  // An entry too long for the field is asked for again.
  queueStatements(r, {"MSIND1", statementLine("M ", acceptLength(editWord, length, decimals), "SUB1"),
                 "DOX9-LENGTH-CHECK", "NSIND1"});
  emitQueue();
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH))));
  services.closeStatement();
  const char cls = editWord[0];
  if (cls == ' ' || std::string_view("N9PQU").find(cls) == std::string_view::npos) return plainMove();
  queueStatements(r, {statementLine("M ", "XX-ACCEPT", "XX-RIGHT-ADJUST"), "DOX9-RIGHT-ADJUST",
                 "NNXX-RIGHT-ADJUST-N", "DS!NUMERIC REQUIRED!",
                 statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH))), "EL"});
  emitQueue();
  r.set(STATEMENT_LINE, statementLine("M ", "XX-RIGHT-ADJUST-N", field));
  services.closeStatement();
  if (separatorAfterNumeric) separatorLine(host);
}

}  // namespace vrx::shared

namespace vrx::shared {

namespace {

// START on a key.
const Field ACCESS_METHOD = ACCESS_KIND;
const Field SQL_WORK_NAME = SELECT_NAME;
const Field KEY_CLAUSE_SWITCH = FILE_KEYS_SW;
const Field GENERIC_KEY_NAME = KEY_DATA_NAME;
const Field USING_NAME = OPERAND_2_SAVE.part(1, 20);
const Field KEY_FOUND_SWITCH = KEY_NAME_FOUND_SW;
const Field FILE_DESIGN_CODE = XNAME_PREFIX;
const Field JLJAD_KEY_KIND = ACCESS_TYPE_LETTER;
const Field USING_SOURCE = SET_NAME_WORK;
}  // namespace

void startOnKey(StatementHost& host, bool statusWithoutKeyClause) {
  const GenLinkage& r = host.records();
  const std::string kind(trimRight(r.text(ACCESS_METHOD)));
  const bool indexed = kind == "IS" || kind == "IR";
  const bool vsamOrRelative = kind == "VI" || kind == "VS" || kind == "RR" || kind == "RS";
  const bool keyClause = r.is(KEY_CLAUSE_SWITCH, "X");
  const std::string prefix(trimRight(r.text(JNAME_PREFIX)));
  const std::string phrase = indexed ? "INVALID KEY  " : "KEY NOT LESS ";
  const std::string sqlName(trimRight(r.text(SQL_WORK_NAME)));
  // Join mode: the put-line function takes the line from NAME-WORK with
  // its blanks closed up.
  auto putJoined = [&](std::string_view text) {
    const long long limit = r.num(SQUEEZE_LIMIT);
    r.set(TEXT_WORK, text);
    r.setNum(SQUEEZE_LIMIT, 72);
    r.set(PUT_LINE_MODE, 'J');
    clearOperandSlots(r);
    put(host, text);
    r.setNum(SQUEEZE_LIMIT, limit);
  };
  if (sqlName.empty() || sqlName == prefix || sqlName.size() <= 8) {
    std::string line = padded("START", 6) + padded(prefix, 9);
    if (!sqlName.empty() && sqlName != prefix) line = padded("START", 6) + padded(sqlName, 9);
    putJoined(line + phrase);
  } else {
    putJoined(("START " + sqlName).substr(0, 60));
    putJoined(phrase);
  }
  if (!indexed) {
    shiftIndent(r, +1);
    r.move(FILE_DESIGN_CODE, GNAME_PREFIX);
    // The keys are the file object's own records (type G): the design
    // key last read is the program's statement, whose object holds none.
    r.set(JLJAD_KEY_KIND, 'G');
    r.move(USING_NAME, USING_SOURCE);
    r.set(KEY_FOUND_SWITCH, 'N');
    host.callByName("VKSEX3        ");
    if (r.is(KEY_FOUND_SWITCH, "N")) {
      // The lines make the compile fail where the statement stands.
      const std::string usingName(trimRight(r.text(USING_NAME)));
      r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias FORCED-ERROR-CODE
      for (const std::string& line : {std::string("FORCED COBOL ERROR"),
                                      "FIND GENERIC SPECIFIED KEY = " + usingName + " FOR USING",
                                      std::string(" NAME THAT IS NOT A KEY OF THE RECORD"),
                                      std::string("COMPARE USING NAME TO QTR KEY NAME")})
        putJoined(line);
      r.set(MESSAGE_LINE, "FIND GENERIC SPECIFIED KEY = " + usingName + " NOT A KEY");
      host.callByName("VKIO    X1DISP");
    }
    std::string keyLine = kind == "RR" || kind == "RS" ? prefix + "-COUNT"
                                                        : std::string(trimRight(r.text(GENERIC_KEY_NAME)));
    if (keyClause) keyLine = padded(keyLine, 30) + (vsamOrRelative ? "." : "INVALID KEY");
    putJoined(keyLine);
  }
  if (keyClause ? vsamOrRelative : !statusWithoutKeyClause) return;
  shiftIndent(r, +1);
  r.set(BASE_NAME_BLOCK, "!NF!");  // alias PREPARED-OPERAND-1
  r.set(OPERAND_2, prefix + "-STATUS");
  r.set(SENTENCE_END, '.');
  host.callByName("VKV1          ");
  r.set(CONDITION_DEPTH, "00");  // alias IF-DEPTH
  r.set(CONDITION_DEPTH_2, "00");  // alias LOOP-DEPTH
  r.set(LINE_AREA_CODE, '2');  // alias INDENT-LEVEL
}


// --- ELSE NEXT SENTENCE, COPY and EXEC DLI ---

void elseNextSentence(StatementHost& host) {
  host.callByName("VKVPX         ");
  put(host, host.records().is(SENTENCE_END, ".") ? "NEXT SENTENCE." : "NEXT SENTENCE");
}

bool gobackStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool period = r.is(CONDITION_DEPTH, "00") || r.is(SENTENCE_END, ".");
  put(host, period ? "GOBACK." : "GOBACK");
  return period;
}

bool nextStatementLine(StatementHost& host, std::string& line, std::string& key) {
  const GenLinkage& r = host.records();
  if (r.is(RECORD_SOURCE_CODE, "T")) {
    host.callByName("VKV0C         ");
    if (!r.blank(JLGAT_FOUND_SW)) return false;
    line = r.text(JLGAT_TEXT).substr(0, 66);
    key = r.text(JLGAT_RECORD_KEY);
    return true;
  }
  r.set(JLGAB_START_SW, 'N');
  host.callByName("VKIO    GJLGAB");
  if (!r.blank(JLGAB_FOUND_SW)) return false;
  line = r.text(JLGAB_TEXT).substr(0, 66);
  key = r.text(JLGAB_RECORD_KEY);
  return true;
}

void copyStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  const std::string own = block ? std::string(r.text(STATEMENT_LINE)) : std::string(r.text(JLGAB_TEXT).substr(0, 66));
  const std::string member(trimRight(std::string_view(own).substr(2, 30)));
  const std::string library(trimRight(std::string_view(own).substr(32)));
  r.set(OPERAND_SLOT_1, member);
  if (library.empty()) {
    r.set(TEMPLATE_LINE, "COPY %.");
    host.callByName("VKRK5         ");
  } else {
    r.set(TEMPLATE_LINE, "COPY % OF ?.");
    r.set(OPERAND_SLOT_2, library);
    host.callByName("VKRK5A        ");
  }
  if (block) host.callByName("VKV0B         ");
  std::string savedKey(r.text(block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY));
  std::string line, key;
  // A line followed by a continuation line leaves its period to the last.
  auto writeOpen = [&](bool continued) {
    std::string text(r.text(TEMPLATE_LINE));
    if (continued) std::replace(text.begin(), text.end(), '.', ' ');
    r.clear(OPERAND_SLOT_1);
    r.clear(OPERAND_SLOT_2);
    put(host, text);
  };
  auto continuation = [&] { return nextStatementLine(host, line, key) && line.substr(0, 2) == "  "; };
  bool more = continuation();
  writeOpen(more);
  if (more && trimRight(std::string_view(line).substr(2, 30)) == "SUPPRESS") {
    savedKey = key;
    r.set(TEMPLATE_LINE, "SUPPRESS.");
    more = continuation();
    writeOpen(more);
  }
  if (more && trimRight(std::string_view(line).substr(2, 30)) == "REPLACING") {
    r.set(TEMPLATE_LINE, "REPLACING  % BY ?.");
    const std::string old(trimRight(std::string_view(line).substr(32)));
    if (nextStatementLine(host, line, key)) {
      r.set(OPERAND_SLOT_1, old);
      r.set(OPERAND_SLOT_2, trimRight(std::string_view(line).substr(2, 30)));
      host.callByName("VKRK5A        ");
      savedKey = key;
    } else {
      r.set(OPERAND_SLOT_1, old);
      host.callByName("VKRK5         ");
    }
    writeOpen(false);
  }
  // The next statement read is the one after the last line used.
  if (block) {
    host.callByName("VKV0D         ");
    return;
  }
  r.set(JLGAB_KEY, savedKey);
  r.set(JLGAB_START_SW, '1');
  host.callByName("VKIO    GJLGAB");
  r.set(JLGAB_START_SW, 'N');
}

void execDliBlock(StatementHost& host, StatementServices& services, const std::function<bool(long)>& within) {
  const GenLinkage& r = host.records();
  put(host, "EXEC DLI ");
  std::string line, key;
  bool closed = false;
  for (long lines = 0; within(lines); ++lines) {
    if (!nextStatementLine(host, line, key)) break;
    if (line.substr(0, 2) == "QQ") {
      closed = true;
      break;
    }
    r.clear(OPERAND_SLOT_1);
    put(host, line);
  }
  // Inside an open IF the period would end the IF's sentence, leaving the
  // statements after the block and the closing END-IF outside it: there
  // the block ends its sentence only when the statement does.
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  put(host, nested && r.ch(SENTENCE_END) != '.' ? "END-EXEC" : "END-EXEC.");
  // Without its QQ line the text ran on over the design's own statements
  // to the end of the group: they were copied as DL/I text.
  if (!closed) services.forcedError("EXEC DLI TEXT HAS NO QQ LINE");
}

}  // namespace vrx::shared
