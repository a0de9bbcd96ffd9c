// VKRKX: the data-name builder. From a base name (TEXT-WORK positions 1-30)
// and a role suffix (positions 31-40) it makes the data name of a generated
// field within the 30 characters of a COBOL name: the known suffixes are
// placed inside the limit, every other combination is closed up and, when
// still too long, shortened through VKIO "GENAME", which keeps the short
// name unique for the run. The result is left in TEXT-WORK, blank-padded.
// Called by name by the template filler and the generators.
#pragma once

#include <array>

#include "platform/loader/gen_program.h"

namespace vrx {

class VKRKX final : public GenProgram {
 protected:
  void run() override;

 private:
  bool knownSuffix() const;
  void splitJoinedSuffix();
  void placeSuffix();
  // Base name and working suffix: TEXT-WORK positions 1-40.
  std::array<char, 40> name_{};
};

}  // namespace vrx
