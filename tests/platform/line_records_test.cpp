// Whole-file records read, written and copied as a line-sequential
// files::File reads and writes them.
#include "platform/files/line_records.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

std::string bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(LineRecords, TheRecordsAndTheCopyAreThoseOfALineSequentialFile) {
  TempDir dir;
  const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
  // Carriage returns, a line longer than the record, trailing blanks, an
  // empty line and a last line without its newline.
  const char* kTexts[] = {"AB\r\nCD  \n", "123456789\n", "\n\nX", "", "ONE\nTWO\n"};
  for (const char* text : kTexts) {
    put(in, text);
    files::File file{files::Org::LineSequential, 6};
    ASSERT_TRUE(file.open(in, files::OpenMode::Input).ok()) << text;
    std::vector<std::string> want;
    char record[6];
    while (file.readNext(record).ok()) want.emplace_back(record, sizeof record);
    file.close();
    const auto got = files::readRecords(in, 6);
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(*got, want) << text;

    // The copy writes what a line-sequential output of those records writes.
    files::File written{files::Org::LineSequential, 6};
    ASSERT_TRUE(written.open(dir.file("want.txt"), files::OpenMode::Output).ok());
    for (auto r : want) written.write(r);
    written.close();
    ASSERT_TRUE(files::copyRecords(in, out, 6)) << text;
    EXPECT_EQ(bytes(out), bytes(dir.file("want.txt"))) << text;
    ASSERT_TRUE(files::writeRecords(out, want, 6)) << text;
    EXPECT_EQ(bytes(out), bytes(dir.file("want.txt"))) << text;
  }
}

TEST(LineRecords, AnInputThatCannotBeReadLeavesTheTargetAsItWas) {
  TempDir dir;
  const std::string out = dir.file("out.txt");
  put(out, "KEPT\n");
  EXPECT_FALSE(files::readRecords(dir.file("missing.txt"), 80));
  EXPECT_FALSE(files::readRecords(dir.path().string(), 80));  // a folder
  EXPECT_FALSE(files::copyRecords(dir.file("missing.txt"), out, 80));
  EXPECT_EQ(bytes(out), "KEPT\n");
  EXPECT_FALSE(files::writeRecords(dir.file("no-such-folder/out.txt"), {"A"}, 80));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

}  // namespace
}  // namespace vrx::test
