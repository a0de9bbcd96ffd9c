// CP (COMPUTE) and CE (COMPUTE LENGTH OF), written as the statement
// translator writes them; the indentation step of the generator's
// families.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::computeStatement() { shared::computeStatement(*this); }

void StatementGenerator::shiftIndent(int by) {
  const GenLinkage& r = lk();
  const char c = r.ch(LINE_AREA_CODE);
  const int level = (c >= '0' && c <= '9' ? c - '0' : 2) + by;
  r.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9)));
}

}  // namespace vrx
