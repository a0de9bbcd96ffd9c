// An IDMS batch program in a whole generation: vrx on a design whose
// stored options name the data base IDMS and whose one data-base record
// ABLCU binds as CUSTOMER. After each BIND the error test performs the
// error paragraph alone, never a THRU range ending in the data name the
// test's MOVE left behind. The main procedure finds the record by key
// (the qualifier CALC) and next within a set.
#include <algorithm>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/idms-batch";

std::vector<std::string> generated(const TempDir& dir) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> texts;
  for (const std::string& l : files::readLines(dir.file("design/ABXID.CBL")))
    texts.emplace_back(l.size() > 6 ? trim(std::string_view(l).substr(6)) : "");
  return texts;
}

TEST(IdmsBatchGeneration, ErrorTestPerformsTheErrorParagraph) {
  TempDir dir;
  const std::vector<std::string> texts = generated(dir);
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

// Each access moves the routine, the qualifier word as IDMS command and the
// set (20 quoted characters, blank without a second operand), and performs
// the record's access paragraph.
TEST(IdmsBatchGeneration, AccessStatementsMoveCommandAndSet) {
  TempDir dir;
  const std::vector<std::string> texts = generated(dir);
  const auto at = std::find(texts.begin(), texts.end(), "MAIN-LINE-010.");
  const auto end = std::find(at, texts.end(), "MAIN-LINE-EXIT. EXIT.");
  std::vector<std::string> statements;
  for (auto t = at + 1; t < end; ++t)
    if (!t->empty() && (*t)[0] != '*') statements.push_back(*t);
  EXPECT_EQ(statements, (std::vector<std::string>{
                            "MOVE 0003 TO ABWID-DL1-FAILURE.", "MOVE 'FK' TO DMSXX-ROUTINE.",
                            "MOVE 'CALC                ' TO DMSXX-COMMAND.",
                            "MOVE '                    ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABLCU.",
                            "MOVE 0004 TO ABWID-DL1-FAILURE.", "MOVE 'FN' TO DMSXX-ROUTINE.",
                            "MOVE '                    ' TO DMSXX-COMMAND.",
                            "MOVE 'CUST-REGION         ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABLCU."}));
}

}  // namespace
}  // namespace vrx::test
