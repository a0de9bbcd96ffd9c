// Operand, edit-move and arithmetic generators the statement translator
// hands statements to that are not written yet.
#include "platform/loader/program.h"

VRX_EMPTY_PROGRAM(VKWVX);
