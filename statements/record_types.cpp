#include "statements/record_types.h"

#include <algorithm>
#include <cstdlib>

#include "common/sentence_state.h"

namespace vrx {

namespace {

constexpr uint32_t kAccessEntryWidth = 193;
constexpr std::size_t kTypeNameInKey = RecordTypeTable::kTypeNameInKey;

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

long long RecordTypeWriter::lookupFile() { return RecordTypeTable::lookupFile(lk()); }

void RecordTypeWriter::prepareRecordTypes() {
  typesLoaded_ = table_.prepare(lk(), [this](std::string_view callName) { call(callName); });
}

void RecordTypeWriter::conditionLine(const RecordTypeTable::RecordType& t, bool read, bool compact) {
  const std::string savedStatement(lk().text(STATEMENT_LINE));
  for (std::size_t k = 0; k < RecordTypeTable::kKeysPerType; ++k) {
    const RecordTypeTable::Key& key = t.keys[k];
    if (isBlank(key.name)) break;
    const RecordTypeTable::Condition c = table_.conditionOf(lk(), key, k == 0, read, compact);
    if (k > 0) lk().set(STATEMENT_CODE, "ND");
    RecordTypeTable::setRegisters(lk(), c);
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
  const auto& types = table_.types();
  const std::size_t count = std::min(types.size(), RecordTypeTable::kTypeLimit);
  for (std::size_t i = 0; i < count; ++i) {
    const RecordTypeTable::RecordType& t = types[i];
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
