// The target words GJLGUX spells out from the codes of each JLJUX record.
#include <string>
#include <vector>

#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

TEST_F(VkioFilesTest, JljuxCodesBecomeTargetWords) {
  struct Case {
    const char* codes;  // record positions 33-40: TP monitor, database, system
    const char* tp;
    const char* db;
    const char* os;
  };
  const Case cases[] = {
      {"I1O", "IMS.  ", "DL1.", "OS."}, {"", "*     ", "*", ""},        {"C3D", "CICS. ", "DLIDB2.", "DOS."},
      {"N4", "NONE  ", "HLPIDB2.", ""}, {"*2DX", "*     ", "DB2.", ""},  // "D" followed by anything but
                                                                         // blanks
      {"Q9Z", "      ", "", ""},
  };
  std::vector<std::string> records;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    records.push_back(" " + padded("KEY" + std::to_string(i), 31) + padded(cases[i].codes, 8) +
                      std::string(91, ' '));
  writeDesign("JLJUX.FIL", records, 131, {1, 50});
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    position(JLGUX_START_SW, JLGUX_KEY, "KEY" + std::to_string(i), "GJLGUX");
    EXPECT_EQ(lk().text(UX_TP_MONITOR_WORD), c.tp) << c.codes;
    EXPECT_EQ(lk().text(UX_DATABASE_WORD), padded(c.db, 30)) << c.codes;
    EXPECT_EQ(lk().text(UX_SYSTEM_WORD), padded(c.os, 30)) << c.codes;
  }
}

}  // namespace
}  // namespace vrx::test
