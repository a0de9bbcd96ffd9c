// SC: the start of a section of the generated program: the section name
// (with a qualifier a file family left), the banner with the key of its
// design record, the header and first paragraph, the statistics comment,
// the status test that skips the section, and the site's lines for the
// section's family and for the section itself.
#include <array>
#include <string>

#include "common/numeric.h"
#include "common/records.h"
#include "common/text.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field SECTION_NAME = PARAGRAPH_NAME;
const Field LOOP_OPEN_SWITCH = PARAGRAPH_OPEN;
const Field SECTION_NAME_EXCHANGE = SAVED_SECTION_NAME;
const Field FIRST_PARAGRAPH_NUMBER = PREVIOUS_PARAGRAPH;
const Field KEY_LIST_COUNT = COMMENT_LINE_INDEX;
const std::string kEmptyComment(62, 'X');

// The section family of a name: the first family it begins with.
std::string_view sectionFamily(std::string_view name) {
  static constexpr std::array<std::string_view, 15> kFamilies{
      "G-ACC",  "G-READ", "G-WRITE", "G-PUT",   "G-GET",   "H-REPORT", "Y1-INPUT", "H-HEAD",
      "G-MOVE", "Y-SORT", "H-RESET", "G-RESET", "H-ALIGN", "G-CLEAR",  "Y2-OUTPUT"};
  const std::string_view lead = name.substr(0, 20);
  for (std::string_view f : kFamilies) {
    if (lead.substr(0, f.size()) != f) continue;
    if (f == "G-ACC" && (lead.substr(0, 6) != "G-ACC-" || trimRight(name) == "G-ACC-ERRORS")) continue;
    return f;
  }
  return {};
}

}  // namespace

void StatementGenerator::sectionStatement() {
  const GenLinkage& r = lk();
  joinNameQualifier();
  // A report line's loop label (the XL and SL jumps' target) is not open
  // across a section of the procedure: the label the report lines left
  // would send them into the report's paragraphs.
  r.clear(LOOP_LABEL);
  r.setNum(SECTION_COUNT, (r.num(SECTION_COUNT) + 1) % 100000);
  if (!r.is(LOOP_OPEN_SWITCH, "0")) {
    r.move(SECTION_NAME_EXCHANGE, BASE_NAME_BLOCK.part(1, 30));
    callProgram("VKT9");
    r.move(BASE_NAME_BLOCK, SECTION_NAME_EXCHANGE);
  }
  r.move(TEXT_WORK, BASE_NAME_BLOCK);
  call("VKRKX         ");
  r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, BASE_NAME_BLOCK.len));
  r.move(TEMPLATE_LINE, TEXT_WORK.part(1, 132));
  r.move(SECTION_NAME, TEMPLATE_LINE.part(1, 30));
  const char source = r.ch(RECORD_SOURCE_CODE);
  const char mode = r.ch(GENERATION_MODE);
  if (source == 'B' && mode == 'X')
    r.move(SECTION_SOURCE_KEY, JLGAB_RECORD_KEY);
  else if (source == 'D' && mode == 'X')
    r.move(SECTION_SOURCE_KEY, JLGAD_RECORD_KEY);
  else if (source == 'T' && mode == 'Y')
    r.move(SECTION_SOURCE_KEY, JLGAT_RECORD_KEY);
  call("VKTA          ");
  r.set(TEMPLATE_LINE, r.is(LIBRARY_MODE, "UPDATELIB") ? "% SECTION 50." : "% SECTION.");
  r.move(OPERAND_SLOT_1, SECTION_NAME);
  r.set(CONTENTS_LEVEL, '3');
  r.set(LINE_AREA_CODE, '1');
  call("VKIO    PJLGAZ");
  r.set(PARAGRAPH_OPERAND, "010");
  callProgram("VKT7");
  r.set(FIRST_PARAGRAPH_NUMBER, "010 ");
  r.set(LOOP_OPEN_SWITCH, '1');
  if (!r.is(COMMENT_LINE, kEmptyComment)) call("VKT1A         ");
  sectionStatistics();
  if (r.num(KEY_LIST_COUNT) >= 2) call("VKT1A         ");
  sectionStatusTest();
  const std::string section(r.text(SECTION_NAME));
  const std::string_view family = sectionFamily(section);
  if (!family.empty()) sectionUserCode(family);
  sectionUserCode(section);
}

namespace {

// A tally of the row that does not hold a packed number (the twelfth lies
// on the text of option 7, blank unless the option is given) counts zero
// rather than its bytes read as digits.
long long packedTally(const GenLinkage& r, const Field& tally) {
  const auto b = r.bytes(tally);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if ((c >> 4) > 9) return 0;
    const unsigned low = c & 0x0f;
    if (i + 1 < b.size() ? low > 9 : low < 0x0a) return 0;
  }
  return r.num(tally);
}

}  // namespace

// The statement total and the weighted byte estimate over the twelve verb
// tallies, and their comment line when the statistics are asked for.
void StatementGenerator::sectionStatistics() {
  const GenLinkage& r = lk();
  // Weight of each tally from ADD_COUNT; the 9th (paragraphs) and the 10th
  // (INSPECT) are in neither total.
  static constexpr int kWeights[15] = {0, 18, 18, 18, 48, 48, 6, 6, 64, 0, 0, 0, 48, 6, 6};
  long long statements = 32, bytes = 32;
  for (uint32_t n = 1; n <= 14; ++n) {
    if (n == 9 || n == 10) continue;
    const long long count = packedTally(r, ADD_COUNT.entry(n, 3));
    statements += count;
    bytes += count * kWeights[n];
  }
  r.setNum(STAT_BYTE_TOTAL, (bytes + r.num(STAT_EXTRA_BYTES)) % 100000);
  r.setNum(VERB_TOTAL, (statements + r.num(STAT_EXTRA_VERBS)) % 100000);
  if (!r.is(VERB_COUNT_SW, "T")) return;
  r.set(COMMENT_LINE, zeroSuppressed(r.num(VERB_TOTAL), 7) + " VERBS - " +
                          zeroSuppressed(r.num(STAT_BYTE_TOTAL), 7) + " APPROX. BYTES");
  const char kind = r.ch(COMMENT_STYLE);
  r.set(COMMENT_STYLE, '2');
  call("VKT1A         ");
  r.set(COMMENT_STYLE, kind);
}

// A section listed in H5, HE, HN or HV and holding no "IE" statement of its
// own tests the status field its pair group names and leaves for the
// section's EXIT paragraph.
void StatementGenerator::sectionStatusTest() {
  const GenLinkage& r = lk();
  const char start = r.ch(JLGAD_START_SW);
  r.move(SAVED_JLGAD_START_KEY, JLGAD_KEY);
  auto restore = [&] {
    r.move(JLGAD_KEY, SAVED_JLGAD_START_KEY);
    r.set(JLGAD_START_SW, start);
  };
  if (r.is(STATUS_CHECK_SW, "N")) return restore();
  const std::string section(r.text(SECTION_NAME));
  r.set(JLGAD_KEY.part(1, 1), 'M');
  r.move(JLGAD_KEY.part(2, 8), GEN_PROGRAM_NAME);
  if (r.ch(JLGAD_KIND_SAVE) != 'H') {
    r.set(STATUS_CHECK_SW, 'N');
    return restore();
  }
  struct Pair {
    std::string_view listing, file;
  };
  static constexpr Pair kPairs[] = {{"H5", "H9"}, {"HE", "HI"}, {"HN", "HR"}, {"HV", "HZ"}};
  const Field text = JLGAD_TEXT.part(1, 66);
  bool listed = false;
  for (const Pair& p : kPairs) {
    r.set(ATTRIBUTE_CODE, p.listing);
    call("VKIO    G9X   ");
    if (r.blank(JLGAD_FOUND_SW) && r.is(text.part(1, 30), section) && r.blank(text.part(31, 36))) {
      r.set(STATUS_CHECK_GROUP, p.file);
      listed = true;
      break;
    }
  }
  if (!listed) return restore();
  // The section's own design statements: an "IE" after its "SC" does the
  // test itself.
  r.set(JLGAD_KEY.part(10, 2), "X3");
  putPacked(r.bytes(JLGAD_KEY.part(12, 3)), 0);
  r.set(JLGAD_START_SW, '1');
  bool found = false;
  for (;;) {
    call("VKIO    GJLGAD");
    r.set(JLGAD_START_SW, 'N');
    if (!r.blank(JLGAD_FOUND_SW)) break;
    const std::string_view line = r.text(text);
    if (!found) {
      found = line.substr(0, 2) == "SC" && equalsPadded(line.substr(2, 30), trimRight(section));
    } else if (line.substr(0, 2) == "IE") {
      r.clear(STATUS_CHECK_GROUP);
      return restore();
    }
  }
  r.move(ATTRIBUTE_CODE, STATUS_CHECK_GROUP);
  call("VKIO    G9X   ");
  if (r.blank(JLGAD_FOUND_SW)) {
    r.set(BASE_NAME_BLOCK, std::string(r.text(text).substr(0, 5)) + "-STATUS");
    r.set(OPERAND_2, "NE");
    r.set(PREPARED_OPERAND_3, "SPACES");
    callProgram("VKVAX");
    r.set(PARAGRAPH_OPERAND, "EXIT");
    r.set(SENTENCE_END, '.');
    callProgram("VKV7");
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  r.clear(STATUS_CHECK_GROUP);
  restore();
}

// The site's lines filed under `name` for a section head, each from the
// first column; the indentation in force is given back afterwards so the
// section's first statement is not written into the indicator column.
void StatementGenerator::sectionUserCode(std::string_view name) {
  const GenLinkage& r = lk();
  const char indent = r.ch(LINE_AREA_CODE);
  r.set(JLGUX_SEARCH_NAME, name.substr(0, 30));
  r.set(JLGUX_SEARCH_KIND, 'F');
  r.set(JLGUX_START_SW, '1');
  r.setNum(JLGUX_SEARCH_SEQ, 0);
  // Bounded: the user-code file has no more lines than this for one name.
  for (int lines = 0; withinBound(lines, 100000, "RECORDS READ", JLGUX_KEY); ++lines) {
    call("VKIO    GJLGUX");
    r.set(JLGUX_START_SW, 'N');
    if (r.is(JLGUX_TARGET_SW, "X")) {
      r.clear(JLGUX_TARGET_SW);
      continue;
    }
    if (!r.blank(JLGUX_FOUND_SW)) break;
    r.set(LINE_AREA_CODE, '0');
    r.set(TEMPLATE_LINE, r.text(JLGUX_TEXT));
    call("VKIO    PJLGAZ");
  }
  r.set(LINE_AREA_CODE, indent);
}

}  // namespace vrx
