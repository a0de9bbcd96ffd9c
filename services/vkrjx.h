// VKRJX: tidies the spacing of a statement text in TEXT-WORK. Runs of blanks
// outside literals become one blank, and a blank before the closing period
// is closed up. Called by name by the generators and by the put-line
// request; no files, no calls, return code 0.
#pragma once

#include "platform/loader/gen_program.h"

namespace vrx {

class VKRJX final : public GenProgram {
 protected:
  void run() override;
};

}  // namespace vrx
