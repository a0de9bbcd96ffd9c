/*
 * Generates the statements of one terminal ACCEPT in a fixed order: echo comment, prompt, the two
 * ways out, length check, then the move into the field. Statements are composed singly or queued
 * as a group; where a queue ends in an open condition, the next STATEMENT-LINE completes it and
 * closeStatement() ends it. The dictionary record of the field decides how many of the checks are
 * written.
 */
#include "translate/shared/accept.h"

#include <initializer_list>
#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

void queueStatements(const GenLinkage& r, std::initializer_list<std::string> lines) {
  // Filling starts at entry 1 each time, so a queue must be emitted before the next one is filled.
  uint32_t n = 1;
  for (const std::string& line : lines) r.set(STATEMENT_QUEUE.part(1, 66).entry(n++, 66), line);
}

// The length an entry of the field may have, by its screen description.
std::string acceptLength(std::string_view editWord, std::string_view length, std::string_view decimals) {
  const char cls = editWord.empty() ? ' ' : editWord[0];
  if (std::string_view("N9PQU").find(cls) != std::string_view::npos && cls != ' ') {
    if (!allDigits(length)) return "010";
    // Length and decimals are added, and the 1000 keeps the leading zeros: "005" and "02" give 7,
    // then 1007, then "007".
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

void acceptStatement(StatementHost& host, StatementServices& services, const ComposeStatement& compose,
                     bool separatorAfterNumeric) {
  const GenLinkage& r = host.records();
  auto emitQueue = [&] {
    clearOperandSlots(r);
    services.emitQueue();
  };
  const std::string field(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));
  const std::string prompt(trimRight(r.text(STATEMENT_OPERAND_2)));
  // Kept because plainMove puts it back for the last statement, after others have been written in
  // between.
  const char sentenceEnd = r.ch(SENTENCE_END);
  boxedComment(host, "ACCEPT " + field);
  if (!prompt.empty()) compose(statementLine("DS", prompt));
  // Back to the section's first paragraph on "<", out on "*".
  queueStatements(r, {"MSXX-ACCEPT", "DOX2-ACCEPT", statementLine("IF", "XX-ACCEPT", "= !<!")});
  emitQueue();
  // Belongs to the "<" condition just queued; closing it here keeps the "*" test below outside
  // that condition.
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(PREVIOUS_PARAGRAPH))));
  services.closeStatement();
  compose(statementLine("IF", "XX-ACCEPT", "= !*!"));
  r.set(STATEMENT_LINE, "XT");
  services.closeStatement();

  // The lookup borrows the JLGAR key, so the caller's key is saved here and put back once the
  // needed parts are copied out.
  const std::string keptKey(r.text(JLGAR_KEY));
  r.set(JLGAR_KEY, "D" + padded(field, 30));
  r.set(JLGAR_START_SW, '1');
  host.callByName("VKIO    GJLGAR");
  const bool described = r.blank(JLGAR_RESULT);
  const std::string editWord(r.text(JLGAR_RECORD.part(39, 7)));
  // Both lie inside the edit word, which starts at position 39: "N00502" is class N, length 005
  // and decimals 02.
  const std::string length(r.text(JLGAR_RECORD.part(40, 3))), decimals(r.text(JLGAR_RECORD.part(43, 2)));
  r.set(JLGAR_KEY, keptKey);
  auto plainMove = [&] {
    r.set(SENTENCE_END, sentenceEnd);
    compose(statementLine("M ", "XX-ACCEPT", field));
    separatorLine(host);
  };
  // Without a description there is no length to check against, so only the move and the separator
  // follow.
  if (!described) return plainMove();
  // An entry too long for the field is asked for again.
  queueStatements(r, {"MSIND1", statementLine("M ", acceptLength(editWord, length, decimals), "SUB1"),
                 "DOX9-LENGTH-CHECK", "NSIND1"});
  emitQueue();
  r.set(STATEMENT_LINE, statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH))));
  services.closeStatement();
  const char cls = editWord[0];
  // Fields of other classes have had their length check and are moved as entered; the numeric test
  // below would reject letters.
  if (cls == ' ' || std::string_view("N9PQU").find(cls) == std::string_view::npos) return plainMove();
  queueStatements(r, {statementLine("M ", "XX-ACCEPT", "XX-RIGHT-ADJUST"), "DOX9-RIGHT-ADJUST",
                 "NNXX-RIGHT-ADJUST-N", "DS!NUMERIC REQUIRED!",
                 statementLine("GO", trimRight(r.text(CURRENT_PARAGRAPH))), "EL"});
  emitQueue();
  // Completes the queue's "EL" branch: the field receives the adjusted numeric value only when the
  // test held, otherwise control has gone back to the current paragraph.
  r.set(STATEMENT_LINE, statementLine("M ", "XX-RIGHT-ADJUST-N", field));
  services.closeStatement();
  if (separatorAfterNumeric) separatorLine(host);
}

}  // namespace vrx::shared
