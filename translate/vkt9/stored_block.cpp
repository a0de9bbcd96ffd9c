// SERVICE RELOAD ("SR") and the stored-block statement ("% "), whose text
// is the design's stored block XP290 with the statement's two operands.
#include "common/records.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/short_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::serviceReload() {
  shared::serviceReload(*this);
  return Go::End;
}

VKT9::Go VKT9::storedBlockStatement() {
  shared::blockStatement(*this);
  return Go::End;
}

}  // namespace vrx
