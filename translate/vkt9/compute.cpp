// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with their continuation
// lines, written as the statement generator writes them.
#include "translate/shared/compute.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::computeStatement() {
  shared::computeStatement(*this);
  return Go::End;
}

}  // namespace vrx
