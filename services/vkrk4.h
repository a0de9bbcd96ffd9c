// VKRK4: puts the two characters of ENCLOSE-PAIR around the text in
// TEXT-WORK: the opening one in front, the closing one right after the last
// non-blank character. Called by name by the generators; no files, no calls,
// return code 0.
#pragma once

#include "platform/loader/gen_program.h"

namespace vrx {

class VKRK4 final : public GenProgram {
 protected:
  void run() override;
};

}  // namespace vrx
