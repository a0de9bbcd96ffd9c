// Programs the statement translator hands statements to that are not
// written yet.
#include "platform/loader/program.h"

namespace vrx {


}  // namespace vrx
