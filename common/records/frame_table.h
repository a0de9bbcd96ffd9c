// FRAME-TABLE-AREA (record 6): the large table of the program-frame generators.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::FrameTable, off, len, Enc::enc};

F(FRAME_TABLE_NAME, 0x0000, 25, Text)    // data name of entry 1; entry n: FRAME_TABLE_NAME.entry(n, 55)
F(PARA_PARENT,      0x0019, 25, Text)    // paragraph that performs the one registered with VKRSX ("ENTRY POINT"); alias SECTION-NAME-SAVE
F(PARA_SUFFIX,      0x0032,  5, Text)    // paragraph-number suffix given to VKRSX ("010" or blanks)
F(FRAME_RUN_BYTE,   0x9f1b,  1, Binary)  // set to 0 by VKIO's first call
F(FRAME_TABLE_COUNT, 0x9f1b, 3, Packed)  // entries of 55 in use; VKIO's first call leaves 1 (FRAME-RUN-BYTE and -COUNT)
F(FRAME_RUN_COUNT,  0x9f1c,  2, Binary)  // set to 28 by VKIO's first call


// Statement scanner (VKR1E): the section or paragraph of the statements scanned.
F(CURRENT_PARAGRAPH_NAME, 0x9f1e, 30, Text)
F(PARAGRAPH_NAME_HYPHEN, 0x9f3c, 1, Text) // "-"
F(SCAN_PARAGRAPH_NUMBER, 0x9f3d, 2, Digits) // PARAGRAPH-NUMBER: number of the current DO paragraph, "00" = none
#undef F
}  // namespace vrx
