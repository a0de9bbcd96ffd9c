// SERVICE RELOAD ("SR") and the stored-block statement ("% "), whose text
// is the design's stored block XP290 with the statement's two operands.
#include "common/records.h"
#include "translate/block_statements.h"
#include "translate/shared_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::serviceReload() {
  shared::serviceReload(*this);
  return Go::End;
}

// The block runs without the sentence end inside an open condition; the
// mark is given back after it, with no period line of its own.
VKT9::Go VKT9::storedBlockStatement() {
  const GenLinkage& r = lk();
  const char savedEnd = r.ch(SENTENCE_END);  // alias BLOCK-SAVED-SENTENCE-END
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  r.move(MISC2_VALUE, BASE_NAME_BLOCK.part(1, 30));  // alias VERB-OPERAND-1
  r.move(MISC3_VALUE, OPERAND_2.part(1, 30));        // alias VERB-OPERAND-2
  r.set(MEMBER_NAME, "XP290");                       // alias STORED-BLOCK-NAME
  shared::statementBlock(*this, trimRight("% " + std::string(trimRight(r.text(OPERAND_1_COPY)))));
  r.set(SENTENCE_END, savedEnd);
  if (r.is(OPTION_DIGIT_1, "0") || r.is(OPTION_DIGIT_1, "1")) call("VKT1B         ");  // alias COMMENT-STYLE
  return Go::End;
}

}  // namespace vrx
