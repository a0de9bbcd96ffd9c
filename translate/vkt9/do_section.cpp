// The DO statement and its condition lines, the section statement, and
// SECTION-START with its status check and the site's section-head lines.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
bool isConnector(std::string_view code) {
  return code == "OR" || code == "ND" || code == "A#" || code == "O#";
}
}  // namespace

// The condition lines after a DO: connectors go to the condition generator
// two levels deeper; the first other statement with a code ends the list.
VKT9::Go VKT9::doConditionLines() {
  const GenLinkage& r = lk();
  if (!r.is(DO_CONDITION_SW, "X")) return Go::On;  // alias DO-CONDITION-SWITCH
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "  ") return Go::On;
  if (!isConnector(code)) {
    r.set(LINE_AREA_CODE, doSavedLevel_);
    r.clear(DO_CONDITION_END);  // alias DO-PERIOD
    r.clear(DO_CONDITION_SW);
    if (code == "ES") {
      r.set(CONDITION_DEPTH, "00");
      r.set(CONDITION_DEPTH_2, "00");
      r.set(LINE_AREA_CODE, '2');
    }
    return Go::On;
  }
  services_.peekConditionEnd();  // alias LOOK-AHEAD-DO
  raiseIndent(2);
  if (r.blank(BASE_NAME_BLOCK)) {
    r.set(BASE_NAME_BLOCK, "IT");
  } else {
    r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
    r.move(OPERAND_2, STATEMENT_RELATION);
    r.move(PREPARED_OPERAND_3, CONDITION_OPERAND_2);
  }
  // The operands copied first: a converted key sets all three itself.
  attentionKeyConversion();
  call("VKVAX         ");
  return Go::End;
}

// "DO" becomes a PERFORM; a DO whose next line is a continuation opens the
// condition list.
VKT9::Go VKT9::doStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (r.is(DO_CONDITION_SW, "X") && code == "  ") {
    services_.peekConditionEnd();
    call("VKV8          ");
    return Go::End;
  }
  if (code == "DO" && !r.blank(STATEMENT_OPERAND_2)) {
    services_.peekConditionEnd();
    services_.applyConditionEnd();  // alias TAKE-DO-PERIOD
  } else {
    services_.doNextCode = {'\xff', '\xff'};  // alias NEXT-STATEMENT-CODE: not looked at
  }
  if (code != "DO") return Go::On;
  doSavedLevel_ = r.ch(LINE_AREA_CODE);
  joinNameQualifier();
  call("VKV8          ");
  if (services_.doNextCode == std::array<char, 2>{' ', ' '} && nestedDispatchSwitch_ == 'N')
    r.set(DO_CONDITION_SW, 'X');
  return Go::End;
}

VKT9::Go VKT9::sectionStatement() {
  joinNameQualifier();
  sectionStart();
  return Go::End;
}

// SECTION-START: a section left open is reported in the generated program;
// then banner, header, first paragraph, statistics, status check and the
// site's lines for the section.
void VKT9::sectionStart() {
  const GenLinkage& r = lk();
  r.clear(LOOP_LABEL);  // no report line's loop is open across a section
  r.setNum(SECTION_COUNT, r.num(SECTION_COUNT) + 1);
  if (!r.is(PARAGRAPH_OPEN, "0")) {
    r.move(SAVED_SECTION_NAME, BASE_NAME_BLOCK.part(1, 30));
    r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias RUN-ERROR-CODE
    putTemplate(vkt9::kForcedError);
    putTemplate(vkt9::kMissingEnddo);
    putTemplate(vkt9::kCheckSyntax);
  }
  r.move(TEXT_WORK, BASE_NAME_BLOCK);
  call("VKRKX         ");
  r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, 45));
  r.move(TEMPLATE_LINE, TEXT_WORK.part(1, 132));
  r.move(PARAGRAPH_NAME, TEMPLATE_LINE.part(1, 30));
  const char source = r.ch(RECORD_SOURCE_CODE);
  const char mode = r.ch(GENERATION_MODE);
  if (source == 'B' && mode == 'X')
    r.move(SECTION_SOURCE_KEY, JLGAB_RECORD_KEY);
  else if (source == 'D' && mode == 'X')
    r.move(SECTION_SOURCE_KEY, JLGAD_RECORD_KEY);
  else if (source == 'T' && mode == 'Y')
    r.move(SECTION_SOURCE_KEY, JLGAT_RECORD_KEY);
  call("VKTA          ");
  r.set(TEMPLATE_LINE,
        r.is(LIBRARY_MODE, vkt9::kUpdateLibrary) ? vkt9::kNumberedSectionHeader : vkt9::kSectionHeader);
  r.move(OPERAND_SLOT_1, PARAGRAPH_NAME);
  r.set(CONTENTS_LEVEL, '3');  // alias PUT-LINE-KIND
  r.set(LINE_AREA_CODE, '1');
  call("VKIO    PJLGAZ");
  r.set(PARAGRAPH_OPERAND, vkt9::kFirstParagraph);
  call("VKT7          ");
  r.set(PREVIOUS_PARAGRAPH, "010 ");
  r.set(PARAGRAPH_OPEN, '1');
  if (!r.is(COMMENT_LINE, std::string(62, 'X'))) call("VKT1A         ");
  writeStatistics();
  if (r.num(COMMENT_LINE_INDEX) >= 2) call("VKT1A         ");  // alias COMMENT-LINE-COUNT
  statusCheck();
  userCode();
}

// The running totals of the statement tallies, and their comment line when
// STATISTICS-SWITCH asks for it.
void VKT9::writeStatistics() {
  const GenLinkage& r = lk();
  // STAT-COUNTER-n is the n-th tally from ADD_COUNT; counters 9 and 10 are
  // in neither total.
  static constexpr int kWeights[15] = {0, 8, 8, 8, 12, 12, 30, 30, 6, 0, 0, 40, 12, 30, 30};
  long long verbs = 0, bytes = 0;
  for (uint32_t n = 1; n <= 14; ++n) {
    if (n == 9 || n == 10) continue;
    const long long count = r.num(ADD_COUNT.entry(n, 3));
    verbs += count;
    bytes += count * kWeights[n];
  }
  r.setNum(STAT_BYTE_TOTAL, bytes % 100000);
  r.setNum(VERB_TOTAL, verbs % 100000);  // alias STAT-VERB-TOTAL
  r.setNum(STAT_BYTE_TOTAL, (r.num(STAT_BYTE_TOTAL) + r.num(STAT_EXTRA_BYTES)) % 100000);
  r.setNum(VERB_TOTAL, (r.num(VERB_TOTAL) + r.num(STAT_EXTRA_VERBS)) % 100000);
  if (!r.is(VERB_COUNT_SW, "T")) return;  // alias STATISTICS-SWITCH
  const std::string line = zeroSuppressed(r.num(VERB_TOTAL), 7) + std::string(vkt9::kVerbs) +
                           zeroSuppressed(r.num(STAT_BYTE_TOTAL), 7) + std::string(vkt9::kApproxBytes);
  r.set(LENGTH_COMMENT_TEXT, line);  // alias STAT-LINE
  r.move(COMMENT_LINE, LENGTH_COMMENT_TEXT);
  const char mode = r.ch(COMMENT_STYLE);  // alias COMMENT-MODE
  r.set(COMMENT_STYLE, '2');
  call("VKT1A         ");
  r.set(COMMENT_STYLE, mode);
}

// The status check at a section's head: a section listed in H5, HE, HN or
// HV and holding no "IE" statement tests the status field of the file its
// pair group names and leaves for the section's EXIT paragraph.
void VKT9::statusCheck() {
  const GenLinkage& r = lk();
  const char firstRead = r.ch(JLGAD_START_SW);
  r.move(SAVED_JLGAD_START_KEY, JLGAD_KEY);  // alias SAVED-JLJAD-REQUEST-KEY
  const std::string section(r.text(PARAGRAPH_NAME));
  auto restore = [&] {
    r.move(JLGAD_KEY, SAVED_JLGAD_START_KEY);
    r.set(JLGAD_START_SW, firstRead);
  };
  if (r.is(STATUS_CHECK_SW, "N")) return restore();
  r.set(JLGAD_KEY.part(1, 1), 'M');
  r.move(JLGAD_KEY.part(2, 8), GEN_PROGRAM_NAME);  // alias MODULE-NAME
  r.set(ATTRIBUTE_CODE, "H5");                     // alias G9X-REQUEST-GROUP
  if (r.ch(JLGAD_KIND_SAVE) != 'H') {              // alias LAST-READ-GROUP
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
  // The section's own statements: an "IE" statement does its own check.
  r.set(JLGAD_KEY.part(10, 2), "X3");
  r.setNum(Field{Rec::GenControl, JLGAD_KEY.off + 11, 3, Enc::Packed}, 0);
  r.set(JLGAD_START_SW, '1');
  bool found = false;
  for (;;) {
    call("VKIO    GJLGAD");
    r.set(JLGAD_START_SW, 'N');
    if (!r.blank(JLGAD_FOUND_SW)) break;
    r.move(SCAN_TEXT, text.part(1, 32));
    if (!found) {
      found = r.is(SCAN_TEXT.part(1, 2), "SC") && r.is(SCAN_TEXT.part(3, 30), section);
    } else if (r.is(SCAN_TEXT.part(1, 2), "IE")) {
      r.clear(STATUS_CHECK_GROUP);
      return restore();
    }
  }
  r.move(ATTRIBUTE_CODE, STATUS_CHECK_GROUP);
  call("VKIO    G9X   ");
  if (r.blank(JLGAD_FOUND_SW)) {
    r.set(BASE_NAME_BLOCK, std::string(r.text(text).substr(0, 5)) + std::string(vkt9::kStatusSuffix));
    r.set(OPERAND_2, vkt9::kNotEqual);
    r.set(PREPARED_OPERAND_3, vkt9::kSpaces);
    call("VKVAX         ");
    r.set(PARAGRAPH_OPERAND, vkt9::kExit);
    r.set(SENTENCE_END, '.');
    call("VKV7          ");
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  r.clear(STATUS_CHECK_GROUP);
  restore();
}

// The site's lines for a section's head: those of its name class, then
// those filed under its own name.
void VKT9::userCode() {
  const std::string section(lk().text(PARAGRAPH_NAME));
  const std::string_view group = nameClassOf(section);
  if (!group.empty()) insertSiteLines(group, 'F');
  insertSiteLines(section, 'F');
}

}  // namespace vrx
