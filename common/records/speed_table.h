// SPEED-TABLE-AREA (record 11): the speed-table record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::SpeedTable, off, len, Enc::enc};

F(SORT_INDEX_I,     0x0054,  4, Binary)  // sort work fields
F(SORT_INDEX_J,     0x0058,  4, Binary)
F(SORT_SWAPS,       0x005c,  4, Binary)
F(SPEED_TABLE_COUNT,0x006c,  4, Binary)  // last entry used; 1 when a run starts
F(SPEED_TABLE_LIMIT,0x0070,  4, Binary)  // highest entry stored; 1500
F(SPEED_TABLE_SW,   0x0074,  1, Text)    // blanked by every call of VKIO
F(SPEED_TABLE_ENTRY,0x0080, 84, Text)    // entries of 84 from here, entry 1 the sort's work entry

// The entries lie apart from the control fields, with room for the
// SPEED-TABLE-LIMIT a run starts with; the record is sized to hold them.
inline constexpr uint32_t kSpeedTableCapacity = 1500;
static_assert(fits(SPEED_TABLE_ENTRY.entry(kSpeedTableCapacity, 84)));

#undef F
}  // namespace vrx
