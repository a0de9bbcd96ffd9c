// RL: the relational-key statement, under any data base, written as the
// statement generator writes it (the comment, the key move and the lock
// on the key).
#include "translate/shared/relational_key.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::relationalKey() {
  shared::relationalKey(*this, services_);
  return Go::End;
}

}  // namespace vrx
