// End of job: detail-index lines, the cross reference and the program
// analysis with its rounded percentages, by the column rules of each line.
#include "tests/driver/driver_fixture.h"

namespace vrx::test {
namespace {

std::string columns(std::initializer_list<std::pair<std::size_t, std::string_view>> parts) {
  std::string line;
  for (const auto& [pos, text] : parts) {
    if (line.size() < pos - 1 + text.size()) line.resize(pos - 1 + text.size(), ' ');
    line.replace(pos - 1, text.size(), text);
  }
  return std::string(trimRight(line));
}

class EndOfJobTest : public DriverRunTest {
 protected:
  EndOfJobTest() {
    passLinesToVkio = false;
    recordCalls({"VKR1", "VKR8", "VKRCX", "VKS3", "VKS5", "VKS1", "VKSGX", "VKT1C", "VKTA", "VKRK5", "VKT4A",
                 "VKT5"});
  }
  // Lines after the one equal to `text`.
  std::vector<std::string> after(std::string_view text, std::size_t n) {
    auto at = std::find(lines.begin(), lines.end(), text);
    EXPECT_NE(at, lines.end()) << text;
    if (at == lines.end()) return {};
    ++at;
    return std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(n, lines.end() - at));
  }
};

TEST_F(EndOfJobTest, DetailIndexLinesByLevel) {
  onCall["VKSGX"] = [](const GenLinkage& l) {
    struct E {
      std::string_view title, number;
      char level;
      std::string_view keyword;
    };
    const E entries[] = {{"ENVIRONMENT DIVISION.", "0000010", '1', "DIVISION"},
                         {"FILE SECTION.", "0000042", '2', "FD"},
                         {"CUSTOMER-RECORD", "0000300", '3', ""},
                         {"DEEP ENTRY", "1234567", '4', "PROC"},
                         {"ODD ENTRY", "00000AB", 'x', "PROC"},
                         {"", "0000999", '1', ""},
                         {"AFTER THE END", "0000999", '1', ""}};
    uint32_t n = 2;
    for (const auto& e : entries) {
      const Field entry = CONTENTS_ENTRY.entry(n++, CONTENTS_ENTRY.len);
      l.set(entry, padded(e.title, 30) + std::string(e.number) + e.level + padded(e.keyword, 8));
    }
  };
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  // the banner is VKTA's (a stand-in here): the index follows the
  // generated procedure's last line, the exit paragraph of the end-of-job
  // section that the translator's closing call ends
  const auto index = after("Z1-EOJ-EXIT. EXIT.", 6);
  EXPECT_EQ(index, (std::vector<std::string>{
                       columns({{1, "*"}, {4, "ENVIRONMENT DIVISION."}, {49, "DIVISION"}, {57, "     10"}}),
                       columns({{1, "*"}, {8, "FILE SECTION."}, {49, "FD"}, {57, "     42"}}),
                       columns({{1, "*"}, {12, "CUSTOMER-RECORD"}, {57, "    300"}}),
                       columns({{1, "*"}, {16, "DEEP ENTRY"}, {49, "PROC"}, {57, "1234567"}}),
                       columns({{1, "*"}, {16, "ODD ENTRY"}, {49, "PROC"}, {57, "      0"}}), "*"}))
      << "a blank title ends the index";
}

TEST_F(EndOfJobTest, CrossReferenceOfLongNames) {
  crossReference('C', "SHORT-ONE", "LONG-NAME-OF-THE-FIRST-ITEM");
  crossReference('G', "ABXPR-A-VERY-LONG-NAME-OF-AN-ITEM-IN-THE-DESIGN", "ABXPR-A-VERY-LONG-NAME-OF-AN-I");
  crossReference('G', "ABXPR-ZZ-ANOTHER-LONG-NAME-OF-AN-ITEM-TOO", "ABXPR-ZZ-ANOTHER-LONG-NAME-OF");
  crossReference('H', "NOT-A-NAME-RECORD", "X");
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  EXPECT_EQ(after("* 30 CHARACTER CROSS REFERENCE", 8),
            (std::vector<std::string>{"* ORIGINAL NAME                     TRUNCATED NAME", "*",
                                      columns({{1, "*"}, {3, "ABXPR-A-VERY-LONG-NAME-OF-AN-ITEM-IN-THE"}}),
                                      columns({{1, "*"}, {33, "ABXPR-A-VERY-LONG-NAME-OF-AN-I"}}), "*",
                                      columns({{1, "*"}, {3, "ABXPR-ZZ-ANOTHER-LONG-NAME-OF-AN-ITEM-TO"}}),
                                      columns({{1, "*"}, {33, "ABXPR-ZZ-ANOTHER-LONG-NAME-OF"}}), "*"}));
}

TEST_F(EndOfJobTest, ProgramAnalysisRoundsItsPercentages) {
  onCall["VKSGX"] = [](const GenLinkage& l) {
    l.setNum(SOURCE_LINES_TOTAL, 0);  // 3 with the lines of the block
    l.setNum(SOURCE_LINES_DATA, 8);
    l.setNum(SOURCE_LINES_PROC, 0);
    l.setNum(CODED_LINES_TOTAL, 1);  // 1 of 3: 33
    l.setNum(CODED_LINES_DATA, 1);   // 1 of 8: 13
    l.setNum(CODED_LINES_PROC, 2);   // 2 of 3: 67
  };
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  auto line = [](std::string_view label, std::string_view c1, std::string_view p1, std::string_view c2,
                 std::string_view p2, std::string_view c3, std::string_view p3, bool pct) {
    return columns({{1, "*"},
                    {4, label},
                    {17, c1},
                    {23, p1},
                    {26, pct ? "%" : ""},
                    {27, c2},
                    {33, p2},
                    {36, pct ? "%" : ""},
                    {39, c3},
                    {45, p3},
                    {48, pct ? "%" : ""}});
  };
  EXPECT_EQ(after("* PROGRAM ANALYSIS         DATA DIV.   PROC DIV.", 3),
            (std::vector<std::string>{
                line("SOURCE LINES ", "    3", "", "    8", "", "    3", "", false),
                line("       CODED ", "    1", " 33", "    1", " 13", "    2", " 67", true),
                // total 3-1-2 = 0; data 8-1 = 7 (88); proc 3-2-2 = -1, shown
                // without its sign, as is its percentage
                line("   GENERATED ", "    0", "  0", "    7", " 88", "    1", " 33", true)}));
  EXPECT_EQ(lines.back(), line("   GENERATED ", "    0", "  0", "    7", " 88", "    1", " 33", true))
      << "no verb counts without T in column 60";
}

TEST_F(EndOfJobTest, VerbCountsWithTInColumn60) {
  onCall["VKSGX"] = [](const GenLinkage& l) {
    l.setNum(MOVE_COUNT, 1);
    l.setNum(ADD_COUNT, 2);
  };
  firstCard("ABXPR", std::string(39, ' ') + "T");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  const auto verbs = after("* VERB COUNTS", 11);
  ASSERT_EQ(verbs.size(), 11u);
  // The divisor is the statement total of the last section start (Z1-EOJ):
  // 32, the two ADDs and the one section begun make 35; MOVE is not one of
  // the tallies it sums. The closing "- EOJ" display, generated after that
  // section start, adds one DISPLAY and its MOVE.
  EXPECT_EQ(verbs[0], columns({{1, "*"}, {4, "MOVE COUNT   "}, {17, "    2"}, {23, "  5"}}));
  EXPECT_EQ(verbs[1], columns({{1, "*"}, {4, "ADD COUNT    "}, {17, "    2"}, {23, "  5"}}))
      << "verb percentages are truncated (200 / 35)";
  EXPECT_EQ(verbs[10], columns({{1, "*"}, {4, "DISPLAY COUNT"}, {17, "    1"}, {23, "  2"}}));
}

TEST_F(EndOfJobTest, GOrCAsThirdLetterEndsWithTheDetailIndex) {
  firstCard("ABGPR");
  design('M', "ABGPR", "A1", 0, "A PROGRAM");
  runDriver();
  EXPECT_FALSE(std::count(lines.begin(), lines.end(), "* 30 CHARACTER CROSS REFERENCE"));
  EXPECT_FALSE(std::count(lines.begin(), lines.end(), "*"));
}

}  // namespace
}  // namespace vrx::test
