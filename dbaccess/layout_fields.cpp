#include "dbaccess/layout_fields.h"

#include <algorithm>
#include <array>

namespace vrx::layout {

void classifyDomain(const GenLinkage& lk) {
  const std::string_view name = lk.text(FLD_VALUE);  // FIELD-NAME
  const std::size_t last = name.find_last_not_of(' ');
  lk.setNum(FIELD_NAME_LENGTH, last == std::string_view::npos ? 0 : static_cast<long long>(last + 1));

  constexpr std::array<std::string_view, 21> kDomainTypes = {
      "PCT", "PCTP", "NAME", "SSN",   "SSNP", "SSNQ", "SSNU", "SIN",  "SINP",    "SINQ", "SINU",
      "STATUS", "ST", "SNAME", "AMT", "AMTP", "ADDR", "CNT",  "CNTP", "CITY", "COUNTRY"};
  constexpr std::string_view kPlainLetters = "XPQ9NAB 0USGCOIWK56";
  const bool domain = std::any_of(kDomainTypes.begin(), kDomainTypes.end(),
                                  [&lk](std::string_view t) { return lk.is(FIELD_CLASS_WORD, t); });
  const bool plain = kPlainLetters.find(lk.ch(FIELD_CLASS_WORD)) != std::string_view::npos;
  lk.set(DOMAIN_FIELD_SW, domain || !plain ? 'X' : ' ');
}

}  // namespace vrx::layout
