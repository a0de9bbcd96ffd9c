// Commands of another language carried through to the generated program:
// EXEC CICS (EC) with its option lines, and EXEC SQL (XQ) with the SQL text
// that follows it in the design, ended by the stored SQL return-code block.
// Also ELSE NEXT SENTENCE (EN) and GOBACK (XP), and the statements that
// end a transaction (NT), reload a service (SR) or enter the transaction
// state (BT).
#include <string>

#include "common/records.h"
#include "translate/shared/dli_scheduling.h"
#include "translate/shared/exec_statements.h"
#include "translate/shared/next_transaction.h"
#include "translate/shared/short_statements.h"
#include "translate/shared/statement_lines.h"
#include "translate/statement_generator.h"

namespace vrx {

// The EXEC CICS and EXEC SQL commands are written by the routines the
// statement translator uses too.
void StatementGenerator::execCicsStatement() { shared::execCicsStatement(*this); }
void StatementGenerator::execSqlStatement() { shared::execSqlStatement(*this); }

void StatementGenerator::elseNextSentence() { shared::elseNextSentence(*this); }

void StatementGenerator::gobackStatement() { shared::gobackStatement(*this); }

// NT: what runs after this transaction, as the statement translator
// writes it.
void StatementGenerator::nextTransaction() { shared::nextTransaction(*this); }

// SR: compilers before COBOL II reload a service by name.
void StatementGenerator::serviceReload() { shared::serviceReload(*this); }

// 1P, 1T, 1C: the DL/I PSB, as the statement translator writes it.
void StatementGenerator::dliSchedule() { shared::dliSchedule(*this); }

// BT: the program's begin paragraph of the named unit.
void StatementGenerator::transactionState() {
  const GenLinkage& r = lk();
  r.set(COMMENT_LINE.part(1, 62), "ENTER TRANSACTION STATE");
  r.setNum(HELD_COMMENT_COUNT, 1);
  call("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  r.set(TEXT_WORK, "G-BEGIN-" + std::string(trimRight(r.text(OPERAND_1_COPY))));
  call("VKRKX         ");
  generateComposed(shared::statementLine("DO", trimRight(r.text(TEXT_WORK).substr(0, 30))));
  shared::closeStatementComment(*this);
}

}  // namespace vrx
