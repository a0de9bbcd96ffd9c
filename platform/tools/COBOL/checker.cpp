#include "platform/tools/COBOL/checker.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/tools/common/cics_copy.h"

namespace vrx::checker {
namespace fs = std::filesystem;

namespace {

// A preprocessor that never ends its source would hold the check for ever.
constexpr long kMaxLines = 1'000'000;

struct Entry {
  std::string name;
  std::string options;
};

struct Check {
  std::vector<Entry> entries;
  std::string dialect;  // cobc's -std, empty for its default
  bool osvs = false;    // the OS/VS COBOL forms are taken as well
  std::vector<std::string> loaded;
  bool ended = false;
};
Check* active = nullptr;

// The check log (VRX_CHECK_LOG) stays open through a check and is written
// in blocks: opened and closed for every line, it cost the check of a long
// program more than the check itself. It is closed at the end of each check
// and by the exit hook, so that whoever reads it after the check (a test in
// the same process, the user) finds every line.
class CheckLog {
 public:
  bool on() const {
    const char* file = std::getenv("VRX_CHECK_LOG");
    return file && *file;
  }
  void write(std::string_view line) {
    const char* file = std::getenv("VRX_CHECK_LOG");
    if (!file || !*file) return;
    if (!f_ || path_ != file) {
      close();
      path_ = file;
      f_ = std::fopen(file, "a");
    }
    if (!f_) return;
    std::fwrite(line.data(), 1, line.size(), f_);
    std::fputc('\n', f_);
  }
  void close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
  }

 private:
  std::string path_;
  FILE* f_ = nullptr;
};
CheckLog checkLog;

void logLine(std::string_view line) { checkLog.write(line); }

// The end of a check: the close entry of every preprocessor loaded.
void endCheck() {
  if (!active || active->ended) return;
  active->ended = true;
  if (active->loaded.empty()) return;
  const int16_t rc = loader::callCloseEntries();
  std::string names;
  for (const auto& n : active->loaded) names += " " + n;
  logLine("CLOSE ENTRIES" + names + " RC " + std::to_string(rc));
}

extern "C" void endCheckAtExit() {
  if (active && !active->ended) {
    logLine("CHECK STOPPED");
    endCheck();
  }
  checkLog.close();
}

void noteDialect(Check& check, std::string_view word) {
  if (word == "OSVS" || word.substr(0, 4) == "VSC2") check.dialect = "ibm";
  if (word == "OSVS") check.osvs = true;
  if (word == "NOOSVS") check.osvs = false;
  if (word == "ANS85") check.dialect = "cobol85";
}

std::string entryName(std::string_view text) {
  text.remove_prefix(std::string_view("PREPROCESS(").size());
  const auto close = text.find(')');
  return std::string(close == std::string_view::npos ? text.substr(0, text.find(' '))
                                                     : text.substr(0, close));
}

bool readDirectivesFile(Check& check, const std::string& name) {
  const auto host = paths::hostPath(name);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) {
    logLine("DIRECTIVES FILE NOT FOUND " + name);
    console::display("COBOL: directives file " + name + " not found");
    return false;
  }
  for (const auto& raw : files::readLines(*host)) {
    const std::string_view line = trim(raw);
    logLine("DIRECTIVE " + std::string(line));
    if (line.substr(0, 11) == "PREPROCESS(") {
      const auto close = line.find(')');
      const std::string_view options = close == std::string_view::npos ? "" : trim(line.substr(close + 1));
      check.entries.push_back({entryName(line), std::string(options)});
    } else {
      noteDialect(check, line);
    }
  }
  return true;
}

// The command tail: source operand, options, DIRECTIVES"name", and
// "PREPROCESS(" entries followed by their option words.
std::string parseCommand(Check& check, std::vector<std::string> words) {
  if (!words.empty() && !words.back().empty() && words.back().back() == ';') words.back().pop_back();
  if (words.empty()) return {};
  const std::string source = words[0].substr(0, words[0].find(','));
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("DIRECTIVES\"", 0) == 0) {
      const std::string rest = w.substr(11);
      readDirectivesFile(check, rest.substr(0, rest.find('"')));
    } else if (w.rfind("PREPROCESS(", 0) == 0) {
      Entry e{entryName(w), {}};
      while (i + 1 < words.size() && words[i + 1].rfind("PREPROCESS(", 0) != 0 &&
             words[i + 1].rfind("DIRECTIVES\"", 0) != 0)
        e.options += (e.options.empty() ? "" : " ") + words[++i];
      check.entries.push_back(e);
    } else {
      noteDialect(check, w);
    }
  }
  return source;
}

// The program of a "PREPROCESS(" entry: a library in the current folder
// (where the driver installs them) or at the full path given, else by name
// through the loader.
Program* loadPreprocessor(const std::string& entry, std::string& name) {
  const std::string path = process::expandToolVariables(entry);
  name = path.substr(paths::fileNameStart(path));
  std::error_code ec;
  std::string library;
  if (paths::fileNameStart(path) != 0) {
    if (auto host = paths::hostPath(path)) library = fs::absolute(*host + ".so", ec).string();
  } else if (fs::is_regular_file(name + ".so", ec)) {
    library = fs::absolute(name + ".so", ec).string();
  }
  if (!library.empty()) {
    std::string error;
    if (loader::loadLibraryFile(library, &error))
      logLine("LIBRARY " + library);
    else
      logLine("LOAD FAILED " + library + ": " + error);
  }
  return loader::find(name);
}

// The merge preprocessors VRXP4 and VRXP5 read the source named (the
// prepared source) beside the translator's output in the work folder, and
// VRXP5's open error names neither: what is missing is said here, with what
// makes it, before either is loaded. Empty when both are there.
std::string missingMergeInput(const std::string& preprocessor, const std::string& source) {
  if (preprocessor != "VRXP4" && preprocessor != "VRXP5") return {};
  std::error_code ec;
  const auto host = paths::hostPath(source);
  if (!host || !fs::is_regular_file(*host, ec))
    return "cannot open " + source + ", the prepared source: a copy of the program beside it, made before the check";
  const char* cobwrk = std::getenv("COBWRK");
  const std::string folder = cobwrk && *cobwrk && *cobwrk != ' ' ? std::string(trimRight(cobwrk)) : "C:\\USERQTR\\WRK";
  const auto work = paths::hostPath(folder);
  if (!work || !fs::is_directory(*work, ec))
    return "cannot open the work folder " + folder + (cobwrk ? " that COBWRK names" : " (COBWRK is unset)") +
           ": the translator's output is read from there";
  return {};
}

std::string hex2(unsigned char c) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[c >> 4], digits[c & 15]};
}

std::string twoDigits(unsigned value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The lines a preprocessor hands back for `source`; false when the check
// cannot go on.
bool linesFromPreprocessor(Program& program, const std::string& name, const std::string& source,
                           std::vector<std::string>& lines) {
  std::array<char, 1> function{'\x00'};
  std::string line = padded(source, 80);
  std::array<char, 5> response{};
  const std::array<Area, 3> params{Area(function), Area(line.data(), line.size()), Area(response)};
  int16_t rc = program.enter(params);
  logLine("FIRST " + name + " RC " + std::to_string(rc) + " STATUS " + hex2(response[0]) + " " +
          std::string(trimRight(line)));
  function[0] = '\x01';
  const bool logged = checkLog.on();
  std::string entry;  // one log line, built in place: a long source has tens of thousands
  for (long n = 0; n < kMaxLines; ++n) {
    rc = program.enter(params);
    const char code = response[2];
    if (logged) {
      entry.assign(hex2(code)).append(" ").append(twoDigits(static_cast<unsigned char>(response[4])));
      entry.append(" ").append(trimRight(line));
      logLine(entry);
    }
    if (code == '\x00') return true;
    lines.push_back(line);
  }
  logLine("NO END OF SOURCE FROM " + name);
  console::display("COBOL: " + name + " did not end its source");
  return false;
}

bool live(const std::string& l) { return l.size() > 6 && l[6] != '*' && l[6] != '/'; }

// The workstation checker knows the SQL include that a CICS preprocessor
// hands back as written (the translated source beside it holds the area the
// XDB step put there): with the area already in the lines, the include adds
// nothing more to check.
std::vector<std::string> withKnownSqlInclude(const std::vector<std::string>& lines) {
  bool area = false;
  for (const auto& l : lines) area = area || (live(l) && trim(std::string_view(l).substr(7)) == "01  SQLCA.");
  std::vector<std::string> out = lines;
  if (!area) return out;
  for (auto& l : out)
    if (live(l) && l.find("EXEC SQL INCLUDE SQLCA END-EXEC") != std::string::npos) l[6] = '*';
  return out;
}

// Where `word` stands in `line` as a word of its own (not a part of a longer
// name), from `from` on; npos when it does not.
std::size_t findWord(const std::string& line, std::string_view word, std::size_t from = 0) {
  const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
  for (auto at = line.find(word, from); at != std::string::npos; at = line.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !nameChar(line[at - 1])) && (end >= line.size() || !nameChar(line[end]))) return at;
  }
  return std::string::npos;
}

// Under OSVS the workstation checker takes the OS/VS COBOL forms that cobc
// lacks. SERVICE RELOAD renews a linkage item's addressability, which a
// workstation never loses: the copy cobc reads has CONTINUE in its place
// (the period kept). The special registers CURRENT-DATE (MM/DD/YY) and
// TIME-OF-DAY (HHMMSS) are declared after the WORKING-STORAGE header when
// the procedure names them.
std::vector<std::string> withOsvsForms(std::vector<std::string> lines) {
  constexpr std::string_view kReload = "SERVICE RELOAD";
  bool procedure = false;
  bool date = false;
  bool time = false;
  for (auto& l : lines) {
    if (!live(l)) continue;
    if (findWord(l, "PROCEDURE") != std::string::npos && findWord(l, "DIVISION") != std::string::npos)
      procedure = true;
    if (!procedure) continue;
    if (const auto at = findWord(l, kReload); at != std::string::npos) {
      auto end = l.find_first_not_of(' ', at + kReload.size());
      if (end != std::string::npos) end = l.find_first_of(" .", end);
      if (end == std::string::npos) end = l.size();
      l.replace(at, end - at, padded("CONTINUE", end - at));
    }
    // FUNCTION CURRENT-DATE is the intrinsic function, which cobc knows.
    const auto named = [&](std::string_view reg) {
      const auto at = findWord(l, reg);
      return at != std::string::npos && !trimRight(std::string_view(l).substr(0, at)).ends_with("FUNCTION");
    };
    date = date || named("CURRENT-DATE");
    time = time || named("TIME-OF-DAY");
  }
  if (!date && !time) return lines;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (!live(*it) || findWord(*it, "WORKING-STORAGE") == std::string::npos) continue;
    std::vector<std::string> registers;
    if (date) registers.push_back("       01  CURRENT-DATE PIC X(8).");
    if (time) registers.push_back("       01  TIME-OF-DAY  PIC 9(6).");
    lines.insert(it + 1, registers.begin(), registers.end());
    break;
  }
  return lines;
}

int runCobc(const Check& check, const std::string& source, const std::vector<std::string>& given) {
  std::vector<std::string> lines = withKnownSqlInclude(given);
  if (check.osvs) lines = withOsvsForms(std::move(lines));
  std::error_code ec;
  const fs::path dir = fs::temp_directory_path(ec) / ("vrx-check-" + std::to_string(::getpid()));
  fs::create_directories(dir, ec);
  const fs::path file = dir / "check.cbl";
  {
    std::ofstream out(file, std::ios::binary);
    for (const auto& l : lines) out << trimRight(l) << '\n';
  }
  std::vector<std::string> argv{"cobc", "-fsyntax-only"};
  if (!check.dialect.empty()) argv.push_back("-std=" + check.dialect);
  argv.push_back("-I");
  argv.push_back(fs::current_path(ec).string());
  // The workstation checker knows the CICS system's members (DFHAID,
  // DFHBMSCA, DFHEIBLK) as a CICS compile does.
  if (const std::string cicsMembers = cics::copyFolder(); !cicsMembers.empty()) {
    argv.push_back("-I");
    argv.push_back(cicsMembers);
  }
  argv.push_back(file.string());
  const int status = process::run(argv);
  fs::remove_all(dir, ec);
  logLine("COBC " + (check.dialect.empty() ? std::string("default") : check.dialect) + " STATUS " +
          std::to_string(status));
  if (status == 0)
    console::display("COBOL: check of " + source + " found no errors");
  else
    console::display("COBOL: check of " + source + " found errors (cobc status " + std::to_string(status) +
                     ")");
  return status == 0 ? 0 : 1;
}

// The XDB preprocessor option "P(<folder>\XDB)": the named source is
// prepared for the check and written to "$$$.$$$" in the current folder.
// Each live EXEC SQL ... END-EXEC statement becomes comment lines ("*" in
// column 7), followed in the procedure division by the call that stands for
// it; every other line is copied.
// The SQL communication area: what the DB2 precompiler gives a COBOL
// program for its INCLUDE SQLCA.
constexpr const char* kSqlca[] = {
    "       01  SQLCA.",
    "           05  SQLCAID              PIC X(8).",
    "           05  SQLCABC              PIC S9(9) COMP-4.",
    "           05  SQLCODE              PIC S9(9) COMP-4.",
    "           05  SQLERRM.",
    "               49  SQLERRML         PIC S9(4) COMP-4.",
    "               49  SQLERRMC         PIC X(70).",
    "           05  SQLERRP              PIC X(8).",
    "           05  SQLERRD              PIC S9(9) COMP-4 OCCURS 6 TIMES.",
    "           05  SQLWARN.",
    "               10  SQLWARN0         PIC X.",
    "               10  SQLWARN1         PIC X.",
    "               10  SQLWARN2         PIC X.",
    "               10  SQLWARN3         PIC X.",
    "               10  SQLWARN4         PIC X.",
    "               10  SQLWARN5         PIC X.",
    "               10  SQLWARN6         PIC X.",
    "               10  SQLWARN7         PIC X.",
    "           05  SQLEXT.",
    "               10  SQLWARN8         PIC X.",
    "               10  SQLWARN9         PIC X.",
    "               10  SQLWARNA         PIC X.",
    "               10  SQLSTATE         PIC X(5).",
};

bool asksForXdb(const std::vector<std::string>& words) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("P(", 0) != 0) continue;
    std::string inner = process::expandToolVariables(w.substr(2, w.find(')') - 2));
    if (upper(inner.substr(paths::fileNameStart(inner))) == "XDB") return true;
  }
  return false;
}

int xdbPreprocess(const std::string& source) {
  const auto host = paths::hostPath(source);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) {
    logLine("XDB SOURCE NOT FOUND " + source);
    console::display("COBOL: XDB preprocessor cannot open " + source);
    return 2;
  }
  files::File out{files::Org::LineSequential, 80};
  if (!out.open("$$$.$$$", files::OpenMode::Output).ok()) {
    console::display("COBOL: XDB preprocessor cannot write $$$.$$$");
    return 2;
  }
  auto put = [&out](std::string_view text) {
    const std::string record = padded(text, 80);
    out.write(record);
  };
  bool procedure = false, inStatement = false;
  std::string statement;  // the words of the statement in hand, one blank apart
  for (std::string line : files::readLines(*host)) {
    line = padded(line, 80);
    const bool live = line[6] != '*';
    if (live && line.find("PROCEDURE DIVISION") != std::string::npos) procedure = true;
    if (!inStatement && live && line.find("EXEC SQL") != std::string::npos) {
      inStatement = true;
      statement.clear();
    }
    if (!inStatement) {
      put(line);
      continue;
    }
    const std::size_t end = line.find("END-EXEC");
    for (std::size_t i = 7; i < 72;) {
      while (i < 72 && line[i] == ' ') ++i;
      std::size_t j = i;
      while (j < 72 && line[j] != ' ') ++j;
      if (j > i) statement += (statement.empty() ? "" : " ") + line.substr(i, j - i);
      i = j;
    }
    line[6] = '*';
    put(line);
    if (end == std::string::npos) continue;
    inStatement = false;
    // The communication area the include names, as the SQL preprocessor
    // puts it in the program's storage.
    if (!procedure && statement.rfind("EXEC SQL INCLUDE SQLCA END-EXEC", 0) == 0)
      for (const char* l : kSqlca) put(l);
    if (procedure) put(std::string("           CALL 'SQLXDB'") + (line[end + 8] == '.' ? "." : ""));
  }
  out.close();
  logLine("XDB " + source + " -> $$$.$$$");
  return 0;
}

}  // namespace

namespace {

int checkOnce(const std::vector<std::string>& words) {
  static Check check;
  check = Check{};
  active = &check;
  (void)loader::programOptions("");  // the loader's tables outlive the exit hook
  static bool hooked = false;
  if (!hooked) hooked = std::atexit(endCheckAtExit) == 0;

  std::string tail;
  for (const auto& w : words) tail += (tail.empty() ? "" : " ") + w;
  logLine("COMMAND " + tail);
  const bool xdb = asksForXdb(words);
  const std::string source = parseCommand(check, words);
  if (xdb && !source.empty()) return xdbPreprocess(source);
  if (source.empty()) {
    console::display("COBOL: no source file named");
    return 2;
  }

  Program* program = nullptr;
  std::string programName;
  for (const auto& e : check.entries) {
    std::string base;
    const std::string expanded = process::expandToolVariables(e.name);
    base = upper(expanded.substr(paths::fileNameStart(expanded)));
    if (base == "CICSPREP" || base == "XDB") {
      logLine("PASSED OVER " + e.name + " (outside product)");
      continue;
    }
    if (program) {
      logLine("PASSED OVER " + e.name + " (one preprocessor per check)");
      continue;
    }
    if (const std::string missing = missingMergeInput(base, source); !missing.empty()) {
      logLine("CHECK NOT RUN " + missing);
      console::display("COBOL: " + missing);
      return 2;
    }
    program = loadPreprocessor(e.name, programName);
    if (!program) {
      logLine("PREPROCESSOR NOT FOUND " + e.name);
      console::display("COBOL: preprocessor " + e.name + " cannot be loaded");
      return 3;
    }
    check.loaded.push_back(programName);
    loader::setProgramOptions(programName, e.options);
    logLine("PREPROCESS " + programName + (e.options.empty() ? "" : " " + e.options));
  }

  std::vector<std::string> lines;
  if (program) {
    const bool complete = linesFromPreprocessor(*program, programName, source, lines);
    endCheck();
    if (!complete) return 3;
  } else {
    const auto host = paths::hostPath(source);
    std::error_code ec;
    if (!host || !fs::is_regular_file(*host, ec)) {
      logLine("SOURCE NOT FOUND " + source);
      console::display("COBOL: cannot open " + source);
      return 2;
    }
    lines = files::readLines(*host);
  }
  return runCobc(check, source, lines);
}

}  // namespace

int runCheck(const std::vector<std::string>& words) {
  const int status = checkOnce(words);
  checkLog.close();
  return status;
}

}  // namespace vrx::checker
