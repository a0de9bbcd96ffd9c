#include "translate/shared_statements.h"

#include <algorithm>
#include <string>

#include "common/numeric.h"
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
  callFinish(s, true);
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
  if (cics) {
    r.clear(OPERAND_SLOT_2);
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
      put(host, std::string("  ") + line.substr(2, 62));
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
  // Bounded by the records of the group.
  for (long records = 0; records < 100000; ++records) {
    r.set(JLGAB_START_SW, 'N');
    host.callByName("VKIO    GJLGAB");
    if (!r.blank(JLGAB_FOUND_SW)) break;
    lastKey = r.text(JLGAB_RECORD_KEY);
    const std::string_view code = r.text(JLGAB_TEXT).substr(0, 2);
    if (code == "XQ") continue;
    if (code == "QQ") break;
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
