// VKRK8: right-justifies the four-character number in ZERO-FILL-FIELD with
// leading zeros ("12  " becomes "0012"). Called by name by the generators;
// no files, no calls, return code 0.
#pragma once

#include "platform/loader/gen_program.h"

namespace vrx {

class VKRK8 final : public GenProgram {
 protected:
  void run() override;
};

}  // namespace vrx
