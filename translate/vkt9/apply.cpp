// APPLY ("AP"): one amount applied to another, the smaller used up: a
// comment line, then IF A NOT GREATER B, SUBTRACT A FROM B, MOVE ZERO TO A,
// ELSE SUBTRACT B FROM A, MOVE ZERO TO B, ending the sentence.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::applyStatement() {
  const GenLinkage& r = lk();
  const std::string a(r.text(OPERAND_1_COPY));  // alias SAVED-OPERAND-1
  const std::string b(r.text(OPERAND_2_COPY));  // alias SAVED-OPERAND-2
  r.set(TEMPLATE_LINE, "APPLY % TO ?");
  r.set(OPERAND_SLOT_1, a);
  r.set(OPERAND_SLOT_2, b);
  call("VKRK5A        ");
  r.move(COMMENT_LINE, TEMPLATE_LINE.part(1, 62));
  call("VKT1A         ");
  auto verb = [&](std::string_view program, std::string_view one, std::string_view two) {
    r.set(BASE_NAME_BLOCK, one);
    r.set(OPERAND_2, two);
    call(padded(program, 14));
  };
  r.set(OPERAND_2, "NG");
  r.set(PREPARED_OPERAND_3, b);  // alias VERB-OPERAND-3
  call("VKVAX         ");
  verb("VKV3", a, b);
  verb("VKV1", "ZERO", a);
  call("VKVPX         ");
  verb("VKV3", b, a);
  r.set(SENTENCE_END, '.');
  verb("VKV1", "ZERO", b);
  r.set(BASE_NAME_BLOCK, a);
  r.set(OPERAND_2, b);
  return Go::End;
}

// "DN", "DX": IF field NOT NUMERIC, MOVE ZEROS TO the item, ending the
// sentence; both composed and translated as ordinary statements.
VKT9::Go VKT9::numericDefault() {
  const GenLinkage& r = lk();
  r.set(STATEMENT_CODE, "NN");
  dispatchStatement();
  r.set(STATEMENT_LINE, "MZIT");
  services_.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
  return Go::End;
}

}  // namespace vrx
