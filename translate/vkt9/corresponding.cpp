// CORRESPONDING statements: the fields of two record layouts paired by
// name, one MOVE, arithmetic or condition line per pair.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::correspondingMoves() {
  writeNotGenerated();
  lk().clear(LIST_OPERAND_AREA);
  return Go::End;
}

// "OC" and "NC" never end the sentence: the condition stays open.
VKT9::Go VKT9::correspondingConditions() {
  lk().clear(SENTENCE_END);
  writeNotGenerated();
  return Go::End;
}

}  // namespace vrx
