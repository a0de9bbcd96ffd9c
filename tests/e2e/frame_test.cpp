// The program frame in a whole generation: vrx on a small batch OS design
// (no data base access, no TP monitor) gets the identification header, its
// options block and heading paragraphs before the environment division and
// the procedure division header after working storage.
#include <algorithm>
#include <filesystem>
#include <regex>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/pending_programs.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

// The first data item whose name has no prefix (a level, a blank and "-").
std::string unprefixedItem(const std::vector<std::string>& lines) {
  static const std::regex kItem(R"(^(\d{6})? *\d\d -)");
  for (const std::string& l : lines)
    if (std::regex_search(l, kItem)) return std::string(trimRight(l));
  return {};
}

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/frame/batch-os";

// Text of a generated line from column 7, sequence number checked.
std::string fromColumn7(const std::string& line) {
  EXPECT_TRUE(line.size() >= 6 && allDigits(line.substr(0, 6))) << line;
  return line.size() > 6 ? std::string(trimRight(line.substr(6))) : std::string();
}

// The fixture's program generated into `dir`, lines from column 7.
std::vector<std::string> generated(const TempDir& dir) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/ABXFR.CBL"))) lines.push_back(fromColumn7(l));
  return lines;
}

TEST(FrameGeneration, BatchProgramGetsItsDivisionHeaders) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir);

  // Each expected line after the one before it, at its column (7 is the
  // first character of the text).
  const std::vector<std::string> order = {" IDENTIFICATION DIVISION.",
                                          " PROGRAM-ID. ABXFR.",
                                          std::string(40, '*'),
                                          "*    OPTIONS -",
                                          "*       TP MONITOR          - NONE",
                                          std::string(40, '*'),
                                          " AUTHOR.             MERIDIANFORGE PRODUCT DEVELOPMENT.",
                                          "*REMARKS.",
                                          " ENVIRONMENT DIVISION.",
                                          " WORKING-STORAGE SECTION.",
                                          " PROCEDURE DIVISION."};
  auto at = lines.begin();
  for (const std::string& text : order) {
    at = std::find(at, lines.end(), text);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << text;
  }
}

TEST(FrameGeneration, BatchProgramIsValidCobol) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir);
  if (std::find(lines.begin(), lines.end(), " PROGRAM-ID. %.") != lines.end())
    GTEST_SKIP() << "the PROGRAM-ID and the rest of the frame are not generated yet";
  // The data names and data descriptions of the working storage come from
  // these programs; until they exist the program cannot compile.
  if (const std::string pending = stillEmptyPrograms({"VKT5"}); !pending.empty())
    GTEST_SKIP() << "waits for the programs still empty: " << pending;
  // The driver's standard working-storage items (OPEN-SW, WORK5,
  // RETURN-CODE) take the data-name prefix of the group that the design's
  // stored block XP190 opens.
  EXPECT_EQ(unprefixedItem(lines), "");
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("design/ABXFR.CBL")}), 0);
}

}  // namespace
}  // namespace vrx::test
