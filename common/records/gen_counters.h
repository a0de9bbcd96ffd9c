// GEN-COUNTERS-AREA (record 10): counters, subscripts and switches.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::GenCounters, off, len, Enc::enc};

#undef F
}  // namespace vrx
