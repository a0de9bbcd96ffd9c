// Text steps that several generator-service programs share: closing up the
// text built in TEXT-WORK, and the scan limit the utilities work to.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/linkage.h"

namespace vrx {

// SQUEEZE-LIMIT (130 in every run), kept within TEXT-WORK's 150 positions
// so that an unset limit never reaches past the field.
std::size_t squeezeLimit(const GenLinkage& lk, std::size_t widest = 150);

// REMOVE-BLANKS: every non-blank character of TEXT-WORK positions 1 to
// SQUEEZE-LIMIT, in order, at the front of SQUEEZE-WORK; then the 150
// characters of SQUEEZE-WORK back into TEXT-WORK.
void removeBlanks(const GenLinkage& lk);

// Whether a generated line (132 characters) holds any of the four marks:
// one pass the compiler takes sixteen characters at a time, as every line
// passes here and nearly none holds one.
inline bool lineHoldsAny(const char* line, char a, char b, char c, char d) {
  unsigned char any = 0;
  for (std::size_t i = 0; i < 132; ++i) {
    const char e = line[i];
    any |= static_cast<unsigned char>((e == a) | (e == b) | (e == c) | (e == d));
  }
  return any != 0;
}

// Placeholders `word` in a line that start at positions 1 to lastStart, a
// found one skipped as a whole; the 0-based start of the first in *first.
std::size_t countPlaceholders(const char* line, std::string_view word, std::size_t lastStart,
                              std::size_t* first);

}  // namespace vrx
