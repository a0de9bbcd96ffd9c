// Date arithmetic on day numbers (+D, -D), the decision table of a test
// header and its test lines (TH, TS), and the call of the stored block that
// a "% " statement names.
#include <string>

#include "common/records.h"
#include "translate/block_statements.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::dateArithmetic() {
  shared::dateArithmetic(*this, [this](std::string_view line) { generateComposed(line); });
}

// TH remembers the subject, the relation or action, and the value field;
// it generates nothing. TS: IF the remembered subject matches this line's
// value, then the case.
void StatementGenerator::testHeader() {
  shared::decisionTable(*this, [this](std::string_view line) { generateComposed(line); });
}

// "% ": the stored block XP290 for the statement's two names.
void StatementGenerator::blockCall() { shared::blockStatement(*this); }

}  // namespace vrx
