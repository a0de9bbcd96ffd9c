// COPY ("C$"), EXEC DLI ("D$"), ELSE NEXT SENTENCE ("EN") and GOBACK ("XP")
// in a loop body, written as the statement generator writes them. The
// lines of a COPY or EXEC DLI follow the statement on JLJAB, where the body
// walk puts the reader for this statement.
#include "common/records.h"
#include "translate/shared/copy_statements.h"
#include "translate/shared/short_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::copyStatement() {
  shared::copyStatement(*this);
  return Go::End;
}

VKT9::Go VKT9::execDliBlock() {
  const GenLinkage& r = lk();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  shared::execDliBlock(*this, services_, [&](long lines) {
    return withinBound(lines, 100000, "DL/I LINES", block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY);
  });
  return Go::End;
}

VKT9::Go VKT9::elseNextSentence() {
  shared::elseNextSentence(*this);
  return Go::End;
}

// "XP": GOBACK, then the end of the sentence when GOBACK closed it (inside
// an open condition that goes on, the condition's own end closes it).
VKT9::Go VKT9::gobackStatement() {
  if (!shared::gobackStatement(*this)) return Go::End;
  lk().set(STATEMENT_LINE, "ES");
  dispatchStatement();
  return Go::End;
}

}  // namespace vrx
