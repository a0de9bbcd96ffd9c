#include "statements/record_types.h"

#include <algorithm>
#include <cstdlib>

#include "common/design_key.h"
#include "common/sentence_state.h"

namespace vrx {

namespace {

constexpr uint32_t kFileEntries = 9;
constexpr uint32_t kFileEntryWidth = 13;
constexpr uint32_t kAccessEntryWidth = 193;
constexpr std::size_t kTypeNameInKey = 24;
// The file table: RECORD-TYPE-FILES-SW (the driver's RECORD-HEADER-SW
// byte), FILE-TABLE-INDEX (the driver's LINE-NUMBER-COUNT) and the entries
// of unit name (5) ... file flag (13) (LINE-NUMBER-ENTRY).
const Field& kTableInUse = RECORD_HEADER_SW;
const Field& kFileTableIndex = LINE_NUMBER_COUNT;

std::string_view word(std::string_view text, std::size_t from, std::size_t width) {
  return from < text.size() ? text.substr(from, width) : std::string_view{};
}

bool numericValue(std::string_view value) {
  const std::string_view digits = value.substr(0, value.find(' '));
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool RecordTypeWriter::sequenceCheckSite() const {
  const char* value = std::getenv("VRX_SITE_VALUE_1");
  return value != nullptr && !isBlank(value) && std::string_view(value).size() <= SITE_OPTION.len &&
         lk().is(SITE_OPTION, value);
}

std::string RecordTypeWriter::sequenceCheckRoutine() {
  const char* value = std::getenv("VRX_SITE_SEQ_CHECK_ROUTINE");
  if (value == nullptr || isBlank(value) || std::string_view(value).size() > 8) return "VE000600";
  return value;
}

bool RecordTypeWriter::keyedVsam() const {
  if (lk().ch(FILE_KEYS_SW) != 'X') return false;
  for (std::string_view k : {"VI", "VS", "RR", "RS"})
    if (lk().is(ACCESS_KIND, k)) return true;
  return false;
}

void RecordTypeWriter::stepLevel(int by) {
  const char level = lk().ch(LINE_AREA_CODE);
  if ((by > 0 && level < '9') || (by < 0 && level > '0')) lk().set(LINE_AREA_CODE, static_cast<char>(level + by));
}

void RecordTypeWriter::putJoined(std::string_view text) {
  lk().setNum(SQUEEZE_LIMIT, TEXT_WORK.len);
  lk().set(TEXT_WORK, text);
  lk().set(LINE_SOURCE_SW, 'J');  // PUT-MODE
  putLine();
}

bool RecordTypeWriter::sentenceEndsHere() const { return sentenceEnds(lk().ch(SENTENCE_END)); }

void RecordTypeWriter::endSentence() {
  lk().set(SENTENCE_END, '.');
  closeSentenceWhenEnded(lk());
}

void RecordTypeWriter::moveStatement(std::string_view from, std::string_view to, char end) {
  // The operands are built here: no subscript of the caller's statement.
  lk().clear(SUBSCRIPT_1);
  lk().clear(SUBSCRIPT_2);
  lk().set(BASE_NAME_BLOCK, from);
  lk().set(OPERAND_2, to.substr(0, OPERAND_2.len));
  lk().set(SENTENCE_END, end);
  call("VKV1          ");
}

void RecordTypeWriter::statusMove(std::string_view value, char end) {
  moveStatement(value, std::string(trimRight(jPrefix())) + "-STATUS", end);
}

std::string RecordTypeWriter::accessSuffix() {
  lk().set(ACCESS_LOOKUP_NAME, lk().text(GNAME_PREFIX));
  call("VKRGX2        ");
  if (!lk().blank(ACCESS_LOOKUP_STATUS)) return "-C";
  const auto index = static_cast<uint32_t>(lk().num(ACCESS_ENTRY_INDEX));
  // ACCESS-SUFFIX: the suffix character and the first 19 characters of the
  // entry's record-area name.
  std::string suffix = "-" + std::string(lk().text(ACCESS_ENTRY.entry(index, kAccessEntryWidth).part(172, 19)));
  if (isBlank(suffix.substr(1))) return "";
  return std::string(trimRight(suffix));
}

std::string_view RecordTypeWriter::accessCode() const {
  const auto index = static_cast<uint32_t>(std::clamp<long long>(lk().num(ACCESS_ENTRY_INDEX), 1, 200));
  return lk().text(ACCESS_ENTRY_KIND.entry(index, kAccessEntryWidth));
}

// The table is searched from its first entry on every lookup: a stale
// index (the entry count the data-structure pass leaves, a "not found")
// never hides an entry.
long long RecordTypeWriter::lookupFile() {
  long long found = kNoFileEntry;
  if (lk().ch(kTableInUse) == 'X') {
    for (uint32_t k = 1; k <= kFileEntries; ++k) {
      const std::string_view name = lk().text(LINE_NUMBER_ENTRY.entry(k, kFileEntryWidth).part(1, 5));
      if (isBlank(name)) break;
      if (name == lk().text(GNAME_PREFIX)) {
        found = k;
        break;
      }
    }
  }
  lk().setNum(kFileTableIndex, found);
  return found;
}

void RecordTypeWriter::prepareRecordTypes() {
  typesLoaded_ = false;
  if (loadCache_.empty()) loadCache_ = std::string(8, ' ');
  if (loadCache_ == padded(unitName(), 8)) return;
  const long long index = lookupFile();
  if (index >= kNoFileEntry || isBlank(unitName())) return;
  fileFlagCopy_ = lk().ch(LINE_NUMBER_ENTRY.entry(static_cast<uint32_t>(index), kFileEntryWidth).part(13, 1));
  typesLoaded_ = true;
  loadRecordTypes();
}

void RecordTypeWriter::loadRecordTypes() {
  types_.clear();
  inDescription_ = false;
  m1Type_ = false;
  keySlot_ = 0;
  keyStored_ = false;
  generatedNames_ = 0;
  lk().setNum(RECORD_TYPE_COUNT, 0);
  lk().setNum(RECORD_TYPE_LOOP, 0);
  lk().setNum(CURRENT_RECORD_TYPE, 0);

  // The caller's JLJAD position: its key, start switch and current record.
  const std::string savedKey(lk().text(JLGAD_KEY));
  const std::string savedRecord(lk().text(JLGAD_RECORD));
  const char savedStart = lk().ch(JLGAD_START_SW);
  const char savedFound = lk().ch(JLGAD_FOUND_SW);

  setDesignKey(lk(), JLGAD_KEY, 'K', unitName() + "   ", "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW)) {
    loadCache_ = std::string(8, ' ');
  } else {
    loadCache_ = padded(unitName(), 8);
    lk().set(JLGAD_START_SW, 'N');
    // The first X3 record only shows that the unit has them; the group is
    // finite, so the reads end with it.
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW)) break;
      interpret(lk().text(JLGAD_TEXT.part(1, 66)));
    }
  }
  lk().setNum(RECORD_TYPE_COUNT, static_cast<long long>(types_.size()));

  lk().set(JLGAD_KEY, std::string_view(savedRecord).substr(1, JLGAD_KEY.len));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_RECORD, savedRecord);
  lk().set(JLGAD_KEY, savedKey);
  lk().set(JLGAD_START_SW, savedStart);
  lk().set(JLGAD_FOUND_SW, savedFound);
}

void RecordTypeWriter::interpret(std::string_view text) {
  const std::string_view code = word(text, 0, 2);
  const std::string_view name = word(text, 2, 30);
  const std::string_view rest = word(text, 32, 34);
  if (code == "MR" || code == "M1") {
    inDescription_ = true;
    m1Type_ = code == "M1";
    keySlot_ = 0;
    keyStored_ = false;
    if (isBlank(name)) {
      ++generatedNames_;
      std::string number = std::to_string(generatedNames_ % 1000);
      pendingName_ = "R" + std::string(3 - number.size(), '0') + number;
    } else {
      pendingName_ = padded(name, 30);
    }
    return;
  }
  if (code == "M2") {
    if (inDescription_ && keySlot_ > 0 && !types_.empty()) types_.back().code = padded(word(name, 0, 6), 6);
    inDescription_ = false;
    return;
  }
  if (code == "W$" || code == "**" || code == "* " || code == " *") return;
  if (code == "  " && trimRight(name) == "MKEY") {
    keyStored_ = false;
    if (!inDescription_ || keySlot_ >= static_cast<int>(kKeysPerType)) return;  // a sixth key is ignored
    if (keySlot_ == 0) {
      if (types_.size() >= kTypeLimit) return;
      types_.push_back(RecordType{});
      types_.back().name = pendingName_;
      if (m1Type_) types_.back().m1Flag = 'N';
    }
    types_.back().keys[static_cast<std::size_t>(keySlot_)].name = padded(word(rest, 0, 30), 30);
    ++keySlot_;
    keyStored_ = true;
    return;
  }
  if (code == "  " && (trimRight(name) == "VA" || trimRight(name) == "VALUE")) {
    if (inDescription_ && keyStored_ && !types_.empty())
      types_.back().keys[static_cast<std::size_t>(keySlot_ - 1)].value = padded(word(rest, 0, 24), 24);
    return;
  }
  inDescription_ = false;
}

RecordTypeWriter::Condition RecordTypeWriter::conditionOf(const Key& key, bool first, bool read, bool compact) const {
  const bool cicsOnline = lk().ch(TP_PROGRAM_SW) == 'X' && lk().is(TP_MONITOR_OPTION, "CICS.");
  const std::string unit = unitName();
  const std::string j = jPrefix();
  const std::string w(lk().text(WNAME_PREFIX));
  std::string prefix = cicsOnline ? unit : read ? j : unit;
  // A name is the prefix, "-" and its first 24 characters; a name that
  // begins with the word WNAME takes the W-class prefix in its place.
  auto prefixed = [&](std::string_view name, std::string& usedPrefix) {
    if (name.substr(0, 5) == "WNAME") {
      usedPrefix = w;
      return std::string(trimRight(w + std::string(name.substr(5, kTypeNameInKey))));
    }
    usedPrefix = prefix;
    return std::string(trimRight(prefix + "-" + std::string(name.substr(0, kTypeNameInKey))));
  };
  Condition c;
  std::string used;
  c.regName = prefixed(key.name, used);
  c.regPrefix = used;
  // QUALIFY-W-SW is never set by this toolset: only the file flag selects
  // the plain word.
  const bool plain = fileFlagCopy_ == 'X';
  c.keyWord = plain ? "R@@@@@" : "R@@@@C";
  if (first && compact) {
    for (const std::string& p : {unit, j}) {
      if (!isBlank(p) && std::string_view(key.name).substr(0, 5) == p) {
        c.regName = trimRight(key.name);
        c.regPrefix = p;
        c.keyWord = "R@@@@C";
        break;
      }
    }
  }
  const std::string_view value = trimRight(key.value);
  if (value.empty()) return c;
  if (numericValue(key.value)) {
    c.value = value;
  } else if (value[0] == '"' || value[0] == '\'') {
    c.value = value;
    for (char& ch : c.value)
      if (ch == '"' || ch == '\'') ch = '!';
  } else {
    std::string valuePrefix;
    const std::string name = prefixed(value, valuePrefix);
    if (plain) {
      c.valueRegName = name;
      c.valuePrefix = valuePrefix;
      c.value = "B@@@@@";
    } else {
      c.value = name;
    }
  }
  return c;
}

void RecordTypeWriter::conditionLine(const RecordType& t, bool read, bool compact) {
  const std::string savedStatement(lk().text(STATEMENT_LINE));
  for (std::size_t k = 0; k < kKeysPerType; ++k) {
    const Key& key = t.keys[k];
    if (isBlank(key.name)) break;
    const Condition c = conditionOf(key, k == 0, read, compact);
    if (k > 0) lk().set(STATEMENT_CODE, "ND");
    lk().set(RECORD_PREFIX, c.regPrefix);  // NAME-REG-PREFIX
    lk().set(RECORD_NAME, c.regName);      // NAME-REG-NAME
    lk().set(SECOND_PREFIX, c.valuePrefix);
    lk().set(SECOND_NAME, c.valueRegName);
    lk().clear(SUBSCRIPT_1);
    lk().clear(SUBSCRIPT_2);
    lk().set(BASE_NAME_BLOCK, c.keyWord);
    lk().set(OPERAND_2, c.value.empty() ? "" : "EQ");
    lk().set(PREPARED_OPERAND_3, c.value);
    call("VKVAX         ");
  }
  lk().set(STATEMENT_LINE, savedStatement);
}

void RecordTypeWriter::chainStatusMove(const ChainStatement& s) {
  std::string value;
  const std::string_view clause = trimRight(s.clause);
  if (s.read) {
    if (clause == " AT END") value = "!E !";
    else if (clause == " INVALID KEY") value = "!NF!";
  } else {
    // The dialect option carries its period; the word alone means the same.
    bool counting = lk().is(DIALECT_OPTION, "MBP-COBOL.") || lk().is(DIALECT_OPTION, "MBP-COBOL");
    for (std::string_view k : {"VS", "SEQ", "RS", "TAPE", "CARD", "DSKET"})
      if (lk().is(ACCESS_KIND, k)) counting = true;
    if (lk().is(OPERAND_2, "SEQ")) value.clear();
    else if (counting) value = "ZEROS";
    else if (clause == " INVALID KEY") value = "!IK!";
  }
  if (value.empty()) return;
  stepLevel(+1);
  // Inside the chain the move ends no sentence: the ELSE of the next type
  // still belongs to the IF.
  statusMove(value, ' ');
  stepLevel(-1);
}

void RecordTypeWriter::recordTypeChain(const ChainStatement& s) {
  if (lk().is(OPERAND_2, "ID")) return;
  if (!variableFormat() || isBlank(unitName()) || lookupFile() >= kNoFileEntry) return;
  const std::string savedKeyword(lk().text(OPERAND_2));
  const char savedEnd = lk().ch(SENTENCE_END);
  ChainStatement st = s;
  if (trimRight(st.clause) == ".") st.clause.clear();
  const std::string j(trimRight(jPrefix()));
  const std::string unit(trimRight(unitName()));
  const std::size_t count = std::min(types_.size(), kTypeLimit);
  for (std::size_t i = 0; i < count; ++i) {
    const RecordType& t = types_[i];
    lk().setNum(CURRENT_RECORD_TYPE, static_cast<long long>(i + 1));
    lk().setNum(RECORD_TYPE_LOOP, static_cast<long long>(i + 1));
    lk().set(OPERAND_2, savedKeyword);
    if (i > 0) {
      const char mode = lk().ch(LINE_SOURCE_SW);
      lk().clear(LINE_SOURCE_SW);
      call("VKVPX         ");
      lk().set(LINE_SOURCE_SW, mode);
    }
    const std::string typeName(trimRight(std::string_view(t.name).substr(0, kTypeNameInKey)));
    if (st.read) {
      if (i == 0 && trimRight(st.clause) != " AT END") {
        std::string line = st.verb + " " + j;
        if (!isBlank(st.positioning)) line += " " + std::string(trim(st.positioning));
        putJoined(line);
        if (st.keyedRead) {
          stepLevel(+1);
          putWithOperand("KEY IS % ", lk().text(KEY_DATA_NAME));
          stepLevel(-1);
        }
        if (!isBlank(st.clause)) {
          putText(trim(st.clause));
          lk().set(OPERAND_2, savedKeyword);
          chainStatusMove(st);
        }
      }
      conditionLine(t, true, st.compact);
      moveStatement(j + "-" + typeName, unit + "-" + typeName, ' ');
    } else {
      conditionLine(t, false, st.compact);
      putJoined(st.verb + " " + j + "-" + typeName + " FROM " + unit + "-" + typeName);
      stepLevel(+1);
      if (!isBlank(st.clause)) putText(trim(st.clause));
      lk().set(OPERAND_2, savedKeyword);
      chainStatusMove(st);
      stepLevel(-1);
    }
  }
  if (count > 0) {
    const char mode = lk().ch(LINE_SOURCE_SW);
    lk().clear(LINE_SOURCE_SW);
    call("VKVPX         ");
    lk().set(LINE_SOURCE_SW, mode);
  }
  lk().set(OPERAND_2, savedKeyword);
  lk().set(SENTENCE_END, savedEnd);
}

}  // namespace vrx
