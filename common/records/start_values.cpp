// Start values of the common records: a fresh set is all blanks, then these.
// The driver's working storage holds them when a run starts; tests get them
// from a fresh GenRecords.
#include "common/linkage.h"
#include "common/records.h"

namespace vrx {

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
}

}  // namespace vrx
