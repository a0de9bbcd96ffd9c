// The class words of a field's picture: the domain classes (percentages,
// social-insurance numbers, names, amounts ...), whose fields every
// generator edits whatever their first letter, and the first letters of
// the plain pictures. Every generator that decides whether a field needs
// an edit move asks the same two questions.
#pragma once

#include <array>
#include <string_view>

#include "common/text.h"

namespace vrx {

inline constexpr std::array<std::string_view, 21> kDomainClassWords = {
    "PCT",    "PCTP", "NAME",  "SSN", "SSNP", "SSNQ", "SSNU", "SIN",  "SINP", "SINQ",   "SINU",
    "STATUS", "ST",   "SNAME", "AMT", "AMTP", "ADDR", "CNT",  "CNTP", "CITY", "COUNTRY"};

inline constexpr std::string_view kPlainClassLetters = "XPQ9NAB 0USGCOIWK56";

// The word (without its trailing blanks) is one of the domain classes.
inline bool isDomainClassWord(std::string_view word) {
  // Only the letters the classes start with can start one.
  const char first = word.empty() ? ' ' : word[0];
  if (first != 'P' && first != 'N' && first != 'S' && first != 'A' && first != 'C') return false;
  for (std::string_view c : kDomainClassWords)
    if (c == word) return true;
  return false;
}

inline bool isPlainClassLetter(char c) { return kPlainClassLetters.find(c) != std::string_view::npos; }

// A blank-padded class field names a measured class: a domain class, or a
// picture whose first letter no plain picture has.
inline bool isMeasuredClass(std::string_view field) {
  return isDomainClassWord(trimRight(field)) || !isPlainClassLetter(field.empty() ? ' ' : field[0]);
}

}  // namespace vrx
