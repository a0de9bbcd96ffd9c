// Decimal-comma conversion of design texts: for national languages whose
// programs write the decimal comma, the numbers of the design records
// (written with a decimal point) are converted as each record is read.
#pragma once

#include <string>
#include <string_view>

namespace vrx {

// Converts text A (30 characters) and text B (34 characters) of one design
// record with statement code `code` in place. In pictures ("PI" or a level
// number) periods and commas change places; in COMPUTE statements ("CP" and
// the records that continue one, tracked in `computeContinuationSw`)
// periods become a grave accent, which the line writer treats later; in the
// other arithmetic, move, value and condition statements periods become
// commas. Texts holding a quotation mark or an apostrophe are literals and
// stay as they are.
void decimalCommaStep(std::string_view code, std::string& textA, std::string& textB,
                      char& computeContinuationSw);

}  // namespace vrx
