// Steps of the put-line work still to be written: the trace-line step that
// the line writer runs in output mode "G", and the target-word step that
// GJLGUX runs on every JLJUX record it reads. Both do nothing until their
// own file replaces this one.
#include "services/vkio.h"

namespace vrx {

void VKIO::traceLine() {}
void VKIO::targetWordsStep() {}

}  // namespace vrx
