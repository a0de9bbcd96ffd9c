// The generated programs and manuals of every design stay as they were: each
// design of the suite, the fixtures and the examples is generated (and
// documented, where it has documentation cards), and every file the run
// leaves, apart from the design's own work files and the run-state log, is
// compared with the size and checksum recorded in tests/expected/outputs.txt.
// The one part of a program that moves with every build, the generator's
// compile stamp, is masked first.
//
// A change meant to alter the output records the new figures:
//   VRX_UPDATE_EXPECTED=1 build/bin/test_e2e --gtest_filter='OutputUnchanged.*'
// and the difference of outputs.txt shows, in review, which files moved.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "build_stamp.h"
#include "tests/support/design_folders.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VRX_SOURCE_DIR);
const fs::path kExpected = kSource / "tests/expected/outputs.txt";
const char* const kClock = "2026-03-02 09:30:00";

// 64-bit FNV-1a: enough to see that a file changed, not a seal.
std::uint64_t checksum(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string masked(std::string bytes) {
  const std::string stamp(kBuildStamp);
  for (std::size_t at = bytes.find(stamp); at != std::string::npos; at = bytes.find(stamp, at))
    bytes.replace(at, stamp.size(), std::string(stamp.size(), '#'));
  return bytes;
}

bool recorded(const fs::path& name) {
  const std::string file = name.filename().string();
  return name.extension() != ".FIL" && file != "RUNSTATE.LST";
}

// What the steps leave for one design: "<design>/<file>" -> "size checksum",
// and each step's exit status.
using Steps = std::vector<std::vector<std::string>>;
void runDesign(const fs::path& design, const Steps& steps, std::map<std::string, std::string>& out) {
  TempDir dir;
  const std::string key = fs::relative(design, kSource).string();
  for (const auto& args : steps) {
    const ToolRun r = runTool("vrx", args, {{"VRX_CLOCK", kClock}}, "", dir.path().string(), true);
    out[key + " exit of vrx " + args[0]] = std::to_string(r.status);
  }
  for (const auto& [name, bytes] : filesUnder(dir.path() / "work")) {
    if (!recorded(name)) continue;
    const std::string text = masked(bytes);
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(checksum(text)));
    out[key + "/" + name] = std::to_string(text.size()) + " " + sum;
  }
}

std::map<std::string, std::string> everyOutput() {
  std::map<std::string, std::string> out;
  for (const fs::path& design : designFolders(kSource, "JLLXX.TXT"))
    runDesign(design, {{"import", design.string(), "work"}, {"generate", "work"}}, out);
  for (const fs::path& design : designFolders(kSource, "JLLDC.TXT"))
    runDesign(design, {{"document", design.string(), "--output", "work"}}, out);
  return out;
}

std::map<std::string, std::string> readExpected() {
  std::map<std::string, std::string> out;
  std::ifstream in(kExpected);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    out[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return out;
}

void writeExpected(const std::map<std::string, std::string>& outputs) {
  fs::create_directories(kExpected.parent_path());
  std::ofstream out(kExpected);
  out << "# Every output of the designs: <design>/<file> TAB <size> <checksum>, or the exit status\n"
         "# of each vrx step. Written by tests/e2e/output_unchanged_test.cpp with VRX_UPDATE_EXPECTED=1.\n";
  for (const auto& [name, figures] : outputs) out << name << '\t' << figures << '\n';
}

TEST(OutputUnchanged, EveryDesignGeneratesWhatWasRecorded) {
  const auto outputs = everyOutput();
  ASSERT_GE(outputs.size(), 40u) << "the designs were not found under " << kSource;
  if (std::getenv("VRX_UPDATE_EXPECTED") != nullptr) {
    writeExpected(outputs);
    GTEST_SKIP() << "recorded " << outputs.size() << " outputs in " << kExpected;
  }
  const auto expected = readExpected();
  ASSERT_FALSE(expected.empty()) << kExpected << " is missing: record it with VRX_UPDATE_EXPECTED=1";
  for (const auto& [name, figures] : outputs) {
    const auto it = expected.find(name);
    if (it == expected.end())
      ADD_FAILURE() << name << " is new (" << figures << ")";
    else if (it->second != figures)
      ADD_FAILURE() << name << " changed: " << figures << ", recorded " << it->second;
  }
  for (const auto& [name, figures] : expected)
    if (!outputs.count(name)) ADD_FAILURE() << name << " is no longer written";
}

}  // namespace
}  // namespace vrx::test
