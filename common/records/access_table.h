// ACCESS-TABLE-AREA (record 3): the access table of the generated program's files and databases.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::AccessTable, off, len, Enc::enc};

#undef F
}  // namespace vrx
