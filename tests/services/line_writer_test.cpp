// The generated-source line writer (WJLJAZ): output files and modes,
// escapes, level adjustments, period removal, marker line, listing, count.
#include <filesystem>
#include <functional>

#include "platform/console/console.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

// Lines go one at a time through the common line area to WJLJAZ, and the tests read back the
// files, the listing and the console. The first line opens the output, later lines go to the file
// already open, and a request with the close switch at "C" ends it, after which the next line
// opens it anew. What happens to a line depends on switches in the common records and on lines
// already seen, so the order of the steps matters. Tests that loop over cases start each one with
// a new instance and a cleared open switch.
class LineWriter : public VkioFilesTest {
 protected:
  LineWriter() { setSource(dir.file("PROG.CBL")); }
  void setSource(const std::string& path) { lk().set(SOURCE_PATH, path); }
  void put(std::string_view line) {
    lk().set(JLGAZ_LINE, line);
    vkio("WJLJAZ");
  }
  // The switch is cleared after the request; otherwise the next put would close again and its line
  // would be lost. The close does not write the line still standing in the line area.
  void close() {
    lk().set(JLGAZ_CLOSE_SW, 'C');
    vkio("WJLJAZ");
    lk().clear(JLGAZ_CLOSE_SW);
  }
  // The text comes back without the blanks that fill the line area, so expected lines are given
  // unpadded.
  std::vector<std::string> written(const std::string& name) const { return files::readLines(dir.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
};

// A line with `text` from column 7 (columns 1-6 blank).
std::string at7(std::string_view text) { return std::string(6, ' ') + std::string(text); }

TEST_F(LineWriter, OutputModesChooseTheFiles) {
  struct Case {
    char mode, second;
    const char* source;      // file that gets the lines (nullptr: none)
    const char* secondFile;  // second output (nullptr: none)
  };
  // "G" alone writes only the derived name PROG.C$$, and a second output of "C" adds PROG.CBL.
  // Mode "X" writes neither, even with the second output asked for, yet its lines are counted.
  const Case cases[] = {
      {' ', ' ', "PROG.CBL", nullptr},    {'C', ' ', "PROG.CBL", nullptr}, {'G', ' ', "PROG.C$$", nullptr},
      {'G', 'C', "PROG.C$$", "PROG.CBL"}, {'X', 'C', nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The files of the row before are removed as well, since a leftover PROG.CBL would make a mode
    // that writes nothing look wrong and one that fails to write look right.
    loader::resetInstances();
    std::filesystem::remove(dir.file("PROG.CBL"));
    std::filesystem::remove(dir.file("PROG.C$$"));
    lk().set(OUTPUT_MODE, c.mode);
    lk().set(SECOND_OUTPUT_SW, c.second);
    lk().clear(JLGAZ_OPEN_SW);
    lk().setNum(JLGAZ_LINE_COUNT, 0);
    put(at7("FIRST LINE."));
    put(at7("SECOND LINE."));
    EXPECT_EQ(lk().num(JLGAZ_LINE_COUNT), 2) << c.mode;
    close();
    if (c.source) {
      EXPECT_EQ(written(c.source), (std::vector<std::string>{at7("FIRST LINE."), at7("SECOND LINE.")}))
          << c.mode;
      EXPECT_EQ(lk().text(JLGAZ_END), "E ") << c.mode;
    }
    if (c.secondFile) {
      EXPECT_EQ(written(c.secondFile), written(c.source)) << c.mode;
    }
    if (!c.source) {
      EXPECT_FALSE(exists("PROG.CBL") || exists("PROG.C$$")) << c.mode;
    }
    if (c.mode == 'G' && !c.secondFile) {
      EXPECT_FALSE(exists("PROG.CBL"));
    }
  }
}

TEST_F(LineWriter, DerivedNamesLookOnlyAtTheFileName) {
  const std::filesystem::path sub = dir.path() / "work.v1";
  std::filesystem::create_directories(sub);
  struct Case {
    std::string source, expected;
  };
  // The directory name holds a period on purpose: a search of the whole path would cut
  // "work.v1/PROG" inside the directory. "PROG.A.B" shows that the name is cut at its first
  // period, not its last.
  const Case cases[] = {
      {(sub / "PROG.CBL").string(), (sub / "PROG.C$$").string()},
      {(sub / "PROG").string(), (sub / "PROG").string()},  // no period: the path itself
      {(sub / "PROG.A.B").string(), (sub / "PROG.C$$").string()},
  };
  for (const Case& c : cases) {
    loader::resetInstances();
    lk().clear(JLGAZ_OPEN_SW);
    setSource(c.source);
    lk().set(OUTPUT_MODE, 'G');
    put(at7("LINE."));
    close();
    EXPECT_EQ(files::readLines(c.expected), std::vector<std::string>{at7("LINE.")}) << c.source;
    // The first and third rows derive the same name, so a file left here could let the third pass
    // without writing.
    std::filesystem::remove(c.expected);
  }
}

TEST_F(LineWriter, EscapesAreTurnedBackIntoTheirCharacters) {
  // The two backquotes come back as different characters, "?" and then "%", so replacing one
  // character by one other would not do. In the literal, a hex digit placed right after \x01 or
  // \x02 would be read as part of the escape.
  put(at7("DISPLAY '`' '`' A~B \x01 \x02."));
  close();
  EXPECT_EQ(written("PROG.CBL"), std::vector<std::string>{at7("DISPLAY '?' '%' A@B % !.")});
}

TEST_F(LineWriter, OnlyColumnsOneToEightyAreWritten) {
  put(std::string(80, 'A') + "BEYOND");
  close();
  EXPECT_EQ(written("PROG.CBL"), std::vector<std::string>{std::string(80, 'A')});
}

TEST_F(LineWriter, LevelsBecome02BeforeTheZRecordAndInTheLinkageSection) {
  lk().set(WNAME_PREFIX, "WAB01");
  const std::string gLine = std::string(11, ' ') + "05 XXGAB-C.";
  const std::string gLine02 = std::string(11, ' ') + "02 XXGAB-C.";
  const std::string counter = std::string(11, ' ') + "05 C-12.";
  const std::string counter02 = std::string(11, ' ') + "02 C-12.";
  const std::string longCounter = std::string(11, ' ') + "05 C-123.X";
  struct Step {
    std::string in, out;
  };
  // The steps go through one open file and build on each other. The 01 ABGCD line lets the counter
  // become 02, 01 WAZ01 ends the change, LINKAGE SECTION starts it again and PROCEDURE DIVISION
  // ends it once more. The same gLine therefore comes out as 02, 05, 02 and 05.
  const Step steps[] = {
      {gLine, gLine02},
      {std::string(11, ' ') + "05 XXGAB-C-7.", std::string(11, ' ') + "02 XXGAB-C-7."},
      {std::string(11, ' ') + "05 XXGAB-D.", std::string(11, ' ') + "05 XXGAB-D."},
      {counter, counter},  // no group yet
      {at7(" 01  ABGCD."), at7(" 01  ABGCD.")},
      {counter, counter02},
      {longCounter, longCounter},  // three digits need two blanks after their end
      {at7(" 01  WAZ01."), at7(" 01  WAZ01.")},
      {gLine, gLine},
      {at7(" LINKAGE SECTION."), at7(" LINKAGE SECTION.")},
      {gLine, gLine02},
      {at7(" PROCEDURE DIVISION."), at7(" PROCEDURE DIVISION.")},
      {gLine, gLine},
  };
  std::vector<std::string> expected;
  for (const Step& s : steps) {
    put(s.in);
    expected.push_back(s.out);
  }
  close();
  EXPECT_EQ(written("PROG.CBL"), expected);
}

TEST_F(LineWriter, AreaOverrideRemovesSentencePeriodsOnly) {
  struct Case {
    char keep;
    std::string in, out;
  };
  // A period inside quotes and a decimal point stay; only the one that ends the sentence goes, so
  // "1.5." becomes "1.5". With KEEP_PERIODS_SW at "Y" the line is left whole although the override
  // is on.
  const Case cases[] = {
      {' ', at7("    MOVE 'END. OF' TO A."), at7("    MOVE 'END. OF' TO A")},
      {' ', at7("    COMPUTE A = 1.5."), at7("    COMPUTE A = 1.5")},
      {'Y', at7("    MOVE B TO A."), at7("    MOVE B TO A.")},
  };
  lk().set(AREA_OVERRIDE_SW, 'X');
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    lk().set(KEEP_PERIODS_SW, c.keep);
    put(c.in);
    expected.push_back(c.out);
  }
  close();
  EXPECT_EQ(written("PROG.CBL"), expected);
}

TEST_F(LineWriter, MarkerLineIsWrittenTwiceInModeC) {
  lk().set(OUTPUT_MODE, 'C');
  lk().set(MARKER_TEXT, "MARK ONE");
  lk().set(MARKER_LINE_SW, 'X');
  put(at7("IGNORED."));
  lk().clear(MARKER_LINE_SW);
  close();
  // One request gives both lines, and the text put with it appears in neither. "SET" and three
  // blanks fill columns 1-6, so the "*" stands in column 7, where COBOL marks a comment line.
  const std::string marker = "SET   *MARK ONE";
  EXPECT_EQ(written("PROG.CBL"), (std::vector<std::string>{marker, marker}));
}

TEST_F(LineWriter, DebugWordsShowTheLineOnTheConsole) {
  console::Capture capture;
  for (const char* card : {" DEBUG2 ", " DEBUG1 "}) {
    lk().set(CONTROL_CARD, card);
    put(at7("SHOWN."));
  }
  // Two cards are tried but one line is shown, so only one of the two words acts on the line. It
  // is shown at the full 132 characters, not the 80 that go to the file.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], padded(at7("SHOWN."), 132));
}

// Once the file is open and lines have gone out, every switch is still
// read at each line: one set between two lines acts on the line after it.
TEST_F(LineWriter, ASwitchSetBetweenLinesActsOnTheNextLine) {
  const std::string first = at7("FIRST LINE."), second = at7("SECOND LINE.");
  const std::string group = std::string(11, ' ') + "05 XXGAB-C.";
  struct Case {
    const char* what;
    char mode;
    std::function<void(const GenLinkage&)> set;
    std::string line;
    std::vector<std::string> after;  // what the source holds after the two lines
  };
  // The rows that set no switch check the text of the line itself: an escape or a level 05 must
  // still be noticed after two plain lines have gone out.
  const Case cases[] = {
      {"area override", ' ', [](const GenLinkage& r) { r.set(AREA_OVERRIDE_SW, 'X'); }, at7("    MOVE B TO A."),
       {at7("    MOVE B TO A")}},
      {"marker line", 'C',
       [](const GenLinkage& r) {
         r.set(MARKER_TEXT, "MARK TWO");
         r.set(MARKER_LINE_SW, 'X');
       },
       at7("IGNORED."), {"SET   *MARK TWO", "SET   *MARK TWO"}},
      {"escape", 'C', [](const GenLinkage&) {}, at7("A~B \x01."), {at7("A@B %.")}},
      {"level 05 of a group", ' ', [](const GenLinkage&) {}, group, {std::string(11, ' ') + "02 XXGAB-C."}},
      {"working-storage copy", ' ', [](const GenLinkage& r) { r.set(WS_COPY_SW, 'X'); },
       at7(" WORKING-STORAGE SECTION."), {at7(" WORKING-STORAGE SECTION.")}},
  };
  for (const Case& c : cases) {
    loader::resetInstances();
    std::filesystem::remove(dir.file("PROG.CBL"));
    lk().set(OUTPUT_MODE, c.mode);
    lk().clear(JLGAZ_OPEN_SW);
    lk().setNum(JLGAZ_LINE_COUNT, 0);
    put(first);
    put(second);
    c.set(lk());
    put(c.line);
    // The count follows the lines put, not the lines written: the marker row also counts 3, though
    // its file holds four lines.
    EXPECT_EQ(lk().num(JLGAZ_LINE_COUNT), 3) << c.what;
    // The switches are cleared by hand because a new instance does not reset the common records
    // for the next row.
    lk().clear(AREA_OVERRIDE_SW);
    lk().clear(MARKER_LINE_SW);
    lk().clear(WS_COPY_SW);
    close();
    std::vector<std::string> expected{first, second};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(written("PROG.CBL"), expected) << c.what;
    if (std::string_view(c.what) == "working-storage copy") {
      // The copy changes nothing in the source, so this switch is the visible effect. It stays "Y"
      // although WS_COPY_SW has been cleared and the file closed.
      EXPECT_EQ(lk().ch(WS_COPY_ACTIVE_SW), 'Y');
    }
  }
}

TEST_F(LineWriter, ADebugWordOrTheListingSetBetweenLinesTakesTheNextLine) {
  put(at7("FIRST LINE."));
  put(at7("SECOND LINE."));
  console::Capture capture;
  lk().set(CONTROL_CARD, " DEBUG3 ");
  put(at7("SHOWN."));
  lk().clear(CONTROL_CARD);
  lk().set(LISTING_SW, '1');
  put(at7("LISTED."));
  lk().clear(LISTING_SW);
  put(at7("NOT LISTED."));
  close();
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], padded(at7("SHOWN."), 132));
  // The listing is read only after the close entries have run, which comes on top of the writer's
  // own close.
  loader::callCloseEntries();
  EXPECT_EQ(written("PROG.LST"), std::vector<std::string>{at7("LISTED.")});
}

TEST_F(LineWriter, CloseAndReopenCountsTheOpens) {
  put(at7("ONE."));
  close();
  put(at7("TWO."));
  close();
  EXPECT_EQ(lk().num(JLGAZ_OPEN_COUNT), 2);
  // The second open starts the file afresh, so "ONE." is gone.
  EXPECT_EQ(written("PROG.CBL"), std::vector<std::string>{at7("TWO.")});
}

TEST_F(LineWriter, TheLineCountCarriesThroughItsFourBytes) {
  put(at7("FIRST."));  // the open starts the count at 0
  // The values sit at the byte borders: 255 + 1 carries into the second byte, 65535 + 1 into the
  // third and 16777215 + 1 into the fourth. 16777471 is 16777216 + 255, a carry into the second
  // byte while the top one is in use.
  for (const long long before : {0LL, 254LL, 255LL, 256LL, 511LL, 65535LL, 16777215LL, 16777471LL}) {
    // The count is changed from outside between two lines, so the writer has to add to the common
    // field and not to a tally of its own.
    lk().setNum(JLGAZ_LINE_COUNT, before);
    put(at7("NEXT."));
    EXPECT_EQ(lk().num(JLGAZ_LINE_COUNT), before + 1) << before;
  }
}

TEST_F(LineWriter, ListingSwitchHandsEveryLineToTheListing) {
  lk().set(LISTING_SW, '1');
  lk().set(OUTPUT_MODE, 'X');  // nothing written, still listed and counted
  put(at7("LISTED ONE."));
  put(at7("LISTED TWO."));
  EXPECT_EQ(lk().num(JLGAZ_LINE_COUNT), 2);
  loader::callCloseEntries();
  EXPECT_EQ(written("PROG.LST"), (std::vector<std::string>{at7("LISTED ONE."), at7("LISTED TWO.")}));
  EXPECT_FALSE(exists("PROG.CBL"));
}

}  // namespace
}  // namespace vrx::test
