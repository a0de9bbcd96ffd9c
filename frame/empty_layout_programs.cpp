// The layout line describer, which the get/put section generator and the
// layout field table call, is not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKR9D);
