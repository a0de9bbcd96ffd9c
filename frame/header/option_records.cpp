// VKR1's option records: each option of the program's design becomes the
// names and switches the generators of the run work from. An option that
// does not exist changes nothing unless a step names a default.
#include "common/design_key.h"
#include "frame/header/vkr1.h"

namespace vrx {

namespace {

bool db2Mix(const GenLinkage& lk) {
  return lk.is(DATABASE_OPTION_COPY, "DLIDB2.") || lk.is(DATABASE_OPTION_COPY, "HLPIDB2.");
}

}  // namespace

bool VKR1::isAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsPadded(text, w)) return true;
  return false;
}

std::string_view VKR1::optionText(std::size_t p, std::size_t n) const {
  return lk().text(JLGAB_TEXT).substr(p - 1, n);
}

void VKR1::forEachRecord(std::string_view kind, const std::function<void()>& each) {
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), kind, 0);
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  while (lk().blank(JLGAB_FOUND_SW)) {
    each();
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
}

void VKR1::optionRecords() {
  if (readOption("R9") && isAny(lk().text(TP_MONITOR_OPTION), {"CICS.", "IMS."}))
    lk().set(TRANSACTION_CODE, optionText(1, 9));
  objectComputerOption();
  if (readOption("U3") && !isBlank(optionText(1, 66))) lk().set(DIALECT_OPTION, optionText(1, 30));
  if (readOption("U4") && !isBlank(optionText(1, 66))) lk().set(SYSTEM_OPTION, optionText(1, 30));
  if (readOption("ET")) encyclopediaName_ = optionText(1, 32);
  databaseConnection();
  const bool c9 = readOption("C9");
  lk().set(CENTURY_BREAK, c9 && allDigits(optionText(1, 2)) ? optionText(1, 2) : "00");
  explainOption();
  restartOption();
  // A blank C1 would leave the program without a PROGRAM-ID: it counts as
  // no C1.
  if (readOption("C1") && !isBlank(optionText(1, 30)))
    lk().set(UPGM_VALUE, optionText(1, 30));
  else
    lk().set(UPGM_VALUE, lk().text(GEN_PROGRAM_NAME));
  if (readOption("R0")) {
    lk().set(NUMBER_WORK, optionText(1, 5));
    call("VKR8IA");
    lk().move(R0_VALUE, NUMBER_WORK);
  }
  if (readOption("RC")) {
    lk().set(JLGAT_CURRENT_3, "ALLERRORS");  // KEYWORD-SLOT-3
    lk().set(STATEMENT_LINE, optionText(1, 64));
    lk().set(RC_CODE_1, optionText(1, 5));
    lk().set(RC_CODE_2, optionText(33, 5));
  }
  if (readOption("RD")) {
    lk().set(JLGAT_CURRENT_2, "HELP");  // KEYWORD-SLOT-2
    lk().set(STATEMENT_LINE, optionText(1, 64));
    lk().set(RD_CODE_1, optionText(1, 5));
    lk().set(RD_CODE_2, optionText(33, 5));
  }
  transactionCode();
  if (readOption("T1")) lk().set(INSTALLATION_OPTION, optionText(1, 32));  // AUTHOR-OPTION
  if (lk().is(DATABASE_OPTION, "DL1.")) {
    alternatePcbCount("PV", BLOCK_REPEAT_COUNT);  // ALT-IO-PCB-COUNT
    alternatePcbCount("PW", ALT_MOD_IO_PCB_COUNT);
  }
  pyTable();
  if (isAny(lk().text(DATABASE_OPTION), {"DL1.", "HLPI."}) || db2Mix(lk())) {
    if (readOption("R1")) {
      lk().set(PSB_NAME, optionText(1, 20));
      lk().set(IDMS_SCHEMA_SW, 'X');  // HLPI-SW
    } else {
      lk().set(PSB_NAME, "XXXXXXX");
    }
  }
  idmsMode();
  if (lk().is(DATABASE_OPTION, "IDMS.")) lk().set(IDMS_SCHEMA_SW, readOption("RA") ? 'X' : ' ');
  tpMonitorMode();
  if (lk().ch(TP_PROGRAM_SW) != 'X') regionMode();
  s5Option();
}

// U2: the object computer text, ending in a period.
void VKR1::objectComputerOption() {
  if (!readOption("U2") || isBlank(optionText(1, 66))) return;
  lk().set(TEXT_WORK, optionText(1, 66));  // NAME-BUILD-AREA
  // The period goes after the last character of the first 40.
  Area area = lk().bytes(TEXT_WORK);
  std::size_t last = 40;
  while (last > 0 && area[last - 1] == kBlank) --last;
  if (last > 0 && area[last - 1] != '.') area[last] = '.';
  lk().set(OBJECT_COMPUTER_OPTION, lk().text(TEXT_WORK).substr(0, 30));
}

// DB: whether a SYBASE or ORACLE program connects; "X" for the others.
void VKR1::databaseConnection() {
  lk().set(DB_CONNECTION_SW, 'X');
  if (isAny(lk().text(DATABASE_OPTION), {"SYBASE.", "ORACLE."}))
    lk().set(DB_CONNECTION_SW, readOption("DB") ? 'Y' : 'N');
}

// RA on a DB2 data base: EXPLAIN and its table space.
void VKR1::explainOption() {
  if (!lk().is(DATABASE_OPTION, "DB2.") && !lk().is(DATABASE_OPTION_COPY, "DLIDB2.")) return;
  if (!readOption("RA") || !equalsPadded(optionText(1, 32), "EXPLAIN")) return;
  lk().set(EXPLAIN_OPTION, "EXPLAIN");
  lk().set(EXPLAIN_SPACE, isBlank(optionText(33, 34)) ? std::string_view("DSNDB04") : optionText(33, 30));
}

void VKR1::restartOption() {
  if (!readOption("RS")) return;
  const std::string_view t = optionText(1, 32);
  if (isAny(t, {"Y", "YES"}))
    lk().set(WS_COPY_SW, 'X');  // RS-OPTION-SW
  else if (isAny(t, {"A", "AUTO"}))
    lk().set(RS_AUTO_SW, 'X');
}

// The transaction code: R9, else built from PROGRAM-ID-NAME or the
// program's name; TRANSACTION-ID is it in quotation marks.
void VKR1::transactionCode() {
  lk().set(UNAME_VALUE, lk().text(UPGM_VALUE).substr(0, 8));  // UNAME-PREFIX
  if (lk().blank(TRANSACTION_CODE)) {
    if (lk().is(UPGM_VALUE, lk().text(GEN_PROGRAM_NAME))) {
      const std::string_view n = lk().text(GEN_PROGRAM_NAME);
      const char code[] = {n[0], n[1], n[3], n[4]};
      lk().set(SHORT_PROGRAM_CODE, std::string_view(code, 4));
      lk().set(TRANSACTION_CODE, lk().text(SHORT_PROGRAM_CODE));
    } else {
      lk().set(TRANSACTION_CODE, lk().text(UPGM_VALUE).substr(0, 9));
    }
  }
  lk().move(TEXT_WORK, TRANSACTION_CODE);
  lk().set(ENCLOSE_PAIR, "\"\"");  // DELIMITER-PAIR
  call("VKRK4");
  lk().set(TRANSACTION_ID, lk().text(TEXT_WORK).substr(0, 11));
}

// PV and PW of a DL/I program: alternate PCBs and their number.
void VKR1::alternatePcbCount(std::string_view kind, const Field& count) {
  if (!readOption(kind)) return;
  lk().set(IMS_INSERT_SW, 'X');  // ALT-PCB-SW
  lk().set(JLGAD_TEXT.part(1, 66), optionText(1, 66));
  lk().set(NUMBER_WORK_2, optionText(1, 2));  // TWO-DIGIT-WORK
  call("VKRK7");
  lk().move(count, NUMBER_WORK_2);
}

// R8 of an IDMS program, then the mode words the IDMS generators take.
void VKR1::idmsMode() {
  if (lk().is(DATABASE_OPTION, "IDMS.")) {
    if (!readOption("R8")) {
      lk().set(IDMS_MODE, "BATCH-AUTOSTATUS DEBUG");
      return;
    }
    lk().set(IDMS_MODE, optionText(1, 23));
    if (isAny(lk().text(IDMS_MODE), {"DC-BATCH", "IDMS-DC", "DC-BATCH DEBUG", "IDMS-DC DEBUG"}))
      lk().set(TP_PROGRAM_SW, 'X');  // ONLINE-PROGRAM-SW
  }
  static constexpr std::pair<std::string_view, std::string_view> kModes[] = {
      {"BATCH", "BATCH-AUTOSTATUS DEBUG"},
      {"CICS", "CICS-AUTOSTATUS DEBUG"},
      {"CICS-EXEC", "CICS-EXEC-AUTO DEBUG"},
      {"CICS-STANDARD", "CICS-STD-AUTO DEBUG"}};
  for (const auto& [mode, full] : kModes)
    if (lk().is(IDMS_MODE, mode)) {
      lk().set(IDMS_MODE, full);
      break;
    }
}

// R2: whether and how the program runs under its TP monitor.
void VKR1::tpMonitorMode() {
  const bool r2 = readOption("R2");
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS.");
  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.");
  if (!r2 && cics) lk().set(CICS_NO_R2_SW, 'X');
  if (r2 && ims && equalsPadded(optionText(1, 32), "PSEUDO")) lk().set(IMS_PROGRAM_KIND, optionText(1, 20));
  if (r2 && ims && equalsPadded(optionText(1, 66), "CALLED")) {
    lk().set(IMS_PROGRAM_KIND, optionText(1, 20));
    onlineWhenCalledByScreen();
    return;
  }
  if (cics && !r2) {
    onlineWhenCalledByScreen();
    return;
  }
  if (!r2) return;
  if (!lk().is(COMPUTER_OPTION, "IBM.")) {  // MACHINE-OPTION
    lk().set(DATE_EDIT_SW, 'X');
    return;
  }
  lk().set(TP_PROGRAM_SW, 'X');
  lk().set(PCB_TEXT, optionText(1, 64));
  lk().clear(LOCATE_MODE_SW);
  lk().set(RECORD_USE_TEXT, lk().text(PCB_TEXT).substr(0, 32));
  if (lk().text(RECORD_USE_TEXT).substr(16, 6) == "ENTRY ") lk().set(ENTRY_WORD, "ENTRY ");
  if (!lk().is(TP_MONITOR_OPTION, "IDMS.") && isBlank(lk().text(RECORD_USE_TEXT).substr(0, 8)) &&
      isBlank(optionText(33, 34))) {
    lk().clear(TP_PROGRAM_SW);
    return;
  }
  if (lk().text(RECORD_USE_TEXT).substr(8, 8) == "LOCATE  ") {
    lk().set(LOCATE_MODE_SW, 'L');
    lk().set(PROGRAM_STYLE, lk().text(RECORD_USE_TEXT).substr(0, 8));
  } else {
    lk().set(PROGRAM_STYLE, optionText(1, 20));
  }
  lk().set(RECORD_USE_TEXT, lk().text(PCB_TEXT).substr(32, 32));
  lk().set(PASS_MODULE_CODE, lk().text(RECORD_USE_TEXT).substr(0, 5));
  lk().set(PASS_NAME_PREFIX, lk().text(RECORD_USE_TEXT).substr(8, 5));
  if (lk().blank(PASS_NAME_PREFIX)) lk().move(PASS_NAME_PREFIX, PASS_MODULE_CODE);
  if (ims && lk().is(IMS_PROGRAM_KIND, "PSEUDO")) lk().set(IMS_PSEUDO_SW, 'X');
}

// A program that a screen program calls (a C2 record with "C" as third
// character) runs online.
void VKR1::onlineWhenCalledByScreen() {
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "C2", 0);
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  while (lk().blank(JLGAB_FOUND_SW)) {
    if (optionText(3, 1) == "C") {
      lk().set(TP_PROGRAM_SW, 'X');
      lk().clear(PROGRAM_STYLE);
      return;
    }
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
}

// RE and RI of a batch program: a region other than BMP runs online.
void VKR1::regionMode() {
  if (!readOption("RE")) return;
  reText_ = optionText(1, 14);
  const std::string_view region = std::string_view(reText_).substr(10, 4);
  if (region == "NONE" || isBlank(region)) return;
  if (!readOption("RI") || !equalsPadded(optionText(1, 66), "BMP")) lk().set(TP_PROGRAM_SW, 'X');
}

void VKR1::s5Option() {
  if (!readOption("S5")) return;
  lk().set(ZERO_FILL_FIELD, optionText(1, 4));  // FILLER-LENGTH
  call("VKRK8");
  if (allDigits(lk().text(ZERO_FILL_FIELD))) lk().move(S5_VALUE, ZERO_FILL_FIELD);
}

// The S1 option of the first special site: a program that receives
// PARMDATA.
void VKR1::siteOptionS1() {
  if (!siteIs(frame::SiteSetting::Value1)) return;
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "S1", 0);
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  if (lk().blank(JLGAB_FOUND_SW) && equalsPadded(optionText(1, 66), "PARMDATA")) {
    lk().set(PARMDATA_SW, 'X');
    lk().set(DISPLAY_SET_USED_SW, 'X');  // PARM-AREA-SW
  }
}

}  // namespace vrx
