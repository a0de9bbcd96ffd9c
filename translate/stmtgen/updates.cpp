// B0 (the leading blanks of a field become zeros: INSPECT under COBOL II,
// EXAMINE otherwise) and UP / U9 (update the target from the source only
// when the source carries a value; "$" clears the target: SPACES for UP,
// ZERO for U9, which tests the source through its "-X" name).
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

// The tenth verb tally (not in the section statistics).
const Field INSPECT_STATEMENT_COUNT = ADD_COUNT.entry(10, 3);
constexpr uint32_t kQueueEntryWidth = 66;

}  // namespace

void StatementGenerator::leadingZeros() {
  const GenLinkage& r = lk();
  r.setNum(INSPECT_STATEMENT_COUNT, (r.num(INSPECT_STATEMENT_COUNT) + 1) % 100000);
  const std::string operand(r.text(BASE_NAME_BLOCK));
  const bool period = r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";");
  putWith(r.is(DIALECT_OPTION, "COBOL-II.") ? "INSPECT %" : "EXAMINE %", operand);
  r.clear(OPERAND_SLOT_1);
  r.set(TEMPLATE_LINE, period ? " REPLACING LEADING SPACE BY !0!." : " REPLACING LEADING SPACE BY !0!");
  call("VKIO    PJLGAZ");
  // Slot 1 is left blank: a slot left filled would make the next statement
  // given to VKVXY be taken from TEMPLATE-LINE.
  r.clear(OPERAND_SLOT_1);
  if (period) {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
}

void StatementGenerator::updateItem() {
  const GenLinkage& r = lk();
  const bool numeric = r.is(STATEMENT_CODE, "U9");
  callProgram("VKVXX");
  r.set(COMMENT_LINE, r.text(BASE_NAME_BLOCK));
  // WORK-OPERAND-1 and -2: the operands as the classifier left them.
  const std::string source(r.text(BASE_NAME_BLOCK).substr(0, 30));
  const std::string target(r.text(OPERAND_2).substr(0, 30));
  call("VKT1A         ");
  // A name's "-X" view, through the name builder (the suffix at 34-35).
  auto xName = [&](std::string_view name) {
    r.set(TEXT_WORK, padded(trimRight(name), 33) + "-X");
    call("VKRKX         ");
    return std::string(r.text(TEXT_WORK).substr(0, 30));
  };
  std::string tested(r.text(OPERAND_1_COPY).substr(0, 30));
  if (numeric) tested = xName(tested);
  r.clear(STATEMENT_QUEUE);
  const Field queue = STATEMENT_QUEUE.part(1, kQueueEntryWidth);
  const std::string entries[] = {"NS" + padded(tested, 30), "I$IT", (numeric ? "MZ" : "MS") + target, "EL"};
  uint32_t n = 1;
  for (const std::string& e : entries) r.set(queue.entry(n++, kQueueEntryWidth), e);
  clearOperandSlots();
  services_.emitQueue();
  // The final MOVE names the source ("A"), the target ("B") or both ("X")
  // by their "-X" views as the switch asks; the switch holds for this
  // statement only.
  const char xNames = r.ch(X_SUFFIX_SWITCH);  // alias X-NAME-SWITCH
  const std::string from = xNames == 'A' || xNames == 'X' ? xName(source) : source;
  const std::string to = xNames == 'B' || xNames == 'X' ? xName(target) : target;
  r.set(STATEMENT_LINE, "M " + padded(from, 30) + padded(to, 30));
  services_.closeStatement();
  r.set(X_SUFFIX_SWITCH, ' ');
}

}  // namespace vrx
