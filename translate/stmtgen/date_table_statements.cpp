// Date arithmetic on day numbers (+D, -D), the decision table of a test
// header and its test lines (TH, TS), and the call of the stored block that
// a "% " statement names.
#include <string>

#include "common/records.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field DATE_ARITHMETIC_SWITCH = DAY_ONE_OPTION;
const Field COMMENT_KIND = COMMENT_STYLE;
const Field PREPARED_OPERAND_1 = BASE_NAME_BLOCK;
const Field PREPARED_OPERAND_2 = OPERAND_2;
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;
const Field ACCESS_OBJECT_NAME = MISC2_VALUE;
const Field ACCESS_OBJECT_NAME_2 = MISC3_VALUE;

std::string line(std::string_view code, std::string_view op1, std::string_view op2 = {}) {
  std::string s = padded(code, 2) + padded(op1.substr(0, std::min<std::size_t>(op1.size(), 30)), 30);
  return s + std::string(op2.substr(0, std::min<std::size_t>(op2.size(), 30)));
}

}  // namespace

void StatementGenerator::dateArithmetic() {
  const GenLinkage& r = lk();
  const bool add = r.text(STATEMENT_CODE)[0] == '+';
  r.set(DATE_ARITHMETIC_SWITCH, 'Y');
  const char savedEnd = r.ch(SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  const std::string first(trimRight(r.text(PREPARED_OPERAND_1).substr(0, 30)));
  const std::string second(trimRight(r.text(PREPARED_OPERAND_2).substr(0, 30)));
  std::string shown = second;
  if (second.starts_with("@")) {
    r.set(TOKEN_REFERENCE, r.text(PREPARED_OPERAND_2).substr(0, 12));
    call("VKIO    GTOKEN");
    shown = trimRight(r.text(TOKEN_NAME));
  }
  r.set(COMMENT_LINE.entry(1, 62), add ? "ADD DATE" : "SUBTRACT DATE");
  r.set(COMMENT_LINE.entry(2, 62), first);
  r.set(COMMENT_LINE.entry(3, 62), (add ? "     TO " : "         FROM ") + shown);
  r.set(COMMENT_KIND, '2');
  r.setNum(HELD_COMMENT_COUNT, 3);
  call("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  callProgram("VKVXX");
  callProgram("VKWUX");
  // Each statement carries the sentence end in force.
  for (const std::string& statement :
       {line("MD", second, "TBTXX-DAYS-2"), line("MD", first, "TBTXX-DAYS-SINCE"),
        line(add ? "+ " : "- ", "TBTXX-DAYS-SINCE", "TBTXX-DAYS-2"), line("MD", "TBTXX-DAYS-2", second)})
    generateComposed(statement);
  if (!r.is(SENTENCE_END, ".")) {
    r.set(SENTENCE_END, savedEnd);
    if (savedEnd == '.') call("VKWXX         ");
  }
  shared::closeStatementComment(*this);
  r.set(DATE_ARITHMETIC_SWITCH, 'N');
}

// TH remembers the subject, the relation or action, and the value field;
// it generates nothing.
void StatementGenerator::testHeader() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "TS")) return testLine();
  r.set(REMEMBERED_TEST, r.text(PREPARED_OPERAND_1).substr(0, 30));
  r.set(REMEMBERED_RELATION, r.text(PREPARED_OPERAND_2).substr(0, 2));
  r.set(REMEMBERED_VALUE, r.text(PREPARED_OPERAND_3).substr(0, 30));
}

// TS: IF the remembered subject matches this line's value, then the case:
// the line's operand 2 moved to the remembered field, or the transaction,
// GO TO or PERFORM the remembered action names.
void StatementGenerator::testLine() {
  const GenLinkage& r = lk();
  const std::string value(trimRight(r.text(OPERAND_1_COPY)));
  const std::string target(trimRight(r.text(OPERAND_2_COPY)));
  const std::string relation(r.text(REMEMBERED_RELATION));
  if (relation == "NT" && r.blank(ONLINE_PROGRAM_SWITCH)) return;
  const bool action = relation == "NT" || relation == "GO" || relation == "DO";
  const std::string test(trimRight(r.text(REMEMBERED_TEST)));
  const std::string field(trimRight(r.text(REMEMBERED_VALUE)));
  generateComposed(padded("IF" + test, 32) + (action ? std::string("= ") : relation) + value);
  r.set(SENTENCE_END, '.');
  generateComposed(action ? line(relation, target) : line("M ", target, field));
}

// "% ": the stored block XP290 for the statement's two names.
void StatementGenerator::blockCall() {
  const GenLinkage& r = lk();
  const char savedEnd = r.ch(SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  r.set(ACCESS_OBJECT_NAME, r.text(PREPARED_OPERAND_1).substr(0, 30));
  r.set(ACCESS_OBJECT_NAME_2, r.text(PREPARED_OPERAND_2).substr(0, 30));
  r.set(MEMBER_NAME, "XP290");
  callProgram("VKX7");
  r.set(SENTENCE_END, savedEnd);
  shared::closeStatementComment(*this);
}

}  // namespace vrx
