// Commands of another language carried through to the generated program:
// EXEC CICS (EC) with its option lines, and EXEC SQL (XQ) with the SQL text
// that follows it in the design, ended by the stored SQL return-code block.
// Also ELSE NEXT SENTENCE (EN) and GOBACK (XP), and the statements that
// end a transaction (NT), reload a service (SR) or enter the transaction
// state (BT).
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
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;
const Field CONVERSATION_STYLE = IMS_PROGRAM_KIND;
const Field IMS_ROUTING_SWITCH = RS_AUTO_SW;
const Field BLOCK_OPERAND = HOLD_FIELD_MARK;
const Field ACCESS_OBJECT_NAME = MISC2_VALUE;
const Field ACCESS_OBJECT_NAME_2 = MISC3_VALUE;
const Field BLOCK_SHORT_VALUE = MISC_VALUE;
const Field LENGTH_TO_PASS = MISC4_VALUE;
const Field BLOCK_PREFIX_SOURCE = R8_NAME_ENTRY;  // entry 1

// A statement line of the design's own form: code, operand 1 in columns
// 3-32, operand 2 from column 33.
std::string statement(std::string_view code, std::string_view op1, std::string_view op2 = {}) {
  std::string line(code);
  line += op1;
  if (!op2.empty()) {
    line.resize(32, ' ');
    line += op2;
  }
  return line;
}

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

// NT: what runs after this transaction. The target's length tells a
// transaction id (up to 4), a program or IMS transaction (up to 8) and a
// data name holding the target (9 or more).
void StatementGenerator::nextTransaction() {
  const GenLinkage& r = lk();
  const bool online = r.is(ONLINE_PROGRAM_SWITCH, "X");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  const bool cicsOrIspf = r.is(TP_MONITOR_OPTION, "CICS.") || r.is(TP_MONITOR_OPTION, "ISPF.");
  if (!online || (!ims && !cicsOrIspf)) return;
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char savedEnd = r.ch(SENTENCE_END);
  if (nested) r.clear(SENTENCE_END);
  const std::string target(trimRight(r.text(OPERAND_1_COPY).substr(0, 9)));
  const std::string area(trimRight(r.text(OPERAND_2_COPY)));
  r.set(SLOT_QUALIFIER_WORK, target);  // TARGET-WORD
  auto endOfJob = [&] {
    if (nested) r.set(SENTENCE_END, savedEnd);
    generateComposed("DOZ1-EOJ");
  };
  auto quoted = [&](std::string_view text) {
    r.set(TEXT_WORK, text);
    r.set(ENCLOSE_PAIR, "''");
    call("VKRK4         ");
    return std::string(trimRight(r.text(TEXT_WORK)));
  };
  auto block = [&](std::string_view code) {
    r.set(MEMBER_NAME, code);
    callProgram("VKX7");
  };

  if (ims) {
    if (!r.is(IMS_ROUTING_SWITCH, "X") || target == "MYSELF") return endOfJob();
    if (target.empty() || target == "IMS") {
      if (r.is(CONVERSATION_STYLE, "PSEUDO")) {
        generateComposed("MSWNAME-WHERE-TO-GO");
        generateComposed(statement("M ", "!CNAME!", "DMSXX-SET-NAME"));
        generateComposed("DOG-PUT-CNAME");
      }
      return endOfJob();
    }
    r.set(BLOCK_OPERAND, target.size() <= 8 ? quoted(target) : target);
    std::string prefix(r.text(BLOCK_PREFIX_SOURCE));
    prefix[2] = 'J';
    r.set(BLOCK_SHORT_VALUE, prefix);
    block("XT212");
    if (nested) r.set(SENTENCE_END, savedEnd);
    return;
  }

  const bool myself = target == "MYSELF";
  if (area.empty()) {
    if (target.empty() || target == "CICS" || target == "NONE") {
      boxedComment("RETURN TO CICS");
      generateComposed("MSWNAME-WHERE-TO-GO");
    } else if (myself) {
      boxedComment("ROUTE VIA TRANSID");
      generateComposed(statement("M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO"));
    } else if (target.size() <= 4) {
      boxedComment("ROUTE VIA TRANSID");
      generateComposed(statement("M ", "!" + target + "!", "WNAME-WHERE-TO-GO"));
      generateComposed(statement("M ", "WNAME-WHERE-TO-GO", "WNAME-TRANSID"));
    } else {
      boxedComment("ROUTE VIA XCTL");
      generateComposed(statement("M ", target.size() <= 8 ? "!" + target + "!" : target, "WNAME-WHERE-TO-GO"));
      generateComposed("MSWNAME-TRANSID");
      generateComposed("MXWNAME-WHEN-TO-LINK");
    }
    endOfJob();
  } else {
    const bool transid = myself || target.size() <= 4;
    boxedComment(transid ? "ROUTE VIA PRIVATE TRANSID" : "ROUTE VIA PRIVATE XCTL");
    r.set(ACCESS_OBJECT_NAME, myself ? std::string("WNAME-TRANSID") : target.size() <= 8 ? quoted(target) : target);
    r.set(ACCESS_OBJECT_NAME_2, area.substr(0, ACCESS_OBJECT_NAME_2.len));
    passedLength(area);
    block(transid ? "XP890" : "XP901");
    if (nested) r.set(SENTENCE_END, savedEnd);
  }
  if (r.is(COMMENT_OPTION, "0") || r.is(COMMENT_OPTION, "1")) call("VKT1B         ");
}

// The length of the data area handed on: its P3 design record in JLJAD,
// else the program's own length item. JLJAD is put back where it stood.
void StatementGenerator::passedLength(std::string_view area) {
  const GenLinkage& r = lk();
  const std::string current(r.text(JLGAD_RECORD_KEY));
  std::string key = "K" + std::string(padded(area.substr(0, std::min<std::size_t>(area.size(), 8)), 8)) + "P3";
  key += std::string("\x00\x00\x0f", 3);
  r.set(JLGAD_KEY, key);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  const bool found = r.blank(JLGAD_FOUND_SW) && r.text(JLGAD_RECORD_KEY).substr(0, 11) == key.substr(0, 11);
  r.set(LENGTH_TO_PASS, found ? std::string(r.text(JLGAD_TEXT).substr(0, 30)) : std::string("WNAME-LENGTH-TO-PASS"));
  r.set(JLGAD_KEY, current);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
}

// SR: compilers before COBOL II reload a service by name.
void StatementGenerator::serviceReload() {
  const GenLinkage& r = lk();
  if (r.is(DIALECT_OPTION, "COBOL-II.")) return;
  const std::string name(trimRight(r.text(OPERAND_1_COPY)));
  put("SERVICE RELOAD " + name + (r.is(SENTENCE_END, ".") ? "." : ""));
}

// BT: the program's begin paragraph of the named unit.
void StatementGenerator::transactionState() {
  const GenLinkage& r = lk();
  r.set(COMMENT_LINE.part(1, 62), "ENTER TRANSACTION STATE");
  r.setNum(HELD_COMMENT_COUNT, 1);
  call("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  r.set(TEXT_WORK, "G-BEGIN-" + std::string(trimRight(r.text(OPERAND_1_COPY))));
  call("VKRKX         ");
  generateComposed(statement("DO", trimRight(r.text(TEXT_WORK).substr(0, 30))));
  if (r.is(COMMENT_OPTION, "0") || r.is(COMMENT_OPTION, "1")) call("VKT1B         ");
}

}  // namespace vrx
