// The relational-key statement's comment by record and key: the same in
// the statement generator and the statement translator.
#pragma once

#include <string>

namespace vrx::test {

struct RelationalComment {
  std::string record, key, comment;
};

inline const RelationalComment kRelationalComments[] = {
    // One blank before the parenthesis when the key is shorter than 20.
    {"ABGCU", "CUSTKEY", "RELATIONAL - ABGCU (CUSTKEY )"},
    // The record by its first 8 characters, the key by its first 20 (then
    // no blank before the parenthesis).
    {"ABGCU-ROOT", "K1", "RELATIONAL - ABGCU-RO (K1 )"},
    {"A", "ABCDEFGHIJKLMNOPQRSTU", "RELATIONAL - A (ABCDEFGHIJKLMNOPQRST)"},
};

}  // namespace vrx::test
