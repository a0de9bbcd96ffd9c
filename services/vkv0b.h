// VKV0B: saves the current reading position of JLJAT (RECORD-SOURCE-CODE
// "T") or JLJAD ("B" and "D") and repositions the file at another key: for
// "T" at JLGAT-ALT-KEY, for "B" at the JLJAB record that is current, for
// "D" at the current JLJAD record itself. VKV0D puts the position back.
// Called by name with the twelve common records; reads through VKIO.
#pragma once

#include "platform/loader/gen_program.h"
#include "services/design_skim.h"

namespace vrx {

class VKV0B final : public GenProgram {
 protected:
  void run() override;

 private:
  VkioRequest vkio_;
};

}  // namespace vrx
