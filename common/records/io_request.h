// IO-REQUEST-AREA (record 2): FUNCTION-CODE and the generators' work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::IoRequest, off, len, Enc::enc};

F(FUNCTION_CODE,    0x0000,  6, Text)    // the request to VKIO
F(STATEMENT_LEVEL,  0x03b7,  2, Digits)  // read by the trace step

#undef F
}  // namespace vrx
