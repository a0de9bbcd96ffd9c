// The CICS queue statements: the shared routine writes them; the generator
// has the request's stored block generated in a nested generation, and
// owes the sentence's period before the next ES, PG or SC when the block
// ended with END-EXEC inside an IF.
#include <string>

#include "common/records.h"
#include "translate/shared/queue_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::cicsQueueStatement() {
  const GenLinkage& r = lk();
  const bool periodOwed = shared::cicsQueueStatement(*this, OPERAND_2, [&](std::string_view block) {
    keepingStatement([&] {
      r.set(MEMBER_NAME, block);  // alias TEXT-BLOCK-CODE
      callProgram("VKX7");
    });
    r.set(MEMBER_NAME, block);  // the code of the last block requested stays
  });
  if (periodOwed) execPeriodSwitch_ = 'X';
}

}  // namespace vrx
