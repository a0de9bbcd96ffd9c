// The frame driver's TP-monitor prologue: for CICS programs the
// address-establishing perform, the queue lengths, the screen
// initialisation, the date, time and APPC blocks and the first-time logic
// of the program's style (first-time, auto, pseudo-conversation, called).
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kScreenEntryWidth = 93;
constexpr long long kScreenEntries = 100;
}  // namespace

// The start-up statements are an online program's: a batch program, whose
// TP-monitor option may still name CICS, has none of the items they use
// (TRANSID, WHERE-TO-GO, WHAT-TO-PASS), so it gets only the sentence mark.
void VKRCX::tpMonitorPrologue() {
  if (!online()) {
    lk().set(SENTENCE_END, '.');
    return;
  }
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS. ");
  if (cics) cicsPrologue();
  if (cics && lk().is(PROGRAM_STYLE, "TARVO")) tarvoStyle();
  if (cics && lk().is(PROGRAM_STYLE, "AUTO")) autoStyle();
  if (lk().blank(TP_PROLOGUE_SW) && lk().is(APPC_SW, "X")) return;
  if (cics && !lk().is(VERB_COUNT_SW, "T") && !lk().is(PROGRAM_STYLE, "SCRATCHPAD") &&  // CONTROL-CARD-COL-60
      !lk().is(SITE_OPTION_SW, "Y") && !lk().is(SITE_OPTION_SW, "X")) {                      // SITE-CARD-OPTION
    lk().set(LINE_AREA_CODE, '2');
    procedureBlock("XP740");
  }
  lk().clear(MEMBER_WORDS);  // KEYWORD-SLOT-1
  styleStatements();
  lk().set(SENTENCE_END, '.');
}

void VKRCX::cicsPrologue() {
  if (!scratchpadProgram()) {
    lk().set(LINE_AREA_CODE, '2');
    statement("DO", "B1-ESTABLISH-ADDRESS");
  }
  if (lk().is(DIALECT_OPTION, "COBOL-II."))
    for (std::string_view kind : {"A2", "B2", "C2"}) queueLengthMoves(kind);
  screenInitialisation(true);
  if (lk().is(DATE_EDIT_SW, "X")) procedureBlock("XP170");
  if (lk().is(TIME_EDIT_SW, "X")) procedureBlock("XP951");
  if (lk().is(APPC_SW, "X")) {
    lk().set(MEMBER_WORDS, "APPC");
    procedureBlock("XP171");
  }
}

// Each screen of the program that is not a link screen: its control field
// and pseudo fields cleared, its flags, and the designed values of its
// numeric fields (CICS: for the screens of the screen list).
void VKRCX::screenInitialisation(bool cics) {
  screenDoneSw_ = ' ';
  const long long count = std::min<long long>(lk().num(SCREEN_TABLE_COUNT), kScreenEntries);
  for (long long n = 1; n <= count; ++n) {
    const std::string name(lk().text(SCREEN_OBJECT_ENTRY.entry(static_cast<uint32_t>(n), kScreenEntryWidth)).substr(0, 8));
    if (isBlank(name)) break;
    setDesignKey(lk(), JLGAD_KEY, 'G', name, "  ", 0);
    lk().set(ATTRIBUTE_CODE, "P1");
    call("VKIO    G9X   ");
    const std::string_view p1 = lk().text(JLGAD_TEXT).substr(0, 66);
    if (lk().blank(JLGAD_FOUND_SW) && (equalsPadded(p1, "LINK") || equalsPadded(p1, "LINKA"))) continue;
    for (const Field& prefix : {JNAME_PREFIX, GNAME_PREFIX, CNAME_PREFIX}) lk().set(prefix, name.substr(0, 5));
    lk().set(COMMENT_LINE.entry(1, 62), "INITIALIZE SCREEN DEFINITION");
    lk().set(COMMENT_STYLE, '2');
    lk().set(QUEUE_COMMENT_SW, 'X');  // STATEMENT-COMMENT-SW
    if (cics) {
      queue(1, "ML", "CNAME-C");
      queue(2, "M ", "ALL !0!", "CNAME-PSEUDO-FIELDS");
    } else {
      queue(1, "M ", "ALL !0!", "CNAME-PSEUDO-FIELDS");
    }
    flushStatementQueue();
    screenFlagClears();
    if (cics)
      screenCheck();
    else
      screenValueMoves();
    screenDoneSw_ = 'X';
  }
  if (screenDoneSw_ == 'X') statement("* ");
}

void VKRCX::tarvoStyle() {
  commentLines('T', "FIRST-TIME STYLE CICS CODE   ");
  statement("M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO");
  statement("IF", "EIBCALEN", "EQZERO");
  statement("M ", "'1'", "WNAME-ITERATION-IND");
  statement("EL");
  lk().set(SENTENCE_END, '.');
  statement("M ", "DFHCOMMAREA", "WNAME-WHAT-TO-PASS");
  statement("IF", "EIBFN", "NELOW-VALUES");
  statement("ND", "EIBFN", "NEDFHRETURNFN");
  lk().set(SENTENCE_END, '.');
  statement("M ", "'1'", "WNAME-ITERATION-IND");
}

void VKRCX::autoStyle() {
  commentLines('T', "AUTO     STYLE CICS CODE        ");
  statement("M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO");
  statement("NZ", "EIBCALEN");
  lk().set(SENTENCE_END, '.');
  statement("M ", "DFHCOMMAREA", "WNAME-WHAT-TO-PASS");
  statement("IF", "EIBCALEN", "EQZERO");
  statement("OR", "EIBFN", "NELOW-VALUES");
  statement("ND", "EIBFN", "NEDFHRETURNFN");
  statement("MX", "WNAME-TPXX-FIRST");
  firstCalledRequest();
  sentence("DO", "Z1-EOJ");
  statement("MS", "WNAME-TPXX-FIRST");
  pyNameSpaces();
  lk().move(MISC_VALUE, PASS_MODULE_CODE);  // BLOCK-PARAMETER-1
  procedureBlock("XV290");
}

// "PT" with the first called program's code.
void VKRCX::firstCalledRequest() {
  lk().set(TEMPLATE_LINE, "PT#####");
  lk().set(OPERAND_SLOT_1, lk().text(FIRST_CALLED_CODE));
  call("VKRK5");
  lk().set(STATEMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_LINE.len));
  call("VKVXY");
}

// Spaces into the first PY name, in its long form when its screen asks.
void VKRCX::pyNameSpaces() {
  const std::string_view py = lk().text(PY_TABLE).substr(0, 30);
  if (isBlank(py)) return;
  lk().set(STATEMENT_LINE, padded("MS", 2) + std::string(py));
  nameOptionTest("L100-2", "CNAME", 'G');
  call("VKVXY");
}

void VKRCX::styleStatements() {
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS. ");
  const bool locate = lk().is(LOCATE_MODE_SW, "L");
  const bool appc = lk().is(APPC_SW, "X");
  const bool firstTime = lk().blank(PROGRAM_STYLE) || (lk().is(PROGRAM_STYLE, "NO") && appc);
  // An online ISPF program declares WHERE-TO-GO and TRANSID as a CICS one
  // does, so it starts the same way; IMS and IDMS programs have no
  // WHERE-TO-GO.
  auto firstTimeMoves = [this] {
    statement("MX", "WNAME-WHEN-TO-LINK");
    statement("M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO");
  };
  if (!cics) {
    if (firstTime && lk().is(TP_MONITOR_OPTION, "ISPF. ")) firstTimeMoves();
    return;
  }
  if (firstTime) {
    firstTimeMoves();
  } else if (lk().is(PROGRAM_STYLE, "NO")) {
    if (!locate) lk().set(MEMBER_WORDS, "MOVE");
    if (online() && lk().blank(CICS_NO_R2_SW)) {
      procedureBlock("XP182");
      procedureBlock("XP183");
    }
    lk().clear(MEMBER_WORDS);
  } else if (lk().is(PROGRAM_STYLE, "PSEUDO")) {
    pseudoStyle();
  } else if (lk().is(PROGRAM_STYLE, "CALLED")) {
    commentLines('T', "CALLED LINKAGE");
    if (!locate)
      lk().set(STATEMENT_LINE, padded("M ", 2) + padded("DFHCOMMAREA", 30) + "WNAME-WHAT-TO-PASS");
    else
      lk().set(STATEMENT_LINE, padded("MZ", 2) + (lk().is(DIALECT_OPTION, "COBOL-II.") ? "WNAME-TALLY" : "TALLY"));
    endSentence();
    if (lk().is(OPTION_DIGIT_1, "0") || lk().is(OPTION_DIGIT_1, "1")) call("VKT1B");  // COMMENTARY-LEVEL
  }
}

void VKRCX::pseudoStyle() {
  const bool locate = lk().is(LOCATE_MODE_SW, "L");
  if (!locate) {
    statement("IF", "EIBCALEN", "NEZERO");
    lk().set(STATEMENT_LINE, padded("M ", 2) + padded("DFHCOMMAREA", 30) + "WNAME-WHAT-TO-PASS");
    endSentence();
  } else if (online()) {
    procedureBlock("XP208");
  }
  if (!locate) {
    queue(1, "M ", "WNAME-TRANSID", "WNAME-WHERE-TO-GO");
    queue(2, "IZ", "EIBCALEN");
    flushStatementQueue();
    const std::string_view py = lk().text(PY_TABLE).substr(0, 30);
    if (!isBlank(py)) {
      lk().set(STATEMENT_LINE, padded("M ", 2) + padded("WHEN-COMPILED", 30) + std::string(py));
      lk().set(CNAME_PREFIX, lk().text(PY_TABLE).substr(30, 5));  // the screen that owns the name
      nameOptionTest("L100-3", "CNAME", 'G');
      call("VKVXY");
    }
    statement("MX", "WNAME-TPXX-FIRST");
    firstCalledRequest();
  }
  if (locate) {
    lk().set(MISC_VALUE, lk().text(GEN_PROGRAM_NAME).substr(0, 5));
    procedureBlock("XP209");
  } else {
    sentence("DO", "Z1-EOJ");
  }
  statement("MS", "WNAME-TPXX-FIRST");
  pyNameSpaces();
  lk().move(MISC_VALUE, PASS_MODULE_CODE);
  procedureBlock("XV290");
}

}  // namespace vrx
