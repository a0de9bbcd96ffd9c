// VKRK5A: the template filler for up to three operands. Slot 1 fills the
// "%" (through VKRK5); slots 2 and 3, when not blank, each turn the next "?"
// of TEMPLATE-LINE into "%" and are filled the same way. Slots 2 and 3 are
// blank on return. Called by name by the generators and the put-line request.
#pragma once

#include "platform/loader/gen_program.h"
#include "services/direct_call.h"

namespace vrx {

class VKRK5A final : public GenProgram {
 protected:
  void run() override;

 private:
  bool fillNext(char* operands, const Field& slot, char* line);
  // VKRK5 on the records, called for every operand filled.
  void fillOne() { returnCode_ = vkrk5_(lk()); }
  DirectCall vkrk5_{"VKRK5"};
};

}  // namespace vrx
