// VKWXX: ends a sentence of generated code: a line holding the period alone,
// at the indentation in force, and then, when SENTENCE-END is "." or ";",
// the statement writers' nesting back at sentence level (CONDITION-DEPTH
// and CONDITION-DEPTH-2 "00", LINE-AREA-CODE "2"). VKV92 does the reset
// alone, for callers that wrote the period themselves. Both have a second
// entry that does nothing.
#include "common/records.h"
#include "common/sentence_state.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKWXX final : public GenProgram {
 public:
  bool hasCloseEntry() const override { return true; }

 protected:
  void run() override {
    lk().set(TEMPLATE_LINE, ".");
    call("VKIO    PJLGAZ");
    closeSentenceWhenEnded(lk());
  }
};

class VKV92 final : public GenProgram {
 public:
  bool hasCloseEntry() const override { return true; }

 protected:
  void run() override { closeSentenceWhenEnded(lk()); }
};

VRX_PROGRAM(VKWXX, VKWXX);
VRX_PROGRAM(VKV92, VKV92);

}  // namespace vrx
