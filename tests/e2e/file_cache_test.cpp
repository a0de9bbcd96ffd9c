// Generation without a byte changed by the file layer's cache: every design
// of the suite, the fixtures and the examples goes through `vrx import` and
// `vrx generate` (and `vrx document` where it has documentation cards)
// twice in the same folder, once with VRX_FILE_CACHE=off (every open reads
// its file again, output is held until the close) and once with the cache,
// and the two runs must leave the same files with the same bytes.
#include <algorithm>
#include <filesystem>
#include <map>

#include "tests/support/design_folders.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VRX_SOURCE_DIR);
const char* const kClock = "2026-03-02 09:30:00";

// One run of `steps` in a fresh `work` folder under the setting; what it left.
using Steps = std::vector<std::vector<std::string>>;
std::map<std::string, std::string> runIn(const TempDir& dir, const Steps& steps, const std::string& cache) {
  const fs::path work = dir.path() / "work";
  fs::remove_all(work);
  std::map<std::string, std::string> out;
  for (const auto& args : steps) {
    const ToolRun r =
        runTool("vrx", args, {{"VRX_CLOCK", kClock}, {"VRX_FILE_CACHE", cache}}, "", dir.path().string(), true);
    out["exit status of vrx " + args[0]] = std::to_string(r.status);
  }
  for (auto& [name, bytes] : filesUnder(work)) out[name] = std::move(bytes);
  return out;
}

void expectSameRuns(const fs::path& design, const Steps& steps) {
  TempDir dir;
  const auto off = runIn(dir, steps, "off");
  const auto on = runIn(dir, steps, "");
  EXPECT_GT(off.size(), steps.size()) << design << ": the runs left no files";
  for (const auto& [name, bytes] : off) {
    const auto it = on.find(name);
    if (it == on.end()) {
      ADD_FAILURE() << design << ": " << name << " is left only with the cache off";
      continue;
    }
    if (it->second == bytes) continue;
    const auto diff = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
    ADD_FAILURE() << design << ": " << name << " differs from byte " << (diff.first - bytes.begin()) << " on";
  }
  for (const auto& [name, bytes] : on)
    if (!off.count(name)) ADD_FAILURE() << design << ": " << name << " is left only with the cache on";
}

TEST(FileCache, EveryDesignGeneratesTheSameBytesWithTheCacheOffAndOn) {
  const auto designs = designFolders(kSource, "JLLXX.TXT");
  ASSERT_GE(designs.size(), 8u) << "the designs were not found under " << kSource;
  for (const fs::path& design : designs)
    expectSameRuns(design, {{"import", design.string(), "work"}, {"generate", "work"}});
}

TEST(FileCache, EveryDocumentationDesignPrintsTheSameManualWithTheCacheOffAndOn) {
  const auto designs = designFolders(kSource, "JLLDC.TXT");
  ASSERT_GE(designs.size(), 2u) << "the documentation designs were not found under " << kSource;
  for (const fs::path& design : designs) expectSameRuns(design, {{"document", design.string(), "--output", "work"}});
}

}  // namespace
}  // namespace vrx::test
