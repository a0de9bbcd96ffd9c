#include "services/vkrk4.h"

#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRK4, VKRK4);

void VKRK4::run() {
  const GenLinkage& l = lk();
  char* text = l.bytes(TEXT_WORK).data();
  char* work = l.bytes(ENCLOSE_WORK).data();
  const char* pair = l.bytes(ENCLOSE_PAIR).data();
  returnCode_ = 0;

  work[0] = pair[0];
  std::memmove(work + 1, text, ENCLOSE_WORK.len - 1);
  // The closing character goes right behind the last non-blank character
  // within the scan limit; a text that stays blank is left as it was.
  std::size_t p = squeezeLimit(l, ENCLOSE_WORK.len - 1);
  while (p > 0 && work[p - 1] == ' ') --p;
  if (p == 0) return;
  std::memcpy(text, work, TEXT_WORK.len);
  text[p] = pair[1];
}

}  // namespace vrx
