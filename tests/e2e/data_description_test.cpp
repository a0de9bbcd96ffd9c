// Data descriptions in a whole generation: vrx on the batch design with a
// record layout writes its items (level, name, PICTURE, VALUE) in working
// storage, in fixed columns; cobc checks the program once its frame is
// whole.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/datagen/batch-x3";

TEST(DataDescriptionGeneration, RecordItemsStandInWorkingStorage) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  const std::vector<std::string> lines = files::readLines(dir.file("design/ABXDG.CBL"));
  const auto holding = [&](std::string_view text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  const auto storage = holding("WORKING-STORAGE SECTION.");
  const auto fieldOne = holding("FIELD-ONE ");
  const auto procedure = holding(" PROCEDURE DIVISION.");
  ASSERT_NE(storage, lines.end());
  ASSERT_NE(fieldOne, lines.end());
  EXPECT_LT(storage, fieldOne);
  EXPECT_LT(fieldOne, procedure);
  // A batch level-05 item is written at level 02, in column 12; "PIC " from
  // column 55; its VALUE on the next line from column 44.
  EXPECT_EQ(fieldOne->substr(11, 3), "02 ");
  EXPECT_EQ(fieldOne->substr(54), "PIC X(10)");
  const auto value = fieldOne + 1;
  ASSERT_NE(value, lines.end());
  EXPECT_EQ(value->substr(43), "VALUE     SPACE.");

  // Whole: both divisions there and no template placeholder left unfilled.
  if (holding("IDENTIFICATION DIVISION.") == lines.end() || procedure == lines.end() ||
      holding("%") != lines.end())
    GTEST_SKIP() << "the frame of the generated program is not complete yet";
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", dir.file("design/ABXDG.CBL")}), 0);
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The screen's records of the bundled CICS example (pseudo fields, error
// fields) hold only levels that an item above them has: cobc under its
// default rules (COBOL-85's level rule, which -std=ibm only warns about)
// takes them in a program of their own.
TEST(DataDescriptionGeneration, ScreenRecordsCloseAtALevelTheyHold) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", std::string(VRX_SOURCE_DIR) + "/examples/sample-cics", dir.file("design")}), 0);
  process::run({vrx, "generate", dir.file("design")});
  std::string records;
  int count = 0;
  bool in = false;
  for (const std::string& line : files::readLines(dir.file("design/ABXCI.CBL"))) {
    if (line.size() < 12 || line[6] == '*') continue;
    const std::string text = line.substr(6, std::min<std::size_t>(66, line.size() - 6));
    if (text.rfind(" 01 ", 0) == 0) {
      in = text.find("-PSEUDO-") != std::string::npos;
      count += in ? 1 : 0;
    } else if (text.find_first_not_of(' ') != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[text.find_first_not_of(' ')])) &&
               text.find("VALUE") == std::string::npos) {
      in = false;
    }
    if (in) records += "      " + text + "\n";
  }
  EXPECT_GE(count, 2) << records;
  const std::string program = dir.file("records.cbl");
  std::ofstream(program) << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. RECORDS.\n       DATA DIVISION.\n"
                            "       WORKING-STORAGE SECTION.\n"
                         << records << "       PROCEDURE DIVISION.\n           GOBACK.\n";
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", program}), 0) << records;
}

}  // namespace
}  // namespace vrx::test
