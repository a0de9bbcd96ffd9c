// Programs of the program frame generator that the driver and the generator
// services call and that are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKR9D);
VRX_EMPTY_PROGRAM(VKRGX);
VRX_EMPTY_PROGRAM(VKRDXB);
VRX_EMPTY_PROGRAM(VKRGX4);
VRX_EMPTY_PROGRAM(VKRHX);
VRX_EMPTY_PROGRAM(VKW1SRCH);
