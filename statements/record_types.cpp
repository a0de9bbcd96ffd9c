/*
 * Turns a READ or WRITE on a file with several record layouts into a chain of conditions and
 * statements, one branch per record type, and supplies smaller steps for the generators.
 * prepareRecordTypes fills the table that recordTypeChain then hands to a short-lived
 * RecordTypeChain, so it has to run first. Operands travel to the called programs in shared
 * linkage fields, which one step overwrites for the next; the chain therefore keeps the caller's
 * OPERAND-2 and SENTENCE-END and puts them back.
 */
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
  // A name of more than 8 characters is not cut but replaced by the default, just like a blank
  // one.
  if (value == nullptr || isBlank(value) || std::string_view(value).size() > 8) return "VE000600";
  return value;
}

bool RecordTypeWriter::keyedVsam() const {
  if (lk().ch(FILE_KEYS_SW) != 'X') return false;
  for (std::string_view k : {"VI", "VS", "RR", "RS"})
    if (lk().is(ACCESS_KIND, k)) return true;
  return false;
}

void RecordTypeChain::putJoined(const GenLinkage& lk, const RecordTypeTable::Call& call, std::string_view text) {
  lk.setNum(SQUEEZE_LIMIT, TEXT_WORK.len);
  lk.set(TEXT_WORK, text);
  lk.set(LINE_SOURCE_SW, 'J');  // PUT-MODE
  call("VKIO    PJLGAZ");
}

void RecordTypeWriter::putJoined(std::string_view text) {
  RecordTypeChain::putJoined(lk(), [this](std::string_view name) { call(name); }, text);
}

bool RecordTypeWriter::sentenceEndsHere() const { return sentenceEnds(lk().ch(SENTENCE_END)); }

void RecordTypeWriter::endSentence() {
  lk().set(SENTENCE_END, '.');
  closeSentenceWhenEnded(lk());
}

void RecordTypeChain::moveStatement(const GenLinkage& lk, const RecordTypeTable::Call& call, std::string_view from,
                                    std::string_view to, char end) {
  // The operands are built here: no subscript of the caller's statement.
  lk.clear(SUBSCRIPT_1);
  lk.clear(SUBSCRIPT_2);
  lk.set(BASE_NAME_BLOCK, from);
  lk.set(OPERAND_2, to.substr(0, OPERAND_2.len));
  lk.set(SENTENCE_END, end);
  call("VKV1          ");
}

void RecordTypeWriter::moveStatement(std::string_view from, std::string_view to, char end) {
  RecordTypeChain::moveStatement(lk(), [this](std::string_view name) { call(name); }, from, to, end);
}

void RecordTypeWriter::statusMove(std::string_view value, char end) {
  moveStatement(value, std::string(trimRight(jPrefix())) + "-STATUS", end);
}

std::string RecordTypeWriter::accessSuffix() {
  lk().set(ACCESS_LOOKUP_NAME, lk().text(GNAME_PREFIX));
  call("VKRGX2        ");
  if (!lk().blank(ACCESS_LOOKUP_STATUS)) return "-C";
  // The index is used only after the status test: on a hit VKRGX2 leaves 1-199, on a miss 200,
  // which is no match.
  const auto index = static_cast<uint32_t>(lk().num(ACCESS_ENTRY_INDEX));
  // ACCESS-SUFFIX: the suffix character and the first 19 characters of the
  // entry's record-area name.
  std::string suffix = "-" + std::string(lk().text(ACCESS_ENTRY.entry(index, kAccessEntryWidth).part(172, 19)));
  if (isBlank(suffix.substr(1))) return "";
  return std::string(trimRight(suffix));
}

std::string_view RecordTypeWriter::accessCode() const {
  // The clamp keeps the subscript within entries 1-200 whatever the index field holds; 0, for
  // instance, reads entry 1.
  const auto index = static_cast<uint32_t>(std::clamp<long long>(lk().num(ACCESS_ENTRY_INDEX), 1, 200));
  return lk().text(ACCESS_ENTRY_KIND.entry(index, kAccessEntryWidth));
}

long long RecordTypeWriter::lookupFile() { return RecordTypeTable::lookupFile(lk()); }

void RecordTypeWriter::prepareRecordTypes() {
  typesLoaded_ = table_.prepare(lk(), [this](std::string_view callName) { call(callName); });
}

void RecordTypeWriter::recordTypeChain(const ChainStatement& s) {
  RecordTypeChain(lk(), table_, [this](std::string_view name) { call(name); }).write(s);
}

void RecordTypeChain::put(std::string_view templ, std::string_view operand) {
  lk_.set(TEMPLATE_LINE, templ);
  if (!operand.empty()) lk_.set(OPERAND_SLOT_1, operand);
  call_("VKIO    PJLGAZ");
}

// The ELSE between two types, written by VKVPX outside join mode.
void RecordTypeChain::elseLine() {
  const char mode = lk_.ch(LINE_SOURCE_SW);
  lk_.clear(LINE_SOURCE_SW);
  call_("VKVPX         ");
  lk_.set(LINE_SOURCE_SW, mode);
}

void RecordTypeChain::conditionLine(const RecordTypeTable::RecordType& t, bool read, bool compact) {
  // An owned copy: a view would follow whatever the steps below write into the field, and the
  // restore at the end would change nothing.
  const std::string savedStatement(lk_.text(STATEMENT_LINE));
  for (std::size_t k = 0; k < RecordTypeTable::kKeysPerType; ++k) {
    const RecordTypeTable::Key& key = t.keys[k];
    // Keys are filled from the front, so the first blank name ends the list. A type whose first
    // key is blank gets no condition at all.
    if (isBlank(key.name)) break;
    const RecordTypeTable::Condition c = table_.conditionOf(lk_, key, k == 0, read, compact);
    if (k > 0) lk_.set(STATEMENT_CODE, "ND");
    RecordTypeTable::setRegisters(lk_, c);
    lk_.clear(SUBSCRIPT_1);
    lk_.clear(SUBSCRIPT_2);
    lk_.set(BASE_NAME_BLOCK, c.keyWord);
    // A condition without a value goes out as its key word alone, with no "EQ" and an empty third
    // operand.
    lk_.set(OPERAND_2, c.value.empty() ? "" : "EQ");
    lk_.set(PREPARED_OPERAND_3, c.value);
    call_("VKVAX         ");
  }
  lk_.set(STATEMENT_LINE, savedStatement);
}

void RecordTypeChain::statusMove(const Statement& s) {
  std::string value;
  // Only the right end is trimmed, so the clause must arrive with its leading blank: a read clause
  // "AT END" without it matches nothing and writes no move.
  const std::string_view clause = trimRight(s.clause);
  if (s.read) {
    if (clause == " AT END") value = "!E !";
    else if (clause == " INVALID KEY") value = "!NF!";
  } else {
    // The dialect option carries its period; the word alone means the same.
    bool counting = lk_.is(DIALECT_OPTION, "MBP-COBOL.") || lk_.is(DIALECT_OPTION, "MBP-COBOL");
    for (std::string_view k : {"VS", "SEQ", "RS", "TAPE", "CARD", "DSKET"})
      if (lk_.is(ACCESS_KIND, k)) counting = true;
    // The order decides: "SEQ" in OPERAND-2 suppresses the move, and ZEROS goes before the clause.
    // A WRITE with " INVALID KEY" on a VS file therefore moves ZEROS; with no counting dialect or
    // access kind it moves "!IK!".
    if (lk_.is(OPERAND_2, "SEQ")) value.clear();
    else if (counting) value = "ZEROS";
    else if (clause == " INVALID KEY") value = "!IK!";
  }
  if (value.empty()) return;
  LineWriter::stepLevelOf(lk_, +1);
  // Inside the chain the move ends no sentence: the ELSE of the next type
  // still belongs to the IF.
  moveStatement(lk_, call_, value, std::string(trimRight(lk_.text(JNAME_PREFIX))) + "-STATUS", ' ');
  LineWriter::stepLevelOf(lk_, -1);
}

std::size_t RecordTypeChain::write(const Statement& s) {
  if (lk_.is(OPERAND_2, "ID")) return 0;
  if (lk_.ch(RECORD_FORMAT) != 'V' || lk_.blank(GNAME_PREFIX) ||
      RecordTypeTable::lookupFile(lk_) >= RecordTypeTable::kNoFileEntry)
    return 0;
  // conditionLine and moveStatement use OPERAND-2 for operands of their own. The keyword is kept
  // here and put back before each statusMove, which tests it.
  const std::string savedKeyword(lk_.text(OPERAND_2));
  const char savedEnd = lk_.ch(SENTENCE_END);
  Statement st = s;
  // A clause that is only a period counts as none; otherwise the period would be put as a line of
  // its own inside the chain.
  if (trimRight(st.clause) == ".") st.clause.clear();
  const std::string j(trimRight(lk_.text(JNAME_PREFIX)));
  const std::string unit(trimRight(lk_.text(GNAME_PREFIX)));
  const auto& types = table_.types();
  const std::size_t count = std::min(types.size(), RecordTypeTable::kTypeLimit);
  for (std::size_t i = 0; i < count; ++i) {
    const RecordTypeTable::RecordType& t = types[i];
    // The table is indexed from 0, the linkage counters from 1.
    lk_.setNum(CURRENT_RECORD_TYPE, static_cast<long long>(i + 1));
    lk_.setNum(RECORD_TYPE_LOOP, static_cast<long long>(i + 1));
    lk_.set(OPERAND_2, savedKeyword);
    if (i > 0) elseLine();
    const std::string typeName(trimRight(std::string_view(t.name).substr(0, kTypeNameInKey)));
    if (st.read) {
      // The READ is written once, ahead of the first condition, since the types only decide where
      // the record is moved. With " AT END" neither the READ nor its status move is written here,
      // only the conditions and moves.
      if (i == 0 && trimRight(st.clause) != " AT END") {
        std::string line = st.verb + " " + j;
        if (!isBlank(st.positioning)) line += " " + std::string(trim(st.positioning));
        putJoined(lk_, call_, line);
        if (st.keyedRead) {
          LineWriter::stepLevelOf(lk_, +1);
          put("KEY IS % ", lk_.text(KEY_DATA_NAME));
          LineWriter::stepLevelOf(lk_, -1);
        }
        if (!isBlank(st.clause)) {
          put(trim(st.clause));
          lk_.set(OPERAND_2, savedKeyword);
          statusMove(st);
        }
      }
      conditionLine(t, true, st.compact);
      // The direction is the reverse of the write branch. With J prefix P, unit Q and type CUST, a
      // read moves P-CUST to Q-CUST, while a write puts "WRITE P-CUST FROM Q-CUST".
      moveStatement(lk_, call_, j + "-" + typeName, unit + "-" + typeName, ' ');
    } else {
      conditionLine(t, false, st.compact);
      putJoined(lk_, call_, st.verb + " " + j + "-" + typeName + " FROM " + unit + "-" + typeName);
      LineWriter::stepLevelOf(lk_, +1);
      if (!isBlank(st.clause)) put(trim(st.clause));
      lk_.set(OPERAND_2, savedKeyword);
      statusMove(st);
      LineWriter::stepLevelOf(lk_, -1);
    }
  }
  // Each type ends up with one ELSE after it: for three types the loop writes two and this call
  // the third. An empty table writes none.
  if (count > 0) elseLine();
  lk_.set(OPERAND_2, savedKeyword);
  // The moves inside the chain left a blank here; the caller's own sentence end must come back for
  // the code that closes the statement.
  lk_.set(SENTENCE_END, savedEnd);
  return count;
}

}  // namespace vrx
