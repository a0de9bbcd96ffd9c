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

}  // namespace vrx::datagen
