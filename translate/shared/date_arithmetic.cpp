/*
 * Performs date addition and subtraction through day counts: both operands are converted to day
 * numbers, combined, and the result is moved back into the second operand. That operand's edit
 * type is looked up first, and one that is no date type raises a forced error.
 */
#include "translate/shared/date_arithmetic.h"

#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

bool dateTypeKnown(StatementHost& host, std::string_view code, std::string_view field) {
  const GenLinkage& r = host.records();
  const std::string name(trimRight(field));
  // A blank operand passes without a lookup or an error.
  if (name.empty()) return true;
  const std::string kept(r.text(LOOKUP_NAME));
  r.set(LOOKUP_NAME, name);
  host.callByName("VKWUX1        ");
  // A date word (MMDDYR, YYDDD, DDMMMYY ...) holds no digit; a class letter
  // followed by a length (X009, N00300) types text or a number, which the
  // date move would take as it stands. A literal's class ("X", "9", "N")
  // passes.
  const std::string_view type = r.text(LOOKUP_EDIT_TYPE);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Positions 2 to 4 decide: X009 has 009 there and is refused, YYDDD has YDD and passes.
  const bool classAndLength = type.size() >= 4 && digit(type[1]) && digit(type[2]) && digit(type[3]);
  const bool known = !r.is(LOOKUP_EDIT_TYPE, "E") && !classAndLength;
  // Restored before the error is written, so the caller's lookup name returns on both outcomes.
  r.set(LOOKUP_NAME, kept);
  if (!known)
    writeForcedError(r, std::string(trimRight(code)) + " " + name + ": NO DATE TYPE",
                     [&](std::string_view program) { host.callByName(program); });
  return known;
}

// The second operand is both input and target, so its day count is taken first and the move back
// into it comes last.
void dateArithmetic(StatementHost& host, const ComposeStatement& compose) {
  const GenLinkage& r = host.records();
  const Field dateArithmeticSwitch = DAY_ONE_OPTION;
  const bool add = r.text(STATEMENT_CODE)[0] == '+';
  r.set(dateArithmeticSwitch, 'Y');
  const char savedEnd = r.ch(SENTENCE_END);
  // A period on the first composed statement would end the open IF's sentence and leave the other
  // three outside it.
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  const std::string first(trimRight(r.text(BASE_NAME_BLOCK).substr(0, 30)));
  const std::string second(trimRight(r.text(OPERAND_2).substr(0, 30)));
  std::string shown = second;
  dateTypeKnown(host, r.text(STATEMENT_CODE), second);
  // The token name replaces an @ operand in the comment only; the composed statements keep the
  // operand as given.
  if (second.starts_with("@")) {
    r.set(TOKEN_REFERENCE, r.text(OPERAND_2).substr(0, 12));
    host.callByName("VKIO    GTOKEN");
    shown = trimRight(r.text(TOKEN_NAME));
  }
  r.set(COMMENT_LINE.entry(1, 62), add ? "ADD DATE" : "SUBTRACT DATE");
  r.set(COMMENT_LINE.entry(2, 62), first);
  r.set(COMMENT_LINE.entry(3, 62), (add ? "     TO " : "         FROM ") + shown);
  r.set(COMMENT_STYLE, '2');  // alias COMMENT-MODE
  r.setNum(HELD_COMMENT_COUNT, 3);
  host.callByName("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  host.callByName("VKVXX         ");
  host.callByName("VKWUX         ");
  // Each statement carries the sentence end in force.
  for (const std::string& statement :
       {statementLine("MD", second, "TBTXX-DAYS-2"), statementLine("MD", first, "TBTXX-DAYS-SINCE"),
        statementLine(add ? "+ " : "- ", "TBTXX-DAYS-SINCE", "TBTXX-DAYS-2"),
        statementLine("MD", "TBTXX-DAYS-2", second)})
    compose(statement);
  // A period held back above is restored here, after the fourth statement, and VKWXX is then
  // called.
  if (!r.is(SENTENCE_END, ".")) {
    r.set(SENTENCE_END, savedEnd);
    if (savedEnd == '.') host.callByName("VKWXX         ");
  }
  closeStatementComment(host);
  r.set(dateArithmeticSwitch, 'N');
}

}  // namespace vrx::shared
