// Paragraphs of the generation that later work writes. Each stands in its
// place of the run's order and writes nothing yet.
#include "driver/vrxag.h"

namespace vrx {


}  // namespace vrx
