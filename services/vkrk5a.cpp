#include "services/vkrk5a.h"

#include <cstdint>
#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRK5A, VKRK5A);

// Inline in run(), so that each slot's blank test is made at its known
// width. False when the slot is blank and nothing was filled.
inline bool VKRK5A::fillNext(const Field& slot) {
  const GenLinkage& l = lk();
  // A slot that holds an operand mostly has it at its start: its first
  // eight characters, as one word, say so before the test of the whole.
  std::uint64_t head;
  std::memcpy(&head, l.bytes(slot).data(), sizeof head);
  if (head == 0x2020202020202020ULL && longFieldIsBlank(l.text(slot))) return false;
  char* line = l.bytes(TEMPLATE_LINE).data();
  static_assert(TEMPLATE_LINE.len == line_scan::kLine);
  if (const std::size_t q = lineFind(line, '?'); q < TEMPLATE_LINE.len) line[q] = '%';
  // The slots are of one width: a copy of a size known here, no call.
  static_assert(OPERAND_SLOT_2.len == OPERAND_SLOT_1.len && OPERAND_SLOT_3.len == OPERAND_SLOT_1.len);
  std::memcpy(l.bytes(OPERAND_SLOT_1).data(), l.bytes(slot).data(), OPERAND_SLOT_1.len);
  fillOne();
  return true;
}

void VKRK5A::run() {
  fillOne();
  fillNext(OPERAND_SLOT_2);
  // A slot 3 found blank is left as it is: nothing ran since its test.
  const bool third = fillNext(OPERAND_SLOT_3);
  lk().clear(OPERAND_SLOT_2);
  if (third) lk().clear(OPERAND_SLOT_3);
}

}  // namespace vrx
