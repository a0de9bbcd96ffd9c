/*
 * Turns a decision table entry into an IF and one dependent statement, using the subject, relation
 * and value its heading left in the record fields, so the heading must come first.
 */
#include "translate/shared/decision_tables.h"

#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

void decisionTable(StatementHost& host, const ComposeStatement& compose) {
  const GenLinkage& r = host.records();
  if (r.is(STATEMENT_CODE, "TH")) {
    r.set(REMEMBERED_TEST, r.text(BASE_NAME_BLOCK).substr(0, 30));
    r.set(REMEMBERED_RELATION, r.text(OPERAND_2).substr(0, 2));
    r.set(REMEMBERED_VALUE, r.text(PREPARED_OPERAND_3).substr(0, 30));
    return;
  }
  const std::string value(trimRight(r.text(OPERAND_1_COPY)));
  const std::string target(trimRight(r.text(OPERAND_2_COPY)));
  const std::string relation(r.text(REMEMBERED_RELATION));
  // A transfer entry only where the program has a TP monitor to go to.
  if (relation == "NT" && r.blank(TP_PROGRAM_SW)) return;
  // GO, DO or NT in the relation is the action itself, so the test becomes equality.
  const bool action = relation == "NT" || relation == "GO" || relation == "DO";
  const std::string test(trimRight(r.text(REMEMBERED_TEST)));
  const std::string field(trimRight(r.text(REMEMBERED_VALUE)));
  compose(padded("IF" + test, 32) + (action ? std::string("= ") : relation) + value);
  // Set after the IF is composed, so the dependent statement carries the period that closes the
  // IF.
  r.set(SENTENCE_END, '.');
  compose(action ? statementLine(relation, target) : statementLine("M ", target, field));
}

}  // namespace vrx::shared
