// VRXP0 and VRXP2 called the way the checker calls them: first call with the
// checked file's name, then one line per call until the end of source.
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/loader/loader.h"
#include "tests/preproc/pp_caller.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Runs VRXP0 and VRXP2 over small check files and compares the line, code and column of their
// replies. The fixture moves the process into a scratch folder, so the bare file names used below
// land there, and clears the loader's instances so that no read position carries over between
// tests. To read lines, a test writes the check file, passes the checked name with first(), then
// takes one line per next(). A reply's column describes the line before it.
class ReplayTest : public ::testing::Test {
 protected:
  // The old directory must be read before the body changes it, because the destructor returns
  // there.
  ReplayTest() : home_(std::filesystem::current_path()) {
    loader::resetInstances();
    std::filesystem::current_path(dir.path());
  }
  ~ReplayTest() override {
    loader::callCloseEntries();
    loader::resetInstances();
    // This body runs before dir is destroyed, so the process has left the folder by then.
    std::filesystem::current_path(home_);
  }
  TempDir dir;

 private:
  std::filesystem::path home_;
};

const std::string kMarker = col(12, "XXXXX-END-STORAGE. ");

TEST_F(ReplayTest, FirstCallKeepsTheNameAndBlanksColumns73To75) {
  writeFile("PROG.$$$", {col(8, "IDENTIFICATION DIVISION.")});
  Preprocessor pp("VRXP0");
  ASSERT_NE(pp.program(), nullptr);
  // Columns 73 to 80 hold A to H: A, B and C are blanked, D to H stay.
  std::string name = padded("PROG.CBL", 72) + "ABCDEFGH";
  EXPECT_EQ(pp.first(name), 0);
  EXPECT_EQ(pp.line_, padded("PROG.CBL", 72) + "   DEFGH");
  EXPECT_EQ(pp.response_[0], '\x00');
  EXPECT_EQ(std::string(pp.response_.data() + 1, 4), "bcde");
}

TEST_F(ReplayTest, LinesComeBackWithTheirCodesAndTheColumnOnTheNextCall) {
  struct Case {
    std::string line;
    char code;
    int columnOnNextCall;
  };
  // Row order matters: the marker row switches later X4 rows from kCodeSpace to kCode2, and only
  // kCode2 rows set a column. The two characters of "X4" push col(10) text to column 12; with
  // nothing from column 8 on, the column is 81, one past the line.
  const std::vector<Case> cases = {
      {col(8, "WORKING-STORAGE SECTION."), kCode1, 0},
      {"X4" + col(10, "MOVE A TO B."), kCodeSpace, 0},  // before the marker
      {"X4" + kMarker.substr(2), kCodeSpace, 0},        // an X4 marker turns nothing on
      {"X4" + col(10, "MOVE A TO B."), kCodeSpace, 0},
      {kMarker, kCode1, 0},
      {"X4" + col(10, "MOVE A TO B."), kCode2, 12},  // statement in column 12
      {"X4" + col(6, "* A COMMENT"), kCodeSpace, 0},
      {"X4X" + col(9, "MOVE A TO B."), kCodeSpace, 0},  // column 3 not blank
      {"X4", kCode2, 81},                               // blank from column 8
      {col(8, "STOP RUN."), kCode1, 0},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  writeFile("PROG.$$$", lines);
  Preprocessor pp("VRXP0");
  pp.first("PROG.CBL");
  int expectedColumn = 0;
  for (const auto& c : cases) {
    const Reply r = pp.next();
    EXPECT_EQ(r.code, c.code) << c.line;
    EXPECT_EQ(r.column, expectedColumn) << c.line;
    EXPECT_EQ(r.line, padded(c.line, 80)) << c.line;
    expectedColumn = c.columnOnNextCall;
  }
  const Reply end = pp.next();
  EXPECT_EQ(end.code, kEnd);
  EXPECT_EQ(end.line, std::string(80, ' '));
}

TEST_F(ReplayTest, ColumnsOf73To75AreBlankAnd76To80Kept) {
  writeFile("PROG.$$$", {padded(col(8, "DISPLAY 'A'."), 72) + "XYZ12345"});
  Preprocessor pp("VRXP0");
  pp.first("PROG.CBL");
  EXPECT_EQ(pp.next().line, padded(col(8, "DISPLAY 'A'."), 72) + "   12345");
}

TEST_F(ReplayTest, CheckFileNameFromTheCheckedName) {
  std::filesystem::create_directory("dir.x");
  // The full stop stands in column 78, so a three-character suffix would end in column 81, past
  // the 80 of the name.
  const std::string stopAt78(77, 'A');
  struct Case {
    std::string checked, checkFile;
  };
  const Case cases[] = {
      {"PROG.CBL", "PROG.$$$"},
      {"PROG.C", "PROG.$$$"},
      {"PROG.XYZ", "PROG.$$$"},
      {"PROG", "PROG"},
      {"dir.x/PROG.CBL", "dir.x/PROG.$$$"},  // a folder's full stop is no extension
      {"dir.x/PROG", "dir.x/PROG"},
      {stopAt78 + ".", stopAt78 + "."},  // no room for the suffix
  };
  int n = 0;
  for (const auto& c : cases) {
    loader::resetInstances();
    // The case number makes each text different, so a line from another case's file fails.
    const std::string text = col(8, "DISPLAY 'CASE " + std::to_string(++n) + "'.");
    writeFile(c.checkFile, {text});
    Preprocessor pp("VRXP0");
    pp.first(c.checked);
    EXPECT_EQ(pp.next().line, padded(text, 80)) << c.checked;
    std::filesystem::remove(c.checkFile);
  }
}

TEST_F(ReplayTest, Vrxp2ReadsTheTranslatedCopyAndPutsTheGuardLine) {
  const std::string guard = std::string(12, ' ') + "AND EIBFN NOT = DFHRETURNFN AND EIBFN NOT = '" +
                            "\x10\x02" + "'" + std::string(20, ' ');
  ASSERT_EQ(guard.size(), 80u);
  writeFile("PROG.O$$", {
                            col(12, "IF A = B AND EIBFN NOT = DFHRETURNFN"),
                            kMarker,
                            "X4" + col(10, "IF X AND EIBFN NOT = DFHRETURNFN AND EIBFN NOT = DFHRETURNFN"),
                            col(12, "AND EIBFN NOT = DFHRETURN"),
                        });
  Preprocessor pp("VRXP2");
  pp.first("PROG.CBL");
  Reply r = pp.next();
  EXPECT_EQ(r.line, guard);
  EXPECT_EQ(r.code, kCode1);
  // The marker's own reply is not checked, but the call is needed to reach the X4 line with the
  // marker seen.
  pp.next();
  r = pp.next();
  EXPECT_EQ(r.line, guard);
  // The guard line carries no X4, so the code comes from the line that was read.
  EXPECT_EQ(r.code, kCode2);
  r = pp.next();
  EXPECT_EQ(r.line, padded(col(12, "AND EIBFN NOT = DFHRETURN"), 80));
  // Likewise 12 is where the replaced statement began; the guard's own text begins in column 13.
  EXPECT_EQ(r.column, 12);
  r = pp.next();
  EXPECT_EQ(r.code, kEnd);
  EXPECT_EQ(r.line, std::string(80, ' '));
}

TEST_F(ReplayTest, MissingCheckFileStopsTheRunWithANonZeroStatus) {
  // VRXP0 wants NONE.$$$ and VRXP2 NONE.O$$; neither may fall back to this file.
  writeFile("NONE.CBL", {col(8, "STOP RUN.")});  // only the checked file itself
  for (const char* name : {"VRXP0", "VRXP2"}) {
    Preprocessor pp(name);
    // The statement runs in a child process, so neither the exit nor the redirection reaches this
    // one. The pattern is matched against standard error only, hence the dup2.
    EXPECT_EXIT(
        {
          ::dup2(2, 1);  // the console line goes to standard output
          pp.first("NONE.CBL");
        },
        ::testing::ExitedWithCode(1), "ERROR OPENING CHECK FILE")
        << name;
  }
}

}  // namespace
}  // namespace vrx::test
