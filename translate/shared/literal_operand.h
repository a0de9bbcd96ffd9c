// A literal operand of a design statement ("!" and its text): the design
// record gives an operand 30 characters, and no continuation form carries a
// literal past them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/linkage.h"
#include "common/records.h"
#include "common/text.h"
#include "translate/shared/statement_codes.h"

namespace vrx {

// True for an operand holding a literal whose closing "!" lies beyond it
// (an odd count of "!", wherever the literal opens): the literal was cut
// off and a statement written from it would not compile.
inline bool literalCutOff(std::string_view operand) {
  // Most operands hold no literal: one search says so.
  const std::size_t first = operand.find('!');
  if (first == std::string_view::npos) return false;
  const std::string_view text = trimRight(operand);
  return std::count(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), '!') % 2 != 0;
}

// What the forced error of such a statement says: its code and the
// literal's text (without its quote, which would open a literal in the
// error lines).
inline std::string cutLiteralError(std::string_view code, std::string_view operand) {
  std::string text(trimRight(operand));
  text.erase(std::remove(text.begin(), text.end(), '!'), text.end());
  return "STATEMENT " + std::string(trimRight(code)) + " LITERAL NOT CLOSED: " + text;
}

// The forced error of a design statement (the record in STATEMENT-LINE)
// one of whose operands is a cut literal, or an empty text. The second
// operand of a condition or a loop follows its relation; a free COBOL
// line and a comment hold text, not operands.
inline std::string cutLiteralInStatement(const GenLinkage& r) {
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code[0] == '*' || code == "9X" || code == "  ") return {};
  // Both operands lie in the line after its code: most lines hold no "!".
  static_assert(STATEMENT_OPERAND_1.off == STATEMENT_CODE.off + 2 &&
                CONDITION_OPERAND_2.end() <= STATEMENT_LINE.end() && STATEMENT_OPERAND_2.end() <= STATEMENT_LINE.end());
  if (r.text(STATEMENT_LINE).substr(2).find('!') == std::string_view::npos) return {};
  const bool relation = codeIn(code, "IFORNDIDTHWVP$A#O#DWDU4 ");
  for (const Field& operand : {STATEMENT_OPERAND_1, relation ? CONDITION_OPERAND_2 : STATEMENT_OPERAND_2})
    if (literalCutOff(r.text(operand))) return cutLiteralError(code, r.text(operand));
  return {};
}

}  // namespace vrx
