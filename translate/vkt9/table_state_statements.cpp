// Date arithmetic ("+D", "-D"), the decision table ("TH", "TS"), trim
// ("TM", "TN", "TZ"), transaction state ("BT", "ET"), ACCEPT ("AC"), START
// on a key ("?G") and the PCB statement ("PU"): each expands into statements
// of its own, translated in its place, or hands a stored block to the
// statement generator.
#include <string>

#include "common/records.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/accept.h"
#include "translate/shared/date_arithmetic.h"
#include "translate/shared/decision_tables.h"
#include "translate/shared/start_on_key.h"
#include "translate/shared/statement_lines.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

// One composed statement translated, the statement in hand kept.
void VKT9::composeStatement(std::string_view line) {
  const GenLinkage& r = lk();
  const std::string outer(r.text(STATEMENT_LINE));
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(OPERAND_SLOT_3);
  r.set(STATEMENT_LINE, line);
  dispatchStatement();
  r.set(STATEMENT_LINE, outer);
}

VKT9::Go VKT9::dateArithmetic() {
  shared::dateArithmetic(*this, [this](std::string_view line) { composeStatement(line); });
  return Go::End;
}

VKT9::Go VKT9::decisionTable() {
  shared::decisionTable(*this, [this](std::string_view line) { composeStatement(line); });
  return Go::End;
}

// "TM", "TN", "TZ": the field through the program's trim routine and back
// (to the second operand when one is given); "BT", "ET": the comment and
// the PERFORM of the unit's begin or end paragraph.
VKT9::Go VKT9::trimOrStateStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "BT" || code == "ET") {
    const bool begin = code == "BT";
    r.set(COMMENT_LINE.entry(1, 62), begin ? "ENTER TRANSACTION STATE" : "LEAVE TRANSACTION STATE");
    r.setNum(HELD_COMMENT_COUNT, 1);
    call("VKT1A         ");
    r.setNum(HELD_COMMENT_COUNT, 0);
    r.set(TEXT_WORK, padded(begin ? "G-BEGIN-" : "G-END-", 30) + std::string(r.text(BASE_NAME_BLOCK.part(1, 30))));
    call("VKRKX         ");
    r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, 45));
    r.clear(OPERAND_2);
    call("VKV8          ");
    if (r.is(OPTION_DIGIT_1, "0") || r.is(OPTION_DIGIT_1, "1")) call("VKT1B         ");  // alias COMMENT-STYLE
    return Go::End;
  }
  const std::string source(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string target(trimRight(r.text(STATEMENT_OPERAND_2)));
  const std::string_view routine = code == "TM"   ? "DOX9-TRIM"
                                   : code == "TN" ? "DOX9-ELIMINATE-SPACES"
                                                  : "DOX9-ELIMINATE-ZEROS";
  queue(1, shared::statementLine("M ", padded(source, 30), "WNAME-WORK100"));
  queue(2, routine);
  queue(3, shared::statementLine("M ", padded("WNAME-WORK100", 30), target.empty() ? source : target));
  services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
  return Go::End;
}

// "AC": the statements of the program's accept and check paragraphs, each
// translated in its place.
VKT9::Go VKT9::acceptStatement() {
  shared::acceptStatement(*this, services_, [this](std::string_view line) { composeStatement(line); }, true);
  return Go::End;
}

// "?G": the status move only on the key's INVALID KEY.
VKT9::Go VKT9::startStatement() {
  shared::startOnKey(*this, false);
  return Go::End;
}

// "PU": the stored block of the I/O PCB, or of another PCB with the
// third character of its name made "J", as the statement generator
// writes it.
VKT9::Go VKT9::pcbStatement() {
  shared::pcbBlock(*this);
  return Go::End;
}

}  // namespace vrx
