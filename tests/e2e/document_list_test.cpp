// A whole documentation run with the extended where-used list: the
// references the scan filed come back sorted as the list's name and usage
// lines, and the index lists the chapters' entries with the list's page.
#include <cstdlib>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

std::string at(std::size_t column, std::string_view text, std::string line = {}) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
  return line;
}

TEST(DocumentLists, TheExtendedWhereUsedListAndTheIndexPrintFromTheirSortedWorkFiles) {
  TempDir dir;
  setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1);
  const int status =
      process::run({std::string(VRX_BIN_DIR) + "/vrx", "document",
                    std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/extended-where-used", "--output",
                    dir.file("run")});
  unsetenv("VRX_CLOCK");
  ASSERT_EQ(status, 0);

  // manual lines as their columns give them (a record is a space and the line)
  std::vector<std::string> lines;
  for (const auto& r : files::readLines(dir.file("run/MANUAL.PRN")))
    lines.push_back(r.empty() ? r : std::string(trimRight(r.substr(1))));
  auto find = [&](std::string_view line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return lines.size();
  };

  // The program's coded line moves ORDER-TOTAL to DAY-TOTAL: the names come
  // in name order, each with its object, title and usage.
  const std::size_t first = find("   1. DAY-TOTAL");
  ASSERT_LT(first + 6, lines.size());
  const std::string object = at(13, "- ORDER PROGRAM", at(7, "ORDPG"));
  EXPECT_EQ(lines[first + 2].substr(0, 71), at(70, "MV", at(50, "ALTERED ", object)));
  EXPECT_EQ(lines[first + 2].substr(72, 11), "ORDER-TOTAL");
  EXPECT_EQ(lines[first + 4], "   2. ORDER-TOTAL");
  EXPECT_EQ(lines[first + 6].substr(0, 71), at(70, "MV", at(50, "USED    ", object)));
  EXPECT_EQ(lines[first + 6].substr(78), "DAY-TOTAL");

  // the index: the where-used list's page under its letter
  const std::size_t index = find(". INDEX");
  ASSERT_LT(index, lines.size());
  const std::size_t divider = find(at(25, "- W -"), index);
  // the entry follows its letter, on the next page when the page ended there
  std::size_t e = divider + 1;
  while (e < lines.size() && lines[e].rfind("WHERE-USED LIST", 0) != 0) ++e;
  ASSERT_LT(e, lines.size());
  const std::string& entry = lines[e];
  ASSERT_EQ(entry.size(), 65u);
  EXPECT_EQ(entry.substr(0, 17), "WHERE-USED LIST .");
  EXPECT_EQ(entry.substr(17, 41), std::string(41, '.'));
  EXPECT_NE(entry.substr(60, 5).find_first_not_of(' '), std::string::npos);

  // the work file is read back once for the sort
  std::vector<std::string> m = files::readLines(dir.file("run/JLJA3.FIL"));
  for (auto& l : m) l = std::string(trimRight(l));
  EXPECT_EQ(std::count(m.begin(), m.end(), " JLJAM OPEN FOR INPUT"), 1);
}

}  // namespace
}  // namespace vrx::test
