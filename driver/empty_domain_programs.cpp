// The domain-item programs of the generation driver that the
// data-structure generator calls and that are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKR9E);
VRX_EMPTY_PROGRAM(VKR9F);
