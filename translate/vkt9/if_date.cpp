// IF DATE ("ID"): a date field tested for a valid date (relation "V" or
// "NV") or two dates compared by their day numbers, written as the
// statement generator writes it (translate/shared/table_statements.cpp).
#include "translate/shared/table_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::ifDate() {
  shared::ifDate(*this, services_);
  return Go::End;
}

}  // namespace vrx
