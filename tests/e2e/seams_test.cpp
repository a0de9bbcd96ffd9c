// Whole generations of programs whose faults lie between two generators:
// an ISPF dialog with a panel, whose receive section performs the panel's
// reset section.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VRX_SOURCE_DIR) / "tests" / "fixtures";

// The design of `fixture` with `cards` added to its control cards, imported
// and generated; the program's lines from column 7 on (blank for short
// lines), trailing blanks dropped.
std::vector<std::string> generated(const TempDir& dir, const std::string& fixture, const std::string& program,
                                   const std::vector<std::string>& cards) {
  const fs::path text = dir.path() / "text";
  fs::create_directories(text);
  for (const auto& e : fs::directory_iterator(kFixtures / fixture)) fs::copy_file(e.path(), text / e.path().filename());
  {
    std::ofstream jllxx(text / "JLLXX.TXT", std::ios::app);
    for (const std::string& card : cards) jllxx << card << "\n";
  }
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", text.string(), dir.file("design")}), 0);
  process::run({vrx, "generate", dir.file("design")});
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/" + program + ".CBL")))
    lines.emplace_back(l.size() > 6 ? std::string(trimRight(std::string_view(l).substr(6))) : "");
  return lines;
}

std::string trimmed(const std::string& line) { return std::string(trim(line)); }

// The procedure names a program defines: sections and paragraphs begin in
// area A (column 8) and end with a period.
std::set<std::string> procedureNames(const std::vector<std::string>& lines) {
  std::set<std::string> names;
  bool procedure = false;
  for (const std::string& l : lines) {
    if (l.rfind(" PROCEDURE DIVISION", 0) == 0) procedure = true;
    if (!procedure || l.size() < 2 || l[0] != ' ' || l[1] == ' ' || l[1] == '*') continue;
    const std::string text = trimmed(l);
    const std::string name = text.substr(0, text.find_first_of(" ."));
    names.insert(name);
  }
  return names;
}

// Every PERFORM of the program names a section or paragraph it writes,
// and each panel gets its clear, reset and clear-occurs sections once.
TEST(IspfDialogWithPanel, EveryPerformedSectionIsWritten) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, "seams/ispf-panel", "ABXIS", {});
  ASSERT_FALSE(lines.empty());
  const std::set<std::string> names = procedureNames(lines);
  std::vector<std::string> missing;
  bool performsReset = false;
  for (const std::string& l : lines) {
    const std::string text = trimmed(l);
    if (text.rfind("PERFORM ", 0) != 0) continue;
    std::string target = text.substr(8);
    target = target.substr(0, target.find_first_of(" ."));
    performsReset = performsReset || target == "G-RESET-ABCPN";
    if (!names.contains(target)) missing.push_back(target);
  }
  EXPECT_TRUE(performsReset);
  std::string all;
  for (const std::string& m : missing) all += " " + m;
  EXPECT_TRUE(missing.empty()) << "performed, not written:" << all;
  for (const char* header : {" G-CLEAR-ABCPN SECTION.", " G-RESET-ABCPN SECTION.", " G-CLEAR-OCCURS-ABCPN SECTION."})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), header), 1) << header;
}

}  // namespace
}  // namespace vrx::test
