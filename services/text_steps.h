// Text steps that several generator-service programs share: closing up the
// text built in TEXT-WORK, and the scan limit the utilities work to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
// every line passes here and nearly none holds one, so the test takes
// sixteen characters a step (eight steps and the last four).
inline bool lineHoldsAny(const char* line, char a, char b, char c, char d) {
  using Chunk = char __attribute__((vector_size(16)));
  Chunk va, vb, vc, vd;
  for (int i = 0; i < 16; ++i) {
    va[i] = a;
    vb[i] = b;
    vc[i] = c;
    vd[i] = d;
  }
  Chunk any{};
  for (std::size_t i = 0; i < 128; i += 16) {
    Chunk v;
    std::memcpy(&v, line + i, 16);
    any |= (v == va) | (v == vb) | (v == vc) | (v == vd);
  }
  std::uint64_t lanes[2];
  std::memcpy(lanes, &any, 16);
  if ((lanes[0] | lanes[1]) != 0) return true;
  for (std::size_t i = 128; i < 132; ++i) {
    const char e = line[i];
    if (e == a || e == b || e == c || e == d) return true;
  }
  return false;
}

// Placeholders `word` in a line that start at positions 1 to lastStart, a
// found one skipped as a whole; the 0-based start of the first in *first.
std::size_t countPlaceholders(const char* line, std::string_view word, std::size_t lastStart,
                              std::size_t* first);

}  // namespace vrx
