// VKR8IA: turns a number the designer typed into a five-digit display
// number in NUMBER-WORK: the text is moved right until its fifth character
// is used, zeros fill the left; five blanks become "00000". Inner blanks
// stay as they are.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKR8IA final : public GenProgram {
 protected:
  void run() override {
    Area n = lk().bytes(NUMBER_WORK);
    if (isBlank(view(n))) {
      lk().set(NUMBER_WORK, "00000");
      return;
    }
    while (n[4] == kBlank) {
      for (int i = 4; i > 0; --i) n[i] = n[i - 1];
      n[0] = '0';
    }
  }
};

VRX_PROGRAM(VKR8IA, VKR8IA);

}  // namespace vrx
