// The stand-in for the CICS OS/2 translator: "CICSTRAN <base> [COBOL2]".
// It reads <base>.CCP and writes <base>.CBL (80-character line-sequential
// records): the program translated as platform/tools/common/cics_translate.h
// says (each EXEC CICS ... END-EXEC statement of a procedure division turned
// into comment lines followed by "CALL 'DFHEI1'" and "END-CALL", the
// execute interface block, the commarea and the members DFHAID and DFHBMSCA
// given to every program, every other line as it was). Settings:
// VRX_CICSTRAN_MARKERS=Y puts the marker line "*--END-EXEC" after each
// statement's comment lines; VRX_CICSTRAN_ERRORS=<n> writes n error lines
// (beginning "ERROR") before the program, as a translator reports errors.
//
// What it cannot translate (an EXEC CICS without END-EXEC) it reports in
// lines beginning "ERROR" before the program, and leaves the statement as it
// was, so that the check that follows reports it too: it never writes a
// program with lines left out.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/line_records.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/tools/common/cics_translate.h"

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

// What a missing input says of the run that should have made it: VRXAN
// copies the prepared source into the work folder that COBWRK names.
std::string whyNotRead(const std::optional<std::string>& input) {
  if (!input) return ": its drive has no VRX_DRIVE_<letter> folder";
  std::error_code ec;
  const std::filesystem::path path(*input);
  if (!std::filesystem::is_directory(path.parent_path(), ec))
    return ": the work folder " + path.parent_path().string() +
           " does not exist (COBWRK names it; C:\\USERQTR\\WRK when unset)";
  if (!std::filesystem::exists(path, ec))
    return ": there was no prepared source to copy in (the program's .$$$ or .C$$ copy beside it)";
  return "";
}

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
  auto source = input && output ? files::readRecords(*input, 80) : std::nullopt;
  if (!source) {
    console::display("CICSTRAN stand-in: cannot read " + base + ".CCP" + whyNotRead(input));
    return 8;
  }
  std::vector<std::string> out;
  for (int i = 1, n = errorLines(); i <= n; ++i)
    out.push_back("ERROR " + std::to_string(i) + ": CICSTRAN stand-in error line asked for by a setting");
  cics::Translation translation = cics::translateProgram(std::move(*source), setting("VRX_CICSTRAN_MARKERS", "Y"));
  for (const auto& error : translation.errors) out.push_back("ERROR CICSTRAN: " + error);
  out.reserve(out.size() + translation.lines.size());
  for (auto& line : translation.lines) out.push_back(std::move(line.text));
  if (!files::writeRecords(*output, out, 80)) {
    console::display("CICSTRAN stand-in: cannot write " + base + ".CBL");
    return 8;
  }
  return 0;
}
