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

// Statement scanner (VKR1E): the fields of the access work entry and the scan context.
F(ACCESS_OBJECT,    0x0007, 20, Text)    // entry 1: second operand of the access, or the conversation name
F(ACCESS_SSA_SW,    0x002a,  1, Text)    // entry 1: "X" when the access follows an SSA path (SP)
F(ACCESS_ORIGIN,    0x002b, 10, Text)    // entry 1: type, name and sequence of the SSA path or IDMS record statement's record
F(ACCESS_SET_SEARCH_SW, 0x0035, 1, Text) // entry 1: "X" when the access follows a set search (SS)
F(ACCESS_SET_SEARCH_COUNT, 0x0036, 2, Binary) // entry 1: set searches recorded so far
F(ACCESS_ORIGIN_TYPE, 0x0038, 1, Text)   // entry 1: IDMS: type character of the origin record
F(ACCESS_OPTION_WORD, 0x0039, 8, Text)   // entry 1: table name of a TABLE/LINKT access, or the option word
F(ACCESS_RECORD_NAME, 0x0041, 30, Text)  // entry 1: IDMS record of FX/LX/GX, or the FROM record
F(ACCESS_VERB_WORD, 0x005f, 15, Text)    // entry 1: conversation verb word, or DL/I PCB name word (30 with the next)
F(ACCESS_VERB_OPERAND, 0x006e, 15, Text) // entry 1: first operand of the INVITE/LAST/CONFIRM/WAITX line
F(ACCESS_PCB_CODE,  0x007d,  5, Text)    // entry 1: pending PCB code (SCAN-PENDING-CODE)
F(ACCESS_QUAL_OPERATOR, 0x0082, 2, Text) // entry 1: operator of a high-level DL/I qualification
F(ACCESS_QUAL_FIELD, 0x0084, 5, Text)    // entry 1: field of the qualification
F(ACCESS_QUAL_VALUE, 0x0089, 20, Text)   // entry 1: value of the qualification, or the RECEIVING conversation name
F(ACCESS_SOURCE_KEY, 0x009d, 14, Text)   // entry 1: key of the access statement's design record (or the SP record's)
F(ACCESS_KIND_CODE, 0x00bf,  2, Text)    // entry 1: first two characters of the file's access kind, or "DB"
F(SCAN_PENDING_CODE, 0x9719, 5, Text)    // code left by the verb generator; copied to ACCESS-PCB-CODE
F(SCAN_PENDING_OWNER, 0x971e, 5, Text)   // record name that SCAN-PENDING-CODE belongs to
F(SCAN_IDMS_RECORD_NAME, 0x9723, 5, Text) // IDMS: copy of SCAN-RECORD-NAME for the origin
F(SCAN_IDMS_RECORD_SEQ, 0x9728, 5, Text) // IDMS: copy of SCAN-RECORD-SEQ-5 for the origin
F(SSA_PATH_KEY,     0x972f, 14, Text)    // key of the design record of the current SP statement
#undef F
}  // namespace vrx
