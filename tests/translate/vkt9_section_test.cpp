// The section statement and SECTION-START (unclosed section, banner and
// header, first paragraph, statistics, status check, the site's section
// lines), and the DO statement with its condition list.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// Dispatches single statement records to the statement translator and checks three kinds of
// result: the generator calls recorded in calls, the source lines given by written() with their
// start columns, and the linkage fields left set or blanked. Linkage state carries over from one
// dispatch to the next within a test, so loops over cases put back what the previous case changed,
// above all PARAGRAPH_OPEN. Tests that need several records of one group add them to the design
// before writeDesign() and then read them back by key.
class Vkt9Section : public Vkt9Test {
 protected:
  Vkt9Section() {
    // the statement tallies as the driver starts them
    for (uint32_t n = 0; n <= 14; ++n) lk().setNum(ADD_COUNT.entry(n, 3), 0);
    lk().setNum(VERB_TOTAL, 0);
    lk().setNum(COMMENT_LINE_INDEX, 1);  // no comment lines held
  }
  // Read statement record `sequence` of group X3 of PROG1 as the statement
  // loop would, and dispatch it.
  void dispatchRecord(int sequence) {
    // The key and start switch "1" select the record for the read, and the switch goes back to "N"
    // before the dispatch. A failed ASSERT leaves only this helper: the record is not dispatched,
    // but the calling test runs on.
    lk().set(JLGAB_KEY, designKeyOf('M', "PROG1", "X3", sequence));
    lk().set(JLGAB_START_SW, "1");
    ASSERT_EQ(vkio("GJLGAB"), 0);
    lk().set(JLGAB_START_SW, "N");
    dispatch(lk().text(JLGAB_TEXT).substr(0, 64));
  }
};

TEST_F(Vkt9Section, SectionStatementWritesBannerHeaderAndFirstParagraph) {
  writeDesign();
  struct Case {
    const char* libraryMode;
    const char* header;
  };
  // The library mode alone changes the header: UPDATELIB adds the number 50 before the period.
  const Case cases[] = {{"", "G-READ-MASTER-01 SECTION."}, {"UPDATELIB", "G-READ-MASTER-01 SECTION 50."}};
  Lines expected;
  for (const Case& c : cases) {
    // Both cases open the same section. Without this reset the second would find the first still
    // open and write the error lines as well.
    lk().set(PARAGRAPH_OPEN, "0");
    lk().set(LIBRARY_MODE, c.libraryMode);
    // Set anew for each case because the dispatch blanks it. The target is joined to the name with
    // a hyphen, so G-READ-MASTER and 01 give G-READ-MASTER-01.
    lk().set(STATEMENT_TARGET, "01");
    calls.clear();
    dispatch(st("SC", "G-READ-MASTER"));
    EXPECT_EQ(programs(), (std::vector<std::string>{"VKTA", "VKT7"}));
    EXPECT_EQ(callsOf("VKTA")[0].templateLine, "G-READ-MASTER-01");
    EXPECT_EQ(callsOf("VKT7")[0].paragraphOperand, "010");
    EXPECT_EQ(lk().text(PARAGRAPH_OPEN), "1");
    EXPECT_EQ(lk().text(PARAGRAPH_NAME), padded("G-READ-MASTER-01", 30));
    EXPECT_EQ(lk().text(PREVIOUS_PARAGRAPH), "010 ");
    EXPECT_TRUE(lk().blank(STATEMENT_TARGET));
    expected.emplace_back(8, c.header);
  }
  // Banner and first paragraph show up as the calls to VKTA and VKT7, so one header line per case
  // is all that is expected here.
  EXPECT_EQ(written(), expected);
}

// The first section leaves PARAGRAPH_OPEN set and nothing closes it, so the second SC finds it
// open. The three error lines must come before the new header, which is still written.
TEST_F(Vkt9Section, ASectionLeftOpenIsReportedInTheProgram) {
  writeDesign();
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  dispatch(st("SC", "B100-FIRST"));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);  // the first section: no error
  dispatch(st("SC", "B200-SECOND"));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  // This is the name of the section being opened, not of the one left open.
  EXPECT_EQ(lk().text(SAVED_SECTION_NAME), padded("B200-SECOND", 30));
  EXPECT_EQ(written(), (Lines{{8, "B100-FIRST SECTION."},
                              {12, "FORCED COBOL ERROR"},
                              {12, "MISSING ENDDO OR ENDFOR"},
                              {12, "CHECK TARVO SYNTAX"},
                              {8, "B200-SECOND SECTION."}}));
}

TEST_F(Vkt9Section, StatisticsCommentOfTheRunningTotals) {
  writeDesign();
  struct Case {
    std::vector<std::pair<uint32_t, long long>> tallies;  // statement tally n, count
    long long extraVerbs, extraBytes;
    const char* line;
  };
  // The first row shows that the section start itself counts as 1 verb and 6 bytes. In the second
  // row, tallies 1, 11 and 14 give 2 + 1 + 3 = 6 verbs, the extra verbs 4 and this section 1,
  // hence 11. Of the 252 bytes, 100 are extra, 40 come from tally 11 and 6 from the section, which
  // leaves 106 for tallies 1 and 14.
  const Case cases[] = {
      // this section start is the only statement counted so far
      {{}, 0, 0, "      1 VERBS -       6 APPROX. BYTES"},
      // tallies 9 and 10 are in neither total; 11 weighs 40
      {{{1, 2}, {9, 7}, {10, 5}, {11, 1}, {14, 3}}, 4, 100, "     11 VERBS -     252 APPROX. BYTES"},
  };
  for (const Case& c : cases) {
    // Clears the count the previous section start left behind, which would otherwise enter this
    // row's totals.
    for (uint32_t n = 1; n <= 14; ++n) lk().setNum(ADD_COUNT.entry(n, 3), 0);
    for (const auto& [n, count] : c.tallies) lk().setNum(ADD_COUNT.entry(n, 3), count);
    lk().setNum(STAT_EXTRA_VERBS, c.extraVerbs);
    lk().setNum(STAT_EXTRA_BYTES, c.extraBytes);
    lk().set(VERB_COUNT_SW, "T");
    lk().set(COMMENT_STYLE, "1");
    lk().set(PARAGRAPH_OPEN, "0");
    calls.clear();
    dispatch(st("SC", "B100-MAIN"));
    ASSERT_EQ(callsOf("VKT1A").size(), 1u);
    EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, c.line);
    // The comment is written in mode 2 although the style was set to 1, and the next check makes
    // sure that the 1 is back afterwards.
    EXPECT_EQ(callsOf("VKT1A")[0].commentMode, "2");
    EXPECT_EQ(lk().text(COMMENT_STYLE), "1");
  }
  // without the switch the totals are still kept
  lk().set(VERB_COUNT_SW, " ");
  lk().set(PARAGRAPH_OPEN, "0");
  calls.clear();
  dispatch(st("SC", "B200-MORE"));
  EXPECT_TRUE(callsOf("VKT1A").empty());
  // The tallies are not cleared after the last row, so this section start raises its 11 verbs to
  // 12.
  EXPECT_EQ(lk().num(VERB_TOTAL), 12);
}

// A section named in a listing group gets a test of its file's status field and a jump to EXIT
// when that field is not blank. The status name is built from the first five characters of the
// file record: INFILE-RECORD gives INFIL-STATUS.
TEST_F(Vkt9Section, StatusCheckOfAListedSection) {
  struct Program {
    const char* name;
    std::vector<std::tuple<const char*, int, std::string>> records;  // group, sequence, text
  };
  const Program programs[] = {
      {"PROGA", {{"H5", 0, "B100-READ"}, {"H9", 0, "INFILE-RECORD"}, {"X3", 0, st("SC", "B100-READ")}}},
      // an IE statement in the section does its own check
      {"PROGB",
       {{"H5", 0, "B100-READ"}, {"H9", 0, "INFILE"}, {"X3", 0, st("SC", "B100-READ")}, {"X3", 1, "IE"}}},
      // listed in HE and HV: the first listing group wins
      {"PROGC", {{"HE", 0, "B100-READ"}, {"HV", 0, "B100-READ"}, {"HI", 0, "HIFIL"}, {"HZ", 0, "HZFIL"}}},
      // listed, but no file record
      {"PROGD", {{"H5", 0, "B100-READ"}}},
      // another name listed
      {"PROGE", {{"H5", 0, "B100-READ  MORE"}, {"H9", 0, "INFILE"}}},
  };
  for (const Program& p : programs)
    for (const auto& [group, sequence, text] : p.records) design.design('M', p.name, group, sequence, text);
  writeDesign();
  struct Case {
    const char* program;
    const char* lastReadGroup;
    const char* statusField;  // "" no check
  };
  // The order of the rows matters. PROGA with X3 turns the check off for good, so the last row
  // gets none although it repeats the first. A new row that expects a check must stand before the
  // X3 row.
  const Case cases[] = {{"PROGA", "H5", "INFIL-STATUS"},
                        {"PROGB", "H5", ""},
                        {"PROGC", "HA", "HIFIL-STATUS"},
                        {"PROGD", "H5", ""},
                        {"PROGE", "H5", ""},
                        // a last group not beginning with H switches the check off for the run
                        {"PROGA", "X3", ""},
                        {"PROGA", "H5", ""}};
  for (const Case& c : cases) {
    lk().set(GEN_PROGRAM_NAME, c.program);
    lk().set(JLGAD_KIND_SAVE, c.lastReadGroup);
    // A request for an unrelated program and group. Looking up the listing and file records must
    // not disturb it, so key and start switch are compared after the dispatch, with or without a
    // check.
    const std::string request = designKeyOf('M', "CALLER", "GA", 7);
    lk().set(JLGAD_KEY, request);
    lk().set(JLGAD_START_SW, "N");
    lk().set(PARAGRAPH_OPEN, "0");
    // The mark is blank before the dispatch, so the period expected on the jump must come from the
    // check itself.
    lk().set(SENTENCE_END, " ");
    calls.clear();
    dispatch(st("SC", "B100-READ"));
    const std::vector<TranslatorCall> tests = callsOf("VKVAX"), jumps = callsOf("VKV7");
    if (*c.statusField == '\0') {
      EXPECT_TRUE(tests.empty() && jumps.empty()) << c.program << c.lastReadGroup;
    } else {
      ASSERT_EQ(tests.size(), 1u) << c.program;
      EXPECT_EQ(tests[0].operand1, c.statusField);
      EXPECT_EQ(tests[0].operand2, "NE");
      EXPECT_EQ(tests[0].operand3, "SPACES");
      ASSERT_EQ(jumps.size(), 1u);
      EXPECT_EQ(jumps[0].paragraphOperand, "EXIT");
      EXPECT_EQ(jumps[0].sentenceEnd, ".");
      EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
    }
    EXPECT_TRUE(lk().blank(STATUS_CHECK_GROUP)) << c.program;
    // the caller's JLJAD request survives
    EXPECT_EQ(lk().text(JLGAD_KEY), request) << c.program;
    EXPECT_EQ(lk().text(JLGAD_START_SW), "N") << c.program;
  }
  // Still off after the last row, whose group begins with H: such a group does not turn the check
  // on again.
  EXPECT_EQ(lk().text(STATUS_CHECK_SW), "N");
}

// A line kept for G-READ also reaches G-READ-MASTER, ahead of that section's own line, while
// G-ACC-ERRORS gets its own line and not the one for G-ACC. The line marked C and the line of kind
// L must not appear.
TEST_F(Vkt9Section, SiteLinesAtTheSectionHead) {
  siteLine("G-READ", 'F', 0, "* G-READ CLASS LINE");
  siteLine("G-READ", 'F', 1, "* ONLY UNDER CICS", 'C');
  siteLine("G-READ", 'L', 0, "* BEFORE THE EXIT ONLY");
  siteLine("G-READ-MASTER", 'F', 0, "     MOVE 0 TO MASTER-COUNT.");
  siteLine("G-ACC-ERRORS", 'F', 0, "* ERRORS LINE");
  siteLine("G-ACC", 'F', 0, "* ACCESS CLASS LINE");
  writeDesign();
  for (const char* section : {"G-READ-MASTER", "G-ACC-ERRORS"}) {
    lk().set(PARAGRAPH_OPEN, "0");
    dispatch(st("SC", section));
    // the section's first statement starts in area B again
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2") << section;
  }
  // Site text starts in column 7, so the five blanks before MOVE put it in column 12, while a line
  // beginning with an asterisk stays in column 7.
  EXPECT_EQ(written(), (Lines{{8, "G-READ-MASTER SECTION."},
                              {7, "* G-READ CLASS LINE"},
                              {12, "MOVE 0 TO MASTER-COUNT."},
                              {8, "G-ACC-ERRORS SECTION."},
                              {7, "* ERRORS LINE"}}));
}

TEST_F(Vkt9Section, DoBecomesAPerformOfTheJoinedName) {
  writeDesign();
  lk().set(STATEMENT_TARGET, "X1");
  dispatch(st("DO", "B100-LOOP"));
  ASSERT_EQ(programs(), std::vector<std::string>{"VKV8"});
  EXPECT_EQ(calls[0].operand1, "B100-LOOP-X1");
  EXPECT_TRUE(lk().blank(STATEMENT_TARGET));
  // no second operand: no condition list
  EXPECT_TRUE(lk().blank(DO_CONDITION_SW));
}

// After a DO with UNTIL, the lines with a blank code, OR or ND are conditions of that DO. The
// first is passed on at the DO's own indent, and each later one two deeper: 3, 5, 7. The first
// statement with another code ends the list.
TEST_F(Vkt9Section, DoConditionListGoesToTheConditionWriterDeeper) {
  design.design('M', "PROG1", "X3", 0, st("DO", "B200-LOOP", "UNTIL"))
      .design('M', "PROG1", "X3", 1, st("  ", "EOF-SW", "EQ'Y'"))
      .design('M', "PROG1", "X3", 2, st("OR", "COUNT-A", "GT10"))
      .design('M', "PROG1", "X3", 3, st("ND", "COUNT-B", "LTCOUNT-A"))
      .design('M', "PROG1", "X3", 4, st("OR", "COUNT-C", "EQ0"))
      .design('M', "PROG1", "X3", 5, st("M ", "A", "B"))
      .design('M', "PROG1", "X3", 6, st("DO", "B300-LOOP", "UNTIL"))
      .design('M', "PROG1", "X3", 7, st("  ", "EOF-SW", "EQ'Y'"))
      .design('M', "PROG1", "X3", 8, st("OR", "COUNT-A", "GT10"))
      .design('M', "PROG1", "X3", 9, st("ES", ""));
  writeDesign();
  lk().set(LINE_AREA_CODE, "3");
  for (int seq = 0; seq <= 3; ++seq) dispatchRecord(seq);
  EXPECT_EQ(lk().text(DO_CONDITION_SW), "X");
  // Forces the limit: 8 + 2 would be 10, but the code is a single digit, so COUNT-C is expected at
  // 9.
  lk().set(LINE_AREA_CODE, "8");
  dispatchRecord(4);  // one digit, never past 9
  dispatchRecord(5);  // the list has ended
  EXPECT_TRUE(lk().blank(DO_CONDITION_SW));
  // The list gives back the 3 that held at its DO, not the 8 set in between, and the M statement
  // that ended it is already written at 3.
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  for (int seq = 6; seq <= 9; ++seq) dispatchRecord(seq);  // ended by ES: sentence level
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  struct Expected {
    const char* program;
    const char* operand1;
    const char* operand2;
    const char* indent;
  };
  // The first condition goes to VKV8 with operator and value still together, EQ'Y'. Later ones go
  // to VKVAX with the operator split off, so GT10 arrives as GT. The closing ES makes no call,
  // hence nine rows for ten records.
  const Expected expected[] = {
      {"VKV8", "B200-LOOP", "UNTIL", "3"}, {"VKV8", "EOF-SW", "EQ'Y'", "3"}, {"VKVAX", "COUNT-A", "GT", "5"},
      {"VKVAX", "COUNT-B", "LT", "7"},     {"VKVAX", "COUNT-C", "EQ", "9"},  {"VKV1", "A", "B", "3"},
      {"VKV8", "B300-LOOP", "UNTIL", "3"}, {"VKV8", "EOF-SW", "EQ'Y'", "3"}, {"VKVAX", "COUNT-A", "GT", "5"}};
  // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].program, expected[i].program) << i;
    EXPECT_EQ(calls[i].operand1, expected[i].operand1) << i;
    EXPECT_EQ(calls[i].operand2, expected[i].operand2) << i;
    EXPECT_EQ(calls[i].indent, expected[i].indent) << i;
  }
}

}  // namespace
}  // namespace vrx::test
