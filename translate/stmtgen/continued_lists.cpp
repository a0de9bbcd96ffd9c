// MOVE, the arithmetic statements and the conditions whose operand list
// goes on in continuation lines (blank code, further operands): the whole
// statement is written here, one operand a line, each continuation operand
// after the list's connector word. A statement with no continuation line is
// left to its verb generator, the reading position as it was.
#include <string>

#include "common/records.h"
#include "translate/shared/continued_operands.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

bool isListCode(std::string_view code) {
  for (std::string_view c : {"IF", "OR", "ND", "P$", "A#", "O#", "M ", "+ ", "+L", "- ", "-L", "/ ", "/N", "/L", "X ",
                             "XE"})
    if (code == c) return true;
  return false;
}

}  // namespace

bool StatementGenerator::takesContinuedList(std::string_view code) const {
  const GenLinkage& r = lk();
  if (!r.is(GENERATION_MODE, "X") && !r.is(GENERATION_MODE, "Y")) return false;
  if (ownLinesFollow_) return false;
  return isListCode(code);
}

// True when the statement was generated here (STATEMENT-DONE-SWITCH "X").
bool StatementGenerator::continuedList() {
  const std::string code(lk().text(STATEMENT_CODE_COPY));
  if (!takesContinuedList(code)) return false;
  return shared::continuedOperandList(*this);
}

}  // namespace vrx
