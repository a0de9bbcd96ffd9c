// ?G: the current file positioned on a generic key, a START on its key;
// the INVALID KEY branch (or the step after a START without a key clause)
// sets the file's status to "NF". A USING name that is no key of the
// record is reported in the generated program.
#include <string>

#include "translate/shared/start_on_key.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::genericKeyStart() { shared::startOnKey(*this, true); }

}  // namespace vrx
