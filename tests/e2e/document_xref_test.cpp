// A whole documentation run with the extended where-used list: the
// cross-reference scan files the where-used records of a program's coded
// line to the JLJAM work file, which the run opens once and closes at its
// end, as its message file tells.
#include <cstdlib>
#include <filesystem>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

TEST(DocumentCrossReference, ScanOfACodedLineFilesItsNamesToTheWhereUsedWorkFile) {
  TempDir dir;
  setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1);
  const int status =
      process::run({std::string(VRX_BIN_DIR) + "/vrx", "document",
                    std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/extended-where-used", "--output",
                    dir.file("run")});
  unsetenv("VRX_CLOCK");
  ASSERT_EQ(status, 0);
  std::vector<std::string> m = files::readLines(dir.file("run/JLJA3.FIL"));
  for (auto& l : m) l = std::string(trimRight(l));
  EXPECT_EQ(std::count(m.begin(), m.end(), " JLJAM OPEN FOR OUTPUT"), 1);
  // both operands of the line: operand 1 and operand 2 each give an entry
  EXPECT_NE(std::find(m.begin(), m.end(), " JLJAM CLOSED - COUNT         2"), m.end());
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.back(), " VRXAC - EOJ.");
}

}  // namespace
}  // namespace vrx::test
