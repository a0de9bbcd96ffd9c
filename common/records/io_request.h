// IO-REQUEST-AREA (record 2): FUNCTION-CODE and the generators' work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::IoRequest, off, len, Enc::enc};

F(FUNCTION_CODE,    0x0000,  6, Text)    // the request to VKIO
F(REQUEST_CHAR_7,   0x0006,  1, Text)    // blanked before VKV0C hands a text to VKVXZA
F(ACCESS_LOOKUP_STATUS,0x008f,  2, Text) // blank: VKRGX2 found the file's FD entry; "NF" not
F(LOOKUP_RECORD_KEY_SAVE, 0x0073, 14, Text) // JLGAD-RECORD-KEY kept during a look-up of another design record
F(LOOKUP_READ_KEY_SAVE,   0x0081, 14, Text) // JLGAD-KEY kept during that look-up
F(ACCESS_LOOKUP_NAME,0x0091,  5, Text)   // file prefix VKRGX2 looks for
F(BASE_RECORD_CODE, 0x00ab,  5, Text)    // VKU8: the record code followed to its base record (PX chain)
F(SAVED_JLGAD_RECORD_KEY, 0x013e, 14, Text) // VKV0B: key of the JLJAD record that was current
F(SAVED_JLGAT_RECORD_KEY, 0x014c, 14, Text) // VKV0B: key of the JLJAT record that was current
F(SAVED_JLGAD_KEY,  0x015a, 14, Text)    // VKV0B: JLGAD-KEY as it was
F(SAVED_JLGAT_KEY,  0x0168, 14, Text)    // VKV0B: JLGAT-KEY as it was
F(JLGAD_KEY_SAVE_1, 0x0176, 14, Text)    // JLGAD-RECORD-KEY kept during VKR1's name-alias look-up
F(JLGAD_KEY_SAVE_2, 0x0184, 14, Text)    // the JLJAD read key kept during that look-up
F(SAVED_RECORD_KEY, 0x0192, 14, Text)    // the current JLJAB unit record's key while "R8" records are read
F(SAVED_REQUEST_KEY, 0x01a0, 14, Text)   // the JLJAB request key kept at the same time
F(EJECT_DONE_SW,    0x01d0,  1, Text)    // "X" after an eject line; alias EJECT-WRITTEN-SW
F(COMPILE_STAMP,    0x01e5, 20, Text)    // VKR1's own build stamp (time 8, date 12)
F(BOILERPLATE_STAMP,0x01f9, 20, Text)    // stamp the stored block A0001 (sequence 2) of JLJAT asks for
F(OBJECT_PREFIX_COPY, 0x0218,  5, Text)    // OBJECT-PREFIX after each object's receive section
F(SYSRTN_PASS_SW,   0x0237,  1, Text)    // VKSGX: "X" once the first table's record-kind routines are written
F(SAVED_SECTION_NAME, 0x023a, 30, Text)      // name of the section started while the last one was open
F(EDIT_COMPANION_SW, 0x0258,  1, Text)    // "X" after an item was written with a generated edit picture
F(SAVED_PARAGRAPH_NAME, 0x0259, 30, Text)    // PARAGRAPH-NAME of the paragraph whose loops are generated
F(NEXT_LOOP_GROUP, 0x029f,  2, Text)         // statement group the loop generator reads after LOOP-GROUP
F(LOOP_GROUP,      0x02a1,  2, Text)         // statement group the loop generator reads
F(LOOP_GENERATION_BUSY, 0x02a3,  1, Text)    // "X" while the loop or clear paragraphs are generated
F(GENERATOR_JLGAB_RECORD_KEY, 0x02a4, 14, Text)// JLGAB-RECORD-KEY kept by the out-of-line generators; alias GENERATOR-JLJAB-KEY
F(GENERATOR_JLGAB_KEY, 0x02b2, 14, Text)     // JLGAB-KEY kept by them; alias GENERATOR-JLJAB-REQUEST-KEY
F(GENERATOR_JLGAD_RECORD_KEY, 0x02c0, 14, Text)// alias GENERATOR-JLJAD-KEY
F(GENERATOR_JLGAD_KEY, 0x02ce, 14, Text)     // alias GENERATOR-JLJAD-REQUEST-KEY
F(LOOP_START,      0x02dc, 30, Text)         // operand 2 of the DO being generated
F(LOOP_VARIABLE,   0x02fa, 30, Text)         // operand 1 of the DO being generated
F(LOOP_CODE,       0x0318,  2, Text)         // "4 ", "DW", "DU" or "DI"
F(BODY_LOOP_NUMBER, 0x0320,  2, Digits)      // loop number counted up for the DOs met in a body
F(MOVE_COUNT,       0x0322,  3, Packed)  // verb counters of the program analysis
F(ADD_COUNT,        0x0325,  3, Packed)
F(SUB_COUNT,        0x0328,  3, Packed)
F(MULT_COUNT,       0x032b,  3, Packed)
F(DIV_COUNT,        0x032e,  3, Packed)
F(PERFORM_COUNT,    0x0331,  3, Packed)
F(GO_COUNT,         0x0337,  3, Packed)
F(SECTION_COUNT,   0x033a,  3, Packed)       // section starts; the eighth statement tally from ADD_COUNT (STAT-COUNTER-8)
F(PARAGRAPH_COUNT, 0x033d,  3, Packed)       // paragraph headers (VKT7); the ninth statement tally (STAT-COUNTER-9)
F(EXAMINE_COUNT,    0x0340,  3, Packed)
F(IF_COUNT,         0x0343,  3, Packed)
F(COMPUTE_COUNT,    0x0346,  3, Packed)
F(DISPLAY_COUNT,    0x0349,  3, Packed)
F(OPTION_7_CODE,    0x034c,  3, Text)    // option 7 columns 41-43; lies on an unprinted verb counter of the row
F(STAT_EXTRA_VERBS, 0x034f,  3, Packed)      // added to VERB_TOTAL (STAT-VERB-TOTAL) at each section start
F(VERB_TOTAL,       0x0352,  3, Packed)
F(STAT_EXTRA_BYTES, 0x0355,  3, Packed)      // added to STAT_BYTE_TOTAL
F(STAT_BYTE_TOTAL, 0x0358,  3, Packed)       // weighted estimate, "APPROX. BYTES"
F(LOOP_STEP,       0x035b, 30, Text)         // step of a counted loop
F(LOOP_LIMIT,      0x0379, 30, Text)         // limit of a counted loop
F(LOOP_TEST_OPERAND, 0x0397, 30, Text)       // operand 1 of the DO in the generated tests
F(LOOP_AUX_COUNT,  0x03b5,  2, Digits)       // "00" at the start and end of loop generation; alias FILE-STEP-COUNT-1
F(STATEMENT_LEVEL,  0x03b7,  2, Digits)  // read by the trace step
F(LOOK_AHEAD_DEPTH, 0x03b9,  2, Digits)      // DO/ED depth during the body look-ahead
F(LOOP_COUNT,      0x03bd,  2, Digits)       // DO loops of the paragraph still to be generated; alias DO-COUNT
F(LOOP_NUMBER,     0x03c1,  2, Digits)       // number of the loop paragraph within the closed paragraph; alias FILE-STEP-COUNT-2
F(SECTION_SOURCE_KEY, 0x03c3, 14, Text)      // key of the design record that started the section
F(LOOP_RESTATED_MARK, 0x03d1,  2, Text)      // "XX" after a loop statement was restated as DO
F(CURRENT_DO_CODE, 0x03d5,  2, Text)         // code of the statement in hand while a loop body is read

F(FD_TEXT_SUPPRESS_SW, 0x03db,  1, Text)  // not blank: VKRFX writes no "8C" text lines
F(FIRST_ITEM_SW,   0x04d8,  1, Text)      // "Y" at a unit's start, "N" after the first level-05 item of a class "L" view, "X" after the second
F(P3_LENGTH_TOTAL,  0x1227,  4, Digits)  // sum of the program's P3 numbers, modulo 10000 (VKR1)
F(P3_COUNTER,       0x122b,  3, Text)    // three-digit counter kept with P3-LENGTH-TOTAL
F(POINTER_SW,       0x122e,  1, Text)         // "Y": an IDMS access entry with the option POINTER
F(CLEAR_COUNT,     0x2ad6,  3, Digits)       // record-clear paragraphs still to be generated
F(GENERATION_MODE,  0x2ad9,  1, Text)    // "Y" while VKX7 generates a stored block; "X" set by other generators; alias STATEMENT-MODE-SW
F(THIRD_OPERAND_SW, 0x2ada,  1, Text)    // "I": VKV1 puts PREPARED-OPERAND-3 after the source
F(RECORD_SOURCE_CODE, 0x2adc, 1, Text)  // design file of the statement: "T" JLJAT, "B"/"D" JLJAD; alias STATEMENT-SOURCE
F(OPEN_PARENTHESIS_FLAG, 0x2aef, 1, Text) // "(": opening parentheses were taken off a condition operand
// Field attribute records (VKR9D)
F(LOOKAHEAD_RECORD_KEY,0x0046,14, Text)  // JLGAD-RECORD-KEY kept while VKR9D (or VKRCX's level-15 look-ahead) reads on
F(LOOKAHEAD_KEY,    0x0054, 14, Text)    // JLGAD-KEY kept while VKR9D (or VKRCX's level-15 look-ahead) reads on

// Get/put (VKS5)
F(PUT_OBJECT_INDEX, 0x0225,  2, Binary)  // entry of SCREEN-OBJECT-TABLE found at the end of a send section
F(OCCURRENCE_COUNTER,0x0227, 2, Binary)  // occurrence being cleared (ISPF clear)
F(CLEAR_SUBSCRIPT,  0x022b,  2, Digits)  // subscript of the occurring-field templates (ISPF clear)

// Database access generator (VKSEX): statement steps
F(SEGMENT_KEY,      0x0210,  8, Text)    // 8-character key name of the current DL/I level
F(IDMS_AREA_ENTRY,  0x04d9, 68, Text)    // IDMS area n: IDMS_AREA_ENTRY.entry(n, 68): name 30, owner 8, usage mode 30
F(IDMS_AREA_COUNT,  0x1224,  3, Digits)  // IDMS areas in the table

// Database access generator (VKSEX): SQL statements
F(SQL_NAME_SAVE,    0x03dd, 18, Text)    // statement name of the SQL marker record (text 1-18)
// Program frame generator: data-item length
F(SIGN_POSITION_SW, 0x01cf,  1, Text)    // not blank: VKRDXB counts no sign position for a class-9 item

// Edit-type lookup and INSPECT generators (VKWUX1, VKWWX2, VKV9)
F(SUBSCRIPT_INSERT_POS,0x0043, 2, Binary) // VKWWX2: where the subscript goes behind a suffixed name
F(LOOKUP_SAVED_RECORD_KEY,0x0106,14, Text) // VKWUX1: key of the JLJAD record current before the alias search
F(LOOKUP_SAVED_KEY, 0x0114, 14, Text)    // VKWUX1: JLGAD-KEY before the alias search
F(QUOTE_STATE,      0x03da,  1, Text)    // VKV9: the quote that opened the quoted part being split
F(TALLY_PHRASES_SW, 0x03dc,  1, Text)    // VKV9: "X" once the three tally phrases are built

F(KEY_WORK,         0x2ae3,  4, Text)    // first four characters of a key operand (PF/PA and digits) of a WHEN
F(KEY_AID_NAME,     0x2ae7,  7, Text)    // DFHPF or DFHPA and the key number as written, built behind KEY-WORK

F(SYSRTN_SAVED_GNAME, 0x022d, 5, Text)   // VKSGX: GNAME-PREFIX kept across the expansions of one table
F(SYSRTN_SAVED_JNAME, 0x0232, 5, Text)   // VKSGX: JNAME-PREFIX kept across the expansions of one table
F(CLEAR_TABLE_ENTRY, 0x122f, 126, Text)  // CLEAR-TABLE entry n (1..50): CLEAR_TABLE_ENTRY.entry(n, 126): hold line 62, JLJAD key 14, occurs counts 3 x 5, group name 30, prefix 5
F(SAVED_CLEAR_PARAGRAPH_NAME, 0x0281, 30, Text) // PARAGRAPH-NAME of the paragraph whose clear paragraphs are generated
F(CLEAR_PARAGRAPH_NUMBER, 0x2acb, 2, Digits) // number of the last clear paragraph; "50" at rest
F(CLEAR_NUMBER_2,   0x2acd,  2, Digits)  // set to "50" when the clear paragraphs are done
F(CLEAR_LEVEL,      0x2acf,  2, Text)    // level of the structure record of the clear entry in hand; HIGH-VALUES at its start
F(CLEAR_TABLE_LEVEL, 0x2ad1, 2, Text)    // level of the OCCURS item registered last in CLEAR-TABLE
F(CLEAR_INDEX,      0x2ad3,  3, Digits)  // entry of CLEAR-TABLE being generated
F(SAVED_EXTENDED_FLAG, 0x2adb, 1, Text)  // GENERATION-MODE (EXTENDED-OPERAND-FLAG) kept while clear paragraphs are generated
F(SSA_QUALIFIER_SW, 0x020d,  1, Text)    // VKR8 SSA paragraph: blank SSAs written, "X" no R1 lines, "O" first R1 line unqualified
F(OPEN_TABLE,       0x03ef, 230, Text)   // 10 entries of 23: a table view's level-05 item name (18) and its record sequence (5)
F(OPEN_TABLE_COUNT, 0x04d5,  2, Digits)  // number of the next free OPEN-TABLE entry, from "01"
F(SSA_VALUE_LEVEL,  0x020e,  2, Text)    // level of the item the SSA paragraph found for a value line
#undef F
}  // namespace vrx
