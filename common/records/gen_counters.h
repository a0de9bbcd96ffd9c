// GEN-COUNTERS-AREA (record 10): counters, subscripts and switches.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::GenCounters, off, len, Enc::enc};

F(SEARCH_RESULT,   0x0000,  2, Text)      // "NF" when VKW1SRCH did not find SEARCH-KEY
F(SEARCH_ENTRY,    0x0008, 38, Text)      // the entry VKW1SRCH found; SEARCH-KEY in its first 8
F(SEARCH_KEY,      0x0008,  8, Text)      // key handed to VKW1SRCH
F(DOMAIN_CLASS,    0x0014,  1, Text)      // class letter of the found entry
F(DOMAIN_PICTURE_CODE, 0x0018,  6, Text)  // picture code of the found entry
// Database access generator (VKSEX): statement steps
F(DOMAIN_TABLE_COUNT, 0x0002, 3, Digits) // entries of the domain table after the search slot (38 each)

#undef F
}  // namespace vrx
