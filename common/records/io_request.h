// IO-REQUEST-AREA (record 2): FUNCTION-CODE and the generators' work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::IoRequest, off, len, Enc::enc};

F(FUNCTION_CODE,    0x0000,  6, Text)    // the request to VKIO
F(REQUEST_CHAR_7,   0x0006,  1, Text)    // blanked before VKV0C hands a text to VKVXZA
F(ACCESS_LOOKUP_STATUS,0x008f,  2, Text) // blank: VKRGX2 found the file's FD entry; "NF" not
F(ACCESS_LOOKUP_NAME,0x0091,  5, Text)   // file prefix VKRGX2 looks for
F(SAVED_JLGAD_RECORD_KEY, 0x013e, 14, Text) // VKV0B: key of the JLJAD record that was current
F(SAVED_JLGAT_RECORD_KEY, 0x014c, 14, Text) // VKV0B: key of the JLJAT record that was current
F(SAVED_JLGAD_KEY,  0x015a, 14, Text)    // VKV0B: JLGAD-KEY as it was
F(SAVED_JLGAT_KEY,  0x0168, 14, Text)    // VKV0B: JLGAT-KEY as it was
F(EJECT_DONE_SW,    0x01d0,  1, Text)    // "X" after an eject line
F(EDIT_COMPANION_SW, 0x0258,  1, Text)    // "X" after an item was written with a generated edit picture
F(MOVE_COUNT,       0x0322,  3, Packed)  // verb counters of the program analysis
F(ADD_COUNT,        0x0325,  3, Packed)
F(SUB_COUNT,        0x0328,  3, Packed)
F(MULT_COUNT,       0x032b,  3, Packed)
F(DIV_COUNT,        0x032e,  3, Packed)
F(PERFORM_COUNT,    0x0331,  3, Packed)
F(GO_COUNT,         0x0337,  3, Packed)
F(EXAMINE_COUNT,    0x0340,  3, Packed)
F(IF_COUNT,         0x0343,  3, Packed)
F(COMPUTE_COUNT,    0x0346,  3, Packed)
F(DISPLAY_COUNT,    0x0349,  3, Packed)
F(OPTION_7_CODE,    0x034c,  3, Text)    // option 7 columns 41-43; lies on an unprinted verb counter of the row
F(VERB_TOTAL,       0x0352,  3, Packed)
F(STATEMENT_LEVEL,  0x03b7,  2, Digits)  // read by the trace step

F(FD_TEXT_SUPPRESS_SW, 0x03db,  1, Text)  // not blank: VKRFX writes no "8C" text lines
F(FIRST_ITEM_SW,   0x04d8,  1, Text)      // "Y" at a unit's start, "N" after the first level-05 item of a class "L" view, "X" after the second
F(GENERATION_MODE,  0x2ad9,  1, Text)    // "Y" while VKX7 generates a stored block; "X" set by other generators; alias STATEMENT-MODE-SW
F(THIRD_OPERAND_SW, 0x2ada,  1, Text)    // "I": VKV1 puts PREPARED-OPERAND-3 after the source
F(RECORD_SOURCE_CODE, 0x2adc, 1, Text)  // design file of the statement: "T" JLJAT, "B"/"D" JLJAD; alias STATEMENT-SOURCE
F(OPEN_PARENTHESIS_FLAG, 0x2aef, 1, Text) // "(": opening parentheses were taken off a condition operand
#undef F
}  // namespace vrx
