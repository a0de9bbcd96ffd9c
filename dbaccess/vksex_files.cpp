// VKSEX's file and conversation access entries: the block request of a
// generic object, the key-range requests of a teleprocessing object, the
// READ, REWRITE, DELETE and WRITE statements of the other files with the
// completion of a READ; the block request of a conversation verb; the
// designer-lines switch of an IDMS entry.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"
#include "statements/record_types.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;
constexpr std::size_t kSiteWidth = 30;

std::string quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

// The site whose generic objects take no record prefix after "/" in their
// segment word: VRX_SITE_NO_GENERIC_PREFIX. Not set, blank or longer than
// 30 characters: no site.
bool noGenericPrefixSite(const GenLinkage& lk) {
  const char* value = std::getenv("VRX_SITE_NO_GENERIC_PREFIX");
  if (value == nullptr || isBlank(value) || std::strlen(value) > kSiteWidth) return false;
  return lk.is(SITE_OPTION, value);
}

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (c == code) return true;
  return false;
}
}  // namespace

// --- conversations ---

void VKSEX::conversationVerb() {
  const std::string code(lk().text(entryField(access_entry::kAccessCode)));
  const std::string fsa(trimRight(lk().text(entryField(access_entry::kFsaName))));
  const std::string option2(trimRight(lk().text(entryField(access_entry::kAppcOption2))));
  const std::string name(trimRight(lk().text(entryField(access_entry::kObjectName))));
  // Each entry is its stored block, inside the entry's open IF: a block
  // the site lacks would leave that IF over the entries after it.
  const std::string unit(trimRight(lk().text(GNAME_PREFIX)));
  const auto request = [&](std::string_view b) {
    statementBlock(b, code + (code == "UE" ? " " + fsa : std::string()) + " " + unit);
  };
  if (code == "UE") {
    if (fsa == "PREPARE") request("XP911");
    if (fsa == "ERROR") request("XP912");
    if (fsa == "ABEND") request("XP913");
    if (fsa == "SIGNAL") request("XP914");
    if (fsa == "CONFIRMATION") request("XP921");
  } else if (code == "HA") {
    lk().set(BASE_NAME_BLOCK, "SPACE");
    lk().set(OPERAND_2, std::string(trimRight(lk().text(JNAME_PREFIX))) + "-OPEN-SW");
    callProgram("VKV1");
    request("XP909");
  } else {
    const std::string_view area = lk().text(entryField(access_entry::kAreaWord));
    lk().set(MISC_VALUE, area);   // OPEN-DIRECTION
    lk().set(MISC1_VALUE, area);  // XV-WORD
    lk().set(MISC3_VALUE, area);  // BLOCK-TEXT-2
    lk().set(MISC4_VALUE, area);  // SQL-TABLE-NAME: here the conversation set
    unitRunCodeLookup();
    const long long index = lk().num(TABLE_INDEX);
    lk().clear(JLGAT_CURRENT_4);  // CONVERSATION-CODE
    if (index > 0) lk().set(JLGAT_CURRENT_4, lk().text(FILE_OPTION_TABLE.part((index - 1) * 7 + 6, 2)));
    const bool data = !name.empty() && name != "NODATA";
    if (code == "PA" || code == "GA" || code == "CV") lk().set(MEMBER_WORDS, name == "NODATA" ? "NODATA" : "DATA");
    if ((code == "PA" || code == "GA") && data) {
      std::string j = padded(name, 5).substr(0, 5);
      lk().set(MISC1_VALUE, j);
      j[2] = 'J';
      lk().set(MISC_VALUE, j);
    }
    if (code == "CV") {
      if (data) lk().set(MISC1_VALUE, name.substr(0, std::min<std::size_t>(name.size(), 5)));
      if (!lk().blank(entryField(access_entry::kAppcSetName)))
        lk().set(MISC4_VALUE, lk().text(entryField(access_entry::kAppcSetName)));
    }
    if ((code == "GA" || code == "CV") && fsa == "NOTRUNCATE") notTruncateSw_ = 'X';
    if ((code == "PA" || code == "GA") && !fsa.empty()) {
      lk().set(JLGAT_CURRENT_2, "OPTION1");  // GEN-REQUEST-WORD-3
      lk().set(MISC2_VALUE, fsa);            // BLOCK-TEXT-1
    }
    if (code == "PA" && !option2.empty()) {
      lk().set(JLGAT_CURRENT_3, "OPTION2");  // GEN-REQUEST-WORD-4
      lk().set(MISC3_VALUE, option2);
    }
    for (const Field& text : {MISC2_VALUE, MISC3_VALUE})
      if (lk().is(text, "WAITX")) lk().set(text, "WAIT");
    if (code == "PA") request("XP902");
    if (code == "GA") request("XP903");
    if (code == "CV") request("XP923");
  }
  for (const Field& f : {MEMBER_WORDS, JLGAT_CURRENT_2, JLGAT_CURRENT_3, MISC_VALUE, MISC1_VALUE, MISC2_VALUE})
    lk().clear(f);
  lk().clear(JLGAT_CURRENT_4.part(21, 12));  // NAME-TABLE-AREA 53206 (12)
}

// --- files ---

void VKSEX::fileAccess() {
  const std::string code(lk().text(NUMBER_WORK_2));  // ACCESS-VERB-CODE
  if (kind("GS") || kind("GI")) {
    const std::string_view segment = lk().text(XP_OWNER_NAME);  // SEGMENT-PCB-WORD
    if (!noGenericPrefixSite(lk()) && !isBlank(segment)) {
      const std::size_t slash = segment.find('/');
      if (slash != std::string_view::npos && slash + 1 < 20)
        lk().set(PCB_PREFIX, segment.substr(slash + 1, 5));  // J-OVERRIDE-PREFIX
      else
        lk().set(PCB_PREFIX, lk().text(JNAME_PREFIX));
    }
    // The request is the entry's whole statement, as a conversation's.
    const std::string what = code + " " + std::string(trimRight(lk().text(GNAME_PREFIX)));
    if (code == "AK") statementBlock("XP861", what);
    if (code == "FN") statementBlock("XP862", what);
    if (code == "FK") statementBlock("XP863", what);
    return;
  }
  // A file request of the object, statement or key-range request alike:
  // the section close writes the object's record-type moves.
  fileRoutinesWantedSw_ = 'X';
  lk().set(KEY_NAME_FOUND_SW, 'N');
  callProgram("VKSEX3");
  const std::string_view tpKind = lk().text(FILE_TP_WORD);  // OBJECT-TP-KIND
  bool tpObject = false;
  for (std::string_view k : {"TVS", "TVI", "TIS", "TIR", "TRS", "TRR"}) tpObject = tpObject || equalsPadded(tpKind, k);
  if (tpObject && !monitor("SDA."))
    keyRangeRequests();
  else
    fileStatement();
}

void VKSEX::fileStatement() {
  const std::string code(lk().text(NUMBER_WORK_2));
  const bool request = lk().ch(RECORD_FORMAT) == 'V' || recordTypesLoadedSw_ == 'X';
  const auto read = [&](bool next, std::string_view how) {
    if (request) {
      statementEnded("RR", "JNAME", how);
      return;
    }
    lk().set(TEMPLATE_LINE, next ? "READ % ? " : "READ %  ");
    lk().set(OPERAND_SLOT_1, trimRight(fileNameWork_));
    lk().set(OPERAND_SLOT_2, next ? "NEXT" : "");
    fileReadStatement();
  };
  if (code == "FK" || code == "LK") {
    read(false, "IS");
  } else if (oneOf(code, {"LN", "FM", "LM", "FC", "LC", "FS", "LS"})) {
    read(false, "IN");
  } else if (code == "FN") {
    read(true, "IN");
  } else if (code == "FG" || code == "LG") {
    statementEnded("?G", "JNAME", "SS");
    statement("IF", "DMSXX-ROUTINE", "= ", "!" + code + "!");
    setPending(1, "IF", "DMSXX-SET-NAME", "= ", quoted(lk().text(entryField(access_entry::kObjectName))));
    setPending(2, "IF", "JNAME-STATUS", "EQ", "SPACES");
    setPending(3, "OR", "IT", "EQ", "!00!");
    flushPending();
    read(true, "IN");
  } else if (code == "SK") {
    statementEnded("RR", "JNAME", "IR");
  } else if (code == "DK" && (kind("VI") || kind("VS") || kind("RR") || kind("RS"))) {
    statementEnded("RR", "JNAME", "ID");
  } else if (code == "DK" && (kind("IR") || kind("IS"))) {
    lk().clear(SENTENCE_END);
    setPending(1, "M ", "GNAME", "  ", "JNAME-R");
    setPending(2, "MH", "JNAME-DELETE-CD", "", "");
    setPending(3, "M ", "JNAME-R", "  ", "GNAME-C");
    flushPending();
    statementEnded("RR", "JNAME", "IR");
  } else if (code == "FR") {
    statementEnded("MZ", tally());
  } else if (code == "AK") {
    lk().set(BASE_NAME_BLOCK, lk().text(JNAME_PREFIX));  // OPERAND-1
    lk().set(OPERAND_2, lk().text(ACCESS_KIND));
    callProgram("VKWDX");
    lk().set(SENTENCE_END, '.');
    callProgram("VKV92");
  } else {
    // FIND FIRST, LAST or PRIOR, UNLOAD TABLE, a VERIFY code ...: no file
    // statement stands for it. Its entry wrote nothing and left its IF
    // open over the entries after it (a FIND NEXT after it read only
    // when the routine was the other's); a period line ends it.
    noStatementFor("FILE STATEMENT");
  }
}

// The record-type chain, or else the READ line prepared in TEMPLATE-LINE
// with its KEY IS clause and the designer's "OD" moves; then the move of
// the record to its "-C" copy.
void VKSEX::fileReadStatement() {
  const std::string code(lk().text(NUMBER_WORK_2));
  const std::string readLine(lk().text(TEMPLATE_LINE)), slot1(lk().text(OPERAND_SLOT_1)),
      slot2(lk().text(OPERAND_SLOT_2));
  const char parts = lk().ch(KEY_PART_COUNT);  // KEY-PART-COUNT
  const bool keyed = (code == "FK" || code == "LK") && parts >= '1' && parts <= '9';
  RecordTypeChain::Statement chain;
  chain.read = true;
  chain.verb = "READ";
  chain.positioning = trimRight(slot2);
  chain.keyedRead = keyed;
  const std::size_t types =
      RecordTypeChain(lk(), recordTypeTable_, [this](std::string_view callName) { callProgram(callName); })
          .write(chain);
  if (types == 0) readWithoutTypes(readLine, slot1, slot2, keyed);
  recordCopyMove();
}

// A file without record types in the chain: the READ line (the access
// section asks for no other statement here), its KEY IS clause and the
// designer's "OD" moves.
void VKSEX::readWithoutTypes(const std::string& readLine, const std::string& slot1, const std::string& slot2,
                             bool keyed) {
  putText(trimRight(readLine), trimRight(slot1), trimRight(slot2));
  if (keyed) {
    indent(+1);
    putText("KEY IS %.", trimRight(lk().text(KEY_DATA_NAME)));
    indent(-1);
  }

  const std::string unit(trimRight(lk().text(GNAME_PREFIX))), record(trimRight(lk().text(JNAME_PREFIX)));
  const bool nameMode = !lk().blank(W_QUALIFY_OFF_SW);  // NAME-MODE-SW
  const std::string saved = saveDesignKey();
  setDesignKey(lk(), JLGAD_KEY, 'K', unit, "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 2) != "OD") continue;
    std::string field(trimRight(text.substr(32, 30)));
    const std::string head = field.substr(0, std::min<std::size_t>(field.size(), 5));
    if (!nameMode && (head == "JNAME" || head == "GNAME" || head == unit || head == record))
      field = field.size() > 6 ? field.substr(6) : std::string();
    if (!nameMode) field = record + "-" + field.substr(0, std::min<std::size_t>(field.size(), 24));
    const std::string target = unit + (field.size() > 5 ? field.substr(5) : std::string());
    putText("MOVE % TO ?", field, target);
  }
  restoreDesignKey(saved);
}

// The record read goes to its copy.
void VKSEX::recordCopyMove() {
  const std::string unit(trimRight(lk().text(GNAME_PREFIX))), record(trimRight(lk().text(JNAME_PREFIX)));
  lk().set(SENTENCE_END, '.');
  // The record read is the file's record area (<J>-R); the J prefix alone
  // names the file, which is no data item to move.
  std::string from = lk().ch(RECORD_FORMAT) == 'V' ? "JNAME-R" : record + "-R";
  std::string line = "MOVE % TO ?-C.", to = unit;
  if (!lk().blank(WSCPY_SW)) {  // WORK-RECORD-SW
    line = "MOVE % TO ?.";
    if (!lk().blank(WSCPY_VALUE)) to = trimRight(lk().text(WSCPY_VALUE));  // WORK-RECORD-NAME
  }
  if (!lk().blank(RECORD_QUALIFIER)) from = trimRight(lk().text(RECORD_QUALIFIER));
  putText(line, from, to);
  callProgram("VKV92");
}

void VKSEX::keyRangeRequests() {
  const std::string code(lk().text(NUMBER_WORK_2));
  const bool numbered = kind("IS") || kind("RR") || kind("RS");
  lk().set(GTEQ_VALUE, kind("IR") || kind("IS") || kind("VS") || kind("RR") || kind("RS") ? "" : "GTEQ");
  if (kind("VI") || kind("IR")) {
    lk().clear(SRBA_VALUE);
    if (!lk().blank(W_QUALIFY_OFF_SW)) {  // NAME-MODE-SW
      lk().set(RDFLD_VALUE, lk().text(KEY_DATA_NAME));
    } else if (lk().blank(SECOND_NAME)) {
      // No qualifier: the key name alone (a dangling OF is not COBOL).
      lk().set(RDFLD_VALUE, lk().text(RECORD_NAME));
    } else {
      // The key name, "OF" and its qualifier, squeezed.
      const Field words = SUBSCRIPT_JOIN_AREA;
      lk().set(words.part(1, 30), lk().text(RECORD_NAME));
      lk().set(words.part(31, 30), "OF");
      lk().set(words.part(61, 30), lk().text(SECOND_NAME));
      lk().set(TEXT_WORK, lk().text(words));
      callProgram("VKRJX");
      lk().set(RDFLD_VALUE, lk().text(TEXT_WORK).substr(0, 40));
    }
  } else if (numbered || kind("VS")) {
    lk().set(SRBA_VALUE, kind("VS") ? "RBA" : "");
    lk().set(SRRN_VALUE, kind("VS") ? "" : "RRN");
    if (kind("VS")) lk().clear(GTEQ_VALUE);
    lk().set(RDFLD_VALUE, std::string(trimRight(lk().text(JNAME_PREFIX))) + "-COUNT");  // KEY-FIELD-TEXT
  }
  if (online() && monitor("ISPF.")) return;  // the entry ends here

  lk().set(FCTNM_VALUE,  // OBJECT-DATA-NAME-2
           lk().blank(XP_OWNER_NAME) ? lk().text(SLOT_A_NAME) : lk().text(XP_OWNER_NAME));
  lk().set(MEMBER_WORDS, kind("VI") && lk().is(VSAM_INDEX_WORD, "NO") ? "VINO" : "VI");
  const bool same = lk().text(FCTNM_VALUE) == lk().text(SLOT_A_NAME);
  // Each request is its stored block and nothing else: a block the site
  // lacks would leave the entry without its statement.
  const std::string what = code + " " + std::string(trimRight(lk().text(FCTNM_VALUE)));
  const auto request = [&](std::string_view block) { statementBlock(block, what); };
  const auto read = [&](std::string_view block) {
    readRequestSw_ = 'X';
    request(block);
  };
  const auto readOr = [&](std::string_view own, std::string_view other) {
    if (same) {
      read(own);
    } else {
      lk().set(SAVED_TABLE_NAME, lk().text(FCTNM_VALUE));
      read(other);
    }
  };
  if (code == "FK") read("XP871");
  if (code == "LK") read("XP872");
  if (oneOf(code, {"FN", "FM", "FC", "FS"})) read("XP873");
  if (code == "FP" || code == "LP") read("XP874");
  if (code == "FG") read("XP875");
  if (code == "SK") {
    writeRequestSw_ = 'X';
    request("XP876");
  }
  if (code == "AK") {
    const bool no = lk().is(CLAUSE_OPTION_CODE, "NO");
    lk().set(RECORD_USE_TEXT, lk().text(FCTNM_VALUE));  // SET-NAME-BUILD
    lk().set(RECORD_USE_TEXT.part(9, 8), no ? "NO" : "");
    lk().set(SAVED_TABLE_NAME, lk().text(RECORD_USE_TEXT).substr(0, 30));
    if (no) lk().clear(CLAUSE_OPTION_CODE);
    writeRequestSw_ = 'X';
    request(no ? "XP895" : "XP877");
  }
  if (code == "DK") request("XP878");
  if (code == "DG") request("XP894");
  if (code == "FR") readOr("XP879", "XP880");
  if (oneOf(code, {"LN", "LM", "LC", "LS"})) readOr("XP883", "XP858");
  if (code == "LG") readOr("XP884", "XP859");
  if (code == "LP") readOr("XP885", "XP855");
  if (code == "LF") readOr("XP886", "XP856");
  if (code == "LL") readOr("XP887", "XP857");
  if (code == "FF") read("XP888");
  if (code == "FL") read("XP889");
  lk().clear(MEMBER_WORDS);
  // A code none of the requests stands for (UNLOAD TABLE, SORT, a VERIFY
  // code ...) wrote nothing and left its entry's IF open.
  if (!oneOf(code, {"FK", "LK", "FN", "FM", "FC", "FS", "FP", "LP", "FG", "SK", "AK", "DK", "DG", "FR", "LN", "LM",
                    "LC", "LS", "LG", "LF", "LL", "FF", "FL"})) {
    noStatementFor("FILE STATEMENT");
  }
}

// DESIGN-LINES-SW: "YES" when the unit's "R1" group has the key record of
// the entry's object; the design position stays after it for the copy of
// the designer's lines.
void VKSEX::idmsDesignerLines() {
  lk().clear(DESIGN_LINES_SW);
  const std::string name(lk().text(entryField(access_entry::kObjectName)));
  setDesignKey(lk(), JLGAD_KEY, 'L', lk().text(GNAME_PREFIX), "R1", 0);
  lk().set(JLGAD_START_SW, '1');
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 20) == name && isBlank(text.substr(20, 12)) && text[32] == '*' && isBlank(text.substr(33))) {
      lk().set(DESIGN_LINES_SW, "YES");
      return;
    }
  }
}

}  // namespace vrx
