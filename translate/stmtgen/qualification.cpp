// DL/I qualification statements: QO and QF qualify and unqualify a
// segment's search argument, QG, QL, QE, QX, QY and QN set its relational
// operator (QD and QR are QE here); RL moves the last access's key and
// locks on it. The statement translator writes them through the same
// routines.
#include <string>

#include "common/records.h"
#include "translate/shared/qualification.h"
#include "translate/shared/relational_key.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::qualificationStatement() {
  std::string code(lk().text(STATEMENT_CODE));
  if (code == "QD" || code == "QR") code = "QE";
  shared::qualificationStatement(*this, code);
}

void StatementGenerator::relationalKey() { shared::relationalKey(*this, services_); }

}  // namespace vrx
