#include "services/vkrjx.h"

#include <cstdint>
#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRJX, VKRJX);

void VKRJX::run() {
  const GenLinkage& l = lk();
  const char* text = l.bytes(TEXT_WORK).data();
  char* work = l.bytes(SQUEEZE_WORK).data();
  const std::size_t limit = squeezeLimit(l);
  // The run of blanks that ends the text is taken as a whole below.
  const std::size_t textEnd = trimRight(std::string_view(text, limit)).size();
  std::memset(work, ' ', SQUEEZE_WORK.len);

  // Positions are 0-based here; `last` is one past the last character
  // written (0: nothing written yet).
  std::size_t r = 0, w = 0, last = 0;
  bool inside = false;
  while (r < textEnd) {
    const char c = text[r];
    // Quotation marks and apostrophes switch one and the same state.
    if (c == '"' || c == '\'') inside = !inside;
    if (c != ' ' || inside) {
      work[w++] = c;
      last = w;
      ++r;
      continue;
    }
    work[w++] = ' ';
    // Long runs of blanks between the parts: eight at a time first.
    for (std::uint64_t eight; r + 8 <= textEnd; r += 8) {
      std::memcpy(&eight, text + r, 8);
      if (eight != 0x2020202020202020ULL) break;
    }
    while (r < textEnd && text[r] == ' ') ++r;
  }
  // The closing blanks: inside a literal each is kept (and counts as
  // written), outside they close up to one blank; the work area is blank
  // there already.
  if (inside && textEnd < limit) last = w + (limit - textEnd);

  // Closing period: " ." at the end becomes ". ".
  char* pair = l.bytes(PERIOD_PAIR).data();
  pair[0] = '.';
  if (last >= 2 && last <= limit) {
    const char c = work[last - 1];
    if ((c == pair[0] || c == pair[1]) && work[last - 2] == ' ') {
      work[last - 2] = '.';
      work[last - 1] = ' ';
    }
  }
  std::memcpy(l.bytes(TEXT_WORK).data(), work, TEXT_WORK.len);
  returnCode_ = 0;
}

}  // namespace vrx
