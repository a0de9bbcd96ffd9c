/*
 * Shifts zeros in from the left until the field's last character is non-blank.
 */
#include "services/vkrk8.h"

#include <cstring>

#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKRK8, VKRK8);

void VKRK8::run() {
  char* f = lk().bytes(ZERO_FILL_FIELD).data();
  returnCode_ = 0;
  // An all-blank field stays blank; the loop would turn it into "0000".
  if (std::memcmp(f, "    ", 4) == 0) return;
  while (f[3] == ' ') {
    std::memmove(f + 1, f, 3);
    f[0] = '0';
  }
}

}  // namespace vrx
