// VKT1C: the listing eject line, EJECT-OPTION from column 7 ("     EJECT"
// unless a Q card changed it); a blank EJECT-OPTION writes nothing. Sets
// EJECT-DONE-SW, which VKTA reads to leave out a second eject.
#include "statements/line_writer.h"

namespace vrx {

class VKT1C final : public LineWriter {
 protected:
  void run() override {
    if (lk().blank(EJECT_OPTION)) return;
    keepAreaCode();
    putText(lk().text(EJECT_OPTION));
    lk().set(EJECT_DONE_SW, "X");
    restoreAreaCode();
  }
};

VRX_PROGRAM(VKT1C, VKT1C);

}  // namespace vrx
