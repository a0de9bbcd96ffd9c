// FRAME-TABLE-AREA (record 6): the large table of the program-frame generators.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::FrameTable, off, len, Enc::enc};

F(FRAME_RUN_BYTE,   0x9f1b,  1, Binary)  // set to 0 by VKIO's first call
F(FRAME_RUN_COUNT,  0x9f1c,  2, Binary)  // set to 28 by VKIO's first call

#undef F
}  // namespace vrx
