// Shared steps of the layout field table programs VKR9E and VKR9F.
#pragma once

#include <string_view>

#include "common/linkage.h"
#include "common/records.h"

namespace vrx::layout {

inline constexpr uint32_t kEntries = 200;

// Entry n (1-based) of LAYOUT-FIELD-TABLE.
inline Field entry(uint32_t n) { return LAYOUT_FIELD_ENTRY.entry(n, LAYOUT_FIELD_ENTRY.len); }

// An entry made for the positions after a repeating group.
inline bool isFiller(const GenLinkage& lk, uint32_t n) {
  return lk.text(entry(n).part(8, 24)) == std::string_view("XXXXXXXXXXXXXXXXXXXXXXXX");
}

inline bool beginsWithDigits(std::string_view text) {
  return text.size() >= 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// OPERAND-LINE-LENGTH := the length of FIELD-NAME; DOMAIN-FIELD-SW "X" for
// the domain edit types and the types of no standard class letter.
void classifyDomain(const GenLinkage& lk);

}  // namespace vrx::layout
