// CL, the corresponding statements and UC: the layout walks the statement
// translator writes too (translate/shared/layout_statements.h).
#include "common/records.h"
#include "translate/shared/layout_statements.h"
#include "translate/statement_generator.h"

namespace vrx {


// The walks compose statements of their own: the operand slots the caller
// filled are used up first.
void StatementGenerator::clearStatement() {
  clearOperandSlots();
  shared::LayoutStatements(*this, services_).clearStatement(true);
}

// IC is the AND form of the condition over the pairs.
void StatementGenerator::correspondingStatement() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "IC")) r.set(STATEMENT_CODE, "NC");
  clearOperandSlots();
  shared::LayoutStatements walks(*this, services_);
  if (r.is(STATEMENT_CODE, "OC") || r.is(STATEMENT_CODE, "NC"))
    walks.correspondingConditions();
  else
    walks.correspondingMoves();
}

void StatementGenerator::updateCorresponding() {
  clearOperandSlots();
  shared::LayoutStatements(*this, services_).updateCorresponding();
}

}  // namespace vrx
