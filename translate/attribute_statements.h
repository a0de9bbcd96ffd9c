// The extended attributes of a screen field (K* colour, B* R* U*
// highlighting, V* validation, SY symbol) under CICS and IMS, written once
// for the statement translator and the statement generator.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// One MOVE of the attribute's value name (chosen by the value word and the
// TP monitor) to the field's attribute item ("-C", "-H", "-V", "-P").
// Nothing while the attribute switch is blank.
void extendedAttribute(StatementHost& host);

}  // namespace vrx::shared
