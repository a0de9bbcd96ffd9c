#include "translate/shared/copy_statements.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

bool nextStatementLine(StatementHost& host, std::string& line, std::string& key) {
  const GenLinkage& r = host.records();
  if (r.is(RECORD_SOURCE_CODE, "T")) {
    host.callByName("VKV0C         ");
    if (!r.blank(JLGAT_FOUND_SW)) return false;
    line = r.text(JLGAT_TEXT).substr(0, 66);
    key = r.text(JLGAT_RECORD_KEY);
    return true;
  }
  r.set(JLGAB_START_SW, 'N');
  host.callByName("VKIO    GJLGAB");
  if (!r.blank(JLGAB_FOUND_SW)) return false;
  line = r.text(JLGAB_TEXT).substr(0, 66);
  key = r.text(JLGAB_RECORD_KEY);
  return true;
}

void copyStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  const std::string own = block ? std::string(r.text(STATEMENT_LINE)) : std::string(r.text(JLGAB_TEXT).substr(0, 66));
  const std::string member(trimRight(std::string_view(own).substr(2, 30)));
  const std::string library(trimRight(std::string_view(own).substr(32)));
  r.set(OPERAND_SLOT_1, member);
  if (library.empty()) {
    r.set(TEMPLATE_LINE, "COPY %.");
    host.callByName("VKRK5         ");
  } else {
    r.set(TEMPLATE_LINE, "COPY % OF ?.");
    r.set(OPERAND_SLOT_2, library);
    host.callByName("VKRK5A        ");
  }
  if (block) host.callByName("VKV0B         ");
  std::string savedKey(r.text(block ? JLGAT_RECORD_KEY : JLGAB_RECORD_KEY));
  std::string line, key;
  // A line followed by a continuation line leaves its period to the last.
  auto writeOpen = [&](bool continued) {
    std::string text(r.text(TEMPLATE_LINE));
    if (continued) std::replace(text.begin(), text.end(), '.', ' ');
    r.clear(OPERAND_SLOT_1);
    r.clear(OPERAND_SLOT_2);
    put(host, text);
  };
  auto continuation = [&] { return nextStatementLine(host, line, key) && line.substr(0, 2) == "  "; };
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
    if (nextStatementLine(host, line, key)) {
      r.set(OPERAND_SLOT_1, old);
      r.set(OPERAND_SLOT_2, trimRight(std::string_view(line).substr(2, 30)));
      host.callByName("VKRK5A        ");
      savedKey = key;
    } else {
      r.set(OPERAND_SLOT_1, old);
      host.callByName("VKRK5         ");
    }
    writeOpen(false);
  }
  // The next statement read is the one after the last line used.
  if (block) {
    host.callByName("VKV0D         ");
    return;
  }
  r.set(JLGAB_KEY, savedKey);
  r.set(JLGAB_START_SW, '1');
  host.callByName("VKIO    GJLGAB");
  r.set(JLGAB_START_SW, 'N');
}

void execDliBlock(StatementHost& host, StatementServices& services, const std::function<bool(long)>& within) {
  const GenLinkage& r = host.records();
  put(host, "EXEC DLI ");
  std::string line, key;
  bool closed = false;
  for (long lines = 0; within(lines); ++lines) {
    if (!nextStatementLine(host, line, key)) break;
    if (line.substr(0, 2) == "QQ") {
      closed = true;
      break;
    }
    r.clear(OPERAND_SLOT_1);
    put(host, line);
  }
  // Inside an open IF the period would end the IF's sentence, leaving the
  // statements after the block and the closing END-IF outside it: there
  // the block ends its sentence only when the statement does.
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  put(host, nested && r.ch(SENTENCE_END) != '.' ? "END-EXEC" : "END-EXEC.");
  // Without its QQ line the text ran on over the design's own statements
  // to the end of the group: they were copied as DL/I text.
  if (!closed) services.forcedError("EXEC DLI TEXT HAS NO QQ LINE");
}

}  // namespace vrx::shared
