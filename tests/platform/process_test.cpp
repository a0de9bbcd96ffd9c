// Paths in DOS form, outside tools started without a shell, and the boxed
// screens and Yes/No answers of the interactive tools.
#include "platform/process/process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/process/paths.h"
#include "platform/screen/screen.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {
namespace fs = std::filesystem;

// A setting for the test's lifetime.
class Setting {
 public:
  // The old value is copied into a string before setenv or unsetenv runs, because the pointer from
  // getenv may not survive a change to the environment. A null value removes the variable for the
  // lifetime of the object. Only the pointer to the name is kept, so the name must outlive the
  // object, as a literal does.
  Setting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // had_ keeps a variable that was set to an empty text apart from one that was absent, so each
  // goes back to exactly the state it had.
  ~Setting() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(Paths, DriveLettersMapThroughTheirSetting) {
  // The mapping ends in a slash, and the expected paths still show a single one: C:\APP gives
  // /srv/c/APP, and C: alone gives the mapping unchanged.
  Setting c("VRX_DRIVE_C", "/srv/c/");
  Setting d("VRX_DRIVE_D", nullptr);
  struct Case {
    std::string path;
    std::optional<std::string> host;
  };
  // The drive letter counts in either case, backslashes become slashes and trailing blanks are
  // cut. A path that starts with a slash or a dollar sign gets no drive mapping, and the variable
  // in it is not expanded.
  const Case cases[] = {
      {"C:\\APP\\PAYROLL.CBL", "/srv/c/APP/PAYROLL.CBL"},
      {"c:\\APP", "/srv/c/APP"},
      {"C:", "/srv/c/"},
      {"C:APP\\X", "/srv/c/APP/X"},
      {"D:\\APP\\PAYROLL.CBL", std::nullopt},  // no mapping: an invalid drive
      {"/home/u/PAYROLL.CBL", "/home/u/PAYROLL.CBL"},
      {"APP/PAYROLL.CBL   ", "APP/PAYROLL.CBL"},
      {"$CICS\\CICSPREP", "$CICS/CICSPREP"},
  };
  for (const auto& c : cases) EXPECT_EQ(paths::hostPath(c.path), c.host) << c.path;
  // The result is the offset just after the last separator of either kind. Here the second
  // backslash is at offset 6, so the name starts at 7, and the dot in the folder A.B plays no
  // part.
  EXPECT_EQ(paths::fileNameStart("C:\\A.B\\PROG.CBL"), 7u);
  EXPECT_EQ(paths::fileNameStart("dir/sub\\PROG"), 8u);
  EXPECT_EQ(paths::fileNameStart("PROG.CBL"), 0u);
}

TEST(Process, CommandTextsNeverPassThroughAShell) {
  TempDir dir;
  const fs::path home = fs::current_path();
  // Working in the temporary folder means that any file a shell created from the text below would
  // land where the test looks for it.
  fs::current_path(dir.path());
  Setting path("PATH", (std::string(VRX_BIN_DIR) + ":/usr/bin:/bin").c_str());
  Setting commands("VRX_COMMAND_LOG", dir.file("command.log").c_str());
  Setting tools("VRX_TOOL_LOG", dir.file("tool.log").c_str());
  Setting ims("IMSDIR", "/opt/ims");
  // Each piece would leave a trace if a shell saw it: the semicolon would create x, the dollar
  // form y and the backquotes z. IMSDIR is set, so an expansion would show up as /opt/ims in the
  // logs.
  const std::string text = "WB RUN $IMSDIR\\PCIMS ;touch$IFS\"x\" $(touch y) `touch z` ";
  // The second argument reaches the tool as one argument in spite of its blanks, and its touch
  // would create w.
  EXPECT_EQ(process::runCommand(text, std::string("A B; touch w")), 0);
  EXPECT_EQ(
      files::readLines(dir.file("command.log")),
      std::vector<std::string>{"WB RUN $IMSDIR\\PCIMS ;touch$IFS\"x\" $(touch y) `touch z` A B; touch w"});
  // The text is split at blanks and nowhere else, so $(touch y) arrives as the two arguments
  // $(touch and y), with quotes and dollar signs intact.
  EXPECT_EQ(
      files::readLines(dir.file("tool.log")),
      std::vector<std::string>{"WB cwd=" + dir.path().string() +
                               " args=[RUN] [$IMSDIR\\PCIMS] [;touch$IFS\"x\"] [$(touch] [y)] [`touch] [z`] "
                               "[A B; touch w]"});
  for (const char* f : {"x", "y", "z", "w"}) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
  // A program that is not on PATH is reported, not run.
  EXPECT_EQ(process::runCommand("NOSUCHTOOL ARG"), -1);
  // The working folder must be left before dir goes out of scope, since later tests start from
  // wherever this one ends.
  fs::current_path(home);
}

TEST(Process, ProgramNamesWithAndWithoutTheirSuffix) {
  // A name ending in .EXE or .CMD is tried as written and then bare. A bare name is tried as
  // written and then with both suffixes, and a name with another suffix such as .so stands only
  // for itself.
  EXPECT_EQ(process::nameVariants("COBOL.EXE"), (std::vector<std::string>{"COBOL.EXE", "COBOL"}));
  EXPECT_EQ(process::nameVariants("MCICSRUN.CMD"), (std::vector<std::string>{"MCICSRUN.CMD", "MCICSRUN"}));
  EXPECT_EQ(process::nameVariants("ANIMATE"),
            (std::vector<std::string>{"ANIMATE", "ANIMATE.EXE", "ANIMATE.CMD"}));
  EXPECT_EQ(process::nameVariants("VRXP0.so"), std::vector<std::string>{"VRXP0.so"});
  Setting path("PATH", VRX_BIN_DIR);
  EXPECT_EQ(process::findOnPath("MCSTAR01.EXE", false), std::string(VRX_BIN_DIR) + "/MCSTAR01");
  EXPECT_EQ(process::splitAtBlanks("  PMFCICS  ANIMATE "), (std::vector<std::string>{"PMFCICS", "ANIMATE"}));
}

TEST(Process, ToolsExpandTheirVariables) {
  Setting xdb("XDBDIR", "/opt/xdb");
  // CICS is removed so that the second expectation meets an unset variable, which stays in the
  // text as written.
  Setting cics("CICS", nullptr);
  EXPECT_EQ(process::expandToolVariables("PREPROCESS($XDBDIR\\XDB)"), "PREPROCESS(/opt/xdb\\XDB)");
  EXPECT_EQ(process::expandToolVariables("PREPROCESS($CICS\\CICSPREP)"), "PREPROCESS($CICS\\CICSPREP)");
}

// Standard input from a pipe holding `text` while the object lives.
class PipedInput {
 public:
  // The whole text is written before anything reads it, so it has to fit into the pipe's buffer.
  // Closing the write end makes a reader see the end of input after the last byte instead of
  // waiting.
  explicit PipedInput(const std::string& text) : saved_(::dup(0)) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    (void)!::write(fds[1], text.data(), text.size());
    ::close(fds[1]);
    ::dup2(fds[0], 0);
    ::close(fds[0]);
  }
  // dup2 also closes the pipe's read end that stood at descriptor 0, so unread text is dropped
  // with it.
  ~PipedInput() {
    ::dup2(saved_, 0);
    ::close(saved_);
  }

 private:
  int saved_;
};

TEST(Screen, YesNoTakesOneByteAndRemindsOnAnyOther) {
  console::Capture shown;
  // The bytes x and newline each draw a reminder of two lines, which gives the four lines expected
  // below. Then y is accepted and handed back as a capital, and N is left for the second call.
  PipedInput in("x\nyN");
  EXPECT_EQ(screen::askYesNo(), 'Y');
  EXPECT_EQ(shown.lines(),
            (std::vector<std::string>{"Please enter Y or N", " ", "Please enter Y or N", " "}));
  EXPECT_EQ(screen::askYesNo(), 'N');
  EXPECT_EQ(screen::askYesNo(), 'N');  // no input left
}

TEST(Screen, EntryReadsOneLinePaddedToItsWidth) {
  // The first entry has 7 characters and is filled to 10. The second call starts at NEXT, cut to
  // its width of 2, which shows that the first call took its line's newline and nothing beyond it.
  PipedInput in("TRAN1 X\nNEXT\n");
  EXPECT_EQ(screen::enterAt(8, 4, 10), "TRAN1 X   ");
  EXPECT_EQ(screen::enterAt(8, 4, 2), "NE");
}

TEST(Screen, BoxFrameInUtf8OrCodePage437) {
  {
    // The inner block ends this setting before the next one for the same variable begins. The
    // width counts screen columns with the frame: 8 is two corners and six bars, or two sides, a
    // blank and five characters of text, although each frame character takes three bytes in UTF-8.
    Setting cp("VRX_SCREEN_CODEPAGE", nullptr);
    EXPECT_EQ(
        screen::boxLines(8, {"ABCDE", "AB"}),
        (std::vector<std::string>{"\u2554\u2550\u2550\u2550\u2550\u2550\u2550\u2557", "\u2551 ABCDE\u2551",
                                  "\u2551 AB   \u2551", "\u255A\u2550\u2550\u2550\u2550\u2550\u2550\u255D"}));
  }
  Setting cp("VRX_SCREEN_CODEPAGE", "437");
  EXPECT_EQ(screen::boxLines(6, {"AB"}), (std::vector<std::string>{"\xC9\xCD\xCD\xCD\xCD\xBB", "\xBA AB \xBA",
                                                                   "\xC8\xCD\xCD\xCD\xCD\xBC"}));
}

}  // namespace
}  // namespace vrx::test
