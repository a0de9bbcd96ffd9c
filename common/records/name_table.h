// NAME-TABLE-AREA (record 12): name tables, the paths of the design files,
// the control blocks of JLJUX and JLJX4, the output-mode switches.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::NameTable, off, len, Enc::enc};

F(COMMENT_SOURCE_SW,0x0000,  1, Text)    // not blank: the pending comment is the designer's
F(SAVED_PICTURE_CODE, 0x0af0,  7, Text)   // an item's picture code kept while its sub-items are written
F(LAST_FD_TEXT_LINE, 0x0b53, 66, Text)    // text of an "8C" line kept by VKR9D; blank when none
F(DATABASE_OPTION_COPY,0x0beb, 30, Text) // DATABASE-OPTION as the options step left it; alias DATA-BASE-WORD; alias DATABASE-OPTION-2; alias SECOND-DATABASE-OPTION
F(TV_SW_1,         0x0c89,  1, Text)      // cleared after the TV paragraphs
F(TV_RECORD_SW,     0x0d18,  1, Text)    // "Y" while a TV-access record line is written; alias TV-SW-2; alias G-PREFIX-AREA-SW
F(UNIT_TABLE_COUNT, 0x0dde,  2, Digits)   // entries of UNIT-TABLE
F(UNIT_TABLE_INDEX, 0x0de0,  2, Digits)   // entry of the unit being laid out
F(UNIT_TABLE,      0x0de2,  7, Text)      // entry 1 of 16: unit name (5) and code (2); entry n at 7(n-1)
F(TV_TABLE_COUNT,  0x7e80,  2, Digits)    // entries of TV-TABLE
F(INCLUDE_LINE,    0x7e86, 36, Text)      // "EXEC SQL INCLUDE", the member at its 19th-26th characters, "END-EXEC."
F(SQL_INCLUDE_SW,  0x7eaa,  1, Text)      // "Y" when a table-view include was written
F(ACCESS_KIND_WORD, 0x7eaf,  2, Text) // alias CURRENT-ACCESS-CODE
F(WS_BANNER_SW,     0x7ecd,  1, Text)    // blanked before the WORKING-STORAGE banner
F(TV_TABLE,        0x81b8, 35, Text)      // entry 1 of 5; a program prefix in its first 5
F(EXPLAIN_OPTION,   0x88ae, 10, Text)    // "EXPLAIN" when option RA asks for it (DB2 data bases)
F(EXPLAIN_SPACE,    0x88b8, 30, Text)    // DBNAME.TSNAME for EXPLAIN (option RA 33-62, "DSNDB04")
F(DESIGN_LINES_SW,  0x88ef,  3, Text)         // designer lines of the IDMS access entry; blank when the entry names no record
F(FSA_SW,           0x8911,  1, Text)         // "X": file entries carry an FSA name (the driver's FSA-NAME item)
F(DLI_PARAGRAPH_SW, 0x8912,  1, Text)     // "X": the DL/I closing paragraph is performed
F(IMS_MESSAGE_SW,   0x8933,  1, Text)    // "X": an IMS program with a MESSAGE access; VKRCX clears it after IO-PCB-AREA
F(R8_NAME_ENTRY,    0x8934,  5, Text)    // entry n: R8_NAME_ENTRY.entry(n, 5); twenty entries fit
F(R8_TABLE_END_SW,  0x8998,  1, Text)    // the switch after entry 20; alias G-P-RECORD-SW
F(ACCESS_KIND_WORD_2, 0x8999,  2, Text)       // second program-level access kind word ("TV")
F(LENGTH_STATEMENT_LINE, 0x89b8, 94, Text) // MOVE LENGTH OF lines in fixed columns (VKV1, VKV2)
F(LONG_NAME,        0x0b95, 40, Text)    // GENAME input
F(LONG_NAME_OVERFLOW, 0x0bbd, 10, Text)  // LONG-NAME characters 31-40
F(SHORT_NAME,       0x0bc7, 30, Text)    // GENAME output
F(OVERFLOW_LENGTH,  0x0be5,  2, Digits)
F(STEP_POSITION,    0x0be7,  2, Digits)
F(STEP_CHARACTER,   0x0be9,  2, Binary)  // low-order byte holds the character being stepped
F(W_QUALIFY_OFF_SW, 0x7ecd,  1, Text)    // not blank: no W qualification; alias UNPREFIXED-NAMES-SWITCH; alias NO-PREFIX-SW; alias NAME-MODE-SW
F(RECORD_PREFIX,    0x7f20,  5, Text)    // name-class slots; alias NAME-A-PREFIX; alias NAME-REG-PREFIX
F(RECORD_NAME,      0x7f25, 30, Text)    // alias NAME-A-RESULT; alias NAME-REG-NAME
F(SECOND_PREFIX,    0x7f43,  5, Text)    // alias NAME-B-PREFIX; alias NAME-REG-PREFIX-2
F(SECOND_NAME,      0x7f48, 30, Text)    // alias NAME-B-RESULT; alias NAME-REG-NAME-2
F(TOKEN_REFERENCE,  0x7f66, 12, Text)    // GTOKEN input "@" and reference; alias TOKEN-KEY
F(TOKEN_NAME,       0x7f72, 30, Text)    // GTOKEN output; alias TOKEN-TEXT
F(QUALIFIER_NAME,   0x7f90, 30, Text)    // GQUAL output
F(Z_SLOT_NAME,      0x8026, 30, Text)    // alias NAME-Z
F(ZX_SLOT_NAME,     0x8044, 30, Text)    // alias NAME-ZX
F(X_SLOT_NAME,      0x8062, 30, Text)    // alias NAME-X
F(NAME_CLASS_WORK, 0x8080, 30, Text)         // operand copied for the name-class test of the dispatcher
F(NAME_A_BASE,      0x809e, 30, Text)    // base name of NAME-A@@@@@ placeholders
F(MISC4_VALUE,      0x8890, 30, Text)    // filler keyword "MISC4"
F(PUT_CONTROL_SW,   0x88ee,  1, Text)    // not blank: no name-reference expansion
F(END_STRING_PENDING, 0x89b6,  1, Text)      // "X": an END-STRING. line is owed
F(INITIALIZE_SWITCH, 0x89b7,  1, Text)       // "X" from an INITIALIZE until the next statement with a code
F(TITLE_TEXT,       0x8a16, 24, Text)    // COBOL-II TITLE text (X3 record TI)
F(CONTROL_WORD_1,   0x8a2e,  8, Text)    // first *CONTROL word (X3 record CB)
F(CONTROL_WORD_2,   0x8a36,  8, Text)    // second *CONTROL word (X3 record CB)
F(EVALUATE_SWITCH,    0x8a3e,  1, Text)  // "X" after an EVALUATE line until a statement with a code
F(AREA_OVERRIDE_SW,   0x8a3f,  1, Text)  // "X": area code from AREA-OVERRIDE-CODE; alias EVALUATE-OPEN
F(WHEN_SWITCH,        0x8a40,  1, Text)  // "X" after a WHEN line until a statement with a code
F(AREA_OVERRIDE_CODE, 0x8a41,  1, Text)  // alias EVALUATE-INDENT (WHEN lines of the innermost EVALUATE)
F(KEEP_PERIODS_SW,    0x8a42,  1, Text)  // "Y": the line writer keeps sentence periods; alias SENTENCE-ENDS-SWITCH; alias SCOPE-END-SWITCH
F(CARRIED_OCCURS_COUNT, 0x8a48,  5, Text) // OCCURS count of a level-15 item kept by VKR9D (CICS, IMS)
F(GROUP_REPEAT,    0x8a4d,  2, Text)      // "* " marks a repeated group of screen lines
F(LINE_COUNTDOWN,  0x8a4f,  2, Text)      // lines of the repeated group still to come
F(SUBSCRIPT_TEXT,   0x8a51, 10, Text)    // subscript of the current name; "(SUBSC)" takes it
F(PENDING_OPERAND,  0x8ab0, 30, Text)    // operand for a "?" still in the line; alias EXTRA-LINE-OPERAND

// Target words of the JLJUX record read last
F(SITE_OPTION_SW,   0x8a43,  1, Text)    // H card column 41
F(END_UNSTRING_PENDING, 0x8a44,  1, Text)    // "X": an END-UNSTRING. line is owed
F(END_CALL_PENDING, 0x8a45,  1, Text)        // "X": an END-CALL. line is owed
F(OPTION_I_SW,      0x8a46,  1, Text)    // I card column 41
F(DLI_OPTION_SW,    0x8a47,  1, Text)    // S card column 41
F(UX_TP_MONITOR_WORD, 0x8af6,  6, Text)
F(UX_DATABASE_WORD,   0x8afc, 30, Text)
F(UX_SYSTEM_WORD,     0x8b1a, 30, Text)

// JLJUX control block and record
F(JLGUX_READ_COUNT, 0x8b38,  4, Binary)
F(JLGUX_OPEN_COUNT, 0x8b3c,  2, Binary)
F(JLGUX_STATUS,     0x8b3e,  2, Text)
F(JLGUX_OPEN_SW,    0x8b40,  1, Text)
F(JLGUX_START_SW,   0x8b41,  1, Text)
F(JLGUX_RESULT,     0x8b42,  2, Text)
F(JLGUX_FOUND_SW,   0x8b44,  1, Text)    // "X": the last GJLGUX found no record of the key
F(JLGUX_KEY,        0x8b45, 50, Text)
F(JLGUX_SEARCH_NAME, 0x8b45, 30, Text)       // JLGUX-KEY 1-30: paragraph or class name; alias JLJUX-SEARCH-NAME
F(JLGUX_SEARCH_KIND, 0x8b63,  1, Text)       // JLGUX-KEY 31: "L" lines before an EXIT paragraph, "F" at a section head
F(JLGUX_SEARCH_SEQ, 0x8b74,  3, Packed)      // JLGUX-KEY 48-50: sequence to start at
F(JLGUX_RECORD,     0x8b77, 131, Text)
F(JLGUX_TEXT,      0x8baa, 80, Text)         // JLGUX-RECORD 52-131: one inserted source line; alias JLJUX-TEXT

F(DEBUG_SWITCH,     0x8bfa,  1, Text)    // "X": the first control card asks for debugging
F(JLGUX_TARGET_SW,  0x8c4e,  1, Text)    // "X": the record read is for another target
F(TIME_EDIT_SW,     0x8c4f,  1, Text)    // "X": the program uses time edit formats (VKR1E)
F(APPC_SW,          0x8c50,  1, Text)    // "X": the program's P1 record says APPC (VKR1E)
F(FROM_NAME,        0x8c5d, 30, Text)
F(RECORD_HEADER_SW, 0x8c7c,  1, Text)     // "X" once a record header was written
F(FIRST_ENTRY_NUMBER, 0x8c7d,  2, Binary)     // the access object's first generated entry of the pass, 0 before it
F(FIRST_ENTRY_NUMBER_2, 0x8c7f,  2, Binary)   // the same, kept for the section close
F(LINE_NUMBER_COUNT,0x8c81,  2, Packed)  // entries of LINE-NUMBER-TABLE
F(RECORD_TYPE_COUNT,0x8c83,  2, Packed)  // record types of the file loaded by the READ and WRITE generators
F(RECORD_TYPE_LOOP, 0x8c85,  2, Packed)  // record type the loop is at
F(CURRENT_RECORD_TYPE,0x8c87, 2, Packed) // record type being generated, 1 for the first
F(LINE_NUMBER_ENTRY,0x8c89, 13, Text)    // entry n: LINE_NUMBER_ENTRY.entry(n, 13); ten entries
F(LINE_NUMBER_OPTION,0x8d29,  1, Text)   // "Y": the program's LN record says YES
F(WSCPY_VALUE,      0x8d0b, 30, Text)    // filler keyword "WSCPY"; alias COPY-ITEM-OVERRIDE; alias TABLE-NAME
F(EXTERNAL_SW,      0x8d2a,  1, Text)    // "Y": records are IS EXTERNAL; alias UNIT-MARK-SW
F(WS_COPY_SW,       0x8d2b,  1, Text)    // "X": lines pass the working-storage copy step; alias RS-OPTION-SW; alias IMS-ACCESS-SW
F(VALUE_UNIT_LIST, 0x8d2c, 45, Text)      // 9 unit prefixes of 5, blank = free; blanked when VKR8 starts
F(SOURCE_TABLE_OVERFLOW, 0x8d5c, 1, Text) // "X": the group has more layout records than one load holds
F(CICS_NO_R2_SW,    0x8d5e,  1, Text)    // "X": the TP monitor is CICS and option R2 is absent
F(SOURCE_PATH,      0x8d5f, 88, Text)    // path of the generated source
F(RUN_STATE_COPY,   0x8dc5, 2402, Text)  // run-state area 3 as restored; holds the PATH- fields
F(PATH_JLJAB,       0x8ef3, 60, Text)    // also JLJAD
F(PATH_JLJAR,       0x8f6b, 60, Text)
F(PATH_JLJEX,       0x905b, 60, Text)
F(PATH_JLJXR,       0x90d3, 60, Text)
F(PATH_PRINT,       0x9187, 60, Text)
F(PATH_JLJAS,       0x932b, 60, Text)
F(PATH_JLLXX,       0x95bf, 60, Text)    // control cards
F(PATH_JLJX4,       0x9673, 60, Text)
F(PATH_JLJAT,       0x96eb, 60, Text)    // JLJUX's path is derived from it
F(SOURCE_ITEM_ENTRY, 0x9727, 69, Text)   // source-item table: 200 entries of a layout line (66) and its packed number (3)

// Working-storage copy step (reset statements of a resident program)
F(RS_AUTO_SW,       0xcd0f,  1, Text)    // "X": option RS is A or AUTO
F(MODNAME_VALUE,    0xcd10, 25, Text)    // filler keyword "MODNAME@"
F(WS_COPY_POSITION, 0xcd29,  4, Binary)  // scan position; 1 is column 7
F(WS_COPY_ACTIVE_SW, 0xcd2d, 1, Text)    // "Y" from WORKING-STORAGE SECTION to LINKAGE SECTION
F(VALUE_SEEK_SW,    0xcd2e,  1, Text)    // "Y": the next line is searched for the item's VALUE
F(VALUE_PENDING_SW, 0xcd2f,  1, Text)    // "Y": VALUE found, its value not begun
F(VALUE_QUOTE_SW,   0xcd30,  1, Text)    // "Y": the value began with a quote
F(QUALIFY_PREFIX,   0xcd31,  5, Text)    // first five characters of a qualified level-01 name
F(WS_COPY_COUNT,    0xcd36,  3, Digits)  // next position in RESET-NAME or RESET-VALUE
F(PRESTORED_LINE,   0xcd39, 71, Text)    // the "#" JLJXR record being written or read back
F(PRESTORED_SEQUENCE, 0xcd3a, 4, Binary) // positions 2-5
F(PRESTORED_TEXT,   0xcd3e, 66, Text)    // positions 6-71
F(RESET_MOVE_LINE,  0xcd80, 66, Text)    // "     MOVE " and RESET-VALUE
F(RESET_VALUE,      0xcd8a, 56, Text)
F(RESET_TO_LINE,    0xcdc2, 66, Text)    // "       TO ", RESET-NAME, RESET-TO-END
F(RESET_NAME,       0xcdcc, 30, Text)
F(RESET_TO_END,     0xcdea,  1, Text)    // "." or blank when an OF line follows
F(RESET_OF_LINE,    0xce04, 66, Text)    // "       OF " and RESET-RECORD-NAME
F(RESET_RECORD_NAME, 0xce0e, 31, Text)

F(FILE_OPTION_SW,   0xce62,  1, Text)    // "X": block XP264 in the error section
F(FILE_OPTION_TABLE, 0xce63, 350, Text)  // 50 entries of 7: file name (5), option code (2); blank name ends it
F(JLGAT_CURRENT_4,  0xcfc1, 10, Text)    // fourth current value of the JLJAT conditions
F(JLGAT_CONDITION_4, 0xcfcb, 10, Text)   // set by the condition record "@3"
F(C_CLASS_SW,       0xcfe1,  1, Text)    // "X": an X3 record of the program has class C1, C3 or C4
F(C_CLASS_SIZE,     0xcfe2,  5, Text)    // size of the C-class blocks, five digits
F(CENTURY_BREAK,    0xcfe7,  2, Digits)  // filler keyword "CENTBRK@"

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
F(X4_TEXT,          0xd048, 66, Text)    // JLJX4-RECORD positions 18-83

// JLJCX4 and JLJX4O trace outputs: control blocks and lines
F(JLJCX4_LINE_COUNT, 0xd08d, 4, Binary)
F(JLJCX4_OPEN_COUNT, 0xd091, 2, Binary)
F(JLJCX4_STATUS,    0xd093,  2, Text)    // "E " after the close
F(JLJCX4_OPEN_SW,   0xd095,  1, Text)    // "1" open, "0" closed
F(JLJCX4_CLOSE_SW,  0xd096,  1, Text)    // "C": the next request closes the file
F(JLJCX4_LINE,      0xd121, 132, Text)   // columns 1-80 are written
F(JLJX4O_LINE_COUNT, 0xd1a5, 4, Binary)
F(JLJX4O_OPEN_COUNT, 0xd1a9, 2, Binary)
F(JLJX4O_STATUS,    0xd1ab,  2, Text)
F(JLJX4O_OPEN_SW,   0xd1ad,  1, Text)
F(JLJX4O_CLOSE_SW,  0xd1ae,  1, Text)
F(JLJX4O_LINE,      0xd239, 132, Text)
// Copy of the design record the X4 trace follows
F(X4_DESIGN_RECORD, 0xd2bd, 84, Text)
F(X4_DESIGN_KEY,    0xd2be, 14, Text)    // record positions 2-15
F(X4_DESIGN_KIND,   0xd2c7,  2, Text)    // positions 11-12, inside the key
F(X4_DESIGN_KEY_TAIL, 0xd2c9, 3, Text)   // positions 13-15
F(X4_STATEMENT_CODE, 0xd2cc, 2, Text)    // positions 16-17
F(X4_DESIGN_NAME,   0xd2ce, 30, Text)    // positions 18-47

F(CX4_OPEN_SW,      0xd095,  1, Text)
F(CX4_CLOSE_SW,     0xd096,  1, Text)
F(X4O_OPEN_SW,      0xd1ad,  1, Text)
F(X4O_CLOSE_SW,     0xd1ae,  1, Text)
F(OUTPUT_MODE,      0xd311,  1, Text)    // alias: WORKSTATION-TARGET-SW (position 54034); alias ITEM-STEP-MODE
F(X4_STOP_SW,       0xd312,  1, Text)    // "X": no X4 group lines after the PROCEDURE DIVISION header
F(X4_SOURCE_SW,     0xd313,  1, Text)    // "B": the design record is JLJAB's, else JLJAD's
F(PERFORMING_FORM_SW, 0xd314, 1, Text)   // "X": a group's first line in the PERFORMING form
F(X4_COPY_SW,       0xd316,  1, Text)    // "X": every generated line goes as an X4 copy to both outputs; alias ITEM-STEP-MARK
F(SECOND_OUTPUT_SW, 0xd317,  1, Text)
F(MARKER_LINE_SW,   0xd318,  1, Text)
F(MARKER_TEXT,      0xd319, 64, Text)
F(SOURCE_DIRECTORY, 0xd373, 88, Text)    // directory part of SOURCE-PATH, set by VKIO; alias WORKSTATION-FILE-PATH
F(LAST_TRACED_KEY,  0xd3cb, 14, Text)    // design key the X4 trace last started a group for
F(X4_BANNER_SW,     0xd3d9,  1, Text)    // "X": the LINKAGE banner before the next X4 copy
F(JUSTIFY_BLANK_OPTION, 0xd3da, 4, Text) // "JR" JUSTIFIED RIGHT, "BZ" BLANK WHEN ZERO for the next item that takes options (VKT5)
F(SIGN_OPTION,      0xd3de,  4, Text)    // "SL"/"ST" SIGN IS LEADING/TRAILING, third character "S" SEPARATE (VKT5)
F(BLOCK_GENERATION_SW, 0xd3e2, 1, Text)  // "T" statements from a stored block, "D" from JLJAD, other JLJAB
F(DO_CONDITION_SW,  0xd3e3,  1, Text)    // "X": VKV8 writes a condition line instead of a PERFORM
F(DO_CONDITION_END, 0xd3e4,  1, Text)    // "." or blank: sentence end of a condition found by the look-ahead
F(ENCYCLOPEDIA_PATH,0xd3e5, 30, Text)    // G card columns 41-70
F(IT_SUBSCRIPT_SW,  0xd403,  1, Text)    // "Y": the word IT stands for Q-IT-Q-SUB; alias QUALIFIED-IT-SWITCH

F(JNAME_SEEN_SW,    0xdd64,  1, Text)    // "X" after a JNAME word was replaced; alias J-NAME-SWITCH
F(XP_PCB_SW,        0xdd65,  1, Text)    // alias SUBJECT-NAME-SWITCH ("X" while operand 1 is rewritten)
F(XP_RECORD_SW,     0xdd66,  1, Text)    // alias J-PREFIX-PENDING ("X": J-PREFIX applies to the next J name)
F(PCB_PREFIX,       0xdd67,  5, Text)    // used for the JNAME prefix on JNAME-PCB records; overlaps PCB-PREFIX-SW; alias J-PREFIX
F(PCB_PREFIX_SW,    0xdd69,  1, Text)    // "J" once PCB-PREFIX was used
F(DB_CONNECTION_SW, 0xddc3,  1, Text)    // "X" neither SYBASE. nor ORACLE.; "Y" option DB exists; "N" it does not
F(EVALUATE_DEPTH,   0xddc5,  2, Digits)  // open EVALUATE statements
F(MISC5_VALUE,      0xddc9,  2, Text)    // filler keyword "MISC5"
F(RETURN_CODE_OVERRIDE,0xddc7,  2, Binary)// a return code a generator leaves; zero = none
F(HEX80_SW,         0xddcb,  1, Text)    // "X": the program needs the HEX80 items (VKR8, VKS5); alias DATAONLY-SW
F(INDEXED_BY_NAMES, 0xddcc, 30, Text)    // VKT5: entry n (of 10, 30 apart) = an index name of the next OCCURS item

// Get/put field loops (VKS5)
F(END_FIELD_INDEX,  0x0035,  4, Digits)  // walk counter of END-FIELD-TABLE
F(END_FIELD_ENTRY,  0x003a,  9, Text)    // END-FIELD-TABLE entry n: END_FIELD_ENTRY.entry(n, 9); unit name (5), field number (2), 2 more
F(L_PENDING_SW,     0x8a5b,  1, Text)    // "1": the outer loop paragraph of a group is still to be opened
F(I_PENDING_SW,     0x8a5c,  1, Text)    // "1": the second-level loop paragraph is still to be opened
F(L_OPEN_SW,        0x8a5d,  1, Text)    // "1": an outer (L) loop is open
F(I_OPEN_SW,        0x8a5e,  1, Text)    // "1": a second-level (I) loop is open
F(K_OPEN_SW,        0x8a5f,  1, Text)    // "1": an innermost (K) loop is open
F(GROUP_NUMBER,     0x8a60,  2, Text)    // group number in the loop paragraph names
F(GROUP_NUMBER_NEXT,0x8a62,  2, Text)    // group number of the outer loop still to be opened
F(SUBGROUP_NUMBER,  0x8a64,  2, Text)    // second number in the loop paragraph names
F(CURRENT_FIELD_NAME,0x8a66, 30, Text)   // FIELD-NAME of the current layout line
F(LOOP_FIELD_NUMBER,0x8a84,  2, Digits)  // field number of the innermost loop; alias FIELD-NUMBER (get/put)
F(PARAGRAPH_WORK,   0x8a86, 32, Text)    // work copy of a loop paragraph request
F(L_REMAINING,      0x8aa6,  2, Digits)  // outer loop: groups still to come
F(L_LOOP_COUNT,     0x8aa8,  2, Text)    // outer loop count
F(I_LOOP_COUNT,     0x8aaa,  5, Text)    // second-level loop count
F(UNKNOWN_ATTRIBUTE_SW,0x8aaf, 1, Text)  // "1" once a field has an attribute record that VKR9D does not handle
F(MAP_NAME,         0x8ace, 30, Text)    // CICS map name of the object being sent
F(CURSOR_SUBSCRIPT, 0x8aec, 10, Text)    // subscript text kept with the map name for the cursor step
F(TRAN_CODE_VALUE,  0xddb8, 11, Text)    // transaction code from the description of the field TRAN-CD

// Database access generator (VKSEX): statement steps
F(POS_AREA_SW,      0x8912,  1, Text)    // "X": the program has a position I/O area (the same byte as DLI-PARAGRAPH-SW)
// Program frame generator: access-kind steps
F(NAME_ALIAS_TABLE, 0x80bc, 10, Text)    // entry 1 of 25: name (5) and the group name it stands for (5) (VKRHX)
F(NAME_ALIAS_INDEX, 0x81b6,  2, Digits)  // entries of NAME-ALIAS-TABLE in use

// Database access generator (VKSEX): SQL statements
F(SQL_TABLE_INDEX,  0x888e,  2, Digits)  // search index of the SQL table list (TV-TABLE entries of 35)
F(FETCH_INTO_INDEX, 0x10bb,  3, Digits)  // FETCH-INTO-TABLE line being collected
F(FETCH_OUTPUT_INDEX,0x10be, 3, Digits)  // FETCH-INTO-TABLE line being written
F(FETCH_INTO_TABLE, 0x10c4, 66, Text)    // line n: FETCH_INTO_TABLE.entry(n, 66), 300 lines; the INTO list of a fetch
F(SQL_QUALIFIER_WORD,0x0ea6, 9, Text)    // QUALIFIER-WORD: owner of the unit's tables from its "T1" option

// Data-name owner resolver (VKWPX)
F(OPERAND_1_NAME_MODE, 0x7f1e, 1, Text)  // "X": operand 1's owner uses name mode X; aliases NAME-CLASS-A-SWITCH, NAME-A-SWITCH
F(OPERAND_2_NAME_MODE, 0x7f1f, 1, Text)  // the same for operand 2; aliases NAME-CLASS-B-SWITCH, NAME-B-SWITCH

// Database access generator (VKSEX): key paths
F(FILE_RECORD_NAME, 0x8913, 30, Text)    // name of the next file record of the run (JLJAB text 3-32)

// Edit-move and edit-type generators (VKWVX, VKWUX, VKWWX2)
F(NAME_BUILD_BASE,  0x7ece, 30, Text)    // VKWVX: name handed to VKRKX for a target name
F(NAME_BUILD_SUFFIX,0x7eec, 10, Text)    // VKWVX: its suffix
F(OPERAND_1_RESOLVED_NAME,0x7fae,30, Text) // VKWUX: the name an "@" operand 1 stands for
F(OPERAND_1_RESOLVED_QUAL,0x7fcc,30, Text) // VKWUX: its qualifier
F(OPERAND_2_RESOLVED_NAME,0x7fea,30, Text)
F(OPERAND_2_RESOLVED_QUAL,0x8008,30, Text)
F(SUBSCRIPT_SAVE,   0x88f2, 30, Text)    // VKWWX2: the operand's subscript with the blank before it
F(CENTURY_TARGET_SAVE,0xcfe9,30, Text)   // VKWVX: target component name kept across the century expansion
F(FOUR_DIGIT_YR_SAVE,0xddc4, 1, Text)    // VKWVX: the four-digit-year flag of the last edit move

// Data-structure generator (VKR8): DB2 table declarations, unit-prefix list
F(SQL_TABLE_NAME,   0x0da2, 30, Text)    // name of the table being declared (creator-qualified, "-" made "_")
F(SQL_OBJECT_TYPE,  0x0ea1,  5, Text)    // "TABLE" or "VIEW " of the unit's "R2" line
F(SQL_QUALIFIED_NAME,0x0eaf, 30, Text)   // work field for creator.name
F(SQL_DDL_TYPE,     0x0ecd,  6, Text)    // "CREATE", "ALTER " or "DROP  "
F(SQL_COLUMN_LINE,  0x0b15, 62, Text)    // column line of a DECLARE TABLE column list
F(SQL_NULL_CLAUSE,  0x0ace, 30, Text)    // null clause of the current column ("NOT NULL,")
F(VALUE_UNIT_INDEX, 0x8d59,  2, Digits)  // index into VALUE-UNIT-LIST
// VKR8 hold areas, on the bytes of the driver's line-number table
F(HOLD_SCAN_ENTRY,  0x8c7f,  2, Binary)  // access-table entry of VKR8's multiple-record scan; alias ACCESS-ENTRY-INDEX (of VKR8)
F(UNIT_HOLD_INDEX,  0x8c81,  2, Digits)  // units noted in UNIT-HOLD-TABLE
F(UNIT_HOLD_ENTRY,  0x8c89, 13, Text)    // entry n: prefix (5), M1 flag, hold flag, length (5 digits), no-prefix flag; ten entries

F(CONVERSATION_CODE, 0xce46, 2, Text)    // code of the waiting conversation verb (PA, GA, HA, CV)
F(CONVERSATION_VERB_OPTION, 0xce48, 20, Text) // CONVERSATION-OPTION of the conversation verbs: option word for VKVEX (INVITE, LAST, CONFIRM, WAITX, DYNAMIC; the UE verbs)
F(CONVERSATION_OBJECT_SHORT, 0xce5c, 6, Text) // first six characters of the conversation object
F(CONVERSATION_OBJECT_1, 0xdd6c, 30, Text) // first object for VKVEX
F(CONVERSATION_OBJECT_2, 0xdd8a, 30, Text) // second object for VKVEX
F(CONVERSATION_ID,  0xddb2,  5, Text)    // first five characters of operand 1 of a CV statement
F(CONVERSATION_ID_FLAG, 0xddb7, 1, Text) // first character of operand 2 of a CV statement

// Statement scanner (VKR1E).
F(HLPI_QUAL_OPERATOR, 0x899b, 2, Text)   // operator of the pending high-level DL/I qualification
F(HLPI_QUAL_FIELD,  0x899d,  5, Text)    // its field (operand 1 of the Q statement)
F(HLPI_QUAL_VALUE,  0x89a2, 20, Text)    // its value (operand 2)
F(LOGICAL_RECORD_USED_SW, 0x8910, 1, Text) // "X" once an access names an IDMS logical record; LOGICAL-RECORD-SW of the scanner
F(FROM_RECORD_SW,   0x8c7b,  1, Text)    // "X" once an AK/SK on a sequential or indexed file has a FROM line
F(CONVERSATION_VERB_NAME, 0xcfd5, 12, Text) // operand 2 of the last UE statement with a conversation verb
F(MESSAGE_TABLE,    0xd404, 16, Text)    // entry n: MESSAGE_TABLE.entry(n, 16), 150 entries: code 2, operand 1 (5), operand 2 (8), flag
F(ISPF_LINE_NAME,   0x0001, 50, Text)    // name of the current ISPF line (30) and 20 blanks; its first two characters are its row
F(ISPF_LINE_REPEAT_COUNT, 0x0033, 2, Text) // repeat count of the current ISPF line
F(NULL_INDICATOR_COUNT, 0x7eab, 4, Digits) // "-NI" items written for the table-view unit, "0000" at the start
F(PREVIOUS_ITEM_NAME, 0x0af7, 30, Text)  // name of the last data item the null-indicator record saw
F(FSA_FIELD_NUMBER, 0x8931,  2, Digits)  // number of the current entry of a field search argument table
#undef F
}  // namespace vrx
