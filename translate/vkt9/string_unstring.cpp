// STRING ("SG") and UNSTRING ("UN"): the statement with the code writes the
// first line and opens the construct; each continuation line (blank code)
// carries a phrase, its short keywords completed, as one indented line.
// The scope step closes the construct at the next statement with a code.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

// The short keyword of a phrase completed in place; the comparison is on
// the whole operand, so POINTERS or COUNT-X stay as they are.
struct Completion {
  std::string_view word, completed;
};

bool complete(const GenLinkage& r, const Field& operand, std::initializer_list<Completion> rules) {
  for (const Completion& c : rules) {
    if (!r.is(operand, c.word)) continue;
    r.set(operand, c.completed);
    return true;
  }
  return false;
}

}  // namespace

// A phrase line: the two operands into the slots, the template by whether
// the second operand is there.
void VKT9::putPhrase(std::string_view one, std::string_view two) {
  const GenLinkage& r = lk();
  const bool second = !r.blank(STATEMENT_OPERAND_2);
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
  putTemplate(second ? two : one);
}

VKT9::Go VKT9::stringStatements() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "SG")) {
    r.set(END_STRING_PENDING, 'X');
    putPhrase(vkt9::kString, vkt9::kStringTwo);
    return Go::End;
  }
  if (!r.blank(STATEMENT_CODE) || !r.is(END_STRING_PENDING, "X")) return Go::On;
  complete(r, STATEMENT_OPERAND_1, {{"DELIMITED", "DELIMITED BY"}, {"POINTER", "WITH POINTER"}});
  putPhrase(vkt9::kPhrase, vkt9::kPhraseTwo);
  return Go::End;
}

VKT9::Go VKT9::unstringStatements() {
  const GenLinkage& r = lk();
  const bool unstring = r.is(STATEMENT_CODE, "UN");
  if (unstring) r.set(END_UNSTRING_PENDING, 'X');
  // Every statement that comes this far: a second operand DELIMITED.
  complete(r, STATEMENT_OPERAND_2, {{"DELIMITED", "DELIMITED BY"}});
  if (unstring) {
    putPhrase(vkt9::kUnstring, vkt9::kUnstringTwo);
    return Go::End;
  }
  if (!r.blank(STATEMENT_CODE) || !r.is(END_UNSTRING_PENDING, "X")) return Go::On;
  const std::initializer_list<Completion> rules = {
      {"DELIMITER", "DELIMITER IN"}, {"COUNT", "COUNT IN"}, {"TALLYING", "TALLYING IN"}, {"POINTER", "WITH POINTER"}};
  complete(r, STATEMENT_OPERAND_1, rules);
  complete(r, STATEMENT_OPERAND_2, rules);
  putPhrase(vkt9::kPhrase, vkt9::kPhraseTwo);
  return Go::End;
}

}  // namespace vrx
