// VRXP2: the preprocessor of generated programs checked for the CICS OS/2
// target. It hands back the copy of the translated source (the checked
// file's name with the suffix "O$$") and puts the EIBFN guard line in place
// of every line holding "AND EIBFN NOT = DFHRETURNFN".
#include "preproc/common/check_file_replay.h"

namespace vrx {

class VRXP2 final : public pp::CheckFileReplay {
 public:
  VRXP2() : CheckFileReplay("O$$", Variant::EibfnGuard) {}
};

VRX_PROGRAM(VRXP2, VRXP2);

}  // namespace vrx
