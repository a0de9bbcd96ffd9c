/*
 * Rewrites the decimal points and commas of two operand texts by their two-character code; a
 * caller-held switch carries the "CP" treatment over to the blank-coded calls that follow.
 */
#include "services/decimal_comma.h"

#include <algorithm>

namespace vrx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool convertedCode(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"VA", "IF", "M ", "+ ", "/ ", "/N", "-R", "- ", "PI"};
  if (std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes)) return true;
  // The code must hold at least two characters, as the indexing is unchecked.
  return isDigit(code[0]) && isDigit(code[1]);
}

// Swapping in one pass keeps the two marks distinct: "1,234.56" becomes "1.234,56".
void swapPeriodsAndCommas(std::string& text) {
  for (char& c : text) {
    if (c == ',') c = '.';
    else if (c == '.') c = ',';
  }
}

}  // namespace

void decimalCommaStep(std::string_view code, std::string& textA, std::string& textB,
                      char& computeContinuationSw) {
  const bool blankCode = code == "  ";
  if (computeContinuationSw == 'X' && !blankCode) computeContinuationSw = ' ';
  bool compute = false;
  if (computeContinuationSw == 'X' && blankCode) {
    compute = true;
  } else if (code == "CP") {
    computeContinuationSw = 'X';
    compute = true;
  } else if (!convertedCode(code)) {
    return;
  }
  auto literal = [](const std::string& t) { return t.find_first_of("\"'") != std::string::npos; };
  // A quote in either text leaves both unchanged, but the switch has already been updated.
  if (literal(textA) || literal(textB)) return;
  if (code == "PI" || (isDigit(code[0]) && isDigit(code[1]))) {
    swapPeriodsAndCommas(textA);
    swapPeriodsAndCommas(textB);
    return;
  }
  // Only periods change here, so "1.5" becomes "1,5", or "1`5" under "CP"; existing commas stay.
  const char point = compute ? '`' : ',';
  std::replace(textA.begin(), textA.end(), '.', point);
  std::replace(textB.begin(), textB.end(), '.', point);
}

}  // namespace vrx
