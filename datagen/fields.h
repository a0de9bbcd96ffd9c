// The parts of the design-file keys and records that the data-structure
// generator and the design-line decoder name, as views of the catalogue
// fields (common/records/).
#pragma once

#include "common/design_key.h"
#include "common/records.h"

namespace vrx::datagen {

// JLJAB request key: kind letter, name, record type, packed sequence.
inline constexpr Field JLJAB_KEY_KIND = JLGAB_KEY.part(1, 1);
inline constexpr Field JLJAB_KEY_NAME = JLGAB_KEY.part(2, 8);
inline constexpr Field JLJAB_KEY_TYPE = JLGAB_KEY.part(10, 2);
// The delivered unit record: record type and its 66 data characters.
inline constexpr Field JLJAB_RECORD_TYPE = JLGAB_RECORD_KEY.part(10, 2);
inline constexpr Field JLJAB_RECORD_DATA = JLGAB_TEXT.part(1, 66);

// JLJAD request key and the delivered design record.
inline constexpr Field JLJAD_KEY_KIND = JLGAD_KEY.part(1, 1);
inline constexpr Field JLJAD_KEY_NAME = JLGAD_KEY.part(2, 8);
inline constexpr Field JLJAD_KEY_TYPE = JLGAD_KEY.part(10, 2);
inline constexpr Field DESIGN_RECORD_KIND = JLGAD_RECORD_KEY.part(1, 1);
inline constexpr Field DESIGN_RECORD_DATA = JLGAD_TEXT.part(1, 66);
inline constexpr Field DESIGN_RECORD_CODE = JLGAD_TEXT.part(1, 2);
inline constexpr Field DESIGN_RECORD_NAME = JLGAD_TEXT.part(3, 30);

// The current data item (OPERAND-AREA), under the names the item steps use.
inline constexpr Field ITEM_NAME = FLD_VALUE;
inline constexpr Field ITEM_VALUE_TEXT = ITEM_VALUE;
inline constexpr Field ITEM_OCCURS_COUNT = FIELD_I_OCCURS;
inline constexpr Field ITEM_DEPENDING_NAME = W_QUALIFY_NAME;
inline constexpr Field ITEM_CLAUSE_KIND = POSITION_CODE;
inline constexpr Field ITEM_PICTURE_CODE = FIELD_CLASS_WORD;
inline constexpr Field ITEM_CLASS = FIELD_CLASS_WORD.part(1, 1);
inline constexpr Field NAME_PREFIX = W_TEST_NAME;
inline constexpr Field PROGRAM_PREFIX = GNAME_PREFIX;
inline constexpr Field NO_PREFIX_SW = W_QUALIFY_OFF_SW;

// Unit and run context.
inline constexpr Field TP_OPTION = TP_MONITOR_OPTION;
inline constexpr Field TP_MONITOR = FILE_TP_WORD;
inline constexpr Field CURRENT_ACCESS_CODE = ACCESS_KIND_WORD;
inline constexpr Field CONVERSATION_OPTION = PROGRAM_STYLE;
inline constexpr Field POSITION_CODE_GW = ATTRIBUTE_CODE;  // record type for G5X and G9X
inline constexpr Field OUTPUT_INDENT = LINE_AREA_CODE;
inline constexpr Field BUILT_NAME_AREA = TEXT_WORK;
inline constexpr Field XREF_NAME = CONTENTS_TITLE;
inline constexpr Field XREF_KIND = CONTENTS_LEVEL;
inline constexpr Field XREF_USAGE_WORD = CONTENTS_KEYWORD;
inline constexpr Field COMMENT_LINE_1 = COMMENT_LINE;
inline constexpr Field COMMENT_LINE_2 = COMMENT_LINE.entry(2, 62);
inline constexpr Field PROGRAM_NAME = GEN_PROGRAM_NAME;
inline constexpr Field MEMBER_ID = MEMBER_NAME;
inline constexpr Field MEMBER_QUALIFIER = MEMBER_WORDS;
inline constexpr Field OS_OPTION = SYSTEM_OPTION;
inline constexpr Field CDA_OPTION_SW = BEGIN_STORAGE_OPTION;
inline constexpr Field KEY_SAVE_AREA = RT_KEY_SAVE;
inline constexpr Field LITERAL_DELIMITERS = ENCLOSE_PAIR;
inline constexpr Field LINE_WORK = TEMPLATE_SAVE;
inline constexpr Field MISC_AT_VALUE = MISC_VALUE;

// The unit's names and marks.
inline constexpr Field UNIT_NAME = XNAME_PREFIX;
inline constexpr Field UNIT_PREFIX = CNAME_PREFIX;
inline constexpr Field J_FAMILY_PREFIX = JNAME_PREFIX;
inline constexpr Field UNIT_MARK_SW = EXTERNAL_SW;
inline constexpr Field ACCESS_KIND_MODIFIER = LOGICAL_RECORD_SW;
inline constexpr Field COMPANION_WRITTEN_SW = TP_PROGRAM_SW;
inline constexpr Field SCREEN_EXTRA_SW = IMS_INSERT_SW;
inline constexpr Field XT450_SW = PFK_SW;
inline constexpr Field ITEM_NO_PREFIX_SW = NAME_PREFIX_OFF_SW;
inline constexpr Field TRANSACTION_CODE_COUNT = DATA_WORD_DIGITS;

// Message area and the unit's 01 line.
inline constexpr Field UNIT_ALT_PREFIX = C_GROUP_PREFIX;
inline constexpr Field TABLE_NAME = WSCPY_VALUE;
inline constexpr Field WJXA_REQUEST = COMMENT_RECORD_TYPE;
inline constexpr Field SITE_DECLARE_SKIP_SW = WSCPY_SW;
inline constexpr Field DECLARE_SKIP_SW = P9_PER_SW;
inline constexpr Field SEGMENT_COUNT = SEG_VALUE;
inline constexpr Field SEGMENT_NAME = SEGN_VALUE;

// Screen lines and screen-field companions.
inline constexpr Field ITEM_RECORD_TEXT = INCLUDE_LINE_TEXT;
inline constexpr Field ATTRIBUTE_ITEM_VALUE = FLAG_ITEM_VALUE;
inline constexpr Field LENGTH_SUFFIX = LENGTH_ITEM_SUFFIX;
inline constexpr Field ATTRIBUTE_SUFFIX = FLAG_ITEM_SUFFIX;
inline constexpr Field LINE_START_SW = PENDING_GROUP_SW;
inline constexpr Field CURRENT_LINE_OCCURS = FILLER_LENGTH_WORK;
inline constexpr Field LINE_FIELD_NUMBER = FILLER_NAME_COUNTER;
inline constexpr Field SAVED_FIELD_NAME = CLEAR_FIELD_NAME;
inline constexpr Field ITEM_UNIT_PREFIX = FIRST_CALLED_CODE;
inline constexpr Field HELD_FIELD_NAME = OPERAND_2;
inline constexpr Field HELD_LEVEL = DATA_LEVEL_SAVE;
inline constexpr Field ITEM_BASE_NAME = HOLD_FIELD_MARK;
inline constexpr Field EXTENDED_ATTRIBUTE_SW = EXTENDED_ATTRIBUTES_SW;
inline constexpr Field FIRST_SCREEN_FIELD = VAR1_VALUE;
inline constexpr Field SYNC_LENGTH_SW = ALIGNED_SW;
inline constexpr Field ATTRIBUTE_BYTES_SW = VERIFY_OPTION_SW;
inline constexpr Field FIELD_LENGTH = VERB_TOTAL_DISPLAY;
inline constexpr Field LENGTH_COMPANION_CODE = SLOT_CODE;
inline constexpr Field DOMAIN_WORK_INDEX = DELIVER_INDEX;

// Name building and measuring (VKRKX, SET-DOMAIN-FLAG).
inline constexpr Field BUILD_NAME = BASE_NAME_BLOCK;
inline constexpr Field BUILD_SUFFIX = BASE_NAME_BLOCK.part(31, 15);
inline constexpr Field UNSUFFIXED_NAME = W_QUALIFY_SAVE;
inline constexpr Field ITEM_NAME_LENGTH = FIELD_NAME_LENGTH;
inline constexpr Field DOMAIN_CLASS_FLAG = DOMAIN_FIELD_SW;

// Program-wide areas.
inline constexpr Field W_FAMILY_PREFIX = WNAME_PREFIX;
inline constexpr Field K_FAMILY_PREFIX = KNAME_PREFIX;
inline constexpr Field SCREEN_AREA_LENGTH = MESSAGE_LENGTH_WORD;
inline constexpr Field PRESET_AREA_LENGTH = R0_VALUE;
inline constexpr Field XT403_SW = IMS_PSEUDO_SW;
// DISPLAY-SET-SW of the data-structure generator ("Y": write the display
// set), not the DISPLAY_SET_SW of the catalogue.
inline constexpr Field DISPLAY_SET_RECORD_SW = JLKXX_CALL_COPY;
inline constexpr Field DISPLAY_OPTION = DISPLAY_SET_OPTION;

// The screen table: entry n holds the screen's name in positions 1-8.
inline constexpr Field SCREEN_TABLE_INDEX = SCREEN_OBJECT_INDEX;
inline constexpr uint32_t kScreenEntryWidth = 93;
inline constexpr Field screenEntryName(uint32_t n) {
  return SCREEN_OBJECT_ENTRY.entry(n, kScreenEntryWidth).part(1, 8);
}
// SCREEN-ENTRY-SIZE: the screen's size, four digits at entry positions
// 18-21.
inline constexpr Field screenEntrySize(uint32_t n) {
  return SCREEN_OBJECT_ENTRY.entry(n, kScreenEntryWidth).part(18, 4);
}

// The unit table of 16 entries of 7: a unit name (5) and a code (2).
inline constexpr uint32_t kUnitTableEntries = 16;
inline constexpr uint32_t kUnitEntryWidth = 7;
inline constexpr Field UNIT_TABLE_AREA{UNIT_TABLE.rec, UNIT_TABLE.off, kUnitTableEntries * kUnitEntryWidth,
                                        Enc::Text};

}  // namespace vrx::datagen
