// STATEMENT-AREA (record 8): statement and token work record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::Statement, off, len, Enc::enc};

#undef F
}  // namespace vrx
