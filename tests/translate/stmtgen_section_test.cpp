// VKX7 and VKVXY: the section start (header, first paragraph, the name
// handed to VKT9 while a loop is open, statistics, the site's lines of the
// section's family and of the section itself).
#include <algorithm>

#include "common/numeric.h"
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

// The SC row of the dispatch waits for the driver's end-of-job steps; these
// tests run once it takes the section start.
class Section : public StmtGenTest {
 protected:
  Section() {
    lk().set(PARAGRAPH_OPEN, '0');
    lk().set(STATUS_CHECK_SW, 'N');
    lk().set(COMMENT_LINE, std::string(62, 'X'));
    lk().setNum(COMMENT_LINE_INDEX, 0);
    for (uint32_t n = 1; n <= 14; ++n) lk().setNum(ADD_COUNT.entry(n, 3), 0);
  }
  StandIn vkta{"VKTA"};
  StandIn vkt7{"VKT7", [this](Params p) {
                 GenLinkage r(p);
                 paragraphs.emplace_back(trimRight(r.text(PARAGRAPH_OPERAND)));
                 return int16_t{0};
               }};
  std::vector<std::string> paragraphs;
};

TEST_F(Section, HeaderAndFirstParagraph) {
  statement(statementLine("SC", "CUSTM-MAIN"));
  lk().set(LIBRARY_MODE, "UPDATELIB");
  statement(statementLine("SC", "CUSTM-NEXT"));
  // The second section start finds the first one's paragraph open: the
  // translator closes it.
  EXPECT_EQ(texts(), (Lines{"CUSTM-MAIN SECTION.", "CUSTM-MAIN-EXIT. EXIT.", "CUSTM-NEXT SECTION 50."}));
  EXPECT_EQ(paragraphs, (Lines{"010", "010"}));
  EXPECT_EQ(vkta.calls, 2);
  EXPECT_TRUE(lk().is(PREVIOUS_PARAGRAPH, "010"));
  EXPECT_TRUE(lk().is(PARAGRAPH_OPEN, "1"));
  EXPECT_EQ(lk().num(SECTION_COUNT), 2);
  EXPECT_EQ(firstColumn(source()[0]), 8u);
}

TEST_F(Section, AnOpenLoopGoesToTheTranslatorWithTheName) {
  std::string handed;
  StandIn vkt9("VKT9", [&](Params p) {
    GenLinkage r(p);
    handed = trimRight(r.text(SAVED_SECTION_NAME));
    r.set(SAVED_SECTION_NAME, "CUSTM-OTHER");
    return int16_t{0};
  });
  lk().set(PARAGRAPH_OPEN, '1');
  statement(statementLine("SC", "CUSTM-MAIN"));
  EXPECT_EQ(handed, "CUSTM-MAIN");
  EXPECT_EQ(texts(), Lines{"CUSTM-OTHER SECTION."});
}

TEST_F(Section, StatisticsCommentCountsTheVerbs) {
  std::string comment;
  StandIn vkt1a("VKT1A", [&](Params p) {
    GenLinkage r(p);
    comment = trimRight(r.text(COMMENT_LINE));
    EXPECT_TRUE(r.is(COMMENT_STYLE, "2"));
    return int16_t{0};
  });
  lk().setNum(ADD_COUNT, 2);              // 2 x 18
  lk().setNum(ADD_COUNT.entry(5, 3), 1);  // PERFORM, 48
  lk().setNum(ADD_COUNT.entry(9, 3), 7);  // paragraphs: not counted
  lk().setNum(STAT_EXTRA_VERBS, 0);
  lk().setNum(STAT_EXTRA_BYTES, 0);
  // the twelfth tally lies on option 7's text: blank, it counts zero
  lk().set(ADD_COUNT.entry(14, 3), "   ");
  lk().set(VERB_COUNT_SW, 'T');
  statement(statementLine("SC", "CUSTM-MAIN"));
  // One section now counted too (64).
  EXPECT_EQ(comment, "     36 VERBS -     180 APPROX. BYTES");
  EXPECT_EQ(vkt1a.calls, 1);
}

// A JLJUX record: key name, kind letter, sequence, the line from column 7.
std::string siteLine(std::string_view name, int sequence, std::string_view line) {
  std::string rec = " " + padded(name, 30) + "F" + std::string(16, ' ') + "   " + padded(line, 80);
  putPacked(std::span<char>(rec.data() + 48, 3), sequence);
  return rec;
}

TEST_F(Section, SiteLinesOfTheFamilyThenOfTheSection) {
  std::vector<std::string> recs = {siteLine("G-ACC", 0, "      * ACC FAMILY"),
                                   siteLine("G-READ", 0, "      * READ FAMILY"),
                                   siteLine("G-READ-CUSTOMER", 0, "      * READ CUSTOMER"),
                                   siteLine("G-READ-CUSTOMER", 1, "      * SECOND LINE")};
  std::sort(recs.begin(), recs.end(),
            [](const std::string& a, const std::string& b) { return a.compare(1, 50, b, 1, 50) < 0; });
  writeDesign("JLJUX.FIL", recs, 131, {1, 50});
  lk().set(LINE_AREA_CODE, '2');
  statement(statementLine("SC", "G-READ-CUSTOMER"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));  // never left in the indicator column
  lk().set(PARAGRAPH_OPEN, '0');
  statement(statementLine("SC", "G-ACC-ERRORS"));
  EXPECT_EQ(texts(), (Lines{"G-READ-CUSTOMER SECTION.", "* READ FAMILY", "* READ CUSTOMER", "* SECOND LINE",
                            "G-ACC-ERRORS SECTION."}));
}

}  // namespace
}  // namespace vrx::test
