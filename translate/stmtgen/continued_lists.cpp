// MOVE, the arithmetic statements and the conditions whose operand list
// goes on in continuation lines (blank code, further operands): the whole
// statement is written here, one operand a line, each continuation operand
// after the list's connector word. A statement with no continuation line is
// left to its verb generator, the reading position as it was.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

// What the condition generator leaves when asked only for the words of a
// condition: its opening words and its relation.
const Field CONDITION_OPENING_WORDS = PERFORM_LINE.part(1, 14);
const Field CONDITION_RELATION_WORDS = PERFORM_LINE.part(46, 16);

struct ListHead {
  std::string_view code, head, connector;
};
constexpr ListHead kHeads[] = {
    {"M ", "MOVE ", "TO"},       {"+ ", "ADD ", "TO"},         {"+L", "ADD LENGTH OF ", "TO"},
    {"- ", "SUBTRACT ", "FROM"}, {"-L", "SUBTRACT LENGTH OF ", "FROM"}, {"/ ", "DIVIDE ", "INTO"},
    {"/N", "DIVIDE ", "INTO"},   {"/L", "DIVIDE LENGTH OF ", "INTO"},   {"X ", "MULTIPLY ", "BY"},
    {"XE", "MULTIPLY LENGTH OF ", "BY"},
};

bool isCondition(std::string_view code) {
  for (std::string_view c : {"IF", "OR", "ND", "P$", "A#", "O#"})
    if (code == c) return true;
  return false;
}
bool isConnector(std::string_view code) { return code == "OR" || code == "ND" || code == "A#" || code == "O#"; }
bool opensCondition(std::string_view code) { return code == "IF" || code == "P$"; }

bool isQuotedLetter(std::string_view operand, char letter) {
  const std::string_view t = trimRight(operand);
  auto quote = [](char c) { return c == '\x9B' || c == '"' || c == '\''; };
  return t.size() == 3 && quote(t[0]) && quote(t[2]) && t[1] == letter;
}

int indentOf(const GenLinkage& r) {
  const char c = r.ch(LINE_AREA_CODE);
  return c >= '0' && c <= '9' ? c - '0' : 2;
}

}  // namespace

bool StatementGenerator::takesContinuedList(std::string_view code) const {
  const GenLinkage& r = lk();
  if (!r.is(GENERATION_MODE, "X") && !r.is(GENERATION_MODE, "Y")) return false;
  if (ownLinesFollow_) return false;
  if (isCondition(code)) return true;
  for (const ListHead& h : kHeads)
    if (h.code == code) return true;
  return false;
}

// The next line of the statement source into `line`; true when it is a
// continuation line of the statement.
bool StatementGenerator::readListLine(std::string& line) {
  const GenLinkage& r = lk();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  // In a block the line is looked at first: the reader carries out the
  // control lines it passes over, and a control line is no continuation
  // line, so it is left for the block's own loop.
  if (block && !blockContinuationFollows()) {
    line.clear();
    return false;
  }
  call("VKV0C         ");
  const Field text = (block ? JLGAT_TEXT : JLGAD_TEXT).part(1, 66);
  const bool atEnd = !r.blank(block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW) || (!block && r.is(JLGAD_RESULT, "E "));
  line = r.text(text);
  return !atEnd && r.blank(text.part(1, 2)) && !r.blank(text);
}

bool StatementGenerator::blockContinuationFollows() {
  const GenLinkage& r = lk();
  const std::string blockKey(r.text(JLGAT_KEY)), current(r.text(JLGAT_RECORD_KEY));
  r.set(JLGAT_START_SW, 'N');
  call("VKIO    GJLGAT");
  const Field text = JLGAT_TEXT.part(1, 66);
  const bool follows = r.blank(JLGAT_FOUND_SW) && r.blank(text.part(1, 2)) && !r.blank(text);
  r.set(JLGAT_KEY, current);
  r.set(JLGAT_START_SW, '1');
  call("VKIO    GJLGAT");
  r.set(JLGAT_KEY, blockKey);
  r.set(JLGAT_START_SW, 'N');
  return follows;
}

void StatementGenerator::putListLine(std::string_view text) {
  const GenLinkage& r = lk();
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.set(TEMPLATE_LINE, text);
  call("VKIO    PJLGAZ");
}

void StatementGenerator::setIndent(int level) {
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9)));
}

// True when the statement was generated here (STATEMENT-DONE-SWITCH "X").
bool StatementGenerator::continuedList() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE_COPY));
  if (!takesContinuedList(code)) return false;
  call("VKV0B         ");
  std::string next;
  if (!readListLine(next)) {
    call("VKV0D         ");
    r.clear(STATEMENT_DONE_SW);
    return false;
  }
  r.set(STATEMENT_DONE_SW, 'X');
  list_ = ListState{};
  std::string head;
  if (isCondition(code)) {
    // The condition generator gives the words only while the switch is set.
    callProgram("VKVAX");
    head = std::string(trimRight(r.text(CONDITION_OPENING_WORDS))) + " ";
    list_.connector = trimRight(r.text(CONDITION_RELATION_WORDS));
    r.move(OPERAND_2, PREPARED_OPERAND_3);
  } else {
    for (const ListHead& h : kHeads)
      if (h.code == code) {
        head = h.head;
        list_.connector = h.connector;
      }
  }
  if (code == "M " && r.is(TP_MONITOR_OPTION, "ISPF.") && screenAttributeSource()) {
    // MOVE LOW-VALUES to the map: its reset and clear routines instead.
    call("VKV0D         ");
    return true;
  }
  // First lines: the head with operand 1, then operand 2 one level deeper.
  if (isConnector(code)) setIndent(indentOf(r) - 1);
  list_.indent = indentOf(r);
  putListLine(head + std::string(trimRight(r.text(BASE_NAME_BLOCK))));
  if (!r.blank(OPERAND_2)) {
    setIndent(list_.indent + 1);
    putListLine(trimRight(r.text(OPERAND_2.part(1, 40))));
    setIndent(list_.indent);
  }
  // Each line is written once the line after it is known; the last one
  // takes the terminator.
  for (int lines = 0; lines < 100000; ++lines) {
    const std::string current = next;
    r.set(STATEMENT_LINE, current.substr(0, 64));
    if (readListLine(next)) {
      putListLine(buildListLine(code, current));
      if (list_.deeper) {
        list_.deeper = false;
        setIndent(indentOf(r) - 1);
      }
      continue;
    }
    call("VKV0D         ");
    std::string last = buildListLine(code, current);
    if (opensCondition(code)) r.clear(SENTENCE_END);
    last.resize(71, ' ');
    last += r.ch(SENTENCE_END);
    // Joined: the blanks between the text and the terminator go.
    const long long limit = r.num(SQUEEZE_LIMIT);
    r.set(TEXT_WORK, last);
    r.setNum(SQUEEZE_LIMIT, 72);
    r.set(LINE_SOURCE_SW, 'J');
    putListLine(last);
    r.setNum(SQUEEZE_LIMIT, limit);
    break;
  }
  list_.deeper = false;
  int indent = list_.indent;
  if (isCondition(code)) ++indent;
  if (opensCondition(code)) {
    r.setNum(CONDITION_DEPTH, r.num(CONDITION_DEPTH) + 1);
    r.setNum(CONDITION_DEPTH_2, r.num(CONDITION_DEPTH_2) + 1);
  }
  setIndent(std::min(indent, 7));
  r.move(STATEMENT_CODE, STATEMENT_CODE_COPY);  // for the end of statement
  return true;
}

// One continuation line: the connector and operand 1; operand 2 goes on
// one level deeper. The result is the line still to be put (intermediate
// lines are put here).
std::string StatementGenerator::buildListLine(std::string_view code, std::string_view line) {
  const GenLinkage& r = lk();
  const std::string first(trimRight(line.substr(2, 30)));
  const std::string second(trimRight(line.substr(32, 30)));
  r.set(BASE_NAME_BLOCK, first);
  r.set(OPERAND_2, second);
  const bool divide = code == "/ " || code == "/N";
  if (!first.empty() && divide) return divideResults(code, first, second);
  if (!first.empty()) {
    if (indentOf(r) != list_.indent) setIndent(list_.indent);
    const std::string text = list_.connector + " " + first;
    if (second.empty()) return text;
    putListLine(text);
    setIndent(indentOf(r) + 1);
    list_.deeper = true;
    return second;
  }
  if (!second.empty()) {
    setIndent(indentOf(r) + 1);
    list_.deeper = true;
    return second;
  }
  return {};
}

// DIVIDE with a result: GIVING the result (ROUNDED for "/ " without a second
// operand), the second operand one level deeper, and REMAINDER into the
// program's remainder field as the line still to be put.
std::string StatementGenerator::divideResults(std::string_view code, const std::string& first,
                                              const std::string& second) {
  const GenLinkage& r = lk();
  putListLine("GIVING " + first + (code == "/ " && second.empty() ? " ROUNDED" : ""));
  if (!second.empty()) {
    setIndent(indentOf(r) + 1);
    putListLine(code == "/ " ? second + " ROUNDED" : second);
    setIndent(indentOf(r) - 1);
  }
  return "REMAINDER " + std::string(trimRight(r.text(WNAME_PREFIX))) + "-REMAINDER";
}

// Screen attributes moved under ISPF become the program's attribute
// fields; MOVE LOW-VALUES to the map performs its reset and clear routines
// (true: the statement is complete).
bool StatementGenerator::screenAttributeSource() {
  const GenLinkage& r = lk();
  const std::string source(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));
  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  const bool toMap = r.text(OPERAND_2).substr(0, 5) == r.text(CNAME_PREFIX);
  std::string field;
  if (source == "DFHBMASF" || source == "DFHBMPRO" || source == "DFHBMPRF")
    field = w + "-NORMAL-PROT";
  else if (source == "DFHBMUNP")
    field = w + "-NORMAL";
  else if (source == "DFHBMBRY")
    field = w + "-HIGHLIGHT";
  else if (toMap && (isQuotedLetter(source, 'Z') || isQuotedLetter(source, '9')))
    field = w + "-HIGHLIGHT-PROT";
  else if (toMap && isQuotedLetter(source, 'I'))
    field = w + "-HIGHLIGHT";
  else if (toMap && source == "LOW-VALUES") {
    const std::string map(r.text(CNAME_PREFIX));
    for (std::string_view routine : {"G-RESET-", "G-CLEAR-"}) {
      r.set(BASE_NAME_BLOCK, std::string(routine) + map);
      r.clear(OPERAND_2);
      callProgram("VKV8");
    }
    return true;
  }
  if (!field.empty()) r.set(BASE_NAME_BLOCK, field);
  return false;
}

}  // namespace vrx
