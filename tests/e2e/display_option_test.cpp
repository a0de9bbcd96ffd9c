// The display-set control card in a whole generation: with "TN" the
// generation of a small batch design ends normally and its end of job
// holds the closing display of the program.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/frame/batch-os";

// The fixture's design with `card` added to its control cards.
std::string designWithCard(const TempDir& dir, const std::string& card) {
  fs::create_directories(dir.file("text"));
  for (const auto& e : fs::directory_iterator(kFixture)) fs::copy_file(e.path(), dir.path() / "text" / e.path().filename());
  std::vector<std::string> cards = files::readLines(dir.file("text/JLLXX.TXT"));
  cards.push_back(card);
  {
    std::ofstream out(dir.file("text/JLLXX.TXT"));
    for (const auto& c : cards) out << c << '\n';
  }
  return dir.file("design");
}

TEST(DisplayOption, GenerationWithTheDisplaySetCardEnds) {
  for (const std::string card : {"TN", "TY"}) {
    SCOPED_TRACE(card);
    TempDir dir;
    const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
    const std::string design = designWithCard(dir, card);
    ASSERT_EQ(process::run({vrx, "import", dir.file("text"), design}), 0);
    // a crash is not an exit status of 0 or 1
    const int status = process::run({vrx, "generate", design});
    ASSERT_EQ(status, 0);
    const auto lines = files::readLines(dir.file("design/ABXFR.CBL"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Z1-EOJ") != std::string::npos; }));
  }
}

}  // namespace
}  // namespace vrx::test
