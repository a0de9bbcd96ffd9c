// VKR1D: called by VKR1 for each design record whose text begins "RT"
// among those its option scan reads. Nothing VKR1 does afterwards reads
// anything it could set, so it sets nothing and returns 0; it exists so
// that a design with RT records generates instead of ending the run for a
// missing program.
#include "platform/loader/gen_program.h"

namespace vrx {

class VKR1D final : public GenProgram {
 protected:
  void run() override {}
};

VRX_PROGRAM(VKR1D, VKR1D);

}  // namespace vrx
