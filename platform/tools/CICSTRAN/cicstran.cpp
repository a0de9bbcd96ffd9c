// The stand-in for the CICS OS/2 translator: "CICSTRAN <base> [COBOL2]".
// It reads <base>.CCP and writes <base>.CBL (80-character line-sequential
// records): every line is copied, and each live EXEC CICS ... END-EXEC
// statement is turned into comment lines ("*" in column 7) followed by the
// two lines of the call a translator puts in its place. Settings:
// VRX_CICSTRAN_MARKERS=Y puts the marker line "*--END-EXEC" after each
// statement's comment lines; VRX_CICSTRAN_ERRORS=<n> writes n error lines
// (beginning "ERROR") before the program, as a translator reports errors.
//
// As a CICS translator does, it also gives the program what the system
// passes it: the execute interface block DFHEIBLK first in the linkage
// section (a LINKAGE SECTION is added before the procedure division when
// there is none), a one-byte DFHCOMMAREA when the program declares none,
// the procedure header USING DFHEIBLK DFHCOMMAREA (DFHEIBLK put first in
// a USING list of the program's own), and the members DFHAID and DFHBMSCA
// after their COPY lines, which it comments out.
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/tools/common/cics_copy.h"

namespace {

using namespace vrx;

bool setting(const char* name, std::string_view value) {
  const char* v = std::getenv(name);
  return v && value == v;
}

int errorLines() {
  const char* v = std::getenv("VRX_CICSTRAN_ERRORS");
  return v ? std::atoi(v) : 0;
}

bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

bool live(std::string_view line) { return line.size() <= 6 || (line[6] != '*' && line[6] != '/'); }

// The program text of a line: columns 8-72.
std::string programText(std::string_view line) {
  return line.size() > 7 ? std::string(line.substr(7, std::min<std::size_t>(line.size(), 72) - 7)) : "";
}

std::string sourceLine(std::string_view text) { return padded("       " + std::string(text), 80); }

// The translated program's lines, EXEC statements already replaced.
class ProgramShape {
 public:
  explicit ProgramShape(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::vector<std::string> shaped() {
    expandMembers();
    const std::size_t procedure = find(std::regex(R"(^ *PROCEDURE +DIVISION\b)"));
    if (procedure == npos) return lines_;
    std::size_t linkage = find(std::regex(R"(^ *LINKAGE +SECTION *\.)"));
    const bool commarea = find(std::regex(R"(^ *01 +DFHCOMMAREA\b)")) != npos;
    std::vector<std::string> added = cics::member("DFHEIBLK");
    if (!commarea) added.push_back(sourceLine("01  DFHCOMMAREA          PIC X(1)."));
    std::size_t at = linkage == npos ? procedure : linkage + 1;
    if (linkage == npos) added.insert(added.begin(), sourceLine("LINKAGE SECTION."));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    usingHeader(find(std::regex(R"(^ *PROCEDURE +DIVISION\b)")));
    return lines_;
  }

 private:
  static constexpr std::size_t npos = std::string::npos;

  std::size_t find(const std::regex& pattern) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (live(lines_[i]) && std::regex_search(programText(lines_[i]), pattern)) return i;
    return npos;
  }

  void usingHeader(std::size_t at) {
    std::string text = programText(lines_[at]);
    const std::size_t using_ = text.find("USING");
    if (text.find("DFHEIBLK") != npos) return;
    if (using_ == npos) {
      const std::size_t dot = text.find('.');
      text = text.substr(0, dot == npos ? text.size() : dot);
      lines_[at] = sourceLine(std::string(trimRight(text)) + " USING DFHEIBLK DFHCOMMAREA.");
      return;
    }
    // DFHEIBLK comes first; the program's own list follows on the next line.
    const std::string rest(trim(std::string_view(text).substr(using_ + 5)));
    lines_[at] = sourceLine(std::string(trimRight(text.substr(0, using_))) + " USING DFHEIBLK");
    if (!rest.empty()) lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at) + 1, sourceLine("    " + rest));
  }

  void expandMembers() {
    static const std::regex kCopy(R"(^ *COPY +(DFHAID|DFHBMSCA) *\.)");
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::smatch m;
      const std::string text = programText(lines_[i]);
      if (!live(lines_[i]) || !std::regex_search(text, m, kCopy)) continue;
      const auto member = cics::member(m[1].str());
      if (member.empty()) continue;  // left for the compiler's copy path
      lines_[i][6] = '*';
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i) + 1, member.begin(), member.end());
      i += member.size();
    }
  }

  std::vector<std::string> lines_;
};

class Output {
 public:
  explicit Output(const std::string& path) : ok_(file_.open(path, files::OpenMode::Output).ok()) {}
  ~Output() {
    if (ok_) file_.close();
  }
  bool ok() const { return ok_; }
  void put(std::string_view text) {
    const std::string record = padded(text, 80);
    file_.write(record);
  }

 private:
  files::File file_{files::Org::LineSequential, 80};
  bool ok_;
};

}  // namespace

int main(int argc, char** argv) {
  process::logToolStart("CICSTRAN", argc, argv);
  if (argc < 2) {
    console::display("CICSTRAN stand-in: no program named");
    return 2;
  }
  const std::string base = argv[1];
  const auto input = paths::hostPath(base + ".CCP");
  const auto output = paths::hostPath(base + ".CBL");
  files::File in{files::Org::LineSequential, 80};
  if (!input || !output || !in.open(*input, files::OpenMode::Input).ok()) {
    console::display("CICSTRAN stand-in: cannot read " + base + ".CCP");
    return 8;
  }
  Output out(*output);
  if (!out.ok()) {
    console::display("CICSTRAN stand-in: cannot write " + base + ".CBL");
    return 8;
  }
  const bool markers = setting("VRX_CICSTRAN_MARKERS", "Y");
  for (int i = 1, n = errorLines(); i <= n; ++i)
    out.put("ERROR " + std::to_string(i) + ": CICSTRAN stand-in error line asked for by a setting");

  bool inStatement = false;
  char record[80];
  std::vector<std::string> translated;
  while (in.readNext(record).ok()) {
    std::string line(record, sizeof record);
    if (!inStatement && live(line) && contains(line, "EXEC CICS")) inStatement = true;
    if (!inStatement) {
      translated.push_back(line);
      continue;
    }
    const std::size_t end = line.find("END-EXEC");
    line[6] = '*';
    translated.push_back(line);
    if (end == std::string::npos) continue;
    inStatement = false;
    const bool period = line.size() > end + 8 && line[end + 8] == '.';
    if (markers) translated.push_back("      *--END-EXEC");
    translated.push_back("           CALL 'DFHEI1'");
    translated.push_back(std::string("           END-CALL") + (period ? "." : ""));
  }
  in.close();
  for (const auto& line : ProgramShape(std::move(translated)).shaped()) out.put(line);
  return 0;
}
