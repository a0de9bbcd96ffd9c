// Start values of the common records: a fresh set is all blanks, then these.
// The driver's working storage holds them when a run starts; tests get them
// from a fresh GenRecords.
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/linkage.h"
#include "common/records.h"

namespace vrx {

namespace {

// The date-format table of GEN-COUNTERS-AREA that VKW1SRCH searches: entry 1
// is the search slot, the formats follow from entry 2. An entry: format
// word (8), length without and with separators (2 + 2), edit kind ("D"
// date, "T" time) and initial kind ("S" spaces, "Z" zeros), then three
// parts of suffix (2), class (1), length (3) and decimals (2).
struct DatePart {
  std::string_view suffix;
  int length;
};
struct DateFormat {
  std::string_view word;
  std::initializer_list<DatePart> parts;
  bool packedVariants;  // the P, Q and U forms (a packed number) follow the display form
};

// Part names are shared with the date items' writer and the report fields'
// components: MO, DY, YR (WK the week); HR, MN, SC.
const DateFormat kDateFormats[] = {
    {"DDMMMYY", {{"DY", 2}, {"MO", 3}, {"YR", 2}}, false},
    {"DDMMMYR", {{"DY", 2}, {"MO", 3}, {"YR", 4}}, false},
    {"MMMDDYR", {{"MO", 3}, {"DY", 2}, {"YR", 4}}, false},
    {"DDMMYY", {{"DY", 2}, {"MO", 2}, {"YR", 2}}, true},
    {"MMDDYY", {{"MO", 2}, {"DY", 2}, {"YR", 2}}, true},
    {"YYMMDD", {{"YR", 2}, {"MO", 2}, {"DY", 2}}, true},
    {"YMMDD", {{"YR", 1}, {"MO", 2}, {"DY", 2}}, true},
    {"DDMMY", {{"DY", 2}, {"MO", 2}, {"YR", 1}}, true},
    {"MMDDY", {{"MO", 2}, {"DY", 2}, {"YR", 1}}, true},
    {"DDMMYR", {{"DY", 2}, {"MO", 2}, {"YR", 4}}, true},
    {"MMDDYR", {{"MO", 2}, {"DY", 2}, {"YR", 4}}, true},
    {"YRMMDD", {{"YR", 4}, {"MO", 2}, {"DY", 2}}, true},
    {"YYDDD", {{"YR", 2}, {"DY", 3}}, true},
    {"YYWWD", {{"YR", 2}, {"WK", 2}, {"DY", 1}}, true},
    {"YYMM", {{"YR", 2}, {"MO", 2}}, true},
    {"MMYY", {{"MO", 2}, {"YR", 2}}, true},
    {"MMDD", {{"MO", 2}, {"DY", 2}}, true},
    {"WWD", {{"WK", 2}, {"DY", 1}}, true},
    {"MMM", {{"MO", 3}}, false},
    {"MMMYR", {{"MO", 3}, {"YR", 4}}, false},
};
// The time formats: HHMMSSP and HHMMP are the packed forms of the others.
const DateFormat kTimeFormats[] = {
    {"HHMMSS", {{"HR", 2}, {"MN", 2}, {"SC", 2}}, false},
    {"HHMM", {{"HR", 2}, {"MN", 2}}, false},
};

// The numbers of the edited classes: social-security and social-insurance
// numbers (with their P, Q and U forms) and telephone numbers (with their P
// form), kind "S".
const DateFormat kNumberFormats[] = {
    {"SSN", {{"13", 3}, {"45", 2}, {"69", 4}}, true},
    {"SIN", {{"13", 3}, {"46", 3}, {"79", 3}}, true},
    {"TEL", {{"AC", 3}, {"PX", 3}, {"SX", 4}}, false},
};

std::string twoDigits(int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }
std::string threeDigits(int n) { return std::string(1, static_cast<char>('0' + n / 100)) + twoDigits(n % 100); }

// One entry: the display form, or (letter P, Q, U) the packed form, whose
// single field holds all the digits.
std::string dateEntry(const DateFormat& f, char kind, char packed) {
  int digits = 0;
  for (const DatePart& p : f.parts) digits += p.length;
  const int edited = digits + static_cast<int>(f.parts.size()) - 1;
  std::string e(f.word);
  if (packed != ' ') e += packed;
  e.resize(8, ' ');
  e += twoDigits(packed == ' ' ? digits : digits / 2 + 1) + twoDigits(edited);
  e += kind;
  e += packed == ' ' ? 'S' : 'Z';
  if (packed != ' ') {
    e += "  " + std::string(1, packed) + threeDigits(digits) + "00";
  } else {
    for (const DatePart& p : f.parts) e += std::string(p.suffix) + "X" + threeDigits(p.length) + "00";
  }
  e.resize(38, ' ');
  return e;
}

void dateFormatTable(const GenLinkage& lk) {
  uint32_t entry = 1;  // DATE_FORMAT_ENTRY is entry 2
  auto put = [&](const std::string& e) { lk.set(DATE_FORMAT_ENTRY.entry(entry++, 38), e); };
  for (const DateFormat& f : kDateFormats) {
    put(dateEntry(f, 'D', ' '));
    if (f.packedVariants)
      for (char v : {'P', 'Q', 'U'}) put(dateEntry(f, 'D', v));
  }
  put(dateEntry(kTimeFormats[0], 'T', ' '));
  put(dateEntry(kTimeFormats[0], 'T', 'P'));
  put(dateEntry(kTimeFormats[1], 'T', ' '));
  put(dateEntry(kTimeFormats[1], 'T', 'P'));
  for (const DateFormat& f : kNumberFormats) {
    put(dateEntry(f, 'S', ' '));
    for (char v : std::string_view(f.packedVariants ? "PQU" : "P")) put(dateEntry(f, 'S', v));
  }
  // The count includes the search slot, entry 1.
  lk.setNum(DOMAIN_TABLE_COUNT, entry);
}

}  // namespace

void applyStartValues(const GenLinkage& lk) {
  // Numeric control fields of the files start at zero.
  for (const Field& f : {JLGAB_READ_COUNT, JLGAB_OPEN_COUNT, JLGAD_READ_COUNT, JLGAD_OPEN_COUNT,
                         JLGAR_READ_COUNT, JLGAR_OPEN_COUNT, JLGAT_READ_COUNT, JLGAT_OPEN_COUNT,
                         JLGEX_READ_COUNT, JLGEX_OPEN_COUNT, JLGXR_READ_COUNT, JLGXR_OPEN_COUNT,
                         JLGAZ_LINE_COUNT, JLGAZ_OPEN_COUNT, PRINT_LINE_COUNT, JLGUX_READ_COUNT,
                         JLGUX_OPEN_COUNT, JLJX4_READ_COUNT, JLJX4_OPEN_COUNT})
    lk.setNum(f, 0);
  lk.set(JLGEX_MARKER, "<<<JLGEX>>>");
  lk.set(JLGXR_MARKER, "<<<JLGXR>>>");
  lk.set(KEY_NOT_FOUND_SW, "00000000000");
  // Put-line request, text utilities and trace outputs. The contents table's
  // entry 1 is the work entry, so the count starts at 1 and the first
  // contents line lands in entry 2.
  for (const Field& f : {SOURCE_LINES_TOTAL, SOURCE_LINES_DATA, SOURCE_LINES_PROC, LINE_SEQUENCE,
                         JLJCX4_LINE_COUNT, JLJCX4_OPEN_COUNT, JLJX4O_LINE_COUNT,
                         JLJX4O_OPEN_COUNT, STEP_CHARACTER})
    lk.setNum(f, 0);
  // The layout field table: at most 200 entries, counts and indexes zero.
  lk.setNum(LAYOUT_ENTRY_LIMIT, 200);
  for (const Field& f : {LAYOUT_ENTRY_COUNT, MARK_INDEX, DELIVER_INDEX, SWAP_COUNT, LEADING_LENGTH_TOTAL,
                         LAYOUT_GROUP_COUNTER})
    lk.setNum(f, 0);
  lk.set(LAYOUT_GROUP_NUMBER, "000");
  lk.set(LAYOUT_GROUP_POSITION, "00");
  lk.set(LAYOUT_GROUP_OCCURS, "00");
  lk.set(PREVIOUS_GROUP_NUMBER, "000");
  lk.set(PREVIOUS_GROUP_POSITION, "00");
  lk.set(PREVIOUS_GROUP_OCCURS, "00");
  lk.setNum(CONTENTS_COUNT, 1);
  lk.set(CONTENTS_LEVEL, "0");
  lk.setNum(SQUEEZE_LIMIT, 130);
  lk.set(PERIOD_PAIR, "..");
  lk.set(HYPHEN_CHARACTER, "-");  // the data-description writer's prefix hyphen
  // Working-storage copy step: the scan position, the copy count, the
  // first "#" record and the heads of the reset statement lines.
  lk.setNum(WS_COPY_POSITION, 0);
  lk.set(WS_COPY_COUNT, "000");
  lk.set(PRESTORED_LINE, "#");
  lk.setNum(PRESTORED_SEQUENCE, 0);
  lk.set(RESET_MOVE_LINE, "     MOVE ");
  lk.set(RESET_TO_LINE, "       TO ");
  lk.set(RESET_OF_LINE, "       OF ");
  // Comment writers: the box line "*", 62 blanks, "*", and all fifty
  // comment lines empty ("X"-filled).
  lk.set(COMMENT_BOX_LINE, "*" + std::string(62, ' ') + "*");
  for (uint32_t n = 1; n <= 50; ++n) lk.set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
  // Speed table: entry 1 is the sort's work entry, so the count starts at 1.
  for (const Field& f : {SORT_INDEX_I, SORT_INDEX_J, SORT_SWAPS}) lk.setNum(f, 0);
  lk.setNum(SPEED_TABLE_COUNT, 1);
  lk.setNum(SPEED_TABLE_LIMIT, kSpeedTableCapacity);
  lk.clear(SPEED_TABLE_SW);
  // Statement translator: no paragraph open, no loop or clear paragraphs
  // owed, and the tallies no other program zeroes (the sixth, eighth and
  // ninth statement tally, the extras and the byte total) at zero.
  lk.set(PARAGRAPH_OPEN, "0");
  lk.set(LOOP_COUNT, "00");
  lk.set(CLEAR_COUNT, "000");
  // Clear paragraphs are numbered from 51, whether a CLEAR comes before
  // or after the first paragraph's clear paragraphs are written.
  lk.set(CLEAR_NUMBER_2, "50");
  lk.set(CLEAR_PARAGRAPH_NUMBER, "50");
  // The access comment's marks between its function, file and kind.
  {
    std::string comment(54, ' ');
    comment[21] = '-';
    comment[32] = '(';
    comment[53] = ')';
    lk.set(ACCESS_COMMENT_TEXT, comment);
  }
  // Queue statements before any SQ use a global temporary-storage queue.
  lk.set(QUEUE_KIND, "GLOBAL TS ");
  lk.set(QUEUE_TYPE, "TS");
  for (const Field& f : {ADD_COUNT.entry(6, 3), SECTION_COUNT, ADD_COUNT.entry(9, 3), STAT_EXTRA_VERBS,
                         STAT_EXTRA_BYTES, STAT_BYTE_TOTAL})
    lk.setNum(f, 0);
  // Data-structure generator: the IDMS map line and the SQL include line
  // are read as holding their fixed words; the generator puts only the
  // names into them.
  lk.set(IDMS_MAP_LINE, "05 COPY IDMS MAP");
  lk.set(INCLUDE_LINE, "EXEC SQL INCLUDE           END-EXEC.");
  // Program header: the comment and paragraph lines whose fixed parts the
  // header generator keeps, and its counters.
  lk.set(OPTION_LINE.part(1, 1), '*');
  lk.set(OPTION_LINE.part(29, 1), '-');
  lk.set(GENERATED_LINE, "*       GENERATED           - 00-00-00  AT 00.00.00.");
  lk.set(NARRATIVE_LINE, "*");
  lk.set(STORED_LINE, "* ");
  lk.set(AUTHOR_LINE, "AUTHOR.             %");
  lk.set(INSTALLATION_LINE, "INSTALLATION.       %");
  lk.set(DATE_WRITTEN_LINE, "DATE-WRITTEN.       %.");
  lk.setNum(PY_COUNT, 0);
  lk.set(P3_LENGTH_TOTAL, "0000");
  lk.set(C_CLASS_SIZE, "00000");
  // Statement scanner: its tables start empty, the table work area's prefix
  // is TBTXX and no paragraph is numbered.
  for (const Field& f : {SCREEN_NAME_COUNT, MESSAGE_NAME_COUNT, PUT_MESSAGE_INDEX, QUEUE_TABLE_INDEX,
                         SET_SEARCH_COUNT, SET_SEARCH_ITEM_COUNT, SSA_ITEM_COUNT, CHKP_AREA_COUNT})
    lk.setNum(f, 0);
  lk.set(SSA_PATH_COUNT, "00000");
  lk.set(MESSAGE_TABLE_COUNT, "000");
  lk.set(TBT_PREFIX, "TBTXX");
  lk.set(PARAGRAPH_NAME_HYPHEN, '-');
  lk.set(SCAN_PARAGRAPH_NUMBER, "00");
  // Quote characters: three quoted slots whose middle characters the
  // callers fill (one character, a two-character code, one letter). The
  // put-line step turns them into apostrophes where the dialect wants them.
  lk.set(SEPARATOR_LITERAL, "\" \"");
  lk.set(QUOTE_OPEN, '"');
  lk.set(QUOTE_CLOSE, '"');
  lk.set(QUOTE_PAIR, "\" \"");
  dateFormatTable(lk);
  // Data-structure generator: the message table is counted up from zero;
  // the segment names and IDMS lines hold their fixed parts, the generator
  // puts the names into them.
  lk.setNum(SCREEN_MESSAGE_INDEX, 0);  // MESSAGE-TABLE-COUNT
  lk.set(SEGN_VALUE, "     -SEG01");    // SEGMENT-NAME
  lk.set(SEGMENT_LL_NAME, "     -LL");
  lk.set(IDMS_COPY_LINE, "05 COPY IDMS");
  lk.set(IDMS_REDEFINES_LINE.part(1, 3), "05 ");
  lk.set(IDMS_REDEFINES_LINE.part(35, 9), "REDEFINES");
  lk.set(NULL_INDICATOR_COUNT, "0000");
}

}  // namespace vrx
