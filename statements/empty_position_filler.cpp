// The position filler writer of the print and display line layouts is not
// written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKREX);
