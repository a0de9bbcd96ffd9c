// Programs the access generator calls that are not written yet.
#include "platform/loader/program.h"

namespace vrx {

VRX_EMPTY_PROGRAM(VKU2);  // end-of-job close counts of one object

}  // namespace vrx
