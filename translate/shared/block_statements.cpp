/*
 * Runs stored blocks in place of statement lines. Each caller puts a block name in
 * STORED_BLOCK_NAME and the operands in shared linkage fields, then statementBlock runs VKX7 and
 * compares the line count before and after. The fields have to be filled before that call, since
 * the only text passed as an argument is the one for the report.
 */
#include "translate/shared/block_statements.h"

#include <string>

#include "common/records.h"
#include "common/text.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {
const Field STORED_BLOCK_NAME = MEMBER_NAME;  // alias TEXT-BLOCK-CODE
const Field BLOCK_OPERAND = HOLD_FIELD_MARK;
const Field BLOCK_SHORT_VALUE = MISC_VALUE;
}  // namespace

void statementBlock(StatementHost& host, std::string_view statement) {
  const GenLinkage& r = host.records();
  // Copied before the run, so that the report names the block asked for even if the run changes
  // the field.
  const std::string block(trimRight(r.text(STORED_BLOCK_NAME)));
  const long long linesBefore = r.num(JLGAZ_LINE_COUNT);
  host.callByName("VKX7          ");
  if (r.num(JLGAZ_LINE_COUNT) != linesBefore) return;
  writeForcedError(r, std::string(statement) + ": STORED BLOCK " + block + " WRITES NO LINE",
                   [&](std::string_view name) { host.callByName(name); });
}

void receiveBlock(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (r.is(TP_MONITOR_OPTION, "IMS.")) {
    r.move(BLOCK_OPERAND, OPERAND_1_COPY);
    // The installation whose alternate DL/I blocks are the "XU" ones.
    const bool alternate = r.is(SITE_OPTION, "ALT-DLI-SITE.");
    if (r.blank(OPERAND_2_COPY)) {
      r.set(STORED_BLOCK_NAME, alternate ? "XU912" : "XT215");
    } else {
      r.set(BLOCK_SHORT_VALUE, jUnit(r.text(OPERAND_2_COPY)));
      r.set(STORED_BLOCK_NAME, alternate ? "XU911" : "XT210");
    }
  } else if (r.is(TP_MONITOR_OPTION, "CICS.")) {
    r.move(BLOCK_OPERAND, OPERAND_1_COPY);
    r.set(STORED_BLOCK_NAME, "XT217");
  } else {
    // No block name was set on this path, so no block is run and the statement's comment is not
    // closed here.
    return;
  }
  statementBlock(host, trimRight("RD " + std::string(trimRight(r.text(OPERAND_1_COPY)))));
  closeStatementComment(host);
}

void pcbBlock(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string pcb(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));  // alias PREPARED-OPERAND-1
  if (pcb == "IO-PCB-AREA") {
    r.set(STORED_BLOCK_NAME, "XP809");
  } else {
    r.set(BLOCK_SHORT_VALUE, jUnit(pcb));
    r.set(STORED_BLOCK_NAME, "XP982");
  }
  statementBlock(host, trimRight("PU " + pcb));
}

void blockStatement(StatementHost& host) {
  const GenLinkage& r = host.records();
  const char savedEnd = r.ch(SENTENCE_END);  // alias BLOCK-SAVED-SENTENCE-END
  // A period inside an open condition would end the condition as well, so the block runs with the
  // mark blank. The saved mark is back in place before the comment is closed.
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  r.move(MISC2_VALUE, BASE_NAME_BLOCK.part(1, 30));  // alias ACCESS-OBJECT-NAME from VERB-OPERAND-1
  r.move(MISC3_VALUE, OPERAND_2.part(1, 30));        // alias ACCESS-OBJECT-NAME-2 from VERB-OPERAND-2
  r.set(STORED_BLOCK_NAME, "XP290");
  statementBlock(host, trimRight("% " + std::string(trimRight(r.text(OPERAND_1_COPY)))));
  r.set(SENTENCE_END, savedEnd);
  closeStatementComment(host);
}

}  // namespace vrx::shared
