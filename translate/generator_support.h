// Support procedures of the statement generator's families: the test for a
// continuation line of the current design statement and its reading, the
// lookup of a design code in JLJAD, the fixed edits of TEMPLATE-LINE before
// it is put, and the statement echo comment. Held by the statement
// generator; they work on its current call's records through its call
// procedure.
#pragma once

#include <string_view>

#include "translate/statement_services.h"

namespace vrx {

class GeneratorSupport {
 public:
  explicit GeneratorSupport(StatementHost& host) : host_(host) {}

  // True when the current JLJAB statement goes on in a continuation line
  // (a JLJAD "X3" record after it whose statement code is blank).
  bool continuationFollows();
  // The next JLJAB record's text into STATEMENT-LINE.
  void readContinuationLine();
  // The JLJAD record of `type` for the design code in `operand` under kind
  // `kind`; true when found (its name is the first 32 characters of
  // DESIGN-LINE).
  bool lookUpCode(char kind, std::string_view operand, std::string_view type);

  // Edits of TEMPLATE-LINE, each on the first occurrence.
  void periodOff(bool whateverTheSentenceEnd = false);  // inside a sentence the "." goes
  void periodOn();                                       // at a sentence end the first blank becomes "."
  void dropLastOperand();                                // " ?." becomes ".  "
  void dropOnlyOperand();                                // " %." becomes ".  "
  void commasOff(const Field& field);                    // every "," becomes a blank
  void deeper();                                         // INDENT-LEVEL + 1
  void shallower();                                      // INDENT-LEVEL - 1
  // The filled template as a boxed comment of the statement.
  void statementEcho();

 private:
  const GenLinkage& lk() const { return host_.records(); }
  void replaceFirst(std::string_view from, std::string_view to);
  StatementHost& host_;
};

}  // namespace vrx
