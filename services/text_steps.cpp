/*
 * Closes up and scans generated text in place in the caller's fields, allocating nothing; the
 * squeeze works through a second field and copies back.
 */
#include "services/text_steps.h"

#include <algorithm>
#include <cstring>

#include "common/records.h"

namespace vrx {

std::size_t squeezeLimit(const GenLinkage& lk, std::size_t widest) {
  return std::min<std::size_t>(static_cast<std::size_t>(lk.num(SQUEEZE_LIMIT)), widest);
}

void removeBlanks(const GenLinkage& lk) {
  char* text = lk.bytes(TEXT_WORK).data();
  char* work = lk.bytes(SQUEEZE_WORK).data();
  // The blanks behind the last character add nothing.
  const std::size_t limit = trimRight(std::string_view(text, squeezeLimit(lk))).size();
  std::memset(work, ' ', TEXT_WORK.len);
  std::size_t w = 0;
  for (std::size_t r = 0; r < limit; ++r) {
    work[w] = text[r];
    // A blank is stored too but leaves w in place, so the next character overwrites it: "A B" ends
    // as "AB".
    w += text[r] != ' ';
  }
  // Copies the full length, so text behind the limit becomes blank.
  std::memcpy(text, work, TEXT_WORK.len);
}

std::size_t countPlaceholders(const char* line, std::string_view word, std::size_t lastStart,
                              std::size_t* first) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < lastStart;) {
    if (std::memcmp(line + p, word.data(), word.size()) == 0) {
      // With no match *first stays unset; test the count before reading it.
      if (n++ == 0) *first = p;
      p += word.size();
    } else {
      ++p;
    }
  }
  return n;
}

}  // namespace vrx
