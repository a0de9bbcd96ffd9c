// VKT4B: prepares the COPY line of a data member for its caller's put. With
// the "PER" option (and an access kind other than "LINK01") the template
// "~~~~COPY %." is left with the member in OPERAND-SLOT 1, which the put
// makes "    COPY <member>."; otherwise TEMPLATE-LINE holds
// "COPY <member>." already filled and the operand slots are blank.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKT4B final : public GenProgram {
 protected:
  void run() override {
    if (lk().is(PERIOD_OPTION, "PER") && !lk().is(ACCESS_KIND, "LINK01 ")) {
      lk().set(TEMPLATE_LINE, "~~~~COPY %.");
      lk().move(OPERAND_SLOT_1, COPY_MEMBER_NAME);
      return;
    }
    lk().set(TEMPLATE_LINE, "COPY ?.");
    lk().move(OPERAND_SLOT_2, COPY_MEMBER_NAME);
    call("VKRK5A");
  }
};

VRX_PROGRAM(VKT4B, VKT4B);

}  // namespace vrx
