// Whole documentation runs through build/bin/vrx document: the definition
// forms of reports, files and programs and the data dictionary as the
// manual shows them.
#include <cstdlib>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

std::vector<std::string> manualOf(const TempDir& dir) {
  std::vector<std::string> lines = files::readLines(dir.file("run/MANUAL.PRN"));
  for (auto& l : lines) l = std::string(trimRight(l));
  return lines;
}

bool has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string field(std::string_view caption, std::string_view value) {
  std::string l = " " + std::string(caption);
  l.resize(25, ' ');
  return std::string(trimRight(l + std::string(value)));
}

class DocumentForms : public ::testing::Test {
 protected:
  DocumentForms() { setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1); }
  ~DocumentForms() override { unsetenv("VRX_CLOCK"); }
  TempDir dir;
};

TEST_F(DocumentForms, ReportFileProgramAndElementPages) {
  ASSERT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "document",
                          std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/forms-system", "--output",
                          dir.file("run")}),
            0);
  const auto p = manualOf(dir);
  // the report page
  EXPECT_TRUE(has(p, " . ORDRP - ORDER REPORT"));
  EXPECT_TRUE(has(p, " NARRATIVE  ---------<B1>"));
  EXPECT_TRUE(has(p, field("USERS NAME  --------<C1>", "ORDREP01")));
  EXPECT_TRUE(has(p, field("FREQUENCY  ---------<K1>", "DAILY")));
  EXPECT_TRUE(has(p, field("SEQUENCE  ----------<G1>", "")));
  // the file page: its narrative is the report's, its FCT entry
  EXPECT_TRUE(has(p, " . CUSTF - CUSTOMER FILE"));
  EXPECT_TRUE(has(p, field("FCT REQUIREMENT  -------", "DFHFCT TYPE=DATASET,")));
  EXPECT_TRUE(has(p, field("", "DATASET=CUSTF,")));
  EXPECT_TRUE(has(p, field("", "ACCMETH=(VSAM,ESDS),")));
  // the program page: the file list with the file's title, the CICS entries
  EXPECT_TRUE(has(p, " . ORDPG - ORDER PROGRAM"));
  EXPECT_TRUE(has(p, field("INPUT FILE(S)  -----<A2>", "CUSTF    - CUSTOMER FILE")));
  EXPECT_TRUE(has(p, field("", "TRANSID=OR01,")));
  EXPECT_TRUE(has(p, field("", "PROGRAM=ORDPGM1,")));
  EXPECT_TRUE(has(p, " INTERNAL SORTS ---------"));
  // the data dictionary
  EXPECT_TRUE(has(p, " SECTION XIII. - DATA DICTIONARY"));
  EXPECT_TRUE(has(p, field("USE  ---------------<D1>", "P (PACKED, SIGNED)")));
  EXPECT_TRUE(has(p, field("DEFAULT VALUE  -----<D5>", "ZEROS")));
}

}  // namespace
}  // namespace vrx::test
