// OPERAND-AREA (record 7): the OPERAND-SLOTs and operand work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::Operand, off, len, Enc::enc};

F(INITIAL_GET_NAME, 0x0000,  5, Text)    // not blank: the program has an initial get step (G-GET-INIXY)
F(REPORT_CONTROL_NUMBER, 0x0056,  2, Text) // "01" from VKS1; VKRFX takes a report line's decimal positions into it
F(DESIGN_GROUP_TYPE, 0x0058,  2, Text)    // JLJAD record type of the designer line handed to VKVXZ: "GB", "GA", "X3"
F(ANALYSIS_LINE,    0x005a, 50, Text)    // program analysis line of the end of job
F(SOURCE_LINES_TOTAL, 0x008c, 3, Packed) // PJLGAZ requests; alias GENERATED-LINE-COUNT
F(SOURCE_LINES_DATA, 0x008f,  3, Packed) // while DIVISION-SW is "D"; alias DATA-LINE-COUNT
F(SOURCE_LINES_PROC, 0x0092,  3, Packed) // otherwise; alias PROCEDURE-LINE-COUNT
F(CODED_LINES_TOTAL,0x0095,  3, Packed)  // lines counted as coded; alias ITEM-COUNT-1
F(CODED_LINES_DATA, 0x0098,  3, Packed) // alias ITEM-COUNT-2
F(CODED_LINES_PROC, 0x009b,  3, Packed)
F(GENERATED_LINES_TOTAL,0x009e,  3, Packed)// set by the end of job
F(GENERATED_LINES_DATA,0x00a1,  3, Packed)
F(GENERATED_LINES_PROC,0x00a4,  3, Packed)
F(DIVISION_SW,      0x00a7,  1, Text)    // "D" while data-division lines are put; alias DIVISION-CODE
F(ITEM_LENGTH,      0x00a8,  4, Packed)  // length of the record just described
F(CUMULATIVE_LENGTH,0x00ac,  4, Packed)  // running total of the record lengths
F(PAGE_CONTROL_SW,  0x00b0,  1, Text)    // not blank: VKV8 may perform W1-PAGE-CONTROL-GNAME
F(ENCLOSE_PAIR,     0x034e,  2, Text)    // VKRK4 opening and closing character; alias ENCLOSING-CHARACTERS; alias LITERAL-DELIMITERS; alias DELIMITER-PAIR
F(OPERAND_SLOT_1,   0x0355, 72, Text)    // replaces "%" in TEMPLATE-LINE
F(OPERAND_SLOT_2,   0x039d, 72, Text)
F(OPERAND_SLOT_3,   0x03e5, 72, Text)
F(DEFAULT_OPERAND_PREFIX, 0x044b, 5, Text) // VKVXX: prefix of a supplied operand 2
F(BLOCK_REMAINING,  0x0453,  2, Digits)  // XV154 blocks still to write
F(CONDITION_DEPTH,  0x0455,  2, Digits)  // open IF scopes, "00" at sentence level; aliases IF-NEST-LEVEL, IF-DEPTH
F(CONDITION_DEPTH_2,0x0457,  2, Digits)  // ELSE clauses of the open sentence; aliases ELSE-NEST-COUNT, LOOP-DEPTH
F(SAVED_LINE_AREA_CODE,0x045d,  1, Text) // LINE-AREA-CODE kept by the comment writers; alias SAVED-INDENT
F(PT_CODE_SAVE,     0x045f,  2, Text)    // NEXT-STATEMENT-CODE kept while the PT step runs
F(NEXT_STATEMENT_CODE, 0x0461, 2, Text)  // code of the next block line (look-ahead); alias NEXT-CODE
F(PREVIOUS_OP,      0x0463,  2, Text)    // "* ": the design record before is a comment too; alias PREVIOUS-STATEMENT-CODE; alias PREVIOUS-RECORD-TYPE
F(FIRST_NEXT_CODE,  0x0465,  2, Text)    // alias FOLLOWING-OP: "* " when the record after is a comment
F(FIRST_OPERAND_ONLY_SW, 0x0467, 1, Text) // "X": VKVXX measures operand 1 only (and blanks the switch)
F(LAYOUT_LENGTH,    0x0489,  3, Digits)  // VKU8 adds the length of each date it writes; alias LINE-POSITION (VKREX)
F(DESCRIPTION_WORK_FIELD, 0x048c, 16, Text) // work field of the data-description writer
F(ITEM_LEVEL,       0x04a6,  2, Text)    // level (or line type) of the item in FLD-VALUE; alias DATA-LEVEL
F(ITEM_LEVEL_NAME,  0x04a6, 32, Text)    // level and name set as one literal ("10FILLER")
F(FLD_VALUE,        0x04a8, 30, Text)    // filler keyword "@FLD@"; aliases DATA-NAME, ITEM-NAME (operand measuring)
F(FD_ENTRY_TEXT,   0x04c6, 66, Text)      // comment and FD/SD text line decoded by VKRFX
F(INCLUDE_LINE_TEXT, 0x0508, 66, Text)   // not blank: the include-line rules of the put-line request apply; alias ITEM-RECORD-TEXT
F(MESSAGE_FIELD_MARK, 0x054a,  1, Text)   // design line position 47: "W", "E" or "X"
F(W_TEST_NAME,      0x054c,  5, Text)    // alias DATA-NAME-PREFIX
F(ITEM_VALUE,       0x0551, 66, Text)    // VALUE of the item for VKT5; blank = none; alias ITEM-VALUE-TEXT
F(SAVED_VALUE,     0x0593, 66, Text)      // ITEM-VALUE kept while a substitute item is written
F(FIELD_I_OCCURS,   0x069f,  5, Text) // alias ITEM-OCCURS-COUNT
F(OCCURS_MINIMUM,   0x06a9,  5, Text)    // VKT5: minimum of OCCURS ... TO ... DEPENDING ON; blank = 1
F(W_QUALIFY_NAME,   0x06ae, 30, Text)    // alias OCCURS-DEPENDING; alias ITEM-DEPENDING-NAME
F(NAME_PREFIX_OFF_SW,0x06d6,  1, Text)   // "X": the item is written without NAME-PREFIX; alias BLOCK-DONE-SW; alias ITEM-NO-PREFIX-SW
F(REDEFINING_RECORD_SW, 0x06d7,  1, Text) // "X" inside a redefining record: VKT5 writes no VALUE clause
F(ITEM_DESC_FLAGS_1,0x06d8,  2, Text)    // item-description state, cleared per record; alias OCCURS-SCOPE-LEVEL (VKT5)
F(ITEM_DESC_FLAGS_2,0x06da,  2, Text)    // item-description state, cleared per record; alias REDEFINES-SCOPE-LEVEL (VKT5)
F(SUBSCRIPT_1,      0x06dc, 30, Text)    // subscript of the first operand handed to the verb generators
F(SUBSCRIPT_2,      0x06fa, 30, Text)    // subscript of the second operand
F(ERROR_MESSAGE_FIELD, 0x0719, 30, Text) // field named by the "EM" statement
F(ERROR_MESSAGE_PARAGRAPH, 0x0737, 30, Text) // paragraph named by the "EM" statement
F(LINE_SOURCE_SW,   0x0773,  1, Text)    // "J" VKRJX, "K" TEXT-WORK closed up; aliases PUT-LINE-MODE, LINE-REBUILD-MODE
F(LIST_OPERAND_AREA, 0x0783, 40, Text)   // the four name parts of "LA", "TA", "LB", "TB"
F(QUALIFIER_LA,     0x0783, 10, Text)    // leading name part of the source record's fields
F(QUALIFIER_TA,     0x078d, 10, Text)    // trailing name part of the source record's fields
F(QUALIFIER_LB,     0x0797, 10, Text)    // leading name part of the target record's fields
F(QUALIFIER_TB,     0x07a1, 10, Text)    // trailing name part of the target record's fields
F(POSITION_CODE,    0x07e1,  2, Text)    // two-character position code of a line layout; alias ITEM-CLAUSE-KIND; alias DATA-REDEFINES-CODE
F(NEXT_UNIT_NAME,  0x080a,  5, Text)      // unit of the unit table whose records are read next; blank for the file's own
F(DEPENDING_NAME_SW, 0x0810,  1, Text)    // "X" before the records of a unit and some members; alias DEFAULT-VALUE-SW
F(SEARCH_TABLE_NAME, 0x0811,  5, Text)    // table name handed to the table search
F(SAVED_JLGAD_START_KEY, 0x0816, 14, Text) // JLGAD-KEY kept during the section-start status check; alias SAVED-JLJAD-REQUEST-KEY
F(HELD_PICTURE_CODE, 0x0824,  8, Text)    // FIELD-CLASS-WORD and a blank, kept while a substitute item is written
F(SAVED_CLAUSE_KIND, 0x0834,  2, Text)    // clause kind kept while a substitute item is written
F(ITEM_PICTURE_TEXT, 0x085e, 30, Text)    // explicit PICTURE of the item for VKT5; blank = from the picture code
F(SAVED_PICTURE,   0x087c, 30, Text)      // ITEM-PICTURE-TEXT kept while a substitute item is written
F(CONDITION_CONTEXT,0x08b8,  2, Text)    // two characters kept from an I?/N? condition-name test; alias PREVIOUS-CONNECTOR
F(FIELD_COLUMN,    0x0951,  2, Digits)    // screen column of the next field
F(BLOCK_INDEX,      0x0955,  2, Digits)  // index of the XV154 block being written
F(ALT_MOD_IO_PCB_COUNT, 0x0959,  2, Text)// option PW: alternate modifiable IO PCBs, two digits (VKR1)
F(BLOCK_REPEAT_COUNT,0x095b,  2, Digits) // XV154 blocks to write; alias ALT-IO-PCB-COUNT
F(IMS_INSERT_SW,    0x095d,  1, Text)    // "X": the repeated block XV154; alias SCREEN-EXTRA-SW; alias ALT-PCB-SW
F(PSB_NAME,         0x0972, 20, Text)    // option R1, else "XXXXXXX" (VKR1)
F(NSIGN_SW,         0x09b7,  1, Text)    // "N", "Q", "U": "NSIGN" gives "N"; alias class letter of PICTURE-CODE
F(FIELD_CLASS_WORD, 0x09b7,  7, Text)    // data class or picture code ("X030   "); alias ITEM-CLASS; alias ITEM-PICTURE-CODE
F(FIRST_CALLED_CODE, 0x09be,  5, Text)   // C prefix of the program's first CICS, IMS or ISPF file record (VKR1)
F(DBNAM_VALUE,      0x09e1,  8, Text)    // filler keyword "DBNAM"
F(UNAME_VALUE,      0x09e9,  8, Text)    // "UNAME"; alias UNAME-PREFIX
F(MNAME_VALUE,      0x0a05,  8, Text)    // "MNAME"; alias MNAME-PREFIX
F(XNAME_PREFIX,     0x0a49,  5, Text) // alias UNIT-NAME; alias GNAME-SAVE; alias FILE-OBJECT-NAME
F(BNAME_VALUE,      0x0a53, 10, Text)    // "BNAME"; its first 5 are BNAME-PREFIX (family words)
F(BASE_NAME,        0x0a5d, 30, Text)    // with NAME-SUFFIX and 5 more: the 45-character "AFLD " block; alias RECORD-NAME
F(NAME_SUFFIX,      0x0a7b, 10, Text)    // alias RECORD-NAME-SUFFIX
F(BASE_NAME_BLOCK,  0x0a5d, 45, Text)    // BASE-NAME, NAME-SUFFIX and five more, handled as one by the filler; alias RECORD-NAME
F(OPERAND_2,        0x0a8a, 40, Text)    // statement operand 2; alias PREPARED-OPERAND-2
F(PREPARED_OPERAND_3, 0x0ab2, 40, Text)  // second operand of a condition after rewriting
F(STATEMENT_DONE_SW, 0x0b65, 1, Text)    // set when the continued-list pre-step generated the statement
F(ITEM_SKIP_SW,    0x0b76,  1, Text)      // "X": the decoded design line is a continuation (clause) line
F(OPERAND_1_COPY,   0x0dd1, 30, Text)    // copies of the prepared operands after all rewriting
F(OPERAND_2_COPY,   0x0def, 30, Text)
F(OPERAND_3_COPY,   0x0e0f, 30, Text)
F(RH_FIELD,         0x0e69, 30, Text)    // operand 1 of an "RH" statement, kept across its steps
F(RH_OPERAND_2,     0x0e87, 30, Text)    // operand 2 of an "RH" statement
F(QUOTED_OPERAND,   0x0ea5, 30, Text)    // operand 2 of an "RH" statement when it is a literal
F(DIVIDE_CODE,      0x0f04,  2, Text)    // VKV5: the DIVIDE's statement code while its zero guard is written
F(STATEMENT_CODE_COPY, 0x0f06, 2, Text)  // STATEMENT-CODE kept while continuation lines occupy STATEMENT-LINE
F(SEARCH_ITEM_NAME, 0x0f43, 30, Text)     // name handed to the table search
F(QUALIFIED_FIELD_NAME, 0x0f61, 30, Text)    // prefix, "-" and the name of the current layout field
F(SENTENCE_END,     0x15e6,  1, Text)    // "." ends the generated sentence; alias SENTENCE-END-MARK
F(SAVED_SENTENCE_END, 0x15e7, 1, Text)   // SENTENCE-END held while a statement writes several
F(LOOP_JUMP_SWITCH, 0x15ed,  1, Text)    // "R": VKV7 jumps to LOOP-LABEL, "-" and its word
F(LOOP_LABEL,       0x15ee, 13, Text)    // label of the innermost open loop
F(SAVED_LOOP_LABEL, 0x15fb, 15, Text)    // LOOP-LABEL kept while "SL" patches it
F(ACCEPT_STATUS_SW, 0x160d,  1, Text)    // "X": selection word "ACCEPT-ST" for the error blocks
F(IMS_SCREEN_SW,   0x160e,  1, Text)      // "X": an IMS program with a screen; alias MESSAGE-ACCESS-SW
F(SCREEN_NAME_ENTRY, 0x160f, 30, Text)    // entry n: SCREEN_NAME_ENTRY.entry(n, 30); SCREEN-NAME-TABLE
F(SCREEN_NAME_COUNT, 0x1993,  2, Binary)
F(SCREEN_NAME_INDEX, 0x1995,  2, Binary)
F(MESSAGE_NAME_ENTRY, 0x1998, 60, Text)    // entry n: MESSAGE_NAME_ENTRY.entry(n, 60): message name (30), second name (30)
F(MESSAGE_NAME_COUNT, 0x20a0,  2, Binary)
F(MESSAGE_NAME_INDEX, 0x20a2,  2, Binary)
F(EXTENDED_ATTRIBUTES_SW,0x20e5,  1, Text)// "X": set by a P card's alignment word; alias ALIGN-EXTEND-SW
F(ITEM_EXTRA_CLAUSES, 0x2130, 11, Text)   // item fields VKT5 reads; blanked at every unit
F(DATE_EDIT_SW,     0x220d,  1, Text)    // "X": the program uses date edit formats
F(IDMS_SCHEMA_SW,   0x220e,  1, Text)    // alias HLPI-SW; alias DB-ACCESS-SW
F(D2_RECORD_SW,     0x220f,  1, Text)    // "X": the program's A1 group holds a D2 record (VKR1)
F(XP143_SW,         0x2213,  1, Text)    // "X": the program has a design record of kind "?X" (VKR1E): block XP143
F(NUMERIC_EDIT_USED_SW, 0x2215,  1, Text)    // "X": a received numeric field is verified (block XP220)
F(CANCEL_AFTER_CALL_SW, 0x2216, 1, Text)  // not blank: an IMS online program cancels a program it called by a data name; alias NO-CN-RECORD-SW
F(DISPLAY_SET_USED_SW,0x221c,  1, Text)    // alias PARM-AREA-SW
F(DISPLAY_SET_SW,   0x221d,  1, Text)    // "X": the display set JLKXX is used; alias DLI-OBJECT-SW (VKSEX: "X" for a DL/I object reached through the data-base interface)
                                         // also USING-LIST-SW, "X" once VKRCX writes the procedure header's USING list: one byte, both uses
F(ACCESS_TABLE_USED_SW,0x221e, 1, Text)  // "X" once VKRRX has been called
F(JLKXX_CALL_COPY,  0x221f,  1, Text)    // copy of YES-OPTION-1; alias X1-DISPLAY-PERFORM-SWITCH ("Y"); alias ERROR-DISPLAY-SW
F(JLLXY_RECORD_SW, 0x2220,  1, Text)      // "X": VKR8 expands member XP101 after the "A2" pass
F(SCREEN_QUEUE_SW,  0x2222,  1, Text)    // "X": a CICS screen unit gets queue and storage items
F(QUEUE_KIND,       0x2223, 10, Text)    // kind of queue the last SQ set: "GLOBAL TS ", "LOCAL TD  ", "JOB" ...
F(QUEUE_TYPE,       0x222d,  2, Text)    // "TS" or "TD", from QUEUE-KIND
F(QUEUE_NAME_OPERAND, 0x222f, 30, Text)  // queue name the last SQ gave (may be blank)
F(RT_RECORD_SW,     0x224d,  1, Text)    // "X": a design record whose text begins RT, or a statement with a two-digit code
F(RC_CODE_1,        0x224e,  5, Text)    // option RC text 1-5; alias XV-PREFIX-1
F(RC_CODE_2,        0x2253,  5, Text)    // option RC text 33-37; alias XV-NAME-1
F(RD_CODE_1,        0x2258,  5, Text)    // option RD text 1-5; alias XV-PREFIX-2
F(RD_CODE_2,        0x225d,  5, Text)    // option RD text 33-37; alias XV-NAME-2
F(CONDITION_HOLD_LINE, 0x2262, 62, Text) // condition line held between statements; blanked by "ES"
F(REMEMBERED_TEST,  0x2262, 30, Text)    // overlaps CONDITION-HOLD-LINE: subject of the last TH statement
F(REMEMBERED_RELATION, 0x2280, 2, Text)  // overlaps CONDITION-HOLD-LINE: relation or action code of the last TH
F(REMEMBERED_VALUE, 0x2282, 30, Text)    // overlaps CONDITION-HOLD-LINE: value field of the last TH
F(VAR1_VALUE,       0x22a0, 30, Text)    // filler keyword "VAR1@"
F(IT_NAME,          0x042d, 30, Text)    // the name that the word IT stands for
F(DI_PENDING_COUNT, 0x0459,  2, Digits)      // DI loops whose ED is still owed
F(PARAGRAPH_OPEN,  0x045b,  1, Text)         // "0": no generated paragraph is open, "1": one is
F(PARAGRAPH_OPERAND, 0x09c3, 30, Text)       // operand handed to VKT7 and VKV7
F(ENAME_PREFIX,     0x09f1,  5, Text)    // name-class prefixes: the 5-character unit
F(FNAME_PREFIX,     0x09f6,  5, Text)    // prefixes that replace the words ENAME,
F(HNAME_PREFIX,     0x09fb,  5, Text)    // FNAME ... in design texts and templates
F(KNAME_PREFIX,     0x0a00,  5, Text)
F(RNAME_PREFIX,     0x0a0d,  5, Text)    // alias: FILE-PREFIX
F(WNAME_PREFIX,     0x0a12,  5, Text)    // the program's W prefix; alias W-PREFIX
F(PARAGRAPH_NAME,  0x0a17, 30, Text)         // the generated paragraph that is open (its EXIT paragraph is <name>-EXIT)
F(GNAME_PREFIX,     0x0a35,  5, Text) // alias PROGRAM-PREFIX
F(CNAME_PREFIX,     0x0a3a,  5, Text)    // alias UNIT-PREFIX
F(JNAME_PREFIX,     0x0a44,  5, Text)    // alias J-FAMILY-PREFIX
F(YNAME_PREFIX,     0x0a4e,  5, Text)
F(HOLD_FIELD_MARK,  0x0f25, 30, Text)    // "A@@@@@": HOLDF operands drop their first 6 characters; aliases HOLD-FIELD-NAME, DATA-NAME-SAVE; alias ITEM-BASE-NAME
F(SAVED_ITEM_LEVEL, 0x0f21,  2, Text)    // ITEM-LEVEL kept by VKT5, put back at the end of each entry
F(PREVIOUS_PARAGRAPH, 0x0fc0,  4, Text)      // paragraph number before CURRENT_PARAGRAPH
F(CURRENT_PARAGRAPH, 0x0fc4,  4, Text)       // number of the current paragraph (VKT7)
F(NAME_BY_LEVEL,    0x100a, 30, Text)    // VKT5: entry n (of 50, 30 apart) = the name last written at level n
F(TP_PROGRAM_SW,    0x2210,  1, Text)    // "X": the program runs under a TP monitor; alias ONLINE-PROGRAM-SW; alias COMPANION-WRITTEN-SW
F(FIELD_KIND,      0x22c0,  1, Text)      // VALUE variant "H", "U" or "D" of the decoded line
F(FIELD_MESSAGE_KIND, 0x22c1,  2, Text)   // "W*", "E*", "EC", "D*", "C*" of the decoded line
F(FILL_CHARACTER,   0x22c3,  1, Text)    // fill character of the object's input fields (its "O7" record)
F(SORT_CODE_LIST,   0x22ce, 16, Text)    // eight option kinds of one sort: sort, input, get, output, put ...
F(PARMDATA_SW,      0x22de,  1, Text)    // "X": the program's S1 option is PARMDATA (VKR1)
F(SITE_RECORD_PREFIX, 0x22df, 5, Text)  // record area of the sequence-check call: the unit name (VKWCX, VKWDX)
F(SITE_RECORD_SUFFIX, 0x22e4, 20, Text)  // and its suffix; the call writes the 25 characters as one argument
F(NINES_EDIT_SW,   0x2308,  1, Text)      // "X": the next generated edit picture uses 9 for Z
F(STATEMENT_TARGET, 0x2309, 30, Text)    // joined to SC and DO names; alias STATEMENT-QUALIFIER;
                                         // also NAME-QUALIFIER (close family): one field, each use as designed
F(LOOP_PARAGRAPH_NUMBER, 0x2325,  2, Text)   // last two characters of STATEMENT_TARGET: number of a loop paragraph
F(FIELD_NAME_LENGTH,0x2327,  2, Digits)  // alias STATEMENT-LENGTH: operand length estimate, "00" after each statement; alias ITEM-NAME-LENGTH; alias DATA-NAME-LENGTH
F(OPERAND_1_LENGTH, 0x2329,  2, Digits)
F(OPERAND_2_LENGTH, 0x232b,  2, Digits)
F(OPERAND_3_LENGTH, 0x232d,  2, Digits)
F(NO_ALTERNATE_VIEW_SW, 0x232f, 1, Text) // "N": VKT5 writes no "-X" group over a numeric item
F(ITEM_DESC_WORK_1, 0x2330,  2, Text)    // item-description state, cleared per record; alias SUFFIX-SCOPE-LEVEL (VKT5)
F(ITEM_DESC_WORK_2, 0x2332,  9, Text)    // item-description state, cleared per record; alias SUFFIX-SCOPE-TEXT (VKT5)
F(STATUS_CHECK_GROUP, 0x2355,  2, Text)      // group whose record names the file of the section's status check

// Get/put (VKS5)
F(CLEAR_DESCRIPTION,0x05d5, 66, Text)    // copy of the cleared field's description (ITEM-VALUE)
F(ATTRIBUTE_INITIAL_VALUE,0x094b, 4, Text) // initial attribute value of an ISPF field

// Database access generator (VKSEX): statement steps
F(PCB_NAME,         0x095e, 20, Text)    // name of the PCB of the access being written
F(ACCESS_POINT_NUMBER,0x0986, 4, Digits) // running number of the access points
F(SAVED_NAME_PREFIX,0x0f7f,  5, Text)    // NAME-PREFIX kept while the PCB pointer is set up
// Program frame generator: access-type resolver, access-kind steps and
// repeated-item fillers
F(OCCURS_MAX_SAVE,  0x06cc,  5, Text)    // FIELD-I-OCCURS kept while VKRDXC writes a FILLER group
F(R1_CONTINUATION_TEXT, 0x07bb, 20, Text) // text 1-20 of the group's second R1 line (VKRGX)
F(P9_OPTION_TEXT,   0x0837, 30, Text)    // P9 text 33-62: the COPY member of the file's record (VKRGX)
F(C_GROUP_PREFIX,   0x0a3f,  5, Text)    // RNAME-PREFIX when its third character is C (VKRHX)
F(DATA_LEVEL_SAVE,  0x0f23,  2, Text)    // ITEM-LEVEL kept while VKRDXC writes its items
F(TP_RECORD_SW,     0x20a6,  1, Text)    // "X": an IMS or CICS program has a design record with a first operand (VKR1E)
F(CHKP_AREA_COUNT,  0x2114,  2, Binary)  // entries of the checkpoint-area table (at most 6 are searched)
F(CHKP_AREA_INDEX,  0x2116,  2, Binary)  // subscript of the checkpoint-area table
F(CHKP_AREA_LENGTH, 0x2118,  5, Text)    // entry 1 (entries of 35): length of the area, blank = default
F(CHKP_AREA_NAME,   0x211d, 30, Text)    // entry 1: data name of the area; entry 1 overlaps ITEM-EXTRA-CLAUSES

// Database access generator (VKSEX): SQL statements
F(SAVED_TABLE_NAME, 0x0f23, 30, Text)    // copy of SQL-TABLE-NAME (work space shared with DATA-LEVEL-SAVE, HOLD-FIELD-MARK)

// Position filler and data-name owner resolver (VKREX, VKWPX, VKRGX5)
F(FIELD_RANGE_FROM, 0x07d5,  3, Packed)  // sequence of the layout record of operand 1's field (VKWPX); alias SOURCE-FIRST-SEQUENCE; with FIELD-RANGE-TO alias LAYOUT-RANGE-1
F(FIELD_RANGE_TO,   0x07d8,  3, Packed)  // last layout record of that field, 99999 = to the layout's end; alias SOURCE-LAST-SEQUENCE
F(OPERAND_2_RANGE,  0x07db,  6, Text)    // FIELD-RANGE-FROM and -TO found for operand 2 (VKWPX); alias LAYOUT-RANGE-2
F(OPERAND_2_RANGE_FROM, 0x07db, 3, Packed) // alias TARGET-FIRST-SEQUENCE
F(OPERAND_2_RANGE_TO,   0x07de, 3, Packed) // alias TARGET-LAST-SEQUENCE
F(GROUP_NAME,       0x0d3b, 30, Text)    // name from a data-base object's G1 records (VKRGX5); aliases IDMS-RECORD-RESULT, INDEX-SET-NAME, SORT-FIELD-NAME (its first 20), LOOKUP-NAME-WORK
F(POSITION_MODE,    0x234e,  1, Text)    // VKREX: blank = POSITION-CODE is a length, "L" = a column whose gap is filled

// Database access generator (VKSEX): file access entries
F(KEY_NAME_FOUND_SW,0x07b8,  1, Text)    // "Y": VKSEX3 found the key record of the file access

// Database access generator (VKSEX): key paths
F(BROWSE_SW_NAME,   0x0f25, 30, Text)    // browse switch of an alternate key path (work space shared with HOLD-FIELD-MARK)

// Edit-move, edit-type and arithmetic generators (VKWVX, VKWUX, VKV3, VKV4, VKV9)
F(SUBSCRIPT_FOUND_SW,0x0718, 1, Text)    // "X" when VKWVX's split found a subscript behind an operand
F(DAY_ONE_OPTION,   0x07b9,  1, Text)    // "Y": a missing day is taken as "01"; alias DATE-ARITHMETIC-SWITCH (set while date arithmetic moves are written)
F(DAY_ONE_PENDING_SW,0x07ba, 1, Text)    // "Y" while the first-day rule waits for the date-record load
F(OPERAND_1_EDIT_TYPE,0x0aff, 7, Text)   // edit type of operand 1 (VKWUX)
F(OPERAND_2_EDIT_TYPE,0x0b06, 7, Text)
F(OPERAND_3_EDIT_TYPE,0x0b0d, 7, Text)
F(OPERAND_1_DIGITS, 0x0b14,  3, Text)    // length digits of the operand's edit type
F(OPERAND_2_DIGITS, 0x0b17,  3, Text)
F(OPERAND_3_DIGITS, 0x0b1a,  3, Text)
F(OPERAND_1_DECIMALS,0x0b1d, 2, Text)    // decimal digits of the operand's edit type
F(OPERAND_2_DECIMALS,0x0b1f, 2, Text)
F(OPERAND_3_DECIMALS,0x0b21, 2, Text)
F(OPERAND_1_ATTRIBUTE,0x0b23, 8, Text)   // dictionary attribute of the operand and a blank
F(OPERAND_2_ATTRIBUTE,0x0b2b, 8, Text)
F(OPERAND_3_ATTRIBUTE,0x0b33, 8, Text)
F(OPERAND_1_EDIT_MASK,0x0b3b,14, Text)   // display mask of the operand ("DD/MM/YY")
F(OPERAND_2_EDIT_MASK,0x0b49,14, Text)
F(OPERAND_3_EDIT_MASK,0x0b57,14, Text)
F(RL_OPERANDS,     0x0ec3, 60, Text)    // the two operands of RL side by side, for its LK; alias RELATIONAL-OPERANDS
F(SOURCE_NAME_COPY, 0x0ec3, 30, Text)    // VKWVX: copy of the edit move's source name
F(TARGET_NAME_SAVE, 0x0ee1, 30, Text)    // VKWVX: the edit move's target name

// Reports section generator (VKS1, VKS1A, VKS2) and close counts (VKU2)
F(LEVEL_SWITCHES,   0x0005,  9, Text)    // "X": the report has control fields of level n (entry n)
F(CLOSE_COUNT_SKIP, 0x000d,  8, Text)    // not blank: VKU2 writes no close count (first byte shares level 9's switch)
F(PAGE_CODE_COUNT,  0x0015,  5, Text)    // page-code count of the special print form
F(REPORT_RESET_SW,  0x003d,  1, Text)    // "X": a field stands in a heading or footing line
F(REPORT_FINAL_SW,  0x003e,  1, Text)    // "X": the report has a final footing line
F(REPORT_HEAD_SW,   0x003f,  1, Text)    // "X": heading lines
F(REPORT_ALIGN_SW,  0x0041,  1, Text)    // "X": alignment lines
F(REPORT_FOOT_SW,   0x0042,  1, Text)    // "X": page-footing lines
F(REPORT_DETAIL_SW, 0x0043,  1, Text)    // "X": detail lines
F(HEAD_LINE_COUNT,  0x0044,  3, Packed)
F(FOOT_LINE_COUNT,  0x0047,  3, Packed)  // control-footing lines
F(DETAIL_LINE_COUNT,0x004a,  3, Packed)
F(PAGE_FOOT_LINE_COUNT,0x004d, 3, Packed)
F(ALIGN_LINE_COUNT, 0x0050,  3, Packed)
F(FINAL_LINE_COUNT, 0x0053,  3, Packed)
F(LINE_IMAGE_COUNT, 0x0486,  3, Digits)  // image records ("A " constants, "B " fields) of the report line being built
F(REPORT_LINE_MARK, 0x09b0,  1, Text)    // blanked at the end of a report line group
F(LINE_NUMBER,      0x15ea,  3, Digits)  // number of the footing line in hand
F(LINE_TYPE_CODE,   0x233b,  1, Text)    // "D" detail, "F" footing, "H" heading, "A", "P"
F(LINE_ID,          0x233c,  2, Text)    // id of the open line paragraph; blank: none open
F(HEAD_LINE_NUMBER, 0x2340,  2, Digits)  // heading lines counted in the heading section
F(FOOTING_LINE_NUMBER,0x2348, 3, Text)   // LINE-NUMBER of the footing line being closed
F(LINE_CONTROL,     0x234b,  5, Text)    // "1" new page, spacing before, spacing after or "H" (overlaps POSITION-MODE)
F(LAST_HEAD_CONTROL,0x2350,  3, Text)    // LINE-CONTROL of the last heading line
F(LINE_TAKEN_SW,    0x2354,  1, Text)    // "X" while the footing lines of a level are taken

F(R8_OPTION_SW,     0x2211,  1, Text)    // "X": the program's R8 option exists (VKRCX)
F(TP_PROLOGUE_SW,   0x2212,  1, Text)    // blank with APPC-SW "X": no TP-monitor prologue statements
F(XP160_SW,         0x2221,  1, Text)    // "X": the program has a TM, TN, TZ or ?X design record (VKR1E); block XP160
F(ISPF_OPTION_CHAR_1, 0x22c7, 1, Text)   // ISPF option characters handed to the ISPF run-control blocks
F(ISPF_OPTION_CHAR_2, 0x22c9, 1, Text)
F(ISPF_OPTION_CHAR_3, 0x22cb, 1, Text)
F(ISPF_OPTION_CHAR_4, 0x22cd, 1, Text)
F(WHERE_TO_GO_VALUE, 0x22fe, 10, Text)   // value of WHERE-TO-GO: the W2 option text (8) between quotes
F(PCB_LINE_MODE,    0x160a,  3, Text)    // what the PCB-line step writes: 310, 320, 300, 330, 340, 350, 200
F(PCB_CODE_SAVE,    0x0350,  5, Text)    // PCB code of the USING-list step
F(PROGRAM_ID_LITERAL, 0x0af8, 7, Text)   // a quote, the program's five-character prefix and a quote
F(TABLE_USAGE_NAME, 0x00b1,  5, Text)    // table-usage list, entry 1 of 25: the table's J name; entry n: .entry(n, 25); alias TABLE-FILE-TABLE entry bytes 14-18 (second name)
F(TABLE_USAGE_NAME_2, 0x00b6, 5, Text)   // table-usage list: the table's second (G) name; alias TABLE-FILE-TABLE entry bytes 19-23 (record name)
F(TABLE_USAGE_SPILL, 0x00bb, 1, Text)    // table-usage list: spill code, space = none; alias TABLE-FILE-TABLE entry byte 24 (flag)
F(TABLE_USAGE_FLAGS, 0x00bc, 14, Text)   // table-usage list: "Y" per table function 001..014 used
F(TABLE_USAGE_INDEX, 0x0345, 3, Digits)  // subscript of the table-usage list (its last two digits count)
F(TABLE_USAGE_COUNT, 0x0348, 3, Digits)  // entries of the table-usage list; alias TABLE-FILE-COUNT (the driver fills the list, at most 26)
F(TABLE_FUNCTION_NUMBER, 0x034b, 3, Digits) // table function 001..014 being recorded
F(RESTART_RECORD_SW, 0x20a7, 1, Text)    // "X": an IMS or CICS program's design holds a restart record ("1R")
F(XP610_SW,         0x20a8,  1, Text)    // "X": an IMS or CICS program's design holds a "1B" record
F(XP610_OPERAND_1,  0x20a9, 30, Text)    // first operand of the "1B" record (block XP610's MISC2)
F(XP610_OPERAND_2,  0x20c7, 30, Text)    // second operand of the "1B" record (block XP610's MISC3)
F(CHKP_ID_VALUE,    0x20e7, 30, Text)    // checkpoint id: first operand of the checkpoint record ("1C")
F(CHKP_LENGTH_MAX,  0x210f,  5, Text)    // VKSGX: the largest checkpoint-area length ("00000" at the start)
F(SKIP_GROUP_SWITCH, 0x07ef, 1, Text)    // "X" while layout items under an OCCURS/REDEFINES item are skipped
F(SAVED_VERB_OPERAND, 0x0ce1, 30, Text)  // VERB-OPERAND-1 kept while clear paragraphs are generated
F(SUBSCRIPTED_NAME, 0x0d59, 60, Text)    // subscripted (and qualified) name of the field being cleared
F(COMPARE_NAME,     0x0d95, 60, Text)    // name compared and replaced by a value-replacing clear
F(ERROR_DATA_FIELD, 0x0755, 30, Text)    // field for the message data of an "RM" statement; filled outside the translator

// Statement scanner (VKR1E).
F(PUT_MESSAGE_SW,   0x1997,  1, Text)    // "X" once a PT/PM writes MESSAGE or NSA, or an NT names a destination
F(PUT_MESSAGE_INDEX, 0x20a4, 2, Binary)  // search index of MESSAGE-NAME-ENTRY (PUT-MESSAGE-TABLE)
F(CHKP_AREA_PENDING_SW, 0x20e6, 1, Text) // "X" while continuation lines after 1C list checkpoint areas
F(OPERAND_PREFIX_1, 0x0774,  5, Text)    // first five characters of operand 1 (date-table test)
F(OPERAND_PREFIX_2, 0x0779,  5, Text)    // first five characters of operand 2
F(TBT_PREFIX,       0x077e,  5, Text)    // prefix of the generated table work area ("TBTXX" when blank)
F(LENGTH_ITEM_VALUE, 0x0617, 66, Text)   // value text of the -L length item of a LINKA field
F(FLAG_ITEM_VALUE,  0x0659, 66, Text)    // value text of the -F flag item of a LINKA field
F(LENGTH_ITEM_SUFFIX, 0x069b, 2, Text)   // suffix of a LINKA field's length item ("-L")
F(FLAG_ITEM_SUFFIX, 0x069d,  2, Text)    // suffix of a LINKA field's flag item ("-F")
F(CLEAR_RECORD_NAME, 0x0c87, 30, Text)  // the record operand of a CLEAR; its first 5 characters are the fields' prefix
F(IDMS_R2_TEXT,     0x0ada, 30, Text)    // text of the cleared record's "R2" definition line (IDMS); spaces when none
F(SKIP_GROUP_LEVEL, 0x07f0,  2, Text)    // level of the OCCURS/REDEFINES item that started a skip
F(OCCURS_COUNT_1,   0x07f2,  5, Text)    // occurs count of the depth-1 table ("0    " = none)
F(OCCURS_COUNT_2,   0x07f7,  5, Text)
F(OCCURS_COUNT_3,   0x07fc,  5, Text)    // the newest count
F(OCCURS_DEPTH,     0x0801,  3, Digits)  // open OCCURS tables around the field a CLEAR walks
F(OCCURS_LEVEL_1,   0x0804,  2, Text)    // level number of the depth-1 table item
F(OCCURS_LEVEL_2,   0x0806,  2, Text)
F(OCCURS_LEVEL_3,   0x0808,  2, Text)
F(X_SUFFIX_SWITCH,  0x054b,  1, Text)    // "A": an update's source takes "-X" in its MOVE, "B": the target, "X": both
F(BLOCK_SAVED_OPERANDS, 0x0e2d, 60, Text)  // update-if-present: source (30) and target (30) kept across its steps
F(FIELD_ROW,        0x094f,  2, Text)    // screen row of the current line
F(ISPF_LINE_REPEAT, 0x22be,  2, Text)    // repeat count of the current ISPF line
F(LINE_OCCURS,      0x06d1,  5, Text)    // OCCURS count of the current screen line (pseudo-field record)
F(SAVED_LEVEL,      0x049c,  2, Text)    // ITEM-LEVEL kept while a screen paragraph runs
#undef F
}  // namespace vrx
