// Programs of the data-structure generator that the driver calls and that
// are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKR8);
VRX_EMPTY_PROGRAM(VKRFX);
