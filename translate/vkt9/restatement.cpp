// A loop statement met in a loop body ("4 ", "DW", "DU", "DI") restated as
// a DO of the paragraph that is open (its own paragraph comes later, out
// of line), and the start of the string statement "?X": its work fields
// cleared, then one value a line from the lines after it.
#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"
#include "translate/shared/string_values.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field DO_MARK = PERFORMING_FORM_SW;  // read by the second output under mode "G"
const Field KEPT_VERB_OPERAND_1{Rec::Operand, 0x0cff, 30, Enc::Text};
const Field KEPT_VERB_OPERAND_2{Rec::Operand, 0x0d1d, 30, Enc::Text};
// The driver's STATEMENT-DO-COUNT.
const Field LOOP_OPERAND_LENGTH{Rec::IoRequest, 0x03bf, 2, Enc::Digits};
}  // namespace

VKT9::Go VKT9::loopRestatement() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "DI") && r.num(DI_PENDING_COUNT) >= 1) {
    // The owed end of the last DI loop first.
    r.setNum(DI_PENDING_COUNT, r.num(DI_PENDING_COUNT) - 1);
    dispatchText("ED");
  }
  r.move(FIELD_NAME_LENGTH, LOOP_OPERAND_LENGTH);  // alias NAME-LENGTH
  r.set(STATEMENT_LINE, shared::statementLine("DO", r.text(PARAGRAPH_NAME)));
  const bool second = r.is(OUTPUT_MODE, "G");  // alias SECOND-OUTPUT-MODE
  if (second) r.set(DO_MARK, 'X');
  dispatchStatement();
  if (second) r.clear(DO_MARK);
  r.set(LOOP_RESTATED_MARK, "XX");
  return Go::End;
}

// "?X": the values of the blank-coded lines after it, one a line, joined in
// WNAME-STRINGB by X8-STRINGING; trimmed when operand 2 is TRIM; then moved
// to operand 1.
VKT9::Go VKT9::stringStatement() {
  const GenLinkage& r = lk();
  r.move(KEPT_VERB_OPERAND_1, BASE_NAME_BLOCK.part(1, 30));
  r.move(KEPT_VERB_OPERAND_2, OPERAND_2.part(1, 30));
  const std::string target(trimRight(r.text(KEPT_VERB_OPERAND_1)));
  const bool trim = r.is(KEPT_VERB_OPERAND_2, "TRIM");
  call("VKVXX         ");
  queue(1, "MZWNAME-SUB2");
  queue(2, "MSWNAME-STRINGB");
  services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
  const bool keptOwnLines = ownLinesFollow_;
  ownLinesFollow_ = true;
  for (const std::string& value : shared::stringValues(*this)) {
    composeStatement(shared::statementLine("M ", padded(value, 30), "WNAME-STRINGA"));
    composeStatement("DOX8-STRINGING");
  }
  if (trim) composeStatement(shared::statementLine("TM", "WNAME-STRINGB"));
  composeStatement(shared::statementLine("M ", padded("WNAME-STRINGB", 30), target));
  ownLinesFollow_ = keptOwnLines;
  return Go::End;
}

}  // namespace vrx
