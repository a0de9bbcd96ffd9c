// The lines a statement goes on in (its clauses, USING names, VALUE and
// HEADER lines), read from the file the statement came from.
#pragma once

#include <string>

#include "translate/generator_support.h"

namespace vrx::shared {

// The procedure's own statements (source "B") read on in JLJAB past the
// lines they use, so the caller's walk goes on after them. A stored
// block's statement (source "T") and a loop body's (source "D", on JLJAD)
// read the lines after it in their own file and put the reader back on the
// statement at the end; the walk then meets the lines used as blank-coded
// lines, which write nothing. A look-up between two reads does not lose
// the place: a loop body's next line is read after the line last used.
class ContinuationLines {
 public:
  explicit ContinuationLines(StatementHost& host);
  ~ContinuationLines();
  ContinuationLines(const ContinuationLines&) = delete;
  ContinuationLines& operator=(const ContinuationLines&) = delete;

  // True when the statement, or the continuation line last read, goes on
  // in another line.
  bool follows();
  // The line found by follows(): its 66 characters, and its first 64 in
  // STATEMENT-LINE.
  std::string read();

 private:
  bool procedure() const { return source_ != 'T' && source_ != 'D'; }

  StatementHost& host_;
  const GenLinkage& r_;
  const char source_;
  GeneratorSupport support_;
  std::string held_;
  std::string lastKey_;  // source "D": the JLJAD key of the line last used
};

// In a stored block, whether the block's next line goes on with the
// statement (a blank code and some text); the block reader is left where
// it was.
bool blockContinuationFollows(StatementHost& host);

}  // namespace vrx::shared
