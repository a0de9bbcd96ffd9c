// End to end: `vrx generate` on the bundled example carries the lines the
// comment, eject and banner writers put for the driver's calls.
#include <algorithm>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

TEST(GeneratedProgram, BundledExampleHasTheEjectLinesAndBanners) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  if (!std::filesystem::exists(vrx)) GTEST_SKIP() << "vrx is not built";
  TempDir dir;
  const std::string design = dir.file("design");
  ASSERT_EQ(process::run({vrx, "import", std::string(VRX_SOURCE_DIR) + "/examples/sample-batch", design}), 0);
  ASSERT_EQ(process::run({vrx, "generate", design}), 0);

  std::vector<std::string> source;
  for (const auto& entry : std::filesystem::directory_iterator(design))
    if (entry.path().extension() == ".CBL") source = files::readLines(entry.path().string());
  ASSERT_FALSE(source.empty());
  std::vector<std::string> text;  // columns 7-72
  for (const std::string& line : source) text.push_back(std::string(trimRight(padded(line.substr(6), 66))));

  const std::string rule = "*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";
  const std::vector<std::string> banner = {rule, "*", "*            W O R K I N G   S T O R A G E", "*", rule};
  const auto at = std::search(text.begin(), text.end(), banner.begin(), banner.end());
  ASSERT_NE(at, text.end()) << "no working-storage banner";
  EXPECT_EQ(*(at + 5), " WORKING-STORAGE SECTION.");
  EXPECT_NE(std::find(text.begin(), text.end(), "     EJECT"), text.end());
  // Every banner is five lines from column 7, its rules around "*" lines.
  for (std::size_t i = 0; i + 4 < text.size(); ++i) {
    if (text[i] != rule) continue;
    EXPECT_EQ(text[i + 1], "*") << i;
    EXPECT_EQ(text[i + 2].substr(0, 2), "* ") << i;
    EXPECT_EQ(text[i + 3], "*") << i;
    EXPECT_EQ(text[i + 4], rule) << i;
    i += 4;
  }
}

}  // namespace
}  // namespace vrx::test
