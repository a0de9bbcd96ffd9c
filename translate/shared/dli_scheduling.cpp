#include "translate/shared/dli_scheduling.h"

#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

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

}  // namespace vrx::shared
