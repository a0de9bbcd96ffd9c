// "NT" outside IDMS: the transfer of control of an online program, written
// as the statement generator writes it; the statements it composes are
// translated here.
#include "translate/shared/next_transaction.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::transferStatement() {
  shared::nextTransaction(*this);
  return Go::End;
}

}  // namespace vrx
