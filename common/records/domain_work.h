// DOMAIN-WORK-AREA (record 4): work record of the domain-field steps.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::DomainWork, off, len, Enc::enc};

F(DOMAIN_WORK_MODE, 0x0000,  1, Text)     // "D" while VKR9E prepares a unit's domain items
#undef F
}  // namespace vrx
