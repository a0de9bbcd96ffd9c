// The DL/I qualification statements, written the same way by the statement
// translator (VKT9) and the statement generator (VKX7).
#pragma once

#include <string_view>

#include "translate/statement_services.h"

namespace vrx::shared {

// DL/I qualification statements ("QO", "QF", "QG", "QL", "QE", "QX", "QY",
// "QN", "QR", "QD", "QP"): the comment and the move to the segment's SSA
// qualification or operator field; `code` is the statement's, or the one
// the caller takes it for.
void qualificationStatement(StatementHost& host, std::string_view code);

}  // namespace vrx::shared
