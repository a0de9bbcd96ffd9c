// The IDMS binds of a batch program in a whole generation: vrx on a design
// whose stored options name the data base IDMS and whose one data-base
// record ABLCU binds as CUSTOMER. After each BIND the error test performs
// the error paragraph alone, never a THRU range ending in the data name the
// test's MOVE left behind.
#include <algorithm>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/idms-binds";

TEST(IdmsBindsGeneration, ErrorTestPerformsTheErrorParagraph) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> texts;
  for (const std::string& l : files::readLines(dir.file("design/ABXID.CBL")))
    texts.emplace_back(l.size() > 7 ? trim(std::string_view(l).substr(7)) : "");
  for (const char* bind : {"BIND RUN-UNIT.", "BIND CUSTOMER."}) {
    const auto at = std::find(texts.begin(), texts.end(), bind);
    ASSERT_LE(at + 4, texts.end()) << bind;
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 4),
              (std::vector<std::string>{"IF ERROR-STATUS NOT = ZEROS", "MOVE ERROR-STATUS TO DMSXX-RETURN-CODE-X",
                                        "PERFORM G-ACC-ERRORS."}))
        << bind;
  }
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find(" THRU ") != t.npos; }),
            0);
}

}  // namespace
}  // namespace vrx::test
