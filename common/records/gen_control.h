// GEN-CONTROL-AREA (record 1): control card, the control blocks and record
// areas of the design files, the generated line, the message line,
// generation options and switches.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::GenControl, off, len, Enc::enc};

// Control-card file (JLLXX)
F(JLLXX_CLOSE_SW,   0x0006,  1, Text)    // "C": the next RJLLXX closes the file
F(JLLXX_EOF,        0x0007,  2, Text)    // "E " once the file is at its end
F(JLLXX_OPEN_SW,    0x0009,  1, Text)    // "1" once opened
F(CONTROL_CARD,     0x000c, 81, Text)    // card last read and one blank
F(DEBUG_WORD,       0x000d,  7, Text)    // card columns 2-8
F(LISTING_SW,       0x0043,  1, Text)    // card column 56: "1" lines go to VRXLC

// JLJAB control block and record
F(JLGAB_READ_COUNT, 0x005d,  4, Binary)
F(JLGAB_OPEN_COUNT, 0x0061,  2, Binary)
F(JLGAB_STATUS,     0x0063,  2, Text)
F(JLGAB_OPEN_SW,    0x0065,  1, Text)
F(JLGAB_START_SW,   0x0066,  1, Text)
F(JLGAB_RESULT,     0x0068,  2, Text)    // alias: JLGAB-FOUND-SW
F(JLGAB_KEY,        0x006c, 14, Text)
F(JLGAB_RECORD,     0x0089, 84, Text)
F(JLGAB_RECORD_KEY, 0x008a, 14, Text)    // record positions 2-15
F(JLGAB_TEXT,       0x0098, 69, Text)    // record positions 16-84

// JLJAD control block and record (the JLJAB file opened a second time)
F(JLGAD_READ_COUNT, 0x00dd,  4, Binary)
F(JLGAD_OPEN_COUNT, 0x00e1,  2, Binary)
F(JLGAD_STATUS,     0x00e3,  2, Text)
F(JLGAD_OPEN_SW,    0x00e5,  1, Text)
F(JLGAD_START_SW,   0x00e6,  1, Text)
F(JLGAD_RESULT,     0x00e8,  2, Text)
F(JLGAD_KEY,        0x00ec, 14, Text)
F(JLGAD_RECORD,     0x011c, 84, Text)
F(JLGAD_RECORD_KEY, 0x011d, 14, Text)
F(JLGAD_TEXT,       0x012b, 69, Text)

// JLJAR control block and record (no RESULT: STATUS carries it)
F(JLGAR_READ_COUNT, 0x0170,  4, Binary)
F(JLGAR_OPEN_COUNT, 0x0174,  2, Binary)
F(JLGAR_STATUS,     0x0176,  2, Text)
F(JLGAR_OPEN_SW,    0x0178,  1, Text)
F(JLGAR_START_SW,   0x0179,  1, Text)
F(JLGAR_KEY,        0x017d, 37, Text)
F(JLGAR_RECORD,     0x01a3, 90, Text)

// JLJAT control block and record
F(JLGAT_READ_COUNT, 0x0209,  4, Binary)
F(JLGAT_OPEN_COUNT, 0x020d,  2, Binary)
F(JLGAT_STATUS,     0x020f,  2, Text)
F(JLGAT_OPEN_SW,    0x0211,  1, Text)
F(JLGAT_START_SW,   0x0212,  1, Text)
F(JLGAT_RESULT,     0x0213,  2, Text)
F(JLGAT_KEY,        0x025d, 14, Text)
F(JLGAT_RECORD,     0x027a, 84, Text)
F(JLGAT_RECORD_KEY, 0x027b, 14, Text)
F(JLGAT_TEXT,       0x0289, 69, Text)

// JLJEX control block and record
F(JLGEX_MARKER,     0x02ce, 11, Text)    // "<<<JLGEX>>>"
F(JLGEX_READ_COUNT, 0x02d9,  5, Packed)
F(JLGEX_OPEN_COUNT, 0x02de,  2, Packed)
F(JLGEX_START_SW,   0x02e0,  1, Text)
F(JLGEX_STATUS,     0x02e1,  2, Text)
F(JLGEX_OPEN_SW,    0x02e3,  1, Text)
F(JLGEX_END,        0x02ff,  2, Text)
F(JLGEX_RECORD,     0x0301, 3606, Text)

// JLJXR control block and record
F(JLGXR_MARKER,     0x1117, 11, Text)    // "<<<JLGXR>>>"
F(JLGXR_READ_COUNT, 0x1122,  5, Packed)
F(JLGXR_OPEN_COUNT, 0x1127,  2, Packed)
F(JLGXR_START_SW,   0x1129,  1, Text)
F(JLGXR_STATUS,     0x112a,  2, Text)
F(JLGXR_OPEN_SW,    0x112c,  1, Text)
F(JLGXR_END,        0x1148,  2, Text)
F(JLGXR_RECORD,     0x114a, 71, Text)

// Generated-source file control block and line
F(JLGAZ_LINE_COUNT, 0x1191,  4, Binary)
F(JLGAZ_OPEN_COUNT, 0x1195,  2, Binary)
F(JLGAZ_END,        0x1197,  2, Text)
F(JLGAZ_OPEN_SW,    0x1199,  1, Text)
F(JLGAZ_CLOSE_SW,   0x119a,  1, Text)
F(JLGAZ_LINE,       0x1225, 132, Text)   // columns 1-80 are written

// Print file control block and message line
F(PRINT_LINE_COUNT, 0x1323,  3, Packed)
F(PRINT_CLOSE_SW,   0x1328,  1, Text)    // "C": the next X1DISP closes the print file
F(PRINT_OPEN_SW,    0x132b,  1, Text)
F(PRINT_CONTROL,    0x132c,  1, Text)
F(MESSAGE_LINE,     0x132d, 80, Text)

F(LANGUAGE_WORD,    0x1527, 15, Text)    // national language of the generated program

#undef F
}  // namespace vrx
