// Verb and I/O generators the statement translator hands statements to
// that are not written yet.
#include "platform/loader/program.h"

