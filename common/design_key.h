// Keys of the design records of JLJAB, JLJAD and JLJAT (14 characters):
// type letter, owner (8), kind (2) and sequence (3 bytes packed decimal).
// Programs fill the key fields of the record areas with these.
#pragma once

#include <string_view>

#include "common/linkage.h"

namespace vrx {

inline constexpr uint32_t kKeyOwnerOffset = 1;
inline constexpr uint32_t kKeyKindOffset = 9;
inline constexpr uint32_t kKeySequenceOffset = 11;

// The key's type letter, owner and kind; the sequence is set apart.
inline void setDesignKey(const GenLinkage& lk, const Field& key, char type, std::string_view owner,
                         std::string_view kind, long long sequence) {
  Area k = lk.bytes(key);
  k[0] = type;
  moveText(k.subspan(kKeyOwnerOffset, 8), owner);
  moveText(k.subspan(kKeyKindOffset, 2), kind);
  putPacked(k.subspan(kKeySequenceOffset, 3), sequence);
}

inline Field keyType(const Field& key) { return key.part(1, 1); }
inline Field keyOwner(const Field& key) { return key.part(kKeyOwnerOffset + 1, 8); }
inline Field keyKind(const Field& key) { return key.part(kKeyKindOffset + 1, 2); }
inline Field keySequence(const Field& key) {
  return Field{key.rec, key.off + kKeySequenceOffset, 3, Enc::Packed};
}

}  // namespace vrx
