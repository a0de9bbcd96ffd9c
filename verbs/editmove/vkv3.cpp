// VKV3: the SUBTRACT generator. Writes the COBOL SUBTRACT for the statement
// codes "- " (SUBTRACT source FROM target), "-R" (ROUNDED), "-L" (SUBTRACT
// LENGTH OF) and "-M" (LENGTH OF ... ROUNDED) from PREPARED-OPERAND-1 and
// -2, laid out in fixed columns and squeezed by the put-line function
// (mode "J"). A long statement goes over two lines, the second indented by
// four; under COBOL II the statement is closed with END-SUBTRACT (and the
// open IF with END-IF. when the sentence ends inside one). Counts
// SUBTRACT-COUNT. Returns the return code of the last program it called.
#include "common/records.h"
#include "common/sentence_state.h"
#include "verbs/editmove/arithmetic_steps.h"

namespace vrx {

namespace {

// Columns of VERB-LINE (1-based, width).
const Field kVerb = VERB_LINE.part(1, 10);
const Field kSource = VERB_LINE.part(11, 31);
const Field kFrom = VERB_LINE.part(42, 10);
const Field kTarget = VERB_LINE.part(52, 31);
const Field kRounded = VERB_LINE.part(83, 16);
const Field kEnd = VERB_LINE.part(99, 1);
// Columns of LENGTH-STATEMENT-LINE.
const Field kLengthHead = LENGTH_STATEMENT_LINE.part(1, 20);
const Field kLengthSource = LENGTH_STATEMENT_LINE.part(21, 30);
const Field kLengthFrom = LENGTH_STATEMENT_LINE.part(51, 6);
const Field kLengthTarget = LENGTH_STATEMENT_LINE.part(57, 30);
const Field kLengthRounded = LENGTH_STATEMENT_LINE.part(87, 8);

}  // namespace

class VKV3 final : public ArithmeticVerb {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    prepareOperands(SUB_COUNT);
    if (r.is(STATEMENT_CODE, "-L") || r.is(STATEMENT_CODE, "-M")) {
      // The LENGTH OF form carries no sentence end.
      r.clear(LENGTH_STATEMENT_LINE);
      r.set(kLengthHead, "SUBTRACT LENGTH OF");
      r.set(kLengthSource, r.text(BASE_NAME_BLOCK).substr(0, 30));
      r.set(kLengthFrom, " FROM ");
      r.set(kLengthTarget, r.text(OPERAND_2).substr(0, 30));
      if (r.is(STATEMENT_CODE, "-M")) r.set(kLengthRounded, " ROUNDED");
      putJoined(r.text(LENGTH_STATEMENT_LINE));
    } else {
      r.clear(VERB_LINE);
      r.set(kVerb, "SUBTRACT");
      r.set(kSource, r.text(BASE_NAME_BLOCK).substr(0, 31));
      r.set(kFrom, "FROM");
      if (r.num(FIELD_NAME_LENGTH) >= 39) {
        putJoined(r.text(VERB_LINE));
        r.clear(VERB_LINE);
        r.set(kVerb, "~~~~");
        r.set(kSource, r.text(OPERAND_2).substr(0, 31));
      } else {
        r.set(kTarget, r.text(OPERAND_2).substr(0, 31));
      }
      if (r.is(STATEMENT_CODE, "-R")) r.set(kRounded, " ROUNDED");
      r.set(kEnd, cobol2() ? ' ' : r.ch(SENTENCE_END));
      putJoined(r.text(VERB_LINE));
    }
    if (cobol2()) {
      const bool ends = !r.blank(SENTENCE_END);
      putTemplate(!nested() && ends ? "END-SUBTRACT." : "END-SUBTRACT");
      if (nested() && ends) {
        r.set(LINE_AREA_CODE, '2');
        putTemplate("END-IF.");
      }
    }
    closeSentenceWhenEnded(r);
  }
};

VRX_PROGRAM(VKV3, VKV3);

}  // namespace vrx
