// Statements the statement translator (VKT9) and the statement generator
// (VKX7) write the same way, on the host's records through its calls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "translate/statement_services.h"

namespace vrx::shared {

// The indentation level (LINE-AREA-CODE, one digit; 2 when it holds none)
// moved by `by`, kept within 0-9.
void shiftIndent(const GenLinkage& r, int by);

// A MOVE through the MOVE generator (VKV1): `from` and `to` as its two
// operands.
void moveLine(StatementHost& host, std::string_view from, std::string_view to);

// Operand slots 1 to 3 blanked: a line put next fills no placeholder from
// what an earlier statement left there.
void clearOperandSlots(const GenLinkage& r);

// The five-character unit of a name with "J" as its third character
// ("ABCDE-X" gives "ABJDE"; a shorter name is padded with blanks first).
std::string jUnit(std::string_view name);

// CONVERT ("C1", "C3", "C4") after its comment: the length and the item to
// the generated program's X9-CONVERT routine and the result back, the
// last line carrying the sentence end.
void conversionLines(StatementHost& host);

// COMPUTE ("CP") and COMPUTE LENGTH OF ("CE") with the continuation lines
// of the statement source.
void computeStatement(StatementHost& host);

// COMMIT ("CM"): the template of its line ("%" the operand when one is
// given), with the sentence's period when it ends.
std::string_view commitTemplate(const GenLinkage& r);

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

// Before a condition line goes to VKVAX: an attention-key subject (PF3,
// CLEAR, ENTER, PA1 ...) of the condition in STATEMENT-LINE becomes what
// the TP monitor tests (the key's condition name under IDMS-DC, EIBAID
// under CICS, the dialog's key variable under ISPF, the PF-key delimiter
// and number fields under IMS, where the first lines go to VKVAX at once),
// in the statement and the prepared operands; its parentheses and the
// object's come back on the new operands. Other conditions keep their
// prepared operands.
void keyCondition(StatementHost& host);

// DL/I PSB scheduling ("1P"), termination ("1T") and checkpoint ("1C"):
// EXEC DLI under HLPI; else the PSB name moved and, outside IMS, the call
// of the DL/I interface with the UIB status test and the PCB address.
void dliSchedule(StatementHost& host);

// DL/I qualification statements ("QO", "QF", "QG", "QL", "QE", "QX", "QY",
// "QN", "QR", "QD", "QP"): the comment and the move to the segment's SSA
// qualification or operator field; `code` is the statement's, or the one
// the caller takes it for.
void qualificationStatement(StatementHost& host, std::string_view code);

// The relational-key statement ("RL" record key): the comment "RELATIONAL
// - record (key)", then the key of the last keyed access statement moved
// to the record's key ("MC") and the lock on that key ("LK"), both
// translated before it returns.
void relationalKey(StatementHost& host, StatementServices& services);

// A statement line of the design's own form: code, operand 1 in columns
// 3-32, operand 2 from column 33.
std::string statementLine(std::string_view code, std::string_view op1, std::string_view op2 = {});

// NT in an online IMS, CICS or ISPF program: where control goes after this
// transaction (the program itself, the TP monitor, a transaction or a
// program, or a private routing through the stored blocks XP890, XP901,
// XT212), then the end of job. Inside an open condition only the last
// statement carries the sentence end.
// A routing block that writes no line is a forced error.
void nextTransaction(StatementHost& host);

// SR: compilers before COBOL II reload a service by name; under COBOL II
// nothing is written.
void serviceReload(StatementHost& host);

// MOVE, the arithmetic statements and the conditions whose operand list
// goes on in continuation lines (blank code, further operands), under an
// extended-operand run (GENERATION-MODE "X" or "Y"): the whole statement
// one operand a line, each continuation operand after the list's word (TO,
// FROM, INTO, BY, the condition's relation), the last line carrying the
// sentence end. Under ISPF the BMS attribute constants of a MOVE become
// the program's attribute fields, and MOVE LOW-VALUES to the map performs
// its reset and clear routines. True (STATEMENT-DONE-SWITCH "X") when the
// statement was written; false, the reader as it was, when no
// continuation line follows. In a report heading or footing line each
// continuation operand is handed to VKVXZA first (special registers).
bool continuedOperandList(StatementHost& host);

// "?G": START of the current file (the last "?S" statement's) on its key:
// INVALID KEY for an indexed file, else KEY NOT LESS and the key the
// statement names, a name that is no key of the record reported in the
// program; the "NF" status on a key not found. `statusWithoutKeyClause`:
// the status move also for a file without a key clause.
void startOnKey(StatementHost& host, bool statusWithoutKeyClause);

// How a family has one statement it composed translated in its place.
using ComposeStatement = std::function<void(std::string_view)>;

// "AC": the field read from the terminal through the program's accept,
// retry and check paragraphs (the statement itself as a comment, the
// prompt displayed first), the entry's length checked by the field's edit
// type and a numeric entry right-adjusted and tested; a field the data
// dictionary lacks takes the entry as it is. `separatorAfterNumeric`: the
// separator line also after the numeric statements.
void acceptStatement(StatementHost& host, StatementServices& services, const ComposeStatement& compose,
                     bool separatorAfterNumeric);

// "?X": the values of the blank-coded lines after the statement (one a
// line; a name beginning "@", "+" or "-" as a literal), the reading
// position given back.
std::vector<std::string> stringValues(StatementHost& host);


// "+D", "-D": days added to or subtracted from a date field of any edit
// format, through the day counts of the program's date work area (the
// three-line comment, then four composed statements); inside an open
// condition the period follows them.
void dateArithmetic(StatementHost& host, const ComposeStatement& compose);

// "TH" remembers the decision table's subject, action and result; each
// "TS" writes an IF on the subject and its action (the entry's GO, DO or
// NT, or a MOVE of its second operand to the result).
void decisionTable(StatementHost& host, const ComposeStatement& compose);

// ELSE NEXT SENTENCE ("EN"): the ELSE (VKVPX), then NEXT SENTENCE with the
// sentence's period when it ends.
void elseNextSentence(StatementHost& host);

// GOBACK ("XP") with its period at sentence level; inside an open condition
// only when the sentence ends there, so that the IF's ELSE or END-IF after
// it still belongs to the IF. True when the period was written.
bool gobackStatement(StatementHost& host);

// The lines after a COPY or EXEC DLI statement: the procedure's own (JLJAB,
// standing on the statement) for a design statement, a stored block's next
// lines for a block statement; false at the end of either.
bool nextStatementLine(StatementHost& host, std::string& line, std::string& key);

// COPY ("C$"): "COPY member." or "COPY member OF library." with its
// SUPPRESS and REPLACING ... BY lines, the period on the last; the next
// statement read is the one after the last line used.
void copyStatement(StatementHost& host);

// EXEC DLI ("D$"): the lines after the statement as they are, up to "QQ",
// between EXEC DLI and END-EXEC. (with its period, except inside an open
// IF when the statement does not end the sentence). `within` bounds the
// walk of the lines.
// Text that ends without its "QQ" line is a forced error.
void execDliBlock(StatementHost& host, StatementServices& services, const std::function<bool(long)>& within);

}  // namespace vrx::shared

namespace vrx::shared {

// IDMS FIND / OBTAIN ("F$") and FIND KEEP / OBTAIN KEEP ("L$") ... WITHIN
// the set of operand 2: a first operand whose first eight characters are
// digits (blanks counting as zeros) is a data-base key, found when the
// word POINTER follows it, else obtained; any other is a record name. The
// set carries the sentence's period.
void idmsRetrieval(StatementHost& host);

// The IDMS data-manipulation statements under the IDMS data base: READY
// ("RY"), CONNECT ("LI") and DISCONNECT ("UL") with the data-base error
// frame around the last two, BIND ("BI"), KEEP ("KP"), ACCEPT ("AI"),
// RETURN ("RN") and ROLLBACK ("RB"), the continuation clauses read from
// the lines after the statement.
void idmsStatement(StatementHost& host, StatementServices& services);

}  // namespace vrx::shared

namespace vrx::shared {

// In a stored block, whether the block's next line goes on with the
// statement (a blank code and some text); the block reader is left where
// it was.
bool blockContinuationFollows(StatementHost& host);

// How ENQUEUE ("SQ") takes the words of its second operand: the first word
// is always the wait word; the exclusive word is the second one (the
// translator) or the last one (the generator).
enum class EnqueueWords { Second, Last };

// The IDMS-DC queue statements: DELETE QUEUE ("DQ"), GET QUEUE ("RQ"), PUT
// QUEUE ("WQ") and ENQUEUE ("SQ"), the queue named by the code's J form
// and "-QID", the resource of an ENQUEUE by the design's K/Q6 record when
// it has one.
void idmsDcQueue(StatementHost& host, EnqueueWords words);

// GET ("GT"), PUT ("PT") and FREE ("FR") of an IDMS-DC scratch area,
// storage area or the terminal line, the object's kind taken from its K/P1
// design record. False, with nothing written, when the object is none of
// these (the message and access statements take it then); true otherwise,
// also for the pairs that have no statement (PUT of storage, FREE of the
// line).
bool idmsDcGetPutFree(StatementHost& host);

// The IDMS-DC task end ("NT") or map request ("SI"), by the statement's
// code. NT: DC RETURN for "DC", TRANSFER CONTROL to a program code with
// its USING list from the continuation lines, else DC RETURN NEXT TASK
// CODE (the program's own for "MYSELF"). SI: its head line, then its
// continuation lines copied as they stand; each IF among them stays open
// for the statements that follow, and the sentence's period goes after
// the last.
void idmsDcTaskOrMap(StatementHost& host);

}  // namespace vrx::shared
