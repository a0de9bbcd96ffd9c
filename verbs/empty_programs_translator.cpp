// Verb and I/O generators the statement translator hands statements to
// that are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKV5);
VRX_EMPTY_PROGRAM(VKV7);
VRX_EMPTY_PROGRAM(VKVAX);
VRX_EMPTY_PROGRAM(VKVPX);
