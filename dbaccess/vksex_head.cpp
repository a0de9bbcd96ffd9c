// VKSEX's object prologue and section head: what the design says of the
// access object, then the section header and the blocks before the first
// access.
#include "dbaccess/vksex.h"

namespace vrx {

void VKSEX::objectPrologue() {
  // FILE-NAME-WORK: the select name, else the record prefix.
  const std::string_view select = lk().text(SELECT_NAME);
  fileNameWork_ = isBlank(select) ? padded(lk().text(JNAME_PREFIX), 8) : std::string(select.substr(0, 8));
  if (firstObjectSw_ != 'X') {
    buildAlternateNames();
    firstObjectSw_ = 'X';
  }
}

bool VKSEX::sectionHead() {
  lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));  // STATEMENT-QUALIFIER := UNIT-NAME
  statement("SC", kind("APPC") ? "G-ACC-APPC" : "G-ACC");
  return true;
}

void VKSEX::statusResets() {}

}  // namespace vrx
