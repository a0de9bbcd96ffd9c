// The generation run: its ends, the order of its calls, the options and
// control cards, the skeleton lines and the results it leaves.
#include <algorithm>
#include <map>

#include "platform/clock/clock.h"
#include "tests/driver/driver_fixture.h"

namespace vrx::test {
namespace {

const std::initializer_list<std::string_view> kSections = {
    "VKR1", "VKR8", "VKRCX", "VKS3", "VKS5", "VKS1", "VKSGX", "VKT1C", "VKTA", "VKRK5", "VKT4A", "VKT5"};

bool contains(const std::vector<std::string>& v, std::string_view s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

class GenerationRunTest : public DriverRunTest {
 protected:
  // A batch program with one JLJAB record.
  void minimalDesign(std::string_view program = "ABXPR") {
    firstCard(program);
    design('M', program, "A1", 0, "A PROGRAM");
  }
};

TEST_F(GenerationRunTest, NoControlCardEndsTheRunBeforeAnythingIsGenerated) {
  recordCalls(kSections);
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  EXPECT_EQ(runDriver(), 0);
  EXPECT_EQ(messages, std::vector<std::string>{"NO CONTROL CARD"});
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(contains(calls, "VKR1"));
  EXPECT_EQ(saves, 0) << "an early end leaves no results";
}

TEST_F(GenerationRunTest, EmptyJljabEndsTheRunAfterTheControlCards) {
  recordCalls(kSections);
  firstCard("ABXPR");
  card("DCOBOL-II.");
  EXPECT_EQ(runDriver(), 0);
  EXPECT_EQ(messages, std::vector<std::string>{"NO INPUT - RUN TERMINATED"});
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(contains(calls, "VKR1"));
  EXPECT_TRUE(driverRecords().is(DIALECT_OPTION, "COBOL-II.")) << "the cards were applied first";
}

TEST_F(GenerationRunTest, InvalidProgramNameRunsOnlyTheEndOfJob) {
  recordCalls(kSections);
  minimalDesign("ABQDE");
  runDriver();
  EXPECT_EQ(messages, (std::vector<std::string>{"INVALID PROGRAM ON SYSTEM CONTROL - PROCESSING ENDED",
                                                "PROGRAM NAME ABQDE HAS NO X AS ITS THIRD CHARACTER"}));
  EXPECT_FALSE(contains(calls, "VKR1"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "*");
  EXPECT_TRUE(contains(lines, "* 30 CHARACTER CROSS REFERENCE"));
  EXPECT_FALSE(contains(lines, "ENVIRONMENT DIVISION."));
  EXPECT_EQ(saves, 1);
}

TEST_F(GenerationRunTest, SectionsAreCalledInTheirOrder) {
  recordCalls(kSections);
  minimalDesign();
  runDriver();
  std::vector<std::string> order;
  for (const auto& c : calls)
    if (c == "VKR1" || c == "VKR8" || c == "VKRCX" || c == "VKS3" || c == "VKS5" || c == "VKS1" ||
        c == "VKSGX")
      order.push_back(c);
  EXPECT_EQ(order, (std::vector<std::string>{"VKR1", "VKR8", "VKRCX", "VKS3", "VKS5", "VKS1", "VKSGX"}));
}

TEST_F(GenerationRunTest, BatchSkeletonLinesInOrder) {
  recordCalls(kSections);
  minimalDesign();
  card("TN");  // no display set: its SELECT and FD entries would stand between the heads
  userWorkingStorage(1, "       01  ABXPR-COUNT PIC 9.");
  runDriver();
  const std::vector<std::string> expected = {"ENVIRONMENT DIVISION.",
                                             "CONFIGURATION SECTION.",
                                             "SOURCE-COMPUTER.   IBM3081.",
                                             "OBJECT-COMPUTER.   IBM3081.",
                                             "SPECIAL-NAMES.     C01 IS PAGE-HEAD.",
                                             "INPUT-OUTPUT SECTION.",
                                             "FILE-CONTROL.",
                                             "DATA DIVISION.",
                                             "FILE SECTION.",
                                             "WORKING-STORAGE SECTION.",
                                             "       01  ABXPR-COUNT PIC 9."};
  // after the remarks block
  const auto at = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_GE(lines.end() - at, static_cast<long>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(expected.size())), expected);
}

TEST_F(GenerationRunTest, TheWorkingStorageBannerGoesToVkta) {
  recordCalls(kSections);
  std::vector<std::string> titles;
  onCall["VKTA"] = [&](const GenLinkage& l) { titles.emplace_back(trimRight(l.text(TEMPLATE_LINE))); };
  onCall["VKRK5"] = [&](const GenLinkage& l) {
    // the filler's part: "#####" takes the program's prefix
    std::string t(l.text(TEMPLATE_LINE));
    if (const auto at = t.find("#####"); at != std::string::npos)
      t.replace(at, 5, l.text(OPERAND_SLOT_1).substr(0, 5));
    l.set(TEMPLATE_LINE, t);
  };
  minimalDesign();
  runDriver();
  EXPECT_EQ(titles,
            (std::vector<std::string>{"          S E L E C T S", "          F D / S D",
                                      "           W O R K I N G   S T O R A G E",
                                      // the banner of the end-of-job section, from its section start
                                      "Z1-EOJ", "*  ABXPR DETAIL INDEX"}));
}

struct SkeletonCase {
  std::vector<std::string> cards;     // after the first
  std::vector<std::string> clauses;   // kind, then the clause text
  std::vector<std::string> expected;  // lines from OBJECT-COMPUTER on
};

class SkeletonTest : public GenerationRunTest, public ::testing::WithParamInterface<SkeletonCase> {};

TEST_P(SkeletonTest, ComputersSpecialNamesAndClauses) {
  recordCalls(kSections);
  minimalDesign();
  for (const auto& c : GetParam().cards) card(c);
  // the first record of a kind has sequence zero
  std::map<std::string, long long> seq;
  for (const auto& c : GetParam().clauses)
    design('M', "ABXPR", c.substr(0, 2), seq[c.substr(0, 2)]++, c.substr(2));
  runDriver();
  const auto at = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("OBJECT-COMPUTER.", 0) == 0; });
  ASSERT_NE(at, lines.end());
  ASSERT_GE(static_cast<std::size_t>(lines.end() - at), GetParam().expected.size());
  EXPECT_EQ(std::vector<std::string>(at, at + GetParam().expected.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, SkeletonTest,
    ::testing::Values(SkeletonCase{{"BIBM3081.                               GERMAN"},
                                   {},
                                   {"OBJECT-COMPUTER.   IBM3081.", "SPECIAL-NAMES.     C01 IS PAGE-HEAD",
                                    "                   DECIMAL-POINT IS COMMA.", "INPUT-OUTPUT SECTION."}},
                      // RUSSIA is completed to RUSSIAN, a comma language too
                      SkeletonCase{{"BIBM3081.                               RUSSIA"},
                                   {},
                                   {"OBJECT-COMPUTER.   IBM3081.", "SPECIAL-NAMES.     C01 IS PAGE-HEAD",
                                    "                   DECIMAL-POINT IS COMMA."}},
                      SkeletonCase{{"BIBM3081.                               ENGLIS"},
                                   {},
                                   {"OBJECT-COMPUTER.   IBM3081.", "SPECIAL-NAMES.     C01 IS PAGE-HEAD.",
                                    "INPUT-OUTPUT SECTION."}},
                      // blank columns 2-31: the computer becomes IBM.
                      SkeletonCase{{"B                                       FRENCH"},
                                   {},
                                   {"OBJECT-COMPUTER.   IBM.", "SPECIAL-NAMES.     C01 IS PAGE-HEAD",
                                    "                   DECIMAL-POINT IS COMMA."}},
                      // two OQ clauses: the head loses its period (and the computer's),
                      // the last clause gets it
                      SkeletonCase{{},
                                   {"OQMEMORY SIZE 4096 WORDS", "OQPROGRAM COLLATING SEQUENCE IS NATIVE"},
                                   {"OBJECT-COMPUTER.   IBM3081", "                   MEMORY SIZE 4096 WORDS",
                                    "                   PROGRAM COLLATING SEQUENCE IS NATIVE.",
                                    "SPECIAL-NAMES.     C01 IS PAGE-HEAD."}},
                      // SQ clauses after the comma line
                      SkeletonCase{{"B                                       GERMAN"},
                                   {"SQCURRENCY SIGN IS !E!"},
                                   {"OBJECT-COMPUTER.   IBM.", "SPECIAL-NAMES.     C01 IS PAGE-HEAD",
                                    "                   DECIMAL-POINT IS COMMA",
                                    "                   CURRENCY SIGN IS !E!.", "INPUT-OUTPUT SECTION."}}));

TEST_F(GenerationRunTest, ResultsReachTheFrontEndThroughSv) {
  // column 56 of the first card is handed on in position 6
  firstCard("ABXPR", std::string(35, ' ') + "L");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  closeLineCount = 42;
  runDriver();
  ASSERT_EQ(saves, 1);
  EXPECT_EQ(savedArea1.substr(0, 6), "00042L");
}

TEST_F(GenerationRunTest, OnlyTheLastFiveDigitsOfTheLineCountAreKept) {
  minimalDesign();
  closeLineCount = 123456;
  runDriver();
  EXPECT_EQ(savedArea1.substr(0, 5), "23456");
}

TEST_F(GenerationRunTest, ReturnCodeOverrideIsReturned) {
  recordCalls(kSections);
  onCall["VKSGX"] = [](const GenLinkage& l) { l.setNum(RETURN_CODE_OVERRIDE, 8); };
  minimalDesign();
  EXPECT_EQ(runDriver(), 8);
}

TEST_F(GenerationRunTest, StoredOptionsThenCardsThroughVkb1set) {
  minimalDesign();
  storedOption(0, "DCOBOL-II.");
  storedOption(1, "ZG");  // a Z option is the front end's own
  storedOption(2, "CIBM370");
  card("* a comment card: not an option");
  card("CAMDAHL");  // a card overrides the stored option
  card("ZG");       // a Z card sets the output mode
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_TRUE(r.is(DIALECT_OPTION, "COBOL-II."));
  EXPECT_TRUE(r.is(COMPUTER_OPTION, "AMDAHL.")) << "and the period is added";
  EXPECT_EQ(r.ch(OUTPUT_MODE), 'G');
}

TEST_F(GenerationRunTest, AZStoredOptionLeavesTheOutputModeAlone) {
  minimalDesign();
  storedOption(0, "ZG");
  runDriver();
  EXPECT_EQ(driverRecords().ch(OUTPUT_MODE), ' ');
}

TEST_F(GenerationRunTest, OptionNormalising) {
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  card("FDL/I.");
  card("A123456789012345678901234567890");  // 30 characters: no room for a period
  card("EMVS/XA.");
  card("M.");
  card("Y.");
  card("SXY");
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_TRUE(r.is(DATABASE_OPTION, "DL1."));
  EXPECT_TRUE(r.is(DATABASE_OPTION_COPY, "DL1."));
  EXPECT_TRUE(r.is(SOURCE_COMPUTER_OPTION, "123456789012345678901234567890"));
  EXPECT_TRUE(r.is(SYSTEM_OPTION, "OS."));
  EXPECT_TRUE(r.is(OPTION_DIGIT_1, "0")) << "a period removed, then not numeric";
  EXPECT_TRUE(r.is(YES_OPTION_2, "N"));
  EXPECT_TRUE(r.is(OPTION_NUMBER_3, "055")) << "not numeric";
  EXPECT_TRUE(r.is(TP_MONITOR_OPTION, "CICS."));
}

TEST_F(GenerationRunTest, DebugWordInColumnsTwoToEightSetsTheDebugSwitch) {
  card(padded(" DEBUG1", 15) + "ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  EXPECT_EQ(driverRecords().ch(DEBUG_SWITCH), 'X');
}

TEST_F(GenerationRunTest, DebugWordInColumnOneIsNotADebugCard) {
  card(padded("DEBUG1", 15) + "ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  EXPECT_EQ(driverRecords().ch(DEBUG_SWITCH), ' ');
}

TEST_F(GenerationRunTest, RunTimeTextTakesTheSeconds) {
  clock::fix({2026, 3, 7, 9, 41, 27, 85});
  minimalDesign();
  runDriver();
  clock::release();
  EXPECT_TRUE(driverRecords().is(RUN_TIME_TEXT, "09.41.27"));
  EXPECT_TRUE(driverRecords().is(RUN_DATE, "260307"));
  EXPECT_TRUE(driverRecords().is(RUN_TIME, "09412785"));
}

TEST_F(GenerationRunTest, R8TableHoldsTwentyNames) {
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  for (int n = 0; n <= 20; ++n) design('M', "ABXPR", "R8", n, "PCB" + std::to_string(11 + n));
  card("FHLPI.");
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_EQ(r.num(R8_NAME_COUNT), 20);
  EXPECT_TRUE(r.is(R8_NAME_ENTRY, "PCB11"));
  EXPECT_TRUE(r.is(R8_NAME_ENTRY.entry(20, 5), "PCB30"));
  EXPECT_EQ(r.ch(R8_TABLE_END_SW), ' ') << "the switch after the table is left alone";
  EXPECT_TRUE(contains(messages, "R8 NAME TABLE FULL - ONLY THE FIRST 20 R8 NAMES ARE USED"));
}

TEST_F(GenerationRunTest, DisplaySetAndLineNumberRecords) {
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  design('M', "ABXPR", "D1", 0, "JLKXX");
  design('M', "ABXPR", "LN", 0, "YES");
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_EQ(r.ch(DISPLAY_SET_SW), 'X');
  EXPECT_EQ(r.ch(DISPLAY_SET_USED_SW), 'X');
  EXPECT_EQ(r.ch(LINE_NUMBER_OPTION), 'Y');
}

}  // namespace
}  // namespace vrx::test
