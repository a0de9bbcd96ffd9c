// VKSEX9C: the WHERE clause of an SQL statement from the designer's
// selection records (column, relation, value or field), joined by AND and
// OR records, after the header record that names the statement
// (SQL-NAME-SAVE). The JLJAD reader stands at the group to search.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;
constexpr char kNot = '\xAA';  // the not sign of the relation codes

std::string_view conditionTemplate(std::string_view r) {
  const auto is = [&](std::string_view a) { return r == a; };
  if (is("NK") || (r[0] == kNot && r[1] == 'K')) return "NOT % LIKE";
  if (is("LK")) return "% LIKE";
  if (is("= ") || is("EQ")) return "% =";
  if ((r[0] == kNot && r[1] == '=') || is("NE")) return "% \xAA=";
  if (is("< ") || is("LT")) return "% <";
  if (is("> ") || is("GT")) return "% >";
  if (is("<=") || (r[0] == kNot && r[1] == '>') || is("LE")) return "% <=";
  if (is(">=") || (r[0] == kNot && r[1] == '<') || is("GE")) return "% >=";
  return {};
}
}  // namespace

class VKSEX9C final : public GenProgram {
 protected:
  void run() override {
    int n = 0;
    for (; n < kGroupRecordLimit && next(); ++n) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (text.substr(32, 2) == "* " && text.substr(0, 18) == lk().text(SQL_NAME_SAVE) &&
          isBlank(text.substr(18, 14)))
        break;
    }
    if (!lk().blank(JLGAD_FOUND_SW) || n == kGroupRecordLimit) return;  // no header

    put("  WHERE");
    indent(+1);
    std::string lastTemplate;
    for (int m = 0; next() && withinBound(m, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++m) {
      const std::string text(lk().text(JLGAD_TEXT).substr(0, 66));
      const std::string_view relation = std::string_view(text).substr(32, 2);
      if (relation == "* ") break;
      if (relation == "ND") {
        put("AND");
        continue;
      }
      if (relation == "OR") {
        put("OR");
        continue;
      }
      const std::string_view chosen = conditionTemplate(relation);
      if (!chosen.empty()) lastTemplate = chosen;
      // A code outside the table repeats the condition before it.
      if (lastTemplate.empty()) continue;
      put(lastTemplate, trimRight(std::string_view(text).substr(0, 32)));
      const std::string value(trimRight(std::string_view(text).substr(34, 32)));
      if (text[34] == '"' || text[34] == '\'')
        put("  " + value);
      else
        put("  :" + std::string(trimRight(lk().text(GNAME_PREFIX))) + "-" + value);
    }
    indent(-1);
  }

 private:
  bool next() {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    return lk().blank(JLGAD_FOUND_SW);
  }
  void put(std::string_view line, std::string_view slot1 = {}) {
    lk().set(TEMPLATE_LINE, line.substr(0, TEMPLATE_LINE.len));
    lk().set(OPERAND_SLOT_1, slot1.substr(0, OPERAND_SLOT_1.len));
    lk().clear(OPERAND_SLOT_2);
    call("VKIO    PJLGAZ");
  }
  void indent(int by) {
    const char level = lk().ch(LINE_AREA_CODE);
    const int n = level >= '0' && level <= '9' ? level - '0' : 2;
    lk().set(LINE_AREA_CODE, static_cast<char>('0' + std::max(0, std::min(9, n + by))));
  }
};

VRX_PROGRAM(VKSEX9C, VKSEX9C);

}  // namespace vrx
