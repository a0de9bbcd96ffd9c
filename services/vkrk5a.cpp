#include "services/vkrk5a.h"

#include <cstdint>
#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRK5A, VKRK5A);

// Inline in run(), so that each slot's blank test is made at its known
// width. `operands` and `line` are OPERAND-AREA's and TEMPLATE-LINE's
// places. False when the slot is blank and nothing was filled.
inline bool VKRK5A::fillNext(char* operands, const Field& slot, char* line) {
  char* const from = operands + slot.off;
  // A slot that holds an operand mostly has it at its start: its first
  // eight characters, as one word, say so before the test of the whole.
  std::uint64_t head;
  std::memcpy(&head, from, sizeof head);
  if (head == 0x2020202020202020ULL && longFieldIsBlank(std::string_view(from, slot.len))) return false;
  static_assert(TEMPLATE_LINE.len == line_scan::kLine);
  if (const std::size_t q = lineFind(line, '?'); q < TEMPLATE_LINE.len) line[q] = '%';
  // The slots are of one width: a copy of a size known here, no call.
  static_assert(OPERAND_SLOT_2.len == OPERAND_SLOT_1.len && OPERAND_SLOT_3.len == OPERAND_SLOT_1.len);
  std::memcpy(operands + OPERAND_SLOT_1.off, from, OPERAND_SLOT_1.len);
  fillOne();
  return true;
}

void VKRK5A::run() {
  // The slots and the line are reached from their records' places, taken
  // once: the records stay where they are during the call, but after a
  // store through a char pointer or a call a field reached through the
  // linkage has its record's place loaded again.
  static_assert(OPERAND_SLOT_2.rec == OPERAND_SLOT_1.rec && OPERAND_SLOT_3.rec == OPERAND_SLOT_1.rec);
  char* const operands = lk().record(OPERAND_SLOT_1.rec).data();
  char* const line = lk().record(TEMPLATE_LINE.rec).data() + TEMPLATE_LINE.off;
  fillOne();
  fillNext(operands, OPERAND_SLOT_2, line);
  // A slot 3 found blank is left as it is: nothing ran since its test.
  const bool third = fillNext(operands, OPERAND_SLOT_3, line);
  std::memset(operands + OPERAND_SLOT_2.off, ' ', OPERAND_SLOT_2.len);
  if (third) std::memset(operands + OPERAND_SLOT_3.off, ' ', OPERAND_SLOT_3.len);
}

}  // namespace vrx
