// Programs the access generator calls that are not written yet.
#include "platform/loader/program.h"

namespace vrx {


}  // namespace vrx
