/*
 * Small steps shared by the layout walks, all working on the host's records. A statement is passed
 * on by writing it to STATEMENT_LINE and then calling the translator, so whatever that line held
 * before is lost. Fields borrowed for a call, such as a reader's key or the next statement's code,
 * are copied first and written back afterwards.
 */
#include "translate/shared/layout_statements.h"

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

void LayoutStatements::dispatchText(std::string_view statement) {
  lk().set(STATEMENT_LINE, statement);
  host.translateStatement();
}

void LayoutStatements::queue(int n, std::string_view statement) {
  lk().set(STATEMENT_QUEUE.part(1, 66).entry(static_cast<uint32_t>(n), 66), statement);  // alias QUEUED-STATEMENT
}

void LayoutStatements::closeStatementComment() { shared::closeStatementComment(host); }

void putReaderBack(StatementHost& host, bool jljad, std::string_view recordKey, std::string_view requestKey,
                   char startSw) {
  const GenLinkage& r = host.records();
  const Field key = jljad ? JLGAD_KEY : JLGAB_KEY;
  const Field start = jljad ? JLGAD_START_SW : JLGAB_START_SW;
  // Copied before the key is overwritten, because the caller's view may lie in that very field.
  const std::string request(requestKey);
  r.set(key, recordKey);
  r.set(start, '1');
  host.callByName(jljad ? "VKIO    GJLGAD" : "VKIO    GJLGAB");
  r.set(key, request);
  r.set(start, startSw);
}

void LayoutStatements::putReaderBack(bool jljad, std::string_view recordKey, std::string_view requestKey,
                                     char startSw) {
  shared::putReaderBack(host, jljad, recordKey, requestKey, startSw);
}

bool LayoutStatements::isIms() const { return lk().is(TP_MONITOR_OPTION, "IMS.  "); }

bool LayoutStatements::codeMatches(std::string_view codes, std::string_view code) {
  // Steps by whole codes, so "OCNC" matches "OC" and "NC" but not the "CN" across their boundary.
  for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
    if (code.size() >= 2 && codes[i] == code[0] && codes[i + 1] == code[1]) return true;
  return false;
}

// The ELSE generator indents what follows by the next design statement's
// code; the statement after this ELSE is the composed MOVE.
void LayoutStatements::elseBeforeMove(std::string_view elseLine) {
  const GenLinkage& r = lk();
  // Must be a copy: a view would show the "M " set next.
  const std::string next(r.text(NEXT_STATEMENT_CODE));  // alias NEXT-RECORD-CODE
  r.set(NEXT_STATEMENT_CODE, "M ");
  dispatchText(elseLine);
  r.set(NEXT_STATEMENT_CODE, next);
}

}  // namespace vrx::shared
