// The names the record-layout walks (CLEAR, update corresponding,
// CORRESPONDING) give the catalogue's fields, and the
// sequence part of a design key.
#pragma once

#include "common/records.h"

namespace vrx::shared {

inline constexpr Field LAYOUT_ITEM_TEXT = DESIGN_LINE_WORK;
inline constexpr Field EDIT_OPERAND_NAME = FLD_VALUE;
inline constexpr Field OPERAND_EDIT_TYPE = FIELD_CLASS_WORD;
inline constexpr Field ITEM_OCCURS_MARK = POSITION_CODE;
inline constexpr Field NAME_CLASS_A_SWITCH = OPERAND_1_NAME_MODE;
inline constexpr Field NAME_CLASS_B_SWITCH = OPERAND_2_NAME_MODE;
inline constexpr Field NAME_CLASS_A_PREFIX = RECORD_PREFIX;
inline constexpr Field NAME_CLASS_A_NAME = RECORD_NAME;
inline constexpr Field NAME_CLASS_B_PREFIX = SECOND_PREFIX;
inline constexpr Field NAME_CLASS_B_NAME = SECOND_NAME;
inline constexpr Field SEARCH_DATE_FLAG = DOMAIN_CLASS;
inline constexpr Field SEARCH_ZERO_FLAG = FIELD_CLEAR_CLASS;
inline constexpr Field NESTING_LEVEL = CONDITION_DEPTH;
inline constexpr Field G9X_REQUEST_GROUP = ATTRIBUTE_CODE;

// The sequence (3 packed digits) of a 14-character design key.
constexpr Field sequenceOf(const Field& key) { return Field{key.rec, key.off + 11, 3, Enc::Packed}; }
// The last sequence number of a LAYOUT-RANGE (first 3, last 3, packed).
constexpr Field lastOf(const Field& range) { return Field{range.rec, range.off + 3, 3, Enc::Packed}; }

}  // namespace vrx::shared
