// Paragraphs that the data-structure generator's steps share.
#pragma once

#include "common/linkage.h"

namespace vrx::datagen {

// SET-DOMAIN-FLAG: measures ITEM-NAME (PICTURE-INDEX and ITEM-NAME-LENGTH:
// its length without trailing blanks) and classifies ITEM-PICTURE-CODE:
// DOMAIN-CLASS-FLAG "X" for a domain word or a code that is not a plain
// picture code, blank for a plain picture code.
void setDomainFlag(const GenLinkage& lk);

}  // namespace vrx::datagen
