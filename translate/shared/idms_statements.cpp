#include "translate/shared/idms_statements.h"

#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/generator_support.h"
#include "translate/shared/continuation_lines.h"
#include "translate/shared/statement_lines.h"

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
