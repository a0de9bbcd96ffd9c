// CP (COMPUTE) and CE (COMPUTE LENGTH OF), written as the statement
// translator writes them; the indentation step of the generator's
// families.
#include <string>

#include "common/records.h"
#include "translate/shared/compute.h"
#include "translate/shared/statement_lines.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::computeStatement() { shared::computeStatement(*this); }

void StatementGenerator::shiftIndent(int by) { shared::shiftIndent(lk(), by); }

}  // namespace vrx
