// COPY with its SUPPRESS and REPLACING lines (C$) and a block of DL/I
// command text carried into EXEC DLI ... END-EXEC (D$). Both read the lines
// after the statement: the procedure's own (JLJAB) for a design statement,
// a stored block's next lines for a block statement, so that the driver's
// next statements are never taken for them.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/file_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field STATEMENT_SOURCE = RECORD_SOURCE_CODE;

}  // namespace

// The next line after the statement, from the statement's own source;
// false at the end of the procedure or of the block.
bool StatementGenerator::nextStatementLine(std::string& line, std::string& key) {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_SOURCE, "T")) {
    call("VKV0C         ");
    if (!r.blank(JLGAT_FOUND_SW)) return false;
    line = r.text(JLGAT_TEXT).substr(0, 66);
    key = r.text(JLGAT_RECORD_KEY);
    return true;
  }
  r.set(JLGAB_START_SW, 'N');
  call("VKIO    GJLGAB");
  if (!r.blank(JLGAB_FOUND_SW)) return false;
  line = r.text(JLGAB_TEXT).substr(0, 66);
  key = r.text(JLGAB_RECORD_KEY);
  return true;
}

void StatementGenerator::acceptStatus() { shared::acceptStatus(*this); }
void StatementGenerator::closeFile() { shared::closeFile(*this); }

void StatementGenerator::copyOrDliStatement() {
  if (lk().is(STATEMENT_CODE, "C$"))
    copyStatement();
  else
    execDliBlock();
}

void StatementGenerator::copyStatement() {
  const GenLinkage& r = lk();
  const bool block = r.is(STATEMENT_SOURCE, "T");
  const std::string own = block ? std::string(r.text(STATEMENT_LINE)) : std::string(r.text(JLGAB_TEXT).substr(0, 66));
  const std::string member(trimRight(std::string_view(own).substr(2, 30)));
  const std::string library(trimRight(std::string_view(own).substr(32)));
  r.set(OPERAND_SLOT_1, member);
  if (library.empty()) {
    r.set(TEMPLATE_LINE, "COPY %.");
    call("VKRK5         ");
  } else {
    r.set(TEMPLATE_LINE, "COPY % OF ?.");
    r.set(OPERAND_SLOT_2, library);
    call("VKRK5A        ");
  }
  if (block) call("VKV0B         ");
  std::string savedKey(r.text(block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY));
  std::string line, key;
  // A line followed by a continuation line leaves its period to the last.
  auto writeOpen = [&](bool continued) {
    std::string text(r.text(TEMPLATE_LINE));
    if (continued) std::replace(text.begin(), text.end(), '.', ' ');
    r.clear(OPERAND_SLOT_1);
    r.clear(OPERAND_SLOT_2);
    put(text);
  };
  auto continuation = [&] { return nextStatementLine(line, key) && line.substr(0, 2) == "  "; };
  bool more = continuation();
  writeOpen(more);
  if (more && trimRight(std::string_view(line).substr(2, 30)) == "SUPPRESS") {
    savedKey = key;
    r.set(TEMPLATE_LINE, "SUPPRESS.");
    more = continuation();
    writeOpen(more);
  }
  if (more && trimRight(std::string_view(line).substr(2, 30)) == "REPLACING") {
    r.set(TEMPLATE_LINE, "REPLACING  % BY ?.");
    const std::string old(trimRight(std::string_view(line).substr(32)));
    if (nextStatementLine(line, key)) {
      r.set(OPERAND_SLOT_1, old);
      r.set(OPERAND_SLOT_2, trimRight(std::string_view(line).substr(2, 30)));
      call("VKRK5A        ");
      savedKey = key;
    } else {
      r.set(OPERAND_SLOT_1, old);
      call("VKRK5         ");
    }
    writeOpen(false);
  }
  // The next statement read is the one after the last line used.
  if (block) {
    call("VKV0D         ");
    return;
  }
  r.set(JLGAB_KEY, savedKey);
  r.set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  r.set(JLGAB_START_SW, 'N');
}

void StatementGenerator::execDliBlock() {
  const GenLinkage& r = lk();
  const bool block = r.is(STATEMENT_SOURCE, "T");
  put("EXEC DLI ");
  std::string line, key;
  for (long lines = 0; withinBound(lines, 100000, "DL/I LINES", block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY);
       ++lines) {
    if (!nextStatementLine(line, key) || line.substr(0, 2) == "QQ") break;
    r.clear(OPERAND_SLOT_1);
    put(line);
  }
  put("END-EXEC.");
}

}  // namespace vrx
