// END-ISPF-LINE: the end of an ISPF screen line.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

void VKR8::endIspfLine() { notBuilt("ISPF SCREEN LINE END"); }

}  // namespace vrx
