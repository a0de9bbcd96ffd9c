// A whole documentation run through build/bin/vrx document with the code
// of every program asked for ("X" card "M"): the enriched printout of a
// program with X4 lines, the native printout of one with X3 lines only,
// and their contents entries.
#include <algorithm>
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

// A printout line as its columns give it, after the manual's carriage
// control character.
std::string at(std::initializer_list<std::pair<std::size_t, std::string_view>> parts) {
  std::string l(" ");
  for (const auto& [column, text] : parts) {
    if (l.size() < column + text.size()) l.resize(column + text.size(), ' ');
    l.replace(column, text.size(), text);
  }
  return std::string(trimRight(l));
}

// The lines that follow `first`, as many as `want` holds.
std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& first, std::size_t n) {
  const auto it = std::find(lines.begin(), lines.end(), first);
  if (it == lines.end()) return {};
  return std::vector<std::string>(it, it + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, lines.end() - it)));
}

class DocumentCode : public ::testing::Test {
 protected:
  DocumentCode() { setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1); }
  ~DocumentCode() override { unsetenv("VRX_CLOCK"); }
  TempDir dir;
};

TEST_F(DocumentCode, EnrichedAndNativePrintouts) {
  ASSERT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "document",
                          std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/code-printout", "--output",
                          dir.file("run")}),
            0);
  const auto p = manualOf(dir);
  const std::string rule = " " + std::string(80, '-');
  const std::string divider = " " + std::string(202, '-');
  // ENRPG has X4 lines: the enriched printout, its X3 line not shown
  const std::string caption = "      ENRICHED SYNTAX";
  EXPECT_EQ(from(p, caption, 8),
            (std::vector<std::string>{
                caption,
                rule,
                at({{9, "        THE FOLLOWING CODE IS IN ENRICHED SYNTAX"}, {75, "00000"}}),
                divider,
                at({{9, "MAIN-LINE SECTION."}, {83, "SECTION  MAIN-LINE"}}),
                at({{9, "PERFORM READ-ORDER"}, {83, "PERFORM  READ-ORDER"}}),
                at({{9, "EXEC SQL"}, {83, "TARVO DB2 RDBMS DIRECT CALL (START)"}}),
                at({{9, "END SQL"}, {83, "TARVO DB2 RDBMS DIRECT CALL (END)"}}),
            }));
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const std::string& l) { return l.find("NOT-PRINTED") != l.npos; }),
            0);
  // NATPG: the native printout with type, kind and number columns
  const std::string ruler = at({{1, "1"}, {9, "9"}, {11, "11"}, {41, "41"}, {56, "56"}});
  EXPECT_EQ(from(p, ruler, 9),
            (std::vector<std::string>{
                ruler,
                rule,
                at({{1, "MX2"}, {9, "COPY ORDREC."}}),
                divider,
                at({{1, "MX3"}, {9, "SCMAIN-LINE"}, {75, "00000"}, {83, "SECTION  MAIN-LINE"}}),
                at({{1, "MX3"}, {9, "DOREAD-ORDER"}, {75, "00000"}, {83, "PERFORM  READ-ORDER"}}),
                divider,
                at({{1, "MX3"}, {9, "1 D"}, {41, "ORDER-LINE"}, {75, "00000"}, {83, "DETAIL   ORDER-LINE"}}),
                at({{1, "MX3"}, {9, "GOEND-RUN"}, {75, "00000"}, {83, "GO TO    END-RUN"}}),
            }));
  // each printout enters the contents under its program's page
  auto entry = [&](std::string_view title) {
    return std::count_if(p.begin(), p.end(), [&](const std::string& l) {
      return l.find(std::string(title) + " ....") != l.npos;
    });
  };
  EXPECT_EQ(entry("X4 PRINTOUT"), 1);
  EXPECT_EQ(entry("X3 PRINTOUT"), 1);
}

}  // namespace
}  // namespace vrx::test
