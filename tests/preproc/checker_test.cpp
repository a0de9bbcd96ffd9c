// The stand-in checker driving a preprocessor: the calls, the check log,
// the close entries, the entries it passes over and cobc's verdict.
#include "platform/tools/COBOL/checker.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Columns count from 1, so column 8 means seven blanks in front. Column 0 is not allowed, as the
// unsigned subtraction would wrap around.
std::string col(std::size_t column, std::string_view text) {
  return std::string(column - 1, ' ') + std::string(text);
}

const std::vector<std::string> kProgram = {
    col(8, "IDENTIFICATION DIVISION."), col(8, "PROGRAM-ID. PROG."), col(8, "PROCEDURE DIVISION."),
    col(12, "DISPLAY 'HELLO'."),        col(12, "STOP RUN."),
};

// A preprocessor scripted line by line; it records its close entry.
class Scripted : public Program {
 public:
  // The object registers its own address, so it has to stay where it is and live until the check
  // is over. There must be a code for every line, since enter reads both lists with the same
  // index.
  Scripted(std::vector<std::string> lines, std::vector<char> codes) : lines_(lines), codes_(codes) {
    loader::registerTestProgram("VRXP9", this);
  }
  ~Scripted() override { loader::unregisterTestProgram("VRXP9"); }
  // A zero byte in the first area marks the opening call, which carries the file name in the
  // second area. Every other call hands out the next line there, with its code at offset 2 and its
  // column at offset 4 of the third area.
  int16_t enter(Params p) override {
    if (p[0][0] == '\x00') {
      firstName = std::string(trimRight(view(p[1])));
      p[2][0] = '\x00';
      return 0;
    }
    // Once the lines are used up, each further call gives a blank line with code 0 and column 0,
    // which tells the caller to stop.
    const bool end = next_ >= lines_.size();
    moveText(p[1], end ? "" : lines_[next_]);
    p[2][2] = end ? '\x00' : codes_[next_];
    // The column is made up from the line's index and not from its text, so the 07 to 11 in the
    // log can only come from this reply.
    p[2][4] = static_cast<char>(end ? 0 : 7 + next_);
    ++next_;
    return 0;
  }
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    ++closes;
    return 0;
  }
  std::string firstName;
  int closes = 0;

 private:
  std::vector<std::string> lines_;
  std::vector<char> codes_;
  std::size_t next_ = 0;
};

class CheckerTest : public ::testing::Test {
 protected:
  // The checker is given relative file names, so the temporary folder has to be the working folder
  // before a test runs.
  CheckerTest() : home_(std::filesystem::current_path()) {
    loader::resetInstances();
    std::filesystem::current_path(dir.path());
    setenv("VRX_CHECK_LOG", dir.file("check.log").c_str(), 1);
  }
  // The body runs before the members are destroyed, so the working folder is left while dir still
  // exists.
  ~CheckerTest() override {
    unsetenv("VRX_CHECK_LOG");
    loader::resetInstances();
    std::filesystem::current_path(home_);
  }
  // Opening the stream replaces what the file held, so a test may call this once per round of a
  // loop.
  void directives(const std::vector<std::string>& lines) {
    std::ofstream out(dir.file("PROG.D$$"));
    for (const auto& l : lines) out << l << '\n';
  }
  std::vector<std::string> log() const { return files::readLines(dir.file("check.log")); }
  // The second argument names the file that directives() writes. The name in front of the first
  // comma is the one the preprocessor receives in its opening call.
  static std::vector<std::string> command() { return {"PROG.G$$,NUL,NUL,NUL,", "DIRECTIVES\"PROG.D$$\";"}; }

  TempDir dir;

 private:
  std::filesystem::path home_;
};

TEST_F(CheckerTest, LogsEveryLineWithCodeAndColumnThenCallsTheCloseEntries) {
  directives({"ERRQ", "ANS85", "PREPROCESS(VRXP9) DFH00200", "PREPROCESS($CICS\\CICSPREP)"});
  // The codes differ from line to line to show that each is logged with its own line. The blank
  // appears in the log as its hexadecimal value, 20.
  Scripted pp(kProgram, {'\x01', '\x01', ' ', '\x02', '\x01'});
  EXPECT_EQ(checker::runCheck(command()), 0);
  EXPECT_EQ(pp.firstName, "PROG.G$$");
  EXPECT_EQ(pp.closes, 1);
  // The text behind the closing parenthesis of the directive becomes the program's options.
  EXPECT_EQ(loader::programOptions("VRXP9"), "DFH00200");
  // The order matters here: all directives are logged before the first preprocessor is looked up,
  // and the close entries are called before cobc gives its verdict. Codes are hexadecimal but
  // columns are decimal, as the fourth line shows with 10.
  const std::vector<std::string> expected = {
      "COMMAND PROG.G$$,NUL,NUL,NUL, DIRECTIVES\"PROG.D$$\";",
      "DIRECTIVE ERRQ",
      "DIRECTIVE ANS85",
      "DIRECTIVE PREPROCESS(VRXP9) DFH00200",
      "DIRECTIVE PREPROCESS($CICS\\CICSPREP)",
      "PREPROCESS VRXP9 DFH00200",
      "PASSED OVER $CICS\\CICSPREP (outside product)",
      "FIRST VRXP9 RC 0 STATUS 00 PROG.G$$",
      "01 07 " + kProgram[0],
      "01 08 " + kProgram[1],
      "20 09 " + kProgram[2],
      "02 10 " + kProgram[3],
      "01 11 " + kProgram[4],
      "00 00 ",
      "CLOSE ENTRIES VRXP9 RC 0",
      "COBC cobol85 STATUS 0",
  };
  EXPECT_EQ(log(), expected);
}

TEST_F(CheckerTest, DialectFromTheDirectives) {
  struct Case {
    std::vector<std::string> directives;
    std::string cobc;
  };
  // OSVS and VSC2 both lead to the ibm dialect, and a preceding NOOSVS does not prevent that. ERRQ
  // says nothing about the dialect, so the default stays.
  const Case cases[] = {{{"OSVS"}, "COBC ibm STATUS 0"},
                        {{"NOOSVS", "VSC2(3)"}, "COBC ibm STATUS 0"},
                        {{"ANS85"}, "COBC cobol85 STATUS 0"},
                        {{"ERRQ"}, "COBC default STATUS 0"}};
  for (const auto& c : cases) {
    // With the old log gone, the last line read below can only come from this round.
    std::filesystem::remove(dir.file("check.log"));
    auto d = c.directives;
    d.push_back("PREPROCESS(VRXP9)");
    directives(d);
    // Each round needs a new object, because the opening call does not set the line index back to
    // zero.
    Scripted pp(kProgram, std::vector<char>(kProgram.size(), '\x01'));
    EXPECT_EQ(checker::runCheck(command()), 0);
    EXPECT_EQ(log().back(), c.cobc) << c.directives[0];
  }
}

// The OS/VS forms cobc lacks: a linkage item's reload, ending an IF's
// sentence, and the two special registers. Only OSVS takes them.
TEST_F(CheckerTest, OsvsTakesTheOlderDialectsReloadAndRegisters) {
  const std::vector<std::string> program = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. PROG."),
      col(8, "DATA DIVISION."),
      col(8, "WORKING-STORAGE SECTION."),
      col(8, "01  RUN-DATE PIC X(8)."),
      col(8, "01  RUN-TIME PIC 9(6)."),
      col(8, "LINKAGE SECTION."),
      col(8, "01  PASSED-AREA PIC X(8)."),
      col(8, "PROCEDURE DIVISION."),
      col(12, "MOVE CURRENT-DATE TO RUN-DATE."),
      col(12, "MOVE TIME-OF-DAY TO RUN-TIME."),
      col(12, "IF RUN-DATE = SPACES"),
      col(16, "SERVICE RELOAD PASSED-AREA."),
      col(12, "STOP RUN."),
  };
  // VSC2(3) selects the same ibm dialect for cobc as OSVS does, so the failure expected from it
  // shows that the older forms depend on the OSVS directive itself.
  const std::pair<std::string, bool> cases[] = {{"OSVS", true}, {"VSC2(3)", false}};
  for (const auto& [dialect, passes] : cases) {
    std::filesystem::remove(dir.file("check.log"));
    directives({dialect, "PREPROCESS(VRXP9)"});
    Scripted pp(program, std::vector<char>(program.size(), '\x01'));
    EXPECT_EQ(checker::runCheck(command()) == 0, passes) << dialect;
  }
}

TEST_F(CheckerTest, CobcErrorsGiveANonZeroStatus) {
  directives({"PREPROCESS(VRXP9)"});
  // The second line lacks the period after PROGRAM-ID, which is enough for cobc to reject the
  // program. The close entry is still called once.
  Scripted pp({col(8, "IDENTIFICATION DIVISION."), col(8, "PROGRAM-ID PROG")}, {'\x01', '\x01'});
  EXPECT_NE(checker::runCheck(command()), 0);
  EXPECT_EQ(pp.closes, 1);
}

TEST_F(CheckerTest, FatalPreprocessorStopEndsWithNonZeroStatusAfterTheCloseEntries) {
  directives({"PREPROCESS(VRXP0)"});  // no PROG.$$$ to read
  // The statement runs in a child process, and the pattern is matched against its standard error
  // only, so standard output is sent there first. The log is a file, which lets the parent read
  // below what the child wrote.
  EXPECT_EXIT(
      {
        ::dup2(2, 1);
        checker::runCheck(command());
      },
      ::testing::ExitedWithCode(1), "ERROR OPENING CHECK FILE");
  const auto lines = log();
  ASSERT_GE(lines.size(), 2u);
  // The stop is logged first and the close entries follow it, so they run even when the
  // preprocessor ends the whole process.
  EXPECT_EQ(lines[lines.size() - 2], "CHECK STOPPED");
  EXPECT_EQ(lines.back(), "CLOSE ENTRIES VRXP0 RC 0");
}

TEST_F(CheckerTest, AnUnknownPreprocessorEndsTheCheck) {
  directives({"PREPROCESS(NOSUCHPP)"});
  // Here runCheck returns instead of ending the process, so no death test is needed. No close
  // entries are logged, as no preprocessor was found.
  EXPECT_NE(checker::runCheck(command()), 0);
  EXPECT_EQ(log().back(), "PREPROCESSOR NOT FOUND NOSUCHPP");
}

}  // namespace
}  // namespace vrx::test
