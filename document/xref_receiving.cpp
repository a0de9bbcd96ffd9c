// Receiving-field statements of the free-form statement chain.
//
// The receiving family ("BLANK", "CLEAR", "DEFAULT" ...) records every
// operand as altered; the figurative MOVE family ("MOVE" or "M" with a
// figurative source) records every operand, the figurative word included,
// as altered; the MOVE family records the first operand as used and every
// later one as altered. A subscript is always used. The receiving family
// hands the lines it does not take to the loop-condition family; the MOVE
// family hands its leftovers to the relational continuation.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

void Vrxac::receivingFamily() {
  if (!anyOf(token(1).view(), {"BLANK", "CLEAR", "NULLIFY", "DEFAULT", "TO", "INTO", "FROM", "B0", "CL", "DN",
                               "GET", "PUT", "RECIEVE", "PT", "GT"})) {
    loopConditionFamily();
    return;
  }
  tokenIndex = anyOf(token(2).view(), {"NUMERIC", "IFZERO", "TONULLS"}) ? 3 : 2;
  while (!operandsEnd()) {
    const std::string_view t = token(tokenIndex).view();
    if (wholeNumber(t) || t[0] == '+' || t[0] == '-') {
      ++tokenIndex;
      continue;
    }
    recordOperand(operandName(true) ? 'U' : 'A');
  }
}

void Vrxac::figurativeMoveFamily() {
  if (!anyOf(token(1).view(), {"MOVE", "M"}) ||
      !anyOf(token(2).view(), {"QUOTES", "SPACES", "ZEROS", "HIGH-VALUES", "LOW-VALUES", "SPACE",
                               "HIGHVALUES", "LOWVALUES", "HV", "LV"})) {
    moveFamily();
    return;
  }
  tokenIndex = 2;
  while (!operandsEnd()) {
    if (token(tokenIndex).is("TO")) {
      ++tokenIndex;
      continue;
    }
    recordOperand(operandName(true) ? 'U' : 'A');
  }
}

void Vrxac::moveFamily() {
  if (!anyOf(token(1).view(), {"MOVE", "UPDATE", "MC", "MD", "MI", "UP", "UC", "U9"})) {
    relationalContinuation();
    return;
  }
  tokenIndex = anyOf(token(2).view(), {"CORRESPONDING", "CORR", "DATE", "INITIALIZE", "NUMERIC"}) ? 3 : 2;
  sourceSeen = '0';
  while (!operandsEnd()) {
    if (token(tokenIndex).is("TO")) {
      ++tokenIndex;
      continue;
    }
    const bool subscript = operandName(true);
    recordOperand(subscript || sourceSeen != '1' ? 'U' : 'A');
    sourceSeen = '1';
  }
}

}  // namespace vrx::document
