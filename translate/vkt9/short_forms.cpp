// Small handlers of the dispatch's second half: moves and conditions of a
// figurative constant, ADD and SUBTRACT of a digit, the operands kept for
// later statements, the reject-and-highlight statement, the designer's own
// COBOL line and COMMIT.
#include <string>

#include "common/records.h"
#include "translate/shared/short_statements.h"
#include "translate/vkt9/templates.h"
#include "translate/shared/attribute_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

// A move of a figurative constant; a second operand is a second target,
// and only the second MOVE carries the sentence end. "MF" is not one: it
// goes on down the main line.
VKT9::Go VKT9::figurativeMove() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "MF")) return Go::On;
  if (!r.blank(OPERAND_2_COPY)) {  // alias SAVED-OPERAND-2
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
    figurativeOperands();
    call("VKV1          ");
    r.move(SENTENCE_END, SAVED_SENTENCE_END);
    r.move(OPERAND_1_COPY, OPERAND_2_COPY);
  }
  figurativeOperands();
  call("VKV1          ");
  return Go::End;
}

// A condition on a figurative constant; operand 2 names the connector of
// the next condition line.
VKT9::Go VKT9::figurativeCondition() {
  const GenLinkage& r = lk();
  figurativeOperands();
  call("VKVAX         ");
  r.move(CONDITION_CONTEXT, OPERAND_2_COPY.part(1, 2));  // alias PREVIOUS-CONNECTOR
  return Go::End;
}

// "+" or "-" and a digit: ADD or SUBTRACT of the digit to operand 1, and
// to operand 2 when there is one (the period only on the last).
VKT9::Go VKT9::digitArithmetic() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string_view program = code[0] == '+' ? "VKV2          " : "VKV3          ";
  // aliases VERB-OPERAND-1, -2
  r.move(OPERAND_2, BASE_NAME_BLOCK.part(1, 40));
  r.set(BASE_NAME_BLOCK, code[1]);
  if (r.blank(OPERAND_2_COPY)) {
    call(program);
    return Go::End;
  }
  r.move(SAVED_SENTENCE_END, SENTENCE_END);
  r.clear(SENTENCE_END);
  call(program);
  r.move(SENTENCE_END, SAVED_SENTENCE_END);
  r.move(OPERAND_2, OPERAND_2_COPY);
  call(program);
  return Go::End;
}

// "S$", "$S": the operand is SPACE or the dollar sign.
VKT9::Go VKT9::spaceOrDollar() {
  const GenLinkage& r = lk();
  r.set(OPERAND_2, vkt9::kEqualSpace);
  r.set(PREPARED_OPERAND_3, vkt9::kSpaceOrDollar);
  call("VKVAX         ");
  return Go::End;
}

// "EM": the field and paragraph of the error-message statements.
VKT9::Go VKT9::keepMessageOperands() {
  const GenLinkage& r = lk();
  r.move(ERROR_MESSAGE_FIELD, BASE_NAME_BLOCK.part(1, 30));
  r.move(ERROR_MESSAGE_PARAGRAPH, OPERAND_2.part(1, 30));
  return Go::End;
}

// "LA", "TA", "LB", "TB": a leading or trailing name part of the source
// or target record's fields.
VKT9::Go VKT9::keepQualifier() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const Field target = code == "LA"   ? QUALIFIER_LA
                       : code == "TA" ? QUALIFIER_TA
                       : code == "LB" ? QUALIFIER_LB
                                      : QUALIFIER_TB;
  r.move(target, BASE_NAME_BLOCK.part(1, 10));
  return Go::End;
}

VKT9::Go VKT9::ssStatement() {
  lk().set(X4_FILE_ORDER_SW, 'X');  // alias SS-SWITCH
  return Go::End;
}

// "RH": the error message of the field, then the field highlighted as the
// statement "H?" (a quoted second operand is the message text).
VKT9::Go VKT9::rejectHighlight() {
  shared::markFieldInError(*this, false);
  return Go::End;
}

// "9X": the designer's COBOL text as it stands; when it ends a sentence
// inside open scopes without a period of its own, the period follows.
VKT9::Go VKT9::rawLine() {
  const GenLinkage& r = lk();
  r.set(FAMILY_WORD_ONCE_SW, 'Y');  // alias VERBATIM-LINE-SWITCH
  r.move(TEMPLATE_LINE, STATEMENT_LINE.part(3, 62));
  call("VKIO    PJLGAZ");
  if (!r.is(SENTENCE_END, ".") || r.is(CONDITION_DEPTH, "00")) return Go::End;
  if (!services_.lineEndsWithPeriod()) call("VKWXX         ");  // alias RAW-LINE-PERIOD-TEST
  return Go::End;
}

// "CM": COMMIT, of the operand when one is given.
VKT9::Go VKT9::commit() {
  const GenLinkage& r = lk();
  if (!r.blank(STATEMENT_OPERAND_1)) r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  putTemplate(shared::commitTemplate(r));
  return Go::End;
}

}  // namespace vrx
