// VKR1's options and program-details comment block: the program's one-line
// description and details, every generation option in effect, the date of
// generation and both stamps. Each option line is OPTION-LINE with its
// label (positions 9-28), value (31-70) and remark (46-70) filled.
#include "frame/header/vkr1.h"

namespace vrx {

namespace {

// These fields overlap in one shared line: kValue covers 31-70, kShortValue 31-45 and kRemark
// 46-70. Filling kValue therefore replaces an old remark, while filling kShortValue leaves it
// standing.
const Field kLabel = OPTION_LINE.part(9, 20);
const Field kValue = OPTION_LINE.part(31, 40);
const Field kShortValue = OPTION_LINE.part(31, 15);
const Field kRemark = OPTION_LINE.part(46, 25);

std::string_view yesNo(bool yes) { return yes ? "Y" : "N"; }

}  // namespace

// Replaces only the label. Value and remark must be set before the call and stay in OPTION_LINE
// afterwards, so a row that needs no remark has to overwrite or clear the previous one.
void VKR1::optionRow(std::string_view label) {
  lk().set(kLabel, label);
  put(lk().text(OPTION_LINE));
}

void VKR1::optionsCommentBlock() {
  lk().set(LINE_AREA_CODE, '0');
  if (readOption("A1")) {
    // Slot 2 is filled first because put sets only slot 1 before it writes the line.
    lk().set(OPERAND_SLOT_2, optionText(1, 66));
    put("* ##### - ?", lk().text(JLGAB_RECORD_KEY).substr(1, 8));  // JLGAB-NAME
  }
  put("*");
  put("*    OPTIONS -");
  put("*");
  if (readOption("LU")) {
    put("*       PROGRAM DETAILS");
    put("*       %", optionText(1, 66));
    put("*");
  }

  lk().set(kShortValue, kVersionLevel);
  optionRow("VERSION");
  lk().set(kShortValue, kCsdLevel);
  optionRow("CSD LEVEL");
  lk().set(kValue, encyclopediaName_);
  optionRow("ENCYCLOPEDIA NAME");
  lk().move(kValue, ENCYCLOPEDIA_PATH);
  optionRow("ENCYCLOPEDIA PATH");
  lk().clear(kValue);
  lk().set(kShortValue, lk().text(DIALECT_OPTION).substr(0, 15));  // LANGUAGE-OPTION
  lk().set(kRemark, "(MACHINE)");
  optionRow("LANGUAGE");
  lk().move(kShortValue, LANGUAGE_WORD);  // COUNTRY-OPTION
  lk().set(kRemark, "(COUNTRY)");
  optionRow("LANGUAGE (TYPE)");
  commentaryLevelRow();

  // For the two mixed settings the row shows the copy of the option instead of DATABASE_OPTION.
  // The same flag later admits these programs to the DB2 rows.
  const bool db2Mix = lk().is(DATABASE_OPTION_COPY, "DLIDB2.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  lk().move(kValue, db2Mix ? DATABASE_OPTION_COPY : DATABASE_OPTION);
  optionRow("DATA BASE SETTING");
  // databaseConnection leaves "X" for data bases other than SYBASE and ORACLE, which get no row.
  // Otherwise the switch itself, Y or N, is the value shown.
  if (lk().ch(DB_CONNECTION_SW) != 'X') {
    lk().move(kShortValue, DB_CONNECTION_SW);
    lk().set(kRemark, lk().ch(DB_CONNECTION_SW) == 'Y' ? "(GENED G-ACC'S)" : "(SUPPRESS)");
    optionRow("DATABASE CONNECTION");
  }
  // idmsMode, tpMonitorMode and regionMode can all change this switch, so the option records must
  // be processed before this block is written.
  const bool online = lk().ch(TP_PROGRAM_SW) == 'X';  // ONLINE-PROGRAM-SW
  if (online)
    lk().move(kValue, TP_MONITOR_OPTION);
  else
    lk().set(kValue, "NONE");
  optionRow("TP MONITOR");
  displayControlRow();
  if (!lk().blank(OPTION_TEXT_1)) {  // ABEND-SECTION-OPTION
    lk().move(kValue, OPTION_TEXT_1);
    optionRow("ABEND SECTION");
  }
  lk().move(kValue, ABEND_OPTION);  // ABEND-ROUTINE-OPTION
  optionRow("ABEND ROUTINE");
  lk().set(kValue, lk().is(PERIOD_OPTION, "PER") ? "ANSI74" : "ANSI68");  // COPY-STYLE-OPTION
  optionRow("COPY STATEMENT TYPE");

  const std::string_view card = lk().text(CONTROL_CARD);
  if (online && lk().is(TP_MONITOR_OPTION, "IMS.")) {
    // Anything but "Y", a blank included, counts as no. The DL/I switch in the next column tests
    // for "1" instead.
    const bool y = card[63] == 'Y';  // column 64
    lk().set(kShortValue, yesNo(y));
    lk().set(kRemark, y ? "(HIGH FLDS IN ERROR)" : "(NO MESSAGE MOVED)");
    optionRow("IMS SCR ERROR MSG");
  }
  // Only these two settings are excluded, so a SYBASE. program gets this row too.
  if (!lk().is(DATABASE_OPTION, "DB2.") && !lk().is(DATABASE_OPTION, "IDMS.")) {
    const bool y = card[64] == '1';  // column 65
    lk().set(kShortValue, yesNo(y));
    lk().set(kRemark, y ? "(EXTENDED ERROR MGT)" : "(NO ERROR MGT)");
    optionRow("DL/I EXT ERROR MGT");
  }
  if (online) {
    const bool y = !lk().blank(EXTENDED_ATTRIBUTES_SW);  // ALIGN-EXTEND-SW
    lk().set(kShortValue, yesNo(y));
    lk().set(kRemark, y ? "(EXT ATTRIBUTES)" : "(NO EXT ATTRIBUTES)");
    optionRow("EXTENDED ATTRIBUTES");
  }
  const bool db2Family = lk().is(DATABASE_OPTION, "DB2.") || db2Mix;
  if (db2Family && !lk().blank(EXPLAIN_OPTION)) {
    // The full-width move also wipes the remark left by the rows above.
    lk().move(kValue, DISPLAY_SET_NAME);  // PROGRAM-TYPE
    optionRow("PROGRAM TYPE");
  }
  if (db2Family && lk().is(EXPLAIN_OPTION, "EXPLAIN")) {
    // explainOption stores DSNDB04 here when the RA option names no table space.
    lk().move(kValue, EXPLAIN_SPACE);
    optionRow(" (IN DBNAME.TSNAME) ");
  }

  put("*");
  put("*");
  // The run date YYMMDD shows as mm-dd-yy.
  const std::string_view date = lk().text(RUN_DATE);
  // Only the digit pairs are written; the separators belong to GENERATED_LINE. A run date of
  // 240315 puts 03 at 31, 15 at 34 and 24 at 37, giving 03-15-24.
  lk().set(GENERATED_LINE.part(31, 2), date.substr(2, 2));
  lk().set(GENERATED_LINE.part(34, 2), date.substr(4, 2));
  lk().set(GENERATED_LINE.part(37, 2), date.substr(0, 2));
  put(lk().text(GENERATED_LINE));
  lk().set(kValue, ownCompileStamp());
  optionRow("VERSION STAMP");
  lk().move(kValue, BOILERPLATE_STAMP);
  optionRow("BOILERPLATE STAMP");
  put("*");
}

// A level other than 0 to 4 sets no value: the row shows what the row
// before left.
void VKR1::commentaryLevelRow() {
  static constexpr std::string_view kLevels[] = {"ALL", "GENERATOR/USER", "SEPARATOR/USER", "USER ONLY",
                                                 "NONE"};
  // The language row before this one left "(COUNTRY)" in the remark, and the short value set below
  // would not cover it.
  lk().clear(kRemark);
  const char level = lk().ch(OPTION_DIGIT_1);  // first digit of COMMENTARY-LEVEL
  // The range test keeps the index inside the five names: "2" selects SEPARATOR/USER, which fits
  // the 15 positions of the short value.
  if (level >= '0' && level <= '4') lk().set(kShortValue, kLevels[level - '0']);
  optionRow("COMMENTARY LEVEL");
}

void VKR1::displayControlRow() {
  lk().move(kShortValue, YES_OPTION_1);  // DISPLAY-CONTROL-OPTION
  // The remark follows a fixed priority: a called program first, then the DISPLAY statement, and
  // only then the Y or other value of the option.
  if (!lk().blank(JLKXX_PROGRAM)) {      // CALLED-MODULES-OPTION
    std::string remark = "(JLKXX CALLED)";
    // Overwrites the five letters after the parenthesis, so a program ABCDE gives "(ABCDE
    // CALLED)".
    remark.replace(1, 5, lk().text(JLKXX_PROGRAM).substr(0, 5));
    lk().set(kRemark, remark);
  } else if (lk().is(DISPLAY_SET_OPTION, "%DISPLAY")) {  // DISPLAY-PROGRAM-OPTION
    lk().set(kRemark, "(DISPLAY STATEMENT)");
  } else {
    lk().set(kRemark, lk().ch(YES_OPTION_1) == 'Y' ? "(JLKXX GENED)" : "(JLKXX NOT GENED)");
  }
  optionRow("DISPLAY CONTROL");
}

}  // namespace vrx
