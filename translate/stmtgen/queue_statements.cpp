// The CICS queue statements: SQ sets the kind of queue the statements
// after it use; WQ, RQ, UQ and DQ move the queue's name and identifiers
// into the program's fields and generate the stored block of the request.
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {
const Field TS_QUEUE_ACCESS_SWITCH = OPTION_I_SW;

// The stored block of a request, by statement and queue type.
std::string_view queueBlock(std::string_view code, bool ts, bool next) {
  if (code == "WQ") return ts ? "XP845" : "XP850";
  if (code == "RQ") return ts ? (next ? "XP849" : "XP846") : "XP851";
  if (code == "UQ") return "XP847";
  return ts ? "XP848" : "XP852";  // DQ
}
}  // namespace

void StatementGenerator::cicsQueueStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string keptG(r.text(GNAME_PREFIX)), keptJ(r.text(JNAME_PREFIX));
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char heldEnd = r.ch(SENTENCE_END);
  if (nested) r.clear(SENTENCE_END);
  const std::string operand1(r.text(BASE_NAME_BLOCK.part(1, 30))), operand2(r.text(OPERAND_2.part(1, 30)));
  if (code == "SQ") {
    r.set(QUEUE_KIND, operand1.substr(0, 10));
    r.set(QUEUE_NAME_OPERAND, operand2);
    if (r.blank(QUEUE_KIND)) {
      r.set(QUEUE_KIND, "GLOBAL TS ");
      r.set(QUEUE_TYPE, "TS");
    } else {
      const std::string_view kind = r.text(QUEUE_KIND);
      r.set(QUEUE_TYPE, equalsPadded(kind, "GLOBAL TD") || equalsPadded(kind, "LOCAL TD") || equalsPadded(kind, "JOB")
                            ? "TD"
                            : "TS");
    }
  } else {
    std::string unit = padded(operand1.substr(0, 5), 5);
    r.set(GNAME_PREFIX, unit);
    if (unit[2] != 'C') unit[2] = 'J';
    r.set(JNAME_PREFIX, unit);
    if (r.is(TP_PROGRAM_SW, "X")) {  // alias ONLINE-PROGRAM-SWITCH
      const std::string w(trimRight(r.text(WNAME_PREFIX)));
      auto move = [&](std::string_view from, std::string_view to) {
        clearOperandSlots();
        r.set(BASE_NAME_BLOCK, from);
        r.set(OPERAND_2, to);
        call("VKV1          ");
      };
      const std::string_view kind = r.text(QUEUE_KIND);
      if (!r.blank(QUEUE_NAME_OPERAND)) {
        move(trimRight(r.text(QUEUE_NAME_OPERAND)), w + "-QUEUE-NAME");
      } else if (equalsPadded(kind, "LOCAL TS") || equalsPadded(kind, "LOCAL TD")) {
        move("EIBTRMID", w + "-QUEUE-TERM");
        move(w + "-TRANSID", w + "-QUEUE-QUAL");
      } else if (equalsPadded(kind, "JOB")) {
        move("!INTR!", w + "-QUEUE-TERM");
      } else {
        move("!" + std::string(trimRight(r.text(GNAME_PREFIX))) + "!", w + "-QUEUE-NAME");
      }
      const bool ts = r.is(QUEUE_TYPE, "TS");
      if (ts && !r.is(TS_QUEUE_ACCESS_SWITCH, "X") && !r.is(TS_QUEUE_ACCESS_SWITCH, "Y")) {
        clearOperandSlots();
        r.set(BASE_NAME_BLOCK, "G-ACC-TS-QUEUE-" + std::string(trimRight(r.text(JNAME_PREFIX))));
        r.clear(OPERAND_2);  // no THRU
        call("VKV8          ");
      }
      const std::string_view block = queueBlock(code, ts, equalsPadded(operand2, "NEXT"));
      keepingStatement([&] {
        r.set(MEMBER_NAME, block);  // alias TEXT-BLOCK-CODE
        callProgram("VKX7");
      });
      r.set(MEMBER_NAME, block);  // the code of the last block requested stays
    }
  }
  if (nested) r.set(SENTENCE_END, heldEnd);
  if (r.is(SENTENCE_END, ".") && nested) {
    const std::string_view last = trimRight(r.text(TEMPLATE_LINE));
    const std::size_t lead = last.find_first_not_of(' ');
    if (lead != std::string_view::npos && lead <= 8 && lead % 2 == 0 && last.substr(lead) == "END-EXEC")
      execPeriodSwitch_ = 'X';
  }
  r.set(GNAME_PREFIX, keptG);
  r.set(JNAME_PREFIX, keptJ);
}

}  // namespace vrx
