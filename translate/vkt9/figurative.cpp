// FIGURATIVE-OPERANDS: a MOVE or IF statement whose code's second
// character names the value ("MS" moves SPACES, "NE" tests for the
// literal E, "M7" moves 7) becomes the three verb operands of the MOVE or
// condition generator. No line is written here.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

// The value a second character names; empty: the quoted character.
std::string_view figurativeValue(char c) {
  switch (c) {
    case 'S':
      return vkt9::kFigSpaces;
    case 'Z':
      return vkt9::kFigZeros;
    case 'Q':
      return vkt9::kFigQuotes;
    case 'H':
      return vkt9::kFigHighValues;
    case 'L':
      return vkt9::kFigLowValues;
    case 'E':
      return vkt9::kQuotedE;
    default:
      return {};
  }
}

}  // namespace

void VKT9::figurativeOperands() {
  const GenLinkage& r = lk();
  // aliases VERB-OPERAND-1 .. 3, SAVED-OPERAND-1
  const Field operand1 = BASE_NAME_BLOCK, operand2 = OPERAND_2, operand3 = PREPARED_OPERAND_3;
  r.clear(operand1);
  r.clear(operand2);
  r.clear(operand3);
  const std::string code(r.text(STATEMENT_CODE));
  // IMS programs have no MP and MA moves.
  if (r.is(TP_MONITOR_OPTION, vkt9::kImsMonitor) && (code == "MP" || code == "MA")) return;
  const char value = code[1];
  r.set(TEMPLATE_LINE, vkt9::kQuotedCharacter);
  r.set(OPERAND_SLOT_1, value);
  call("VKRK5         ");
  r.move(operand1, TEMPLATE_LINE.part(1, 45));
  r.move(operand2, OPERAND_1_COPY);
  if (const std::string_view word = figurativeValue(value); !word.empty())
    r.set(operand1, word);
  else if (value >= '0' && value <= '9')
    r.set(operand1, value);
  const char verb = code[0];
  if (verb == 'I' || verb == 'N') {
    r.move(operand3, operand1.part(1, 40));
    r.move(operand1, OPERAND_1_COPY);
    r.set(operand2, verb == 'I' ? vkt9::kEqual : vkt9::kNotEqual);
  }
  // Class tests: the operator word is the class letter ("I") or the whole
  // code ("N"), and there is no value.
  if (codeMatches("INI-IMI+IPIANNN-NMN+NPNA", code)) {
    r.move(operand1, OPERAND_1_COPY);
    r.clear(operand3);
    r.set(operand2, verb == 'I' ? std::string_view(code).substr(1, 1) : std::string_view(code));
  }
}

}  // namespace vrx
