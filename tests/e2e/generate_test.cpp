// Whole generations: build/bin/vrx on small designs in the text form,
// checked through the print file, the generated source and the exit status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/pending_programs.h"
#include "tests/support/records_fixture.h"

extern char** environ;

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

// The first data item whose name has no prefix (a level, a blank and "-").
std::string unprefixedItem(const std::vector<std::string>& lines) {
  static const std::regex kItem(R"(^(\d{6})? *\d\d -)");
  for (const std::string& l : lines)
    if (std::regex_search(l, kItem)) return std::string(trimRight(l));
  return {};
}

struct ToolRun {
  int status = -1;
  std::string output;
};

// Starts a program with an argument vector, its output in a file.
ToolRun start(const std::vector<std::string>& argv, const std::string& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  ToolRun run;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(outputFile);
  run.output.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}

std::string vrxPath() { return std::string(VRX_BIN_DIR) + "/vrx"; }

std::string designLine(std::string_view owner, std::string_view kind, int seq, std::string_view text) {
  char digits[6];
  std::snprintf(digits, sizeof digits, "%05d", seq);
  return " M" + padded(owner, 8) + padded(kind, 2) + digits + std::string(text);
}

class Generate : public ::testing::Test {
 protected:
  void text(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream out(dir.file("text/" + file));
    for (const auto& l : lines) out << l << '\n';
  }
  Generate() { fs::create_directories(dir.path() / "text"); }

  // Imports the text form and generates it.
  ToolRun generate() {
    const ToolRun imported = start({vrxPath(), "import", dir.file("text"), design()}, dir.file("import.out"));
    EXPECT_EQ(imported.status, 0) << imported.output;
    return start({vrxPath(), "generate", design()}, dir.file("generate.out"));
  }
  std::string design() const { return dir.file("design"); }
  std::vector<std::string> printed() const { return files::readLines(dir.file("design/PRINT.LST")); }
  std::vector<std::string> source(const std::string& name = "ABXPR.CBL") const {
    return files::readLines(dir.file("design/" + name));
  }
  // Text of the source lines, sequence numbers checked: a comment line from
  // its "*" in column 7, any other line from column 8.
  static std::vector<std::string> texts(const std::vector<std::string>& lines) {
    std::vector<std::string> t;
    for (const auto& l : lines) {
      EXPECT_TRUE(l.size() >= 6 && allDigits(l.substr(0, 6))) << l;
      const std::size_t from = l.size() > 6 && l[6] == '*' ? 6 : 7;
      t.emplace_back(l.size() > from ? trimRight(l.substr(from)) : "");
    }
    return t;
  }
  TempDir dir;
};

bool holds(const std::vector<std::string>& lines, std::string_view text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(Generate, EmptyControlCardsEndTheRunWithoutASource) {
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {});
  const ToolRun run = generate();
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_TRUE(holds(printed(), "NO CONTROL CARD"));
  EXPECT_FALSE(fs::exists(dir.file("design/ABXPR.CBL")));
  EXPECT_FALSE(fs::exists(dir.file("design/SOURCE.CBL")));
  EXPECT_NE(run.output.find("no program generated"), std::string::npos) << run.output;
}

TEST_F(Generate, EmptyJljabEndsTheRunAfterTheCards) {
  text("JLJAB.TXT", {});
  text("JLLXX.TXT", {"GENERATE       ABXPR"});
  const ToolRun run = generate();
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(holds(printed(), "NO INPUT - RUN TERMINATED"));
  EXPECT_FALSE(fs::exists(dir.file("design/ABXPR.CBL")));
}

// The end of job still runs (its index lines went to the source), but a run
// that generated no program leaves no source behind, and the print file says
// why the name was refused.
TEST_F(Generate, InvalidProgramNameLeavesNoSourceAndSaysWhy) {
  text("JLJAB.TXT", {designLine("ABQDE", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {"GENERATE       ABQDE"});
  const ToolRun run = generate();
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(holds(printed(), "INVALID PROGRAM ON SYSTEM CONTROL - PROCESSING ENDED"));
  EXPECT_TRUE(holds(printed(), "PROGRAM NAME ABQDE HAS NO X AS ITS THIRD CHARACTER"));
  EXPECT_FALSE(fs::exists(dir.file("design/ABQDE.CBL")));
  EXPECT_NE(run.output.find("no program generated"), std::string::npos);
}

TEST_F(Generate, MissingWorkFileIsRefusedByName) {
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {"GENERATE       ABXPR"});
  ASSERT_EQ(start({vrxPath(), "import", dir.file("text"), design()}, dir.file("i.out")).status, 0);
  fs::remove(dir.file("design/JLJUX.FIL"));
  const ToolRun run = start({vrxPath(), "generate", design()}, dir.file("g.out"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("has no JLJUX.FIL"), std::string::npos) << run.output;
}

// A design folder the run cannot write is refused before the run starts,
// naming the folder (the run would end on the close of its source).
TEST_F(Generate, AFolderThatCannotBeWrittenIsRefusedByName) {
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {"GENERATE       ABXPR"});
  ASSERT_EQ(start({vrxPath(), "import", dir.file("text"), design()}, dir.file("i.out")).status, 0);
  fs::permissions(design(), fs::perms::owner_write, fs::perm_options::remove);
  const ToolRun run = start({vrxPath(), "generate", design()}, dir.file("g.out"));
  fs::permissions(design(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("design folder " + design() + " is not writable"), std::string::npos) << run.output;
}

// An export of a folder that holds no work file writes nothing and says so.
TEST_F(Generate, ExportOfAFolderWithoutWorkFilesIsRefused) {
  fs::create_directories(dir.file("empty"));
  const ToolRun run = start({vrxPath(), "export", dir.file("empty"), dir.file("out")}, dir.file("e.out"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("no work file in " + dir.file("empty")), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(dir.file("out")));
}

// Where vrx generate imported the text form itself (the bundled example),
// a design error names the record's file and line in that text.
TEST_F(Generate, AnErrorOfTheBundledExampleNamesItsTextLine) {
  const fs::path text = dir.path() / "example";
  fs::copy(fs::path(VRX_SOURCE_DIR) / "examples" / "sample-batch", text, fs::copy_options::recursive);
  std::vector<std::string> lines = files::readLines((text / "JLJAB.TXT").string());
  std::size_t line = 0;
  for (std::size_t n = 0; n < lines.size() && line == 0; ++n) {
    if (lines[n].size() > 18 && lines[n][1] == 'M' && lines[n].substr(10, 2) == "X3" && lines[n].substr(17, 2) == "DS") {
      lines[n].replace(17, 2, "QZ");
      line = n + 1;
    }
  }
  ASSERT_NE(line, 0u) << "the example has a DISPLAY statement";
  {
    std::ofstream out(text / "JLJAB.TXT", std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
  }
  setenv("VRX_EXAMPLES", text.c_str(), 1);
  const ToolRun run = start({vrxPath(), "generate"}, dir.file("g.out"));
  unsetenv("VRX_EXAMPLES");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("STATEMENT QZ NOT KNOWN"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find((text / "JLJAB.TXT").string() + ":" + std::to_string(line) + ": the design record"),
            std::string::npos)
      << run.output;
}

TEST_F(Generate, MalformedTextIsRefusedWithItsLine) {
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM"), " MABXPR   A1XXXXXBAD"});
  const ToolRun run = start({vrxPath(), "import", dir.file("text"), design()}, dir.file("i.out"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("JLJAB.TXT line 2"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(design()));
}

TEST_F(Generate, GermanBatchProgramGetsTheDecimalComma) {
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {"GENERATE       ABXPR", "BIBM3081.                               GERMAN"});
  text("LIBRARY.LST", {"*"});  // the frame's stored members
  const ToolRun run = generate();
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = texts(source());
  const auto at = std::find(lines.begin(), lines.end(), "SPECIAL-NAMES.     C01 IS PAGE-HEAD");
  ASSERT_NE(at, lines.end());
  ASSERT_NE(at + 1, lines.end());
  // the template's column 20 is the source's column 8 + 19
  EXPECT_EQ(*(at + 1), std::string(19, ' ') + "DECIMAL-POINT IS COMMA.");
}

TEST_F(Generate, OutputModeGFromAZCard) {
  text("JLJAB.TXT", {designLine("ABXPR", "A1", 0, "A PROGRAM")});
  text("JLLXX.TXT", {"GENERATE       ABXPR", "ZG"});
  text("LIBRARY.LST", {"*"});  // the frame's stored members
  const ToolRun run = generate();
  ASSERT_EQ(run.status, 0) << run.output;
  // the program goes to the name with C$$ after its full stop; the source
  // path holds the second output only when asked for
  EXPECT_NE(run.output.find("source " + dir.file("design/ABXPR.C$$")), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(dir.file("design/ABXPR.CBL")));

  const ToolRun second =
      start({vrxPath(), "generate", design(), "--second-output", "C"}, dir.file("second.out"));
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(fs::exists(dir.file("design/ABXPR.CBL")));
  EXPECT_EQ(texts(source("ABXPR.CBL")), texts(source("ABXPR.C$$")));
}

TEST_F(Generate, BundledExample) {
  const ToolRun run = start({vrxPath(), "generate"}, dir.file("g.out"));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto from = run.output.find("source ");
  ASSERT_NE(from, std::string::npos) << run.output;
  const std::string path = run.output.substr(from + 7, run.output.find('\n', from) - from - 7);
  const auto raw = files::readLines(path);
  const auto lines = texts(raw);
  const std::vector<std::string> skeleton = {"ENVIRONMENT DIVISION.",
                                             "CONFIGURATION SECTION.",
                                             "SOURCE-COMPUTER.   IBM3081.",
                                             "OBJECT-COMPUTER.   IBM3081.",
                                             "SPECIAL-NAMES.     C01 IS PAGE-HEAD.",
                                             "INPUT-OUTPUT SECTION.",
                                             "FILE-CONTROL.",
                                             "DATA DIVISION.",
                                             "FILE SECTION.",
                                             "WORKING-STORAGE SECTION."};
  auto at = lines.begin();
  for (const auto& s : skeleton) {
    at = std::find(at, lines.end(), s);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << s;
  }
  EXPECT_EQ(raw.front().substr(0, 6), "000010");
  EXPECT_TRUE(holds(lines, "DETAIL INDEX"));
  EXPECT_TRUE(holds(lines, "*  ENVIRONMENT DIVISION."));
  EXPECT_TRUE(holds(lines, "* 30 CHARACTER CROSS REFERENCE"));
  EXPECT_TRUE(holds(lines, "* PROGRAM ANALYSIS         DATA DIV.   PROC DIV."));
  EXPECT_TRUE(holds(lines, "*  SOURCE LINES "));
  // the count the driver saved with SV: every line, and the close request,
  // which the line writer counts like a line
  char count[48];
  std::snprintf(count, sizeof count, "%05zu generated lines", raw.size() + 1);
  EXPECT_NE(run.output.find(count), std::string::npos) << run.output;
}

TEST_F(Generate, ValidCobolPassesTheChecker) {
  const ToolRun run = start({vrxPath(), "generate", "--source", dir.file("EXAMPLE.CBL")}, dir.file("g.out"));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = files::readLines(dir.file("EXAMPLE.CBL"));
  // A program is whole once its frame has an identification and a
  // procedure division; until the frame generators are there it is not.
  if (!holds(lines, "IDENTIFICATION DIVISION.") || !holds(lines, "PROCEDURE DIVISION") ||
      holds(lines, "PROGRAM-ID. %."))
    GTEST_SKIP() << "the frame of the generated program is not complete yet";
  // The data names and data descriptions of the working storage come from
  // these programs; until they exist the program cannot compile.
  if (const std::string pending = stillEmptyPrograms({"VKT5"}); !pending.empty())
    GTEST_SKIP() << "waits for the programs still empty: " << pending;
  // The driver's standard working-storage items (OPEN-SW, WORK5,
  // RETURN-CODE) take the data-name prefix of the group that the design's
  // stored block XP190 opens.
  EXPECT_EQ(unprefixedItem(lines), "");
  const ToolRun check = start({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("EXAMPLE.CBL")}, dir.file("c.out"));
  EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
}  // namespace vrx::test
