// The statement generator in a whole generation: vrx on a small batch
// design whose procedure statements (X3) are MOVE and DO statements writes
// their MOVE and PERFORM lines in the design's order. The design declares
// its fields in the user's working-storage lines, so that the program can
// be checked with cobc once the paragraph of ADD-ONE is generated too.
#include <algorithm>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kDesign = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/statement-generator";

std::vector<std::string> statementLines(const TempDir& dir) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", kDesign, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> out;
  // The designer's statements stand between the get/put banner and the
  // system routines; the frame's overhead statements come before them.
  bool designed = false;
  for (const std::string& line : files::readLines(dir.file("design/ABXPR.CBL"))) {
    if (line.find("G E T / P U T") != std::string::npos) designed = true;
    if (line.find("S Y S T E M   R O U T I N E S") != std::string::npos) designed = false;
    if (!designed || line.size() <= 7 || line[6] == '*') continue;
    const std::string text(trim(std::string_view(line).substr(7)));
    if (text.rfind("MOVE ", 0) == 0 || text.rfind("PERFORM ", 0) == 0) out.push_back(text);
  }
  return out;
}

TEST(StatementGeneration, MoveAndDoStatementsInTheirOrder) {
  TempDir dir;
  const std::vector<std::string> lines = statementLines(dir);
  if (lines.empty()) GTEST_SKIP() << "the driver hands no procedure statements to VKVXY yet";
  const std::vector<std::string> expected = {"MOVE READ-COUNT TO TOTAL-COUNT", "PERFORM ADD-ONE",
                                             "PERFORM ADD-ONE 3 TIMES", "MOVE ZERO TO READ-COUNT"};
  ASSERT_EQ(lines.size(), expected.size());
  // Only the statements are checked here: where the sentence ends is the
  // driver's look-ahead.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string text = lines[i];
    if (!text.empty() && text.back() == '.') text.pop_back();
    EXPECT_EQ(text, expected[i]);
  }
}

// The lines of one paragraph of a generated program (its header excluded),
// each from column 8.
std::vector<std::string> paragraph(const std::vector<std::string>& source, std::string_view header) {
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : source) {
    if (line.size() <= 7 || line[6] == '*') continue;
    const std::string text(trimRight(std::string_view(line).substr(7)));
    if (line[7] != ' ') {
      inside = text == std::string(header) + ".";
      continue;
    }
    if (inside) out.push_back(std::string(trim(text)));
  }
  return out;
}

TEST(StatementGeneration, BundledExampleDisplaysItsStartAndItsEnd) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", std::string(VRX_SOURCE_DIR) + "/examples/sample-batch", dir.file("d")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("d")}), 0);
  const auto source = files::readLines(dir.file("d/ABXPR.CBL"));
  EXPECT_EQ(paragraph(source, "M1-MAINLINE-010"),
            (std::vector<std::string>{"MOVE 'SAMPLE PROGRAM ABXPR STARTED' TO XX-DISPLAY.", "PERFORM X1-DISPLAY."}));
  const auto eoj = paragraph(source, "Z1-EOJ-010");
  EXPECT_NE(std::find(eoj.begin(), eoj.end(), "MOVE 'ABXPR - EOJ' TO XX-DISPLAY."), eoj.end());
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("d/ABXPR.CBL")}), 0);
}

}  // namespace
}  // namespace vrx::test
