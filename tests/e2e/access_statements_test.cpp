// Access statements in a whole generation: vrx on a batch design with an
// indexed VSAM unit ABGVS (kind VI, key record ABGVS-CUST-KEY marked "*")
// that the main procedure finds and adds by key, once without and once
// with a second operand. Each statement hands its access paragraph the routine
// code and the set name, and performs the G-ACC- paragraph the program
// declares for a keyed file. A second design loops over a relational
// table with FIND ALL, EXIT ALL and END ALL.
#include <algorithm>
#include <fstream>
#include <regex>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/access-statements";

class AccessStatementsGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
    ASSERT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
    ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
    source = files::readLines(dir.file("design/ABXAK.CBL"));
    for (const std::string& l : source) texts.emplace_back(l.size() > 7 ? trim(std::string_view(l).substr(7)) : "");
    const auto open = std::find(texts.begin(), texts.end(), "MAIN-LINE-010.");
    const auto exit = std::find(texts.begin(), texts.end(), "MAIN-LINE-EXIT. EXIT.");
    ASSERT_NE(open, texts.end());
    ASSERT_NE(exit, texts.end());
    first = static_cast<std::size_t>(open - texts.begin()) + 1;  // 1-based line numbers
    last = static_cast<std::size_t>(exit - texts.begin()) + 1;
  }
  // The main procedure's statements, comment lines left out.
  std::vector<std::string> mainStatements() const {
    std::vector<std::string> out;
    for (std::size_t n = first; n < last - 1; ++n)
      if (source[n].size() > 6 && source[n][6] != '*') out.push_back(texts[n]);
    return out;
  }
  TempDir dir;
  std::vector<std::string> source, texts;
  std::size_t first = 0, last = 0;
};

TEST_F(AccessStatementsGeneration, EachAccessHandsItsParagraphRoutineAndSetName) {
  const std::vector<std::string> expected = {
      // FIND KEY without a second operand: the key record's name is the set
      "MOVE 0001 TO ABWAK-DL1-FAILURE.", "MOVE 'FK' TO DMSXX-ROUTINE.",
      "MOVE 'ABGVS-CUST-KEY      ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABGVS.",
      "MOVE 0002 TO ABWAK-DL1-FAILURE.", "MOVE 'FK' TO DMSXX-ROUTINE.",
      "MOVE 'ABGVS-NAME-KEY      ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABGVS.",
      // ADD KEY of a keyed file: the access paragraph, never G-PUT-
      "MOVE 0003 TO ABWAK-DL1-FAILURE.", "MOVE 'AK' TO DMSXX-ROUTINE.",
      "MOVE 'ABGVS-CUST-KEY      ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABGVS.",
      "MOVE 0004 TO ABWAK-DL1-FAILURE.", "MOVE 'AK' TO DMSXX-ROUTINE.",
      "MOVE 'ABGVS-NAME-KEY      ' TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABGVS."};
  EXPECT_EQ(mainStatements(), expected);
  // The paragraph performed is one the program declares.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "G-ACC-ABGVS SECTION."), texts.end());
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("G-PUT-") != t.npos; }),
            0);
}

// The checker reports nothing on a line of the main procedure.
TEST_F(AccessStatementsGeneration, MainProcedureChecksClean) {
  const std::string listing = dir.file("cobc.txt");
  const int rc = process::run({"/bin/sh", "-c",
                                "/usr/bin/cobc -fsyntax-only -std=ibm '" + dir.file("design/ABXAK.CBL") + "' > '" +
                                    listing + "' 2>&1"});
  ASSERT_TRUE(rc == 0 || rc == 1) << "cobc did not run: " << rc;
  const std::regex at(R"(ABXAK\.CBL:(\d+): error)");
  std::vector<std::string> inMain;
  for (const std::string& line : files::readLines(listing)) {
    std::smatch m;
    if (!std::regex_search(line, m, at)) continue;
    const std::size_t n = std::stoul(m[1].str());
    if (n >= first && n <= last) inMain.push_back(line);
  }
  EXPECT_TRUE(inMain.empty()) << ::testing::PrintToString(inMain);
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// A FIND ALL loop over the relational table ABGTV (kind TV, data base DB2):
// FIND ALL and END ALL expand the design's stored blocks XP641 and XP643;
// EXIT ALL closes the FIND ALL's cursor and goes back to the loop's start,
// numbered by the FIND ALL.
TEST(FindAllGeneration, BlocksAndExitOfTheLoop) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", std::string(VRX_SOURCE_DIR) + "/tests/fixtures/find-all", dir.file("design")}),
            0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> statements;
  bool inMain = false;
  for (const std::string& l : files::readLines(dir.file("design/ABXTV.CBL"))) {
    const std::string t(l.size() > 6 ? trim(std::string_view(l).substr(6)) : "");
    if (t == "MAIN-LINE-010.") inMain = true;
    else if (t == "MAIN-LINE-EXIT. EXIT.") inMain = false;
    else if (inMain && !t.empty() && t[0] != '*') statements.push_back(t);
  }
  EXPECT_EQ(statements,
            (std::vector<std::string>{"MOVE 'FA' TO DMSXX-ROUTINE.", "MOVE 'CLOSE' TO ABGTV-CUSTOMER.",
                                      "GO TO FIND-ALL-0002-START.", "MOVE 'EA' TO DMSXX-ROUTINE."}));
}

}  // namespace
}  // namespace vrx::test
