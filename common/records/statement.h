// STATEMENT-AREA (record 8): statement and token work record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::Statement, off, len, Enc::enc};

F(COMMENT_BOX_LINE, 0x0000, 64, Text)    // "*", 62 blanks, "*": base of the box lines
F(STORED_LINE,      0x0040, 68, Text)    // "* " and a stored line from position 3 (VKR1)
F(CONNECTION_COMMENT, 0x0184, 62, Text)  // comment of a database connection; its 9-11 are UNIT-HEADING-CODE
F(UNIT_HEADING_CODE, 0x018c,  3, Text)    // three characters between the prefix and the description of a unit heading
F(NARRATIVE_LINE,   0x01cb, 70, Text)    // "*" and the narrative text from position 5 (VKR1)
F(OPTION_LINE,      0x0211, 70, Text)    // "*", label at 9 (20), "-" at 29, value at 31 (40), remark at 46 (25)
F(NAME_WORK,        0x0257, 20, Text)         // the access entry's object name while its W prefix is put in
F(PRINT_FILE_HEADING, 0x0289, 60, Text)  // heading of a print file's record area: its K prefix at 3-7, its description at 11-60
F(DESIGN_LINE_WORK, 0x030a, 66, Text)     // copy of the design line VKRFX decodes, as it changed it; alias ALIAS-TEXT
F(RECORD_USE_TEXT,  0x034c, 66, Text)    // copy of a design record's text (R2 option, record usage)
F(TABLE_SIZE_VALUE, 0x038e, 33, Text)    // size of a table unit: its "Q1" data, default "100"
F(STATEMENT_LINE_SAVE, 0x0591, 64, Text) // STATEMENT-LINE kept aside while VKV0C calls VKVXZA; alias SAVED-STATEMENT-LINE
F(QUEUE_COMMENT_SW, 0x05d3,  1, Text)    // not blank: held comment lines are written before the queue; alias STATEMENT-COMMENT-SW
F(QUEUE_INDEX,      0x05d4,  2, Binary)  // entry number while STATEMENT-QUEUE is emptied; alias STATEMENT-QUEUE-INDEX
F(STATEMENT_QUEUE,  0x05d6, 660, Text)   // ten entries of 66
F(STATEMENT_LINE,   0x086a, 64, Text)    // code 1-2, operand 1 3-32, operand 2 from 33; alias STATEMENT-REQUEST; alias STATEMENT-TEXT
F(STATEMENT_CODE,   0x086a,  2, Text)    // two blanks: a continuation line of the statement before
F(STATEMENT_OPERAND_1, 0x086c, 30, Text)
F(STATEMENT_OPERAND_2, 0x088a, 30, Text)
F(STATEMENT_RELATION,  0x088a,  2, Text) // condition statements: the relation code
F(CONDITION_OPERAND_2, 0x088c, 30, Text) // condition statements: the second operand of the relation
F(VERB_LINE,        0x08aa, 99, Text)    // MOVE and ADD lines in fixed columns (VKV1, VKV2)
F(PERFORM_LINE,     0x090d, 104, Text)   // PERFORM lines in fixed columns (VKV8)
F(SCAN_TEXT,       0x0975, 32, Text)         // first 32 characters of JLGAD-TEXT while the section's SC record is searched
F(SET_NAME_WORK,    0x0afd, 20, Text)         // set name of the access entry's test
F(SUBST_WORD,       0x0b35, 40, Text)    // the name NAME-WORD-FIXUP works on
F(GENERATED_LINE,   0x0b62, 52, Text)    // "*       GENERATED           - mm-dd-yy  AT hh.mm.ss."
F(RUN_TIME_TEXT,    0x0b8d,  8, Text)    // "hh.mm.ss" of the run
F(ACCESS_COMMENT_TEXT,0x0bb7, 54, Text) // an access statement's comment: function (20), file (8), kind (20); alias RELATIONAL-COMMENT
F(CALL_LINE,        0x0bed, 60, Text)    // line of a CALL held back so that the last line takes the sentence end
F(SUFFIX_JOIN_AREA, 0x0c29, 60, Text)    // source name (30) and target suffix (30) for VKRKX (VKV1)
F(SUBSCRIPT_JOIN_AREA, 0x0c65, 90, Text) // operand name (30) and bracketed subscript (60) for VKRJX; alias CALL-STATEMENT
F(PCB_TEXT,         0x0ce7, 64, Text)    // copy of an option text (R2, PY): code 1-5, type word 33-64
F(ENTRY_CLAUSE_WORK, 0x0d45, 38, Text)        // cleared for each access entry
F(CONTENTS_PRINT_LINE,0x0e96, 63, Text)  // detail-index line
F(LENGTH_COMMENT_TEXT,0x0ff1, 37, Text)  // "<length> BYTES - <total> CUMULATIVE"
F(IDMS_MAP_LINE,   0x1393, 47, Text)      // "05 COPY IDMS MAP" (a start value) and the map name
F(IDMS_MAP_NAME,   0x13a4,  8, Text)      // name of the IDMS map in IDMS-MAP-LINE
F(PENDING_COMMENT_SW,0x15d3,  1, Text)   // not blank: a comment line waits for VKT1A
F(QUEUE_SUB,        0x15d4,  2, Binary)
// Database access generator (VKSEX): statement steps
F(DLI_FUNCTION_LINE,0x03b5, 16, Text)    // the function argument line of the DL/I call
F(HLPI_FUNCTION_LINE,0x03c5,20, Text)    // the command word line of EXEC DLI
F(LONG_VERB_LINE,   0x0dbf, 80, Text)    // an 80-character verb line of the access statement
// Program frame generator: repeated-item fillers
F(FILLER_NAME_FORM, 0x0184, 71, Text)    // VKRDXD: code and 6 blanks, " - ", counter and blanks (on CONNECTION-COMMENT's bytes)

// Edit-type lookup (VKWUX1)
F(LOOKUP_NAME,      0x0fd3, 30, Text)    // the operand name VKWUX1 looks up

// Reports section generator (VKS1, VKS2)
F(FOOTING_SECTION_NAME,0x0ac2, 10, Text) // "H-", report prefix, "-L" and the level digit
F(FOOTING_PARAGRAPH,0x0acc, 20, Text)    // paragraph of a footing line: report prefix and line number
F(FOOTING_IMAGE_NAME,0x0ae0, 11, Text)   // E-class prefix and the footing line number
F(FOOTING_END_NAME, 0x0aeb, 17, Text)    // end paragraph of a footing line

F(GET_NAME_WORK,    0x0b96, 14, Text)    // G-GET- paragraph name being built
F(PUT_NAME_WORK,    0x1016, 165, Text)   // G-PUT- paragraph name pieces for VKRKX
F(RECORD_DECIMALS,  0x032e,  2, Text)    // decimals VKRFX returns with a numeric item (inside DESIGN_LINE_WORK)
F(NAME_SCAN_WORK,   0x038e, 33, Text)    // work copy of a FRAME-TABLE-NAME examined for "W1-" names; overlaps TABLE-SIZE-VALUE
F(IDMS_COPY_LINE,   0x131b, 46, Text)    // "05 COPY IDMS" and from position 17 the dictionary record name with its period
F(IDMS_REDEFINES_LINE, 0x1349, 74, Text) // "05 ", the record name with "-G", " REDEFINES ", the record name with its period
F(SSA_VALUE_REF,    0x0d27, 30, Text)    // positions 1-30 of an SSA value line
#undef F
}  // namespace vrx
