// VKS5's names for the fields of its field loops, where the catalogue
// holds the bytes under the name of the program that owns them, and the
// small text steps the loop files share.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/records.h"

namespace vrx::vks5 {

// The layout line as VKRFX and VKR9D describe it.
inline constexpr Field FIELD_LEVEL = ITEM_LEVEL;
inline constexpr Field FIELD_NAME = FLD_VALUE;
inline constexpr Field FIELD_EDIT_CODE = MESSAGE_FIELD_MARK;
inline constexpr Field FIELD_EDIT_TYPE = FIELD_CLASS_WORD;
inline constexpr Field FIELD_DIGITS = FIELD_CLASS_WORD.part(2, 3);
inline constexpr Field FIELD_DECIMALS = FIELD_CLASS_WORD.part(5, 2);
inline constexpr Field FIELD_SKIP_SW = ITEM_SKIP_SW;
inline constexpr Field FIELD_DESCRIPTION = ITEM_VALUE;
inline constexpr Field ATTRIBUTE_MARK = FIELD_KIND;          // "H", "D"
inline constexpr Field ATTRIBUTE_MARK_2 = FIELD_MESSAGE_KIND;  // "E*", "EC", "W*"

// Loop state.
inline constexpr Field K_LOOP_COUNT = CARRIED_OCCURS_COUNT;
inline constexpr Field GROUP_OCCURS = GROUP_REPEAT;
inline constexpr Field GROUP_OCCURS_START = LINE_COUNTDOWN;
inline constexpr Field SUBSCRIPT_LIST = SUBSCRIPT_TEXT;
inline constexpr Field FILL_WORD = PENDING_OPERAND;
inline constexpr Field SUBSCRIPTED_FIELD_SW = IT_SUBSCRIPT_SW;

// The object and its options.
inline constexpr Field UNIT_NAME = GNAME_PREFIX;
inline constexpr Field OBJECT_PREFIX = CNAME_PREFIX;
inline constexpr Field NAME_MODE_SW = W_QUALIFY_OFF_SW;
inline constexpr Field DATAONLY_SW = HEX80_SW;
inline constexpr Field DOMAIN_LAYOUT_SW = DOMAIN_ITEMS_SW;
inline constexpr Field OPEN_DIRECTION = MISC_VALUE;
inline constexpr Field GEN_REQUEST_WORD = MEMBER_WORDS;
inline constexpr Field AUTO_OPTION = BEGIN_STORAGE_OPTION;
inline constexpr Field AUTO_WRITE_SW = RS_AUTO_SW;
inline constexpr Field MAPSET_NAME = MAPST_VALUE;
inline constexpr Field MAP_NAME_8 = SMAP_VALUE;

// Derived names and the name register.
inline constexpr Field NAME_X = FIELD_XX_MARK;
inline constexpr Field NAME_Z = FIELD_ZZ_MARK;
inline constexpr Field NAME_Z_X = FIELD_ZX_MARK;
inline constexpr Field HOLD_NAME = HOLD_FIELD_MARK;
inline constexpr Field LEVEL15_NAME = QUALIFIED_FIELD_NAME.part(7, 24);
inline constexpr Field NAME_REG_PREFIX = RECORD_PREFIX;
inline constexpr Field NAME_REG_NAME = RECORD_NAME;
// The statement generator's three name slots: they stand one character
// into the name register, so they are written only while the register is
// not in use.
inline constexpr Field NAME_Z_SLOT = RECORD_NAME.part(2, 30);
inline constexpr Field NAME_X_SLOT = SECOND_PREFIX.part(2, 30);
inline constexpr Field NAME_Z_X_SLOT = SECOND_NAME.part(27, 30);

// Edit-type lookup (VKW1SRCH).
inline constexpr Field LOOKUP_LENGTH = SEARCH_ENTRY.part(11, 2);
inline constexpr Field LOOKUP_CLASS = DOMAIN_CLASS;

inline constexpr Field BLOCK_REQUEST_1 = STORED_LINE_1;
inline constexpr Field BLOCK_REQUEST_2 = STORED_LINE_2;

inline std::string trimmed(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

inline bool oneOf(std::string_view value, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool twoDigits(std::string_view s) {
  return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}

inline bool allDigitsText(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A request with its second part from position 33.
inline std::string twoParts(std::string_view first, std::string_view second) {
  std::string s(first.substr(0, 32));
  s.resize(32, ' ');
  return s + std::string(second.substr(0, 32));
}

}  // namespace vrx::vks5
