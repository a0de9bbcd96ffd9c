// OPERAND-AREA (record 7): the OPERAND-SLOTs and operand work fields.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::Operand, off, len, Enc::enc};

F(OPERAND_SLOT_1,   0x0355, 72, Text)    // replaces "%" in TEMPLATE-LINE
F(OPERAND_SLOT_2,   0x039d, 72, Text)
F(OPERAND_SLOT_3,   0x03e5, 72, Text)

#undef F
}  // namespace vrx
