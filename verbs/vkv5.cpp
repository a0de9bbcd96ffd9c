// VKV5: the DIVIDE generator. "/" DIVIDE ... ROUNDED, "/N" not rounded,
// "/L" DIVIDE LENGTH OF, "/M" DIVIDE LENGTH OF ... ROUNDED, "/C" the divide
// of the corresponding statements. The first operand divides the second,
// which takes the quotient; the remainder goes to the unit's REMAINDER
// field. A divisor that is a data name gets a guard at sentence level
// first: IF divisor = ZEROS, MOVE ZEROS to the dividend, ELSE the DIVIDE,
// which then ends the sentence. END-DIVIDE under COBOL II. Called by name
// by the statement programs; returns the return code of the last program
// it called.
#include <string>

#include "common/records.h"
#include "common/sentence_state.h"
#include "verbs/verb_steps.h"

namespace vrx {

namespace {

const Field kDivisor = BASE_NAME_BLOCK;  // alias PREPARED-OPERAND-1
const Field kDividend = OPERAND_2;       // alias PREPARED-OPERAND-2

}  // namespace

class VKV5 final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (!r.blank(SUBSCRIPT_2) && r.text(kDividend).substr(0, 5) != "TBTXX") joinSubscript(SUBSCRIPT_2, kDividend);
    const std::string_view divisor = r.text(kDivisor);
    if (!r.blank(SUBSCRIPT_1) && divisor.substr(0, 5) != "TBTXX" && (divisor[5] == '-' || divisor[5] == '@'))
      joinSubscript(SUBSCRIPT_1, kDivisor);
    r.setNum(DIV_COUNT, (r.num(DIV_COUNT) + 1) % 100000);  // alias DIVIDE-STATEMENT-COUNT
    call("VKVXX         ");
    r.move(DIVIDE_CODE, STATEMENT_CODE);

    const char first = r.ch(kDivisor);
    const bool name = (first >= 'A' && first <= 'Z') || first == ' ' || first == '@';
    if (name && !r.is(DIVIDE_CODE, "/C") && r.is(CONDITION_DEPTH, "00")) zeroGuard();
    call("VKVXX         ");

    const bool lengthOf = r.is(DIVIDE_CODE, "/L") || r.is(DIVIDE_CODE, "/M");
    const bool rounded = !r.is(DIVIDE_CODE, "/N") && !r.is(DIVIDE_CODE, "/L");
    putWith(lengthOf ? "DIVIDE LENGTH OF % INTO" : "DIVIDE % INTO", kDivisor);
    putWith("    % GIVING", kDividend);
    putWith(rounded ? "    % ROUNDED" : "    %", kDividend);

    const bool ended = !r.blank(SENTENCE_END);
    if (r.is(DIALECT_OPTION, "COBOL-II.")) {  // alias COBOL-DIALECT
      putWith("    REMAINDER #####-REMAINDER", WNAME_PREFIX);
      const bool atSentenceLevel = r.is(CONDITION_DEPTH, "00");
      putLine(atSentenceLevel && ended ? "END-DIVIDE." : "END-DIVIDE");
      if (!atSentenceLevel && ended) {
        r.set(LINE_AREA_CODE, '2');
        putLine("END-IF.");
      }
      return;
    }
    putWith(r.is(SENTENCE_END, ".") ? "    REMAINDER #####-REMAINDER." : "    REMAINDER #####-REMAINDER",
            WNAME_PREFIX);  // alias FAMILY-PREFIX-W
    closeSentenceWhenEnded(r);
  }

 private:
  // IF divisor = ZEROS, MOVE ZEROS to the dividend, ELSE. The operands go
  // on as they stand after their subscripts were joined, so the guard's
  // calls get no subscript to join a second time, and the DIVIDE keeps
  // its subscripts.
  void zeroGuard() {
    const GenLinkage& r = lk();
    const std::string divisor(r.text(kDivisor));
    const std::string dividend(r.text(kDividend));
    const std::string subscript1(r.text(SUBSCRIPT_1)), subscript2(r.text(SUBSCRIPT_2));
    r.clear(SUBSCRIPT_1);
    r.clear(SUBSCRIPT_2);
    r.set(STATEMENT_CODE, "IF");
    r.set(kDividend, "= ");
    r.set(PREPARED_OPERAND_3, "ZEROS");
    call("VKVAX         ");
    r.set(kDivisor, "ZEROS");
    r.set(kDividend, dividend);
    call("VKV1          ");
    setIndentLevel(indentLevel() - 1);
    putLine("  ELSE");
    setIndentLevel(indentLevel() + 1);
    r.set(SENTENCE_END, '.');
    r.set(kDivisor, divisor);
    r.set(kDividend, dividend);
    r.set(SUBSCRIPT_1, subscript1);
    r.set(SUBSCRIPT_2, subscript2);
  }

  void putLine(std::string_view text) {
    lk().set(TEMPLATE_LINE, text);
    put();
  }
  void putWith(std::string_view text, const Field& slot) {
    lk().move(OPERAND_SLOT_1, slot);
    putLine(text);
  }
};

VRX_PROGRAM(VKV5, VKV5);

}  // namespace vrx
