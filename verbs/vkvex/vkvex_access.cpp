// VKVEX: the access functions (ADD KEY, FIND NEXT, LOCK FIRST, END
// TRANSACTION ...): the count, the function literal and its comment box,
// the failure-point move prepared for the access parameters, and the hand
// over of the conversation verbs on a conversation partner.
#include <initializer_list>
#include <span>

#include "common/numeric.h"

#include "verbs/vkvex/vkvex.h"

namespace vrx {

using namespace vkvex;

namespace {

inline constexpr Field kAccessCommentText = ACCESS_COMMENT_TEXT;  // function (20), file (8), kind (20)
inline constexpr Field kAccessFunctionText = kAccessCommentText.part(1, 20);
inline constexpr Field kAccessFileName = kAccessCommentText.part(24, 8);
inline constexpr Field kAccessKindText = kAccessCommentText.part(34, 20);
inline constexpr Field kAccessStatementId{Rec::AccessTable, 38666, 10, Enc::Text};  // SCAN-RECORD-TYPE, -NAME, -SEQ-4

enum class Needs { None, Tv, Idms, Dl1, Conversation };

struct Function {
  std::string_view code;
  Needs needs;
  std::string_view literal, text;
};

// In order: the first row whose code and condition hold is taken.
constexpr Function kFunctions[] = {
    {"AK", Needs::None, "!AK!", "ADD KEY"},          {"DK", Needs::None, "!DK!", "DELETE KEY"},
    {"GX", Needs::Idms, "!GX!", "GENERIC INDEX"},    {"DG", Needs::None, "!DG!", "DELETE GENERIC"},
    {"CO", Needs::Tv, "!CO!", "OPEN CURSOR"},        {"CC", Needs::Tv, "!CC!", "CLOSE CURSOR"},
    {"FA", Needs::Tv, "!FA!", "FIND ALL"},           {"EA", Needs::Tv, "!EA!", "END ALL"},
    {"XA", Needs::Tv, "!XA!", "EXIT ALL"},           {"FN", Needs::Tv, "!FN!", "FIND NEXT"},
    {"SK", Needs::Tv, "!SK!", "STORE KEY"},          {"GT", Needs::None, "!GT!", "GET"},
    {"PT", Needs::None, "!PT!", "PUT"},              {"SO", Needs::None, "!SO!", "SORT"},
    {"AX", Needs::Tv, "!AX!", "ACCESS"},             {"FK", Needs::None, "!FK!", "FIND KEY"},
    {"PO", Needs::Dl1, "!PO!", "FIND POSITION"},     {"FD", Needs::Dl1, "!FD!", "FIND FIELD"},
    {"FH", Needs::None, "!FH!", "FIND HIGHER"},      {"LH", Needs::None, "!LH!", "GETA /HOLD"},
    {"FF", Needs::None, "!FF!", "FIND FIRST"},       {"FN", Needs::None, "!FN!", "FIND NEXT"},
    {"GX", Needs::None, "!FN!", "FIND NEXT"},        {"FP", Needs::None, "!FP!", "FIND PRIOR"},
    {"FG", Needs::None, "!FG!", "FIND GENERIC "},    {"FL", Needs::None, "!FL!", "FIND LAST"},
    {"LK", Needs::None, "!LK!", "LOCK KEY"},         {"LF", Needs::None, "!LF!", "LOCK FIRST"},
    {"LN", Needs::None, "!LN!", "LOCK NEXT"},        {"LP", Needs::None, "!LP!", "LOCK PRIOR"},
    {"LG", Needs::None, "!LG!", "LOCK GENERIC"},     {"LL", Needs::None, "!LL!", "LOCK LAST"},
    {"FR", Needs::None, "!FR!", "FREE"},             {"UT", Needs::None, "!UT!", "UNLOAD TABLE"},
    {"SK", Needs::None, "!SK!", "STORE KEY"},        {"RG", Needs::None, "!RG!", "GLOBAL"},
    {"FC", Needs::None, "!FC!", "FIND CHILD"},       {"LC", Needs::None, "!LC!", "LOCK CHILD"},
    {"FS", Needs::None, "!FS!", "FIND SIBLING"},     {"LS", Needs::None, "!LS!", "LOCK SIBLING"},
    {"FM", Needs::None, "!FM!", "FIND MORE"},        {"LM", Needs::None, "!LM!", "LOCK MORE"},
    {"FX", Needs::None, "!FX!", "FIND INDEX"},       {"LX", Needs::None, "!LX!", "LOCK INDEX"},
    {"ET", Needs::None, "!ET!", "END TRANSACTION"},  {"PA", Needs::Conversation, "", ""},
    {"GA", Needs::Conversation, "", ""},             {"SX", Needs::Conversation, "", ""},
    {"HA", Needs::Conversation, "", ""},             {"UE", Needs::Conversation, "", ""},
    {"CV", Needs::Conversation, "", ""},             {"RI", Needs::Conversation, "", ""},
    {"CG", Needs::Conversation, "", ""},             {"RB", Needs::None, "!RB!", "ROLL BACK"},
};
constexpr Function kVerify{"", Needs::None, "!XX!", "VERIFY"};

}  // namespace

void VKVEX::accessStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const bool tv = r.is(ACCESS_KIND_WORD, "TV");  // alias TABLE-ACCESS-MODE
  r.set(RECORD_USE_TEXT, r.text(STATEMENT_OPERAND_1));  // alias ACCESS-OPERAND-WORK
  if (r.text(RECORD_USE_TEXT).substr(8, 8) == "POINTER ") r.set(POINTER_SW, 'X');
  r.setNum(kAccessStatementCount, (r.num(kAccessStatementCount) + 1) % 100000);
  accessPath();
  if (code == "GX" && r.is(DATABASE_OPTION, "IDMS.")) {
    genericIndexBlock();
    r.set(RECORD_USE_TEXT, r.text(STATEMENT_OPERAND_1));
  }

  const Function* chosen = &kVerify;
  for (const Function& f : kFunctions) {
    if (f.code != code) continue;
    const bool holds = f.needs == Needs::None || (f.needs == Needs::Tv && tv) ||
                       (f.needs == Needs::Idms && r.is(DATABASE_OPTION, "IDMS.")) ||
                       (f.needs == Needs::Dl1 && r.is(DATABASE_OPTION, "DL1.")) ||
                       (f.needs == Needs::Conversation &&
                        oneOf(r.text(ACCESS_KIND), {"APPC", "CPI-C", "EHLLAPI", "NPIPE"}));
    if (!holds) continue;
    chosen = &f;
    break;
  }
  if (chosen->needs == Needs::Conversation) {
    conversation();
    return;
  }
  // No access function stands for the code under this unit's kind (CO
  // outside a table view, PO outside DL/I, a conversation verb on a file
  // that is no conversation partner): the access section has no entry for
  // the "XX" it would be handed, and the statement would do nothing. An
  // IDMS READY that reaches here hands its dial file with the "XX" on
  // purpose.
  if (chosen == &kVerify && !(code == "RY" && r.is(DATABASE_OPTION, "IDMS.")))
    forcedError("ACCESS " + code + " OF " + std::string(trimRight(r.text(STATEMENT_OPERAND_1).substr(0, 8))) +
                " HAS NO FUNCTION FOR ITS KIND");
  r.set(BASE_NAME_BLOCK, chosen->literal);
  r.set(kAccessFunctionText, chosen->text);

  r.clear(POINTER_SW);
  r.set(kAccessFileName, r.text(OPERAND_1_COPY).substr(0, 8));
  const bool vsam = oneOf(r.text(FILE_TP_WORD), {"VI", "RR", "RS", "IR", "IS"}) ||  // alias FILE-ORGANISATION
                    (r.is(FILE_TP_WORD, "VS") && r.blank(OPERAND_2_COPY));
  if (vsam)
    r.set(kAccessKindText, "VSAM/ISAM");
  else if (r.is(ACCESS_KIND, "TABLE") || r.is(ACCESS_KIND, "LINKT"))
    r.set(kAccessKindText, "TABLE");
  else
    r.set(kAccessKindText, r.text(OPERAND_2_COPY).substr(0, 20));
  if (tv && code == "EA") r.set(kAccessKindText, "END FIND ALL");
  if (tv && code == "XA") r.set(kAccessKindText, "EXIT FIND ALL");

  // The comment: the texts squeezed, then how the keys are found.
  r.set(TEXT_WORK, r.text(kAccessCommentText));
  r.setNum(SQUEEZE_LIMIT, TEXT_WORK.len);
  call("VKRJX         ");
  r.set(COMMENT_LINE, r.text(TEXT_WORK).substr(0, COMMENT_LINE.len));
  const Field line2 = COMMENT_LINE.entry(2, COMMENT_LINE.len), line3 = COMMENT_LINE.entry(3, COMMENT_LINE.len);
  const bool pathCall = r.is(SP_LIST_OPEN, "X");        // alias PATH-CALL-SWITCH
  const bool searchKeys = r.is(X4_FILE_ORDER_SW, "X");  // alias SEARCH-KEY-SWITCH
  if (pathCall) {
    r.set(line2, "USING PATH CALL");
    if (searchKeys) r.set(line3, "AND DEVELOPER SPECIFIED SEARCH KEYS");
  } else if (searchKeys) {
    r.set(line2, "USING DEVELOPER SPECIFIED SEARCH KEYS");
  }
  if (!r.blank(SCAN_PENDING_CODE)) r.set(line2, "USING SUBSET POINTERS");  // alias SUBSET-POINTER-NAME
  if (oneOf(code, {"FK", "FN", "LK", "LN", "FG", "LG", "ET", "RB", "FD", "PO"}))
    r.set(ACCESS_KEY_PREFIX, r.text(OPERAND_1_COPY).substr(0, 5));
  r.set(COMMENT_STYLE, '2');
  call("VKT1A         ");

  // The failure-point move, written by the access parameters.
  r.setNum(ACCESS_POINT_NUMBER, (r.num(ACCESS_POINT_NUMBER) + 1) % 10000);
  r.set(SHORT_PROGRAM_CODE, r.text(BASE_NAME_BLOCK).substr(0, 4));  // alias ACCESS-FUNCTION-LITERAL
  r.set(BASE_NAME_BLOCK, r.text(ACCESS_POINT_NUMBER));
  r.set(OPERAND_2, std::string(trimRight(r.text(WNAME_PREFIX))) + "-DL1-FAILURE");
  r.move(PROGRAM_PREFIX_COPY, GNAME_PREFIX);  // alias SAVED-G-PREFIX

  if (tv) {
    r.set(GNAME_PREFIX, r.text(OPERAND_1_COPY).substr(0, 5));
    sqlTableForm();
    return;
  }
  accessParameters();
}

// With a path call or developer search keys: the access statement's
// identification (kind letter, five name characters and line number of the
// design record it came from) moved to DMSXX-ACCESS-NBR, and for a path
// call the first unused access path whose keys are the statement's.
void VKVEX::accessPath() {
  const GenLinkage& r = lk();
  const bool pathCall = r.is(SP_LIST_OPEN, "X");  // alias PATH-CALL-SWITCH
  if (!pathCall && !r.is(X4_FILE_ORDER_SW, "X")) return;
  const bool fromJljab = r.is(RECORD_SOURCE_CODE, "B");  // alias STATEMENT-SOURCE
  std::string key = savedAdRecordKey_;
  if (fromJljab) key = savedAbKeys_ ? savedAbRecordKey_ : std::string(r.text(JLGAB_RECORD_KEY));
  key.resize(14, ' ');
  r.set(SCAN_RECORD_TYPE, key[0]);  // ACCESS-STATEMENT-ID
  r.set(SCAN_RECORD_NAME, key.substr(1, 5));
  r.setNum(SCAN_RECORD_SEQ_4, readPacked(std::span<const char>(key.data() + 11, 3)) % 10000);
  moveLiteral(std::string(r.text(kAccessStatementId)), "DMSXX-ACCESS-NBR");
  restore();
  if (!pathCall) return;

  constexpr uint32_t kPaths = 20, kKeys = 15;
  for (uint32_t n = 1; n <= kPaths; ++n) {
    const Field path = PATH_GROUP.entry(n, PATH_GROUP.len);
    if (r.ch(path) == 'X') continue;  // already matched
    for (uint32_t i = 1; i <= kKeys; ++i)
      r.set(GROUP_LIST.part((i - 1) * 9 + 1, 9), r.text(path.part(2 + (i - 1) * 14, 9)));  // CANDIDATE-KEY-LIST
    if (r.blank(GROUP_LIST)) continue;
    if (r.text(GROUP_LIST) == r.text(STATUS_LIST)) {  // STATEMENT-KEY-LIST
      if (!r.is(STATEMENT_CODE, "SK")) r.set(path.part(1, 1), 'X');
      r.setNum(SSA_ITEM_COUNT, n);  // alias MATCHED-PATH-NUMBER
      return;
    }
    r.clear(GROUP_LIST);
  }
}

// The SQL-table forms: the failure number, routine, table name and
// control moves, then the PERFORM of the access paragraph; the FIND ALL
// loop's blocks and its exit.
void VKVEX::sqlTableForm() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "CO") {
    r.move(MISC2_VALUE, OPERAND_2_COPY);  // alias ACCESS-OBJECT-NAME
    r.setNum(ACCESS_POINT_NUMBER, (r.num(ACCESS_POINT_NUMBER) + 1) % 10000);
    r.set(MISC_VALUE, r.text(ACCESS_POINT_NUMBER));  // alias BLOCK-SHORT-VALUE
    r.set(MEMBER_NAME, "XP636   ");             // TEXT-BLOCK-CODE
    call("VKX7          ");
    // The table's section is performed for its opening moves only: the
    // routine code of the access before would take that access's entry
    // again (a FETCH after a close, the INSERT of an AX once more).
    const char end = r.ch(SENTENCE_END);
    r.clear(SENTENCE_END);  // the PERFORM after it ends the sentence
    moveLiteral("CO", "DMSXX-ROUTINE");
    r.set(SENTENCE_END, end);
    accessCall();
    return;
  }
  if (code == "FA") {
    findAll();
    return;
  }
  if (code == "EA") {
    endFindAll();
    return;
  }
  if (code == "XA") {
    exitFindAll();
    accessStatementEnd();
    return;
  }
  if (!oneOf(code, {"FN", "FK", "AX", "AK", "DK", "SK", "CC"})) {
    accessParameters();
    return;
  }
  r.move(MISC2_VALUE, OPERAND_2_COPY);
  r.setNum(ACCESS_POINT_NUMBER, (r.num(ACCESS_POINT_NUMBER) + 1) % 10000);
  r.set(MISC_VALUE, r.text(ACCESS_POINT_NUMBER));
  const std::string failure(r.text(MISC_VALUE));
  if (code == "SK")
    move(failure, "DMSXX-SQL-FAILURE");
  else
    moveLiteral(failure, "DMSXX-SQL-FAILURE");
  moveLiteral(code == "CC" ? "FN" : code, "DMSXX-ROUTINE");
  const std::string table(trimRight(r.text(MISC2_VALUE)));
  moveLiteral(table, "DMSXX-SQL-NAME");
  moveLiteral("USING", "DMSXX-SQL-CONTROL");
  if (code == "CC")
    moveLiteral("CLOSE", std::string(trimRight(r.text(GNAME_PREFIX))) + "-" + table.substr(0, std::min<std::size_t>(18, table.size())));
  accessCall();
}

// The IDMS generic index: the site's block XP600 with the index set the
// record's "G1" entries name (VKRGX5) and the statement's second operand;
// the statement then goes on as its own access.
void VKVEX::genericIndexBlock() {
  const GenLinkage& r = lk();
  const std::string savedLine(r.text(STATEMENT_LINE));  // alias SAVED-STATEMENT-LINE
  call("VKRGX5        ");
  r.move(MISC2_VALUE, GROUP_NAME);      // ACCESS-OBJECT-NAME from INDEX-SET-NAME
  r.move(MISC3_VALUE, OPERAND_2_COPY);  // alias ACCESS-OBJECT-NAME-2
  r.set(MEMBER_NAME, "XP600   ");       // alias TEXT-BLOCK-CODE
  const long long linesBefore = r.num(JLGAZ_LINE_COUNT);
  call("VKX7          ");
  r.set(STATEMENT_LINE, savedLine);
  // The block is the site's: a design without it is told so, as the other
  // statements whose block writes no line are.
  if (r.num(JLGAZ_LINE_COUNT) == linesBefore)
    forcedError("GX " + std::string(trimRight(r.text(STATEMENT_OPERAND_1))) + ": STORED BLOCK XP600 WRITES NO LINE");
  r.move(OPERAND_1_COPY, STATEMENT_OPERAND_1);
  r.move(OPERAND_2_COPY, STATEMENT_OPERAND_2);
}

// FIND ALL: the loop's stored block, with its number, cursor name and
// prefixes kept for the END ALL and EXIT ALL that follow.
void VKVEX::findAll() {
  const GenLinkage& r = lk();
  r.move(kFindAllGPrefix, GNAME_PREFIX);
  r.set(kFindAllCursorName.part(2, 18), r.text(OPERAND_2_COPY).substr(0, 18));
  r.move(MISC2_VALUE, OPERAND_2_COPY);  // alias ACCESS-OBJECT-NAME
  r.setNum(ACCESS_POINT_NUMBER, (r.num(ACCESS_POINT_NUMBER) + 1) % 10000);
  r.set(kFindAllNumber, r.text(ACCESS_POINT_NUMBER));
  r.set(MISC_VALUE, r.text(ACCESS_POINT_NUMBER));  // alias BLOCK-SHORT-VALUE
  r.set(kFindAllSavedPrefixes, std::string(r.text(JNAME_PREFIX)) + std::string(r.text(GNAME_PREFIX)));
  r.set(MEMBER_NAME, "XP641   ");
  call("VKX7          ");
  accessStatementEnd();
}

// END ALL: the loop's closing block, with the FIND ALL's number and
// prefixes.
void VKVEX::endFindAll() {
  const GenLinkage& r = lk();
  r.move(MISC2_VALUE, OPERAND_2_COPY);
  r.set(MISC_VALUE, r.text(kFindAllNumber));
  r.set(kFindAllPrefixes, r.text(kFindAllSavedPrefixes));  // J prefix in MISC1, G prefix in MISC2
  r.set(MEMBER_NAME, "XP643   ");
  call("VKX7          ");
  accessStatementEnd();
}

// EXIT ALL: the FIND ALL's cursor closed, then back to the loop's start.
void VKVEX::exitFindAll() {
  const GenLinkage& r = lk();
  const bool outside = r.is(CONDITION_DEPTH, "00");
  r.move(MISC2_VALUE, OPERAND_2_COPY);
  r.set(MISC_VALUE, r.text(kFindAllNumber));
  r.set(TEXT_WORK, "CLOSE");
  r.set(ENCLOSE_PAIR, "\"\"");
  r.setNum(SQUEEZE_LIMIT, TEXT_WORK.len);
  call("VKRK4         ");
  const std::string close(r.text(TEXT_WORK).substr(0, BASE_NAME_BLOCK.len));
  r.set(kFindAllCursorName.part(1, 1), '-');
  r.set(SENTENCE_END, outside ? '.' : ' ');
  move(close, std::string(r.text(kFindAllGPrefix)) + std::string(r.text(kFindAllCursorName)));
  const std::string code(r.text(STATEMENT_CODE));
  r.set(STATEMENT_CODE, "GO");
  r.set(PARAGRAPH_OPERAND, filled("FIND-ALL-%-START", r.text(kFindAllNumber)));  // alias LOOP-LABEL-NAME
  if (outside) r.set(SENTENCE_END, '.');
  call("VKV7          ");
  if (!outside) r.clear(SENTENCE_END);
  r.set(STATEMENT_CODE, code);  // the caller reads the statement's own code
}

namespace {

struct TableVerb {
  std::string_view code, verb;
};
constexpr TableVerb kTableVerbs[] = {
    {"AK", "ADD"},     {"DK", "DELETE"}, {"DG", "DELETE"},  {"FN", "NEXT"},  {"SK", "REPLACE"},
    {"GT", "RETURN"},  {"PT", "POT"},    {"SO", "SORT"},    {"FK", "SEARCH"}, {"FF", "FIRST"},
    {"FP", "PREV"},    {"FG", "GENERIC"}, {"FL", "LAST"},   {"LK", "SEARCH"}, {"LF", "FIRST"},
    {"LN", "NEXT"},    {"LP", "PREV"},   {"LG", "GENERIC"}, {"LL", "LAST"},  {"UT", "RETURN"},
    {"OB", "SORT"},
};

}  // namespace

// PERFORM G-ACC-, G-GET- or G-PUT- with the unit's prefix, or the table
// routine W1-<verb>-<prefix> of a table unit.
void VKVEX::accessCall() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string g(trimRight(r.text(GNAME_PREFIX)));
  const bool companions = r.is(TP_PROGRAM_SW, "X");  // alias COMPANION-WRITTEN-SW
  const bool screenMonitor = r.is(TP_MONITOR_OPTION, "CICS. ") || r.is(TP_MONITOR_OPTION, "ISPF. ");
  std::string name;
  // A keyed file (its kind resolved it) and the data bases have only the
  // access paragraph.
  if (r.is(FILE_KEYS_SW, "X") || oneOf(r.text(ACCESS_KIND), {"GS", "GI", "DB", "DBL", "TV", ""})) {
    name = "G-ACC-" + g;
  } else if (r.is(ACCESS_KIND, "TABLE") || r.is(ACCESS_KIND, "LINKT")) {
    if (companions && screenMonitor) r.set(PAGE_CONTROL_SW, 'X');  // alias TABLE-TP-SW
    r.clear(MESSAGE_PERFORM_SW);                                   // alias TABLE-VERB-SW
    for (const TableVerb& t : kTableVerbs)
      if (t.code == code) {
        tableVerb_ = std::string(t.verb);
        r.set(MESSAGE_PERFORM_SW, 'X');
      }
    name = tableVerb_.empty() ? "G-ACC-" + g : "W1-" + tableVerb_ + "-" + g;
  } else {
    std::string verb = "ACC";
    if (r.blank(STATEMENT_OPERAND_2)) {
      if (companions && screenMonitor)
        verb = oneOf(code, {"AK", "SK", "DK", "DG"}) ? "PUT" : "GET";
      else if (!companions)
        verb = code == "AK" ? "PUT" : "GET";
    }
    name = "G-" + verb + "-" + g;
  }
  perform(name);
  if (r.blank(SP_LIST_OPEN)) {  // alias PATH-CALL-SW
    restoreKeyWork();
    call("VKT1B         ");
  } else {
    r.clear(PAGE_CONTROL_SW);
    afterMoves();
    // The after-moves put back only the slots' key fields: the access
    // table's key field is restored here too, and its characters end with
    // this statement.
    restoreKeyWork();
    move("SPACES", "DMSXX-ACCESS-NBR");
    if (r.is(OPTION_DIGIT_1, "0") || r.is(OPTION_DIGIT_1, "1")) call("VKT1B         ");  // alias COMMENT-LEVEL-OPTION
  }
  accessStatementEnd();
}

}  // namespace vrx
