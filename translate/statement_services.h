// The services that the statement families share in both statement
// programs, the statement translator VKT9 and the statement generator
// (VKX7 and VKVXY): the statement queue, the closing of a statement with a
// period, the relation-word normaliser, the WHEN indentation digit, the
// operand parenthesising, and the look-ahead services that decide whether a
// statement ends the sentence by reading the design files ahead and putting
// them back on the current statement. Each program holds its own
// StatementServices (its own copy of their working storage) and gives it
// the three things the services need of it: the records of the current
// call, its call procedure, and its statement paragraph.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/linkage.h"

namespace vrx {

// What the services need of the program that holds them.
class StatementHost {
 public:
  // The common records of the program's current call.
  virtual const GenLinkage& records() const = 0;
  // The program's call procedure on a 14-character call name.
  virtual void callByName(std::string_view callName) = 0;
  // Translate STATEMENT-LINE as a statement read from the design.
  virtual void translateStatement() = 0;

 protected:
  ~StatementHost() = default;
};

class StatementServices {
 public:
  explicit StatementServices(StatementHost& host);
  StatementServices(const StatementServices&) = delete;
  StatementServices& operator=(const StatementServices&) = delete;

  // --- emission services ---
  // On the holding program's first call of a run.
  void oneTimeInitialisation() { whenCount = 0; }
  // Translate the lines waiting in STATEMENT-QUEUE, then blank it.
  void emitQueue();
  // STATEMENT-LINE as a statement that ends the sentence, then "ES".
  void closeStatement();
  // STATEMENT-OPERAND-2's relation word into its COBOL form.
  void normaliseRelation();
  // Count a WHEN line and set EVALUATE-INDENT for the innermost EVALUATE.
  void nextWhenIndent();
  // The relation of an attention-key test: "NE" for "NT", else "EQ".
  void keyRelation();
  // PAREN-COUNT opening parentheses before STATEMENT-OPERAND-1.
  void parenthesiseOperand();

  // --- forced errors ---
  // What the program cannot translate is reported in the generated program,
  // never by leaving it out: the lines "FORCED COBOL ERROR", `what`, "CHECK
  // TARVO SYNTAX" are put at the current indentation, the run's return code
  // becomes 4000 and `what` goes to the print file. The operand slots are
  // kept as they were.
  void forcedError(std::string_view what);
  // NOT-GENERATED: the statement in STATEMENT-LINE, which its family
  // cannot write (a UE that names no conversation verb): "STATEMENT <code>
  // NOT GENERATED".
  void statementNotGenerated();

  // --- look-ahead and operand services ---
  void setSentenceEnd();          // codes "U$", "E-"
  void evaluateEndLookahead();    // END-EVALUATE and statements inside an EVALUATE
  void peekStatementEnd();        // "PS": NEXT-CODE-WORK
  void peekPeriod();              // "II", "SA": LOOK-AHEAD-END
  void peekConditionEnd();        // condition statements: DO-CONDITION-END, DO-NEXT-CODE
  void applyConditionEnd();       // "DO" with operand 2
  void testLinePeriod();          // one step of the backward period scan
  bool lineEndsWithPeriod();      // the whole scan, as the translator's sentence-end step runs it
  void loadSourceTable();         // corresponding-item statements
  void fetchSourceItem();
  void resolveAtOperand();        // an operand beginning with "@"

  // --- working storage ---
  std::array<char, 20> whenLevelIndent{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                       '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  uint32_t whenCount = 0;
  std::array<char, 3> parenCount{'0', '0', '0'};  // set by the dispatcher
  std::array<char, 2> nextCodeWork{' ', ' '};
  char lookAheadEnd = ' ';
  std::array<char, 2> doNextCode{' ', ' '};
  std::array<char, 14> savedKey{};
  char lineEndsWithPeriodFlag = ' ';  // LINE-ENDS-WITH-PERIOD
  char evaluateKeepSwitch = ' ';
  // Results of RESOLVE-AT-OPERAND, per operand (0 = operand 1, 1 = operand 2).
  std::array<char, 3> namePartIndex{' ', ' ', ' '};
  std::array<char, 60> resolvedName{};
  std::array<std::array<char, 30>, 2> resolvedQualifier{};
  std::array<std::array<std::array<char, 40>, 3>, 2> resolvedSubscript{};
  std::array<char, 2> tooManySubscripts{' ', ' '};
  // Blank those results: each statement starts without the names, qualifiers
  // and subscripts of an earlier one.
  void clearAtOperands();

 private:
  const GenLinkage& lk() const { return host_.records(); }
  void call(std::string_view callName) { host_.callByName(callName); }
  // Which design file the statements come from.
  bool fromStoredBlock() const;
  bool fromJljad() const;
  // One read of the next statement of the statement's file (JLJAD for "D",
  // else JLJAB), with the current key saved first; true when one follows.
  // Comment lines are passed over when `skipComments`.
  bool readNextStatement(bool skipComments, std::string_view& code);
  void reposition();
  void storeSourceEntry(int index, std::string_view line, std::string_view sequence);
  void blankSourceEntry(int index);

  StatementHost& host_;
  bool lookAheadInJljad_ = false;  // which file the last read-ahead used
};

}  // namespace vrx
