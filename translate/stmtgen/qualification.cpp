// DL/I qualification statements: QO and QF qualify and unqualify a
// segment's search argument, QG, QL, QE, QX, QY and QN set its relational
// operator (QD and QR are QE). The key field is operand 2, else the one the
// segment's key record names; the design file is read on afterwards as if
// nothing had been looked up.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

struct Qualification {
  std::string_view code, comment, value, suffix;
};
constexpr Qualification kQualifications[] = {
    {"QO", "RE-QUALIFY ", "!(!", "-BBQ"},
    {"QF", "UN-QUALIFY ", "SPACE", "-BBQ"},
    {"QG", "RELATIONAL IS NOW GREATER FOR ", "!GT!", "-ROO"},
    {"QL", "RELATIONAL IS NOW LESS FOR ", "!LT!", "-ROO"},
    {"QE", "RELATIONAL IS NOW EQUAL FOR ", "!EQ!", "-ROO"},
    {"QX", "RELATIONAL IS NOW LESS/EQUAL FOR ", "!LE!", "-ROO"},
    {"QY", "RELATIONAL IS NOW GREATER/EQUAL FOR ", "!GE!", "-ROO"},
    {"QN", "RELATIONAL IS NOW UNEQUAL FOR ", "!NE!", "-ROO"},
};

}  // namespace

void StatementGenerator::qualificationStatement() {
  const GenLinkage& r = lk();
  std::string code(r.text(STATEMENT_CODE));
  if (code == "QD" || code == "QR") code = "QE";
  const std::string segment(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::string key(trimRight(r.text(STATEMENT_OPERAND_2)));
  // The segment's key record, the reading position kept around it.
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY));
  const std::string savedSearchKey(r.text(JLGAD_KEY));
  const bool found = readFirstDesignLine('L', r.text(STATEMENT_OPERAND_1), "R1");
  // The key record names the key field first; the rest of its text is
  // the field's other columns.
  if (key.empty() && found) {
    const std::string_view text = r.text(JLGAD_TEXT).substr(0, 30);
    key = std::string(text.substr(0, text.find(' ')));
  }
  if (key.empty()) key = "NOKEY";
  for (const Qualification& q : kQualifications) {
    if (q.code != code) continue;
    r.set(COMMENT_LINE, std::string(q.comment) + segment);
    r.set(COMMENT_STYLE, '2');
    call("VKT1A         ");
    std::string target = segment.substr(0, std::min<std::size_t>(5, segment.size()));
    if (target.size() >= 3) target[2] = 'J';
    target += q.suffix;
    if (key != "NOKEY") target += "-" + key;
    generateComposed(shared::statementLine("M ", q.value, target));
    if (r.is(OPTION_DIGIT_1, "0") || r.is(OPTION_DIGIT_1, "1")) call("VKT1B         ");
  }
  // QP has no settled meaning: it writes nothing.
  restoreDesignPosition(savedRecordKey, savedSearchKey);
}

}  // namespace vrx
