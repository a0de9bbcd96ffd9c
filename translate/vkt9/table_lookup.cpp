// Table look-ups on the generated program's general table TBGMB: "LU"
// reads the entry of a table identifier and a key field and moves its
// function text into the key field's description field; "LT" reads the
// entry of a table identifier and a key value. Both are written as the
// statement generator writes them (translate/shared/table_statements.cpp).
#include "common/records.h"
#include "translate/shared/table_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::tableLookup() {
  if (lk().is(STATEMENT_CODE, "LU")) {
    shared::descriptionLookup(*this, services_);
  } else {
    if (!shared::tableLookupMoves(*this, services_)) return Go::End;
    dispatchText("FKTBGMB");
    closeStatementComment();
  }
  return Go::End;
}

}  // namespace vrx
