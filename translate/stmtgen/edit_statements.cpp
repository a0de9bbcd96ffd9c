// AC (accept with field editing), TM / TN / TZ (trim and eliminate) and ?X
// (string building): each is expanded into design statements that this
// program generates, on the generated program's standard accept, edit and
// stringing routines.
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared/accept.h"
#include "translate/shared/statement_lines.h"
#include "translate/shared/string_values.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field WORK_OPERAND_1 = BASE_NAME_BLOCK.part(1, 30);
const Field CURRENT_PARAGRAPH_NUMBER = CURRENT_PARAGRAPH;

using shared::statementLine;

void queueLines(const GenLinkage& r, std::initializer_list<std::string> lines) {
  uint32_t n = 1;
  for (const std::string& line : lines) r.set(STATEMENT_QUEUE.part(1, 66).entry(n++, 66), line);
}

}  // namespace

void StatementGenerator::acceptStatement() {
  shared::acceptStatement(*this, services_, [this](std::string_view line) { generateComposed(line); }, false);
}

// TM, TN, TZ: the field through the program's work field and its trim or
// eliminate routine, back to operand 2 (or to itself).
void StatementGenerator::trimStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string first(trimRight(r.text(STATEMENT_OPERAND_1))), second(trimRight(r.text(STATEMENT_OPERAND_2)));
  const std::string routine = code == "TM" ? "DOX9-TRIM" : code == "TN" ? "DOX9-ELIMINATE-SPACES" : "DOX9-ELIMINATE-ZEROS";
  queueLines(r, {statementLine("M ", first, "WNAME-WORK100"), routine,
                 statementLine("M ", "WNAME-WORK100", second.empty() ? first : second)});
  emitComposedQueue();
}

// ?X: the values of the lines after the statement, one a line, joined in
// WNAME-STRINGB by X8-STRINGING; then trimmed when operand 2 is TRIM, and
// moved to the target. The first coded line ends the list.
void StatementGenerator::stringBuilding() {
  const GenLinkage& r = lk();
  const std::string target(trimRight(r.text(WORK_OPERAND_1)));
  const bool trim = equalsPadded(r.text(OPERAND_2).substr(0, 30), "TRIM");
  call("VKVXX         ");
  queueLines(r, {"MZWNAME-SUB2", "MSWNAME-STRINGB"});
  emitComposedQueue();
  // The values are read first and generated after the reading position
  // is given back, so no statement written in between moves it.
  const std::vector<std::string> values = shared::stringValues(*this);
  const bool keptOwnLines = ownLinesFollow_;
  ownLinesFollow_ = true;
  for (const std::string& value : values) {
    generateComposed(statementLine("M ", value, "WNAME-STRINGA"));
    generateComposed("DOX8-STRINGING");
  }
  if (trim) generateComposed(statementLine("TM", "WNAME-STRINGB"));
  generateComposed(statementLine("M ", "WNAME-STRINGB", target));
  ownLinesFollow_ = keptOwnLines;
}

}  // namespace vrx
