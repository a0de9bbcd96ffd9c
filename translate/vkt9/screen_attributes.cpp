// FIELD-ATTRIBUTE-STATEMENT of the translator: the shared routine
// (translate/shared/field_attributes.cpp).
#include "common/records.h"
#include "translate/shared/attribute_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::fieldAttributeStatement() {
  fieldAttributes();
  return Go::End;
}

// "RH": its field highlighted, its reason moved (the statement is "H?").
void VKT9::screenAttributeStep() { fieldAttributes(); }

void VKT9::fieldAttributes() { shared::fieldAttribute(*this, false); }

}  // namespace vrx
