// IF DATE ("ID"): a date field tested for a valid date (relation "V" or
// "NV") or two dates compared by their day numbers. The statement becomes
// a two-line comment and a run of internal statements: edit moves into the
// date work fields, PERFORMs of the X9-DATE routine, and the final IF,
// which stays open for the statements that follow.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

const Field DATE_RELATION{Rec::Operand, 0x0e0d, 2, Enc::Text};  // first two characters of SAVED-OPERAND-2
const Field DATE_OPERATOR_TEXT = TARGET_NAME_SAVE;
const Field DATE_OPERATOR{Rec::Operand, 0x0eff, 2, Enc::Text};  // the relational operator of the final IF
const Field DATE_TEST_MARK = THIRD_OPERAND_SW;
const Field FOUR_DIGIT_YEAR_SWITCH = FOUR_DIGIT_YR_SAVE;

std::string statement(std::string_view code, std::string_view operand1, std::string_view operand2 = {}) {
  return (std::string(code) + padded(trimRight(operand1), 30) + std::string(trimRight(operand2))).substr(0, 64);
}

}  // namespace

VKT9::Go VKT9::ifDate() {
  const GenLinkage& r = lk();
  const std::string operand1(r.text(BASE_NAME_BLOCK));    // alias VERB-OPERAND-1
  const std::string relation(r.text(OPERAND_2));          // alias VERB-OPERAND-2
  const std::string operand3(r.text(PREPARED_OPERAND_3));  // alias VERB-OPERAND-3
  const bool validity = equalsPadded(relation, "V") || equalsPadded(relation, "NV");
  auto token = [&](std::string_view reference) {
    r.set(TOKEN_REFERENCE, reference.substr(0, 12));  // alias TOKEN-REQUEST
    call("VKIO    GTOKEN");
    return std::string(r.text(TOKEN_NAME));  // alias TOKEN-RESULT
  };
  auto squeezed = [&](std::string_view text) {
    r.set(TEXT_WORK, text);  // alias NAME-WORK
    call("VKRJX         ");
    return std::string(r.text(TEXT_WORK.part(1, 72)));
  };

  // Comment line 1.
  if (validity && !isBlank(operand3)) {
    r.set(TEMPLATE_LINE, "IF DATE % %");
    r.set(OPERAND_SLOT_1, operand1);
    call("VKRK5         ");
    r.set(OPERAND_SLOT_1, operand3);
    call("VKRK5         ");
  } else {
    r.set(TEMPLATE_LINE, "IF DATE %");
    const std::string name = squeezed(operand1);
    r.set(OPERAND_SLOT_1, operand1[0] == '@' ? token(operand1) : name);
    call("VKRK5         ");
  }
  r.move(COMMENT_LINE, TEMPLATE_LINE.part(1, 62));
  // Comment line 2.
  r.set(TEMPLATE_LINE, "     V. % ?");
  r.set(OPERAND_SLOT_1, relation);
  if (operand3[0] == '@')
    r.set(OPERAND_SLOT_2, token(operand3));
  else
    r.set(OPERAND_SLOT_2, squeezed(validity ? std::string_view{} : std::string_view(operand3)));
  call("VKRK5A        ");
  char* line = r.bytes(TEMPLATE_LINE).data();
  for (uint32_t i = 0; i < TEMPLATE_LINE.len; ++i)
    if (line[i] == '?') line[i] = ' ';
  r.move(COMMENT_LINE.entry(2, 62), TEMPLATE_LINE.part(1, 62));
  const char commentStyle = r.ch(COMMENT_STYLE);  // alias COMMENT-MODE
  r.set(COMMENT_STYLE, '2');
  call("VKT1A         ");
  r.set(COMMENT_STYLE, commentStyle);

  // Operands.
  r.set(OPERAND_1_COPY, operand1.substr(0, 30));  // alias SAVED-OPERAND-1
  r.set(OPERAND_2_COPY, relation.substr(0, 30));  // alias SAVED-OPERAND-2
  r.set(DATE_OPERATOR_TEXT, relation.substr(0, 30));
  r.set(DATE_OPERATOR, relation.substr(0, 2));
  call("VKVXX         ");
  call("VKWUX         ");

  if (validity) {
    r.set(DATE_TEST_MARK, 'I');
    r.move(DATE_RELATION, OPERAND_2_COPY.part(1, 2));
    queue(1, statement("MD", r.text(OPERAND_1_COPY), "TBTXX-DATE-S"));
    queue(2, "M5TBTXX-DATE-FLAG");
    queue(3, "DOX9-DATE");
    queue(4, statement("M ", "TBTXX-ALPHA-MO", "TBTXX-DATER-MO"));
    queue(5, "MSTBTXX-DATE-FLAG");
    queue(6, "DOX9-DATE");
    services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
    if (r.is(FOUR_DIGIT_YEAR_SWITCH, "X")) {
      r.set(BASE_NAME_BLOCK, "SPACE");
      r.set(OPERAND_2, "TBTXX-DATE-FOUR-DIGIT-YR-SW");
      call("VKV1          ");
    }
    queue(1, r.is(DATE_RELATION, "V ") ? "ISTBTXX-DATE-FLAG" : "NSTBTXX-DATE-FLAG");
    services_.emitQueue();
    r.clear(DATE_TEST_MARK);
  } else {
    queue(1, statement("MD", r.text(OPERAND_1_COPY), "TBTXX-DAYS-2"));
    queue(2, statement("MD", r.text(OPERAND_3_COPY), "TBTXX-DAYS-SINCE"));
    queue(3, "IF" + padded("TBTXX-DAYS-2", 30) + std::string(r.text(DATE_OPERATOR)) + "TBTXX-DAYS-SINCE");
    services_.emitQueue();
  }
  closeStatementComment();
  return Go::End;
}

}  // namespace vrx
