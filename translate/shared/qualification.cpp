#include "translate/shared/qualification.h"

#include <algorithm>
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

// The qualification statements of a DL/I segment's SSA: "QO" and "QF" set
// its qualification character (-BBQ), the relational codes its operator
// (-ROO), "QR" and "QD" write only their comment; on the high-level
// interface each writes only its comment. "QP" has no qualification of its
// own (no comment, no value, no field): left out without a word it would
// lose the designer's statement, so it is a forced error. The
// key is the statement's second operand, else the first word of the
// segment's first "R1" record, else none ("NOKEY"). The JLJAD reader is put
// back on the record it stood on.
void qualificationStatement(StatementHost& host, std::string_view code) {
  const GenLinkage& r = host.records();
  if (code == "QP") {
    writeForcedError(r, "STATEMENT QP NOT GENERATED: NO QUALIFICATION IS DEFINED",
                     [&](std::string_view name) { host.callByName(name); });
    return;
  }
  struct Kind {
    std::string_view code, comment, source;  // source: what the field gets
    bool operatorField;
  };
  static constexpr Kind kKinds[] = {
      {"QO", "RE-QUALIFY %", "!(!", false},
      {"QF", "UN-QUALIFY %", "SPACE", false},
      {"QG", "RELATIONAL IS NOW GREATER FOR %", "GT", true},
      {"QL", "RELATIONAL IS NOW LESS FOR %", "LT", true},
      {"QE", "RELATIONAL IS NOW EQUAL FOR %", "EQ", true},
      {"QX", "RELATIONAL IS NOW LESS/EQUAL FOR %", "LE", true},
      {"QY", "RELATIONAL IS NOW GREATER/EQUAL FOR %", "GE", true},
      {"QN", "RELATIONAL IS NOW UNEQUAL FOR %", "NE", true},
      {"QR", "RELATIONAL/QUALIFICATION REST FOR %", "", false},
      {"QD", "RELATIONAL/QUALIFICATION DEFAULT FOR %", "", false},
  };
  const std::string segment(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::string key(trimRight(r.text(STATEMENT_OPERAND_2)));
  const std::string savedRecord(r.text(JLGAD_RECORD_KEY)), savedRequest(r.text(JLGAD_KEY));

  std::string name = segment.substr(0, std::min<std::size_t>(segment.size(), 8));
  r.set(JLGAD_KEY, "L" + std::string(padded(name, 8)) + "R1" + std::string("\x00\x00\x0f", 3));
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  if (key.empty()) {
    if (!r.blank(JLGAD_FOUND_SW)) {
      key = "NOKEY";
    } else {
      // The record names its key first; its DL/I name and marks follow.
      const std::string_view text = r.text(JLGAD_TEXT).substr(0, 30);
      key = std::string(text.substr(0, std::min(text.find(' '), text.size())));
      if (key.empty()) key = "NOKEY";
    }
  }

  for (const Kind& k : kKinds) {
    if (k.code != code) continue;
    std::string comment(k.comment);
    comment.replace(comment.find('%'), 1, segment);
    boxedComment(host, comment);
    if (k.source.empty()) break;
    // On the high-level interface the access's EXEC DLI command carries
    // the relation in its WHERE clause, and the segment has no -BBQ or
    // -ROO field a move could name: the comment and its separator line.
    if (r.is(DATABASE_OPTION, "HLPI.") || r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) {
      closeStatementComment(host);
      break;
    }
    std::string field = segment.substr(0, std::min<std::size_t>(segment.size(), 5));
    if (field.size() >= 3) field[2] = 'J';
    field += k.operatorField ? "-ROO" : "-BBQ";
    if (key != "NOKEY") field += "-" + key;
    std::string source(k.source);
    if (k.operatorField) {
      r.set(TEXT_WORK, source);
      r.set(ENCLOSE_PAIR, "\"\"");
      r.setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH: the whole work field
      host.callByName("VKRK4         ");
      source = std::string(trimRight(r.text(TEXT_WORK).substr(0, 30)));
    }
    r.set(BASE_NAME_BLOCK, source);  // alias VERB-OPERAND-1
    r.set(OPERAND_2, field.substr(0, std::min<std::size_t>(field.size(), 40)));  // alias VERB-OPERAND-2
    host.callByName("VKV1          ");
    closeStatementComment(host);
    break;
  }

  r.set(JLGAD_KEY, savedRecord);
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  r.set(JLGAD_KEY, savedRequest);
}

}  // namespace vrx::shared
