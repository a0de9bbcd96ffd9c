// Whole documentation runs: build/bin/vrx document on small designs in the
// text form, checked through the message file, the manual lines this
// documentation run prints itself, and the exit status.
#include <cstdlib>
#include <filesystem>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) { return std::string(VRX_SOURCE_DIR) + "/tests/fixtures/document/" + name; }

// Only trailing blanks go; form feeds stay, so a line that opens a page must be expected with its
// "\f".
std::vector<std::string> trimmed(const std::string& file) {
  std::vector<std::string> lines = files::readLines(file);
  for (auto& l : lines) l = std::string(trimRight(l));
  return lines;
}

// Compares whole lines, so " INDEX" is not met by a longer line that merely ends in that word.
// Where the line stands is not checked.
bool has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every run writes to "run" under dir, where messages() and manual() look for their files. The
// pinned clock fixes the dates the tests expect, such as 3/04/26.
class Document : public ::testing::Test {
 protected:
  Document() { setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1); }
  ~Document() override { unsetenv("VRX_CLOCK"); }
  int document(const std::string& design) {
    return process::run({std::string(VRX_BIN_DIR) + "/vrx", "document", design, "--output", dir.file("run")});
  }
  std::vector<std::string> messages() const { return trimmed(dir.file("run/JLJA3.FIL")); }
  std::vector<std::string> manual() const { return trimmed(dir.file("run/MANUAL.PRN")); }
  TempDir dir;
};

TEST_F(Document, SmallSystemFrontMatter) {
  ASSERT_EQ(document(fixture("small-system")), 0);
  const auto m = messages();
  // Guards front() and back(), which are undefined on an empty vector; ASSERT leaves the test here
  // if the message file is too short.
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m.front(), " VRXAC NEB/GEN VERSION 2.7               10.18.16MAY 12, 1993");
  EXPECT_TRUE(has(m, " $SMALLSY"));
  EXPECT_TRUE(has(m, " JLKAB OPEN FOR REPORTING"));
  EXPECT_EQ(m.back(), " VRXAC - EOJ.");

  const auto p = manual();
  EXPECT_TRUE(has(p, "  TITLE: SMALL ORDER SYSTEM")) << "the title page";
  // The form feed and page number make this a different line from the title page's, so both must
  // be printed.
  EXPECT_TRUE(has(p, "\f  TITLE: SMALL ORDER SYSTEM                                   PAGE:    2"));
  EXPECT_TRUE(has(p, "  SECTION: TABLE OF CONTENTS                                  DATE:  3/04/26"));
  // The forms with and without the dash are separate whole lines, so finding one does not stand in
  // for the other.
  for (std::string_view title : {" TABLE OF CONTENTS", " SECTION I.    REPORTS", " SECTION VI.   WHERE-USED LIST",
                                 " SECTION VII.  PROGRAMS", " BILLING", " STATUS REPORT", " INDEX",
                                 " SECTION I.   - REPORTS", " SECTION VI.   - WHERE-USED LIST",
                                 " SECTION VII.  - PROGRAMS", " SECTION I.   - REPORTS INDEX"})
    EXPECT_TRUE(has(p, title)) << title;
  EXPECT_FALSE(has(p, " GLOSSARY"));
  // The value fills 20 places and the explanation 37, so "MANUFACTURER OF TARGET COMPUTER", 31
  // long, is followed by six blanks before the bracket.
  auto row = [](std::string_view label, std::string_view value, std::string_view explanation) {
    return " " + std::string(label) + padded(value, 20) + " (" + padded(explanation, 37) + ")";
  };
  EXPECT_TRUE(has(p, row("MANUFACTURER  ------", "UNISYS.", "MANUFACTURER OF TARGET COMPUTER")));
  EXPECT_TRUE(has(p, " DATABASES  ---------DL1.                 (DATA BASE METHODOLOGY - TARGET SYSTEM)"));
  EXPECT_TRUE(has(p, " PAGE LENGTH  -------060                  (LENGTH OF APPLICATION MANUAL PAGE    )"));
  // The date and time take exactly 20 places, the blank for the month's leading zero included, so
  // no padding separates them from the explanation.
  EXPECT_TRUE(has(p, " GENERATED  --------- 3/04/26 AT 10.11.12 (DATE/TIME MANUAL WAS PRODUCED        )"));
}

TEST_F(Document, RunsEndingOnAControlCardMessage) {
  struct Case {
    std::string design;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no-control-card", {" NO CONTROL CARD"}},
      {"not-a-control-card", {" 1ST RECORD NOT CONTROL CARD", " EOS."}},
  };
  for (const auto& c : cases) {
    // Both cases share one output folder. Clearing it keeps the first case's messages from
    // satisfying the second; on the first pass there is nothing to remove, which is no error.
    fs::remove_all(dir.file("run"));
    // Status 1 marks a run that started and stopped on its control card, as against 2 for a design
    // folder that is refused.
    EXPECT_EQ(document(fixture(c.design)), 1) << c.design;
    const auto m = messages();
    ASSERT_GE(m.size(), 4u) << c.design;
    // The first 26 characters end with the version number, leaving out the stamp that follows.
    EXPECT_EQ(m[0].substr(0, 26), " VRXAC NEB/GEN VERSION 2.7");
    EXPECT_EQ(m[1], " JLJAT OPEN FOR INPUT") << "the stored options come first";
    const auto at = std::find(m.begin(), m.end(), c.messages.front());
    ASSERT_NE(at, m.end()) << c.design;
    // The messages must stand directly one after another, so " EOS." has to be the very next line
    // after the first one.
    for (std::size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(*(at + static_cast<long>(i)), c.messages[i]);
    EXPECT_EQ(m.back(), " VRXAC - EOJ.");
    // A run that stops on its control card leaves no manual at all, though its message file still
    // closes with the EOJ line.
    EXPECT_FALSE(fs::exists(dir.file("run/MANUAL.PRN"))) << c.design;
  }
}

TEST_F(Document, BundledExampleDocumentsItsProgram) {
  const std::string out = dir.file("example.out");
  ASSERT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "document", std::string(VRX_SOURCE_DIR) +
                          "/examples/sample-batch", "--output", dir.file("run")}),
            0);
  const auto p = manual();
  EXPECT_TRUE(has(p, "  TITLE: SAMPLE BATCH SYSTEM"));
  EXPECT_TRUE(has(p, " ===== ABXPR ====="));
  EXPECT_TRUE(has(p, " SINGLE PROGRAM  ----ABXPR                (MANUAL IS FOR NAMED PROGRAM ONLY     )"));
  // a batch manual: the customer file under FILES with its record's
  // positions, the list under REPORTS, no screen and no PPT entry
  EXPECT_TRUE(has(p, " SECTION IV.   FILES"));
  EXPECT_TRUE(has(p, " SECTION I.    REPORTS"));
  // Positions follow from the lengths: 7 + 2 digits starting at 37 end at 45, and the 35
  // characters of FILLER run from 46 to 80, the end of the record.
  EXPECT_TRUE(has(p, "   4. 10 CUST-BALANCE            N,  7, 2   37- 45 UNSI NUM"));
  EXPECT_TRUE(has(p, "   5. 10 FILLER                  X, 35      46- 80 ALPHANUM"));
  // Searches inside every line instead of using has(), because these words must not turn up even
  // as part of a longer line.
  for (const auto& l : p) {
    EXPECT_EQ(l.find("SCREENS"), std::string::npos) << l;
    EXPECT_EQ(l.find("DFHPPT"), std::string::npos) << l;
  }
  EXPECT_EQ(messages().back(), " VRXAC - EOJ.");
}

TEST_F(Document, DesignFolderWithoutCatalogueIsRefused) {
  // The folder exists and gets a JLJAT.FIL without records, so the missing JLJAB is what the
  // refusal, status 2, rests on.
  fs::create_directories(dir.file("empty"));
  files::writeIndexedFile(dir.file("empty/JLJAT.FIL"), 84, {1, 14}, {});
  // a design folder: no JLJAB.FIL, no text form either
  EXPECT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "document", dir.file("empty")}), 2);
}

}  // namespace
}  // namespace vrx::test
