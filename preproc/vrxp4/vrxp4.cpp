// VRXP4: the merge of a CICS or SQL source with its translation, for
// translated statements that end one line after their END-EXEC line.
#include "preproc/common/translated_merge.h"

namespace vrx {

class VRXP4 final : public pp::TranslatedMerge {
 public:
  VRXP4() : TranslatedMerge(Variant::EndExec) {}
};

VRX_PROGRAM(VRXP4, VRXP4);

}  // namespace vrx
