// Programs of the frame generator that the frame driver calls and that are
// not written yet.
#include "platform/loader/program.h"

// The what-to-pass area of online programs.
VRX_EMPTY_PROGRAM(VKRCX3);
