/*
 * Writes a program call either as EXEC CICS LINK or as a CALL or ENTRY line with its USING list.
 * callStatement picks the form, and for the second one builds the head line, saves the reading
 * position and lets parameterList read the lines that follow. Output runs one line behind the
 * reading: the line not yet written waits in a local or in CALL_WORK_TEXT until callClosing knows
 * whether it takes the sentence end. callFinish then resets the condition state and, where a
 * position was saved, puts it back.
 */
#include "translate/shared/call.h"

#include <algorithm>
#include <string>

#include "common/numeric.h"
#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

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
  // Becomes X at the first parameter line; until then the head line has not been written by
  // parameterList.
  char parameterSeen = ' ';
  // X once the statement has a USING list, either from operand 2 or from a parameter line.
  char usingSwitch = ' ';
  // The indent at the start of the statement, which callFinish puts back after the deeper USING
  // lines.
  char savedIndent = '2';
};

// True for one to five zeros: 00000 counts as zero, but an empty text and 000000 do not.
bool isZeros(std::string_view text) {
  const std::string_view t = trimRight(text);
  return !t.empty() && t.size() <= 5 && t.find_first_not_of('0') == std::string_view::npos;
}

// The second slot is cleared first, so that text left in it by an earlier line cannot get into
// this template.
void callPutWith(StatementHost& host, std::string_view text, std::string_view slot1) {
  host.records().clear(OPERAND_SLOT_2);
  putWith(host, text, slot1);
}

// Blanks out of WORK-LINE, except inside a literal.
void removeBlanks(const GenLinkage& r) {
  const std::string_view line = r.text(WORK_LINE);
  // A length of zero or less means 130, and the scan never passes the end of the field. Text
  // beyond the limit is dropped, because the whole field is replaced by what was collected.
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
  // A sentence end closes every open condition, so both depth counters go back to zero with it.
  if (r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";")) {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  // True only from the path that called VKV0B before reading parameter lines; CANCEL and LINK
  // saved no position to return to.
  if (!reposition) return;
  s.host.callByName("VKV0D         ");
  r.set(LINE_AREA_CODE, s.savedIndent);
}

// The last line with the terminator, the CANCEL an online IMS program owes
// a program called through a data name, then the finish.
void callClosing(CallState& s, bool cancelOnly) {
  StatementHost& host = s.host;
  const GenLinkage& r = host.records();
  // While END-CALL is still to come, the lines written here carry no sentence end, since a period
  // would close the call too early.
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
    // The CANCEL comes after the call, so the sentence end goes on its line and the held line
    // above is put without one.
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
  // A name that already starts with a quotation mark is put in as it stands; a second pair around
  // it would spoil the literal.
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
    // The key is K, eight characters of name, P3 and a packed zero, so the read starts at the
    // operand's first P3 record. ORDERREC gives KORDERRECP3 in the first 11 bytes.
    r.set(JLGAD_KEY.part(1, 1), 'K');
    r.set(JLGAD_KEY.part(2, 8), std::string_view(operand).substr(0, std::min<std::size_t>(operand.size(), 8)));
    r.set(JLGAD_KEY.part(10, 2), "P3");
    putPacked(r.bytes(JLGAD_KEY.part(12, 3)), 0);
    r.set(JLGAD_START_SW, '1');
    host.callByName("VKIO    GJLGAD");
    // The read may stop on a later record when there is no match, so the first 11 bytes are
    // compared; the sequence number after them may differ.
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
  // Copied now, because CALL_WORK_TEXT is cleared at the first parameter and still needed when
  // there is none.
  const std::string callText(r.text(CALL_WORK_TEXT));
  const std::string headLine(trimRight(r.text(WORK_LINE).substr(0, 72)));
  const std::string usingOperand(r.text(OPERAND_2).substr(0, 40));
  // Bounded by the lines of the statement source.
  for (int lines = 0; lines < 100000; ++lines) {
    host.callByName("VKV0C         ");
    // The list ends at the end of the source or at the first line with a statement code; that code
    // is kept for the sentence-end test below.
    if (!r.blank(endSw) || !r.blank(text.part(1, 2))) {
      endCode = r.blank(endSw) ? std::string(r.text(text).substr(0, 2)) : "  ";
      break;
    }
    std::string first(r.text(text.part(3, 30)));
    std::string second(r.text(text.part(33, 34)));
    if ((trimRight(first).empty() && trimRight(second).empty()) || equalsPadded(first, "%") ||
        equalsPadded(second, "%"))
      continue;
    // The head line waits until a parameter is found. With operand 2 A and the lines B and
    // REFERENCE C, the output is the head with USING, A, B and BY REFERENCE; C stays pending for
    // the sentence end.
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
    // Operand 2 is the only parameter: the held text, which already ends in USING, is written now
    // and the operand becomes the last line.
    r.set(WORK_LINE, callText);
    r.set(PUT_LINE_MODE, 'J');
    put(host, callText);
    shiftIndent(r, +1);
    last = trimRight(usingOperand);
  } else {
    last = pending;
  }
  r.set(CALL_WORK_TEXT, last.substr(0, std::min<std::size_t>(last.size(), 60)));
  // These codes on the next line end the sentence, so the call gets a period even if its own mark
  // is blank.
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
  // A dynamic call goes through a data name, so the quotation marks have to come off; otherwise
  // the name would be a literal.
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

}  // namespace vrx::shared
