// Programs of the program frame generator that the driver and the generator
// services call and that are not written yet: the access-type resolver and
// its steps, and the data-item length.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKRGX);
VRX_EMPTY_PROGRAM(VKRDXB);
VRX_EMPTY_PROGRAM(VKRGX4);
VRX_EMPTY_PROGRAM(VKRHX);
VRX_EMPTY_PROGRAM(VKW1SRCH);
