// The stored-block receive statement ("RD": a stored block chosen by TP
// monitor, by a second operand and by the installation, translated by
// VKX7) and the SP list ("SP" and its continuation lines under DL/I: up to
// fifteen name-and-code pairs that VKVEX reads at the next "RI" or "CG").
#include <string>

#include "common/records.h"
#include "translate/shared/block_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field SP_LIST = STATUS_LIST;
const Field SP_LIST_COUNT = COMMENT_LINE_INDEX;  // alias COMMENT-LINE-COUNT
constexpr long long kSpEntries = 15;
}  // namespace

VKT9::Go VKT9::receiveBlock() {
  shared::receiveBlock(*this);
  return Go::End;
}

VKT9::Go VKT9::spListStart() {
  const GenLinkage& r = lk();
  r.set(SP_LIST_OPEN, 'X');
  spListActive_ = 'Y';  // alias SP-CONTINUATION-SWITCH
  r.setNum(SP_LIST_COUNT, 1);
  r.clear(SP_LIST);
  r.move(SP_LIST.part(1, 5), OPERAND_1_COPY.part(1, 5));
  r.move(SP_LIST.part(6, 4), OPERAND_2_COPY.part(1, 4));
  return Go::End;
}

// A blank line under DL/I while the SP list is open adds the next pair;
// past the fifteenth the lines are counted and dropped.
VKT9::Go VKT9::spListEntry() {
  const GenLinkage& r = lk();
  if (!r.is(DATABASE_OPTION, "DL1.") || spListActive_ != 'Y') return Go::On;
  const long long count = r.num(SP_LIST_COUNT) + 1;
  r.setNum(SP_LIST_COUNT, count);
  if (count <= kSpEntries) {
    const uint32_t at = static_cast<uint32_t>((count - 1) * 9);
    r.move(SP_LIST.part(at + 1, 5), STATEMENT_OPERAND_1.part(1, 5));
    r.move(SP_LIST.part(at + 6, 4), STATEMENT_OPERAND_2.part(1, 4));
  }
  return Go::End;
}

}  // namespace vrx
