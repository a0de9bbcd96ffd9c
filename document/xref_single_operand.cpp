// Single-operand statements of the free-form statement chain: the
// loop-condition ("DO"/"PERFORM" UNTIL or WHILE), attribute ("DISPLAY",
// "BLINK" ...), EXAMINE and FOR families. Each looks at one operand in a
// fixed place, and at most at a subscript right behind it; a blank operand
// is handed over all the same (it files nothing). A line none of them takes
// goes on to the figurative MOVE family.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

bool attributeLine(std::string_view t1, std::string_view t2) {
  return anyOf(t1, {"BY",        "DISPLAY",    "SYS",     "SYSTEM",   "REJECT",       "DETECT",  "BLINK",
                    "VIDEO",     "UNDERSCORE", "COLOR",   "BACKSCAN", "DATAIN",       "DATAOUT", "JUSTIFY",
                    "HIGHLIGHT", "SKIP",       "PROTECT", "TAG",      "ALPHANUMERIC", "REQUIRED"}) ||
         (equalsPadded(t1, "REPORT") && anyOf(t2, {"ERRMSG", "MESSAGE"})) ||
         (equalsPadded(t1, "MESSAGE") && equalsPadded(t2, "FILL"));
}

}  // namespace

void Vrxac::loopConditionFamily() {
  if (!anyOf(token(1).view(), {"DO", "PERFORM"})) {
    attributeFamily();
    return;
  }
  if (!anyOf(token(2).view(), {"UNTIL", "WHILE"})) return;
  tokenIndex = 3;
  operandName(false);
  referenceRecord.setCol(69, 'T');
  recordUsage();
  tokenIndex = 4;
  subscriptTest();
}

void Vrxac::attributeFamily() {
  if (!attributeLine(token(1).view(), token(2).view())) {
    examineFamily();
    return;
  }
  tokenIndex =
      anyOf(token(2).view(), {"TARVO", "SYSTEM", "SYS", "FILL", "ERRMSG", "MESSAGE", "HIGHLIGHT"}) ? 3 : 2;
  operandName(false);
  referenceRecord.setCol(69, 'T');
  recordUsage();
  ++tokenIndex;
  subscriptTest();
}

// The examined field, whole: altered by REPLACING, tested by TALLYING,
// used otherwise.
void Vrxac::examineFamily() {
  if (!anyOf(token(1).view(), {"EXAMINE", "EXAM", "EX"})) {
    forFamily();
    return;
  }
  usagePhrase = token(2).view();
  char usage = 'U';
  for (tokenIndex = 2; tokenIndex < 11; ++tokenIndex) {
    if (token(tokenIndex).is("REPLACING")) {
      usage = 'A';
      break;
    }
    if (token(tokenIndex).is("TALLYING")) {
      usage = 'T';
      break;
    }
  }
  referenceRecord.setCol(69, usage);
  recordUsage();
}

void Vrxac::forFamily() {
  if (!token(1).is("FOR")) {
    figurativeMoveFamily();
    return;
  }
  if (token(2).col(1) == '+' || token(2).col(1) == '-') return;
  tokenIndex = 2;
  operandName(false);
  referenceRecord.setCol(69, 'T');
  recordUsage();
  tokenIndex = 3;
  subscriptTest();
}

}  // namespace vrx::document
