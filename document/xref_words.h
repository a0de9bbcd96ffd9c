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

}  // namespace vrx::document
