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

// H* C* B* L* D* (and "H?" of RH) outside IDMS-DC: the attribute
// constants moved to the field's "-F" or "-L" item (under ISPF the
// dialog's fields); then the error report of an RH. Under IDMS-DC every
// screen-field code (MF, the pad character, too) is a MODIFY MAP of the
// field's map and its CURSOR AT DFLD or FOR DFLD line. `generatorForm`: the
// statement generator's rules, where under IMS only C* has a constant here
// (L* and D* write nothing) and an "H?" with the verify switch "Y" only
// clears the tally (the translator: unless the switch is "Y").
void fieldAttribute(StatementHost& host, bool generatorForm);

// RH: the field marked in error (the any-error flag, the field's error
// flag, the verify count), then highlighted and reported as "H?" (a literal
// operand 2 is the reason).
void markFieldInError(StatementHost& host, bool generatorForm);

}  // namespace vrx::shared
