// DATA-WORK-AREA (record 9): data-structure work record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::DataWork, off, len, Enc::enc};

F(CLOSED_FILE_COUNT, 0x004c, 9, Text)    // records read when JLJAB/JLJUX closed at end, zero-suppressed

#undef F
}  // namespace vrx
