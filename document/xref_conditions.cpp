// Condition statements of the free-form statement chain, and what every
// family of the chain shares: the operand name rule that turns a token into
// the phrase handed to recordUsage(), and the recording of an operand.
//
// The class-condition family takes "IF" lines whose (first or, after
// "NOT", second) condition word is a class word; the condition family takes
// "IF", "AND", "OR" and the other condition words. Both record every
// operand as tested, a subscript as used. A line the condition family does
// not take goes on to the receiving family.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

constexpr std::string_view kUnitPrefixLetters = "EFKHCIGW";

bool classWord(std::string_view token) {
  return anyOf(token, {"SPACESOR$",   "$ORSPACES",
                       "ALPHABETIC",  "E",
                       "HIGH-VALUES", "LOW-VALUES",
                       "NEGATIVE",    "NUMERIC",
                       "POSITIVE",    "QUOTES",
                       "SPACES",      "X",
                       "ZEROS",       "*",
                       "$",           "#",
                       "@",           "%",
                       "'",           "?",
                       ":",           "HV",
                       "LV",          "HIGHVALUES",
                       "LOWVALUES",   "ALPHANUMERIC",
                       "ALPHA",       "NEG",
                       "NUM",         "SPACE"});
}

bool signedValue(std::string_view token) { return token[0] == '+' || token[0] == '-'; }

}  // namespace

// The token at tokenIndex as the phrase: a subscript "(xxxxx-name)" gives
// the name; a token of up to six characters stays whole; a token whose
// third character is a unit-prefix letter (or "S" with a hyphen sixth)
// loses its first six; any other stays whole.
bool Vrxac::operandName(bool subscriptForm) {
  const Text<32>& t = token(tokenIndex);
  operandWork = t.view().substr(0, 31);
  if (subscriptForm && operandWork.col(1) == '(') {
    for (char& c : operandWork.c)
      if (c == ')') c = kBlank;
    usagePhrase = operandWork.cols(8, 31);
    return true;
  }
  if (isBlank(operandWork.cols(7, 31))) {
    usagePhrase = t.view();
  } else if (kUnitPrefixLetters.find(operandWork.col(3)) != std::string_view::npos ||
             (operandWork.col(3) == 'S' && operandWork.col(6) == '-')) {
    usagePhrase = operandWork.cols(7, 31);
  } else {
    usagePhrase = t.view();
  }
  return false;
}

void Vrxac::recordOperand(char usage) {
  referenceRecord.setCol(69, usage);
  recordUsage();
  ++tokenIndex;
}

void Vrxac::recordToken(int n, char usage) {
  usagePhrase = token(n).view();
  referenceRecord.setCol(69, usage);
  recordUsage();
}

bool Vrxac::operandsEnd() const { return tokenIndex >= 11 || token(tokenIndex).blank(); }

void Vrxac::subscriptTest() {
  if (tokenIndex >= 11 || token(tokenIndex).col(1) != '(') return;
  operandName(true);
  referenceRecord.setCol(69, 'U');
  recordUsage();
}

void Vrxac::classConditionFamily() {
  if (!token(1).is("IF")) {
    conditionFamily();
    return;
  }
  tokenIndex = token(2).is("NOT") ? 3 : 2;
  if (!classWord(token(tokenIndex).view())) {
    conditionFamily();
    return;
  }
  ++tokenIndex;
  while (!operandsEnd()) recordOperand(operandName(true) ? 'U' : 'T');
}

void Vrxac::conditionFamily() {
  if (!anyOf(token(1).view(), {"IF", "AND", "OR", "APPLY", "STACK", "TRANSLATE", "ND", "AP", "TS", "TH", "IC",
                               "NC", "ID", "WHERE", "NOT", "WH", "W#", "A#", "O#"})) {
    receivingFamily();
    return;
  }
  tokenIndex = anyOf(token(2).view(), {"CORR", "CORRESPONDING", "DATE", "NOT"}) ? 3 : 2;
  conditionOperandLoop();
}

// Numbers of 32 digits, relational words and signed values are passed over.
void Vrxac::conditionOperandLoop() {
  while (!operandsEnd()) {
    const std::string_view t = token(tokenIndex).view();
    if (wholeNumber(t) || relationalWord(t) || signedValue(t)) {
      ++tokenIndex;
      continue;
    }
    recordOperand(operandName(true) ? 'U' : 'T');
  }
}

}  // namespace vrx::document
