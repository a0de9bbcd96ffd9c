#include "datagen/shared_paragraphs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "datagen/fields.h"

namespace vrx::datagen {

namespace {

constexpr std::array<std::string_view, 21> kDomainWords{
    "PCT",    "PCTP", "NAME",  "SSN", "SSNP", "SSNQ", "SSNU", "SIN",  "SINP", "SINQ",   "SINU",
    "STATUS", "ST",   "SNAME", "AMT", "AMTP", "ADDR", "CNT",  "CNTP", "CITY", "COUNTRY"};
// First characters of a plain picture code.
constexpr std::string_view kPictureLetters = "XPQ9NAB 0USGCOIWK56";

}  // namespace

void setDomainFlag(const GenLinkage& lk) {
  const std::string_view name = lk.text(ITEM_NAME);
  std::size_t length = name.size();
  while (length > 0 && name[length - 1] == ' ') --length;
  lk.setNum(CARD_SCAN_INDEX, static_cast<long long>(length));    // PICTURE-INDEX
  lk.setNum(FIELD_NAME_LENGTH, static_cast<long long>(length));  // ITEM-NAME-LENGTH

  const std::string_view code = lk.text(ITEM_PICTURE_CODE);
  const bool domainWord = std::any_of(kDomainWords.begin(), kDomainWords.end(),
                                      [&](std::string_view w) { return equalsPadded(code, w); });
  const bool plain = !domainWord && kPictureLetters.find(code[0]) != std::string_view::npos;
  lk.set(DOMAIN_FIELD_SW, plain ? ' ' : 'X');  // DOMAIN-CLASS-FLAG
}

}  // namespace vrx::datagen
