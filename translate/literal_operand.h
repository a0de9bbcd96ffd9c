// A literal operand of a design statement ("!" and its text): the design
// record gives an operand 30 characters, and no continuation form carries a
// literal past them.
#pragma once

#include <string_view>

#include "common/text.h"

namespace vrx {

// True for a literal whose closing "!" lies beyond the operand: the literal
// was cut off and a statement written from it would not compile.
inline bool literalCutOff(std::string_view operand) {
  const std::string_view text = trimRight(operand);
  return !text.empty() && text[0] == '!' && text.find('!', 1) == std::string_view::npos;
}

// What the forced error of such a statement says: its code and the
// literal's text (without its quote, which would open a literal in the
// error lines).
inline std::string cutLiteralError(std::string_view code, std::string_view operand) {
  return "STATEMENT " + std::string(code) + " LITERAL NOT CLOSED: " + std::string(trimRight(operand).substr(1));
}

}  // namespace vrx
