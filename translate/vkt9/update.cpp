// Update-if-present ("UP", "U9"): when the source holds a value, a "$"
// clears the target, anything else is moved to it:
//   IF source NOT = SPACES, IF IT = "$", MOVE SPACES (U9: ZEROS) TO target,
//   ELSE MOVE source TO target, ending the sentence.
// A numeric source ("U9") is tested through its "-X" name.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/shared/layout_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
// A name with the suffix "-X" in characters 34-35, as VKRKX joins them.
std::string withXSuffix(std::string_view name) {
  std::string work(name.substr(0, std::min<size_t>(name.size(), 30)));
  work.resize(33, ' ');
  return work + "-X";
}
}  // namespace

// The ELSE generator indents what follows by the next design statement's
// code; the statement after these ELSEs is the composed MOVE.
void VKT9::elseBeforeMove(const std::function<void()>& dispatchElse) {
  const GenLinkage& r = lk();
  const std::string next(r.text(NEXT_STATEMENT_CODE));  // alias NEXT-RECORD-CODE
  r.set(NEXT_STATEMENT_CODE, "M ");
  dispatchElse();
  r.set(NEXT_STATEMENT_CODE, next);
}

VKT9::Go VKT9::updateIfPresent() {
  const GenLinkage& r = lk();
  const bool numeric = r.text(STATEMENT_LINE.part(1, 2)) == "U9";
  r.set(UPDATE_MODE, numeric ? 'N' : 'X');
  call("VKVXX         ");
  r.move(COMMENT_LINE, BASE_NAME_BLOCK.part(1, 45));  // alias VERB-OPERAND-1
  r.move(BLOCK_SAVED_OPERANDS.part(1, 30), BASE_NAME_BLOCK.part(1, 30));
  r.move(BLOCK_SAVED_OPERANDS.part(31, 30), OPERAND_2.part(1, 30));  // alias VERB-OPERAND-2
  call("VKT1A         ");
  const std::string source(trimRight(r.text(BLOCK_SAVED_OPERANDS.part(1, 30))));
  const std::string target(trimRight(r.text(BLOCK_SAVED_OPERANDS.part(31, 30))));
  auto joined = [&](std::string_view name) {
    r.set(BASE_NAME_BLOCK, withXSuffix(name));  // VKRKX looks at its characters 34-35
    r.set(TEXT_WORK, withXSuffix(name));         // alias NAME-WORK
    call("VKRKX         ");
    return std::string(trimRight(r.text(TEXT_WORK.part(1, 45))));
  };
  std::string tested(trimRight(r.text(OPERAND_1_COPY)));  // alias SAVED-OPERAND-1
  if (numeric) tested = joined(tested);
  r.set(BASE_NAME_BLOCK, tested);
  auto line = [](std::string_view code, std::string_view one, std::string_view two = {}) {
    std::string s(code);
    s += padded(std::string(one.substr(0, std::min<size_t>(one.size(), 30))), 30);
    s += two;
    return s;
  };
  queue(1, line("NS", tested));
  queue(2, "I$IT");
  queue(3, line(numeric ? "MZ" : "MS", target));
  queue(4, "EL");
  elseBeforeMove([&] { services_.emitQueue(); });  // alias TRANSLATE-QUEUED-STATEMENTS
  const char sw = r.ch(X_SUFFIX_SWITCH);
  const std::string from = (sw == 'A' || sw == 'X') ? joined(source) : source;
  const std::string to = (sw == 'B' || sw == 'X') ? joined(target) : target;
  r.set(STATEMENT_LINE, line("M ", from, to));
  services_.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
  r.set(X_SUFFIX_SWITCH, ' ');
  return Go::End;
}

VKT9::Go VKT9::correspondingMoves() {
  shared::LayoutStatements(*this, services_).correspondingMoves();
  return Go::End;
}

VKT9::Go VKT9::correspondingConditions() {
  shared::LayoutStatements(*this, services_).correspondingConditions();
  return Go::End;
}

VKT9::Go VKT9::clearStatement() {
  shared::LayoutStatements(*this, services_).clearStatement(false);
  return Go::End;
}

VKT9::Go VKT9::updateCorresponding() {
  shared::LayoutStatements(*this, services_).updateCorresponding();
  return Go::End;
}

}  // namespace vrx
