// VKSEX's first-call logic: the statements every PERFORM of the access
// section runs before its entry tests. On the first call the data base is
// opened, the DL/I program view scheduled or the file opened (guarded by
// the object's open switch), with the record counters and lengths; then the
// status fields are reset, the IDMS areas readied and the teleprocessing
// objects' blocks asked for.
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"

namespace vrx {

namespace {
constexpr uint32_t kAreaEntries = 50;  // the IDMS area table's room before its count
}  // namespace

bool VKSEX::online() const { return lk().ch(TP_PROGRAM_SW) == 'X'; }
bool VKSEX::monitor(std::string_view word) const { return lk().is(TP_MONITOR_OPTION, word); }
bool VKSEX::cobol2() const { return lk().is(DIALECT_OPTION, "COBOL-II."); }
bool VKSEX::hlpi() const { return isDataBaseType("HLPI.") || hlpiSubtype(); }
bool VKSEX::dliPath() const { return isDataBaseType("DL1.") || isDataBaseType("HLPI.") || hlpiSubtype(); }
std::string_view VKSEX::tally() const { return cobol2() ? "WNAME-TALLY" : "TALLY"; }

void VKSEX::statementEnded(std::string_view code, std::string_view operand1, std::string_view code2,
                           std::string_view operand2) {
  Area req = lk().bytes(STATEMENT_LINE);
  fillBlanks(req);
  moveText(req.subspan(0, 2), code);
  moveText(req.subspan(2, 30), operand1);
  moveText(req.subspan(32, 2), code2);
  moveText(req.subspan(34, 30), operand2);
  statementAndEnd();
}

void VKSEX::firstCallLogic() {
  const bool fileKeys = lk().ch(FILE_KEYS_SW) == 'X';
  if (isDataBaseType("DL1.") && online() && monitor("CICS.") && !fileKeys && !kind("VS")) {
    lk().set(FLD_VALUE, lk().text(PSB_NAME));  // FIELD-NAME
    lk().set(MEMBER_WORDS, cobol2() ? "COBII" : "COBVS");
    // The schedule of the program's view is the block's alone: without it
    // no call of the section could reach the data base.
    statementBlock("XP870", "SCHEDULE PSB " + std::string(trimRight(lk().text(PSB_NAME))));
  }
  if (hlpi() && online() && monitor("CICS.") && !fileKeys) {
    setPending(1, "IF", "DMSXX-OPEN-SW", "NE", "!1!");
    setPending(2, "M ", "!1!", "IT", "");  // operand 2 "IT" from column 33
    setPending(3, "MZ", tally(), "", "");
    flushPending();
    statement("1P", lk().text(PSB_NAME));
    setPending(1, "M ", "DIBSTAT", "  ", "JNAME-STATUS");
    setPending(2, "M ", "DIBSTAT", "  ", "GNAME-STATUS");
    setPending(3, "NS", "DIBSTAT", "", "");
    setPending(4, "M ", "DIBSTAT", "  ", "DMSXX-STATUS");
    setPending(5, "DO", "G-ACC-ERRORS", "", "");
    setPending(6, "M ", "DMSXX-INTERNAL-STATUS", "  ", "JNAME-STATUS");
    setPending(7, "M ", "DMSXX-INTERNAL-STATUS", "  ", "GNAME-STATUS");
    flushPending();
    statementEnded("GO", "900");
  }
  lk().set(LINE_AREA_CODE, '2');  // INDENT-LEVEL
  if (kind("APPC") || fileKeys || kind("GS"))
    fileOpen();
  else
    dataBaseOpen();
}

void VKSEX::fileOpen() {
  const bool appc = kind("APPC");
  const bool fileKind = isFileKind();
  objectKey("P3");
  if (readFirst("P3")) lk().set(RECORD_LENGTH_WORK, lk().text(JLGAD_TEXT).substr(0, 5));
  // The key paths of a keyed file.
  if (lk().ch(FILE_KEYS_SW) == 'X' && fileKind && !kind("GS") && !kind("GI")) prepareKeyPath();

  if (!(online() && monitor("ISPF."))) {
    const bool variable = lk().ch(RECORD_FORMAT) == 'V';
    if (fileKind && (((kind("IR") || kind("IS") || kind("VS") || kind("RR")) && !online()) ||
                     ((kind("VI") || kind("RS") || kind("GI") || kind("GS")) && (online() || variable)))) {
      statement("NN", "JNAME-COUNT");
      statementEnded("MZ", "JNAME-COUNT");
    }
    if (fileKind && (online() || variable)) {
      const std::string length(lk().text(RECORD_LENGTH_WORK));
      statement("IZ", "JNAME-LENGTH");
      statementEnded("M ", length, "  ", "JNAME-LENGTH");
      setPending(1, "IF", "DMSXX-ROUTINE", "NE", "!AK!");
      setPending(2, "ND", "IT", "NE", "!SK!");
      flushPending();
      statementEnded("M ", length, "  ", "JNAME-LENGTH");
      recordLengthMoves();
    }
    if (lk().ch(SITE_OPTION_SW) != 'X' && lk().ch(SITE_OPTION_SW) != 'Y') lk().set(MEMBER_WORDS, "HANDLE");
    if (fileKind && online() && monitor("CICS.")) block("XP806");
  }

  statement("MS", "JNAME-STATUS", "  ", "DMSXX-INTERNAL-STATUS");
  if (online() && !appc) return;

  if (appc) {
    lk().set(MISC1_VALUE, lk().text(JNAME_PREFIX));  // XV-WORD
    lk().set(MISC2_VALUE, lk().text(GNAME_PREFIX));  // BLOCK-TEXT-1
    block("XP744");
    lk().clear(MISC1_VALUE);
    lk().clear(MISC2_VALUE);
  }
  // Only an external file ("Y") declares its EXT-INIT-SW; the others have
  // nothing to initialise once.
  if (lk().ch(EXT_INIT_OPTION) == 'Y') {
    statement("IF", "JNAME-EXT-INIT-SW", "NE", "!INITIALIZE!");
    statement("M ", "!INITIALIZE!", "IT");  // operand 2 "IT" from column 33
    statement("II", "GNAMEC");
    statement("E-", "");
  }
  setPending(1, "IF", "JNAME-OPEN-SW", "NE", "!1!");
  if (!appc) setPending(2, "M ", "!1!", "IT", "");  // operand 2 "IT" from column 33
  flushPending();
  if (!kind("RR") && !appc) statement("MZ", "JNAME-COUNT");
  if (!appc) statement("+1", "JNAME-ITER");

  if (appc)
    lk().clear(TEMPLATE_LINE);
  else
    lk().clear(EXTEND_SW);
  if (kind("VS")) {
    objectKey("PE");
    if (readFirst("PE")) lk().set(EXTEND_SW, 'X');
  }

  // The open statement.
  const std::string_view select = lk().text(SELECT_NAME);
  lk().set(BASE_NAME_BLOCK, isBlank(select) ? lk().text(JNAME_PREFIX) : select);  // OPERAND-1
  const std::string_view pass = lk().text(keyKind(JLGAB_KEY));                      // PASS-TYPE
  lk().set(OPERAND_2, pass == "B2" ? (lk().ch(EXTEND_SW) == 'X' ? "EXTEND" : "OUTPUT")
                      : pass == "A2" ? "INPUT"
                                     : "I-O");
  if (kind("IS") || kind("IR") || kind("GS") || kind("GI")) lk().set(SENTENCE_END, '.');
  callProgram("VKWAX");
  // A conversation opens through its model (CMINIT and CMALLC, or
  // CMACCP), whose last line carries no period: the first-call test is
  // closed here, or the close request's test would stand inside it.
  if (appc) {
    lk().set(SENTENCE_END, '.');
    if (!lk().is(CONDITION_DEPTH, "00")) callProgram("VKWXX");
  }
  lk().set(STATEMENT_LINE, "ES");
  callProgram("VKVXY");

  if (cobol2()) lk().set(MEMBER_WORDS, "COBOL-II");
  const auto filled = [&](std::string_view text) {
    lk().set(TEMPLATE_LINE, text);
    lk().set(OPERAND_SLOT_1, lk().text(JNAME_PREFIX));
    callProgram("VKRK5");
    return std::string(lk().text(TEMPLATE_LINE).substr(0, MISC2_VALUE.len));
  };
  lk().set(MISC2_VALUE, filled(pass == "A2"   ? "!% OPEN FOR INPUT!"
                               : pass == "B2" ? "!% OPEN FOR OUTPUT!"
                                              : "!% OPEN FOR I-O!"));
  lk().set(MISC3_VALUE, filled("!% INTEGRITY VERIFIED!"));  // BLOCK-TEXT-2
  if (kind("VS") || kind("VI") || kind("RS") || kind("RR")) block("XP820");

  statement("IF", "JNAME-OP-CODE", "= ", "!C!");
  // BLOCK-TEXT-1: the record prefix, or a select name of its own.
  lk().set(MISC2_VALUE, !isBlank(select) && !equalsPadded(select, lk().text(JNAME_PREFIX)) ? select
                                                                                           : lk().text(JNAME_PREFIX));
  if (kind("GS") || kind("GI")) {
    block("XP869");
  } else if (appc) {
    lk().set(BASE_NAME_BLOCK, "!OK!");
    lk().set(OPERAND_2, std::string(lk().text(GNAME_PREFIX)) + "-IPC-STATUS");
    callProgram("VKV1");
    lk().set(BASE_NAME_BLOCK, "SPACE");
    lk().set(OPERAND_2, std::string(lk().text(JNAME_PREFIX)) + "-OP-CODE");
    callProgram("VKV1");
  } else {
    block("XP868");
  }
  statementEnded("XT", "");
  if (kind("VI") || kind("VS") || kind("RR") || kind("RS")) {
    std::string from = "GNAME";
    if (lk().ch(WSCPY_SW) != 'X' && !lk().blank(WSCPY_VALUE)) from = lk().text(WSCPY_VALUE);  // WORK-RECORD-NAME
    if (!lk().blank(RECORD_AREA_NAME)) from = lk().text(RECORD_AREA_NAME);
    const std::string to = lk().blank(RECORD_QUALIFIER) ? "JNAME-R" : std::string(lk().text(RECORD_QUALIFIER));
    statement("M ", from, "  ", to);
  }
}

void VKSEX::dataBaseOpen() {
  const bool idms = isDataBaseType("IDMS.");
  if (idms && online() && monitor("CICS.") && lk().ch(IDMS_RECORD_SW) == 'X') {  // DB-SECTION-SW
    statement("MS", "DMSXX-INTERNAL-STATUS");
    return;
  }
  // The open switch: the record that names the object in its "R4" group
  // gives its prefix, with "J" as class letter.
  std::string openSw = "JNAME-OPEN-SW";
  if (!isDataBaseType("DL1.")) {
    objectKey("R4");
    lk().set(JLGAD_START_SW, '1');
    while (readNext()) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (!equalsPadded(text.substr(32, 34), lk().text(OBJECT_RECORD_NAME))) continue;
      std::string prefix(text.substr(0, 5));
      prefix[2] = 'J';
      openSw = prefix + "-OPEN-SW";
      break;
    }
  }
  lk().set(OPEN_SW_NAME, openSw);
  statement("IF", openSw, "NE", "!1!");
  statement("M ", "!1!", "  ", "JNAME-OPEN-SW");
  statement("MS", "JNAME-OP-CODE");
  lk().set(BASE_NAME_BLOCK, lk().text(IDMS_SCHEMA_WORD));  // OPERAND-1

  if (!online() && lk().ch(JLKXX_CALL_COPY) == 'Y' && lk().blank(JLKXX_PROGRAM)) {  // ERROR-DISPLAY-SW
    lk().set(TEMPLATE_LINE, "DS!##### OPEN DATABASE!");
    lk().set(STATEMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_LINE.len));
    lk().set(OPERAND_SLOT_1, lk().text(GNAME_PREFIX));
    callProgram("VKVXY");
  }
  statementEnded("MZ", tally());
  setPending(1, "IF", "JNAME-OP-CODE", "= ", "!C!");
  flushPending();
  if (idms && monitor("IDMS.")) {
    statementEnded("M ", "!0!", "  ", openSw);
  } else {
    setPending(1, "M ", "!0!", "  ", openSw);
    flushPending();
  }
  if (isDataBaseType("DB2.") && online()) statementEnded("MZ", tally());
  if (online() && monitor("CICS.") && (isDataBaseType("DL1.") || hlpi())) {
    setPending(1, "IF", "DMSXX-OPEN-SW", "NE", "!1!");
    setPending(2, "XT", "", "", "");
    setPending(3, "EL", "", "", "");
    setPending(4, "M ", "!0!", "  ", "DMSXX-OPEN-SW");
    flushPending();
    statement("1T", "");
    if (hlpi())
      block("XP350");
    else
      statementEnded("GO", "900");
  }
  if (!online()) {
    lk().set(PROGRAM_PREFIX_COPY, lk().text(JNAME_PREFIX));  // LEVEL-SEGMENT
    callProgram("VKU2");
    statementEnded("XT", "");
  } else if (monitor("IMS.")) {
    statementEnded("XT", "");
  }
}

void VKSEX::statusResets() {
  const bool idms = isDataBaseType("IDMS.");
  if (online() && monitor("ISPF.")) {
    statement("IF", "JNAME-OP-CODE", "= ", "!C!");
    statementEnded("XT", "");
  }
  if (!kind("APPC")) {
    setPending(1, "MS", "GNAME-STATUS", "", "");
    if (tv()) setPending(2, "MS", "GNAME-FIND-STATUS", "", "");
    flushPending();
  }
  if (hlpi())
    statementEnded("MS", "DMSXX-FUNCTION-SELECTED");
  else
    statement("MS", "DMSXX-FUNCTION-SELECTED");
  if (lk().ch(IDMS_SCHEMA_SW) == 'X' && idms && lk().ch(IDMS_RECORD_SW) == 'X') {  // DB-ACCESS-SW, DB-SECTION-SW
    if (monitor("IDMS."))
      statementEnded("MS", "DMSXX-RETURN-CODE-X");
    else
      statement("MS", "DMSXX-RETURN-CODE-X");
  }
  if (idms) {
    const std::string saved = saveDesignKey();
    setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "RB", 0);
    const bool no = readFirst("RB") && equalsPadded(lk().text(JLGAD_TEXT), "NO");
    lk().set(JLGAD_KEY, saved.substr(0, JLGAD_KEY.len));
    if (!no) readyIdmsAreas();
  }
  const std::string_view tpKind = lk().text(FILE_TP_WORD);  // OBJECT-TP-KIND
  const bool tpObject = equalsPadded(tpKind, "TVS") || equalsPadded(tpKind, "TVI") ||
                        equalsPadded(tpKind, "TRR") || equalsPadded(tpKind, "TRS") ||
                        equalsPadded(tpKind, "TIR") || equalsPadded(tpKind, "TIS");
  const std::string_view pass = lk().text(keyKind(JLGAB_KEY));  // PASS-TYPE
  if (tpObject && pass != "B2") {
    objectParagraph();
    if (online() && monitor("ISPF.")) block("XP891");
    if (pass != "A2") {
      lk().set(FCTNM_VALUE, lk().text(SLOT_A_NAME));  // OBJECT-DATA-NAME-2 := OBJECT-DATA-NAME
      if (online() && !monitor("ISPF.")) block("XP827");
    }
  }
}

// For each IDMS area the unit owns: the test of its switch, the comment,
// the switch set, DMSXX-ROUTINE "RD", the failure code, the READY
// statement and the error test.
void VKSEX::readyIdmsAreas() {
  const long long count = lk().num(IDMS_AREA_COUNT);
  const std::string owner = padded(lk().text(GNAME_PREFIX), 8);
  for (long long counter = 1; counter <= count; ++counter) {
    // The entry is addressed by the counter's last two digits.
    const uint32_t n = static_cast<uint32_t>(counter % 100);
    if (n == 0 || n > kAreaEntries) continue;
    const Field entry = IDMS_AREA_ENTRY.entry(n, IDMS_AREA_ENTRY.len);
    if (lk().text(entry.part(31, 8)) != owner) continue;
    const std::string area(trimRight(lk().text(entry.part(1, 30))));
    const std::string areaSw = "WNAME-" + area + "-SW";
    statement("IF", areaSw, "NE", "!1!");
    lk().set(COMMENT_LINE, "READY AREA USED BY DATA BASE.");
    lk().set(COMMENT_STYLE, '2');
    lk().set(QUEUE_COMMENT_SW, 'X');  // COMMENT-PENDING-SW
    statement("M ", "!1!", "  ", areaSw);
    setPending(1, "M ", "!RD!", "  ", "DMSXX-ROUTINE");
    flushPending();
    lk().setNum(ACCESS_POINT_NUMBER, (lk().num(ACCESS_POINT_NUMBER) + 1) % 10000);
    statement("M ", lk().text(ACCESS_POINT_NUMBER), "  ", "WNAME-DL1-FAILURE");
    putText("READY % USAGE-MODE IS ?", area, trimRight(lk().text(entry.part(39, 30))));
    setPending(1, "NZ", "ERROR-STATUS", "", "");
    setPending(2, "M ", "ERROR-STATUS", "  ", "DMSXX-RETURN-CODE-X");
    flushPending();
    statementEnded("DO", "G-ACC-ERRORS");
  }
}

}  // namespace vrx
