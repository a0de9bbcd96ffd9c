#include "translate/shared/continued_operands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/name_word.h"
#include "common/records.h"
#include "services/design_skim.h"
#include "translate/shared/continuation_lines.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

struct ListHead {
  std::string_view code, head, connector;
};
constexpr ListHead kListHeads[] = {
    {"M ", "MOVE ", "TO"},       {"+ ", "ADD ", "TO"},         {"+L", "ADD LENGTH OF ", "TO"},
    {"- ", "SUBTRACT ", "FROM"}, {"-L", "SUBTRACT LENGTH OF ", "FROM"}, {"/ ", "DIVIDE ", "INTO"},
    {"/N", "DIVIDE ", "INTO"},   {"/L", "DIVIDE LENGTH OF ", "INTO"},   {"X ", "MULTIPLY ", "BY"},
    {"XE", "MULTIPLY LENGTH OF ", "BY"},
};

// What the condition generator leaves when asked only for the words of a
// condition: its opening words and its relation.
const Field LIST_CONDITION_WORDS = PERFORM_LINE.part(1, 14);
const Field LIST_RELATION_WORDS = PERFORM_LINE.part(46, 16);

bool isListCondition(std::string_view code) {
  for (std::string_view c : {"IF", "OR", "ND", "P$", "A#", "O#"})
    if (code == c) return true;
  return false;
}

// A one-letter literal in quotation marks (the design's cent sign counts as
// one); in apostrophes it is no attribute literal.
bool isQuotedLetter(std::string_view operand, char letter) {
  const std::string_view t = trimRight(operand);
  auto quote = [](char c) { return c == '\x9B' || c == '"'; };
  return t.size() == 3 && quote(t[0]) && quote(t[2]) && t[1] == letter;
}

int indentOf(const GenLinkage& r) {
  const char c = r.ch(LINE_AREA_CODE);
  return c >= '0' && c <= '9' ? c - '0' : 2;
}

// The sequence number of a design record key (its last three bytes, packed),
// or -1 when they hold no clean positive packed number.
long long keySequence(std::string_view key) {
  long long n = 0;
  for (std::size_t i = 11; i < 14; ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    const unsigned high = c >> 4, low = c & 0x0f;
    if (high > 9 || (i < 13 ? low > 9 : low != 0x0f)) return -1;
    n = i < 13 ? n * 100 + high * 10 + low : n * 10 + high;
  }
  return n;
}

}  // namespace

namespace {

class OperandList {
 public:
  explicit OperandList(StatementHost& host) : host_(host), r_(host.records()) {}
  bool run();

 private:
  bool readLine(std::string& line);
  bool nextLineInHandEndsList();
  void nameWordStepAsFetched();
  bool blockContinuationFollows();
  void putLine(std::string_view text);
  void setIndent(int level) { r_.set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9))); }
  std::string buildLine(std::string_view code);
  std::string divideResults(std::string_view code, const std::string& first, const std::string& second);
  bool screenAttributeSource();

  StatementHost& host_;
  const GenLinkage& r_;
  std::string connector_;
  int indent_ = 2;
  bool deeper_ = false;
};

// The next line of the statement source into `line` when it is a
// continuation line of the statement (true); false, `line` empty, when not.
bool OperandList::readLine(std::string& line) {
  const GenLinkage& r = r_;
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  // In a block the line is looked at first: the reader carries out the
  // control lines it passes over, and a control line is no continuation
  // line, so it is left for the block's own loop.
  if (block && !blockContinuationFollows()) {
    line.clear();
    return false;
  }
  host_.callByName("VKV0C         ");
  const Field text = (block ? JLGAT_TEXT : JLGAD_TEXT).part(1, 66);
  const bool atEnd = !r.blank(block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW) || (!block && r.is(JLGAD_RESULT, "E "));
  // Only a continuation line is kept: most statements have none.
  if (atEnd || !r.blank(text.part(1, 2)) || r.blank(text)) {
    line.clear();
    return false;
  }
  line = r.text(text);
  return true;
}

// A procedure statement's next line is mostly still in JLJAD's area, where
// the statement loop's look-ahead read it: the record right after the
// statement's own (its key's sequence number one above, the same file, type,
// owner and kind), found by JLJAD's last request. A line with a code is no
// continuation line, and the check's positioning and read would only find
// it again: the keys and the read counter are left as VKV0B and VKV0C leave
// them (the positioning counts its record twice), without the requests.
bool OperandList::nextLineInHandEndsList() {
  const GenLinkage& r = r_;
  // The reader's screen-text step and a pending PCB name take their own
  // steps; a trace or a converting language, the requests themselves.
  if (r.ch(RECORD_SOURCE_CODE) != 'B' || r.ch(SCREEN_TEXT_SW) == 'H' || r.ch(SCREEN_TEXT_SW) == 'F' ||
      r.ch(JNAME_SEEN_SW) != ' ' || r.ch(XP_PCB_SW) != ' ' || r.ch(DEBUG_WORD) == 'D' ||
      !(r.blank(LANGUAGE_WORD) || r.is(LANGUAGE_WORD, "ENGLISH")))
    return false;
  if (r.ch(JLGAD_OPEN_SW) != '1' || !r.blank(JLGAD_FOUND_SW) || !r.blank(JLGAD_RESULT) || !r.blank(JLGAD_STATUS))
    return false;
  const std::string_view statement = r.text(JLGAB_RECORD_KEY), held = r.text(JLGAD_RECORD_KEY);
  const long long sequence = keySequence(statement);
  if (sequence < 0 || keySequence(held) != sequence + 1 || held.substr(0, 11) != statement.substr(0, 11)) return false;
  // A record of type L and kind R1 may be one the read passes over.
  if ((held[0] == 'L' && held[9] == 'R' && held[10] == '1') || r.blank(JLGAD_TEXT.part(1, 2))) return false;
  // The keys move as they stand: fourteen bytes from field to field.
  static_assert(SAVED_JLGAD_RECORD_KEY.len == 14 && JLGAD_RECORD_KEY.len == 14 && SAVED_JLGAD_KEY.len == 14 &&
                JLGAD_KEY.len == 14 && JLGAB_RECORD_KEY.len == 14);
  moveKey(r, SAVED_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  moveKey(r, SAVED_JLGAD_KEY, JLGAD_KEY);
  moveKey(r, JLGAD_KEY, JLGAB_RECORD_KEY);
  r.setNum(JLGAD_READ_COUNT, (r.num(JLGAD_READ_COUNT) + 3) % (1LL << 32));
  return true;
}

// SUBST-WORD as the reader's name-word step leaves it on the line in
// JLJAD's area, which the put-back has read again as it stands in the file:
// text A, text B, then text B from its third character, each rewritten
// text standing in the line for the next. Only the word is kept: the line
// itself stays as read.
void OperandList::nameWordStepAsFetched() {
  const GenLinkage& r = r_;
  std::array<char, JLGAD_RECORD.len> line;
  r.text(JLGAD_RECORD).copy(line.data(), line.size());
  static constexpr std::pair<std::size_t, std::size_t> kTexts[] = {{18, 30}, {48, 34}, {50, 32}};
  for (const auto& [from, width] : kTexts) {
    const std::string_view text(line.data() + from - 1, width);
    const bool rewritten = text.substr(1, 4) == "NAME" || text.substr(0, 5) == "IT   ";
    if (!rewritten && from != kTexts[2].first) continue;
    r.set(SUBST_WORD, text);
    if (!rewritten) continue;
    substituteNameWord(r);
    r.text(SUBST_WORD).copy(line.data() + from - 1, width);
  }
}

bool OperandList::blockContinuationFollows() { return shared::blockContinuationFollows(host_); }

void OperandList::putLine(std::string_view text) {
  r_.clear(OPERAND_SLOT_1);
  r_.clear(OPERAND_SLOT_2);
  put(host_, text);
}

bool OperandList::run() {
  const GenLinkage& r = r_;
  const std::string code(r.text(STATEMENT_CODE_COPY));
  if (nextLineInHandEndsList()) {
    host_.callByName("VKV0D         ");
    nameWordStepAsFetched();
    r.clear(STATEMENT_DONE_SW);
    return false;
  }
  host_.callByName("VKV0B         ");
  std::string next;
  if (!readLine(next)) {
    host_.callByName("VKV0D         ");
    r.clear(STATEMENT_DONE_SW);
    return false;
  }
  r.set(STATEMENT_DONE_SW, 'X');
  std::string head;
  if (isListCondition(code)) {
    // The condition generator gives the words only while the switch is set.
    host_.callByName("VKVAX         ");
    head = std::string(trimRight(r.text(LIST_CONDITION_WORDS))) + " ";
    connector_ = trimRight(r.text(LIST_RELATION_WORDS));
    r.move(OPERAND_2, PREPARED_OPERAND_3);
  } else {
    for (const ListHead& h : kListHeads)
      if (h.code == code) {
        head = h.head;
        connector_ = h.connector;
      }
  }
  if (code == "M " && r.is(TP_MONITOR_OPTION, "ISPF.") && screenAttributeSource()) {
    // MOVE LOW-VALUES to the map: its reset and clear routines instead.
    host_.callByName("VKV0D         ");
    return true;
  }
  // First lines: the head with operand 1, then operand 2 one level deeper.
  if (code == "OR" || code == "ND" || code == "A#" || code == "O#") setIndent(indentOf(r) - 1);
  indent_ = indentOf(r);
  putLine(head + std::string(trimRight(r.text(BASE_NAME_BLOCK))));
  if (!r.blank(OPERAND_2)) {
    setIndent(indent_ + 1);
    putLine(trimRight(r.text(OPERAND_2.part(1, 40))));
    setIndent(indent_);
  }
  // Each line is written once the line after it is known; the last one
  // takes the terminator.
  for (int lines = 0; lines < 100000; ++lines) {
    const std::string current = next;
    r.set(STATEMENT_LINE, current.substr(0, 64));
    if (readLine(next)) {
      putLine(buildLine(code));
      if (deeper_) {
        deeper_ = false;
        setIndent(indentOf(r) - 1);
      }
      continue;
    }
    host_.callByName("VKV0D         ");
    std::string last = buildLine(code);
    if (code == "IF" || code == "P$") r.clear(SENTENCE_END);
    last.resize(71, ' ');
    last += r.ch(SENTENCE_END);
    // Joined: the blanks between the text and the terminator go.
    const long long limit = r.num(SQUEEZE_LIMIT);
    r.set(TEXT_WORK, last);
    r.setNum(SQUEEZE_LIMIT, 72);
    r.set(LINE_SOURCE_SW, 'J');
    putLine(last);
    r.setNum(SQUEEZE_LIMIT, limit);
    break;
  }
  deeper_ = false;
  int indent = indent_;
  if (isListCondition(code)) ++indent;
  if (code == "IF" || code == "P$") {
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
std::string OperandList::buildLine(std::string_view code) {
  const GenLinkage& r = r_;
  if (r.is(SCREEN_TEXT_SW, "H") || r.is(SCREEN_TEXT_SW, "F")) {
    // A heading or footing operand may be a special register.
    r.move(SUBST_WORD, STATEMENT_OPERAND_2);  // alias PREFIX-NAME
    r.set(REQUEST_CHAR_7, '2');
    host_.callByName("VKVXZA        ");
  }
  const std::string first(trimRight(r.text(STATEMENT_OPERAND_1)));
  const std::string second(trimRight(r.text(STATEMENT_OPERAND_2)));
  r.set(BASE_NAME_BLOCK, first);
  r.set(OPERAND_2, second);
  std::string pending;
  if (!first.empty()) {
    if (indentOf(r) != indent_) setIndent(indent_);
    pending = connector_ + " " + first;
    if (!second.empty()) {
      putLine(pending);
      setIndent(indentOf(r) + 1);
      deeper_ = true;
      pending = second;
    }
  } else {
    deeper_ = false;
    if (!second.empty()) {
      setIndent(indentOf(r) + 1);
      deeper_ = true;
      pending = second;
    }
  }
  const bool divide = code == "/ " || code == "/N";
  if (!first.empty() && divide) {
    putLine(pending);
    if (deeper_) {
      deeper_ = false;
      setIndent(indentOf(r) - 1);
    }
    return divideResults(code, first, second);
  }
  return pending;
}

// DIVIDE with a result: GIVING the result (ROUNDED for "/ " without a second
// operand), the second operand one level deeper, and REMAINDER into the
// program's remainder field as the line still to be put.
std::string OperandList::divideResults(std::string_view code, const std::string& first, const std::string& second) {
  const GenLinkage& r = r_;
  putLine("GIVING " + first + (code == "/ " && second.empty() ? " ROUNDED" : ""));
  if (!second.empty()) {
    setIndent(indentOf(r) + 1);
    putLine(code == "/ " ? second + " ROUNDED" : second);
    setIndent(indentOf(r) - 1);
  }
  return "REMAINDER " + std::string(trimRight(r.text(WNAME_PREFIX))) + "-REMAINDER";
}

// Screen attributes moved under ISPF become the program's attribute
// fields; MOVE LOW-VALUES to the map performs its reset and clear routines
// (true: the statement is complete).
bool OperandList::screenAttributeSource() {
  const GenLinkage& r = r_;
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
      host_.callByName("VKV8          ");
    }
    return true;
  }
  if (!field.empty()) r.set(BASE_NAME_BLOCK, field);
  return false;
}

}  // namespace

bool continuedOperandList(StatementHost& host) {
  return OperandList(host).run();
}

}  // namespace vrx::shared
