// Database, queue and task statements of the free-form statement chain:
// the operands of the data-access verbs and the BIND, FREE, SET, ACCEPT,
// RETURN, KEY and KEEP families. None walks the line: each records one or
// two whole tokens at fixed places (the operand name rule is not applied)
// and ends the line. bindFamily() is the entry of the chain for every line
// that is no data-access statement; the KEY family hands its leftovers to
// the arithmetic family, the KEEP family to the COMPUTE family.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

// tokenIndex is on the token that names the record or file.
void Vrxac::dataAccessStatement() {
  recordToken(tokenIndex, 'U');
  ++tokenIndex;
  if (token(tokenIndex).blank()) return;
  if (anyOf(token(tokenIndex).view(),
            {"USING", "POINTER", "DBKEY", "CURR", "CURRENT", "GET", "MEM", "NOTMEM", "EMPTY", "NOTEMPTY"}))
    ++tokenIndex;
  recordToken(tokenIndex, 'U');
}

void Vrxac::bindFamily() {
  if (!token(1).is("BIND")) {
    freeFamily();
    return;
  }
  if (anyOf(token(2).view(), {"RUN-UNIT", "TASK"})) return;
  recordToken(token(2).is("MAP") ? 3 : 2, 'U');
}

void Vrxac::freeFamily() {
  if (!token(1).is("FREE")) {
    setFamily();
    return;
  }
  if (token(2).is("ALL")) return;
  recordToken(2, 'U');
}

void Vrxac::setFamily() {
  const bool set = token(1).is("SET");
  if (!set && !anyOf(token(1).view(), {"WRITE", "READ"}) &&
      !(token(1).is("UPDATE") && token(2).is("QUEUE"))) {
    acceptFamily();
    return;
  }
  recordToken(3, set ? 'U' : 'A');
}

void Vrxac::acceptFamily() {
  if (!token(1).is("ACCEPT")) {
    returnFamily();
    return;
  }
  if (!token(2).is("IDMS")) return;
  if (token(4).is("FROM")) {
    recordToken(3, 'A');
    recordToken(5, 'U');
  } else if (token(4).is("INTO")) {
    recordToken(5, 'A');
  } else if (anyOf(token(3).view(),
                   {"TASK-CODE", "TASK-ID", "LTERM-ID", "PTERM-ID", "SYSVERSION", "SCREENSIZE", "USER-ID"})) {
    recordToken(4, 'A');
  } else {
    recordToken(3, 'A');
    recordToken(4, 'U');
  }
}

void Vrxac::returnFamily() {
  if (!token(1).is("RETURN")) {
    keyFamily();
    return;
  }
  recordToken(2, 'A');
  recordToken(token(3).is("FROM") ? 4 : 3, 'U');
}

void Vrxac::keyFamily() {
  if (!anyOf(token(1).view(), {"KEY", "USING", "NOTIFY", "TEST", "INITVAL"})) {
    arithmeticFamily();
    return;
  }
  if (token(2).blank() || anyOf(token(2).view(), {"LOW-VALUES", "HIGH-VALUES"})) return;
  recordToken(token(2).is("INTO") ? 3 : 2, 'A');
}

void Vrxac::keepFamily() {
  if (!token(1).is("KEEP")) {
    computeFamily();
    return;
  }
  tokenIndex = anyOf(token(2).view(), {"CURRENT", "EXCLUSIVE", "EXCLUSIVE,CURRENT", "LONGTERM"}) ? 3 : 2;
  if (token(tokenIndex).is("ALL")) return;
  recordToken(tokenIndex, 'U');
}

}  // namespace vrx::document
