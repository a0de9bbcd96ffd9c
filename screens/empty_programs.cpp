// Programs of the screen, message and report generators that the driver
// calls and that are not written yet.
#include "platform/loader/program.h"

// Called by the get/put section generator: the clear section's filler step
// is not written yet.
VRX_EMPTY_PROGRAM(VKRDXD);
