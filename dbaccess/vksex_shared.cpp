// VKSEX's shared paragraphs: the one call point, statement requests and the
// pending-statement flush, W-class and name-class prefixes, the
// alternate-name table and the unit option look-up.
#include <cstdio>
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"
#include "platform/console/console.h"

namespace vrx {

namespace {
constexpr uint32_t kPendingEntries = 10;
constexpr uint32_t kPendingWidth = 66;
constexpr uint32_t kFileOptionEntries = 50;
constexpr uint32_t kFileOptionWidth = 7;
constexpr std::string_view kAsterisks = "*****************************************************";

Field pendingEntry(uint32_t n) { return STATEMENT_QUEUE.part((n - 1) * kPendingWidth + 1, kPendingWidth); }
Field fileOptionEntry(uint32_t n) {
  return FILE_OPTION_TABLE.part((n - 1) * kFileOptionWidth + 1, kFileOptionWidth);
}

// The prefix a class letter stands for ("WNAME" ... "YNAME").
const Field* classPrefix(char letter) {
  static const Field bPrefix = BNAME_VALUE.part(1, 5);
  switch (letter) {
    case 'W':
      return &WNAME_PREFIX;
    case 'C':
      return &CNAME_PREFIX;
    case 'G':
      return &GNAME_PREFIX;  // UNIT-NAME
    case 'J':
      return &JNAME_PREFIX;
    case 'K':
      return &KNAME_PREFIX;
    case 'F':
      return &FNAME_PREFIX;
    case 'E':
      return &ENAME_PREFIX;
    case 'H':
      return &HNAME_PREFIX;
    case 'R':
      return &RNAME_PREFIX;
    case 'B':
      return &bPrefix;  // NAME-PREFIX
    case 'Y':
      return &YNAME_PREFIX;
    default:
      return nullptr;
  }
}
}  // namespace

void VKSEX::callProgram(std::string_view callName) { call(callName); }

// STATEMENT-REQUEST := code, operand 1 (30), code 2, operand 2 (30); sent.
void VKSEX::statement(std::string_view code, std::string_view operand1, std::string_view code2,
                      std::string_view operand2) {
  Area req = lk().bytes(STATEMENT_LINE);
  fillBlanks(req);
  moveText(req.subspan(0, 2), code);
  moveText(req.subspan(2, 30), operand1);
  moveText(req.subspan(32, 2), code2);
  moveText(req.subspan(34, 30), operand2);
  callProgram("VKVXY");
}

void VKSEX::noStatementFor(std::string_view what) {
  forcedError("ACCESS " + std::string(lk().text(NUMBER_WORK_2)) + " OF " + std::string(trimRight(lk().text(GNAME_PREFIX))) +
              " HAS NO " + std::string(what));
  endEntrySentence();
}

void VKSEX::endEntrySentence() {
  lk().set(SENTENCE_END, '.');
  callProgram("VKWXX");
}

void VKSEX::statementAndEnd() {
  lk().set(SENTENCE_END, '.');
  callProgram("VKVXY");
  lk().set(STATEMENT_LINE, "ES");
  callProgram("VKVXY");
}

void VKSEX::flushPending() {
  if (!lk().blank(QUEUE_COMMENT_SW)) {  // COMMENT-PENDING-SW
    callProgram("VKT1A");
    lk().clear(QUEUE_COMMENT_SW);
  }
  for (uint32_t n = 1; n <= kPendingEntries; ++n) {
    const Field entry = pendingEntry(n);
    if (lk().blank(entry)) break;
    lk().set(STATEMENT_LINE, lk().text(entry).substr(0, STATEMENT_LINE.len));
    callProgram("VKVXY");
  }
  lk().clear(STATEMENT_QUEUE);
}

void VKSEX::replaceWname() {
  Area line = lk().bytes(TEXT_WORK).subspan(0, 96);  // WORK-LINE
  const std::string_view prefix = lk().text(WNAME_PREFIX);
  for (std::size_t i = 0; i + 5 <= line.size(); ++i)
    if (view(line.subspan(i, 5)) == "WNAME") moveText(line.subspan(i, 5), prefix);
}

void VKSEX::nameClassResolve() {
  Area name = lk().bytes(SUBST_WORD);  // COMMAREA-NAME
  const std::string_view text = view(name);
  if (text.substr(1, 4) == "NAME") {
    if (const Field* prefix = classPrefix(text[0])) {
      moveText(name.subspan(0, 5), lk().text(*prefix));
      return;
    }
  }
  if (equalsPadded(text, "IT")) {
    if (lk().ch(IT_SUBSCRIPT_SW) == 'Y')
      moveText(name, "Q-IT-Q-SUB");
    else
      moveText(name, lk().text(IT_NAME));
  }
}

void VKSEX::putCollectedLine() {
  moveText(lk().bytes(TEXT_WORK), collectLine_);
  collectLine_.clear();
  replaceWname();
  lk().set(TEMPLATE_LINE, lk().text(TEXT_WORK).substr(0, TEMPLATE_LINE.len));
  callProgram("VKIO    PJLGAZ");
}

// The group's key and the key of the record last read: restoring reads
// that record again, so that the caller's next read goes on after it.
std::string VKSEX::saveDesignKey() const {
  return std::string(lk().text(JLGAD_KEY)) + std::string(lk().text(JLGAD_RECORD_KEY));
}

void VKSEX::restoreDesignKey(const std::string& saved) {
  const std::string key = saved.substr(0, JLGAD_KEY.len);
  std::string at = key;
  if (saved.size() >= 2 * JLGAD_KEY.len) {
    const std::string record = saved.substr(JLGAD_KEY.len, JLGAD_KEY.len);
    if (record.compare(0, 11, key, 0, 11) == 0) at = record;  // a record of the same group
  }
  lk().set(JLGAD_KEY, at);
  lk().set(JLGAD_START_SW, '1');
  callProgram("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().set(JLGAD_KEY, key);
}

// --- alternate-name table ---

bool VKSEX::altCard() const { return lk().is(DEBUG_WORD, "ALT"); }

void VKSEX::showAltEntry(int n) const {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", n);
  const AltName& e = altNames_[static_cast<std::size_t>(n - 1)];
  console::display("ALT    --  ALTERNATE NAME TABLE ENTRY  NBR-" + std::string(number));
  console::display("PRODUCT  - ALT NAME -" + e.longName + " " + e.shortName);
}

void VKSEX::buildAlternateNames() {
  const std::string saved = saveDesignKey();
  std::string owner(lk().text(WNAME_PREFIX));
  owner[2] = 'X';
  // The conversation units are entered from the table's first entry: the
  // index is binary and starts out as whatever its bytes held (blanks).
  lk().setNum(TABLE_INDEX, 0);
  for (std::string_view list : {"A2", "B2", "C2"}) {
    setDesignKey(lk(), JLGAD_KEY, 'M', owner, list, 0);  // sequence: packed zero
    lk().set(JLGAD_START_SW, '1');
    for (;;) {
      callProgram("VKIO    GJLGAD");
      lk().set(JLGAD_START_SW, 'N');
      if (!lk().blank(JLGAD_FOUND_SW)) break;
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (text[2] == 'G') addAlternateName(text.substr(8, 8), text.substr(0, 5));
      if (list == "C2" && text[23] == 'E') {
        const long long index = lk().num(TABLE_INDEX) + 1;
        if (index > kFileOptionEntries) continue;  // the table holds 50 units
        lk().setNum(TABLE_INDEX, index);
        const Field entry = fileOptionEntry(static_cast<uint32_t>(index));
        lk().set(entry, std::string(text.substr(0, 5)) + (text[22] == 'F' ? "FE" : "BE"));
      }
    }
  }
  restoreDesignKey(saved);
  listAlternateNames();
}

void VKSEX::addAlternateName(std::string_view longName, std::string_view shortName) {
  if (altNameCount_ >= kAltNameLimit) {
    console::display("     W  A  R  N  I  N  G");
    console::display(kAsterisks);
    console::display("ALTERNATE NAME TABLE OVERFLOW ");
    console::display("200");
    console::display(kAsterisks);
    return;
  }
  AltName& e = altNames_[static_cast<std::size_t>(altNameCount_++)];
  e.longName = padded(isBlank(longName) ? shortName : longName, 8);
  e.shortName = padded(shortName, 5);
  e.used = ' ';
  if (altCard()) showAltEntry(altNameCount_);
}

int VKSEX::findAlternateName() {
  altShortName_.assign(5, kBlank);
  int found = 0;
  for (int n = 1; n <= altNameCount_ && found == 0; ++n) {
    if (altNames_[static_cast<std::size_t>(n - 1)].longName == padded(altLongName_, 8)) {
      altShortName_ = altNames_[static_cast<std::size_t>(n - 1)].shortName;
      found = n;
    }
  }
  if (found == 0) {
    console::display("           W A R N I N G");
    console::display(kAsterisks);
    console::display("NO TABLE ENTRY FOR THIS ALTERNATE NAME--PRODUCT USES LONGNAMES - " + altLongName_);
  }
  altLongName_.assign(8, kBlank);
  return found;
}

// An alternate name whose owner has an "LN" record is used: the name's "G"
// class reads its records under the type "L".
void VKSEX::listAlternateNames() {
  const std::string saved = saveDesignKey();
  for (int n = 1; n <= altNameCount_; ++n) {
    AltName& e = altNames_[static_cast<std::size_t>(n - 1)];
    setDesignKey(lk(), JLGAD_KEY, 'L', e.shortName, "LN", 0);  // sequence: packed zero
    lk().set(ATTRIBUTE_CODE, "LN");                            // G9X-RECORD-TYPE
    callProgram("VKIO    G9X");
    if (lk().blank(JLGAD_FOUND_SW)) {
      e.used = 'Y';
      if (altCard()) showAltEntry(n);
    }
  }
  restoreDesignKey(saved);
}

void VKSEX::alternateNameOperand() {
  const std::string_view operand = lk().text(BASE_NAME_BLOCK);  // OPERAND-1
  altLongName_ = padded(operand.substr(0, 5), 8);
  const int n = findAlternateName();
  if (n == 0 || isBlank(altShortName_) || altNames_[static_cast<std::size_t>(n - 1)].used != 'Y') return;
  lk().set(RECORD_PREFIX, operand.substr(0, 5));  // NAME-REG-PREFIX
  lk().set(RECORD_NAME, operand.substr(6, 30));   // NAME-REG-NAME
  lk().set(STATEMENT_LINE.part(3, 30), "A@@@@@");
}

void VKSEX::unitRunCodeLookup() {
  const std::string_view unit = lk().text(GNAME_PREFIX);
  for (uint32_t n = 1; n <= kFileOptionEntries; ++n) {
    const Field entry = fileOptionEntry(n);
    if (lk().blank(entry)) break;
    if (lk().text(entry).substr(0, 5) == unit) {
      lk().setNum(TABLE_INDEX, n);
      return;
    }
  }
  lk().setNum(TABLE_INDEX, 0);
}

// The record name of the prefix table entry whose replacement prefix is the
// search prefix (and, searching on both, whose prefix is it as well).
void VKSEX::prefixTableLookup(bool bothPrefixes) {
  const std::string_view search = lk().text(RNAME_PREFIX);
  lk().clear(OBJECT_RECORD_NAME);
  for (long long n = 1; n <= 40; ++n) {
    lk().setNum(PREFIX_TABLE_INDEX, n);
    const std::string_view e = lk().text(PREFIX_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 15));
    if (e.substr(5, 5) != search || (bothPrefixes && e.substr(0, 5) != search)) continue;
    lk().set(OBJECT_RECORD_NAME, e.substr(10, 5));
    return;
  }
}

// The object in the group whose key the caller set: its segment name and
// record name; a prefix of its own (positions 9-13) for the kinds "DB" and
// "TV" or none.
void VKSEX::segmentOwnerLookup() {
  lk().set(SEGMENT_PREFIX_WORD, lk().text(SEGMENT_NAME_WORK));
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    callProgram("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 5) != lk().text(SEGMENT_NAME_WORK) || !isBlank(text.substr(5, 3)) ||
        text.substr(22, 5) != lk().text(OBJECT_RECORD_NAME) || text[27] != kBlank)
      continue;
    lk().set(SELECTION_FOUND_SW, 'X');
    const std::string_view kindWord = text.substr(16, 6);
    if (!isBlank(text.substr(8, 8)) &&
        (isBlank(kindWord) || equalsPadded(kindWord, "DB") || equalsPadded(kindWord, "TV")))
      lk().set(SEGMENT_PREFIX_WORD, text.substr(8, 5));
    return;
  }
}

}  // namespace vrx
