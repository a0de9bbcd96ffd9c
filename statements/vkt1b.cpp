// VKT1B: one dashed separator line, "*" in column 7 and hyphens in columns
// 29-70, unless comment option "4" asks for no comments at all.
#include "statements/line_writer.h"

namespace vrx {

class VKT1B final : public LineWriter {
 protected:
  void run() override {
    if (commentOption('4')) return;
    keepAreaCode();
    putBoxRule('-');
    restoreAreaCode();
  }
};

VRX_PROGRAM(VKT1B, VKT1B);

}  // namespace vrx
