// ID (IF DATE), LU (description look-up) and LT (table look-up), written
// as the statement translator writes them; LT gives the held sentence end
// back to the read of TBGMB, so that inside an IF ending there the period
// follows the read.
#include "common/records.h"
#include "translate/shared/statement_lines.h"
#include "translate/shared/table_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::ifDateStatement() { shared::ifDate(*this, services_); }

void StatementGenerator::descriptionLookup() { shared::descriptionLookup(*this, services_); }

void StatementGenerator::tableLookup() {
  const GenLinkage& r = lk();
  if (!shared::tableLookupMoves(*this, services_)) return;
  if (!r.is(CONDITION_DEPTH, "00")) r.move(SENTENCE_END, SAVED_SENTENCE_END);
  r.set(STATEMENT_LINE, "FKTBGMB");
  generateStatement();
  shared::closeStatementComment(*this);
}

}  // namespace vrx
