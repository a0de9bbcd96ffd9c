// SPEED-TABLE-AREA (record 11): the speed-table record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::SpeedTable, off, len, Enc::enc};

F(SPEED_TABLE_SW,   0x0074,  1, Text)    // blanked by every call of VKIO

#undef F
}  // namespace vrx
