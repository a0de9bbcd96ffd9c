#include "translate/shared/next_transaction.h"

#include <algorithm>
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;
const Field CONVERSATION_STYLE = IMS_PROGRAM_KIND;
const Field IMS_ROUTING_SWITCH = RS_AUTO_SW;
const Field BLOCK_OPERAND = HOLD_FIELD_MARK;
const Field ACCESS_OBJECT_NAME = MISC2_VALUE;
const Field ACCESS_OBJECT_NAME_2 = MISC3_VALUE;
const Field BLOCK_SHORT_VALUE = MISC_VALUE;
const Field LENGTH_TO_PASS = MISC4_VALUE;
const Field BLOCK_PREFIX_SOURCE = R8_NAME_ENTRY;  // entry 1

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

}  // namespace vrx::shared
