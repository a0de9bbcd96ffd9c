// The frame driver's shared steps: statement-queue flush, sentence end,
// FILLER items (the data-name measure is FrameProgram's).
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kQueueEntries = 10;
constexpr uint32_t kQueueEntryWidth = 66;
constexpr long long kLargestFiller = 999;
}  // namespace

void VKRCX::flushStatementQueue() {
  if (lk().ch(QUEUE_COMMENT_SW) != ' ') {  // STATEMENT-COMMENT-SW
    call("VKT1A");
    lk().set(QUEUE_COMMENT_SW, ' ');
  }
  lk().setNum(QUEUE_INDEX, 0);
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    lk().setNum(QUEUE_INDEX, n);
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntryWidth + 1, kQueueEntryWidth);
    if (lk().blank(entry)) break;
    lk().set(STATEMENT_LINE, lk().text(entry).substr(0, STATEMENT_LINE.len));
    call("VKVXY");
  }
  lk().clear(STATEMENT_QUEUE);
}

void VKRCX::endSentence() {
  lk().set(SENTENCE_END, '.');
  call("VKVXY");
  lk().set(STATEMENT_LINE, "ES");
  call("VKVXY");
}

// A length that is not a number above zero writes no item: a zero-length
// PICTURE is not COBOL.
void VKRCX::fillerItems() {
  const Field length = ZERO_FILL_FIELD;  // FILLER-LENGTH
  const Field pictureLength = FIELD_CLASS_WORD.part(2, 3);
  if (!allDigits(lk().text(length))) return;
  long long rest = lk().num(length);
  if (rest == 0) return;
  while (rest > kLargestFiller) {
    lk().set(pictureLength, "999");
    call("VKT5");
    rest -= kLargestFiller;
    lk().setNum(length, rest);
  }
  if (rest == 0) return;
  lk().set(pictureLength, padded(std::to_string(1000 + rest).substr(1), 3));
  call("VKT5");
}

}  // namespace vrx
