/*
 * Derives an item's name length and class flag from linkage fields, which callers must fill first.
 */
#include "common/field_classes.h"
#include "datagen/shared_paragraphs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "datagen/fields.h"

namespace vrx::datagen {

namespace {


}  // namespace

void setDomainFlag(const GenLinkage& lk) {
  const std::string_view name = lk.text(ITEM_NAME);
  // Inner blanks count: "AB CD  " gives 5, an all-blank name 0.
  std::size_t length = name.size();
  while (length > 0 && name[length - 1] == ' ') --length;
  lk.setNum(CARD_SCAN_INDEX, static_cast<long long>(length));    // PICTURE-INDEX
  lk.setNum(FIELD_NAME_LENGTH, static_cast<long long>(length));  // ITEM-NAME-LENGTH

  // Written either way, so no earlier item's flag survives.
  lk.set(DOMAIN_FIELD_SW, isMeasuredClass(lk.text(ITEM_PICTURE_CODE)) ? 'X' : ' ');  // DOMAIN-CLASS-FLAG
}

}  // namespace vrx::datagen
