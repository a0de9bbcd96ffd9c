// VKV0D: restores the reading position that VKV0B saved: the record that
// was current is read again, the caller's key comes back and the start
// switch is left at "N", so the next get request reads on. JLJAT for
// RECORD-SOURCE-CODE "T", JLJAD otherwise. Called by name with the twelve
// common records; reads through VKIO.
#pragma once

#include "platform/loader/gen_program.h"
#include "services/design_skim.h"

namespace vrx {

class VKV0D final : public GenProgram {
 protected:
  void run() override;

 private:
  VkioRequest vkio_;
};

}  // namespace vrx
