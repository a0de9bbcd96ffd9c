// The driver's own file lines in a whole generation: vrx on a batch design
// with an input file (group ABGIN, no P1 option: a sequential file), a
// report (ABHSA), a sort file (ABRSO, over the input) and two procedures.
// The file resolvers name each file by its prefixes: the input's J prefix
// ABJIN, the report's K prefix ABKSA, the sort file's R name ABRSO.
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
  expectInOrder(lines, {"*  *****INPUTS", "*  ABGIN   RECFM-   BLK-      LRECL-      LABEL-         (SEQ)",
                        "*        CUSTOMER INPUT", "*  *****OUTPUTS", "*  *****UPDATES", "*  *****REPORTS",
                        "*  *****SORTS", "*  ABRSO", "*  *****PROCEDURES", procedure + "MAIN-LINE",
                        procedure + "B200-CHECK", "*     END REMARKS. */", " ENVIRONMENT DIVISION."});
}

TEST(FileStepsGeneration, ReportFdAndSortSd) {
  TempDir dir;
  const auto lines = generated(dir);
  // batch OS: the report's FD heads, then the sort file's SD
  expectInOrder(lines, {" FILE SECTION.", " FD  ABJIN", " FD  ABKSA", "     RECORDING MODE F",
                        "     BLOCK CONTAINS 0 CHARACTERS", "     LABEL RECORDS ARE OMITTED.", " SD  ABRSO.",
                        " WORKING-STORAGE SECTION."});
}

}  // namespace
}  // namespace vrx::test
