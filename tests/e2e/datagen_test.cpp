// The data structures in a whole generation: vrx on a small batch design
// whose one file unit has a record layout (a record header, items and an
// "8C" text line) runs through, and the text line stands in working
// storage. No cobc check: the record and item lines come from writers that
// are not built yet.
#include <algorithm>
#include <filesystem>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/datagen/batch-x3";

TEST(DataStructureGeneration, RecordLayoutTextLineStandsInWorkingStorage) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/ABXDG.CBL"))) {
    EXPECT_TRUE(l.size() >= 6 && allDigits(l.substr(0, 6))) << l;
    lines.emplace_back(l.size() > 6 ? trim(l.substr(6)) : "");
  }
  const auto storage = std::find(lines.begin(), lines.end(), "WORKING-STORAGE SECTION.");
  const auto text = std::find(lines.begin(), lines.end(), "THIS TEXT LINE COMES FROM THE RECORD LAYOUT");
  const auto procedure = std::find(lines.begin(), lines.end(), "PROCEDURE DIVISION.");
  ASSERT_NE(storage, lines.end());
  ASSERT_NE(text, lines.end());
  ASSERT_NE(procedure, lines.end());
  EXPECT_LT(storage, text);
  EXPECT_LT(text, procedure);
}

}  // namespace
}  // namespace vrx::test
