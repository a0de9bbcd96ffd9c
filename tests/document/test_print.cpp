// The manual's pages: title page, page heading, options in effect, and the
// PRINT-LINE routine's contents marks, sheets and overprint.
#include "platform/clock/clock.h"
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// A manual record as the line's columns give it: the record holds a space
// before the line.
struct Line {
  std::string text;
  // Widens the text with blanks when the column lies beyond its end, and returns the line itself
  // so that calls can be chained.
  Line& at(std::size_t column, std::string_view s) {
    const std::size_t pos = column;  // record position = line column + 1, 0-based = column
    if (text.size() < pos + s.size()) text.resize(pos + s.size(), ' ');
    text.replace(pos, s.size(), s);
    return *this;
  }
};

class Manual : public DocumentFixture {
 protected:
  // Every expected date and time rests on this fixed moment: it prints as 1/05/26 with a leading
  // blank, and as 09.08.07. The destructor releases the clock so that later tests do not inherit
  // it.
  Manual() { clock::fix({2026, 1, 5, 9, 8, 7, 0}); }
  ~Manual() override { clock::release(); }
  void SetUp() override {
    addOverhead();
    cards = {"$LIBRARY"};
  }
  // The section name stands on the second heading line, so the result starts one line earlier, at
  // the title line. It runs on to the end of the manual, not just of the page, and is empty when
  // no heading matches.
  std::vector<std::string> page(std::string_view section) {
    const auto lines = manual();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i + 1].find(section) != std::string::npos &&
          lines[i + 1].find("SECTION:") != std::string::npos)
        return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    return {};
  }
};

TEST_F(Manual, TitlePageHasOneBlankLineAndNoHeading) {
  run();
  const auto lines = manual();
  // the first record of the run's first line, the uncounted opening page
  // (operating system "OS."), then the title page
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "\f");
  EXPECT_EQ(lines[1], "\f");
  EXPECT_EQ(lines[2], "\f");
  const std::string title = Line{}.at(2, "TITLE:").at(9, "PAYROLL SYSTEM").text;
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], title);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].find("PAGE:"), std::string::npos);
}

TEST_F(Manual, OpeningPageOnlyForTheListedOperatingSystems) {
  struct Case {
    std::string option;
    std::size_t formFeedsBeforeTitle;
  };
  // Three form feeds mean that the opening page was written, two that it was not. The comparison
  // respects case: EOS. gets the page and Eos does not, while EMVS gets it without a period on the
  // card.
  const Case cases[] = {{"EOS.", 3}, {"EMVS", 3}, {"Eos", 2}, {"EUNIX", 2}};
  for (const auto& c : cases) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {"$LIBRARY", c.option};
    Vrxac p;
    d.run(&p);
    const auto lines = d.manual();
    std::size_t feeds = 0;
    for (const auto& l : lines) {
      if (l.find("TITLE:") != std::string::npos) break;
      if (l == "\f") ++feeds;
    }
    EXPECT_EQ(feeds, c.formFeedsBeforeTitle) << c.option;
    if (c.option == "Eos") {
      EXPECT_TRUE(p.operatingSystem.is("os.")) << "the case is kept, a period added";
    }
  }
}

TEST_F(Manual, PageHeadingLinesAndColumns) {
  run();
  const auto p = page("TABLE OF CONTENTS");
  ASSERT_GE(p.size(), 5u);
  // The form feed stands before the record's usual leading blank, so it shifts the title line by
  // one position; the section line below has no such shift.
  EXPECT_EQ(p[0], "\f" + Line{}.at(2, "TITLE:").at(9, "PAYROLL SYSTEM").at(62, "PAGE:").at(68, "   2").text);
  EXPECT_EQ(p[1],
            Line{}.at(2, "SECTION:").at(11, "TABLE OF CONTENTS").at(62, "DATE:").at(68, " 1/05/26").text);
  EXPECT_EQ(p[2], "");
  EXPECT_EQ(p[3], " . TABLE OF CONTENTS");
  EXPECT_EQ(p[4], "\r") << "a blank line, written again over itself";
}

TEST_F(Manual, PageDateShowsDecemberWhole) {
  // Replaces the constructor's date. A two-digit month takes the column that is blank in January,
  // so the date must still start at position 68.
  clock::fix({2026, 12, 5, 9, 8, 7, 0});
  run();
  const auto p = page("TABLE OF CONTENTS");
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[1].substr(68), "12/05/26");
}

TEST_F(Manual, OptionsInEffectRowsInTheirColumns) {
  cards = {"$LIBRARY", "S12/HDR01", "FDLI."};
  run();
  const auto lines = manual();
  // Labels are compared over exactly 20 columns, dashes included. A row that is not found gives an
  // empty string, on which the substr calls below throw std::out_of_range and so fail the test.
  auto row = [&](std::string_view label) -> std::string {
    for (const auto& l : lines)
      if (l.size() > 21 && l.substr(1, 20) == label) return l;
    return {};
  };
  const std::string library = row("LIBRARY  -----------");
  ASSERT_FALSE(library.empty());
  EXPECT_EQ(library, Line{}
                         .at(1, "LIBRARY  -----------")
                         .at(21, "LIBRARY")
                         .at(42, "(")
                         .at(43, "SOURCE OF NEB/GEN INPUT")
                         .at(80, ")")
                         .text);
  EXPECT_EQ(row("PAGE LENGTH  -------").substr(21, 3), "012");
  EXPECT_EQ(row("DATABASES  ---------").substr(21, 4), "DL1.");
  EXPECT_EQ(row("GENERATED  ---------").substr(21, 20), " 1/05/26 AT 09.08.07");
  EXPECT_EQ(row("VERSION STAMP  -----").substr(21, 20), "10.18.16MAY 12, 1993");
  EXPECT_EQ(row("SECTION OPTIONS  ---").substr(43, 27), "ALL SECTIONS CHOSEN FOR AM.");
  EXPECT_TRUE(row("ABEND SECTION  -----").empty()) << "printed only when set";
  EXPECT_TRUE(row("SYSTEM SELECTED  ---").empty()) << "printed only when set";
}

TEST_F(Manual, ContentsMarkLinesRecordEntriesAndPrintNothing) {
  design.push_back(designRecord('F', "REP01", "A1", 0, "REPORT"));
  struct Probe : Vrxac {
    std::vector<std::string> contents;
    void reportForm() override {}  // the report's page files entries of its own
    void chapterPreface() override {}  // and so do the chapter openings
    void billingChapter() override {
      // a mark line with a blank title: nothing printed, nothing recorded
      tocTitle.clear();
      printLine_.clear();
      printLine_.setCol(1, '=');
      printLine();
      // The contents file is finished with request C before it is read back; entries still held by
      // the writer would otherwise be missed.
      jljag.request = 'C';
      writeWorkOutput(jljag);
      contents = files::readLines(workPath("JLJAG"));
    }
  } p;
  run(&p);
  ASSERT_EQ(p.contents.size(), 1u) << "the REPORTS INDEX entry only";
  EXPECT_EQ(p.contents[0].substr(1, 7), "REPORTS");
  EXPECT_EQ(p.contents[0].substr(51, 5), "INDEX");
  EXPECT_EQ(p.contents[0].substr(151, 5), "00005") << "the page the chapter starts on";
  for (const auto& l : manual()) EXPECT_NE(l, " =");
}

TEST_F(Manual, BlankIndexMarkRecordsNoContents) {
  design.push_back(designRecord('F', "REP01", "A1", 0, "REPORT"));
  // The value after the key U starts with a blank, and that blank becomes the contents mark. JLJAG
  // is then not open when the chapter runs.
  cards = {"$LIBRARY", "U X"};
  struct Probe : Vrxac {
    char jljagOpen = '?';
    void billingChapter() override { jljagOpen = jljag.openSwitch; }
  } p;
  run(&p);
  EXPECT_EQ(p.tocMark, ' ');
  EXPECT_EQ(p.jljagOpen, '0');
}

// PRINT-LINE on its own: sheets, overprint and heading levels.
class PrintLine : public Manual {
 protected:
  // Runs the test's body in place of the billing chapter, when files are bound and the front
  // matter is printed. The body must be set before the run, since calling an empty std::function
  // throws.
  struct Lines : Vrxac {
    std::function<void(Lines&)> body;
    void billingChapter() override { body(*this); }
  };
};

TEST_F(PrintLine, SeventySevenLinesFillASheet) {
  Lines p;
  p.body = [&](Lines& v) {
    v.printText("START");  // the page counts from a known point
    v.physicalLineCount = 0;
    for (int i = 1; i <= 78; ++i) v.printText("LINE " + std::to_string(i));
  };
  run(&p);
  const auto lines = manual();
  auto at = std::find(lines.begin(), lines.end(), " LINE 78");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "\f") << "a new sheet before line 78";
  EXPECT_EQ(*(at - 2), " LINE 77");
}

TEST_F(PrintLine, OverprintWritesTheLineTwice) {
  Lines p;
  p.body = [](Lines& v) {
    v.overprintSwitch = 'X';
    v.printText("HEADING");
  };
  run(&p);
  const auto lines = manual();
  // Both copies are in one record, parted by a carriage return, and the second repeats the leading
  // blank too.
  EXPECT_TRUE(hasLine(lines, " HEADING\r HEADING"));
}

TEST_F(PrintLine, ChangedHeadingMarksItsLevelAndTheLevelsBelow) {
  Lines p;
  std::string marks;
  p.body = [&](Lines& v) {
    v.printText("ONE");
    v.levelChangeMarks = "1";
    v.headingFields[1] = "NEW";
    v.printText("TWO");
    marks = v.levelChangeMarks.str();
  };
  run(&p);
  // The change in headingFields[1] sets positions 4 to 7. The 1 already in position 1 is kept, and
  // positions 2 and 3 stay blank.
  EXPECT_EQ(marks, "1  1111");
}

TEST_F(PrintLine, CodePrintoutRepeatsItsRulerUnderTheHeading) {
  for (char enriched : {'1', '0'}) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {"$LIBRARY"};
    Lines p;
    p.body = [enriched](Lines& v) {
      v.setTitles("", "CODE");
      v.codePrintoutSwitch = 'X';
      v.enrichedSyntaxSwitch = enriched;
      v.chapterPage();
      // Switched off again so that pages printed after this chapter do not get the ruler.
      v.codePrintoutSwitch = ' ';
    };
    d.run(&p);
    const auto lines = d.manual();
    auto at = std::find(lines.begin(), lines.end(), " CODE");
    ASSERT_NE(at, lines.end());
    // The checks below read up to four lines past CODE, so that many must exist.
    ASSERT_GE(lines.end() - at, 5);
    EXPECT_NE((at - 2)->find("SECTION:"), std::string::npos) << "a blank section name still shows SECTION:";
    EXPECT_NE((at - 2)->find("DATE:"), std::string::npos);
    EXPECT_EQ(*(at + 1), "\r");
    const std::string rule = " " + std::string(80, '-');
    EXPECT_EQ(*(at + 2), rule);
    // Between the two rules stands either the enriched syntax caption or the row of column
    // numbers, each number starting in the column it names.
    EXPECT_EQ(*(at + 3), enriched == '1'
                             ? Line{}.at(6, "ENRICHED SYNTAX").text
                             : Line{}.at(1, "1").at(9, "9").at(11, "11").at(41, "41").at(56, "56").text);
    EXPECT_EQ(*(at + 4), rule);
  }
}

TEST_F(Manual, HeaderBlockPrintsTheStoredLinesBeforeEveryNewPage) {
  texts = {designRecord('1', "XA075", "A3", 0, "CONFIDENTIAL"),
           designRecord('1', "XA075", "A3", 1, "PRINTED BY VRXAC")};
  run();
  const auto lines = manual();
  // The two stored records share one printed line, the first from column 1 and the second from
  // column 58. They are found under XA075, the header name in force when no S card changes it.
  const std::string foot = Line{}.at(1, "CONFIDENTIAL").at(58, "PRINTED BY VRXAC").text;
  std::size_t feet = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // Tests whether the line starts with a form feed and the title. The title page itself has its
    // form feed in a separate record and is passed over.
    if (lines[i + 1].rfind("\f  TITLE:", 0) != 0) continue;
    EXPECT_EQ(lines[i], foot) << "before the page that starts at line " << i + 1;
    ++feet;
  }
  // Without this minimum the test would also pass if no page heading were found at all.
  EXPECT_GE(feet, 3u);
}

}  // namespace
}  // namespace vrx::document::test
