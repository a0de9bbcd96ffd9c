// NAME-TABLE-AREA (record 12): name tables, the paths of the design files,
// the control blocks of JLJUX and JLJX4, the output-mode switches.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::NameTable, off, len, Enc::enc};

F(AREA_OVERRIDE_SW,   0x8a3f,  1, Text)  // "X": area code from AREA-OVERRIDE-CODE
F(AREA_OVERRIDE_CODE, 0x8a41,  1, Text)
F(KEEP_PERIODS_SW,    0x8a42,  1, Text)  // "Y": the line writer keeps sentence periods

// JLJUX control block and record
F(JLGUX_READ_COUNT, 0x8b38,  4, Binary)
F(JLGUX_OPEN_COUNT, 0x8b3c,  2, Binary)
F(JLGUX_STATUS,     0x8b3e,  2, Text)
F(JLGUX_OPEN_SW,    0x8b40,  1, Text)
F(JLGUX_START_SW,   0x8b41,  1, Text)
F(JLGUX_RESULT,     0x8b42,  2, Text)
F(JLGUX_KEY,        0x8b45, 50, Text)
F(JLGUX_RECORD,     0x8b77, 131, Text)

F(WS_COPY_SW,       0x8d2b,  1, Text)    // "X": lines pass the working-storage copy step
F(SOURCE_PATH,      0x8d5f, 88, Text)    // path of the generated source
F(PATH_JLJAB,       0x8ef3, 60, Text)    // also JLJAD
F(PATH_JLJAR,       0x8f6b, 60, Text)
F(PATH_JLJEX,       0x905b, 60, Text)
F(PATH_JLJXR,       0x90d3, 60, Text)
F(PATH_PRINT,       0x9187, 60, Text)
F(PATH_JLJAS,       0x932b, 60, Text)
F(PATH_JLLXX,       0x95bf, 60, Text)    // control cards
F(PATH_JLJX4,       0x9673, 60, Text)
F(PATH_JLJAT,       0x96eb, 60, Text)    // JLJUX's path is derived from it

// JLJX4 control block and record
F(JLJX4_READ_COUNT, 0xd007,  4, Binary)
F(JLJX4_OPEN_COUNT, 0xd00b,  2, Binary)
F(JLJX4_STATUS,     0xd00d,  2, Text)
F(JLJX4_OPEN_SW,    0xd00f,  1, Text)
F(JLJX4_START_SW,   0xd010,  1, Text)
F(JLJX4_RESULT,     0xd012,  2, Text)
F(JLJX4_FOUND_SW,   0xd015,  1, Text)
F(JLJX4_KEY,        0xd016, 16, Text)
F(JLJX4_RECORD,     0xd037, 86, Text)

F(OUTPUT_MODE,      0xd311,  1, Text)    // alias: WORKSTATION-TARGET-SW (position 54034)
F(SECOND_OUTPUT_SW, 0xd317,  1, Text)
F(MARKER_LINE_SW,   0xd318,  1, Text)
F(MARKER_TEXT,      0xd319, 64, Text)
F(SOURCE_DIRECTORY, 0xd373, 88, Text)    // directory part of SOURCE-PATH, set by VKIO

F(XP_PCB_SW,        0xdd65,  1, Text)
F(XP_RECORD_SW,     0xdd66,  1, Text)

#undef F
}  // namespace vrx
