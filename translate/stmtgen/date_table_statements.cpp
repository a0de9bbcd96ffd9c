// Date arithmetic on day numbers (+D, -D), the decision table of a test
// header and its test lines (TH, TS), and the call of the stored block that
// a "% " statement names.
#include <string>

#include "common/records.h"
#include "translate/block_statements.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field PREPARED_OPERAND_1 = BASE_NAME_BLOCK;
const Field PREPARED_OPERAND_2 = OPERAND_2;
const Field ACCESS_OBJECT_NAME = MISC2_VALUE;
const Field ACCESS_OBJECT_NAME_2 = MISC3_VALUE;

}  // namespace

void StatementGenerator::dateArithmetic() {
  shared::dateArithmetic(*this, [this](std::string_view line) { generateComposed(line); });
}

// TH remembers the subject, the relation or action, and the value field;
// it generates nothing. TS: IF the remembered subject matches this line's
// value, then the case.
void StatementGenerator::testHeader() {
  shared::decisionTable(*this, [this](std::string_view line) { generateComposed(line); });
}

// "% ": the stored block XP290 for the statement's two names.
void StatementGenerator::blockCall() {
  const GenLinkage& r = lk();
  const char savedEnd = r.ch(SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  r.set(ACCESS_OBJECT_NAME, r.text(PREPARED_OPERAND_1).substr(0, 30));
  r.set(ACCESS_OBJECT_NAME_2, r.text(PREPARED_OPERAND_2).substr(0, 30));
  r.set(MEMBER_NAME, "XP290");
  shared::statementBlock(*this, trimRight("% " + std::string(trimRight(r.text(OPERAND_1_COPY)))));
  r.set(SENTENCE_END, savedEnd);
  shared::closeStatementComment(*this);
}

}  // namespace vrx
