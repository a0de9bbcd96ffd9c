// GEN-WORK-AREA (record 5): TEMPLATE-LINE, KEY-NOT-FOUND-SW and the
// generators' work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::GenWork, off, len, Enc::enc};

F(SPILL_VALUE_SW,   0x004e,  1, Text)    // "X": a table unit's first level-05 layout line is not "05C"
F(INCLUDED_CODE_SW, 0x004f,  1, Text)         // "X": a "PR" or "PW" record made VKRIX include the access section's code
F(LABEL_PENDING_SW, 0x0050,  1, Text)         // "X" between a "GO" request for designer lines and its label
F(FIELD_XX_MARK,    0x0056, 30, Text)    // "X@@@@@": FLDXX operands drop their first 6 characters; alias FLDXX-VALUE
F(FIELD_ZZ_MARK,    0x0074, 30, Text)    // "Z@@@@@": FLDZZ likewise; alias FLDZZ-VALUE
F(FIELD_ZX_MARK,    0x0092, 30, Text)    // "ZX@@@@": FLDZX likewise; alias FLDZX-VALUE
F(HEADER_USING_SW,  0x0002,  1, Text)    // procedure header: the program's S1 option exists
F(HEADER_R8_SW,     0x0003,  1, Text)    // procedure header: an R8 option that is not POINTER (not IDMS)
F(ENTRY_NAME,       0x0004, 10, Text)    // entry-point name of the procedure header, in quotes
F(PASSED_AREA_NAME, 0x000e, 30, Text)    // S1 option text 1-30
F(HEADER_KIND,      0x002c,  1, Text)    // " " PROCEDURE DIVISION., "P" ... USING, "E" with an ENTRY line
F(STATUS_CHECK_SW, 0x002d,  1, Text)         // "N": the section-start status check is off for the run; alias STATUS-CHECK-SWITCH
F(FAMILY_WORD_SW,   0x002e,  1, Text)    // "X": template lines may hold family placeholder words
                                         // also PROCEDURE-STARTED-SW, set by VKRCX at the procedure division: one byte, both uses
F(MULTI_STATEMENT_SW, 0x0035, 1, Text)   // "X" while VKVEX generates several statements for one
F(TRANSACTION_CODE, 0x00b1,  9, Text)    // option R9, else from PROGRAM-ID-NAME or the program name (VKR1)
F(TRANSACTION_ID,   0x00ba, 11, Text)    // TRANSACTION-CODE between quotation marks (VKR1)
F(IO_PCB_AREA_SW,   0x0155,  1, Text)    // "X" after a USING line IO-PCB-AREA
F(SELECTION_FOUND_SW, 0x03ae,  1, Text)       // "X": the access object was found in the program's object lists
F(ACCESS_TYPE_LETTER, 0x0408,  1, Text)  // type letter of the design group VKRGX resolved for the access record; alias OBJECT-KIND
F(EDIT_FORMAT,      0x0428, 14, Text)    // VKU8: edit format of the date item (JLJAR or PRESET-EDIT-FORMAT)
F(PRESET_EDIT_FORMAT, 0x0436, 30, Text)   // blanked at the end of each VKR8 unit pass
F(DATE_SEPARATOR,   0x0455,  1, Text)    // VKU8: first of "/", ".", ":", "-", "," in EDIT-FORMAT, or blank
F(QUOTE_OPEN,       0x0457,  1, Text)         // quote before a two-character value
F(QUOTE_CLOSE,      0x045a,  1, Text)         // quote after it
F(QUOTE_PAIR,       0x045b,  3, Text)    // a quote, a blank for the caller's letter, a quote; alias QUOTED-LETTER
F(IDMS_RECORD_SW,  0x045e,  1, Text)      // "X" for IDMS record items; alias DBL-ACCESS-SW; alias DB-SECTION-SW
F(G_KIND_ACCESS_SW, 0x045f,  1, Text)    // "X": a file record of the program has access kind GS or GI (VKR1); alias DISPLAY-SECTION-SW
F(SLOT_A_NAME,      0x0460, 30, Text)    // record name the "A@@@@-" slot takes; alias OBJECT-DATA-NAME
F(FCTNM_VALUE,      0x047e, 30, Text)    // filler keyword "FCTNM"
F(FILE_KEYS_SW,     0x049d,  1, Text)    // "X": the current file is of a keyed kind (VKRGX); alias KEYED-FILE-SWITCH
F(ERROR_SECTION_SW, 0x049e,  1, Text)    // "X": the program needs the G-ACC-ERRORS section
F(KEY_PART_COUNT,   0x049f,  1, Text)    // key parts of a keyed READ, one digit: "1" or more reads with KEY IS; alias KEY-SEQUENCE-DIGIT
F(KEY_DATA_NAME,    0x04a0, 30, Text)    // key data name of the current file, or a name-register word; alias RECORD-KEY-NAME
F(ALIGNED_SW,       0x0517,  1, Text)    // "Y": set by a P card's alignment word
F(WSCPY_SW,         0x0518,  1, Text)    // "X": "WSCPY" takes WSCPY-VALUE
F(INCLUDE_OWNER_NAME, 0x0550, 30, Text)   // owner of an SQL include member, for VKT4B; alias COPY-ITEM-NAME
F(COPY_MEMBER_NAME, 0x056e, 30, Text)    // member of the COPY line VKT4B prepares; alias INCLUDE-MEMBER-NAME
F(CICS_GROUP_SW,   0x058d,  1, Text)      // set by the CICS group-item step; blanked below level 16
F(KEY_NOT_FOUND_SW, 0x0592, 11, Digits)  // "00000000000" found, "00000000001" not found
F(TEMPLATE_SAVE,    0x059d, 132, Text)   // TEMPLATE-LINE kept by the comment writers; alias SAVED-LINE
F(TEMPLATE_LINE,    0x0621, 132, Text)   // the template line being filled
F(ATTRIBUTE_CODE,   0x06a5,  2, Text)    // record kind that G5X and G9X position at; alias POSITION-CODE; alias LOOKUP-KIND
F(JLGAD_KIND_SAVE,  0x06a7,  2, Text)    // JLGAD-RECORD characters 11-12, kept by RJLJAT
F(RT_RECORD_TEXT,   0x06aa, 60, Text)    // text 33-62 of the last RT record and 30 blanks
F(COMMENT_RECORD_TYPE, 0x06e6, 2, Text)  // record type whose comment records VKWJXA copies ("DM", "DN")
F(DESIGN_LINE,      0x06e8, 71, Text)    // five lead characters and the text of a VKT1D line
F(DESIGN_LINE_TEXT, 0x06ed, 66, Text)    // the design text after its operation word
F(GEN_PROGRAM_NAME, 0x0737,  8, Text)    // the program being generated; alias PROGRAM-NAME
F(DISPLAY_SET_NAME, 0x073f, 20, Text)    // text of the program's D1 record; alias PROGRAM-TYPE
F(UPGM_VALUE,       0x0753, 30, Text)    // filler keyword "UPGM@"; alias PROGRAM-ID-NAME
F(MESSAGE_LENGTH_WORD, 0x09b1,  4, Digits)  // message length of the program's "R0" record
F(SCREEN_FILLER_LENGTH, 0x09b5, 4, Digits) // FILLER-LENGTH-WORK of the screen work area: the length its FILLER items still cover
F(TP_ACCESS_SW,     0x09c0,  1, Text)    // "X": the program has an access of kind TP (VKR1)
F(CURSOR_POSITION_SW, 0x09ec,  1, Text)   // "Y" when the unit has a cursor field
F(ISPF_FILLER_FLAG_SW, 0x09f1,  1, Text)  // ISPF filler switch of the item steps
F(ISPF_FLAG_COUNTER, 0x09f7,  3, Digits)  // ISPF flag items of the current screen line
F(ISPF_FLAG_PREFIX, 0x09fa,  2, Text)     // first 2 characters of the current ISPF screen line name
F(ALIGNMENT_WORD,   0x0a01, 11, Text)    // P card columns 41-51
F(FAMILY_WORD_ONCE_SW, 0x0ca8, 1, Text)  // "Y": family words in the next line; include-line rules; alias VERBATIM-LINE-SWITCH
F(WRITE_AS_IS_SW,  0x0ca9,  1, Text)      // "Y": the item steps write the item unchanged
F(OPTION_HOLD_SW,   0x0cab,  1, Text)    // "X": VKT5 writes no pending SIGN/JUSTIFIED/BLANK option for this item; alias LENGTH-CALL-SW (VKR9E)
F(CONTINUATION_SW,  0x0cac,  1, Text)    // not blank: "-" in column 7; alias CONTINUATION-INDICATOR
F(UNIT_LENGTH,      0x0cad,  5, Digits)  // the unit's "P3" record length, default 00080
F(ISPF_LINE_NUMBER, 0x0cb4,  2, Text)     // number of the current ISPF line; "01" at every unit
F(SCREEN_OBJECT_ENTRY, 0x0cc1, 93, Text)    // entry k: SCREEN_OBJECT_ENTRY.entry(k, 93): name (8), input flag 46, layout flag 47, segments 48-49
F(SEGN_VALUE,       0x1eeb, 11, Text)    // filler keyword "SEGN@"
F(FIELD_DESIGN_LINES_OFF, 0x1efe,  1, Text)    // not blank: designer lines behind a layout field are not translated; blanked after each object
F(SEGL_VALUE,       0x1f00,  4, Text)    // filler keyword "SEGL@"; alias BLOCK-PARAMETER-2
F(SEG_VALUE,        0x1f04,  2, Text)    // filler keyword "SEG@ "; alias SEGMENT-COUNT
F(SEGMENT_COUNTER,  0x1f06,  2, Digits)  // message segment of the layout line
F(IMS_SEGMENTED_SW, 0x1f0a,  1, Text)     // "X": the current IMS message record is laid out by segments
F(QUEUE_UNIT_TABLE, 0x1f0b, 80, Text)    // 10 entries of 8: the CICS units that get queue items
F(QUEUE_UNIT_SW,    0x1f5b,  1, Text)    // "X": the current CICS unit is in QUEUE_UNIT_TABLE
F(MESSAGE_LENGTH_PLUS_SW, 0x1f5c,  1, Text)    // "X": the message length word gets 36 more
F(PFK_SW,           0x1f7b,  1, Text)    // "X": selection word "PFK" for block XP381; alias XT450-SW
F(CURRENT_LINE_NAME, 0x1f97,  2, Text)    // row of the current screen line
F(FILLER_LENGTH_WORK, 0x1f9d,  2, Text)    // blanked after a filler description while LENGTH-CALL-SW is set
F(R4_FOUND_SW,      0x2038,  1, Text)         // "Y" or "N" after the access object's "R4" chain
F(ITEM_BYTE_LENGTH, 0x203c,  3, Packed)  // VKT5: storage bytes of the current item
F(RECORD_FORMAT,   0x2082,  1, Text)      // record format of the current file: "F", "V" or "U"
F(ACCESS_KIND,      0x2083,  7, Text)    // access kind of the current file or object; alias FILE-ACCESS-KIND; alias ACCESS-KIND-WORD
F(LOGICAL_RECORD_SW, 0x208a,  1, Text)        // "L": the access object is an IDMS logical record (its "R2" option); alias ACCESS-KIND-MODIFIER
F(LR_UNIT_COUNT,    0x208c,  2, Digits)  // units whose access kind modifier is "L"
F(OTHER_UNIT_COUNT, 0x208f,  2, Digits)  // the other units without TP monitor
F(ACCESS_QUALIFIER, 0x2091, 6, Text)    // qualifier of the current unit's access kind; "NO": the unit has no record layout
F(FILE_TP_WORD,     0x2097,  6, Text)    // the current file's TP word; alias TP-MONITOR (of the unit); alias TP-CONTEXT-WORD
F(DATABASE_KIND,   0x209d,  6, Text)      // database kind of the current unit ("DB2", "DLIDB2", "ORACLE", "SYBASE")
F(GEN_TABLE_SW,     0x20a3,  1, Text)    // first of nine switches B..J: a file record resolves to table VRGTB..VRGTJ
F(SMAP_VALUE,       0x20ac,  8, Text)    // filler keyword "SMAP "
F(MAPST_VALUE,      0x20b4,  8, Text)    // filler keyword "MAPST"
F(PERIOD_PAIR,      0x20bc,  2, Text)    // closing periods VKRJX accepts; start value ".."; its second character is PERIOD-CHARACTER (VKT5)
F(HYPHEN_CHARACTER, 0x20be,  1, Text)    // hyphen VKT5 puts between a unit prefix and a name; start value "-"
F(REDEFINES_CONTINUATION_SW, 0x20bf, 1, Text) // "X": VKT5 wrote a REDEFINES line, the entry line shows "~~" and the object
F(FRAME_CALL_SW,   0x20c8,  1, Text)      // "X" while VKRCX calls VKR8
F(S5_VALUE,         0x20cd,  4, Text)    // option S5 value, four digits (VKR1)
F(LOCATE_MODE_SW,   0x20d6,  1, Text)    // "L": the program's R2 option names LOCATE mode (VKR1)
F(IDMS_MODE,        0x20d7, 23, Text)    // text of the IDMS "MODE IS" clause
F(PROGRAM_STYLE,    0x20ef, 20, Text)    // TARVO, AUTO, SCRATCHPAD, CALLED, PSEUDO or a LOCATE name; alias CONVERSATION-OPTION
F(IMS_PROGRAM_KIND, 0x2103, 20, Text)    // PSEUDO or CALLED
F(PY_TABLE,         0x2117, 38, Text)    // entry 1 of 15: PY-NAME (30) and PY-OWNER (8), built by VKR1
F(PY_COUNT,         0x2351,  2, Binary)  // last PY-TABLE entry filled; 16 after the qualification step
F(PY_SECOND_TEXT,   0x2353, 78, Text)    // text of the second record of the program's PY group and 12 blanks
F(MESSAGE_PERFORM_SW, 0x23a7, 1, Text)   // blanked at every statement; "X" set by VKVEX, read by VKV8
F(UNIT_DESCRIPTION, 0x23a8, 50, Text)     // description of the current unit, set by VKRGX
F(IDMS_SCHEMA_WORD, 0x23da, 11, Text)         // first 11 text characters of the access object's "C1" record
F(SEGMENT_NAME_WORK, 0x23e5,  5, Text)        // record (segment) name of the access object from its "R4" chain
F(SEGMENT_PREFIX_WORD, 0x23ea,  5, Text)      // its copy for the "R2" and "R8" tests
F(OBJECT_RECORD_NAME, 0x23ef,  5, Text)       // design name of the access object VKSEX writes
F(SAVED_DESIGN_KEY, 0x23f4, 14, Text)         // the access object's JLJAD key, kept around a group search
F(SAVED_DESIGN_KEY_2, 0x2402, 14, Text)       // the key of the record read last, kept with it
F(PCB_NUMBER_SW,    0x2410,  1, Text)         // "X": the access object has a PCB number
F(PCB_NUMBER,       0x2411,  5, Digits)       // its PCB number, "00000" when none
F(PCB_SUBSCRIPT,    0x2416,  2, Digits)       // PCB subscript of the access entry, "01" at its start
F(MP_LINE_SW,       0x2418,  1, Text)    // "X": VKR9D met an "MP" line of an IMS layout
F(DOMAIN_ITEMS_SW, 0x2419,  1, Text)      // "X": the unit's items come from DOMAIN-WORK-AREA (VKR9F)
F(MP_NUMBER,        0x241b,  3, Text)    // "0" and the two characters after "MP"
F(VERIFY_OPTION_SW, 0x241e,  1, Text)    // "Y" or "N" from the field's "MA" line
F(PASS_MODULE_CODE, 0x242f,  5, Text)    // module whose what-to-pass area VKRCX3 writes (R2 text 33-37); blank: none; alias PROGRAM-PREFIX (XV blocks)
F(PASS_NAME_PREFIX, 0x2434,  5, Text)    // data-name prefix of that module's pass area (R2 text 41-45)
F(CSIZE_VALUE,      0x2439,  5, Text)    // filler keyword "CSIZE"; alias COMMAREA-SIZE
F(NAME_LENGTH,     0x2440,  5, Digits)    // length of ITEM-NAME without trailing blanks (VKRFX)
F(RDFLD_VALUE,      0x2494, 40, Text)    // filler keyword "RDFLD"
F(SRBA_VALUE,       0x24bc,  3, Text)    // filler keyword "SRBA "; alias NUMBER-TEXT
F(SRRN_VALUE,       0x24bf,  3, Text)    // filler keyword "SRRN "
F(GTEQ_VALUE,       0x24c2,  4, Text)    // filler keyword "GTEQ "
F(STORED_LINE_1,    0x24c6, 66, Text)    // filler keyword "VR001" takes the whole line
F(STORED_LINE_2,    0x2508, 66, Text)    // "VR002"
F(STORED_LINE_3,    0x254a, 66, Text)    // "VR003"
F(MISC1_VALUE,      0x258c,  5, Text)    // filler keyword "MISC1"; alias MISC1-OPERAND; alias XV-WORD
F(MISC2_VALUE,      0x2591, 30, Text)    // "MISC2"; alias MISC2-OPERAND
F(MISC3_VALUE,      0x25af, 30, Text)    // "MISC3"; alias MISC3-OPERAND
F(MISC_VALUE,       0x25cd,  5, Text)    // "MISC@"; alias BLOCK-PARAMETER-1; alias OPEN-DIRECTION
F(DATA_WORD_DIGITS, 0x25d2,  3, Text)    // "000": no selection word "DATA" for block XP380; alias TRANSACTION-CODE-COUNT
F(IMSC_VALUE,       0x25d5,  8, Text)    // "IMSC@"
F(RECORD_CLAUSE,    0x25e2, 30, Text)    // clause after the name of an 01 record line
F(ACCESS_KEY_PREFIX,0x2605,  5, Text)    // first five characters of the record of the last keyed access statement (VKVEX); alias LAST-ACCESS-PREFIX
F(ASTERISK_LINE,    0x260a, 80, Text)    // all "*"
F(COMMENT_OPEN_LINE,0x260a, 40, Text)    // first half of ASTERISK-LINE: opens an unboxed comment
F(COMMENT_CLOSE_LINE,0x2632, 40, Text)   // second half: closes it
F(ASSIGN_NAME,      0x265a, 12, Text)    // external name of the current file (P7 text 33-44); alias REPORT-CLASS
F(RECORD_AREA_NAME, 0x2666, 30, Text)    // PT text 1-30; alias RECORD-LAYOUT-NAME
F(SELECT_NAME,      0x2684, 30, Text)    // name after SELECT; alias FILE-OPERAND; alias ASSIGN-NAME-BASE
F(RECORD_QUALIFIER, 0x26a2, 30, Text)    // qualifier of key names of a record layout; alias FILE-RECORD-NAME
F(LINE_AREA_CODE,   0x26f3,  1, Text)    // "0".."5"+: where the text starts; aliases INDENT-LEVEL, LINE-MARGIN; alias OUTPUT-INDENT
F(FIXED_INDENT_SW,  0x26f6,  1, Text)    // not blank: text in columns 12-72; aliases CONTINUATION-LAYOUT-SWITCH, WIDE-DATA-LINE-SW
F(VERB_TOTAL_DISPLAY,0x26f7,  9, Digits) // divisor of the verb percentages; alias FIELD-LENGTH (edit pictures)
F(DECIMAL_COUNT,   0x2700,  9, Digits)    // decimal digits of an edit picture being built
F(DOMAIN_FIELD_SW,  0x2709,  1, Text)    // alias ITEM-CLASS-SWITCH (operand measuring); alias DOMAIN-CLASS-FLAG; alias DOMAIN-CLASS-SW
F(DIGIT_FIX_FIELD,  0x2709,  3, Text)    // number VKRK7 tidies (overlaps DOMAIN-FIELD-SW)
F(NUMBER_WORK_2,   0x270a,  2, Text)      // first two characters of a clause text; the number VKRK7 tidies (inside DIGIT-FIX-FIELD); alias TWO-DIGIT-WORK; alias ACCESS-VERB-CODE
F(ATTRIBUTE_TEST_FIELD, 0x270c, 3, Text) // VKV1: first 3 characters of the MOVE source, quotes as X'9B'; alias CLAUSE-TEXT-HEAD; alias SITE-PREFIX
F(SHORT_PROGRAM_CODE, 0x2712,  4, Text)  // characters 1, 2, 4 and 5 of PROGRAM-NAME
F(PROGRAM_PREFIX_COPY,0x2716,  5, Text)  // first five characters of the program name, end of job; alias MESSAGE-BLOCK-CODE; alias LEVEL-SEGMENT
F(SLOT_CODE,        0x2720,  6, Text)    // name-class slot found ("A@@@@@" ...)
F(PICTURE_CODE_WORK, 0x2733,  8, Text)    // picture code of the decoded design line and a blank; alias DATE-FORMAT
F(SLOT_QUALIFIER_WORK, 0x273b, 9, Text)  // qualifier of the slot; alias LINE-ATTRIBUTE-WORK
F(SLOT_SUFFIX,      0x2744, 11, Text)    // characters after the slot up to a blank or period; alias TP-CLAUSE-WORK
F(SCREEN_TEXT_SW,   0x06a9,  1, Text)    // "H" or "F": JLJAD texts of VKV0C go through VKVXZA
F(LOOP_STYLE_CODE, 0x0730,  1, Text)         // "F" or "P": DO loops are generated out of line
F(LIBRARY_MODE,    0x073f, 10, Text)         // "UPDATELIB": sections are numbered 50; first half of DISPLAY_SET_NAME
F(IMS_PSEUDO_SW,    0x243e,  1, Text)    // "X": IMS program in pseudo-conversational mode; alias PSEUDO-CONVERSATION-SW
F(XP_OWNER_NAME,    0x276a, 20, Text)    // when not blank, XP861-XP863 records set XP-RECORD-SW; alias SEGMENT-PCB-WORD
F(OPERAND_2_SAVE,   0x277e, 21, Text)    // statement operand 2 (21) kept by VKR1E around its message step; alias KEY-OPTION (20, and its 21st character)
F(W_QUALIFY_SAVE,   0x2793, 30, Text)    // W-QUALIFY-NAME before the W qualification; alias UNSUFFIXED-NAME
F(FIRST_CARD_SAVE,  0x2812, 100, Text)
F(TEXT_WORK,        0x28d8, 150, Text)   // aliases WORK-LINE, NAME-BUILD-AREA; alias BUILT-NAME-AREA
F(SQUEEZE_WORK,     0x296e, 150, Text)
F(SQUEEZE_LIMIT,    0x2a04,  2, Binary)  // 130; aliases WORK-LINE-LENGTH, NAME-BUILD-LENGTH
F(ENCLOSE_WORK,     0x2a06, 150, Text)
F(SAVED_ITEM_NAME,  0x2a9c, 30, Text)    // ITEM-NAME kept while a queue unit's "Q6" name is measured
F(AIXKY_VALUE,      0x2b6e, 36, Text)    // filler keyword "AIXKY"
F(AIXPT_VALUE,      0x2b92, 30, Text)    // filler keyword "AIXPT"
F(TRAN_COUNT_DIGIT, 0x2bb0,  1, Text)    // first character of the program's "R9" record
F(LEVEL_WORK,      0x2bb3,  2, Digits)    // a level plus 1; alias POSITION-WORK (VKREX)
F(SIZE_WORK,        0x2bb5,  3, Digits)  // 034 less the transaction-code count; 025 when the count is no number; alias POSITION-NUMBER (VKREX)
F(ZERO_FILL_FIELD,  0x2bb8,  4, Text)    // VKRK8; aliases CONVERT-LENGTH-WORK, FILLER-LENGTH
F(NUMBER_WORK,      0x2bbc,  5, Text)
F(WORK_LENGTH,      0x2bc1,  6, Text)    // a table unit's "P3" length as text, for its work area
F(SEQ_FILE_SW,      0x2bc7,  1, Text)    // "X": a file record of the program has access kind SEQ or TAPE (VKR1)
F(LINE_SEQUENCE,    0x2bc8,  6, Digits)  // sequence number of the generated lines; alias SOURCE-LINE-NUMBER
// Contents table: 500 entries of 46 (title 30, line number 7, level 1,
// keyword 8); entry 1 is the work entry the put-line request fills.
F(COMMENT_LINE,     0x2bce, 62, Text)    // COMMENT-LINES: 50 entries of 62, "X"-filled = empty
F(COMMENT_STYLE,    0x37ea,  1, Text)    // "2": the pending comment is boxed
F(COMMENT_STYLE_SAVE,0x37eb,  1, Text)   // COMMENT-STYLE kept around a length comment
F(FULL_NAME_SW,     0x37ec,  1, Text)    // "X": VKT4 uses the built data name
F(CONTENTS_TABLE,   0x37ed, 23000, Text)
F(CONTENTS_ENTRY,   0x37ed, 46, Text)    // entry n: CONTENTS_ENTRY.entry(n, 46)
F(CONTENTS_TITLE,   0x37ed, 30, Text)    // blank: the line's first 30 characters; alias XREF-NAME; alias AREA-NAME
F(CONTENTS_LINE_NUMBER, 0x380b, 7, Digits)
F(CONTENTS_LEVEL,   0x3812,  1, Text)    // digit; not "0": record a contents entry; alias XREF-KIND; alias AREA-NAME-KIND
F(CONTENTS_ENTRY_KEYWORD, 0x3813, 8, Text)
F(CONTENTS_COUNT,   0x91c5,  5, Digits)  // entries recorded, entry 1 included; start value 1
F(CONTENTS_KEYWORD, 0x91ca,  8, Text) // alias XREF-USAGE-WORD; alias DIVISION-MARK
F(PREFIX_TABLE_ENTRY, 0x9584, 15, Text)       // entry n: PREFIX_TABLE_ENTRY.entry(n, 15): prefix (5), replacement prefix (5), record name (5); 40 entries
F(PREFIX_TABLE_INDEX, 0x97e6,  5, Digits)     // index into the prefix table
F(ENTRY_WORD,       0xa87b,  6, Text)    // "ENTRY " when the R2 text holds ENTRY in positions 17-22
F(X4_FILE_ORDER_SW, 0xd775,  1, Text)    // "X": the next X4 lookup takes the key of the record read;
                                         // also SEARCH-KEY-SWITCH ("X": developer-specified search keys): one byte,
                                         // both uses as designed; VKX7 does not set it for the X4 trace;
                                         // also SS-SWITCH ("X" after an "SS" statement)
F(R0_VALUE,         0xd77c,  5, Text)    // option R0 value as VKR8IA leaves it
F(FAMILY_WORD_OFF_SW, 0xd8bb, 1, Text)   // "Y": never replace family words
F(SCAN_POSITION,    0xd8bc,  2, Binary)  // backward period scan of TEMPLATE-LINE; also GENAME's splice counter; alias LINE-END-POSITION
F(LARGEST_SCREEN_SIZE, 0xd8a2, 4, Digits) // the largest screen size of SCREEN-TABLE
F(CONTENTS_SUB,     0xd8c0,  2, Binary)    // alias ACCESS-TABLE-INDEX; alias ACCESS-ENTRY-NUMBER
F(TABLE_INDEX,      0xd8c2,  2, Binary)  // FILE-OPTION-TABLE entry the OPEN generator found, 0 when none
F(CARD_SCAN_INDEX,  0xd8d0,  2, Binary)  // 5-card scan; alias PICTURE-INDEX; alias NAME-LENGTH-WORK
F(CARD_STORE_INDEX, 0xd8d2,  2, Binary)
F(CATALOGUE_LINE_INDEX,0xd8da,  2, Binary)// catalogue text lines VKX8 has read
F(HELD_COMMENT_COUNT, 0xd8dc, 2, Binary) // statement generator: comment lines held for VKT1A (insertion index)
F(COMMENT_LINE_INDEX,0xd8e2,  2, Binary)
F(R8_NAME_COUNT,    0xd8e4,  2, Binary)  // alias WORK-INDEX-1 (source-item table entry number)
F(QUEUE_TABLE_INDEX, 0xd8ee, 2, Binary)  // entry of QUEUE-UNIT-TABLE being compared
F(START_SEQUENCE,   0xd8f9,  3, Packed)  // set by VKRCX; where the statement loop starts
F(COMMENT_SUPPRESS_MODE,0xd8fc,  1, Text)// not blank: a suppressed comment block is dropped
F(ACCESS_ENTRY_INDEX,0xd908,  2, Binary) // access-table entry VKRGX2 reached
F(RECORD_ITEM_COUNT,0xd910,  2, Binary)  // record-description counter, reset per record
F(COMMENT_SUPPRESS_SW,0xd912,  1, Text)  // not blank: VKT1A looks at RECORD-ITEM-COUNT first
F(SCREEN_OBJECT_INDEX, 0xd917,  2, Binary)  // alias SCREEN-TABLE-INDEX
F(CLEAR_DONE_SW,    0xd93b,  1, Text)    // "Y" once the ISPF clear sections of the run are written

// Get/put field loops (VKS5)
F(FIELD_PARAGRAPH_NUMBER, 0x0052, 3, Digits) // numbered paragraphs of the get/put field loops, from "100"; alias PARAGRAPH-NUMBER
F(NUMBERED_PARAGRAPH_SW,0x0055, 1, Text) // "X": the field-description programs ask for a numbered paragraph
F(SEPARATOR_COUNT,  0x0427,  1, Text)    // separators in the target's display mask, one digit (VKWUX)
F(SEPARATOR_LITERAL,0x0454,  3, Text)    // quoted separator (VKWUX) or quoted verify code; DATE_SEPARATOR is its middle character; alias QUOTED-CHARACTER, QUOTED-X
F(CLEAR_GROUP_WORK, 0x0cb8,  2, Text)    // group number of the occurrence being cleared (ISPF clear)
F(CLEAR_GROUP_PREFIX,0x1e97, 2, Text)    // first two characters of the group being cleared
F(CLEAR_OCCURS,     0x1e9d,  2, Text)    // first two characters of the current group's FIELD-I-OCCURS (ISPF clear)
F(SEGMENT_LOOP_MARK,0x1f21,  2, Text)    // blanked at the start of a field loop and a segment; overlaps QUEUE_UNIT_TABLE entry 3, characters 7-8
F(SKIP_FIELD_NAME,  0x1f5d, 30, Text)    // layout field the get loop passes over; blank: none
F(RECEIVE_VERIFY_MARK,0x2035, 1, Text)   // "Y" before a numeric verification block, "N" at the end of a field loop
F(CLEAR_FIELD_NAME, 0x26c0, 50, Text)    // field being cleared (its first 30 characters are FIELD-NAME)
F(CLEAR_EDIT_LETTER,0x26f2,  1, Text)    // first character of the cleared field's edit type
F(CLEAR_OBJECT_SW,  0xd938,  1, Text)    // blanked for each screen of the ISPF clear sections

// Database access generator (VKSEX): statement steps
F(EXTEND_SW,        0x0001,  1, Text)    // "X": a "VS" access object has a "PE" record (opened EXTEND in pass B2)
F(KEY_FOUND_SW,     0x0051,  1, Text)    // "X": the key KEY-OPTION names was found (DL/I key-value moves)
F(SSA_LEVEL_COUNT,  0x0773,  2, Digits)  // SSA level table: levels in use
F(SSA_LEVEL_INDEX,  0x0775,  2, Digits)  // SSA level table: level being written
F(SSA_SEGMENT_NAMES,0x0777,120, Text)    // SSA level table: 15 segment names of 8
F(SSA_QUALIFIERS,   0x07ef,450, Text)    // SSA level table: 15 qualifiers of 30
F(RECORD_LENGTH_WORK,0x23a1, 5, Text)    // text 1-5 of the access object's "P3" record
F(OPEN_SW_NAME,     0x2452, 30, Text)    // open switch the data-base open tests
F(VSAM_INDEX_WORD,  0x2091,  6, Text)    // "NO": the VSAM index is not used
F(QUEUED_KEY_MOVES, 0x91d2,930, Text)    // 15 statement requests of 62 written after the DL/I call
F(PATH_GROUP,       0x97ec,212, Text)    // 20 groups: used flag, 15 entries of 14 (segment word 5, level word 4)
F(LEVEL_LIST,       0xa891,600, Text)    // level list group n: LEVEL_LIST.entry(n, 600), 15 levels of 40
F(STATUS_LIST,      0xd794,135, Text)    // status-code list of an access: 15 x (segment word 5, level word 4)
F(GROUP_LIST,       0xd81b,135, Text)    // one path group's entries in the form of STATUS-LIST

// Field attribute records (VKR9D)
F(ATTRIBUTE_TEXT,   0x27d0, 66, Text)    // text of the attribute record VKR9D is handling
F(ISPF_FILLER_SW_2, 0x09f2,  1, Text)    // "Y": the next ISPF field record is itself named FILLER or unnamed (VKR9D); ISPF-FILLER-SW-1 is ISPF_FILLER_FLAG_SW
F(PRINTER_DEVICE_SW,0x2429,  1, Text)    // "X": an IMS access's O5 option names device 3270P or SCS1 (VKRGX)
// Program frame generator: access-type resolver, access-kind steps, item
// length and repeated-item fillers
F(HV_ACCESS_NAME,   0x003e, 16, Text)    // C1 text 1-16 of an access of kind HV (VKRGX)
F(P9_PER_SW,        0x0519,  1, Text)    // "X": a P9 option under copy style PER names NO-01 or has text at 3-32 (VKRGX)
F(MESSAGE_LENGTH_REQUEST_SW, 0x09b9, 1, Text) // "X" while VKS3 has VKRGX raise MESSAGE-LENGTH-WORD
F(LINE_NUMBER_WORK_2, 0x09be, 2, Text)   // second line counter of a screen layout, advanced by VKRDXC
F(LINE_NUMBER_SAVE, 0x0cb6,  2, Text)    // ISPF-LINE-NUMBER before VKRDXC advanced it
F(REPEAT_COUNTDOWN, 0x0cbd,  2, Text)    // lowered by VKRDXC when numeric, else blanked
F(FILLER_NAME_COUNTER, 0x2036, 2, Digits) // number of the last FILLER that VKRDXD named
F(P8_OPTION_LITERAL, 0x2445, 13, Text)   // P8 text 1-10 between template quotes "!" (VKRGX)
F(FILE_EXTERNAL_NAME, 0x2470, 25, Text)  // external name of the file: file-usage 35-58, P7 text 1-25, else the J prefix in quotes
F(RECORD_USE_WORD_1, 0x2489,  6, Text)   // file-usage text 23-28 (VKRHX)
F(RECORD_USE_WORD_2, 0x248f,  5, Text)   // file-usage text 29-33 (VKRHX)
F(IDMS_C1_CODE,     0x9576,  4, Text)    // IDMS record code: C1 text 1-4 zero-filled, kept when not all digits (VKRGX); alias IDMS-AREA-CODE (VKWPX)
F(P7_OPTION_PREFIX, 0xa881,  5, Text)    // P7 text 1-5 (VKRGX)
F(STORAGE_SIZE_SW,  0xa88f,  1, Text)    // "X": VKRDXB counts packed and binary items by their storage size

// Data-name owner resolver (VKWPX)
F(IDMS_ELEMENT_PREFIX, 0x9575, 5, Text)  // "G" and a four-digit number; positions 2-5 are IDMS-C1-CODE (alias IDMS-AREA-CODE)
F(OWNER_PREFIX_1,   0x957a,  5, Text)    // IDMS-ELEMENT-PREFIX as it stood after operand 1 was resolved
F(OWNER_PREFIX_2,   0x957f,  5, Text)    // the same for operand 2

// Edit-move and edit-type generators (VKWVX, VKWUX, VKWWX2)
F(SENTENCE_END_SAVE,0x04be,  1, Text)    // VKWVX: SENTENCE-END as the edit move came in
F(CENTURY_TARGET_SW,0x058e,  1, Text)    // "X": the edit move's target has a four-digit year, its source not
F(SUFFIX_NAME_L,    0x1f9f, 50, Text)    // VKWWX2: the operand's "-L" name with its subscript
F(SUFFIX_NAME_E,    0x1fd1, 50, Text)    // VKWWX2: the "-E" name
F(SUFFIX_NAME_F,    0x2003, 50, Text)    // VKWWX2: the "-F" name
F(LOOKUP_EDIT_TYPE, 0x272c,  7, Text)    // VKWUX1 result: edit type, "X", "9", "N" or "E" (not found)
F(LOOKUP_EDIT_MASK, 0x275c, 14, Text)    // VKWUX1 result: the dictionary's display mask
F(PREFIX_TABLE_COUNT,0x97e1, 5, Digits)  // entries in use in PREFIX_TABLE_ENTRY

// Reports section generator (VKS1, VKS1A)
F(FIELD_SUFFIX,     0x072f,  3, Text)    // "-", the current line type and FIRST-LINE-SW (shares 1841 with LOOP-STYLE-CODE)
F(LEVEL_WORD,       0x0732,  2, Text)    // "L1".."L9" of a control word; its second character is LEVEL-DIGIT
F(CONVERSION_TARGET,0x0409, 30, Text)    // target name handed to VKWUX for a component move

F(GET_PUT_PERFORM_SW, 0x0034, 1, Text)   // "X" from VKVEX: the get/put is done by PERFORM of the G-GET-/G-PUT- paragraph
F(SP_LIST_OPEN,     0xa890,  1, Text)    // "X" while an SP list is being collected
F(LINKAGE_POINTER_MODE, 0x0591, 1, Text) // "X" linkage items through BLL cells, "P" through pointers (VKRCX)
F(SCREEN_TABLE_COUNT, 0x0cbf, 2, Binary) // entries of the program's screen table (SCREEN_OBJECT_ENTRY)
F(SCRATCHPAD_FIRST_KIND, 0x20c9, 1, Text) // "Y" the first S6 record names a master scratchpad, "N" a user one (VKRCX)
F(SCRATCHPAD_MASTER_REC_SW, 0x20ca, 1, Text) // "X": an S6 record names a master scratchpad
F(SCRATCHPAD_USER_REC_SW, 0x20cb, 1, Text)   // "X": an S6 record names a user scratchpad
F(WORK_TABLE_POINTER_SW, 0x23a6, 1, Text) // "X": a CICS program gets the work table's pointer areas
F(DLI_BLOCK_CODE,   0x25dd,  5, Text)    // stored DL/I interface block ("XP156")
F(R8_NAME,          0xa886,  8, Text)    // characters 3-10 of the program's R8 option text (VKRCX)
F(R8_FLAG,          0xa88e,  1, Text)    // character 33 of the program's R8 option text (VKRCX)
F(IDMS_DC_AID_SW,  0x20ee,  1, Text)    // "X": the IDMS-DC program needs the DC AID condition names
F(MODULE_COPY_NAME, 0x20c0,  8, Text)    // module whose pass area VKRCX3 writes (scratchpad areas)
F(SCRATCHPAD_USER_SW, 0x20cc, 1, Text)   // "X" once SCRATCHPAD-USER-AREA has been written
F(DIGIT_WORK,       0x2bb0,  1, Text)    // one-digit work field (VKSGX: checkpoint area number); overlaps TRAN-COUNT-DIGIT
F(NAME_TABLE_INDEX, 0xd8ca,  2, Binary)  // subscript of FRAME-TABLE-AREA name entries; VKSGX also counts record kinds in it

// Statement scanner (VKR1E): SSA paths, set searches and the message table.
F(SET_SEARCH_COUNT, 0xd771,  2, Binary)  // set searches (SS statements), at most 20
F(SET_SEARCH_ITEM_COUNT, 0xd773, 2, Binary) // items of the current set search, at most 15
F(SSA_TABLE_USED_SW, 0xd776, 1, Text)    // "X" once the program has an SP statement
F(SSA_PATH_COUNT,   0xd78b,  5, Digits)  // SSA paths; its last two digits select the path group
F(SSA_ITEM_COUNT,   0xd790,  4, Binary)  // items of the current SSA path
F(MESSAGE_SCAN_INDEX, 0x0c5e, 3, Digits) // scan index of MESSAGE-TABLE (1-150)
F(MESSAGE_TABLE_COUNT, 0x0c61, 3, Digits) // entries of MESSAGE-TABLE
F(MESSAGE_RESOLVED_SW, 0x0c67, 1, Text)  // "X" while the message look-up replaced operand 1
F(MESSAGE_OPERAND_WORK, 0x274f, 13, Text) // work copy of operand 2; characters 9-13 a message code
F(PENDING_GROUP_SW, 0x058c,  1, Text)    // data-structure generator switch, cleared when a LINKA field is split
F(CLOSED_SEGMENT_INDEX, 0x1f08, 2, Binary) // IMS message segment being closed by CLOSE-IMS-SEGMENT
F(IMS_MESSAGE_LENGTH, 0x09ba, 4, Digits)  // length of the IMS message segment being summed; alias MESSAGE-LENGTH
F(SCREEN_MESSAGE_INDEX, 0xd8f4, 2, Binary) // entry of SCREEN_OBJECT_ENTRY that gets the segment lengths; alias MESSAGE-TABLE-COUNT
F(UPDATE_MODE,      0x243f,  1, Text)    // "X" for an update statement "UP", "N" for "U9"
F(CURSOR_FIELD_NAME, 0x09ca, 30, Text)   // the unit's cursor field (design value "R0"), blank when none
F(SEGMENT_LAYOUT_SW, 0x1eff,  1, Text)   // "X" together with IMS-SEGMENTED-SW
F(SEGMENT_LL_NAME,  0x1ef6,  8, Text)    // segment id and "-LL": the length item of a further IMS message segment
F(MESSAGE_PROGRAM_PREFIX, 0x20d1, 5, Text) // prefix handed to the message-area member expansion
F(MESSAGE_GROUP_SW, 0x241a,  1, Text)    // "X": the fixed IMS message head was written, its MESSAGE group is due
F(CURRENT_LINE_NAME_2, 0x1f99, 2, Text)  // copy of CURRENT-LINE-NAME
F(CURRENT_LINE_REPEAT, 0x1f9b, 2, Text)  // first two characters of the screen line's OCCURS count
F(ATTRIBUTE_COMPANION_CODE, 0x2726, 6, Text) // picture code of a screen field's attribute companion
F(CURSOR_POSITION,  0x09e8,  4, Text)    // screen position of the cursor field, four digits
F(NEXT_LINE_ROW,    0x0cb2,  2, Text)    // row up to which END-ISPF-LINE fills the screen
F(LINE_SPAN_WORK,   0x09ed,  4, Digits)  // rows the current ISPF line spans with its repeats, less one
F(LINE_GAP,         0x09f3,  4, Digits)  // columns left on the current ISPF line
F(LINE_BREAK_SW,    0xd939,  1, Text)    // "Y" once END-ISPF-LINE broke a line in its run
#undef F
}  // namespace vrx
