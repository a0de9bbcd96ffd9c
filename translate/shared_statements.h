// Statements the statement translator (VKT9) and the statement generator
// (VKX7) write the same way, on the host's records through its calls.
#pragma once

#include "translate/statement_services.h"

namespace vrx::shared {

// CONVERT ("C1", "C3", "C4") after its comment: the length and the item to
// the generated program's X9-CONVERT routine and the result back, the
// last line carrying the sentence end.
void conversionLines(StatementHost& host);

// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with the continuation lines
// of the statement source.
void computeStatement(StatementHost& host);

// The statement's separator line, when the comment option asks for one.
void closeStatementComment(StatementHost& host);

// IF DATE ("ID"): a date tested for a valid date (relation "V" or "NV")
// through the generated program's X9-DATE routine, or two dates compared
// by their day numbers; the final IF stays open for what follows.
void ifDate(StatementHost& host, StatementServices& services);

// "LU": the description of a code read from the general table TBGMB into
// the code field's description field (the separator line included).
void descriptionLookup(StatementHost& host, StatementServices& services);

// "LT", up to its read: the comment, the sentence end held inside an IF,
// and the table identifier and key moved into TBGMB's key. The caller
// writes the read of TBGMB and the separator line.
void tableLookupMoves(StatementHost& host);

// CALL, CALL dynamic ("CD"), CALL closed by END-CALL ("C2"), ENTRY ("EP")
// and CANCEL ("CN"): in an online CICS program a call is an EXEC CICS LINK
// with COMMAREA and LENGTH; otherwise the CALL or ENTRY line and the USING
// list from the parameter lines after the statement (one word a line, one
// line late, so that the last one takes the sentence end), and the CANCEL
// an online IMS program owes a program called through a data name.
void callStatement(StatementHost& host);

// The design statement as a boxed comment (COMMENT-LINE 1 through VKT1A).
void boxedComment(StatementHost& host, std::string_view text);
// The separator line (VKT1B) after a statement written as several lines,
// by the statement-comment style.
void separatorLine(StatementHost& host);
// A sentence ended by the command closes every open condition.
void commandClosesSentence(StatementHost& host);

// EXEC CICS ("EC"): the command, one option line per continuation line
// (the argument in parentheses; an ADDRESS or LENGTH argument makes the
// next line's name SET (ADDRESS OF name) or LENGTH (LENGTH OF name)), "8X"
// lines copied as they are, END-EXEC. Outside CICS only the comment and
// the "8X" lines.
void execCicsStatement(StatementHost& host);

// EXEC SQL ("XQ"): the SQL text of the JLJAB records after the statement
// up to "QQ", END-EXEC, the stored block XP632 and the banners.
void execSqlStatement(StatementHost& host);

}  // namespace vrx::shared
