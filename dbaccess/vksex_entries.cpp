// VKSEX's loop over the access table: the entries of the object, each with
// its comment line, its IF test on the access interface fields, its access
// numbers and the fields the statement steps read.
#include <algorithm>
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"

namespace vrx {

namespace {
// Entry n lies within ACCESS-TABLE-AREA up to the control fields.
constexpr long long kLastEntry = ACCESS_TABLE_COUNT.off / access_entry::kWidth;
constexpr uint32_t kPendingWidth = 66;

std::string quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }
}  // namespace

Field VKSEX::entryField(access_entry::Part p) const {
  return ACCESS_ENTRY.entry(entryNumber_, access_entry::kWidth).part(p.from, p.width);
}

bool VKSEX::codeIs(std::initializer_list<std::string_view> codes) const {
  const std::string_view code = lk().text(entryField(access_entry::kAccessCode));
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void VKSEX::setPending(int n, std::string_view code, std::string_view operand1, std::string_view code2,
                       std::string_view operand2) {
  Area e = lk().bytes(STATEMENT_QUEUE.part(static_cast<uint32_t>(n - 1) * kPendingWidth + 1, kPendingWidth));
  fillBlanks(e);
  moveText(e.subspan(0, 2), code);
  moveText(e.subspan(2, 30), operand1);
  moveText(e.subspan(32, 2), code2);
  moveText(e.subspan(34, 30), operand2);
}

void VKSEX::accessTableLoop() {
  // A count past the table's room would address the control fields.
  const long long count = std::min(lk().num(ACCESS_TABLE_COUNT), kLastEntry);
  passFlag_ = ' ';
  fileRoutinesWantedSw_ = ' ';
  for (;;) {
    readRequestSw_ = writeRequestSw_ = ' ';
    lk().setNum(FIRST_ENTRY_NUMBER, 0);
    lk().setNum(FIRST_ENTRY_NUMBER_2, 0);
    for (long long n = 2; n <= count; ++n) {
      lk().setNum(CONTENTS_SUB, n);  // ACCESS-ENTRY-NUMBER
      lk().set(PCB_SUBSCRIPT, "01");
      writeEntry(static_cast<uint32_t>(n));
      if (abort_) return;  // the call ends at once, the section unclosed
    }
    if (passFlag_ != '1') break;
    passFlag_ = '2';
  }
  closeSection();
}

void VKSEX::writeEntry(uint32_t number) {
  entryNumber_ = number;
  if (!selectEntry() || !sqlEntryInThisPass()) return;
  if (lk().num(FIRST_ENTRY_NUMBER) == 0) lk().setNum(FIRST_ENTRY_NUMBER, number);
  if (lk().num(FIRST_ENTRY_NUMBER_2) == 0) lk().setNum(FIRST_ENTRY_NUMBER_2, number);

  // A dialog's table view has a statement per entry: without its test
  // each call would run them all (an update where a select was asked).
  if (onlineIspf() && !tv()) {
    // No comment and no test; the statement steps still read this entry's
    // fields, not the entry before.
    entryFields();
    if (chooseStatement(true)) statusTest();
    return;
  }
  if (!tv()) {
    commentLine();
    if (codeIs({"CZ"})) return;
    if (isDataBaseType("IDMS.")) {
      if (lk().blank(entryField(access_entry::kObjectName))) lk().clear(DESIGN_LINES_SW);
      if (lk().ch(LOGICAL_RECORD_SW) != 'L' && !lk().blank(entryField(access_entry::kObjectName)))
        idmsDesignerLines();
    }
    lk().set(COMMENT_LINE, lk().text(TEXT_WORK).substr(0, COMMENT_LINE.len));
    callProgram("VKT1A");
  }
  do {
    if (tv())
      sqlEntryTest();
    else
      entryTest();
    accessNumbers();
    entryFields();
    if (!chooseStatement(false)) return;
    statusTest();
  } while (repeatForNextPcb());
}

bool VKSEX::selectEntry() {
  const std::string_view cls = lk().text(entryField(access_entry::kEntryClass));
  if (cls != "DB" && cls != "MS" && cls != "DE") return false;
  const std::string_view area = lk().text(entryField(access_entry::kAreaWord));
  if (area != lk().text(GNAME_PREFIX) && area != lk().text(JNAME_PREFIX)) return false;
  const Field name = entryField(access_entry::kObjectName);
  if (isFileKind() && lk().blank(name))
    lk().set(name, lk().text(SLOT_A_NAME).substr(0, 20));  // OBJECT-DATA-NAME
  const bool generic = kind("GS") || kind("GI");
  if (generic && lk().blank(name)) lk().set(name, lk().text(GNAME_PREFIX));
  if (generic && !codeIs({"FK", "FN", "AK"})) return false;
  return true;
}

void VKSEX::commentLine() {
  const bool appc = kind("APPC");
  std::string code = entryText(access_entry::kAccessCode);
  if (appc) code = code == "PA" ? "PT" : code == "GA" ? "GT" : code == "HA" ? "FR" : code;

  const Field name = entryField(access_entry::kObjectName);
  lk().set(NAME_WORK, lk().text(name));
  if (lk().text(NAME_WORK).substr(0, 5) == "WNAME") lk().set(NAME_WORK.part(1, 5), lk().text(WNAME_PREFIX));
  lk().set(name, lk().text(NAME_WORK));

  const Field words = SUBSCRIPT_JOIN_AREA;  // CALL-STATEMENT: code, option, name (30 each)
  const Field optionWord = words.part(31, 30);
  const auto squeeze = [&] {
    lk().set(TEXT_WORK, lk().text(words));  // WORK-LINE
    callProgram("VKRJX");
  };
  lk().set(words.part(1, 30), code);
  lk().set(optionWord, "-");
  lk().set(words.part(61, 30), lk().text(name));
  squeeze();
  if (!appc) return;
  conversationOptions();
  const Field fsa = entryField(access_entry::kFsaName), option2 = entryField(access_entry::kAppcOption2);
  if (!lk().blank(fsa)) {
    lk().set(optionWord, lk().text(fsa));
    squeeze();
  }
  if (codeIs({"PA"}) && !lk().blank(option2)) {
    lk().set(optionWord, lk().text(option2));
    squeeze();
  }
}

// Only the options a conversation verb takes stay; INVITE and LAST as the
// second option become the first. The fields hold other values (the FSA
// name of a file entry) outside conversations, which stay untouched.
void VKSEX::conversationOptions() {
  const Field fsa = entryField(access_entry::kFsaName), option2 = entryField(access_entry::kAppcOption2);
  const auto keepOnly = [&](const Field& f, std::initializer_list<std::string_view> kept) {
    for (std::string_view k : kept)
      if (lk().is(f, k)) return;
    lk().clear(f);
  };
  keepOnly(fsa,
           {"CONFIRM", "WAITX", "INVITE", "LAST", "PREPARE", "ERROR", "ABEND", "SIGNAL", "CONFIRMATION"});
  keepOnly(option2, {"CONFIRM", "WAITX", "INVITE", "LAST"});
  if (lk().is(option2, "INVITE") || lk().is(option2, "LAST")) {
    const std::string first(lk().text(fsa));
    lk().set(fsa, lk().text(option2));
    lk().set(option2, first);
  }
}

void VKSEX::entryTest() {
  const bool appc = kind("APPC");
  const bool logical = lk().ch(LOGICAL_RECORD_SW) == 'L';
  std::string code = entryText(access_entry::kAccessCode);
  if (appc) code = code == "PA" ? "PT" : code == "GA" ? "GT" : code == "HA" ? "FR" : code;
  setPending(1, "IF", "DMSXX-ROUTINE", "= ", quoted(code));

  const Field name = entryField(access_entry::kObjectName);
  lk().set(SET_NAME_WORK, lk().text(name));
  if (codeIs({"AK"}) && lk().is(entryField(access_entry::kClauseOption), "NO")) {
    lk().set(RECORD_USE_TEXT, lk().text(name));  // SET-NAME-BUILD
    lk().set(RECORD_USE_TEXT.part(9, 8), lk().text(entryField(access_entry::kClauseOption)));
    lk().set(SET_NAME_WORK, lk().text(RECORD_USE_TEXT).substr(0, 20));
  }
  if (!isDataBaseType("IDMS.") && lk().blank(SET_NAME_WORK) && !codeIs({"PA", "HA", "GA", "CV"})) {
    bool found = false;
    for (char type : {'L', 'K'}) {
      setDesignKey(lk(), JLGAD_KEY, type, lk().text(entryField(access_entry::kAreaWord)), "R1",
                   0);                 // sequence: packed zero
      lk().set(ATTRIBUTE_CODE, "R1");  // G9X-RECORD-TYPE
      callProgram("VKIO    G9X");
      if (lk().blank(JLGAD_FOUND_SW)) {
        found = true;
        break;
      }
    }
    if (found) {
      lk().set(SET_NAME_WORK, lk().text(JLGAD_TEXT).substr(0, 20));
      lk().set(name, lk().text(SET_NAME_WORK));
    } else {
      // Without an "R1" record the access statement moved the unit's own
      // name to DMSXX-SET-NAME: the test compares the same name, and the
      // access (unqualified, its name left blank) is written rather than
      // dropped without a word.
      lk().set(SET_NAME_WORK, lk().text(entryField(access_entry::kAreaWord)));
    }
  }
  // The set name stands between quotes with all its 20 characters.
  const std::string setName = quoted(lk().text(SET_NAME_WORK));
  const std::string appcSet = quoted(lk().text(entryField(access_entry::kAppcSetName)));
  const bool hasAppcSet = !lk().blank(entryField(access_entry::kAppcSetName));
  if (!logical) {
    if (appc && lk().blank(SET_NAME_WORK))
      setPending(2, "IF", "DMSXX-SET-NAME", "= ", "SPACES");
    else
      setPending(2, "IF", "DMSXX-SET-NAME", "= ", setName);
    if (appc && hasAppcSet) setPending(3, "ND", "DMSXX-APPC-SET-NAME", "= ", appcSet);
  }
  if (codeIs({"FD"}) && lk().ch(FSA_SW) == 'X') {
    // The FSA paragraph the key steps name has no lines of its own.
    setPending(3, "ND", "DMSXX-FSA-NAME", "= ", quoted(lk().text(entryField(access_entry::kFsaName20))));
  }
  if (appc) {
    const std::string_view fsa = lk().text(entryField(access_entry::kFsaName));
    const std::string_view option2 = lk().text(entryField(access_entry::kAppcOption2));
    appcOptionValue_ =
        codeIs({"UE"}) ? padded(fsa, 20) : padded(fsa.substr(0, 10), 10) + padded(option2.substr(0, 10), 10);
    const int n = hasAppcSet ? 4 : 3;
    if (isBlank(appcOptionValue_) && !codeIs({"UE"}))
      setPending(n, "ND", "DMSXX-APPC-OPTION", "= ", "SPACES");
    else
      setPending(n, "ND", "DMSXX-APPC-OPTION", "= ", quoted(appcOptionValue_));
  }
  if (lk().is(DATABASE_KIND, "IDMS")) {
    if (codeIs({"FK", "DK", "FM", "FN", "FP", "FF", "FL", "LK", "LM", "LN", "LP", "LF", "LL", "LX", "FX",
                "FH", "LH", "GX"}))
      setPending(3, "IF", " DMSXX-COMMAND", "= ", quoted(lk().text(entryField(access_entry::kClauseOption))));
    if (logical && codeIs({"FX", "LX"}))
      setPending(4, "IF", " DMSXX-SORT-FIELD", "= ", quoted(lk().text(entryField(access_entry::kUsingName))));
  }
  if (logical && isDataBaseType("IDMS.") &&
      codeIs({"AK", "DK", "SK", "FK", "LK", "FM", "FF", "FH", "FL", "FN", "FP", "LF", "LL", "LN", "LP"}))
    setPending(2, "IF", " DMSXX-LRF-NAME", "= ", quoted(lk().text(name)));

  const Field pending1 = STATEMENT_QUEUE.part(1, kPendingWidth),
              pending2 = STATEMENT_QUEUE.part(67, kPendingWidth);
  if (lk().ch(RECORD_FORMAT) != 'V' && !codeIs({"AK", "SK", "DK"})) {
    entryTestSave_[0] = padded(lk().text(pending1), 100);
    entryTestSave_[1] = lk().blank(pending2) ? std::string(100, kBlank) : padded(lk().text(pending2), 100);
  } else {
    entryTestSave_ = {std::string(100, kBlank), std::string(100, kBlank)};
  }
  flushPending();
}

// A table view's access is taken by its code and the object the access
// statement names in DMSXX-SQL-NAME. The table view's entries would
// otherwise all run, one after the other, at every call of the section: a
// fetch would update, a close would fetch. The open and close entries
// carry no statement of their own and get no test.
void VKSEX::sqlEntryTest() {
  if (codeIs({"CC", "CO"})) return;
  setPending(1, "IF", "DMSXX-ROUTINE", "= ", quoted(entryText(access_entry::kAccessCode)));
  setPending(2, "IF", "DMSXX-SQL-NAME", "= ", quoted(lk().text(entryField(access_entry::kObjectName))));
  entryTestSave_ = {std::string(100, kBlank), std::string(100, kBlank)};
  flushPending();
}

void VKSEX::accessNumbers() {
  if (lk().ch(entryField(access_entry::kNsaSw)) == 'X' ||
      lk().ch(entryField(access_entry::kHierarchySw)) == 'X') {
    lk().set(TEXT_WORK, lk().text(entryField(access_entry::kAccessNumberValue)));  // WORK-LINE
    lk().set(ENCLOSE_PAIR, "\"\"");                                                // QUOTE-PAIR
    callProgram("VKRK4");
    statement("ND", "DMSXX-ACCESS-NBR", "EQ", lk().text(TEXT_WORK).substr(0, 30));
  } else if (isDataBaseType("DL1.") && (kind("DB") || kind("LIST") || kind("GI") || kind("GS"))) {
    statement("ND", "DMSXX-ACCESS-NBR", "EQ", "SPACES");
  }
  if (lk().num(PCB_NUMBER) > 0 && lk().ch(PCB_NUMBER_SW) == 'X' && !kind("GI") && !kind("GS")) {
    lk().set(TEMPLATE_LINE, "ND" + padded("DMSXX-DB-NBR", 30) + "EQ%");
    lk().set(OPERAND_SLOT_1, lk().text(PCB_SUBSCRIPT));
    callProgram("VKVXY");
  }
  if (!tv()) statement("MX", "DMSXX-FUNCTION-SELECTED");
}

void VKSEX::entryFields() {
  lk().clear(ENTRY_CLAUSE_WORK);
  lk().set(NUMBER_WORK_2, lk().text(entryField(access_entry::kAccessCode)));  // ACCESS-VERB-CODE
  lk().set(XP_OWNER_NAME, lk().text(entryField(access_entry::kObjectName)));  // SEGMENT-PCB-WORD
  lk().set(STATUS_LIST_KEY, lk().text(entryField(access_entry::kStatusListKey)));
  lk().set(keyOwner(JLGAD_KEY), lk().text(entryField(access_entry::kAreaWord)));  // JLGAD-KEY-NAME
  lk().set(OPERAND_2_SAVE, lk().text(XP_OWNER_NAME));                             // KEY-OPTION
  const std::string_view option = lk().text(entryField(access_entry::kClauseOption));
  lk().set(CLAUSE_OPTION_CODE, option.substr(0, 2));
  lk().set(POINTER_SW, isDataBaseType("IDMS.") && equalsPadded(option, "POINTER") ? "Y" : " ");
}

}  // namespace vrx
