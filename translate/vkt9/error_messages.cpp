// The error-message statements: "SM" moves a value to the message field
// that "EM" named; "RM" also moves the message data and performs the
// message paragraph. "RH" is translate/shared/field_attributes.cpp's.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::errorMessages() {
  errorMessageStep();
  return Go::End;
}

// ERROR-MESSAGE-MOVES
void VKT9::errorMessageStep() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const bool nested = !r.is(CONDITION_DEPTH, "00");  // alias NESTING-LEVEL
  auto verb = [&](std::string_view program, std::string_view one, std::string_view two) {
    r.set(BASE_NAME_BLOCK, one);
    r.set(OPERAND_2, two);
    call(padded(program, 14));
  };
  if (code == "SM") {
    r.move(OPERAND_2, ERROR_MESSAGE_FIELD);
    call("VKV1          ");
    return;
  }
  // "RM"
  if (nested) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  r.move(OPERAND_2, ERROR_MESSAGE_FIELD);
  call("VKV1          ");
  if (!r.blank(OPERAND_2_COPY) && !r.blank(ERROR_DATA_FIELD))
    verb("VKV1", r.text(OPERAND_2_COPY), r.text(ERROR_DATA_FIELD));
  if (r.blank(ERROR_MESSAGE_PARAGRAPH)) return;
  if (nested) r.move(SENTENCE_END, SAVED_SENTENCE_END);
  verb("VKV8", r.text(ERROR_MESSAGE_PARAGRAPH), "");
}

}  // namespace vrx
