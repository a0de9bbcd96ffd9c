// CONVERT ("C1" to ASCII, "C3" to EBCDIC, "C4" to upper-case EBCDIC): the
// comment naming the conversion, then the lines that feed the generated
// program's X9-CONVERT routine. The statement then goes on down the main
// line, where no later row takes it.
#include <string>

#include "common/records.h"
#include "translate/shared/convert.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::convertStatement() {
  const GenLinkage& r = lk();
  const char kind = r.text(STATEMENT_CODE)[1];
  r.set(OPERAND_SLOT_2, kind == '1' ? "ASCII" : kind == '3' ? "EBCDIC" : "UPPERCASE EBCDIC");
  r.set(TEMPLATE_LINE, "CONVERT % TO ?");
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  call("VKRK5A        ");
  r.move(COMMENT_LINE, TEMPLATE_LINE.part(1, 62));
  call("VKT1A         ");
  shared::conversionLines(*this);
  return Go::On;
}

}  // namespace vrx
