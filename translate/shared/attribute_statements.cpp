/*
 * Turns one extended-attribute statement into a MOVE and has the host translate that MOVE. The
 * statement code picks the item suffix and the value words, and the monitor option picks between
 * the CICS names and the other set. Operands come in through the linkage records and the result
 * goes back the same way: the target is built in TEXT_WORK and the finished line in STATEMENT_LINE
 * before translateStatement runs. An SY without a word is reported and leaves before either is
 * set.
 */
#include "translate/shared/attribute_statements.h"

#include <string>

#include "common/records.h"
#include "common/text.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {
const Field ATTRIBUTE_SWITCH = EXTENDED_ATTRIBUTES_SW;

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

// Both members are views, so a table has to live as long as its look-up; the callers build it
// inside the call to lookUp. The first entry that lists the word wins.
struct Word {
  std::initializer_list<std::string_view> words;
  std::string_view name;
};

// The value name of a word; `fallback` when no entry lists it.
std::string lookUp(std::string_view word, std::initializer_list<Word> table, std::string_view fallback) {
  for (const Word& w : table)
    if (oneOf(word, w.words)) return std::string(w.name);
  return std::string(fallback);
}
}  // namespace

void extendedAttribute(StatementHost& host) {
  const GenLinkage& r = host.records();
  if (r.blank(ATTRIBUTE_SWITCH)) return;
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  const std::string code(r.text(STATEMENT_CODE));
  r.move(OPERAND_1_COPY, BASE_NAME_BLOCK.part(1, 30));  // alias PREPARED-OPERAND-1
  r.move(OPERAND_2_COPY, OPERAND_2.part(1, 30));        // alias PREPARED-OPERAND-2
  const std::string field(trimRight(r.text(OPERAND_1_COPY)));
  const std::string word(trimRight(r.text(OPERAND_2_COPY)));
  // The value for no attribute. An unknown colour word ends here too: K* with BROWN moves
  // LOW-VALUES under CICS and SPACES elsewhere.
  const std::string_view none = cics ? "LOW-VALUES" : "SPACES";
  std::string suffix, value = field;
  if (code == "K*") {
    suffix = "-C";
    value = lookUp(word,
                   {{{"BLUE", "B"}, "BLUE"},
                    {{"RED", "R"}, "RED"},
                    {{"PINK", "P"}, "PINK"},
                    {{"GREEN", "G"}, "GREEN"},
                    {{"TURQUOISE", "T"}, "TURQ"},
                    {{"YELLOW", "Y"}, "YELLOW"},
                    {{"WHITE", "W"}, "WHITE"},
                    {{"SYSTEM", "S"}, cics ? "DEFAULT-VALUE" : "DEFAULT-COLOR"}},
                   none);
  } else if (code == "B*" || code == "R*" || code == "U*") {
    suffix = "-H";
    // A word outside the two lists below, an empty one included, switches on the highlight of the
    // code itself: R* with no word gives REVERSE.
    const std::string_view own = code == "B*" ? "BLINKS" : code == "R*" ? "REVERSE" : "UNDERLINES";
    value = lookUp(word, {{{"DEFAULT", "D", "NO", "N"}, none}, {{"SYSTEM", "S"}, cics ? "DEFAULT-VALUE" : "DEFAULT-HILIGHT"}},
                   own);
  } else if (code == "V*") {
    suffix = "-V";
    // A word neither list holds leaves the field itself as the value.
    if (cics)
      value = lookUp(word,
                     {{{"TRIGGER"}, "TRIGGER"},
                      {{"MUSTENTER"}, "MUSTENTER"},
                      {{"MUSTFILL"}, "MUSTFILL"},
                      {{"ENTER-TRIGGER"}, "MUSTENTER-AND-TRIGGER"},
                      {{"FILL-TRIGGER"}, "MUSTFILL-AND-TRIGGER"},
                      {{"FILL-ENTER"}, "MUSTFILL-AND-MUSTENTER"},
                      {{"FILL-ENTER-TRIGGER"}, "FILL-ENTER-AND-TRIGGER"},
                      {{"DEFAULT", "D"}, "LOW-VALUES"},
                      {{"SYSTEM", "S"}, "DEFAULT-VALUE"}},
                     field);
    else
      value = lookUp(word,
                     {{{"MUSTENTER"}, "MUSTENTER"},
                      {{"MUSTFILL"}, "MUSTFILL"},
                      {{"ADDFILL"}, "ADDFILL"},
                      {{"ADDENTER"}, "ADDENTER"},
                      {{"DEFAULT", "D"}, "SPACES"},
                      {{"SYSTEM", "S"}, "DEFAULT-VALIDATION"}},
                     field);
  } else {  // SY
    // The symbol set is the operand's word; without one the MOVE would
    // have no source.
    if (word.empty()) {
      writeForcedError(r, "SY " + field + " NAMES NO SYMBOL SET",
                       [&host](std::string_view name) { host.callByName(name); });
      return;
    }
    suffix = "-P";
    value = lookUp(word, {{{"DEFAULT", "D"}, none}, {{"SYSTEM", "S"}, cics ? "DEFAULT-VALUE" : "DEFAULT-SYMBOL"}},
                   word);
  }
  // The suffix starts in column 31 but the target is taken from columns 1 to 30, so the call has
  // to close the gap first. K* on CUSTNO with the word T gives the value TURQ and the target
  // CUSTNO-C.
  r.set(TEXT_WORK, padded(field, 30) + suffix);
  host.callByName("VKRKX         ");
  const std::string target(trimRight(r.text(TEXT_WORK.part(1, 30))));
  r.set(STATEMENT_LINE, statementLine("M ", value, target));
  host.translateStatement();
}

}  // namespace vrx::shared
