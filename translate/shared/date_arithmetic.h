// Date arithmetic ("+D", "-D"), written the same way by the statement
// translator (VKT9) and the statement generator (VKX7).
#pragma once

#include "translate/shared/statement_lines.h"
#include "translate/statement_services.h"

namespace vrx::shared {

// "+D", "-D": days added to or subtracted from a date field of any edit
// format, through the day counts of the program's date work area (the
// three-line comment, then four composed statements); inside an open
// condition the period follows them.
void dateArithmetic(StatementHost& host, const ComposeStatement& compose);

// A date operand of "ID", "+D" or "-D" whose edit type neither the data
// dictionary nor its layout gives as a date word (a field the dictionary
// lacks, or types as text or a number) would be moved with no conversion:
// the forced error "<code> <field>: NO DATE TYPE". False then.
bool dateTypeKnown(StatementHost& host, std::string_view code, std::string_view field);

}  // namespace vrx::shared
