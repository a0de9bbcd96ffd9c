// Set-membership and flag conditions: IF ... IS NOT EMPTY ("NY"), IF NOT
// ... MEMBER ("NR"), IF ... IS EMPTY ("I" and the byte 9B), IF ... = "Y"
// ("IY"), IF ... MEMBER ("IR"). Each opens a conditional block.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::setCondition() {
  const GenLinkage& r = lk();
  // The code is compared as bytes: the 9B byte is no character of the text.
  const std::string_view code = r.text(STATEMENT_CODE);
  std::string_view line;
  if (code == "NY")
    line = "IF % IS NOT EMPTY";
  else if (code == "NR")
    line = "IF NOT % MEMBER";
  else if (code == std::string_view("I\x9b", 2))
    line = "IF % IS EMPTY";
  else if (code == "IY")
    line = "IF % = !Y!";
  else if (code == "IR")
    line = "IF % MEMBER";
  else
    return Go::End;
  put(line, r.text(STATEMENT_OPERAND_1));
  r.clear(SENTENCE_END);
  raiseIndent(1);
  for (const Field& level : {CONDITION_DEPTH_2, CONDITION_DEPTH})  // INNER-NESTING-LEVEL, NESTING-LEVEL
    r.setNum(level, (r.num(level) + 1) % 100);
  return Go::End;
}

}  // namespace vrx
