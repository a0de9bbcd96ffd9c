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

// Placeholders `word` in a line that start at positions 1 to lastStart, a
// found one skipped as a whole; the 0-based start of the first in *first.
std::size_t countPlaceholders(const char* line, std::string_view word, std::size_t lastStart,
                              std::size_t* first);

}  // namespace vrx
