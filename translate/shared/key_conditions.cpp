#include "translate/shared/key_conditions.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/records.h"

namespace vrx::shared {

namespace {

const Field KEY_OPERAND_1 = BASE_NAME_BLOCK;
const Field PREPARED_OPERAND_2 = OPERAND_2;
const Field FAMILY_PREFIX_W = WNAME_PREFIX;

bool clearWord(std::string_view w) { return w == "PFCLEAR" || w == "CLEAR" || w == "DFHCLEAR"; }
bool enterWord(std::string_view w) { return w == "PFENTER" || w == "ENTER" || w == "DFHENTER"; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// "PF" or "PA" with one or two digits: the digits, else empty.
std::string keyDigits(std::string_view word, std::string_view kind) {
  if (word.size() < 3 || word.size() > 4 || word.substr(0, 2) != kind || !digit(word[2])) return {};
  if (word.size() == 4 && !digit(word[3])) return {};
  return std::string(word.substr(2));
}

// The prepared operands VKVAX reads, and their copies.
void keyConditionOperands(const GenLinkage& r, std::string_view subject, std::string_view relation,
                          std::string_view object) {
  r.set(KEY_OPERAND_1, subject.substr(0, std::min<std::size_t>(subject.size(), 30)));
  r.set(PREPARED_OPERAND_2, relation);
  r.set(PREPARED_OPERAND_3, object.substr(0, std::min<std::size_t>(object.size(), 30)));
  r.move(OPERAND_1_COPY, KEY_OPERAND_1.part(1, 30));
  r.move(OPERAND_2_COPY, PREPARED_OPERAND_2.part(1, 30));
  r.move(OPERAND_3_COPY, PREPARED_OPERAND_3.part(1, 30));
}

// IDMS-DC keys are condition names: ENTER-HIT, PF12-HIT, PF03-HIT.
void idmsDcKey(const GenLinkage& r) {
  const std::string word(trimRight(r.text(STATEMENT_OPERAND_1)));
  std::string hit;
  if (word == "ENTER" || word == "CLEAR" || word == "PA01" || word == "PA02" || word == "PA03") hit = word;
  else if (word.size() == 4 && word.starts_with("PF") && word >= "PF10" && word <= "PF24") hit = word;
  else if (word.size() == 3 && word.starts_with("PF") && word[2] >= '1' && word[2] <= '9') hit = "PF0" + word.substr(2);
  else if (word.size() == 3 && word.starts_with("PA") && word[2] >= '1' && word[2] <= '3') hit = "PA0" + word.substr(2);
  if (hit.empty()) return;
  r.set(KEY_OPERAND_1, hit + "-HIT");
  r.move(OPERAND_1_COPY, KEY_OPERAND_1.part(1, 30));
}

// IMS: a key is the message's PF-key delimiter, with the key number for a
// PF key. A PF key makes two conditions: the delimiter one is written here,
// the number one is left to the caller (as AND, or for NT as OR after the
// NE of the number). True when the statement became a key condition.
bool imsKey(StatementHost& host, std::string_view word, bool negated, int& opening) {
  const GenLinkage& r = host.records();
  if (word.size() > 4 && !enterWord(word)) return false;
  const std::string prefix(trimRight(r.text(FAMILY_PREFIX_W)));
  const std::string delimiter = prefix + "-NSA-PFK-DELIM";
  if (enterWord(word)) {
    r.set(STATEMENT_OPERAND_1, delimiter);
    r.set(STATEMENT_RELATION, negated ? "EQ" : "NE");
    r.set(CONDITION_OPERAND_2, "!|?!");
    return true;
  }
  const std::string pf = keyDigits(word, "PF");
  if (pf.empty()) return false;
  keyConditionOperands(r, std::string(static_cast<std::size_t>(opening), '(') + delimiter, "EQ", "!|?!");
  opening = 0;  // they open the first condition
  host.callByName("VKVAX         ");
  const std::string number = pf.size() == 1 ? "0" + pf : pf;
  r.set(STATEMENT_CODE, "ND");
  r.set(STATEMENT_OPERAND_1, prefix + "-NSA-PFK-NO");
  r.set(CONDITION_OPERAND_2, "!" + number + "!");
  if (negated) {
    r.set(STATEMENT_RELATION, "NE");
    keyConditionOperands(r, prefix + "-NSA-PFK-NO", "NE", "!" + number + "!");
    host.callByName("VKVAX         ");
    r.set(STATEMENT_CODE, "OR");
    r.set(STATEMENT_OPERAND_1, delimiter);
    r.set(STATEMENT_RELATION, "NE");
    r.set(CONDITION_OPERAND_2, "!|?!");
  } else {
    r.set(STATEMENT_RELATION, "EQ");
  }
  return true;
}

}  // namespace

void keyCondition(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool idmsDc = r.is(TP_MONITOR_OPTION, "IDMS.");
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  const bool ispf = r.is(TP_MONITOR_OPTION, "ISPF.");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  if (idmsDc) return idmsDcKey(r);
  if (!cics && !ispf && !ims) return;

  // Parentheses around the key are taken off and counted, so the key word
  // stands alone; a key condition gets them back around its new operands.
  const std::string_view statement = r.text(STATEMENT_LINE);
  std::array<char, 30> operand;
  for (std::size_t i = 0; i < operand.size(); ++i) {
    const char c = statement[2 + i];
    operand[i] = c == '(' || c == ')' ? ' ' : c;
  }
  const std::string_view key = trim(std::string_view(operand.data(), operand.size()));
  r.set(KEY_WORK, key.substr(0, std::min<std::size_t>(4, key.size())));
  // Outside IMS a word of five characters or more is a key only as CLEAR
  // or ENTER: most conditions end here, as they were written.
  if (!ims && key.size() >= 5 && !clearWord(key) && !enterWord(key)) return;

  const std::string word(key);
  const std::string original(statement);
  int opening = 0, closing = 0;
  for (std::size_t i = 2; i < 33; ++i) {
    if (original[i] == '(') ++opening;
    if (original[i] == ')') ++closing;
  }
  const std::string_view relation = std::string_view(original).substr(32, 2);
  const bool negated = relation == "NT";
  // The object's parentheses belong to the condition too: a key's object
  // is replaced, so they come back on the new operands with the subject's.
  for (std::size_t i = 34; i < original.size(); ++i) {
    if (original[i] == '(') ++opening;
    if (original[i] == ')') ++closing;
  }
  const std::string prefix(trimRight(r.text(FAMILY_PREFIX_W)));
  std::string subject, object;
  if (ims) {
    if (imsKey(host, word, negated, opening)) {
      subject = trimRight(r.text(STATEMENT_OPERAND_1));
      object = trimRight(r.text(CONDITION_OPERAND_2));
    }
  } else if (cics) {
    if (clearWord(word)) object = "DFHCLEAR";
    else if (enterWord(word)) object = "DFHENTER";
    else if (const std::string pf = keyDigits(word, "PF"); !pf.empty()) object = "DFHPF" + pf;
    else if (const std::string pa = keyDigits(word, "PA"); !pa.empty()) object = "DFHPA" + pa;
    if (!object.empty()) subject = "EIBAID";
  } else if (clearWord(word) || enterWord(word) || word.starts_with("PF") || word.starts_with("PA")) {
    std::string number = word.size() > 2 ? word.substr(2, 2) : std::string();
    number.resize(2, ' ');
    if (number[1] == ' ' && digit(number[0])) number = std::string("0") + number[0];
    if (!digit(number[0]) || !digit(number[1])) number = "00";
    object = enterWord(word) ? "!DFHENTER!"
             : (clearWord(word) || word == "PA1" || word == "PA2")
                 ? "!PF06! OR !PF18!"
                 : "!" + word.substr(0, 2) + number + "!";
    subject = prefix + "-ISPF-KEY-HIT";
  }
  if (subject.empty()) {
    r.set(STATEMENT_LINE, original);  // not a key: the condition as it was written
    return;
  }
  const std::string newRelation = ims ? std::string(r.text(STATEMENT_RELATION)) : negated ? "NE" : "EQ";
  subject.insert(0, static_cast<std::size_t>(opening), '(');
  object.append(static_cast<std::size_t>(closing), ')');
  r.set(STATEMENT_OPERAND_1, subject.substr(0, STATEMENT_OPERAND_1.len));
  r.set(STATEMENT_RELATION, newRelation);
  r.set(CONDITION_OPERAND_2, object.substr(0, CONDITION_OPERAND_2.len));
  keyConditionOperands(r, subject, newRelation, object);
}

}  // namespace vrx::shared
