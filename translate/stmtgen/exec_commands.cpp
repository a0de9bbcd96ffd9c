// Commands of another language carried through to the generated program:
// EXEC CICS (EC) with its option lines, and EXEC SQL (XQ) with the SQL text
// that follows it in the design, ended by the stored SQL return-code block.
// Also ELSE NEXT SENTENCE (EN) and GOBACK (XP), and the statements that
// end a transaction (NT), reload a service (SR) or enter the transaction
// state (BT).
#include <string>

#include "common/records.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field COMMENT_OPTION = OPTION_DIGIT_1;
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

}  // namespace

// The boxed comment, the separator line, the closing of the sentence and
// the EXEC CICS and EXEC SQL commands are written by the routines the
// statement translator uses too.
void StatementGenerator::boxedComment(std::string_view text) { shared::boxedComment(*this, text); }
void StatementGenerator::separatorLine() { shared::separatorLine(*this); }
void StatementGenerator::commandClosesSentence() { shared::commandClosesSentence(*this); }
void StatementGenerator::execCicsStatement() { shared::execCicsStatement(*this); }
void StatementGenerator::execSqlStatement() { shared::execSqlStatement(*this); }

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
