// The driver's own file lines in a whole generation: vrx on a batch design
// with an input file, a report, a sort file and two procedures. The file
// resolvers are not part of the run yet, so the files have blank prefixes
// and access kinds: the test checks only what the driver writes itself.
#include <algorithm>
#include <filesystem>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/file-steps";

// The generated lines from column 7, trailing blanks dropped.
std::vector<std::string> generated(const TempDir& dir) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/ABXFS.CBL")))
    lines.emplace_back(l.size() > 6 ? trimRight(std::string_view(l).substr(6)) : std::string_view());
  return lines;
}

// `expected` in order, each after the one before, not necessarily adjacent.
void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  auto at = lines.begin();
  for (const std::string& text : expected) {
    at = std::find(at, lines.end(), text);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << text;
  }
}

TEST(FileStepsGeneration, RemarksBlockHeadsFileAndProcedures) {
  TempDir dir;
  const auto lines = generated(dir);
  const std::string procedure = "*" + std::string(27, ' ') + "- ";
  expectInOrder(lines, {"*  *****INPUTS", "*          RECFM-   BLK-      LRECL-      LABEL-         (SEQ)",
                        "*  *****OUTPUTS", "*  *****UPDATES", "*  *****REPORTS", "*  *****SORTS",
                        "*  ABRSO SORT OF SALES", "*  *****PROCEDURES", procedure + "MAIN-LINE",
                        procedure + "B200-CHECK", "*     END REMARKS. */", " ENVIRONMENT DIVISION."});
}

TEST(FileStepsGeneration, ReportFdAndSortSd) {
  TempDir dir;
  const auto lines = generated(dir);
  // batch OS: the report's FD heads, then the sort file's SD
  expectInOrder(lines, {" FILE SECTION.", " FD", "     RECORDING MODE F", "     BLOCK CONTAINS 0 CHARACTERS",
                        "     LABEL RECORDS ARE OMITTED.", " SD  .", " WORKING-STORAGE SECTION."});
}

}  // namespace
}  // namespace vrx::test
