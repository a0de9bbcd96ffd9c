// VRXP5: the merge of a CICS source with its translation, for translator
// output that ends each EXEC CICS statement's lines with a marker line.
#include "preproc/common/translated_merge.h"

namespace vrx {

class VRXP5 final : public pp::TranslatedMerge {
 public:
  VRXP5() : TranslatedMerge(Variant::Marker) {}
};

VRX_PROGRAM(VRXP5, VRXP5);

}  // namespace vrx
