#include "translate/shared/short_statements.h"

#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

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

bool onStatementRefused(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (!r.is(DIALECT_OPTION, "COBOL-II.")) return false;
  writeForcedError(r, "STATEMENT O$ NOT GENERATED: COBOL II HAS NO ON STATEMENT",
                   [&host](std::string_view name) { host.callByName(name); });
  return true;
}

}  // namespace vrx::shared
