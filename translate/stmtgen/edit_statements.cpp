// AC (accept with field editing), TM / TN / TZ (trim and eliminate) and ?X
// (string building): each is expanded into design statements that this
// program generates, on the generated program's standard accept, edit and
// stringing routines.
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field WORK_OPERAND_1 = BASE_NAME_BLOCK.part(1, 30);
const Field SCREEN_FIELD_KEY = JLGAR_KEY;
const Field SCREEN_FIELD_CLASS = JLGAR_RECORD.part(39, 7);  // EDIT-CLASS, also the edit word
const Field SCREEN_FIELD_LENGTH = JLGAR_RECORD.part(40, 3);
const Field SCREEN_FIELD_DECIMALS = JLGAR_RECORD.part(43, 2);
const Field FIRST_PARAGRAPH_NUMBER = PREVIOUS_PARAGRAPH;
const Field CURRENT_PARAGRAPH_NUMBER = CURRENT_PARAGRAPH;

using shared::statementLine;

void queueLines(const GenLinkage& r, std::initializer_list<std::string> lines) {
  uint32_t n = 1;
  for (const std::string& line : lines) r.set(STATEMENT_QUEUE.part(1, 66).entry(n++, 66), line);
}

bool allDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// The length an entry of the field may have, by its screen description.
std::string acceptLength(std::string_view editWord, std::string_view length, std::string_view decimals) {
  const char cls = editWord.empty() ? ' ' : editWord[0];
  if (std::string_view("N9PQU").find(cls) != std::string_view::npos && cls != ' ') {
    if (!allDigits(length)) return "010";
    long long n = std::stoll(std::string(length));
    if (allDigits(decimals)) n += std::stoll(std::string(decimals));
    return std::to_string(1000 + n % 1000).substr(1);
  }
  if (cls == 'X') return allDigits(length) ? std::string(length) : "010";
  const std::string word(trimRight(editWord));
  if (word == "MMDDYY" || word == "DDMMYY" || word == "YYMMDD" || word == "HHMMSS") return "006";
  if (word == "DDMMMYY") return "007";
  if (word == "DDMMMYR") return "009";
  if (word == "YYMM" || word == "MMYY" || word == "HHMM" || word == "MMDD") return "004";
  if (word == "YYDDD") return "005";
  if (word == "SSN" || word == "SIN") return "009";
  return "010";
}

}  // namespace

void StatementGenerator::acceptStatement() {
  const GenLinkage& r = lk();
  const std::string field(trimRight(r.text(WORK_OPERAND_1)));
  const std::string prompt(trimRight(r.text(STATEMENT_OPERAND_2)));
  const char sentenceEnd = r.ch(SENTENCE_END);
  shared::boxedComment(*this, "ACCEPT " + field);
  if (!prompt.empty()) generateComposed(statementLine("DS", prompt));
  // Back to the section's first paragraph on "<", out on "*".
  queueLines(r, {"MSXX-ACCEPT", "DOX2-ACCEPT", statementLine("IF", "XX-ACCEPT", "= !<!")});
  emitComposedQueue();
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(FIRST_PARAGRAPH_NUMBER))));
  services_.closeStatement();
  generateComposed(statementLine("IF", "XX-ACCEPT", "= !*!"));
  r.set(STATEMENT_LINE, "XT");
  services_.closeStatement();

  const std::string keptKey(r.text(SCREEN_FIELD_KEY));
  r.set(SCREEN_FIELD_KEY, "D" + padded(field, 30));
  r.set(JLGAR_START_SW, '1');
  call("VKIO    GJLGAR");
  const bool described = r.blank(JLGAR_RESULT);
  const std::string editWord(r.text(SCREEN_FIELD_CLASS));
  const std::string length(r.text(SCREEN_FIELD_LENGTH)), decimals(r.text(SCREEN_FIELD_DECIMALS));
  r.set(SCREEN_FIELD_KEY, keptKey);
  auto plainMove = [&] {
    r.set(SENTENCE_END, sentenceEnd);
    generateComposed(statementLine("M ", "XX-ACCEPT", field));
    shared::separatorLine(*this);
  };
  if (!described) return plainMove();
  // An entry too long for the field is asked for again.
  queueLines(r, {"MSIND1", statementLine("M ", acceptLength(editWord, length, decimals), "SUB1"),
                 "DOX9-LENGTH-CHECK", "NSIND1"});
  emitComposedQueue();
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH_NUMBER))));
  services_.closeStatement();
  const char cls = editWord[0];
  if (cls == ' ' || std::string_view("N9PQU").find(cls) == std::string_view::npos) return plainMove();
  queueLines(r, {statementLine("M ", "XX-ACCEPT", "XX-RIGHT-ADJUST"), "DOX9-RIGHT-ADJUST",
                 "NNXX-RIGHT-ADJUST-N", "DS!NUMERIC REQUIRED!",
                 statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH_NUMBER))), "EL"});
  emitComposedQueue();
  r.set(STATEMENT_LINE, statementLine("M ", "XX-RIGHT-ADJUST-N", field));
  services_.closeStatement();
}

// TM, TN, TZ: the field through the program's work field and its trim or
// eliminate routine, back to operand 2 (or to itself).
void StatementGenerator::trimStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string first(trimRight(r.text(STATEMENT_OPERAND_1))), second(trimRight(r.text(STATEMENT_OPERAND_2)));
  const std::string routine = code == "TM" ? "DOX9-TRIM" : code == "TN" ? "DOX9-ELIMINATE-SPACES" : "DOX9-ELIMINATE-ZEROS";
  queueLines(r, {statementLine("M ", first, "WNAME-WORK100"), routine,
                 statementLine("M ", "WNAME-WORK100", second.empty() ? first : second)});
  emitComposedQueue();
}

// ?X: the values of the lines after the statement, one a line, joined in
// WNAME-STRINGB by X8-STRINGING; then trimmed when operand 2 is TRIM, and
// moved to the target. The first coded line ends the list.
void StatementGenerator::stringBuilding() {
  const GenLinkage& r = lk();
  const std::string target(trimRight(r.text(WORK_OPERAND_1)));
  const bool trim = equalsPadded(r.text(OPERAND_2).substr(0, 30), "TRIM");
  call("VKVXX         ");
  queueLines(r, {"MZWNAME-SUB2", "MSWNAME-STRINGB"});
  emitComposedQueue();
  // The values are read first and generated after the reading position
  // is given back, so no statement written in between moves it.
  const std::vector<std::string> values = shared::stringValues(*this);
  const bool keptOwnLines = ownLinesFollow_;
  ownLinesFollow_ = true;
  for (const std::string& value : values) {
    generateComposed(statementLine("M ", value, "WNAME-STRINGA"));
    generateComposed("DOX8-STRINGING");
  }
  if (trim) generateComposed(statementLine("TM", "WNAME-STRINGB"));
  generateComposed(statementLine("M ", "WNAME-STRINGB", target));
  ownLinesFollow_ = keptOwnLines;
}

}  // namespace vrx
