// Programs of the verb and I/O generators that the driver calls and that
// are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKS3);
