// Relation words of the design language and their COBOL forms. A
// condition statement writes its relation as a short code ("EQ", "G",
// ">=", the not sign X'AA' followed by "=" ...); the statement translators
// and the PERFORM generator turn it into "=", "NOT =", "GREATER", "LESS",
// "NOT GREATER" or "NOT LESS".
#pragma once

#include <string_view>

#include "common/text.h"

namespace vrx {

inline constexpr char kNotSign = '\xAA';

// The COBOL form of a relation code (compared blank-padded, so "E" and
// "E " are one code), or an empty view when the code is none of them.
inline std::string_view cobolRelation(std::string_view code) {
  struct Relation {
    std::string_view code, word;
  };
  static constexpr Relation kRelations[] = {
      {"EQ", "="},           {"E", "="},
      {"NE", "NOT ="},       {"<>", "NOT ="},       {"#", "NOT ="},       {"N=", "NOT ="},
      {"\xAA=", "NOT ="},
      {"GT", "GREATER"},     {">", "GREATER"},      {"GR", "GREATER"},    {"G", "GREATER"},
      {"LT", "LESS"},        {"<", "LESS"},         {"L", "LESS"},
      {"NG", "NOT GREATER"}, {"N>", "NOT GREATER"}, {"LE", "NOT GREATER"}, {"EL", "NOT GREATER"},
      {"<=", "NOT GREATER"}, {"L=", "NOT GREATER"}, {"\xAAG", "NOT GREATER"},
      {"NL", "NOT LESS"},    {"N<", "NOT LESS"},    {"GE", "NOT LESS"},   {"EG", "NOT LESS"},
      {">=", "NOT LESS"},    {"G=", "NOT LESS"},    {"\xAAL", "NOT LESS"}, {"\xAA<", "NOT LESS"},
  };
  const std::string_view given = trimRight(code);
  for (const Relation& r : kRelations)
    if (given == r.code) return r.word;
  return {};
}

}  // namespace vrx
