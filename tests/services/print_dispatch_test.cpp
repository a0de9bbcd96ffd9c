// Message printing, the unknown-request message and the set-up steps of
// every VKIO call.
#include <array>
#include <vector>

#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

class PrintAndDispatch : public VkioFilesTest {
 protected:
  void print(std::string_view text) {
    lk().set(MESSAGE_LINE, text);
    vkio("X1DISP");
  }
  // Every byte of the twelve records.
  std::array<std::vector<char>, 12> snapshot() {
    std::array<std::vector<char>, 12> out;
    for (int r = 1; r <= 12; ++r) {
      const Area a = records.record(static_cast<Rec>(r));
      out[r - 1].assign(a.begin(), a.end());
    }
    return out;
  }
};

TEST_F(PrintAndDispatch, UnknownRequestsPrintOneLineAndChangeNothingElse) {
  const std::string message = padded("INVALID I/O OPERATION - ABORTING VRXAG.", 80);
  const std::string_view unknown[] = {"XXXXXX", "      ", "G5XABC", "G5X  A", "G9X.  ", "gjlgad"};
  lk().set(PRINT_CONTROL, '1');
  vkio("XXXXXX");  // the one-time set-up steps run here
  std::vector<std::string> expected{"1" + message};
  for (const auto fn : unknown) {
    lk().set(FUNCTION_CODE, fn);
    const auto before = snapshot();
    EXPECT_EQ(callProgram("VKIO"), 0) << fn;
    expected.push_back("1" + message);
    auto after = snapshot();
    // what may change: MESSAGE-LINE and the print-file fields
    for (const Field& f : {MESSAGE_LINE, PRINT_LINE_COUNT, PRINT_OPEN_SW})
      std::copy_n(before[0].begin() + f.off, f.len, after[0].begin() + f.off);
    EXPECT_TRUE(before == after) << fn;
    EXPECT_EQ(lk().text(MESSAGE_LINE), message);
  }
  // On disk the record's trailing blanks are dropped; it is PRINT-CONTROL,
  // the 80-character message and 52 blanks.
  for (auto& line : expected) line = std::string(trimRight(line));
  EXPECT_EQ(printed(), expected);
  EXPECT_EQ(lk().num(PRINT_LINE_COUNT), static_cast<long long>(expected.size()));
}

TEST_F(PrintAndDispatch, KnownRequestsPrintNoMessage) {
  for (const auto fn : {"G5X   ", "G9X   ", "RJLJX4", "JLJCX4", "JLJX4O", "WJLJAS", "GQUAL "}) {
    lk().set(FUNCTION_CODE, fn);
    callProgram("VKIO");
  }
  for (const auto& line : printed()) EXPECT_EQ(line.find("INVALID I/O OPERATION"), std::string::npos);
}

TEST_F(PrintAndDispatch, PrintFileOpensOnFirstUseAndClosesOnRequest) {
  lk().set(PRINT_CONTROL, ' ');
  print(std::string(80, 'M'));
  print("SECOND");
  EXPECT_EQ(printed(), (std::vector<std::string>{" " + std::string(80, 'M'), " SECOND"}));
  EXPECT_EQ(lk().num(PRINT_LINE_COUNT), 2);

  lk().set(PRINT_CLOSE_SW, 'C');
  print("NOT PRINTED");
  EXPECT_EQ(lk().text(PRINT_OPEN_SW), " ");
  // PRINT-CLOSE-SW stays "C": the next request opens and closes again and
  // the lines already printed stay in the file
  print("NOT PRINTED EITHER");
  EXPECT_EQ(lk().text(PRINT_OPEN_SW), " ");
  EXPECT_EQ(lk().text(PRINT_CLOSE_SW), "C");
  EXPECT_EQ(printed(), (std::vector<std::string>{" " + std::string(80, 'M'), " SECOND"}));
}

TEST_F(PrintAndDispatch, CloseRequestOnAFreshRunLeavesAnEmptyPrintFile) {
  lk().set(PRINT_CLOSE_SW, 'C');
  print("NOTHING");
  EXPECT_TRUE(std::filesystem::exists(printPath()));
  EXPECT_TRUE(printed().empty());
}

TEST_F(PrintAndDispatch, PrintFileThatCannotBeOpenedEndsTheRun) {
  lk().set(PATH_PRINT, "");
  EXPECT_EXIT(print("MESSAGE"), ::testing::ExitedWithCode(2),
              "VRX FILE ERROR: OPEN of the print file \\(PATH-PRINT is blank\\) ended with status 35");
  lk().set(PATH_PRINT, dir.file("NO-FOLDER/PRINT.LST"));
  EXPECT_EXIT(print("MESSAGE"), ::testing::ExitedWithCode(2),
              "VRX FILE ERROR: OPEN of .*NO-FOLDER/PRINT\\.LST ended with status 35");
}

TEST_F(PrintAndDispatch, SourceDirectoryEndsAtTheLastSeparator) {
  struct Case {
    std::string_view sourcePath, directory;
  };
  const Case cases[] = {
      {"C:\\WORK\\SRC\\PROG1.CBL", "C:\\WORK\\SRC\\"},
      {"/home/user/src.d/PROG1.CBL", "/home/user/src.d/"},
      {"PROG1.CBL", "AS THE DRIVER SET IT"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();  // the step runs at the first call of a load
    lk().set(SOURCE_PATH, c.sourcePath);
    lk().set(SOURCE_DIRECTORY, "AS THE DRIVER SET IT");
    lk().setNum(FRAME_RUN_COUNT, 0);
    vkio("XXXXXX");
    EXPECT_EQ(lk().text(SOURCE_DIRECTORY), padded(c.directory, 88)) << c.sourcePath;
    EXPECT_EQ(lk().num(FRAME_RUN_COUNT), 28);
    // later calls leave it
    lk().set(SOURCE_PATH, "/other/PROG2.CBL");
    vkio("XXXXXX");
    EXPECT_EQ(lk().text(SOURCE_DIRECTORY), padded(c.directory, 88));
  }
}

TEST_F(PrintAndDispatch, EveryCallBlanksTheSpeedTableSwitch) {
  lk().set(SPEED_TABLE_SW, 'X');
  vkio("G9X   ");
  EXPECT_EQ(lk().text(SPEED_TABLE_SW), " ");
}

}  // namespace
}  // namespace vrx::test
