// VKSEX's SQL statements: the designer's statement text of the object's
// "R1" records after its marker record, copied word by word into generated
// lines (table names qualified with their owner, EXPLAIN blocks numbered,
// the host variables of a FETCH ... INTO collected for the row table),
// between the blocks that supply the EXEC SQL frame and the status
// handling.
#include <string>
#include <vector>

#include "common/design_key.h"
#include "dbaccess/vksex.h"
#include "platform/console/console.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;
constexpr uint32_t kSqlTables = 50;
constexpr uint32_t kFetchLines = 200;  // lines of the INTO list kept

std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\0')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\0') ++j;
    if (j > i) words.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

std::string underscored(std::string s) {
  for (char& c : s)
    if (c == '-') c = '_';
  return s;
}

bool isMarker(std::string_view text) {
  for (std::string_view m : {"*SELECT", "*SELECT*", "*CURSOR", "*CURSOR*", "*INSERT", "*UPDATE", "*DELETE", "*EXPERT"})
    if (equalsPadded(text.substr(32, 34), m)) return true;
  return false;
}
}  // namespace

bool VKSEX::sqlStatement() {
  const std::string code(lk().text(NUMBER_WORK_2));  // ACCESS-VERB-CODE
  if (code == "CC" || code == "CO") {
    clauseLines();
    return true;
  }
  // The object's table name from the SQL table list.
  const std::string_view area = lk().text(entryField(access_entry::kAreaWord));
  lk().set(MISC4_VALUE, "NOT_IN_TABLE");  // SQL-TABLE-NAME
  for (uint32_t n = 1; n <= kSqlTables; ++n) {
    lk().setNum(SQL_TABLE_INDEX, n);
    const Field entry = TV_TABLE.entry(n, TV_TABLE.len);
    if (lk().text(entry).substr(0, 5) != area) continue;
    lk().set(MISC4_VALUE, lk().text(entry).substr(5, 30));
    break;
  }
  lk().set(MISC4_VALUE, underscored(std::string(lk().text(MISC4_VALUE))));
  lk().clear(LINE_SOURCE_SW);  // PUT-MODE
  const std::string name(lk().text(entryField(access_entry::kObjectName)));
  lk().set(MISC2_VALUE, name);               // BLOCK-TEXT-1
  lk().set(MISC3_VALUE, underscored(name));  // BLOCK-TEXT-2

  std::string_view opening;
  if (code == "FK") opening = "XP611";
  if (code == "FN" || code == "FA") opening = "XP615";
  if (code == "SK") opening = "XP626";
  if (code == "AK") opening = "XP628";
  if (code == "AX") opening = "AX001";
  if (code == "DK") opening = "XP630";
  if (code == "SK" || code == "AK" || code == "AX" || code == "DK") lk().set(MISC3_VALUE, lk().text(MISC4_VALUE));
  if (!opening.empty()) block(opening);

  // The marker record of the statement.
  const bool strict = lk().is(DEBUG_WORD, "NEBGEN");
  std::string_view wanted;
  if (code == "FK") wanted = "*SELECT";
  if (code == "FN" || code == "FA") wanted = "*CURSOR";
  if (code == "AK") wanted = "*INSERT";
  if (code == "DK") wanted = "*DELETE";
  if (code == "SK") wanted = "*UPDATE";
  if (code == "AX") wanted = "*EXPERT";
  objectKey("R1");
  lk().set(JLGAD_START_SW, '1');
  bool found = false;
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (!isMarker(text) || text.substr(0, 18) != std::string_view(name).substr(0, 18) || !isBlank(name.substr(18)))
      continue;
    if (strict && !equalsPadded(text.substr(32, 34), wanted)) continue;
    found = true;
    break;
  }
  if (opening.empty()) {
    // No SQL form stands for the code (UNLOAD TABLE, SORT, a VERIFY code
    // ...): the object's text would stand in the program without its EXEC
    // SQL frame.
    noStatementFor("SQL STATEMENT");
  } else if (!found) {
    lk().setNum(RETURN_CODE_OVERRIDE, 4000);  // alias SQL-LINE-LIMIT: the run ends with this code
    block("XP633");
  } else {
    lk().set(SQL_NAME_SAVE, lk().text(JLGAD_TEXT).substr(0, 18));
    const std::string marker(lk().text(JLGAD_TEXT).substr(32, 8));  // SQL-MARKER
    const char indentSave = lk().ch(LINE_AREA_CODE);                // INDENT-SAVE
    copySqlText(marker);
    lk().set(LINE_AREA_CODE, indentSave);

    std::string_view closing;
    if (code == "FK") closing = "XP612";
    if (code == "SK") closing = "XP627";
    if (code == "AK") closing = "XP629";
    if (code == "AX") closing = "AX002";
    if (code == "DK") closing = "XP631";
    if (!closing.empty()) block(closing);
    if (code == "FN" || code == "FA") fetchRows();
  }
  // The statement ends its sentence. Its last line is the designer's
  // text or a block's line, which carries no period of its own: the open
  // entry test is closed here, or the next entry would stand inside it.
  lk().set(SENTENCE_END, '.');
  if (!lk().is(CONDITION_DEPTH, "00")) callProgram("VKWXX");
  lk().set(STATEMENT_LINE, "ES");
  callProgram("VKVXY");
  clauseLines();
  return true;
}

// The statement's records up to the next marker or the end of the group.
void VKSEX::copySqlText(const std::string& marker) {
  lk().clear(FETCH_INTO_TABLE.part(1, FETCH_INTO_TABLE.len * 300));
  lk().set(FETCH_INTO_INDEX, "001");
  lk().set(FETCH_OUTPUT_INDEX, "000");
  bool fetch = false, fromList = false, comma = false, selectSeen = false;
  bool intoPending = false, qualifyNext = false;
  const bool explain = lk().is(EXPLAIN_OPTION, "EXPLAIN");
  const auto explainBlock = [&] {
    if (!explain || equalsPadded(marker, "*EXPERT")) return;
    explainNumber_ = (explainNumber_ + 1) % 10000;
    char number[8];
    std::snprintf(number, sizeof number, "%04d ", explainNumber_);
    lk().set(MISC_VALUE, number);  // OPEN-DIRECTION
    block("XP645");
  };

  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string text(lk().text(JLGAD_TEXT).substr(0, 66));
    if (isMarker(text)) break;
    const std::vector<std::string> words = wordsOf(text);
    if (fetch) {
      long long index = lk().num(FETCH_INTO_INDEX) + 1;
      if (index > kFetchLines) {
        // The lines beyond the table are not kept: an index past its end
        // drops their words rather than running them into its last line.
        console::display("FETCH INTO TABLE OVERFLOW");
        index = kFetchLines + 1;
      }
      lk().setNum(FETCH_INTO_INDEX, index);
    }
    collectLine_.clear();
    std::string previous;
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::string word = words[w];
      const bool more = w + 1 < words.size();
      const auto next = [&]() -> std::string { return more ? words[++w] : std::string(); };
      if (word == "FETCH" && previous != "FOR") fetch = true;
      if (fetch) {
        if (word == "FROM" || word == "WHERE" || word == "UNION" || word == "SELECT") {
          fetch = false;
          selectSeen = true;
        } else if (word == "END-EXEC") {
          copyWord(word);  // the end of the statement stays on its line
          previous = word;
          continue;
        } else {
          if (!selectSeen) collectFetchWord(word);
          previous = word;
          continue;
        }
      }
      if (fromList) {
        if (word == "WHERE" || word == "GROUP" || word == "HAVING" || word == "ORDER" || word == "FOR" ||
            word == "UNION" || word == "END-EXEC") {
          fromList = false;
        } else if (comma || word == ",") {
          if (word != ",") {
            comma = false;
            word = qualified(word);
          } else {
            comma = true;
          }
        }
        if (fromList && !word.empty() && word.back() == ',') comma = true;
      }
      if (word == "FROM" && !fromList) {
        copyWord(word);
        fromList = true;
        comma = false;
        if (more) {
          std::string table = next();
          if (!table.empty() && table.back() == ',') comma = true;
          copyWord(qualified(table));
        } else {
          qualifyNext = true;
        }
        previous = "FROM";
        continue;
      }
      if (qualifyNext) {
        qualifyNext = false;
        word = qualified(word);
      } else if (word == "INTO" && intoPending) {
        copyWord(word);
        intoPending = false;
        if (more)
          copyWord(qualified(next()));
        else
          qualifyNext = true;
        previous = "INTO";
        continue;
      } else if (word == "SELECT" && equalsPadded(marker, "*SELECT")) {
        explainBlock();
      } else if (word == "UPDATE" && equalsPadded(marker, "*UPDATE")) {
        explainBlock();
        copyWord(word);
        if (more)
          copyWord(qualified(next()));
        else
          qualifyNext = true;
        previous = "UPDATE";
        continue;
      } else if (word == "INSERT") {
        explainBlock();
        copyWord(word);
        if (more) {
          const std::string into = next();
          if (into == "INTO") {
            copyWord(into);
            if (w + 1 < words.size())
              copyWord(qualified(words[++w]));
            else
              qualifyNext = true;
          } else {
            copyWord(into);
            intoPending = true;
          }
        } else {
          intoPending = true;
        }
        previous = "INSERT";
        continue;
      } else if (word == "DELETE") {
        explainBlock();
        copyWord(word);
        if (more) {
          const std::string from = next();
          copyWord(from);
          if (from == "FROM") {
            if (w + 1 < words.size())
              copyWord(qualified(words[++w]));
            else
              qualifyNext = true;
          }
        }
        previous = "DELETE";
        continue;
      }
      copyWord(word);
      previous = word;
    }
    putSqlLine();
  }
}

void VKSEX::copyWord(std::string_view word) {
  if (!collectLine_.empty()) collectLine_ += ' ';
  collectLine_ += word;
}

// A table name with the owner the unit's "T1" design option gives.
std::string VKSEX::qualified(const std::string& word) {
  const std::string saved = saveDesignKey();
  lk().clear(SQL_QUALIFIER_WORD);
  setDesignKey(lk(), JLGAD_KEY, 'L', lk().text(GNAME_PREFIX), "T1", 0);
  bool found = readFirst("T1");
  if (!found) {
    setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "T1", 0);
    found = readFirst("T1");
  }
  if (found) lk().set(SQL_QUALIFIER_WORD, lk().text(JLGAD_TEXT).substr(32, 9));
  restoreDesignKey(saved);
  if (lk().blank(SQL_QUALIFIER_WORD) || word.empty()) return word;
  std::string owner(lk().text(SQL_QUALIFIER_WORD));
  owner = owner.substr(0, owner.find(' '));
  return owner + "." + word;
}

// A word of the INTO list of a fetch, appended to its line of the row table.
void VKSEX::collectFetchWord(std::string_view word) {
  const long long index = lk().num(FETCH_INTO_INDEX);
  if (index < 1 || index > kFetchLines) return;
  const Field line = FETCH_INTO_TABLE.entry(static_cast<uint32_t>(index), FETCH_INTO_TABLE.len);
  std::string text(trimRight(lk().text(line)));
  if (!text.empty()) text += ' ';
  text += word;
  lk().set(line, text.substr(0, line.len));
}

void VKSEX::putSqlLine() {
  if (isBlank(collectLine_)) {
    collectLine_.clear();
    return;
  }
  // A designer's comment line stands without indentation.
  lk().set(LINE_AREA_CODE, collectLine_[0] == '*' ? '0' : '4');
  putCollectedLine();
}

// After a fetch: the row table's name, its block and the INTO lines.
void VKSEX::fetchRows() {
  fetchNumber_ = (fetchNumber_ + 1) % 100;
  char number[8];
  std::snprintf(number, sizeof number, "%02d", fetchNumber_);
  lk().set(MISC5_VALUE, number);  // the fetch number of the blocks
  lk().set(SAVED_TABLE_NAME, lk().text(MISC4_VALUE));
  const auto rowsName = [&] {
    lk().set(BASE_NAME_BLOCK, lk().text(MISC2_VALUE));  // OPERAND-1 := BLOCK-TEXT-1
    lk().set(NAME_SUFFIX, "-ROWS");                     // OPERAND-1-SUFFIX
    lk().clear(TEXT_WORK);
    lk().set(TEXT_WORK.part(1, 30), lk().text(MISC2_VALUE));
    lk().set(TEXT_WORK.part(31, 10), "-ROWS");
    callProgram("VKRKX");
    return std::string(lk().text(TEXT_WORK).substr(0, 30));
  };
  lk().set(MISC4_VALUE, rowsName());
  // The cursor's state item (the close statement moves CLOSE to it): the
  // G prefix and the object name, as the close statement names it.
  const std::string objectName(trimRight(lk().text(MISC2_VALUE).substr(0, 18)));
  lk().set(VAR1_VALUE, std::string(trimRight(lk().text(GNAME_PREFIX))) + "-" + objectName);
  block("XP616");
  lk().set(MISC4_VALUE, lk().text(SAVED_TABLE_NAME));
  for (uint32_t n = 1; n <= kFetchLines; ++n) {
    lk().setNum(FETCH_OUTPUT_INDEX, n);
    const std::string_view line = lk().text(FETCH_INTO_TABLE.entry(n, FETCH_INTO_TABLE.len));
    if (isBlank(line) || line.find_first_not_of('\0') == std::string_view::npos) break;
    collectLine_ = trimRight(line);
    putSqlLine();
  }
  lk().set(MISC4_VALUE, lk().text(MISC3_VALUE));
  lk().set(MISC3_VALUE, rowsName());
  block("XP617");
  lk().clear(VAR1_VALUE);
  lk().set(MISC3_VALUE, lk().text(MISC4_VALUE));
  block("XP625");
}

}  // namespace vrx
