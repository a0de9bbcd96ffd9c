// VRXP0: the preprocessor of generated batch programs. The checker loads it
// for a source of kind "G"; it hands back the prepared source (the checked
// file's name with the suffix "$$$"), tagging X4 statement lines.
#include "preproc/common/check_file_replay.h"

namespace vrx {

class VRXP0 final : public pp::CheckFileReplay {
 public:
  VRXP0() : CheckFileReplay("$$$", Variant::Plain) {}
};

VRX_PROGRAM(VRXP0, VRXP0);

}  // namespace vrx
