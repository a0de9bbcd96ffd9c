// Programs of the file, call and source-line generators that the driver
// calls and that are not written yet.
#include "platform/loader/program.h"

