// The program skeleton the driver writes between the identification
// division and the first section generator: environment division with the
// computers and SPECIAL-NAMES, INPUT-OUTPUT and FILE-CONTROL heads, the
// IDMS-CONTROL SECTION, DATA DIVISION and FILE SECTION heads, the SCHEMA
// SECTION, the WORKING-STORAGE SECTION with its banner, the storage-address
// items, the begin-storage marker and the user's own working storage. Also
// the step that adds the designer's OBJECT-COMPUTER and SPECIAL-NAMES
// clauses.
#include "common/records.h"
#include "driver/vrxag.h"

namespace vrx {

namespace {

// The first "." among positions 1..limit that nine blanks follow becomes a
// blank: the line loses its closing period. True when one was found.
bool dropClosingPeriod(Area line, std::size_t limit) {
  const std::string_view s = view(line);
  for (std::size_t i = 0; i < limit && i + 10 <= s.size(); ++i) {
    if (s[i] == '.' && s.substr(i + 1, 9) == "         ") {
      line[i] = ' ';
      return true;
    }
  }
  return false;
}

constexpr std::string_view kDecimalComma = "DECIMAL-POINT IS COMMA.";

}  // namespace

bool GenerationRun::underTpMonitor() const { return lk().ch(TP_PROGRAM_SW) == 'X'; }

// The languages whose programs write numbers with a decimal comma. RUSSIAN
// is the word the option-card handler leaves for a Russian program.
bool GenerationRun::commaLanguage() const {
  for (std::string_view lang : {"FRENCH", "DANISH", "EUROPE", "ITALIAN", "DUTCH", "GERMAN", "PORTUGESE",
                                "SPANISH", "SWEDISH", "RUSSIA", "RUSSIAN"})
    if (lk().is(LANGUAGE_WORD, lang)) return true;
  return false;
}

void GenerationRun::programSkeleton() {
  const bool tp = underTpMonitor();
  lk().set(LINE_AREA_CODE, '1');
  lk().set(CONTENTS_KEYWORD, "DIVISION");
  lk().set(CONTENTS_LEVEL, '1');
  put(lk().text(ENVIRONMENT_TEXT));
  put(lk().text(CONFIGURATION_TEXT));
  lk().move(OPERAND_SLOT_1, SOURCE_COMPUTER_OPTION);
  put(lk().text(SOURCE_COMPUTER_TEXT));

  if (lk().blank(OBJECT_COMPUTER_OPTION)) lk().set(OBJECT_COMPUTER_OPTION, "IBM.");
  lk().set(TEMPLATE_LINE, lk().text(OBJECT_COMPUTER_TEXT));
  lk().move(OPERAND_SLOT_1, OBJECT_COMPUTER_OPTION);
  clauseKind = "OQ";
  designClauses();
  specialNamesLine.assign(69, ' ');

  clauseKind = "SQ";
  if (!tp) {
    lk().set(TEMPLATE_LINE, lk().text(SPECIAL_NAMES_TEXT));
    if (commaLanguage()) {
      dropClosingPeriod(lk().bytes(TEMPLATE_LINE), 123);
      putTemplate();
      lk().set(TEMPLATE_LINE, std::string(19, ' ') + std::string(kDecimalComma));
    }
  } else {
    specialNamesLine =
        padded(std::string("SPECIAL-NAMES.     ") + std::string(commaLanguage() ? kDecimalComma : ""), 69);
    lk().set(TEMPLATE_LINE, specialNamesLine);
  }
  designClauses();

  const bool tpIdms = lk().is(TP_MONITOR_OPTION, "IDMS.");
  if (!(tp && !tpIdms)) {
    callProgram("VKT1C");
    put("INPUT-OUTPUT SECTION.");
    put("FILE-CONTROL.");
    if (!(tp && tpIdms)) selectEntries();
  } else {
    selectEntries();
  }

  const bool idms = lk().is(DATABASE_OPTION, "IDMS.");
  if (idms) {
    setDesignKey(JLGAB_KEY, 'M', programOwner(), "  ");
    lk().set(ATTRIBUTE_CODE, "R8");
    call("VKIO    G5X   ");
    if (!lk().blank(JLGAB_FOUND_SW) && tp) {
      if (tpIdms)
        lk().set(IDMS_MODE, "IDMS-DC DEBUG");
      else if (lk().is(TP_MONITOR_OPTION, "CICS."))
        lk().set(IDMS_MODE, "CICS-EXEC-AUTO DEBUG");
    }
  }
  const bool schema = lk().ch(IDMS_SCHEMA_SW) == 'X' && idms;
  if (schema || (tpIdms && tp)) {
    lk().set(LINE_AREA_CODE, '1');
    lk().set(CONTENTS_LEVEL, '1');
    lk().set(CONTENTS_KEYWORD, "PROTOCOL");
    put("IDMS-CONTROL SECTION.");
    put("PROTOCOL.");
    lk().set(LINE_AREA_CODE, '2');
    lk().move(OPERAND_SLOT_1, IDMS_MODE);
    put("MODE IS %");
    put("IDMS-RECORDS MANUAL.");
  }

  lk().set(LINE_AREA_CODE, '1');
  callProgram("VKT1C");
  lk().set(CONTENTS_LEVEL, '1');
  lk().set(CONTENTS_KEYWORD, "DIVISION");
  put("DATA DIVISION.");
  if (!tp) {
    lk().set(CONTENTS_LEVEL, '2');
    lk().set(CONTENTS_KEYWORD, "FD");
    put("FILE SECTION.");
  }
  fileSectionEntries();

  if (schema) {
    callProgram("VKT1C");
    lk().set(TEMPLATE_LINE, lk().text(DATABASES_TITLE));
    callProgram("VKTA");
    lk().set(LINE_AREA_CODE, '1');
    lk().set(CONTENTS_KEYWORD, "DATABASE");
    lk().set(CONTENTS_LEVEL, '2');
    put("SCHEMA SECTION.");
    idmsSchemaEntries();
  }
  if (tpIdms && tp) idmsMapEntries();
  if (lk().blank(TP_PROGRAM_SW)) callProgram("VKT1C");

  lk().clear(WS_BANNER_SW);
  lk().set(TEMPLATE_LINE, lk().text(WORKING_STORAGE_TITLE));
  callProgram("VKTA");
  lk().set(LINE_AREA_CODE, '1');
  lk().set(CONTENTS_LEVEL, '2');
  put("WORKING-STORAGE SECTION.");

  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS.");
  if (cics && tp) {
    lk().set(ATTRIBUTE_CODE, "B6");
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) cicsMapSw_ = 'Y';
  }
  if (lk().is(DIALECT_OPTION, "COBOL-II.") &&
      (lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DB2.") ||
       lk().is(DATABASE_OPTION, "DLIDB2.")) &&
      cics) {
    lk().set(LINE_AREA_CODE, '1');
    put("77  LCP-WS-ADDR-COMP             PIC S9(8) COMPUTATIONAL.");
    put("77  LCP-WS-ADDR-PNTR             REDEFINES LCP-WS-ADDR-COMP");
    put("                                 USAGE POINTER.");
  }
  if (lk().is(BEGIN_STORAGE_OPTION, "Y")) {
    lk().set(BASE_NAME.part(1, 45), "XXXXX-BEGIN-STORAGE");
    callProgram("VKT4A");
    lk().set(ITEM_LEVEL, "10");
    lk().clear(FLD_VALUE);
    lk().set(FIELD_CLASS_WORD, "X030   ");
    lk().set(ITEM_VALUE, "!WORKING-STORAGE BEGINS HERE!");
    callProgram("VKT5");
  }
  copyUserLines("WORKING-STORAGE", 'F');
}

// The user's own lines: JLJUX records under a name (WORKING-STORAGE, the
// end-of-job section Z1-EOJ) and kind letter, text in record positions
// 52-131.
void GenerationRun::copyUserLines(std::string_view name, char kind) {
  std::string key = padded(name, 30) + kind;
  key = padded(key, JLGUX_KEY.len);
  lk().set(JLGUX_KEY, key);
  putPacked(lk().bytes(JLGUX_KEY.part(48, 3)), 0);
  lk().set(JLGUX_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGUX");
    if (lk().ch(JLGUX_TARGET_SW) == 'X') {
      lk().clear(JLGUX_TARGET_SW);
      lk().set(JLGUX_START_SW, 'N');
      continue;
    }
    if (!lk().blank(JLGUX_FOUND_SW)) return;
    lk().set(LINE_AREA_CODE, '0');
    put(lk().text(JLGUX_RECORD).substr(51, 80));
    lk().set(JLGUX_START_SW, 'N');
  }
}

// DESIGN-CLAUSES: the head line prepared in TEMPLATE-LINE, then one line per
// JLJAD record of CLAUSE-KIND, the sentence's period moved to the last.
void GenerationRun::designClauses() {
  setDesignKey(JLGAD_KEY, 'M', programOwner(), clauseKind);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW)) {
    if (clauseKind == "OQ" || !underTpMonitor() ||
        equalsPadded(std::string_view(specialNamesLine).substr(19), kDecimalComma))
      putTemplate();
    return;
  }
  for (char& c : lk().bytes(OPERAND_SLOT_1)) {
    if (c == '.') {
      c = ' ';
      break;
    }
  }
  if (!lk().is(TEMPLATE_LINE, "SPECIAL-NAMES.")) dropClosingPeriod(lk().bytes(TEMPLATE_LINE), 123);
  putTemplate();
  lk().set(JLGAD_START_SW, 'N');
  for (;;) {
    specialNamesLine = std::string(19, ' ') + std::string(lk().text(JLGAD_TEXT).substr(0, 50));
    call("VKIO    GJLGAD");
    if (!lk().blank(JLGAD_FOUND_SW) || lk().text(JLGAD_RECORD_KEY.part(10, 2)) != clauseKind) break;
    put(specialNamesLine);
  }
  for (std::size_t i = 19; i < 60; ++i) {
    if (specialNamesLine.compare(i, 10, "          ") == 0) {
      specialNamesLine[i] = '.';
      break;
    }
  }
  put(specialNamesLine);
}

}  // namespace vrx
