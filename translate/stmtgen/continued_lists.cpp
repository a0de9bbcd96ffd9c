// MOVE, the arithmetic statements and the conditions whose operand list
// goes on in continuation lines (blank code, further operands): the whole
// statement is written here, one operand a line, each continuation operand
// after the list's connector word. A statement with no continuation line is
// left to its verb generator, the reading position as it was.

#include "common/records.h"
#include "translate/shared/continued_operands.h"
#include "translate/shared/statement_codes.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

bool isListCode(std::string_view code) { return codeIn(code, "IFORNDP$A#O#M + +L- -L/ /N/LX XE"); }

}  // namespace

bool StatementGenerator::takesContinuedList(std::string_view code) const {
  const GenLinkage& r = lk();
  if (ownLinesFollow_ || !isListCode(code)) return false;
  const char mode = r.ch(GENERATION_MODE);
  return mode == 'X' || mode == 'Y';
}

// True when the statement was generated here (STATEMENT-DONE-SWITCH "X").
bool StatementGenerator::continuedList() {
  if (!takesContinuedList(lk().text(STATEMENT_CODE_COPY))) return false;
  return shared::continuedOperandList(*this);
}

}  // namespace vrx
