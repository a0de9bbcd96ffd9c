// The value lines of a string statement ("?X"), read the same way by the
// statement translator (VKT9) and the statement generator (VKX7).
#pragma once

#include <string>
#include <vector>

#include "translate/statement_services.h"

namespace vrx::shared {

// "?X": the values of the blank-coded lines after the statement (one a
// line; a name beginning "@", "+" or "-" as a literal), the reading
// position given back.
std::vector<std::string> stringValues(StatementHost& host);

}  // namespace vrx::shared
