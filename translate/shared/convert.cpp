#include "translate/shared/convert.h"

#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

const Field CONVERT_LENGTH = ZERO_FILL_FIELD;

}  // namespace

void conversionLines(StatementHost& host) {
  const GenLinkage& r = host.records();
  const char kind = r.text(STATEMENT_CODE)[1];
  const std::string item(r.text(STATEMENT_OPERAND_1));
  r.move(CONVERT_LENGTH, STATEMENT_OPERAND_2.part(1, 4));
  host.callByName("VKRK8         ");
  const std::string_view length = r.text(CONVERT_LENGTH);
  // Without a length the whole work table is converted (its size counts
  // 500 for such a statement); a blank would leave the MOVE without a
  // sending item.
  const std::string given(r.text(STATEMENT_OPERAND_2));
  putWith(host, "MOVE % TO CONV-LENGTH",
          allDigits(length) ? std::string(length) : isBlank(given) ? std::string("CONV-WORK-SIZE") : given);
  putWith(host, "MOVE % TO CONV-WORK-TABLE", item);
  put(host, kind == '1'   ? "MOVE !A! TO CONV-TYPE-SW"
            : kind == '3' ? "MOVE !E! TO CONV-TYPE-SW"
                          : "MOVE !U! TO CONV-TYPE-SW");
  put(host, "PERFORM X9-CONVERT");
  // The move back carries the sentence end: no later step writes it.
  putWith(host, r.is(SENTENCE_END, ".") ? "MOVE CONV-WORK-TABLE TO %." : "MOVE CONV-WORK-TABLE TO %", item);
}

}  // namespace vrx::shared
