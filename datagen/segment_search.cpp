// DL/I segment search arguments of a unit and field search argument tables.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

// Until the qualified SSAs are written the unit says so, and its caller
// writes the unit's unqualified SSA record as for a unit without them.
void VKR8::writeSegmentSsas() {
  lk().set(SSA_QUALIFIER_SW, 'X');
  notBuilt("DL/I SEGMENT SEARCH ARGUMENTS");
}

void VKR8::fieldSearchArguments() { notBuilt("FIELD SEARCH ARGUMENT TABLES"); }

}  // namespace vrx
