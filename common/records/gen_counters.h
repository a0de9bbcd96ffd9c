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
// Program frame generator: date-format table of VKW1SRCH (entry 1 is
// SEARCH-ENTRY, entry k >= 2 is DATE_FORMAT_ENTRY.entry(k - 1, 38))
F(DATE_TABLE_INDEX, 0x0005,  3, Digits)  // subscript of the last search
F(DATE_PLAIN_LENGTH, 0x0010, 2, Digits)  // found entry: length of the date without separators
F(DATE_EDITED_LENGTH, 0x0012, 2, Digits) // found entry: length with separators
F(DATE_FORMAT_ENTRY, 0x002e, 38, Text)   // entry 2: format word 8, lengths 2 and 2, kind 2, three parts of 8

// Reports section generator (VKS1A): the components of a found field
F(COMPONENT_1_SUFFIX,0x0016, 2, Text)    // blank: the field has no components
F(COMPONENT_2_SUFFIX,0x001e, 2, Text)
F(COMPONENT_2_EDIT, 0x0020,  6, Text)
F(COMPONENT_3_SUFFIX,0x0026, 2, Text)
F(COMPONENT_3_EDIT, 0x0028,  6, Text)
F(FIELD_CLEAR_CLASS,0x0015,  1, Text)    // "X": the hold field is cleared with spaces, "Z" with zeros

#undef F
}  // namespace vrx
