// A whole documentation run whose cover text uses the narrative commands:
// the title page prints it through the narrative text printer.
#include <cstdlib>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// The column counts the blanks put before the text, so at(3, "X") sets X in the fourth position.
// Nothing is added on the right, which lets the result equal a printed line whose trailing blanks
// were dropped.
std::string at(std::size_t column, std::string_view text) {
  return std::string(column, ' ') + std::string(text);
}

TEST(NarrativeDocument, CoverTextCommandsPrintByTheirColumns) {
  TempDir dir;
  setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1);
  const int status = process::run({std::string(VRX_BIN_DIR) + "/vrx", "document",
                                   std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/narrative-text",
                                   "--output", dir.file("run")});
  // Cleared before the status is asserted: a failed ASSERT returns from the test at once and would
  // leave the fixed clock set for later tests in the same process.
  unsetenv("VRX_CLOCK");
  ASSERT_EQ(status, 0);
  std::vector<std::string> lines = files::readLines(dir.file("run/MANUAL.PRN"));
  // Trailing blanks are dropped here, so the expected lines below must not end in blanks either.
  for (auto& l : lines) l = std::string(trimRight(l));

  const auto title = std::find(lines.begin(), lines.end(), "  TITLE: NARRATIVE SAMPLE SYSTEM");
  ASSERT_NE(title, lines.end());
  // The cover starts two lines below the title line and is cut at 22 lines or at the end of the
  // file. The expected text has 11 lines plus the 10 banner rows, so a 22nd line is not compared.
  const std::vector<std::string> cover(title + 2, std::min(lines.end(), title + 2 + 22));
  // Boxes and table share this width of 64: the note's 13 characters and 51 blanks fill it between
  // the brackets, and the table row comes to 19 + 20 + 24 characters and a closing bar.
  const std::string rule(64, '-');
  // the banner "AM1-": rows of the four glyphs, eleven columns each
  const std::string_view glyphs[10][4] = {
      {"   ***     ", "*       *  ", "      *    ", "           "},
      {"  *****    ", "**     **  ", "     **    ", "           "},
      {" **   **   ", "***   ***  ", "    ***    ", "           "},
      {"**     **  ", "**** ****  ", "     **    ", "           "},
      {"**     **  ", "** *** **  ", "     **    ", " *******   "},
      {"*********  ", "**  *  **  ", "     **    ", " *******   "},
      {"*********  ", "**     **  ", "     **    ", "           "},
      {"**     **  ", "**     **  ", "     **    ", "           "},
      {"**     **  ", "**     **  ", "   ******  ", "           "},
      {"**     **  ", "**     **  ", "   ******  ", "           "},
  };
  std::vector<std::string> banner;
  for (const auto& row : glyphs) {
    std::string line;
    for (std::string_view g : row) line += g;
    // A joined row is 44 characters wide and is trimmed like the lines read from the file. The
    // first row ends at the star of its third glyph, 29 characters, and so prints 32 wide with its
    // indent.
    banner.push_back(at(3, trimRight(line)));
  }
  std::vector<std::string> want = {
      at(31, "WELCOME"),
      at(3, "THIS  MANUAL  DESCRIBES A NARRATIVE SAMPLE SYSTEM. ITS TEXTS ARE"),
      at(3, "FILLED INTO LINES AND SPREAD TO THE RIGHT MARGIN."),
      at(2, "]" + rule + "]"),
      at(2, "]A BOXED NOTE." + std::string(51, ' ') + "]"),
      at(2, "]" + rule + "]"),
      at(3, rule),
      at(3, "|FILE" + std::string(14, ' ') + "|RECORDS" + std::string(12, ' ') + "|KEPT" +
                std::string(19, ' ') + "|"),
      at(3, rule),
      "",
      "",
  };
  want.insert(want.end(), banner.begin(), banner.end());
  // Must stop the test on a short cover, since the loop below indexes it by the expected line
  // count.
  ASSERT_GE(cover.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(cover[i], want[i]) << "cover line " << i + 1;
  // an index line of the text files an entry and is not printed; the
  // entry itself shows in the INDEX chapter
  for (const auto& l : lines) {
    // The entry's text is allowed from the first index heading on, so the scan ends there; without
    // such a heading every line is checked.
    if (l.find("SECTION: INDEX") != std::string::npos) break;
    EXPECT_EQ(l.find("CUSTOMER MASTER"), std::string::npos) << "index lines never print";
  }
}

}  // namespace
}  // namespace vrx::test
