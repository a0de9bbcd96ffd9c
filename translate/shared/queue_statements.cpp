#include "translate/shared/queue_statements.h"

#include <string>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {
const Field TS_QUEUE_ACCESS_SWITCH = OPTION_I_SW;  // "X" or "Y": no TS access routine
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;

bool isTransientKind(std::string_view kind) {
  return equalsPadded(kind, "GLOBAL TD") || equalsPadded(kind, "LOCAL TD") || equalsPadded(kind, "JOB");
}

// The queue's kind and name for the statements that follow; nothing is
// written.
void setQueue(const GenLinkage& r, std::string_view operand1, std::string_view operand2) {
  r.set(QUEUE_KIND, operand1.substr(0, std::min<std::size_t>(10, operand1.size())));
  r.set(QUEUE_NAME_OPERAND, operand2);
  if (r.blank(QUEUE_KIND)) {
    r.set(QUEUE_KIND, "GLOBAL TS ");
    r.set(QUEUE_TYPE, "TS");
  } else {
    r.set(QUEUE_TYPE, isTransientKind(r.text(QUEUE_KIND)) ? "TD" : "TS");
  }
}

// A MOVE with empty operand slots, so that nothing in a name is taken for
// a placeholder.
void queueMove(StatementHost& host, std::string_view from, std::string_view to) {
  const GenLinkage& r = host.records();
  clearOperandSlots(r);
  moveLine(host, from, to);
}

// The name, terminal and qualifier fields of the queue in hand.
void queueNameMoves(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  const std::string_view kind = r.text(QUEUE_KIND);
  if (!r.blank(QUEUE_NAME_OPERAND)) {
    queueMove(host, trimRight(r.text(QUEUE_NAME_OPERAND)), w + "-QUEUE-NAME");
  } else if (equalsPadded(kind, "LOCAL TS") || equalsPadded(kind, "LOCAL TD")) {
    queueMove(host, "EIBTRMID", w + "-QUEUE-TERM");
    queueMove(host, w + "-TRANSID", w + "-QUEUE-QUAL");
  } else if (equalsPadded(kind, "JOB")) {
    queueMove(host, "!INTR!", w + "-QUEUE-TERM");
  } else {
    // a global queue is named after the record's prefix
    queueMove(host, "!" + std::string(trimRight(r.text(GNAME_PREFIX))) + "!", w + "-QUEUE-NAME");
  }
}

// The last line put is END-EXEC alone, indented by an even 0 to 8 blanks.
bool endsWithEndExec(const GenLinkage& r) {
  const std::string_view last = trimRight(r.text(TEMPLATE_LINE));
  const std::size_t lead = last.find_first_not_of(' ');
  return lead != std::string_view::npos && lead <= 8 && lead % 2 == 0 && last.substr(lead) == "END-EXEC";
}
}  // namespace

std::string_view queueBlock(std::string_view code, bool temporaryStorage, bool next) {
  if (code == "WQ") return temporaryStorage ? "XP845" : "XP850";
  if (code == "RQ") return temporaryStorage ? (next ? "XP849" : "XP846") : "XP851";
  if (code == "UQ") return "XP847";
  return temporaryStorage ? "XP848" : "XP852";  // DQ
}

bool cicsQueueStatement(StatementHost& host, const Field& secondOperand, const GenerateBlock& generateBlock) {
  const GenLinkage& r = host.records();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string keptG(r.text(GNAME_PREFIX)), keptJ(r.text(JNAME_PREFIX));
  // Inside an open condition the lines written here do not end the
  // sentence; its end is given back afterwards.
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char heldEnd = r.ch(SENTENCE_END);
  if (nested) r.clear(SENTENCE_END);
  const std::string operand1(r.text(BASE_NAME_BLOCK.part(1, 30))), operand2(r.text(OPERAND_2.part(1, 30)));
  const bool next = equalsPadded(trimRight(r.text(secondOperand)), "NEXT");
  if (code == "SQ") {
    setQueue(r, operand1, operand2);
  } else {
    std::string unit = padded(operand1.substr(0, 5), 5);
    r.set(GNAME_PREFIX, unit);
    if (unit[2] != 'C') unit[2] = 'J';
    r.set(JNAME_PREFIX, unit);
    if (r.is(ONLINE_PROGRAM_SWITCH, "X")) {
      queueNameMoves(host);
      const bool ts = r.is(QUEUE_TYPE, "TS");
      if (ts && !r.is(TS_QUEUE_ACCESS_SWITCH, "X") && !r.is(TS_QUEUE_ACCESS_SWITCH, "Y")) {
        clearOperandSlots(r);
        r.set(BASE_NAME_BLOCK, "G-ACC-TS-QUEUE-" + std::string(trimRight(r.text(JNAME_PREFIX))));
        r.clear(OPERAND_2);  // no THRU
        host.callByName("VKV8          ");
      }
      generateBlock(queueBlock(code, ts, next));
    }
  }
  if (nested) r.set(SENTENCE_END, heldEnd);
  const bool periodOwed = nested && r.is(SENTENCE_END, ".") && endsWithEndExec(r);
  r.set(GNAME_PREFIX, keptG);
  r.set(JNAME_PREFIX, keptJ);
  return periodOwed;
}

}  // namespace vrx::shared
