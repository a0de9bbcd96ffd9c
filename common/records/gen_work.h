// GEN-WORK-AREA (record 5): TEMPLATE-LINE, KEY-NOT-FOUND-SW and the
// generators' work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::GenWork, off, len, Enc::enc};

F(KEY_NOT_FOUND_SW, 0x0592, 11, Digits)  // "00000000000" found, "00000000001" not found
F(TEMPLATE_LINE,    0x0621, 132, Text)   // the template line being filled
F(JLGAD_KIND_SAVE,  0x06a7,  2, Text)    // JLGAD-RECORD characters 11-12, kept by RJLJAT
F(XP_OWNER_NAME,    0x276a, 20, Text)    // when not blank, XP861-XP863 records set XP-RECORD-SW

#undef F
}  // namespace vrx
