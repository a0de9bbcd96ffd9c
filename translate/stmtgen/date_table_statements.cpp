// Date arithmetic on day numbers (+D, -D), the decision table of a test
// header and its test lines (TH, TS), and the call of the stored block that
// a "% " statement names.
#include <string>

#include "common/records.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/date_arithmetic.h"
#include "translate/shared/decision_tables.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::dateArithmetic() {
  shared::dateArithmetic(*this, [this](std::string_view line) { generateComposed(line); });
}

// TH remembers the subject, the relation or action, and the value field;
// it generates nothing. TS: IF the remembered subject matches this line's
// value, then the case.
void StatementGenerator::testHeader() {
  // While a TS writes its statements a PERFORM among them opens no
  // condition list: the lines after it are the design's, not its phrases.
  const bool testStatement = lk().is(STATEMENT_CODE, "TS");
  if (testStatement) innerStatementSwitch_ = 'Y';
  shared::decisionTable(*this, [this](std::string_view line) { generateComposed(line); });
  if (testStatement) innerStatementSwitch_ = 'N';
}

// "% ": the stored block XP290 for the statement's two names.
void StatementGenerator::blockCall() { shared::blockStatement(*this); }

}  // namespace vrx
