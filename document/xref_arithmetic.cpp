// Arithmetic statements of the free-form statement chain.
//
// The arithmetic family (DIVIDE, MULTIPLY, SUBTRACT, their abbreviations
// and the operator statements) records the first operand as used and every
// later plain operand as altered; a number, a signed value or a subscript
// also counts as the first operand. The COMPUTE family records only the
// receiving field, as altered; the PERCENT family records every token as
// used. The arithmetic family hands its leftovers to the KEEP family, the
// COMPUTE family to the PERCENT family, and that one to the class-condition
// family.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

void Vrxac::arithmeticFamily() {
  if (!anyOf(token(1).view(), {"DIVIDE", "DIV", "MULTIPLY", "MULT", "SUBTRACT", "SUB", "+", "+C", "+D", "/",
                               "/C", "/D", "X", "XC", "XD", "-", "-C", "=D"})) {
    keepFamily();
    return;
  }
  tokenIndex = anyOf(token(2).view(), {"CORRESPONDING", "CORR", "DATE"}) ? 3 : 2;
  sourceSeen = '0';
  while (!operandsEnd()) {
    const std::string_view t = token(tokenIndex).view();
    if (wholeNumber(t)) {
      ++tokenIndex;
      sourceSeen = '1';
      continue;
    }
    if (anyOf(t, {"TO", "INTO", "BY", "FROM", "OF", "ROUNDED", "REMAINDER"})) {
      ++tokenIndex;
      continue;
    }
    if (t[0] == '+' || t[0] == '-') {
      operandWork = t.substr(0, 31);
      ++tokenIndex;
      sourceSeen = '1';
      continue;
    }
    const bool subscript = operandName(true);
    recordOperand(subscript || sourceSeen != '1' ? 'U' : 'A');
    sourceSeen = '1';
  }
}

void Vrxac::computeFamily() {
  if (!anyOf(token(1).view(), {"COMPUTE", "CP"})) {
    percentFamily();
    return;
  }
  tokenIndex = 2;
  operandName(false);
  referenceRecord.setCol(69, 'A');
  recordUsage();
}

void Vrxac::percentFamily() {
  if (!anyOf(token(1).view(), {"PERCENT", "PERCENTAGE", "%"})) {
    classConditionFamily();
    return;
  }
  tokenIndex = 2;
  while (!operandsEnd()) {
    operandName(true);
    recordOperand('U');
  }
}

}  // namespace vrx::document
