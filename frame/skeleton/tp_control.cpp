// The frame driver's TP-monitor control items, inside the work-areas
// group: transaction code, where-to-go and when-to-go-back items, the IMS
// message blocks and PCB record counters, the DL/I interface block, the
// IDMS area switches, the display areas, the SQL words and blocks, the
// run-control blocks, and the reading of the scratchpad and LN records
// that later steps follow.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kAccessEntryWidth = 193;
constexpr long long kLastAccessEntry = 199;
}  // namespace

void VKRCX::tpMonitorControl() {
  const bool cicsOnline = online() && lk().is(TP_MONITOR_OPTION, "CICS. ");
  const bool imsTp = lk().is(TP_MONITOR_OPTION, "IMS.  ");
  if (cicsOnline) {
    lk().set(COMMENT_LINE.entry(1, 62), "TP MONITOR CONTROL");
    call("VKT1A");
    whereToGoValue();
  }
  if (siteIs(frame::SiteSetting::Value2)) scratchpadKinds();
  if (imsTp)
    lk().set(PROGRAM_PREFIX_COPY,  // MESSAGE-BLOCK-CODE
             lk().is(CONTROL_CARD_COL_66, "1") || lk().is(EXTENDED_ATTRIBUTES_SW, "X") ? "XU139" : "XP137");
  if (imsTp && online()) imsControlItems();

  if (lk().is(DATABASE_OPTION, "DL1.") && lk().is(IMS_INSERT_SW, "X") &&  // ALT-PCB-SW
      (lk().text(BLOCK_REPEAT_COUNT) >= "01" || lk().text(ALT_MOD_IO_PCB_COUNT) >= "01")) {
    const long long count = lk().num(BLOCK_INDEX) + lk().num(ALT_MOD_IO_PCB_COUNT) + lk().num(BLOCK_REPEAT_COUNT) + 1;
    lk().setNum(BLOCK_INDEX, count % 100);  // IO-PCB-COUNT, two digits
    ioPcbRecordCounters();
  }

  const bool idmsTp = lk().is(TP_MONITOR_OPTION, "IDMS. ");
  const bool ispfOnline = online() && lk().is(TP_MONITOR_OPTION, "ISPF. ");
  if (idmsTp && online()) expandBlock("XP152");
  if (ispfOnline) {
    expandBlock("XP152");
    standardItem("10", "WHERE-TO-GO", "X008   ", lk().text(WHERE_TO_GO_VALUE));
    expandBlock("XP149");
    // The prologue names the transaction code with the prefix, whatever
    // naming the block left.
    lk().set(NAME_PREFIX_OFF_SW, ' ');
    standardItem("10", "TRANSID", "X004   ", lk().text(TRANSACTION_ID));
  }
  if (cicsOnline) {
    expandBlock("XP152");
    expandBlock("XP158");
    standardItem("10", "WHERE-TO-GO", "X008   ", lk().text(WHERE_TO_GO_VALUE));
    lk().set(FLD_VALUE, "TRANSID");
    lk().set(FIELD_CLASS_WORD.part(2, 3), "004");
    lk().move(ITEM_VALUE, TRANSACTION_ID);
    lk().clear(POSITION_CODE);
    call("VKT5");
    if (readDesignOption("B6")) standardItem("10", "WHEN-TO-GOBACK", "X001   ", "'Y'");
    if (lk().is(CONTROL_CARD_COL_66, "1") || lk().is(EXTENDED_ATTRIBUTES_SW, "X")) expandBlock("XU137");
  }

  dliInterfaceBlock();
  if (lk().is(XP160_SW, "X")) expandBlock("XP160");

  // The RB record "NO" keeps the IDMS area switches out.
  const bool rbNo = readProgramRecords("RB") && equalsPadded(lk().text(JLGAD_TEXT).substr(0, 66), "NO");
  if (!rbNo && lk().is(IDMS_RECORD_SW, "X") && lk().is(DATABASE_OPTION, "IDMS.")) idmsAreaSwitches();

  commentBlock("XC107");
  if (lk().is(JLKXX_CALL_COPY, "Y")) {  // DISPLAY-H-OPTION
    recordLevel("XX-DISPLAY-H");
    expandBlock("XV900");
  }
  if (lk().is(DLI_OPTION_SW, "X") || lk().is(DLI_OPTION_SW, "Y"))  // DB2-SQL-OPTION
    lk().set(MEMBER_WORDS, "DB2SQL");                               // KEYWORD-SLOT-1
  else
    lk().set(JLGAT_CURRENT_2, "NODB2SQL");  // KEYWORD-SLOT-2

  bool sqlBase = false;
  for (std::string_view db : {"DB2.", "DLIDB2.", "HLPIDB2.", "ORACLE.", "SYBASE."})
    sqlBase = sqlBase || lk().is(DATABASE_OPTION, db);
  sqlBase = sqlBase || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.");
  if (lk().is(IDMS_SCHEMA_SW, "X")) {  // HLPI-SW
    if (sqlBase) expandBlock("XP980");
    if (lk().is(DATABASE_OPTION, "ORACLE.")) expandBlock("RD005");
    if (lk().is(DATABASE_OPTION, "SYBASE.")) expandBlock("RD006");
  }

  lk().set(NAME_PREFIX_OFF_SW, ' ');
  recordLevel("XX-DISPLAY-ALL");
  runControlBlocks();

  const bool ln = readProgramRecords("LN");
  const std::string_view lnText = lk().text(JLGAD_TEXT).substr(0, 66);
  lk().set(W_QUALIFY_OFF_SW, ln && (equalsPadded(lnText, "YES") || equalsPadded(lnText, "Y")) ? 'X' : ' ');
}

// WHERE-TO-GO-VALUE: the W2 option's first eight characters in quotes.
void VKRCX::whereToGoValue() {
  if (!readDesignOption("W2")) return;
  lk().set(WHERE_TO_GO_VALUE, "'" + std::string(lk().text(JLGAD_TEXT).substr(0, 8)) + "'");
}

// The S6 records tell which scratchpads the program uses and which comes
// first.
void VKRCX::scratchpadKinds() {
  for (bool found = readProgramRecords("S6"); found; found = readNextRecord()) {
    lk().set(STATEMENT_LINE, lk().text(JLGAD_TEXT).substr(0, 64));
    const bool master = lk().is(STATEMENT_OPERAND_2, "M");
    if (lk().blank(SCRATCHPAD_FIRST_KIND)) lk().set(SCRATCHPAD_FIRST_KIND, master ? 'Y' : 'N');
    lk().set(master ? SCRATCHPAD_MASTER_REC_SW : SCRATCHPAD_USER_REC_SW, 'X');
  }
}

void VKRCX::imsControlItems() {
  expandBlock("XP152");
  expandBlock("XP165");
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  expandBlock(lk().text(PROGRAM_PREFIX_COPY));
  lk().set(NAME_PREFIX_OFF_SW, ' ');
  // The class letter and the last three characters of the picture code
  // stay as the block's last item left them.
  lk().set(ITEM_LEVEL, "10");
  lk().set(FLD_VALUE, "TRANSID");
  lk().set(FIELD_CLASS_WORD.part(2, 3), "009");
  lk().move(ITEM_VALUE, TRANSACTION_ID);
  lk().clear(POSITION_CODE);
  call("VKT5");
  if (lk().is(IMS_INSERT_SW, "X")) {
    lk().set(FLD_VALUE, "IO-PCB-1-REC-CNT");
    item("900300 ", "");
  }
}

void VKRCX::ioPcbRecordCounters() {
  const long long count = lk().num(BLOCK_INDEX);  // IO-PCB-COUNT
  for (long long n = 2; n <= count; ++n) {
    lk().set(OPERAND_SLOT_1, padded(std::to_string(100 + n).substr(1), 3));
    lk().set(TEMPLATE_LINE, "IO-PCB-##-REC-CNT");
    call("VKRK5");
    lk().set(FLD_VALUE, lk().text(TEMPLATE_LINE).substr(0, FLD_VALUE.len));
    lk().set(ITEM_LEVEL, "10");
    item("900300 ", "");
  }
}

bool VKRCX::dliAccessOrDatabase() {
  const long long count = std::min<long long>(lk().num(ACCESS_TABLE_COUNT), kLastAccessEntry);
  // The access sections of an online CICS program (its files read through
  // EXEC CICS) work in the same block (routine, set name, data-base type):
  // any entry of the access table past the work entry asks for it there.
  // A DB2 program declares the block with its SQL work fields already; a
  // second one would make every name of it ambiguous.
  if (count >= 2 && online() && lk().is(TP_MONITOR_OPTION, "CICS. ") && !lk().is(DATABASE_OPTION, "DB2."))
    return true;
  bool access = false;
  for (long long n = 1; n <= count && !access; ++n) {
    const std::string_view kind =
        lk().text(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kAccessEntryWidth)).substr(kAccessEntryWidth - 2);
    access = kind == "DB" || kind == "GS" || kind == "GI";
  }
  if (!access) return false;
  for (std::string_view db : {"DL1.", "DLIDB2.", "HLPI.", "HLPIDB2."})
    if (lk().is(DATABASE_OPTION, db)) return true;
  return lk().is(DATABASE_OPTION_COPY, "DLIDB2.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
}

// The access section of a VSAM or indexed file tests and sets the fields
// of the data-access block (DMSXX-ROUTINE, -SET-NAME, -DATA-BASE ...) as a
// data base's does, so a program that reaches such a file needs the block.
bool VKRCX::keyedFileAccess() {
  const long long count = std::min<long long>(lk().num(ACCESS_TABLE_COUNT), kLastAccessEntry);
  for (long long n = 1; n <= count; ++n) {
    const std::string_view kind =
        lk().text(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kAccessEntryWidth)).substr(kAccessEntryWidth - 2);
    for (std::string_view k : {"VI", "VS", "RR", "RS", "IR", "IS"})
      if (kind == k) return true;
  }
  return false;
}

// The DL/I interface block for online IMS programs, for programs that
// reach a DL/I data base, for those that reach a VSAM or indexed file and
// for those that hold an APPC conversation (its statements and its access
// section set and test the same fields).
void VKRCX::dliInterfaceBlock() {
  // A batch message program runs the IMS message loop, whose access
  // section tests DMSXX-ROUTINE like an online one.
  const bool bmp = lk().is(TP_MONITOR_OPTION, "IMS.  ") && readOption("RI") &&
                   lk().text(JLGAB_TEXT).substr(0, 3) == "BMP";
  if (!(online() && lk().is(TP_MONITOR_OPTION, "IMS.  ")) && !bmp && !dliAccessOrDatabase() && !keyedFileAccess() &&
      !lk().is(APPC_SW, "X")) {
    sortReturnCodeItem();
    return;
  }
  commentBlock("XC106");
  // A program that also reaches DB2 has its data-access block from the SQL
  // member already; the block's lines for the shared DMSXX items stand
  // under the word NOSQL and its own items open a group of their own under
  // SQL, so no item is declared twice.
  const std::string savedWord(lk().text(MEMBER_WORDS));  // KEYWORD-SLOT-1
  const bool sqlBlock = lk().is(DATABASE_OPTION_COPY, "DB2.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.") ||
                        lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  lk().set(MEMBER_WORDS, sqlBlock ? "SQL" : "NOSQL");
  // The code is set with the common records and changed by no program.
  expandBlock(lk().blank(DLI_BLOCK_CODE) ? std::string_view("XP156") : lk().text(DLI_BLOCK_CODE));
  lk().set(MEMBER_WORDS, savedWord);
  if (lk().blank(PSB_NAME)) return;
  lk().move(TEXT_WORK, PSB_NAME);  // NAME-BUILD-AREA
  lk().set(ENCLOSE_PAIR, "\"\"");
  call("VKRK4");
  lk().set(FLD_VALUE, "PSB-NAME");
  item("X008   ", lk().text(TEXT_WORK).substr(0, ITEM_VALUE.len));
}

// The end of a sort keeps SORT-RETURN in the data-access return code; a
// program with a sort but without a data-access block (the DL/I one here,
// the SQL one of a DB2 program's standard storage) gets that item alone,
// as the blocks name it. The data-access member of the standard storage
// (XU198) may declare it already: then it is not declared twice.
void VKRCX::sortReturnCodeItem() {
  if (lk().is(DATABASE_OPTION, "DB2.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.")) return;
  bool sorts = false;
  for (std::string_view kind : {"H2", "HB", "HK", "HS"}) sorts = sorts || readProgramRecords(kind);
  if (!sorts || memberDeclares("XU198", "DMSXX-RETURN-CODE")) return;
  const char asIs = lk().ch(NAME_PREFIX_OFF_SW);
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  standardItem("10", "DMSXX-RETURN-CODE", "900500 ");
  lk().set(NAME_PREFIX_OFF_SW, asIs);
}

// Whether a stored block holds an item line (level, then the name) of
// that name.
bool VKRCX::memberDeclares(std::string_view member, std::string_view name) {
  setDesignKey(lk(), JLGAT_KEY, '1', member, "A3", 0);
  lk().set(JLGAT_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAT");
    lk().set(JLGAT_START_SW, 'N');
    if (!lk().blank(JLGAT_FOUND_SW)) return false;
    const std::string_view line = lk().text(JLGAT_TEXT);
    if (line.size() > 2 && line[1] != '@' && equalsPadded(line.substr(2, 30), name)) return true;
  }
}

void VKRCX::runControlBlocks() {
  const bool idmsDbl = lk().is(DATABASE_OPTION, "IDMS.") && lk().is(IDMS_RECORD_SW, "X");
  if (online() && lk().is(TP_MONITOR_OPTION, "ISPF. ")) {
    lk().move(MISC_VALUE, ISPF_OPTION_CHAR_4);  // BLOCK-PARAMETER-1
    lk().move(MISC1_VALUE, ISPF_OPTION_CHAR_2);
    lk().move(MISC2_VALUE, ISPF_OPTION_CHAR_3);
    lk().move(MISC3_VALUE, ISPF_OPTION_CHAR_1);
    expandBlock("XP162");
    expandBlock("XU138");
    expandBlock("XP159");
    return;
  }
  if (online() && idmsDbl && lk().is(TP_MONITOR_OPTION, "CICS. ")) {
    expandBlock("XP167");
    return;
  }
  if (idmsDbl) {
    expandBlock("XP159");
    return;
  }
  riKind_ = readOption("RI") ? std::string(lk().text(JLGAB_TEXT).substr(0, 3)) : "   ";
  if (readOption("R8") && lk().blank(JLGAB_STATUS)) {
    lk().set(R8_NAME, lk().text(JLGAB_TEXT).substr(2, 8));
    lk().set(R8_FLAG, lk().text(JLGAB_TEXT).substr(32, 1));
    lk().set(R8_OPTION_SW, 'X');
  }
  if (online() || lk().is(TP_RECORD_SW, "X") || lk().is(R8_OPTION_SW, "X") || riKind_ == "BMP") {
    const bool tpBase = (lk().is(TP_MONITOR_OPTION, "CICS. ") || lk().is(TP_MONITOR_OPTION, "IMS.  ")) &&
                        !lk().is(DATABASE_OPTION, "DB2.");
    expandBlock(tpBase ? "XP166" : "XP159");
    return;
  }
  if (lk().is(SYSTEM_OPTION, "DOS.") || lk().is(SYSTEM_OPTION, "OS.")) standardItem("10", "", "X001   ");
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  standardItem("10", "XX-DISPLAY", "X132   ");
}

}  // namespace vrx
