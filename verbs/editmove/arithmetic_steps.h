// The opening that the SUBTRACT and MULTIPLY generators share: each
// operand's held-apart subscript joined back behind its name, the
// statement counted, the operands measured by the operand classifier.
#pragma once

#include "common/records.h"
#include "verbs/verb_steps.h"

namespace vrx {

class ArithmeticVerb : public VerbProgram {
 protected:
  // Work-area names ("TBTXX-...") never take a subscript back; a source
  // does only when it is a prefixed name ("ABCDE-..." or "ABCDE@...").
  void prepareOperands(const Field& counter) {
    const GenLinkage& r = lk();
    if (!r.blank(SUBSCRIPT_2) && r.text(OPERAND_2).substr(0, 5) != "TBTXX")
      joinSubscript(SUBSCRIPT_2, OPERAND_2);
    const std::string_view source = r.text(BASE_NAME_BLOCK);
    if (!r.blank(SUBSCRIPT_1) && source.substr(0, 5) != "TBTXX" && (source[5] == '-' || source[5] == '@'))
      joinSubscript(SUBSCRIPT_1, BASE_NAME_BLOCK);
    r.setNum(counter, (r.num(counter) + 1) % 100000);
    call("VKVXX         ");
  }

  void putTemplate(std::string_view line, std::string_view slot1 = {}) {
    lk().set(TEMPLATE_LINE, line);
    if (!slot1.empty()) lk().set(OPERAND_SLOT_1, trimRight(slot1));
    put();
  }
  void putJoined(std::string_view text) {
    lk().set(TEXT_WORK, text);
    lk().set(LINE_SOURCE_SW, 'J');
    put();
  }
  bool nested() const { return !lk().is(CONDITION_DEPTH, "00"); }
  bool cobol2() const { return lk().is(DIALECT_OPTION, "COBOL-II."); }
};

}  // namespace vrx
