// The driver's procedure steps in a whole generation through vrx: a batch
// design whose first card asks for the statement listing (column 15 "Y")
// and which has one sort with two keys and an input file. Only the lines
// the driver puts itself are checked: the "* " listing line before each
// statement, the SORT statement with its key and procedure lines, and the
// one GOBACK of the end-of-job section.
#include <algorithm>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kDesign = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/procedure-steps";

TEST(ProcedureSteps, ListingSortStatementAndGoback) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", kDesign, dir.file("design")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  const std::vector<std::string> source = files::readLines(dir.file("design/ABXPR.CBL"));

  // Statement listing: a comment line (column 7) right before the
  // statement's own lines.
  std::vector<std::string> listing;
  for (const std::string& line : source)
    if (line.size() > 10 && line.compare(6, 4, "* M ") == 0)
      listing.emplace_back(trimRight(std::string_view(line).substr(6)));
  EXPECT_EQ(listing, (std::vector<std::string>{"* " + padded("M READ-COUNT", 32) + "TOTAL-COUNT",
                                               "* " + padded("M ZERO", 32) + "READ-COUNT"}));

  std::vector<std::string> texts;
  for (const std::string& line : source)
    texts.emplace_back(line.size() > 7 ? trim(std::string_view(line).substr(7)) : "");
  auto sort = std::find(texts.begin(), texts.end(), "SORT ABXS1 ON");
  ASSERT_NE(sort, texts.end());
  EXPECT_EQ(
      std::vector<std::string>(sort, std::min(sort + 5, texts.end())),
      (std::vector<std::string>{"SORT ABXS1 ON", "ASCENDING  ABXS1-CUST-NO", "DESCENDING ABXS1-AMOUNT",
                                "INPUT PROCEDURE  Y1-INPUT-ABXS1", "OUTPUT PROCEDURE Y2-OUTPUT-ABXS1."}));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "GOBACK."), 1);
}

}  // namespace
}  // namespace vrx::test
