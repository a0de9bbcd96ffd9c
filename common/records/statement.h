// STATEMENT-AREA (record 8): statement and token work record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::Statement, off, len, Enc::enc};

F(COMMENT_BOX_LINE, 0x0000, 64, Text)    // "*", 62 blanks, "*": base of the box lines
F(STATEMENT_LINE_SAVE, 0x0591, 64, Text) // STATEMENT-LINE kept aside while VKV0C calls VKVXZA
F(STATEMENT_QUEUE,  0x05d6, 660, Text)   // ten entries of 66
F(STATEMENT_LINE,   0x086a, 64, Text)    // code 1-2, operand 1 3-32, operand 2 from 33; alias STATEMENT-REQUEST
F(SUBST_WORD,       0x0b35, 40, Text)    // the name NAME-WORD-FIXUP works on
F(RUN_TIME_TEXT,    0x0b8d,  8, Text)    // "hh.mm.ss" of the run
F(CONTENTS_PRINT_LINE,0x0e96, 63, Text)  // detail-index line
F(LENGTH_COMMENT_TEXT,0x0ff1, 37, Text)  // "<length> BYTES - <total> CUMULATIVE"
F(PENDING_COMMENT_SW,0x15d3,  1, Text)   // not blank: a comment line waits for VKT1A
F(QUEUE_SUB,        0x15d4,  2, Binary)
#undef F
}  // namespace vrx
