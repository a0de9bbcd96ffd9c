// Whole programs: every design under tests/designs/<name>/ goes through
// `vrx import` and `vrx generate` with the toolset's own libraries (nothing
// stands in for a program), and the generated program is then compiled:
// batch programs by cobc, the others through VRXAN's checker path for
// their target and data base. A design's CHECKS file says how:
//
//   check cobc | check vrxan <kind> <target> <database> [<dialect>] | check none
//                         (the dialect code of VRXAN's command record: 3, COBOL II, unless
//                         given; 1, OS/VS, for a program of the older dialect)
//   also vrxan <kind> <target> <database> [<dialect>]
//                         one more checker path the program must pass
//   line <text>           a line of the program holding the text (blanks squeezed)
//   absent <text>         no line of the program holds the text (an option that takes lines away)
//   forced <text>         a forced COBOL error holding the text: vrx generate exits 1
//   expect-fail <reason>  the program cannot compile yet; the reason names the missing piece
//   cbl-lines             the program opens with CBL lines (the mainframe compiler's option
//                         statements, which cobc does not read): cobc gets a copy in which
//                         those lines ahead of IDENTIFICATION DIVISION are comments
//
// A design marked expect-fail must still fail: once it passes, the test
// fails and asks for the mark to go. The run itself (import, an ending
// generation, the same bytes a second time) is checked for every design.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/design_folders.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"
#include "tests/support/source_faults.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDesigns = fs::path(VRX_SOURCE_DIR) / "tests" / "designs";
const char* const kClock = "2026-03-02 09:30:00";

struct Checks {
  std::string check = "cobc";  // cobc, vrxan, none
  char kind = 'G', target = '0', database = '0', dialect = '3';
  std::vector<std::string> lines, absent, forced;
  std::string expectFail;
  bool cblLines = false;
  std::vector<Checks> alsoPaths;  // the further checker paths ("also vrxan")
};

// "vrxan <kind> <target> <database> [<dialect>]" into the check's path.
void readCheckerPath(Checks& c, const std::string& how, const std::string& kind, const std::string& target,
                     const std::string& database, const std::string& dialect, const std::string& where) {
  c.check = how;
  if (how != "vrxan") return;
  EXPECT_TRUE(kind.size() == 1 && target.size() == 1 && database.size() == 1) << where;
  c.kind = kind.empty() ? 'G' : kind[0];
  c.target = target.empty() ? '0' : target[0];
  c.database = database.empty() ? '0' : database[0];
  EXPECT_TRUE(dialect.size() <= 1) << where;
  if (!dialect.empty()) c.dialect = dialect[0];
}

Checks readChecks(const fs::path& file) {
  Checks c;
  std::ifstream in(file);
  std::string raw;
  while (std::getline(in, raw)) {
    const std::string line(trim(raw));
    if (line.empty() || line[0] == '#') continue;
    const std::string word = line.substr(0, line.find(' '));
    const std::string rest(line.size() > word.size() ? trim(std::string_view(line).substr(word.size())) : "");
    if (word == "check" || word == "also") {
      std::istringstream s(rest);
      std::string how, kind, target, database, dialect;
      s >> how >> kind >> target >> database >> dialect;
      const std::string where = file.string() + ": " + line;
      if (word == "check") {
        readCheckerPath(c, how, kind, target, database, dialect, where);
      } else {
        EXPECT_EQ(how, "vrxan") << where;
        readCheckerPath(c.alsoPaths.emplace_back(), how, kind, target, database, dialect, where);
      }
    } else if (word == "line") {
      c.lines.push_back(rest);
    } else if (word == "absent") {
      c.absent.push_back(rest);
    } else if (word == "forced") {
      c.forced.push_back(rest);
    } else if (word == "expect-fail") {
      c.expectFail = rest;
    } else if (word == "cbl-lines") {
      c.cblLines = true;
    } else {
      ADD_FAILURE() << file << ": unknown check \"" << line << "\"";
    }
  }
  return c;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream s(path ? path : "");
  std::string dir;
  std::error_code ec;
  while (std::getline(s, dir, ':'))
    if (!dir.empty() && fs::exists(fs::path(dir) / name, ec)) return (fs::path(dir) / name).string();
  return {};
}

std::vector<std::string> designNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kDesigns))
    if (e.is_directory() && fs::exists(e.path() / "CHECKS")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Design : public ::testing::TestWithParam<std::string> {
 protected:
  fs::path text() const { return kDesigns / GetParam(); }

  // One import and generation into `folder`; the generate run's output.
  ToolRun generate(const std::string& folder) {
    const std::string design = dir.file(folder);
    const ToolRun imported = runTool("vrx", {"import", text().string(), design}, {}, "", dir.path().string());
    EXPECT_EQ(imported.status, 0) << imported.output;
    return runTool("vrx", {"generate", design}, {{"VRX_CLOCK", kClock}}, "", dir.path().string(), false, true);
  }

  // The program's path from the run's "source" line.
  static std::string sourceOf(const ToolRun& run) {
    const std::string mark = "vrx generate: source ";
    const auto at = run.output.find(mark);
    if (at == std::string::npos) return {};
    const auto end = run.output.find('\n', at);
    return run.output.substr(at + mark.size(), end - at - mark.size());
  }

  // What keeps the program from compiling; empty when nothing does.
  std::vector<std::string> compileFaults(const Checks& c, const ToolRun& run, const std::string& source) {
    std::vector<std::string> faults;
    const int wanted = c.forced.empty() ? 0 : 1;
    if (run.status != wanted)
      faults.push_back("vrx generate ended with " + std::to_string(run.status) + ", not " +
                       std::to_string(wanted));
    for (const auto& f : c.forced) {
      bool shown = false;
      std::istringstream out(run.output);
      for (std::string l; std::getline(out, l);)
        shown = shown || (l.rfind(source + ":", 0) == 0 && l.find(f) != std::string::npos);
      if (!shown) faults.push_back("no forced error line \"" + f + "\" with its line number");
    }
    std::vector<std::string> program;
    for (const auto& l : files::readLines(source)) program.push_back(squeezed(l.size() > 7 ? l.substr(7) : ""));
    for (const auto& want : c.lines) {
      const std::string w = squeezed(want);
      if (std::none_of(program.begin(), program.end(), [&](const std::string& l) { return l.find(w) != l.npos; }))
        faults.push_back("the program has no line \"" + want + "\"");
    }
    // A run that ended with 0 left no literal open and no MOVE without source.
    if (run.status == 0) {
      if (const auto fault = sourceFault(source)) faults.push_back("line " + std::to_string(fault->line) + ": " + fault->what);
    }
    for (const auto& unwanted : c.absent) {
      const std::string u = squeezed(unwanted);
      if (std::any_of(program.begin(), program.end(),
                      [&](const std::string& l) { return l.find(u) != l.npos; }))
        faults.push_back("the program has a line \"" + unwanted + "\"");
    }
    if (c.check == "cobc") {
      const std::string cobc = findOnPath("cobc");
      const std::string compiled = c.cblLines ? withoutCblLines(source, faults) : source;
      if (cobc.empty()) {
        faults.push_back("cobc is not installed");
      } else {
        const ToolRun r =
            runTool(cobc, {"-fsyntax-only", "-std=ibm", compiled}, {}, "", dir.path().string(), false, true);
        if (r.status != 0) faults.push_back("cobc: " + r.output);
      }
    } else if (c.check == "vrxan") {
      const std::string verdict = checkerVerdict(c, source);
      if (!verdict.empty()) faults.push_back(verdict);
    }
    for (const auto& path : c.alsoPaths)
      if (const std::string verdict = checkerVerdict(path, source); !verdict.empty()) faults.push_back(verdict);
    return faults;
  }

  // A copy of the program whose opening CBL lines are comments, line numbers
  // kept; a program without such a line is a fault of its own.
  std::string withoutCblLines(const std::string& source, std::vector<std::string>& faults) {
    std::vector<std::string> lines = files::readLines(source);
    int made = 0;
    for (auto& l : lines) {
      const std::string text = squeezed(l.size() > 7 ? l.substr(7) : "");
      if (text.rfind("CBL ", 0) != 0) break;
      l = l.substr(0, 6) + "*" + l.substr(7);
      ++made;
    }
    if (made == 0) faults.push_back("the program opens with no CBL line");
    const std::string copy = dir.file("cobc-input.cbl");
    std::ofstream out(copy, std::ios::binary);
    for (const auto& l : lines) out << l << "\n";
    return copy;
  }

  // The program through VRXAN with the stand-in tools: empty when the
  // checker found no errors, else what it said.
  std::string checkerVerdict(const Checks& c, const std::string& source) {
    const fs::path driveC = dir.path() / "c", app = driveC / "APP", work = driveC / "WRK";
    fs::create_directories(app);
    fs::create_directories(work);
    // The CICS product's stand-in libraries in the default CICS folder, for
    // the targets whose preprocessor VRXP1 runs them.
    const fs::path cics = driveC / "MFCICS";
    if (fs::create_directories(cics))
      for (const char* lib : {"DFHPRPRC.LBR", "DFHCICS.LBR"}) fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, cics / lib);
    const std::string name = fs::path(source).stem().string();
    fs::copy_file(source, app / (name + ".CBL"), fs::copy_options::overwrite_existing);
    fs::copy_file(source, app / (name + (c.kind == 'C' ? ".C$$" : ".$$$")), fs::copy_options::overwrite_existing);
    const std::map<std::string, std::string> settings = {
        {"VRX_DRIVE_C", driveC.string()},
        {"PATH", std::string(VRX_BIN_DIR) + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")},
        {"VRX_LIBRARY_PATH", VRX_BIN_DIR},
        {"VRX_CHECK_LOG", dir.file("check.log")},
        {"VRX_COMMAND_LOG", dir.file("command.log")},
        {"VRX_CICSTRAN_MARKERS", "Y"},
        {"COBWRK", "C:\\WRK"},
        {"CICS", ""},
        {"CICSYS", ""},
        {"VRX_SCREEN_CODEPAGE", ""}};
    const std::string record =
        padded(std::string{c.kind, c.dialect, ' ', ' ', '0', ' ', ' ', c.target, c.database}, 9) +
        padded("C:\\APP\\" + name + ".CBL", 88) + ' ';
    const ToolRun r = runTool("VRXAN", {record}, settings, "n\nn\nn\n", dir.path().string(), false, true);
    if (r.output.find("found no errors") != std::string::npos && r.output.find("found errors") == std::string::npos)
      return {};
    // cobc's own lines, and the check log's lines that are not source lines.
    std::string said;
    std::istringstream out(r.output);
    for (std::string l; std::getline(out, l);)
      if (l.find("error") != std::string::npos || l.find("COBOL:") != std::string::npos) said += l + "\n";
    for (const auto& l : files::readLines(dir.file("check.log")))
      if (l.rfind("COBC", 0) == 0 || l.rfind("XDB", 0) == 0 || l.rfind("CHECK", 0) == 0 || l.rfind("DIRECTIVE", 0) == 0)
        said += "log: " + l + "\n";
    return "the checker (" + record.substr(0, 9) + ") found errors:\n" + said;
  }

  TempDir dir;
};

TEST_P(Design, GeneratesAProgramThatCompiles) {
  const Checks c = readChecks(text() / "CHECKS");
  const ToolRun run = generate("first");
  const std::string source = sourceOf(run);
  ASSERT_FALSE(source.empty()) << "no program generated:\n" << run.output;
  ASSERT_TRUE(run.status == 0 || run.status == 1) << run.output;

  // A second generation of the same design gives the same bytes.
  const ToolRun again = generate("second");
  const std::string second = sourceOf(again);
  ASSERT_FALSE(second.empty()) << again.output;
  EXPECT_TRUE(readAll(source) == readAll(second)) << source << " and " << second << " differ";

  const std::vector<std::string> faults = compileFaults(c, run, source);
  std::string all;
  for (const auto& f : faults) all += "  - " + f + "\n";
  if (c.expectFail.empty()) {
    EXPECT_TRUE(faults.empty()) << GetParam() << ":\n" << all << "vrx generate said:\n" << run.output;
  } else {
    EXPECT_FALSE(faults.empty()) << GetParam() << " compiles now: remove its expect-fail mark (\"" << c.expectFail
                                 << "\")";
    if (!faults.empty())
      std::printf("[ EXPECTED ] %s fails as expected (%s):\n%s", GetParam().c_str(), c.expectFail.c_str(),
                  all.substr(0, 2000).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, Design, ::testing::ValuesIn(designNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace vrx::test
