// VKR1's comment lines and heading paragraphs: the options and
// program-details block, the narrative, AUTHOR, INSTALLATION and
// DATE-WRITTEN, the COBOL-II lines and the lines of the special sites.
#include <algorithm>
#include <cstdlib>

#include "frame/header/vkr1.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Runs VKR1 on small designs and checks the comment lines and paragraphs it writes at the head of
// a program. run supplies a fixed date, a batch monitor and a dialect without identification
// header, then lets the case's preset change any of them before the call. Tests compare the whole
// output, look for single rows, or cut out the lines between two known markers such as
// DATE-WRITTEN and *REMARKS. Two environment variables select the special sites, so they are
// cleared around each test.
class HeaderLines : public FrameTest {
 protected:
  // Cleared before the test as well as after it, because the shell that starts the tests may have
  // the variables set.
  HeaderLines() { clearSites(); }
  ~HeaderLines() override { clearSites(); }
  static void clearSites() {
    unsetenv("VRX_SITE_VALUE_1");
    unsetenv("VRX_SITE_GROUP_4");
  }

  // VKR1 on a design of the given records (JLJAB and JLJAT); the texts of
  // the lines after the identification header.
  std::vector<std::string> run(const std::function<void(DesignFiles&)>& records,
                               const std::function<void()>& preset = {}) {
    // runVkr1 resets the records first, so anything a test sets before calling run is lost;
    // options have to come in through preset, which runs just before VKR1.
    return runVkr1(records, [&] {
      // The date is in year, month, day order: the GENERATED row shows it as 12-24-95,
      // DATE-WRITTEN as 951224.
      lk().set(RUN_DATE, "951224");
      lk().set(TP_MONITOR_OPTION, "NONE.");
      lk().set(DIALECT_OPTION, "ENGLISH.");  // no identification header
      // Comes last so that a case can replace the settings above, as the COBOL-II test does with
      // the dialect.
      if (preset) preset();
    });
  }
  // Compares whole lines, trailing blanks included; callers trim the generated lines first because
  // optionLine returns trimmed ones.
  static bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Builds an option row as VKR1 lays it out: 8 characters of margin, the label on 20, then "- ", so
// the value starts after 30 characters and the remark after 45. A value with a remark thus has 15
// characters of room. With an empty value the row ends at the dash.
std::string optionLine(std::string_view label, std::string_view value, std::string_view remark = {}) {
  std::string line = "*       " + padded(label, 20) + "- " + std::string(value);
  if (!remark.empty()) line = padded(line, 45) + std::string(remark);
  return std::string(trimRight(line));
}

TEST_F(HeaderLines, OptionsBlockOfABatchProgram) {
  const std::vector<std::string> got = run([](DesignFiles& f) {
    // A1 supplies the title in the first line. Of the two LU records just the one with sequence 0
    // is expected in the block; SECOND DETAILS must not appear. The A3 record of A0001 supplies
    // the boilerplate stamp.
    f.design('M', "ABXPR", "A1", 0, "ORDER ENTRY")
        .design('M', "ABXPR", "LU", 0, "FIRST DETAILS")
        .design('M', "ABXPR", "LU", 1, "SECOND DETAILS")
        .catalogue('1', "A0001", "A3", 2, "01.02.03JAN 01, 1990");
  });
  // Asked from VKR1 itself, so the expected row follows the program when its stamp changes.
  const std::string own(VKR1::ownCompileStamp());
  // The full output in order, so an added, missing or moved line fails. Rows without a setting in
  // this test show the driver's initial values; LANGUAGE shows the dialect set in run.
  const std::vector<std::string> expected = {
      "* ABXPR - ORDER ENTRY",
      "*",
      "*    OPTIONS -",
      "*",
      "*       PROGRAM DETAILS",
      "*       FIRST DETAILS",
      "*",
      "*       VERSION             - 2.7.02",
      "*       CSD LEVEL           - 2.7.02",
      optionLine("ENCYCLOPEDIA NAME", ""),
      optionLine("ENCYCLOPEDIA PATH", ""),
      optionLine("LANGUAGE", "ENGLISH.", "(MACHINE)"),
      optionLine("LANGUAGE (TYPE)", "ENGLISH", "(COUNTRY)"),
      optionLine("COMMENTARY LEVEL", "ALL"),
      optionLine("DATA BASE SETTING", "DL1."),
      optionLine("TP MONITOR", "NONE"),
      optionLine("DISPLAY CONTROL", "Y", "(JLKXX GENED)"),
      optionLine("ABEND ROUTINE", "ABEND"),
      optionLine("COPY STATEMENT TYPE", "ANSI68"),
      optionLine("DL/I EXT ERROR MGT", "N", "(NO ERROR MGT)"),
      "*",
      "*",
      "*       GENERATED           - 12-24-95  AT 00.00.00.",
      optionLine("VERSION STAMP", own),
      optionLine("BOILERPLATE STAMP", "01.02.03JAN 01, 1990"),
      "*",
      "*",
      std::string(40, '*'),
      "AUTHOR.             MERIDIANFORGE PRODUCT DEVELOPMENT",
      "INSTALLATION.       ZUR",
      "DATE-WRITTEN.       951224.",
      "*REMARKS.",
  };
  // Comment lines stand from column 7, the paragraphs from column 8.
  std::vector<std::string> texts;
  // Paragraph lines lose their indent and comment lines stay as they are. An empty line is fine
  // here, as its first character reads as the null character.
  for (const std::string& l : got) texts.push_back(l[0] == ' ' ? std::string(trimLeft(l)) : l);
  EXPECT_EQ(texts, expected);
}

TEST_F(HeaderLines, RowsThatDependOnTheOptions) {
  struct Case {
    const char* what;
    std::function<void()> preset;
    // An absent row has to be written with the value and remark it would have had, since holds
    // matches complete lines.
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"no A1 and no LU", {}, {"*    OPTIONS -"}, {"*       PROGRAM DETAILS"}},
      {"online IMS program: TP monitor, screen messages, extended attributes",
       [this] {
         lk().set(TP_MONITOR_OPTION, "IMS.");
         lk().set(TP_PROGRAM_SW, 'X');
         // Puts Y in position 64 of the card and 1 in position 65; the rows for screen messages
         // and extended error management then show Y.
         lk().set(CONTROL_CARD, std::string(63, ' ') + "Y1");
       },
       {optionLine("TP MONITOR", "IMS."), optionLine("IMS SCR ERROR MSG", "Y", "(HIGH FLDS IN ERROR)"),
        optionLine("DL/I EXT ERROR MGT", "Y", "(EXTENDED ERROR MGT)"),
        optionLine("EXTENDED ATTRIBUTES", "N", "(NO EXT ATTRIBUTES)")},
       {}},
      {"batch: no screen or attribute rows",
       {},
       {optionLine("TP MONITOR", "NONE")},
       {optionLine("IMS SCR ERROR MSG", "N", "(NO MESSAGE MOVED)"),
        optionLine("EXTENDED ATTRIBUTES", "N", "(NO EXT ATTRIBUTES)")}},
      {"DB2 with EXPLAIN",
       [this] {
         // With DB2 the DL/I error row has to disappear, while EXPLAIN adds the program type and
         // the space that receives its output.
         lk().set(DATABASE_OPTION, "DB2.");
         lk().set(EXPLAIN_OPTION, "EXPLAIN");
         lk().set(EXPLAIN_SPACE, "MYDB.MYTS");
         lk().set(DISPLAY_SET_NAME, "BATCH");
       },
       {optionLine("DATA BASE SETTING", "DB2."), optionLine("PROGRAM TYPE", "BATCH"),
        optionLine(" (IN DBNAME.TSNAME)", "MYDB.MYTS")},
       {optionLine("DL/I EXT ERROR MGT", "N", "(NO ERROR MGT)")}},
      {"DB2 mix without EXPLAIN",
       [this] { lk().set(DATABASE_OPTION_COPY, "HLPIDB2."); },
       {optionLine("DATA BASE SETTING", "HLPIDB2.")},
       {optionLine("PROGRAM TYPE", "")}},
      {"SYBASE without a DB option, an abend section, a called module",
       [this] {
         // Three rows change: the missing DB record gives N, the abend text replaces the ABEND
         // ROUTINE row by ABEND SECTION, and the called module is named in the display remark.
         lk().set(DATABASE_OPTION, "SYBASE.");
         lk().set(OPTION_TEXT_1, "Z9-ABEND");
         lk().set(JLKXX_PROGRAM, "MODXY");
       },
       {optionLine("DATABASE CONNECTION", "N", "(SUPPRESS)"), optionLine("ABEND SECTION", "Z9-ABEND"),
        optionLine("DISPLAY CONTROL", "Y", "(MODXY CALLED)")},
       {}},
      {"display statements, PER copies, commentary level 3",
       [this] {
         lk().set(DISPLAY_SET_OPTION, "%DISPLAY");
         lk().set(PERIOD_OPTION, "PER");
         // Level 3 gives USER ONLY where the initial value gives ALL; the next case shows that 7
         // falls back to the country.
         lk().set(OPTION_DIGIT_1, '3');
       },
       {optionLine("DISPLAY CONTROL", "Y", "(DISPLAY STATEMENT)"),
        optionLine("COPY STATEMENT TYPE", "ANSI74"), optionLine("COMMENTARY LEVEL", "USER ONLY")},
       {}},
      {"a commentary level outside 0 to 4 shows the country",
       [this] { lk().set(OPTION_DIGIT_1, '7'); },
       {optionLine("COMMENTARY LEVEL", "ENGLISH")},
       {}},
      {"no display control",
       [this] { lk().set(YES_OPTION_1, 'N'); },
       {optionLine("DISPLAY CONTROL", "N", "(JLKXX NOT GENED)")},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const std::string& l : run({}, c.preset)) got.emplace_back(trimRight(l));
    for (const std::string& l : c.present) EXPECT_TRUE(holds(got, l)) << c.what << ": missing " << l;
    for (const std::string& l : c.absent) EXPECT_FALSE(holds(got, l)) << c.what << ": not wanted " << l;
  }
}

TEST_F(HeaderLines, NarrativeOnlyWhenTheCardAsksForIt) {
  // Records that start with a dot must be left out wherever they stand, here first and last.
  auto design = [](DesignFiles& f) {
    f.design('M', "ABXPR", "B1", 0, ".SKIPPED")
        .design('M', "ABXPR", "B1", 1, "FIRST LINE")
        .design('M', "ABXPR", "B1", 2, "SECOND LINE")
        .design('M', "ABXPR", "B1", 3, ".ALSO SKIPPED");
  };
  // Takes the lines from the heading up to the row of 40 stars that closes the comment block.
  // Without a heading the search ends at the end of the list and the result is empty.
  auto narrative = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    const auto from = std::find(lines.begin(), lines.end(), "*   NARRATIVE -");
    for (auto it = from; it != lines.end() && *it != std::string(40, '*'); ++it)
      out.emplace_back(trimRight(*it));
    return out;
  };
  // The request is a Y in position 67 of the control card.
  auto asked = [this] { lk().set(CONTROL_CARD, std::string(66, ' ') + "Y"); };
  EXPECT_EQ(narrative(run(design, asked)),
            (std::vector<std::string>{"*   NARRATIVE -", "*", "*   FIRST LINE", "*   SECOND LINE", "*"}));
  // Only dot records: the heading and its blank comment.
  EXPECT_EQ(narrative(run([](DesignFiles& f) { f.design('M', "ABXPR", "B1", 0, ".ONLY"); }, asked)),
            (std::vector<std::string>{"*   NARRATIVE -", "*", "*"}));
  // The same design without the Y on the card gives no heading either.
  EXPECT_TRUE(narrative(run(design)).empty());

  // The first record gives text positions 1-64 to the line, a further
  // one 1-66 (positions past column 71 do not reach the source).
  const std::string text = std::string(64, 'A') + "BC";
  run([&text](DesignFiles& f) { f.design('M', "ABXPR", "B1", 0, text); }, asked);
  // The field is 70 characters wide: 4 of margin, 64 of text and 2 blanks, so the B and C in
  // positions 65 and 66 are dropped.
  EXPECT_EQ(lk().text(NARRATIVE_LINE), "*   " + std::string(64, 'A') + "  ");
  run([&text](
          DesignFiles& f) { f.design('M', "ABXPR", "B1", 0, "FIRST").design('M', "ABXPR", "B1", 1, text); },
      asked);
  // As a second record the same text fits whole, 4 and 66 characters making up the 70.
  EXPECT_EQ(lk().text(NARRATIVE_LINE), "*   " + text);
}

TEST_F(HeaderLines, CobolTwoTitleAndControlLines) {
  struct Case {
    const char* title;
    const char* word1;
    const char* word2;
    std::vector<std::string> lines;  // between DATE-WRITTEN and *REMARKS.
  };
  // The second control word counts only after a first: NOSOURCE alone gives a line, NOLIST alone
  // gives none. An empty title gives no TITLE line.
  const Case cases[] = {
      {"MY PROGRAM", "NOSOURCE", "NOLIST", {"TITLE MY PROGRAM.", "*CONTROL NOSOURCE NOLIST."}},
      {"", "NOSOURCE", "", {"*CONTROL NOSOURCE."}},
      {"", "", "NOLIST", {}}};
  for (const Case& c : cases) {
    const std::vector<std::string> got = run({}, [&] {
      lk().set(DIALECT_OPTION, "COBOL-II.");
      lk().set(TITLE_TEXT, c.title);
      lk().set(CONTROL_WORD_1, c.word1);
      lk().set(CONTROL_WORD_2, c.word2);
    });
    // Searched as part of the line, because the paragraph is indented and followed by the date.
    auto from = std::find_if(got.begin(), got.end(), [](const std::string& l) {
      return l.find("DATE-WRITTEN.") != std::string::npos;
    });
    // Stops before from + 1 is formed, which would be undefined at the end of the list.
    ASSERT_NE(from, got.end());
    std::vector<std::string> between;
    for (auto it = from + 1; it != got.end() && *it != "*REMARKS."; ++it) between.emplace_back(trimLeft(*it));
    EXPECT_EQ(between, c.lines) << c.title << c.word1 << c.word2;
  }
}

TEST_F(HeaderLines, SpecialSiteLines) {
  struct Case {
    const char* value1;
    const char* group4;
    const char* site;
    bool block;                      // XA055 exists
    std::vector<std::string> after;  // the lines after *REMARKS.
  };
  const std::vector<std::string> stored = {"EJECT", "* STORED LINE", "* SECOND"};
  // A site matches the group by a whole value such as G3, or by the first three characters of the
  // fifth: G5SOTHER and G5SITE share G5S. G1X matches neither way in a list of two. A matching
  // site without XA055 still gets EJECT.
  const Case cases[] = {
      {"SITE ONE", nullptr, "SITE ONE", true, {"* VERSION NO. 001"}},
      {nullptr, "G1;G2;G3;G4;G5SITE", "G3", true, stored},
      {nullptr, "G1;G2;G3;G4;G5SITE", "G5SOTHER", true, stored},  // the fifth value's prefix
      {nullptr, "G1;G2;G3;G4;G5SITE", "G2", false, {"EJECT"}},
      {nullptr, "G1;G2", "G1X", true, {}},
      {nullptr, nullptr, "ZUR", true, {}},
  };
  for (const Case& c : cases) {
    // A null entry has to unset the variable, as the value of the previous case would otherwise
    // remain.
    if (c.value1)
      setenv("VRX_SITE_VALUE_1", c.value1, 1);
    else
      unsetenv("VRX_SITE_VALUE_1");
    if (c.group4)
      setenv("VRX_SITE_GROUP_4", c.group4, 1);
    else
      unsetenv("VRX_SITE_GROUP_4");
    const std::vector<std::string> got = run(
        [&](DesignFiles& f) {
          if (c.block)
            f.catalogue('1', "XA055", "A3", 0, "STORED LINE").catalogue('1', "XA055", "A3", 1, "SECOND");
        },
        [&] { lk().set(SITE_OPTION, c.site); });
    auto from = std::find(got.begin(), got.end(), "*REMARKS.");
    ASSERT_NE(from, got.end()) << c.site;
    std::vector<std::string> after;
    // Trimmed on both sides, since EJECT is indented while comment lines are not.
    for (auto it = from + 1; it != got.end(); ++it) after.emplace_back(trim(*it));
    EXPECT_EQ(after, c.after) << c.site;
    // More than one line is expected just in the cases that expand the stored block, and there the
    // program name must have been passed as its parameter.
    if (c.after.size() > 1) {
      EXPECT_EQ(lk().text(MISC_VALUE), "ABXPR") << "BLOCK-PARAMETER-1";
    }
    // Set for ordinary sites too: SITE ONE gives SIT, and G3 is filled up with a blank.
    EXPECT_EQ(lk().text(ATTRIBUTE_TEST_FIELD), padded(std::string(c.site).substr(0, 3), 3)) << "SITE-PREFIX";
  }
}

}  // namespace
}  // namespace vrx::test
