// Paragraphs that the data-structure generator's steps share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/linkage.h"

namespace vrx::datagen {

// SET-DOMAIN-FLAG: measures ITEM-NAME (PICTURE-INDEX and ITEM-NAME-LENGTH:
// its length without trailing blanks) and classifies ITEM-PICTURE-CODE:
// DOMAIN-CLASS-FLAG "X" for a domain word or a code that is not a plain
// picture code, blank for a plain picture code.
void setDomainFlag(const GenLinkage& lk);

// The field holds one of the values (full width, blank-padded).
inline bool isOneOf(const GenLinkage& lk, const Field& f, std::initializer_list<std::string_view> values) {
  for (std::string_view v : values)
    if (lk.is(f, v)) return true;
  return false;
}

}  // namespace vrx::datagen
