// The stand-in for the CICS OS/2 translator: "CICSTRAN <base> [COBOL2]".
// It reads <base>.CCP and writes <base>.CBL (80-character line-sequential
// records): every line is copied, and each live EXEC CICS ... END-EXEC
// statement is turned into comment lines ("*" in column 7) followed by the
// two lines of the call a translator puts in its place. Settings:
// VRX_CICSTRAN_MARKERS=Y puts the marker line "*--END-EXEC" after each
// statement's comment lines; VRX_CICSTRAN_ERRORS=<n> writes n error lines
// (beginning "ERROR") before the program, as a translator reports errors.
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"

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
  while (in.readNext(record).ok()) {
    std::string line(record, sizeof record);
    const bool live = line[6] != '*';
    if (!inStatement && live && contains(line, "EXEC CICS")) inStatement = true;
    if (!inStatement) {
      out.put(line);
      continue;
    }
    const std::size_t end = line.find("END-EXEC");
    line[6] = '*';
    out.put(line);
    if (end == std::string::npos) continue;
    inStatement = false;
    const bool period = line.size() > end + 8 && line[end + 8] == '.';
    if (markers) out.put("      *--END-EXEC");
    out.put("           CALL 'DFHEI1'");
    out.put(std::string("           END-CALL") + (period ? "." : ""));
  }
  in.close();
  return 0;
}
