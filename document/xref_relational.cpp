// The last family of the free-form statement chain, the continuation of a
// condition begun on an earlier line ("<=", "EQUAL" ... as the first word),
// and the DFLD operand lines that follow a data-access statement.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

// The operands are tested; signed values are passed over. A subscript is
// used, and the condition family's loop takes the rest of the line.
void Vrxac::relationalContinuation() {
  if (!relationalWord(token(1).view())) return;
  tokenIndex = 2;
  while (!operandsEnd()) {
    operandWork = token(tokenIndex).view().substr(0, 31);
    if (operandWork.col(1) == '+' || operandWork.col(1) == '-') {
      ++tokenIndex;
      continue;
    }
    if (operandName(true)) {
      recordOperand('U');
      conditionOperandLoop();
      return;
    }
    recordOperand('T');
  }
}

// The record or file word of a data-access statement becomes the context;
// a third character "C" (a screen record) makes the following lines DFLD
// operand lines.
void Vrxac::keepRecordWord() {
  currentContext = token(2).view().substr(0, 30);
  dfldContinuation = token(2).col(3) == 'C' ? '1' : '0';
}

// The word after each "DFLD" of the line, whole, as used.
void Vrxac::recordDfldOperands() {
  for (tokenIndex = 1; tokenIndex < 11; ++tokenIndex) {
    if (!token(tokenIndex).is("DFLD")) continue;
    ++tokenIndex;
    if (tokenIndex < 11) recordToken(tokenIndex, 'U');
  }
}

}  // namespace vrx::document
