// VKV4: the MULTIPLY generator. Writes the COBOL MULTIPLY for the statement
// codes "X " (MULTIPLY source BY target), "XR" (ROUNDED), "XE" (MULTIPLY
// LENGTH OF) and "XM" (LENGTH OF ... ROUNDED) from PREPARED-OPERAND-1 and
// -2 as template lines: the verb and the source on the first line, the
// receiving field indented by four on the second, and under COBOL II
// END-MULTIPLY (with END-IF. when the sentence ends inside an open IF).
// Counts MULTIPLY-COUNT. Returns the return code of the last program it
// called.
#include "common/records.h"
#include "common/sentence_state.h"
#include "verbs/editmove/arithmetic_steps.h"

namespace vrx {

class VKV4 final : public ArithmeticVerb {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    prepareOperands(MULT_COUNT);
    const bool lengthOf = r.is(STATEMENT_CODE, "XE") || r.is(STATEMENT_CODE, "XM");
    const bool rounded = r.is(STATEMENT_CODE, "XR") || r.is(STATEMENT_CODE, "XM");
    putTemplate(lengthOf ? "MULTIPLY LENGTH OF % BY" : "MULTIPLY % BY", r.text(BASE_NAME_BLOCK));
    const std::string target(r.text(OPERAND_2));
    const bool ends = !r.blank(SENTENCE_END);
    const bool period = r.is(SENTENCE_END, ".");
    if (cobol2()) {
      // END-MULTIPLY takes the period at sentence level, END-IF inside an
      // IF, with and without ROUNDED alike, so the sentence always ends.
      putTemplate(rounded ? "    % ROUNDED" : "    %", target);
      putTemplate(!nested() && ends ? "END-MULTIPLY." : "END-MULTIPLY");
      if (nested() && ends) {
        r.set(LINE_AREA_CODE, '2');
        putTemplate("END-IF.");
      }
      closeSentenceWhenEnded(r);
      return;
    }
    if (rounded)
      putTemplate(period ? "    % ROUNDED." : "    % ROUNDED", target);
    else
      putTemplate(period ? "    %." : "    %", target);
    closeSentenceWhenEnded(r);
  }
};

VRX_PROGRAM(VKV4, VKV4);

}  // namespace vrx
