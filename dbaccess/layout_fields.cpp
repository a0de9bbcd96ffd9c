/*
 * Derives a field's name length and class switch from linkage text, leaving both results in
 * linkage.
 */
#include "common/field_classes.h"
#include "dbaccess/layout_fields.h"

#include <algorithm>
#include <array>

namespace vrx::layout {

void classifyDomain(const GenLinkage& lk) {
  const std::string_view name = lk.text(FLD_VALUE);  // FIELD-NAME
  const std::size_t last = name.find_last_not_of(' ');
  // Index of the last nonblank plus one: "TRAN-CD" padded with blanks gives 7, an all-blank name
  // 0.
  lk.setNum(FIELD_NAME_LENGTH, last == std::string_view::npos ? 0 : static_cast<long long>(last + 1));

  lk.set(DOMAIN_FIELD_SW, isMeasuredClass(lk.text(FIELD_CLASS_WORD)) ? 'X' : ' ');
}

}  // namespace vrx::layout
