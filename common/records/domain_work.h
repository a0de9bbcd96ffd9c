// DOMAIN-WORK-AREA (record 4): work record of the domain-field steps.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::DomainWork, off, len, Enc::enc};

F(DOMAIN_WORK_MODE, 0x0000,  1, Text)     // "D" while VKR9E prepares a unit's domain items; "P" while VKS5 walks a layout; alias GET-PUT-MODE
F(LAYOUT_RESUME_SW, 0x0001,  1, Text)    // VKR9F: blank next entry, "X" find the entry's line and read on, "Y" read on after an "88" line
F(LAYOUT_TABLE_SW,  0x0002,  1, Text)    // "X" once VKR9E built the table
F(FIRST_GROUP_SW,   0x0003,  1, Text)    // "X" once the first level "10" line was met
F(LAYOUT_ENTRY_COUNT, 0x0004,  2, Binary)
F(LAYOUT_ENTRY_LIMIT, 0x0006,  2, Binary)  // 200 from the start values
F(MARK_INDEX,       0x0008,  2, Binary)  // left where the marking stopped
F(DELIVER_INDEX,    0x000a,  2, Binary)  // the entry VKR9F delivers
F(SWAP_COUNT,       0x000c,  2, Packed)
F(LEADING_LENGTH_TOTAL, 0x000e,  2, Packed)
F(LAYOUT_GROUP_COUNTER, 0x0010,  2, Packed)  // last group number given out; 100 at the start
F(LAYOUT_GROUP_NUMBER, 0x0012,  3, Digits)
F(LAYOUT_GROUP_POSITION, 0x0015,  2, Digits)  // "00" outside a group
F(LAYOUT_GROUP_FLAG, 0x0017,  1, Text)
F(LAYOUT_GROUP_OCCURS, 0x0018,  2, Digits)
F(PREVIOUS_GROUP_NUMBER, 0x001a,  3, Digits)
F(PREVIOUS_GROUP_POSITION, 0x001d,  2, Digits)
F(PREVIOUS_GROUP_OCCURS, 0x001f,  2, Digits)
F(LAYOUT_SAVED_RECORD_KEY, 0x0021, 14, Text)  // SAVED-RECORD-KEY: key of the JLJAD record current when VKR9E was entered
F(SAVED_WANTED_KEY, 0x002f, 14, Text)    // JLGAD-KEY when VKR9E was entered
F(SAVED_ENTRY_COUNT, 0x003d,  2, Binary)
F(LAYOUT_SWAP_AREA, 0x003f, 37, Text)
F(LAYOUT_FIELD_ENTRY, 0x0064, 39, Text)    // entry n: LAYOUT_FIELD_ENTRY.entry(n, 39); 200 entries; segment 1-2, group 3-5, position 6-7, name 8-31, length 32-35, mark 36, flag 37, occurs 38-39
#undef F
}  // namespace vrx
