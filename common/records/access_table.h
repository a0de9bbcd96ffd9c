// ACCESS-TABLE-AREA (record 3): the access table of the generated program's files and databases.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::AccessTable, off, len, Enc::enc};

F(ACCESS_ENTRY,     0x0000, 193, Text)   // entry 1, the work entry; entry n at 193(n-1)
F(ACCESS_ENTRY_KIND,0x0000,  2, Text)    // "FD" file description; alias ACCESS-FUNCTION; alias ENTRY-ACCESS-CODE
F(ACCESS_ENTRY_NAME,0x0002,  5, Text)    // alias AREA-WORD, ACCESS-NAME
F(ACCESS_ENTRY_TYPE,0x001b,  2, Text)    // "DB" data base or conversation, "TB" table; alias ACCESS-ENTRY-KIND (of the access table); alias ENTRY-CLASS
F(ACCESS_TABLE_COUNT,0x9708,  2, Binary) // highest entry in use, the work entry included; 1 when empty; alias ACCESS-ENTRY-COUNT
F(SCAN_RECORD_TYPE, 0x970a,  1, Text)    // type of the design record handed to VKR1E
F(SCAN_RECORD_NAME, 0x970b,  5, Text)    // first five characters of its name
F(SCAN_RECORD_SEQ_4, 0x9710,  4, Digits) // its sequence number, four digits
F(SCAN_RECORD_SEQ_5, 0x9714,  5, Digits) // its sequence number, five digits
F(CLAUSE_OPTION_CODE, 0x972d,  2, Text)       // first two characters of the access entry's option word
F(STATUS_LIST_KEY,  0x973d, 14, Text)         // status-list key of the access entry, for the status test
F(WHERE_LIST_SW,    0x974b,  1, Text)    // "X" from a WV line: WV, OR, ND and blank lines then generate nothing
F(CURRENT_RECORD_NAME, 0x974c, 25, Text) // the IDMS record of the unit (its "R2" record)
F(IDMS_RECORD_CODE, 0x9776,  4, Text)    // from the unit's "CI" record

F(RUN_UNIT_BOUND_SW, 0x9775, 1, Text)   // "X" once BIND RUN-UNIT has been written for the program
#undef F
}  // namespace vrx
