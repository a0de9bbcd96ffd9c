// VKRK7: tidies the three-character number in DIGIT-FIX-FIELD before it is
// used in generated names: a one-digit number in the last two places is
// right-aligned, blanks become zeros, and a last pair that is not two
// digits becomes "00".
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKRK7 final : public GenProgram {
 protected:
  void run() override {
    Area d = lk().bytes(DIGIT_FIX_FIELD);
    if (d[2] == kBlank) {
      d[2] = d[1];
      d[1] = '0';
    }
    for (char& c : d)
      if (c == kBlank) c = '0';
    if (!allDigits(view(d.subspan(1, 2)))) d[1] = d[2] = '0';
  }
};

VRX_PROGRAM(VKRK7, VKRK7);

}  // namespace vrx
