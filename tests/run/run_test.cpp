// Generated batch programs run: every design folder under tests/designs/
// (and examples/) that holds a RUN file goes through `vrx import`,
// `vrx generate` and `cobc -x -std=ibm` with the toolset's own libraries,
// and the program then runs under GnuCOBOL, once for each case of its RUN
// file, in a scratch folder of its own. Each file the program assigns is a
// file of that folder: `ASSIGN TO UT-S-<name>`, `ASSIGN TO <name>` and a
// literal without a period through `DD_<name>`, a literal with a period as
// a file of that name in the folder. The RUN file names the files by their
// SELECT name:
//
//   bound <seconds>           the time a run may take (5 unless given); a run past it fails
//   stub <program>            a site program the design calls: a stand-in that records each
//                             call, with its first parameter, on CALLS.LST
//   case <name>               a run; the lines up to the next case belong to it
//   input <file> <length> <data>   a sequential input: each line of data/<data> a record of
//                             <length> characters; "-" for an empty file
//   indexed <file> <length> <key offset> <key length> <data>   an indexed file loaded before
//                             the run from data/<data> ("-": empty) and dumped after it in key
//                             order, compared with expect/<case>/<file>
//   output <file> <length>    a sequential output: its records, compared with
//                             expect/<case>/<file>, one line each
//   print <file>              a print file (a report, the display set JLKXX): its records
//                             with their advancing, compared with expect/<case>/<file>
//   stdin <data>              data/<data> is the run's standard input
//   calls                     the stand-ins' record CALLS.LST, compared with expect/<case>/CALLS
//   compiled                  the display set's heading (JLKXX) shows the date and time the
//                             program was compiled after its name; in every comparison of
//                             the display set that stamp is blanked, as it changes with each build
//   exit <code>               the run's exit code (0 unless given)
//   error <text>              the run's standard error holds the text
//
// A file the case does not name is left absent (an output the program opens
// is made there). In the expected files trailing blanks do not count. A print
// record is written as its advancing, a blank and its text: "P" for a new
// page, else the number of lines advanced ("1", "2" ...). The programs that
// load and dump indexed files and the stand-ins are small COBOL programs the
// suite writes and compiles with the same cobc.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VRX_SOURCE_DIR);
const char* const kClock = "2026-03-02 09:30:00";

// The batch designs that get no RUN file, and why: the DL/I programs call
// the DL/I interface on every path, and a stand-in for it would be a data
// base of its own.
const std::vector<std::string> kNotRun = {"dli-batch-access", "dli-batch-functions", "dli-batch-other-letter", "dli-batch-table-lookup",
                                          "dli-qualification", "ims-dli-batch"};

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::string rtrim(const std::string& s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> out;
  for (std::string w; s >> w;) out.push_back(w);
  return out;
}

// The lines of an expected file, trailing blanks dropped.
std::vector<std::string> expectedLines(const fs::path& p) {
  std::vector<std::string> out;
  std::istringstream in(readAll(p));
  for (std::string l; std::getline(in, l);) out.push_back(rtrim(l));
  return out;
}

struct FileUse {
  std::string kind;  // input, indexed, output, print
  std::string file, data;
  int length = 0, keyOffset = 0, keyLength = 0;
};

struct Case {
  std::string name;
  std::vector<FileUse> files;
  std::string stdinData;
  bool calls = false;
  bool compiled = false;  // the display set's heading shows the compile stamp
  int exitCode = 0;
  std::vector<std::string> errors;
};

struct RunFile {
  int bound = 5;
  std::vector<std::string> stubs;
  std::vector<Case> cases;
};

RunFile readRunFile(const fs::path& file) {
  RunFile r;
  std::ifstream in(file);
  for (std::string raw; std::getline(in, raw);) {
    const std::string line(trim(raw));
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> w = words(line);
    const auto number = [&](std::size_t i) { return i < w.size() ? std::atoi(w[i].c_str()) : 0; };
    const auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    if (w[0] == "bound") {
      r.bound = number(1);
    } else if (w[0] == "stub") {
      r.stubs.push_back(arg(1));
    } else if (w[0] == "case") {
      r.cases.emplace_back();
      r.cases.back().name = arg(1);
    } else if (r.cases.empty()) {
      ADD_FAILURE() << file << ": \"" << line << "\" before the first case";
    } else if (w[0] == "input" && w.size() == 4) {
      r.cases.back().files.push_back({"input", arg(1), arg(3), number(2), 0, 0});
    } else if (w[0] == "indexed" && w.size() == 6) {
      r.cases.back().files.push_back({"indexed", arg(1), arg(5), number(2), number(3), number(4)});
    } else if (w[0] == "output" && w.size() == 3) {
      r.cases.back().files.push_back({"output", arg(1), "", number(2), 0, 0});
    } else if (w[0] == "print" && w.size() == 2) {
      r.cases.back().files.push_back({"print", arg(1), "", 0, 0, 0});
    } else if (w[0] == "stdin" && w.size() == 2) {
      r.cases.back().stdinData = arg(1);
    } else if (w[0] == "calls") {
      r.cases.back().calls = true;
    } else if (w[0] == "compiled") {
      r.cases.back().compiled = true;
    } else if (w[0] == "exit") {
      r.cases.back().exitCode = number(1);
    } else if (w[0] == "error") {
      r.cases.back().errors.push_back(std::string(trim(std::string_view(line).substr(5))));
    } else {
      ADD_FAILURE() << file << ": unknown line \"" << line << "\"";
    }
  }
  return r;
}

// The files a program assigns: SELECT name -> the name of its file in the
// run's folder, and the DD_ setting that points there (empty for a literal
// with a period, which is that file itself).
struct Assigned {
  std::string fileName, setting;
};

std::map<std::string, Assigned> assignedFiles(const std::string& source) {
  std::vector<std::string> tokens;
  for (const auto& l : files::readLines(source)) {
    if (l.size() < 7 || l[6] == '*' || l[6] == '/') continue;
    std::string text = l.substr(7, 65);
    std::replace(text.begin(), text.end(), '.', ' ');  // the sentence's period; literals keep theirs below
    for (std::size_t q = l.find('\'', 7); q != std::string::npos && q < 72;) {
      const auto end = l.find('\'', q + 1);
      if (end == std::string::npos) break;
      text.replace(q - 7, end - q + 1, l.substr(q, end - q + 1));
      q = l.find('\'', end + 1);
    }
    for (const auto& w : words(text)) tokens.push_back(w);
  }
  std::map<std::string, Assigned> out;
  const auto token = [&](std::size_t at) { return at < tokens.size() ? tokens[at] : std::string(); };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] != "SELECT") continue;
    std::size_t at = i + 1;
    if (token(at) == "OPTIONAL") ++at;
    const std::string name = token(at);
    if (token(at + 1) != "ASSIGN") continue;
    at += 2;
    if (token(at) == "TO") ++at;
    std::string target = token(at);
    if (name.empty() || target.empty()) continue;
    if (target.size() >= 2 && target.front() == '\'') {
      target = target.substr(1, target.size() - 2);
      if (target.find('.') != std::string::npos)
        out[name] = {target, ""};
      else
        out[name] = {target, "DD_" + target};
    } else {
      if (target.rfind("UT-S-", 0) == 0) target = target.substr(5);
      out[name] = {target, "DD_" + target};
    }
  }
  return out;
}

// The display heading's compile stamp: the date and time cobc compiled the
// program (WHEN-COMPILED, "MM/DD/YYhh.mm.ss") after the 40 characters of the
// program's name, in a record of the display set. It changes with every
// build, so it is blanked before the comparison; `stamp` says one was there.
std::string withoutCompileStamp(const std::string& text, bool& stamp) {
  constexpr std::size_t at = 41;
  if (text.size() < at + 16) return text;
  const std::string_view s = std::string_view(text).substr(at, 16);
  for (std::size_t i = 0; i < 16; ++i) {
    const char want = std::string_view("99/99/9999.99.99")[i];
    if (want == '9' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != want) return text;
  }
  stamp = true;
  return rtrim(text.substr(0, at) + std::string(16, ' ') + text.substr(at + 16));
}

// A print file's records with their advancing: "\n" for each line advanced,
// "\f" for a new page, then the record's text.
std::vector<std::string> printRecords(const std::string& bytes, bool displaySet = false, bool* stamp = nullptr) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    int lines = 0;
    bool page = false;
    while (i < bytes.size() && (bytes[i] == '\n' || bytes[i] == '\f' || bytes[i] == '\r')) {
      if (bytes[i] == '\f') page = true;
      if (bytes[i] == '\n') ++lines;
      ++i;
    }
    std::size_t end = i;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\f' && bytes[end] != '\r') ++end;
    std::string text = rtrim(bytes.substr(i, end - i));
    bool stamped = false;
    if (displaySet) text = withoutCompileStamp(text, stamped);
    if (stamped && stamp) *stamp = true;
    if (end == bytes.size() && text.empty() && !page) break;  // the line end the close adds
    out.push_back(rtrim((page ? std::string("P") : std::to_string(lines)) + " " + text));
    i = end;
  }
  return out;
}

std::vector<std::string> fixedRecords(const std::string& bytes, int length) {
  std::vector<std::string> out;
  for (std::size_t i = 0; length > 0 && i < bytes.size(); i += length)
    out.push_back(rtrim(bytes.substr(i, length)));
  return out;
}

std::string differences(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  std::string said;
  const std::size_t n = std::max(want.size(), got.size());
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < 12; ++i) {
    const std::string w = i < want.size() ? want[i] : "(none)", g = i < got.size() ? got[i] : "(none)";
    if (w == g) continue;
    said += "    record " + std::to_string(i + 1) + ": expected \"" + w + "\"\n" + "              got \"" +
            g + "\"\n";
    ++shown;
  }
  if (want.size() != got.size())
    said += "    " + std::to_string(want.size()) + " records expected, " + std::to_string(got.size()) +
            " written\n";
  return said;
}

// The program that loads a text file into an indexed file and dumps one
// back: its record of `length` characters, the key at `offset` (from 1).
std::string indexedProgram(int length, int offset, int keyLength) {
  std::ostringstream s;
  const auto pic = [&](const std::string& name, int n) {
    if (n > 0) s << "           05 " << name << " PIC X(" << n << ").\n";
  };
  s << "       IDENTIFICATION DIVISION.\n"
       "       PROGRAM-ID. RUNIX.\n"
       "       ENVIRONMENT DIVISION.\n"
       "       INPUT-OUTPUT SECTION.\n"
       "       FILE-CONTROL.\n"
       "           SELECT TEXT-FILE ASSIGN TO 'RUNTEXT'\n"
       "               ORGANIZATION LINE SEQUENTIAL.\n"
       "           SELECT IX-FILE ASSIGN TO 'RUNIX'\n"
       "               ORGANIZATION INDEXED ACCESS DYNAMIC\n"
       "               RECORD KEY IX-KEY FILE STATUS IX-STATUS.\n"
       "       DATA DIVISION.\n"
       "       FILE SECTION.\n"
       "       FD  TEXT-FILE.\n"
       "       01  TEXT-REC PIC X("
    << length
    << ").\n"
       "       FD  IX-FILE.\n"
       "       01  IX-REC.\n";
  pic("FILLER", offset - 1);
  pic("IX-KEY", keyLength);
  pic("FILLER", length - offset + 1 - keyLength);
  s << "       WORKING-STORAGE SECTION.\n"
       "       01  IX-STATUS PIC XX.\n"
       "       01  WHAT PIC X(4).\n"
       "       01  EOF-SW PIC X VALUE 'N'.\n"
       "       PROCEDURE DIVISION.\n"
       "           ACCEPT WHAT FROM COMMAND-LINE\n"
       "           IF WHAT = 'LOAD'\n"
       "               OPEN INPUT TEXT-FILE OUTPUT IX-FILE\n"
       "               PERFORM UNTIL EOF-SW = 'Y'\n"
       "                   READ TEXT-FILE AT END MOVE 'Y' TO EOF-SW\n"
       "                   NOT AT END WRITE IX-REC FROM TEXT-REC\n"
       "                       INVALID KEY DISPLAY 'DUPLICATE ' TEXT-REC\n"
       "                       MOVE 8 TO RETURN-CODE END-WRITE\n"
       "                   END-READ\n"
       "               END-PERFORM\n"
       "           ELSE\n"
       "               OPEN INPUT IX-FILE OUTPUT TEXT-FILE\n"
       "               PERFORM UNTIL EOF-SW = 'Y'\n"
       "                   READ IX-FILE NEXT AT END MOVE 'Y' TO EOF-SW\n"
       "                   NOT AT END WRITE TEXT-REC FROM IX-REC\n"
       "                   END-READ\n"
       "               END-PERFORM\n"
       "           END-IF\n"
       "           CLOSE TEXT-FILE IX-FILE\n"
       "           STOP RUN.\n";
  return s.str();
}

// A stand-in for a site program: it appends its name and the first 100
// characters of its first parameter (when it gets one) to CALLS.LST.
std::string stubProgram(const std::string& name) {
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. " +
         name +
         ".\n"
         "       ENVIRONMENT DIVISION.\n"
         "       INPUT-OUTPUT SECTION.\n"
         "       FILE-CONTROL.\n"
         "           SELECT OPTIONAL CALLS-FILE ASSIGN TO 'CALLS.LST'\n"
         "               ORGANIZATION LINE SEQUENTIAL.\n"
         "       DATA DIVISION.\n"
         "       FILE SECTION.\n"
         "       FD  CALLS-FILE.\n"
         "       01  CALLS-REC PIC X(110).\n"
         "       WORKING-STORAGE SECTION.\n"
         "       01  N PIC S9(8) COMP-5 VALUE 0.\n"
         "       LINKAGE SECTION.\n"
         "       01  P1 PIC X(100).\n"
         "       PROCEDURE DIVISION USING P1.\n"
         "           MOVE SPACES TO CALLS-REC\n"
         "           MOVE '" +
         name +
         "' TO CALLS-REC(1:8)\n"
         "           IF ADDRESS OF P1 NOT = NULL\n"
         "               CALL 'C$PARAMSIZE' USING 1 GIVING N\n"
         "               IF N > 100 MOVE 100 TO N END-IF\n"
         "               IF N > 0 MOVE P1(1:N) TO CALLS-REC(10:N) END-IF\n"
         "           END-IF\n"
         "           OPEN EXTEND CALLS-FILE\n"
         "           WRITE CALLS-REC\n"
         "           CLOSE CALLS-FILE\n"
         "           GOBACK.\n";
}

// The program as cobc takes it (a workstation source may end in .C$$): the
// mainframe compiler's option lines (CBL) that open a program become
// comments, line numbers kept.
std::string forCobc(const std::string& source) {
  std::string text;
  bool opening = true;
  for (std::string l : files::readLines(source)) {
    opening =
        opening && l.size() > 10 && std::string(trim(std::string_view(l).substr(7))).rfind("CBL ", 0) == 0;
    if (opening) l[6] = '*';
    text += l + "\n";
  }
  return text;
}

std::vector<fs::path> runDesigns() {
  std::vector<fs::path> out;
  for (const fs::path& top : {kSource / "tests" / "designs", kSource / "examples"})
    for (const auto& e : fs::directory_iterator(top))
      if (e.is_directory() && fs::exists(e.path() / "RUN")) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

class Run : public ::testing::TestWithParam<fs::path> {
 protected:
  fs::path text() const { return GetParam(); }

  // cobc in `cwd`; an empty string when it compiled, else what it said.
  std::string compile(const std::vector<std::string>& args, const fs::path& cwd) {
    const ToolRun r = runTool(cobc, args, {}, "", cwd.string(), false, true);
    return r.status == 0 ? std::string() : "cobc " + args.back() + ":\n" + r.output;
  }

  // The program made once: imported, generated, compiled into `build`.
  std::string makeProgram(const RunFile& run) {
    const std::string design = dir.file("design");
    const ToolRun imported = runTool("vrx", {"import", text().string(), design}, {}, "", dir.path().string());
    if (imported.status != 0) return "vrx import: " + imported.output;
    const ToolRun generated =
        runTool("vrx", {"generate", design}, {{"VRX_CLOCK", kClock}}, "", dir.path().string(), false, true);
    const std::string mark = "vrx generate: source ";
    const auto at = generated.output.find(mark);
    if (generated.status != 0 || at == std::string::npos) return "vrx generate: " + generated.output;
    source = generated.output.substr(at + mark.size(), generated.output.find('\n', at) - at - mark.size());
    assigned = assignedFiles(source);
    fs::create_directories(build);
    writeAll(build / "PROGRAM.cbl", forCobc(source));
    if (auto said = compile({"-x", "-std=ibm", "-o", "PROGRAM", "PROGRAM.cbl"}, build); !said.empty())
      return said;
    for (const auto& stub : run.stubs) {
      writeAll(build / (stub + ".cbl"), stubProgram(stub));
      if (auto said = compile({"-m", "-o", stub + ".so", stub + ".cbl"}, build); !said.empty()) return said;
    }
    return {};
  }

  // The indexed-file program for one record and key layout, compiled once.
  fs::path indexedTool(const FileUse& f) {
    const std::string name = "RUNIX-" + std::to_string(f.length) + "-" + std::to_string(f.keyOffset) + "-" +
                             std::to_string(f.keyLength);
    const fs::path tool = build / name;
    if (!fs::exists(tool)) {
      writeAll(build / (name + ".cbl"), indexedProgram(f.length, f.keyOffset, f.keyLength));
      const std::string said = compile({"-x", "-o", name, name + ".cbl"}, build);
      EXPECT_TRUE(said.empty()) << said;
    }
    return tool;
  }

  // Loads (LOAD) or dumps (DUMP) an indexed file through the text file `textFile`.
  bool indexed(const FileUse& f, const std::string& what, const fs::path& ixFile, const fs::path& textFile) {
    const ToolRun r = runTool(indexedTool(f).string(), {what},
                              {{"DD_RUNTEXT", textFile.string()}, {"DD_RUNIX", ixFile.string()}}, "",
                              build.string(), false, true);
    EXPECT_EQ(r.status, 0) << what << " of " << f.file << ":\n" << r.output;
    return r.status == 0;
  }

  fs::path pathOf(const fs::path& folder, const std::string& file) {
    const auto a = assigned.find(file);
    EXPECT_NE(a, assigned.end()) << "the program assigns no file " << file;
    return folder / (a == assigned.end() ? file : a->second.fileName);
  }

  void runCase(const RunFile& run, const Case& c) {
    SCOPED_TRACE("case " + c.name);
    const fs::path folder = dir.path() / ("case-" + c.name);
    const fs::path data = text() / "data", expect = text() / "expect" / c.name;
    fs::create_directories(folder);
    std::map<std::string, std::string> settings = {{"COB_LIBRARY_PATH", build.string()}};
    for (const auto& [name, a] : assigned)
      if (!a.setting.empty()) settings[a.setting] = (folder / a.fileName).string();

    for (const auto& f : c.files) {
      const fs::path path = pathOf(folder, f.file);
      if (f.kind == "input") {
        std::string bytes;
        if (f.data != "-") {
          EXPECT_TRUE(fs::exists(data / f.data)) << "no data file " << (data / f.data);
          for (const auto& l : expectedLines(data / f.data)) {
            EXPECT_LE(l.size(), static_cast<std::size_t>(f.length)) << f.data << ": \"" << l << "\"";
            bytes += padded(l, f.length);
          }
        }
        writeAll(path, bytes);
      } else if (f.kind == "indexed") {
        const fs::path textFile = folder / (f.file + ".load");
        EXPECT_TRUE(f.data == "-" || fs::exists(data / f.data)) << "no data file " << (data / f.data);
        writeAll(textFile, f.data == "-" ? std::string() : readAll(data / f.data));
        if (!indexed(f, "LOAD", path, textFile)) return;
      }
    }

    const std::string command = "ulimit -f 20000; exec timeout -s KILL " + std::to_string(run.bound) + " " +
                                (build / "PROGRAM").string() + " 2>" + (folder / "STDERR").string();
    EXPECT_TRUE(c.stdinData.empty() || fs::exists(data / c.stdinData))
        << "no data file " << (data / c.stdinData);
    const std::string input = c.stdinData.empty() ? std::string() : readAll(data / c.stdinData);
    const ToolRun r = runTool("/bin/sh", {"-c", command}, settings, input, folder.string());
    const std::string stderrText = readAll(folder / "STDERR");
    ASSERT_NE(r.status, 137) << "the program ran past its bound of " << run.bound << " seconds";
    // timeout passes a signal that ended the program on to itself
    ASSERT_NE(r.status, -1)
        << "the program was ended by a signal: a file past the size bound (a loop?) or a crash:\n"
        << stderrText.substr(0, 2000);
    EXPECT_EQ(r.status, c.exitCode) << "standard error:\n" << stderrText.substr(0, 2000);
    for (const auto& e : c.errors)
      EXPECT_NE(stderrText.find(e), std::string::npos) << "standard error lacks \"" << e << "\":\n"
                                                       << stderrText;

    for (const auto& f : c.files) {
      if (f.kind == "input") continue;
      const fs::path path = pathOf(folder, f.file);
      std::vector<std::string> got;
      if (f.kind == "indexed") {
        const fs::path textFile = folder / (f.file + ".dump");
        if (!indexed(f, "DUMP", path, textFile)) continue;
        got = expectedLines(textFile);
      } else if (f.kind == "output") {
        got = fixedRecords(readAll(path), f.length);
      } else {
        bool stamp = false;
        got = printRecords(readAll(path), f.file == "JLKXX", &stamp);
        if (c.compiled && f.file == "JLKXX") {
          EXPECT_TRUE(stamp) << "the display set shows no compile date and time after the program's name";
        }
      }
      EXPECT_TRUE(fs::exists(expect / f.file)) << "no expected file " << (expect / f.file);
      const std::vector<std::string> want = expectedLines(expect / f.file);
      EXPECT_TRUE(want == got) << f.file << " differs from " << (expect / f.file) << ":\n"
                               << differences(want, got);
    }
    if (c.calls) {
      const std::vector<std::string> want = expectedLines(expect / "CALLS"),
                                     got = expectedLines(folder / "CALLS.LST");
      EXPECT_TRUE(want == got) << "the calls differ from " << (expect / "CALLS") << ":\n"
                               << differences(want, got);
    }
  }

  TempDir dir;
  fs::path build = dir.path() / "build";
  std::string cobc = process::findOnPath("cobc", false).value_or("");
  std::string source;
  std::map<std::string, Assigned> assigned;
};

TEST_P(Run, EndsWithTheOutputsItsDesignSays) {
  ASSERT_FALSE(cobc.empty()) << "cobc is not installed";
  const RunFile run = readRunFile(text() / "RUN");
  ASSERT_FALSE(run.cases.empty()) << "the RUN file names no case";
  const std::string said = makeProgram(run);
  ASSERT_TRUE(said.empty()) << said;
  for (const auto& c : run.cases) runCase(run, c);
}

INSTANTIATE_TEST_SUITE_P(Designs, Run, ::testing::ValuesIn(runDesigns()),
                         [](const ::testing::TestParamInfo<fs::path>& i) {
                           std::string n = i.param.filename().string();
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

// Every batch program of tests/designs/ that cobc takes runs in the suite,
// but for the DL/I programs named above.
TEST(RunSuite, TakesEveryBatchDesign) {
  for (const auto& e : fs::directory_iterator(kSource / "tests" / "designs")) {
    const std::string name = e.path().filename().string();
    if (!fs::exists(e.path() / "CHECKS")) continue;
    const std::string checks = readAll(e.path() / "CHECKS");
    bool cobcChecked = false, forced = false;
    std::istringstream in(checks);
    for (std::string l; std::getline(in, l);) {
      cobcChecked = cobcChecked || std::string(trim(l)) == "check cobc";
      forced = forced || l.rfind("forced ", 0) == 0;
    }
    if (!cobcChecked || forced) continue;
    const bool kept = std::find(kNotRun.begin(), kNotRun.end(), name) != kNotRun.end();
    EXPECT_NE(fs::exists(e.path() / "RUN"), kept)
        << name << (kept ? " is kept out of" : " has no RUN file for") << " the run suite";
  }
}

}  // namespace
}  // namespace vrx::test
