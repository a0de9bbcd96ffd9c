// COPY with its SUPPRESS and REPLACING lines (C$) and a block of DL/I
// command text carried into EXEC DLI ... END-EXEC (D$). Both read the lines
// after the statement: the procedure's own (JLJAB) for a design statement,
// a stored block's next lines for a block statement, so that the driver's
// next statements are never taken for them.
#include <string>

#include "common/records.h"
#include "translate/shared/file_statements.h"
#include "translate/shared/copy_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

void StatementGenerator::acceptStatus() { shared::acceptStatus(*this); }
void StatementGenerator::closeFile() { shared::closeFile(*this); }

void StatementGenerator::copyOrDliStatement() {
  if (lk().is(STATEMENT_CODE, "C$"))
    copyStatement();
  else
    execDliBlock();
}

// Written by the routines the statement translator uses too.
void StatementGenerator::copyStatement() { shared::copyStatement(*this); }

void StatementGenerator::execDliBlock() {
  const bool block = lk().is(RECORD_SOURCE_CODE, "T");
  shared::execDliBlock(*this, services_, [&](long lines) {
    return withinBound(lines, 100000, "DL/I LINES", block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY);
  });
}

}  // namespace vrx
