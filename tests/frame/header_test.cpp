// VKR1 and VKR1D: the order of VKR1's steps and its return code, the
// compiler option lines and identification header it writes, the
// boilerplate stamp check, and VKR1D.
#include <cstdlib>

#include "frame/header/vkr1.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Clears the site variable before and after each test. CblLinesAreLeftOutAtTheThirdSiteOnly sets
// it for the whole process, and a value left behind could drop the CBL lines in other tests.
class Header : public FrameTest {
 protected:
  Header() { unsetenv("VRX_SITE_VALUE_3"); }
  ~Header() override { unsetenv("VRX_SITE_VALUE_3"); }
};

using Placed = std::vector<std::pair<std::size_t, std::string>>;
const std::string kAsterisks(40, '*');

// Replaces VKIO and VKR1H by a log and compares the opening calls one by one: the speed table, the
// stamp read, four message lines because the stamps differ, then the source lines with the IC read
// between the fourth and the fifth.
TEST_F(Header, StepsInOrderAndTheLastReturnCode) {
  CallLog log;
  log.standIn({"VKIO", "VKR1H"});
  // The stored stamp is another build's and the program has an IC record;
  // it has no other design record.
  log.onCall = [](const LoggedCall& c, const GenLinkage& l) {
    // 'X' in these switches means not found and blank means found, so every read fails unless a
    // case below clears its switch.
    l.set(JLGAB_FOUND_SW, 'X');
    l.set(JLGAD_FOUND_SW, 'X');
    l.set(JLGAT_FOUND_SW, 'X');
    // The member name is eight characters wide, so the comparison includes its trailing blanks.
    if (c.function == "GJLGAT" && l.text(MEMBER_NAME) == "A0001   ") {
      l.clear(JLGAT_FOUND_SW);
      l.set(JLGAT_TEXT, "01.02.03JAN 01, 1990");
    }
    // Positions 10 and 11 of the key hold the record type.
    if (c.function == "GJLGAB" && l.text(JLGAB_KEY).substr(9, 2) == "IC") l.clear(JLGAB_FOUND_SW);
  };
  lk().set(CONTROL_CARD, "GENERATEF");  // column 9 'F'
  lk().set(SYSTEM_OPTION, "DOS.");
  lk().set(TP_MONITOR_OPTION, "IMS.");  // no C2 records read for the TP mode
  const std::vector<LoggedCall> expected = {
      {"VKR1H", ""},      {"VKIO", "GJLGAT"}, {"VKIO", "X1DISP"}, {"VKIO", "X1DISP"}, {"VKIO", "X1DISP"},
      {"VKIO", "X1DISP"}, {"VKIO", "PJLGAZ"}, {"VKIO", "PJLGAZ"}, {"VKIO", "PJLGAZ"}, {"VKIO", "PJLGAZ"},
      {"VKIO", "GJLGAB"}, {"VKIO", "PJLGAZ"}, {"VKIO", "PJLGAZ"}};
  log.returnCode = [](int) { return int16_t{3}; };
  EXPECT_EQ(callProgram("VKR1"), 3);
  // The option reads come between the stamp check and the CBL lines; the
  // comment block and heading lines follow the header.
  std::vector<LoggedCall> got;
  // The G5X and G9X option reads are left out, so the expected list does not depend on how many of
  // them there are.
  for (const LoggedCall& c : log.calls)
    if (c.function != "G5X" && c.function != "G9X") got.push_back(c);
  // Needed before the range below, which would run past the end of a shorter list.
  ASSERT_GT(got.size(), expected.size());
  EXPECT_EQ(std::vector<LoggedCall>(got.begin(), got.begin() + expected.size()), expected);

  // The next run must make exactly as many calls as this one, because its 7 is returned at call
  // number last.
  const int last = static_cast<int>(log.calls.size());
  log.calls.clear();
  log.returnCode = [last](int n) { return int16_t(n == last ? 7 : 3); };
  EXPECT_EQ(callProgram("VKR1"), 7);
  log.calls.clear();
  // With 7 at the first call and 0 afterwards the result is 0: the code is neither the highest one
  // nor the first that is not zero.
  log.returnCode = [](int n) { return int16_t(n == 1 ? 7 : 0); };
  EXPECT_EQ(callProgram("VKR1"), 0) << "an earlier return code does not stand";
}

// VKR1H is called only with 'F' in column 9, and the switch is then set if the count it leaves is
// at most 1500; 1501 leaves it blank. Without the 'F' the switch stays blank although the count is
// 1.
TEST_F(Header, SpeedTableIsCompleteOnlyWithinItsLimit) {
  CallLog log;
  log.standIn({"VKR1H"});
  long long built = 0;  // the count VKR1H leaves
  struct Case {
    char column9;
    long long count;
    char sw;
  };
  const Case cases[] = {{'F', 1500, 'X'}, {'F', 1501, ' '}, {' ', 1, ' '}};
  for (const Case& c : cases) {
    log.calls.clear();
    lk().set(CONTROL_CARD, std::string(8, ' ') + c.column9);
    lk().setNum(SPEED_TABLE_COUNT, 1);
    lk().clear(SPEED_TABLE_SW);
    built = c.count;
    // Captures by reference and plays VKR1H's part by storing the case's count over the 1 set
    // above.
    log.onCall = [&built](const LoggedCall&, const GenLinkage& l) { l.setNum(SPEED_TABLE_COUNT, built); };
    // VKIO blanks the switch at its calls; look at it right after VKR1H.
    std::string swAfter;
    CallLog vkio;
    vkio.standIn({"VKIO"});
    vkio.onCall = [&](const LoggedCall& call, const GenLinkage& l) {
      // Only the first stamp read is looked at. A blank switch is stored as one blank, which is
      // not an empty string, so later reads cannot replace it.
      if (call.function == "GJLGAT" && swAfter.empty()) swAfter = l.text(SPEED_TABLE_SW);
      // Every read reports not found, which keeps stored records from influencing the run.
      l.set(JLGAT_FOUND_SW, 'X');
      l.set(JLGAB_FOUND_SW, 'X');
    };
    callProgram("VKR1");
    EXPECT_EQ(log.calls.size(), c.column9 == 'F' ? 1u : 0u) << c.column9;
    EXPECT_EQ(swAfter, std::string(1, c.sw)) << c.column9 << c.count;
  }
}

// The full set of opening lines for a DOS program. Only the first IC record becomes a COPY line;
// SECOND must not appear.
TEST_F(Header, DosProgramGetsWholeCblLinesBeforeTheIdentificationHeader) {
  design.design('M', "ABXPR", "IC", 0, "ABXCOPY").design('M', "ABXPR", "IC", 1, "SECOND");
  design.write(lk());
  lk().set(SYSTEM_OPTION, "DOS.");
  callProgram("VKR1");
  const Placed expected = {{8, " CBL CICS (NOSEQ,DEBUG,XREF,NOLIST,NUM)"},
                           {8, " CBL LIB,NOSEQ,NOXREF,BUF=8192,NOCLI,NOADV,APOST,NOSYM"},
                           {8, "IDENTIFICATION DIVISION."},
                           {8, "PROGRAM-ID. ABXPR."},
                           {12, "COPY ABXCOPY."},  // "    COPY %." from column 8
                           {7, kAsterisks}};
  // firstColumn() finds the first character that is not blank: the CBL
  // lines' leading blank stands in column 8.
  const std::vector<SourceLine> got = lines();
  ASSERT_GT(got.size(), expected.size());
  EXPECT_EQ(got[expected.size()].text(), "*") << "the options block follows";
  EXPECT_EQ(got[0].columns(8, 12), " CBL ");
  // Columns 8 to 62 are 55 characters, one more than the text up to NOSYM, so the blank after the
  // last option is checked too.
  EXPECT_EQ(got[1].columns(8, 62), " CBL LIB,NOSEQ,NOXREF,BUF=8192,NOCLI,NOADV,APOST,NOSYM ");
  // Starts at 2 because the CBL lines were compared by column above; their entries in expected
  // serve only for the line count.
  for (std::size_t i = 2; i < expected.size(); ++i) {
    EXPECT_EQ(got[i].firstColumn(), expected[i].first) << i;
    // text() begins at column 7, hence the subtraction: a line starting in column 12 is compared
    // from index 5.
    EXPECT_EQ(got[i].text().substr(got[i].firstColumn() - 7), expected[i].second) << i;
  }
  EXPECT_EQ(lk().text(CONTENTS_KEYWORD), "DIVISION");
}

// The system decides on the CBL lines and the dialect on the identification header, independently:
// DOS with ENGLISH gets the CBL lines alone. UPDATELIB gets neither. "OS" is accepted without its
// period.
TEST_F(Header, WhichHeaderLinesAProgramGets) {
  struct Case {
    const char* system;
    const char* language;
    const char* programType;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"OS.", "ANS COBOL.", "", {"IDENTIFICATION DIVISION.", "PROGRAM-ID. ABXPR.", kAsterisks}},
      {"DOS.",
       "ENGLISH.",
       "",
       {"CBL CICS (NOSEQ,DEBUG,XREF,NOLIST,NUM)", "CBL LIB,NOSEQ,NOXREF,BUF=8192,NOCLI,NOADV,APOST,NOSYM"}},
      {"OS.", "ANS COBOL.", "UPDATELIB", {}},
      {"OS", "COBOL-II.", "", {"IDENTIFICATION DIVISION.", "PROGRAM-ID. ABXPR.", kAsterisks}},
  };
  design.write(lk());
  for (const Case& c : cases) {
    // Resets the linkage so that no option or switch of the previous case carries over.
    initialRecords();
    design.write(lk());
    GeneratedSource src(dir, lk());
    lk().set(SYSTEM_OPTION, c.system);
    lk().set(DIALECT_OPTION, c.language);
    lk().set(DISPLAY_SET_NAME, c.programType);
    callProgram("VKR1");
    // The lines before the options block.
    std::vector<std::string> got;
    for (const SourceLine& l : src.lines(lk())) {
      // The options block opens with a single asterisk. The row of forty is a different text and
      // is still collected.
      if (l.text() == "*") break;
      got.emplace_back(trimLeft(l.text()));
    }
    EXPECT_EQ(got, c.texts) << c.system << c.language << c.programType;
  }
}

// The lines are dropped only if the variable holds a value that is not blank and equals the site
// option. The last two cases pair a blank option with an unset and a blank variable: that match
// does not count, and the lines stay.
TEST_F(Header, CblLinesAreLeftOutAtTheThirdSiteOnly) {
  struct Case {
    const char* setting;  // nullptr: not set
    const char* site;
    bool cbl;
  };
  const Case cases[] = {{"NOCBL SITE", "NOCBL SITE", false},
                        {"NOCBL SITE", "OTHER SITE", true},
                        {nullptr, "", true},
                        {"   ", "", true}};
  design.write(lk());
  for (const Case& c : cases) {
    initialRecords();
    design.write(lk());
    GeneratedSource src(dir, lk());
    if (c.setting)
      setenv("VRX_SITE_VALUE_3", c.setting, 1);
    else
      unsetenv("VRX_SITE_VALUE_3");
    lk().set(SYSTEM_OPTION, "DOS.");
    lk().set(SITE_OPTION, c.site);
    callProgram("VKR1");
    const std::vector<SourceLine> got = src.lines(lk());
    ASSERT_FALSE(got.empty());
    // Column 8 of a CBL line is blank, so the word stands in columns 9 to 11.
    EXPECT_EQ(got[0].columns(9, 11) == "CBL", c.cbl) << (c.setting ? c.setting : "unset") << "/" << c.site;
  }
}

// The stamp is the start of the block's third record, sequence 2. Messages appear only if that
// record exists and differs from the program's own stamp. In the empty case records 0 and 1 are
// still there.
TEST_F(Header, BoilerplateStampCheck) {
  struct Case {
    std::string stamp;  // empty: no block A0001
    bool messages;
  };
  const std::string own(VKR1::ownCompileStamp());
  // The first flag is computed, not fixed at true, so the case also holds for a build whose own
  // stamp is that very text.
  const Case cases[] = {{"08.53.40FEB 10, 1995", own != "08.53.40FEB 10, 1995"}, {own, false}, {"", false}};
  for (const Case& c : cases) {
    initialRecords();
    TempDir caseDir;
    DesignFiles files(caseDir);
    files.catalogue('1', "A0001", "A3", 0, "FIRST RECORD OF THE BLOCK");
    files.catalogue('1', "A0001", "A3", 1, "SECOND");
    if (!c.stamp.empty()) files.catalogue('1', "A0001", "A3", 2, c.stamp + "  TRAILING TEXT");
    files.write(lk());
    GeneratedSource src(caseDir, lk());
    lk().clear(BOILERPLATE_STAMP);
    callProgram("VKR1");
    // The print file has to be closed before it can be read back: 'C' makes the X1DISP request
    // close it, and the switch is cleared again afterwards.
    lk().set(PRINT_CLOSE_SW, 'C');
    vkio("X1DISP");
    lk().clear(PRINT_CLOSE_SW);
    std::vector<std::string> got;
    for (const std::string& l : files::readLines(caseDir.file("PRINT.LST"))) {
      const std::string t(trim(l));
      if (!t.empty()) got.push_back(t);
    }
    if (c.messages)
      EXPECT_EQ(got, (std::vector<std::string>{"BOILERPLATE REQUIRES:", c.stamp, "DATE COMPILED IS:", own}));
    else
      EXPECT_TRUE(got.empty()) << c.stamp << ": " << (got.empty() ? "" : got[0]);
    // Only the stamp is kept; the trailing text of the record is not.
    EXPECT_EQ(trimRight(lk().text(BOILERPLATE_STAMP)), c.stamp);
    src.lines(lk());
  }
}

// Twenty characters: eight of time, then twelve of date. In "08.53.40FEB 10, 1995" the periods are
// at index 2 and 5 and the comma at 8 + 6 = 14.
TEST_F(Header, OwnStampHasTheStampForm) {
  const std::string_view s = VKR1::ownCompileStamp();
  ASSERT_EQ(s.size(), 20u);
  EXPECT_EQ(s[2], '.');
  EXPECT_EQ(s[5], '.');
  EXPECT_EQ(s.substr(14, 2), ", ");
  EXPECT_EQ(VKR1::kVersionLevel, "2.7.02");
  EXPECT_EQ(VKR1::kCsdLevel, "2.7.02");
}

TEST_F(Header, SitePrefixIsTheSiteOptionsFirstThreeCharacters) {
  design.write(lk());
  lk().set(SITE_OPTION, "ZURICH");
  callProgram("VKR1");
  EXPECT_EQ(lk().text(ATTRIBUTE_TEST_FIELD), "ZUR");
}

// VKR1D returns 0 and leaves all twelve records byte for byte as they were, so a call to it leaves
// no trace in the linkage.
TEST_F(Header, Vkr1dChangesNothing) {
  lk().set(STATEMENT_LINE, "RTABXMOD");
  // Taken after STATEMENT_LINE is set, so the input itself does not count as a change.
  const GenRecords before = records;
  EXPECT_EQ(callProgram("VKR1D"), 0);
  for (int r = 1; r <= 12; ++r) {
    const Area a = records.record(static_cast<Rec>(r));
    const Area b = const_cast<GenRecords&>(before).record(static_cast<Rec>(r));
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << "record " << r;
  }
}

}  // namespace
}  // namespace vrx::test
