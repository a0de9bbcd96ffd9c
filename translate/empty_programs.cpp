// Programs of the statement translator and the statement generator that the
// driver calls and that are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKU8);
