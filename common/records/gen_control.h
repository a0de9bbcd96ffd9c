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
F(VERB_COUNT_SW,    0x0047,  1, Text)    // card column 60: "T" asks for the verb counts
F(ERROR_MESSAGE_OPTION, 0x004b,  1, Text)    // card column 64; not blank: a G-GET end moves the error-field message
F(JLGAB_READ_COUNT, 0x005d,  4, Binary)
F(JLGAB_OPEN_COUNT, 0x0061,  2, Binary)
F(JLGAB_STATUS,     0x0063,  2, Text)
F(JLGAB_OPEN_SW,    0x0065,  1, Text)
F(JLGAB_START_SW,   0x0066,  1, Text)
F(JLGAB_RESULT,     0x0068,  2, Text)
F(JLGAB_FOUND_SW,   0x006b,  1, Text)    // "X": the last GJLGAB found no record of the key; alias JLGAB-END-SW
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
F(JLGAD_FOUND_SW,   0x00eb,  1, Text)    // alias JLGAD-END-SW
F(JLGAD_KEY,        0x00ec, 14, Text)
F(RT_KEY_SAVE,      0x00fa, 14, Text)    // JLJAD key kept while an RT member is read; alias KEY-SAVE-AREA
F(JLGAD_RECORD,     0x011c, 84, Text)
F(JLGAD_RECORD_KEY, 0x011d, 14, Text)
F(JLGAD_TEXT,       0x012b, 69, Text)

// JLJAR control block and record (no RESULT: STATUS carries it)
F(JLGAR_READ_COUNT, 0x0170,  4, Binary)
F(JLGAR_OPEN_COUNT, 0x0174,  2, Binary)
F(JLGAR_STATUS,     0x0176,  2, Text)
F(JLGAR_OPEN_SW,    0x0178,  1, Text)
F(JLGAR_START_SW,   0x0179,  1, Text)
F(JLGAR_RESULT,     0x017a,  2, Text)    // result of the last GJLGAR
F(JLGAR_KEY,        0x017d, 37, Text)
F(JLGAR_RECORD,     0x01a3, 90, Text)

// JLJAT control block and record
F(JLGAT_READ_COUNT, 0x0209,  4, Binary)
F(JLGAT_OPEN_COUNT, 0x020d,  2, Binary)
F(JLGAT_STATUS,     0x020f,  2, Text)
F(JLGAT_OPEN_SW,    0x0211,  1, Text)
F(JLGAT_START_SW,   0x0212,  1, Text)
F(JLGAT_RESULT,     0x0213,  2, Text)
F(JLGAT_FOUND_SW,   0x0215,  1, Text)    // alias JLGAT-END-SW
F(GEN_REQUEST_WORD_2,0x0216, 10, Text)   // selection word of some statement models (VKX7)
F(MEMBER_WORDS,     0x0220, 10, Text)    // word 1; alias JLGAT-CURRENT-1; alias MEMBER-QUALIFIER; alias KEYWORD-SLOT-1
F(JLGAT_CURRENT_2,  0x022a, 10, Text)    // current values 2-3 of the JLJAT conditions; alias KEYWORD-SLOT-2
F(JLGAT_CURRENT_3,  0x0234, 10, Text)    // alias KEYWORD-SLOT-3
F(JLGAT_CONDITION_1, 0x023e, 10, Text)   // set by the condition records "@@", "@1", "@2"
F(JLGAT_CONDITION_2, 0x0248, 10, Text)
F(JLGAT_CONDITION_3, 0x0252, 10, Text)
F(JLGAT_KEY,        0x025d, 14, Text)
F(MEMBER_NAME,      0x025e,  8, Text)    // owner part of JLJAT-KEY; aliases GEN-REQUEST-CODE, BLOCK-CODE, TEXT-BLOCK-CODE; alias MEMBER-ID
F(JLGAT_ALT_KEY,    0x026b, 14, Text)    // the JLJAT key that VKV0B positions at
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
F(NAME_PART_ENTRY,  0x02e8, 36, Text)    // "@" name parts: entry(n + 1, 36) is JLJEX entry n of JLGEX-RECORD from its kind letter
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

// JLJAS control block and record
F(JLGAS_WRITE_COUNT, 0x12a9, 4, Binary)  // requests since the open
F(JLGAS_OPEN_COUNT, 0x12ad,  2, Binary)
F(JLGAS_STATUS,     0x12af,  2, Text)    // "E " after the close
F(JLGAS_OPEN_SW,    0x12b1,  1, Text)
F(JLGAS_CLOSE_SW,   0x12b2,  1, Text)    // "C": the next request closes the file
F(JLGAS_RECORD,     0x12cf, 84, Text)

// Print file control block and message line
F(PRINT_LINE_COUNT, 0x1323,  3, Packed)
F(PRINT_CLOSE_SW,   0x1328,  1, Text)    // "C": the next X1DISP closes the print file
F(PRINT_OPEN_SW,    0x132b,  1, Text)
F(PRINT_CONTROL,    0x132c,  1, Text)
F(MESSAGE_LINE,     0x132d, 80, Text)    // alias DISPLAY-TEXT

F(GENERATOR_BANNER, 0x13cd, 25, Text)
F(GENERATOR_STAMP,  0x13e6, 20, Text)    // the driver's compile stamp
F(SOURCE_COMPUTER_OPTION,0x13fa, 30, Text)// option A
F(OBJECT_COMPUTER_OPTION,0x1418, 30, Text)// option B
F(COMPUTER_OPTION,  0x1436, 30, Text)    // option C; alias MACHINE-WORD; alias MACHINE-OPTION
F(DIALECT_OPTION,   0x1454, 30, Text)    // option D; alias COBOL-DIALECT; alias LANGUAGE-OPTION
F(PERIOD_OPTION,    0x1472,  3, Text)    // option D col 41; alias LANGUAGE-SUFFIX; alias COPY-STYLE-OPTION
F(SYSTEM_OPTION,    0x1475, 30, Text)    // option E; alias OS-OPTION
F(DATABASE_OPTION,  0x1493, 30, Text)    // option F; alias DATA-BASE-TYPE
F(INSTALLATION_OPTION,0x14b1, 40, Text)  // option G; alias AUTHOR-OPTION
F(SITE_OPTION,      0x14d9, 30, Text)    // option H
F(DISK_DEVICE_OPTION,0x14f7,  4, Text)   // option I
F(TAPE_DEVICE_OPTION,0x14fb,  4, Text)   // option J
F(PRINTER_DEVICE_OPTION,0x14ff,  4, Text)// option K
F(ONLINE_OPTION,    0x1503, 30, Text)    // option L; alias ENVIRONMENT-WORD
F(TP_MONITOR_OPTION,0x1521,  6, Text)    // option P; alias TP-OPTION
F(LANGUAGE_WORD,    0x1527, 15, Text)    // national language of the generated program; alias COUNTRY-OPTION
F(OPTION_DIGIT_1,   0x1536,  1, Text)    // option M; alias COMMENT-OPTION; alias COMMENTARY-LEVEL (with OPTION-DIGIT-2)
F(OPTION_DIGIT_2,   0x1537,  1, Text)    // option M col 41; alias COMMENT-OPTION-2
F(ABEND_OPTION,     0x1538,  8, Text)    // alias ABEND-ROUTINE, first of ABEND-ROUTINE-LIST; alias ABEND-ROUTINE-OPTION
F(ABEND_ROUTINE_LIST,0x1538, 128, Text)  // option 5: routine (8) and four parameters (30 each)
F(ABND1_VALUE,      0x1540, 30, Text)    // filler keywords "ABND1".."ABND4": the four parameters
F(ABND2_VALUE,      0x155e, 30, Text)
F(ABND3_VALUE,      0x157c, 30, Text)
F(ABND4_VALUE,      0x159a, 30, Text)
F(ABEND_LIST_SW,    0x15b8,  1, Text)
F(OPTION_TEXT_1,    0x15b9, 30, Text)    // option 3; alias ABEND-SECTION-NAME; alias ABEND-SECTION-OPTION
F(BEGIN_STORAGE_OPTION,0x15d7,  1, Text) // option 7; alias OPTION-7-SW; alias CDA-OPTION-SW
F(OPTION_TEXT_2,    0x15d8, 10, Text)    // option 6
F(OPTION_NUMBER_1,  0x15e2,  2, Text)    // option N (always "04")
F(OPTION_NUMBER_2,  0x15e4,  2, Text)    // option O
F(EJECT_OPTION,     0x15e6, 10, Text)    // option Q; alias EJECT-WORD
F(EJECT_WORD_2,     0x15f0,  4, Text)    // option Q col 41
F(OPTION_DIGIT_3,   0x15f4,  1, Text)    // option R
F(OPTION_NUMBER_3,  0x15f5,  3, Text)    // option S
F(YES_OPTION_1,     0x15f8,  1, Text)    // option T col 2; alias JLKXX-CALL-SW; alias DISPLAY-CONTROL-OPTION
F(DISPLAY_SET_OPTION,0x15f9,  8, Text)   // option T; alias JLKXX-FILE-NAME; alias DISPLAY-PROGRAM-OPTION
F(JLKXX_PROGRAM,    0x1601,  8, Text)    // option T; alias DISPLAY-PROGRAM-NAME; alias CALLED-MODULES-OPTION
F(INDENT_CAP_SW,    0x1609,  1, Text)    // "X": cap the next deep area code at "4"; alias MARGIN-CAP-SW;
                                         // also DISPLAY-CALL-SWITCH, "X" once VKV8 wrote the display call: one byte, both uses as designed;
                                         // also JLKXX-CALL-DONE-SW, set by the CLOSE generator's display-set call
F(OPTION_U_CHAR,    0x160a,  1, Text)    // option U
F(OPTION_FLAG_1,    0x160b,  1, Text)    // option X; alias OPTION-X-CHAR
F(BATCH_CBL_LINE,   0x160c, 60, Text)    // option 1; alias COMPILER-OPTIONS-LINE-1
F(CICS_CBL_LINE,    0x1648, 60, Text)    // option 2; alias COMPILER-OPTIONS-LINE-2
F(OPTION_PRINT_LINE,0x1685, 22, Text)    // option 4; between quotes at 0x1684 and 0x169b
F(YES_OPTION_2,     0x169c,  1, Text)    // option Y; alias OPTION-Y-SW

// Get/put (VKS5)
F(SCREEN_IO_OPTION, 0x0049,  1, Text)    // card column 62: "1" or "2" screen input options

// Database access generator (VKSEX): statement steps
F(SSA_STACK_SW,     0x004c,  1, Text)    // card column 65: "1" records the SSA stack of DL/I calls
F(EXT_INIT_OPTION,  0x00d1,  1, Text)    // "Y": no external-initialisation block in file opens

// Data-name owner resolver (VKWPX) and its browse restorer (VKWSX)
F(SAVED_JLGAB_KEY,  0x007a, 14, Text)    // JLGAB-RECORD-KEY kept by VKWPX, read again by VKWSX

F(CONTROL_CARD_COL_66, 0x004d, 1, Text)  // column 66 of the first control card: "1" takes the IMS message blocks XU139 and XU137
#undef F
}  // namespace vrx
