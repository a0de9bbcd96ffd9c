// Word and code tests of the cross-reference scan.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/text.h"

namespace vrx::document {

// True when `field` (a code or a token, blank-padded) is one of `words`.
inline bool anyOf(std::string_view field, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsPadded(field, w)) return true;
  return false;
}

// The words that stand between the operands of a condition.
inline bool relationalWord(std::string_view token) {
  return anyOf(token, {"V",  "NV", "=",  "<",  ">",  "EQUAL", "NOT", "LESS", "THAN", "GREATER", "OR", "EQ",
                       "GT", "LT", "L=", "L",  "LE", "EL",    "E",   "NE",   "N=",   "<>",      "N<", "NL",
                       "G",  "GR", "N>", "NG", "<=", ">=",    "G=",  "GE",   "EG",   "GO",      "TO", "NT"});
}

// A character that opens and closes a literal in design text: the
// quotation mark, and "!", which design statements write around a literal
// ("M !X! TO ...", "DS!STARTED!").
inline bool literalDelimiter(char c) { return c == '"' || c == '!'; }

// A token all of whose characters, blanks included, are digits.
inline bool wholeNumber(std::string_view token) { return allDigits(token); }

}  // namespace vrx::document
