// The text form of the design work files: packed and binary fields as
// digits, malformed lines refused with file, line and reason, nothing
// written on a refusal, and export the exact reverse of import.
#include "host/design_text.h"

#include <filesystem>
#include <fstream>

#include "common/numeric.h"
#include "host/commands.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

using host::generationWorkFiles;
namespace fs = std::filesystem;

const host::WorkFile& file(std::string_view name) { return *host::findWorkFile(generationWorkFiles(), name); }

void writeText(const TempDir& dir, const std::string& name, const std::string& text) {
  std::ofstream(dir.file(name), std::ios::binary) << text;
}

TEST(DesignText, NumbersBecomeTheirBytes) {
  struct Case {
    std::string_view file;
    std::string line;
    std::size_t offset;
    std::string bytes;  // the record bytes at offset
  };
  const Case cases[] = {
      // JLJAB: the sequence 12345 in three packed bytes after the kind
      {"JLJAB", " MABXPR   X312345TEXT", 12, std::string("\x12\x34\x5f", 3)},
      {"JLJAT", " 1XA010   A300000DCOBOL-II.", 12, std::string("\x00\x00\x0f", 3)},
      // JLJUX: the sequence after the 16 blanks behind the kind letter
      {"JLJUX", std::string(" ") + std::string(30, 'W') + "F" + std::string(16, ' ') + "00007 01  X.", 48,
       std::string("\x00\x00\x7f", 3)},
      // JLJX4: design sequence, then the two-byte order number
      {"JLJX4", " MABXPR   X400001042TEXT", 12, std::string("\x00\x00\x1f\x04\x2f", 5)},
      // JLJEX: the entry count is a two-byte binary number
      {"JLJEX", "001100 ", 3, std::string("\x00\x64\x20", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file));
    std::string record, error;
    ASSERT_TRUE(host::recordFromLine(file(c.file), c.line, record, error)) << error;
    EXPECT_EQ(record.size(), file(c.file).recordLength);
    EXPECT_EQ(record.substr(c.offset, c.bytes.size()), c.bytes);
    std::string back;
    ASSERT_TRUE(host::lineFromRecord(file(c.file), record, back, error)) << error;
    EXPECT_EQ(back, std::string(trimRight(c.line)));
  }
}

TEST(DesignText, TextFollowsThePackedFieldColumnForColumn) {
  std::string record, error;
  ASSERT_TRUE(host::recordFromLine(file("JLJAB"), " MABXPR   A100000SAMPLE", record, error));
  EXPECT_EQ(record.substr(0, 12), " MABXPR   A1");
  EXPECT_EQ(record.substr(15, 6), "SAMPLE");
  EXPECT_EQ(record.substr(21), std::string(63, ' '));
}

// The set-empty condition's code is "I" and the byte X'9B': its text form
// is the cent sign (the byte's character in code page 437), one column.
TEST(DesignText, TheCentSignStandsForTheByte9B) {
  const std::string line = " MABXPR   X300010I\xc2\xa2ORDERS";
  std::string record, error;
  ASSERT_TRUE(host::recordFromLine(file("JLJAB"), line, record, error)) << error;
  EXPECT_EQ(record.substr(15, 8), std::string("I\x9bORDERS"));
  std::string back;
  ASSERT_TRUE(host::lineFromRecord(file("JLJAB"), record, back, error)) << error;
  EXPECT_EQ(back, line);
  // the column limit counts the sign as one column
  EXPECT_TRUE(host::recordFromLine(file("JLJAB"), " MABXPR   X300010I\xc2\xa2" + std::string(67, 'X'), record, error))
      << error;
  // no other character outside printable text has a text form
  EXPECT_FALSE(host::recordFromLine(file("JLJAB"), " MABXPR   X300010I\xc3\xa9", record, error));
  EXPECT_NE(error.find("not printable text at column 19"), std::string::npos) << error;
  record[16] = '\x9c';
  EXPECT_FALSE(host::lineFromRecord(file("JLJAB"), record, back, error));
  EXPECT_NE(error.find("X'9C'"), std::string::npos) << error;
}

TEST(DesignText, MalformedLinesSayWhatIsWrong) {
  struct Case {
    std::string_view file;
    std::string line;
    std::string_view says;
  };
  const Case cases[] = {
      {"JLJAB", " MABXPR   A1 0001TEXT", "columns 13-17 (sequence) must be 5 digits"},
      {"JLJAB", " MABXPR   A1", "columns 13-17 (sequence) must be 5 digits"},
      {"JLJAB", " MABXPR   A100001" + std::string(70, 'X'), "at most 86"},
      {"JLJAB", " MABXPR\tA100001", "a tab at column 8"},
      {"JLLXX", std::string(81, 'C'), "at most 80"},
  };
  for (const auto& c : cases) {
    std::string record, error;
    EXPECT_FALSE(host::recordFromLine(file(c.file), c.line, record, error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(DesignText, ImportRefusesABadLineAndWritesNothing) {
  TempDir text, design;
  writeText(text, "JLJAB.TXT", " MABXPR   A100000GOOD\n MABXPR   A1XXXXXBAD\n");
  writeText(text, "JLLXX.TXT", "GENERATE       ABXPR\n");
  const auto outcome =
      host::importDesign(text.path().string(), (design.path() / "D").string(), generationWorkFiles());
  ASSERT_FALSE(outcome.ok);
  EXPECT_NE(outcome.message.find("JLJAB.TXT line 2: columns 13-17 (sequence)"), std::string::npos)
      << outcome.message;
  EXPECT_FALSE(fs::exists(design.path() / "D"));
}

TEST(DesignText, ImportRefusesATwiceGivenKey) {
  TempDir text, design;
  writeText(text, "JLJAB.TXT", " MABXPR   A100000ONE\n MABXPR   A100000TWO\n");
  const auto outcome =
      host::importDesign(text.path().string(), design.path().string(), generationWorkFiles());
  ASSERT_FALSE(outcome.ok);
  EXPECT_NE(outcome.message.find("line 2: the record's key is the key of line 1"), std::string::npos)
      << outcome.message;
}

TEST(DesignText, ImportWritesEveryWorkFileAndExportGivesTheTextBack) {
  TempDir text, design, back;
  const std::string jljab = " MABXPR   A100000SAMPLE\n MABXPR   X300000SCMAIN-LINE\n";
  const std::string cards = "GENERATE       ABXPR\n* COMMENT\n";
  writeText(text, "JLJAB.TXT", jljab);
  writeText(text, "JLLXX.TXT", cards);
  ASSERT_TRUE(host::importDesign(text.path().string(), design.path().string(), generationWorkFiles()).ok);
  for (const auto& f : generationWorkFiles())
    EXPECT_TRUE(fs::exists(design.path() / f.fileName)) << f.fileName;
  EXPECT_EQ(fs::file_size(design.path() / "JLJAB.FIL"), 2u * 85);
  EXPECT_EQ(fs::file_size(design.path() / "JLJAT.FIL"), 0u);

  ASSERT_TRUE(host::exportDesign(design.path().string(), back.path().string(), generationWorkFiles()).ok);
  auto read = [&](const std::string& name) {
    std::ifstream in(back.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("JLJAB.TXT"), jljab);
  EXPECT_EQ(read("JLLXX.TXT"), cards);
  EXPECT_EQ(read("JLJAT.TXT"), "");
}

// vrx import and vrx export carry the documentation's files too: the
// control card of the manual, the name index and the macros come back as
// they were written.
TEST(DesignText, TheCommandsCarryTheDocumentationFilesBothWays) {
  TempDir text, design, back;
  const std::pair<std::string, std::string> files[] = {
      {"JLJAB.TXT", " MABXPR   A100000SAMPLE\n"},
      {"JLLXX.TXT", "GENERATE       ABXPR\n"},
      {"JLLDC.TXT", "$SAMPLE        ABXPR\n"},
      {"JLJBR.TXT", " CUSTOMER-NAME                  ZABZCN\n"},
      {"JLJRO.TXT", " MACRO1      OPEN THE FILES\n"},
  };
  for (const auto& [name, lines] : files) writeText(text, name, lines);
  const std::string textPath = text.path().string(), designPath = design.path().string(),
                    backPath = back.path().string();
  char import[] = "import", exportWord[] = "export";
  char* importArgs[] = {import, const_cast<char*>(textPath.c_str()), const_cast<char*>(designPath.c_str())};
  ASSERT_EQ(runImportCommand(3, importArgs), 0);
  EXPECT_EQ(fs::file_size(design.path() / "JLJBR.FIL"), 85u);
  EXPECT_EQ(fs::file_size(design.path() / "JLJRO.FIL"), 121u);
  char* exportArgs[] = {exportWord, const_cast<char*>(designPath.c_str()), const_cast<char*>(backPath.c_str())};
  ASSERT_EQ(runExportCommand(3, exportArgs), 0);
  for (const auto& [name, lines] : files) {
    std::ifstream in(back.file(name), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), lines) << name;
  }
}

TEST(DesignText, ExportRefusesABytesTheTextFormCannotShow) {
  TempDir design, back;
  std::string record = " MABXPR   A1" + std::string("\x00\x00\x0f", 3) + std::string(69, ' ');
  record[20] = '\x01';
  ASSERT_TRUE(files::writeIndexedFile(design.file("JLJAB.FIL"), 84, {1, 14}, {record}).ok());
  const auto outcome =
      host::exportDesign(design.path().string(), back.path().string(), generationWorkFiles());
  ASSERT_FALSE(outcome.ok);
  EXPECT_NE(outcome.message.find("record 1: position 21 holds the byte X'01'"), std::string::npos)
      << outcome.message;
}

TEST(DesignText, ImportNeedsAFolderWithDesignText) {
  TempDir empty, design;
  EXPECT_FALSE(host::importDesign(empty.path().string(), design.path().string(), generationWorkFiles()).ok);
  EXPECT_FALSE(host::importDesign(empty.file("none"), design.path().string(), generationWorkFiles()).ok);
}

TEST(DesignText, SiteLibraryMembersJoinJljatAndTheDesignsOwnMemberWins) {
  TempDir library, text, design, back;
  writeText(library, "JLJAT.TXT",
            " 1XP190   A30000001WNAME\n"
            " 1XP915   A3000009XMOVE 16 TO RETURN-CODE.\n"
            " 1XP915   A3000019XGOBACK.\n");
  setenv("VRX_SITE_LIBRARY", library.path().c_str(), 1);
  writeText(text, "JLJAB.TXT", " MABXPR   A100000SAMPLE\n");
  // No JLJAT text of its own: every member asked for comes from the library.
  writeText(text, "LIBRARY.LST", "# the standard members\n*\n");
  ASSERT_TRUE(host::importDesign(text.path().string(), design.path().string(), generationWorkFiles()).ok);
  ASSERT_TRUE(host::exportDesign(design.path().string(), back.path().string(), generationWorkFiles()).ok);
  auto read = [&](const std::string& name) {
    std::ifstream in(back.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("JLJAT.TXT"),
            " 1XP190   A30000001WNAME\n 1XP915   A3000009XMOVE 16 TO RETURN-CODE.\n 1XP915   A3000019XGOBACK.\n");

  // A member the design holds is the design's, whole; a member named alone
  // comes by itself.
  writeText(text, "JLJAT.TXT", " 1XP915   A3000009XSTOP RUN.\n");
  writeText(text, "LIBRARY.LST", "XP915\nXP190\n");
  ASSERT_TRUE(host::importDesign(text.path().string(), design.path().string(), generationWorkFiles()).ok);
  ASSERT_TRUE(host::exportDesign(design.path().string(), back.path().string(), generationWorkFiles()).ok);
  EXPECT_EQ(read("JLJAT.TXT"), " 1XP190   A30000001WNAME\n 1XP915   A3000009XSTOP RUN.\n");

  // A member the library lacks is refused by name, and nothing is written.
  writeText(text, "LIBRARY.LST", "XP999\n");
  const auto refused = host::importDesign(text.path().string(), design.file("again"), generationWorkFiles());
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("has no member XP999"), std::string::npos) << refused.message;
  EXPECT_FALSE(fs::exists(design.file("again")));
  unsetenv("VRX_SITE_LIBRARY");
}

// The codes `vrx generate` hands the run: each member once, sorted,
// whatever order and line endings the library text has.
TEST(DesignText, SiteLibraryMemberNamesEachOnceInOrder) {
  TempDir library;
  setenv("VRX_SITE_LIBRARY", library.path().c_str(), 1);
  const struct {
    std::string text, names;
  } cases[] = {
      {"", ""},
      {" 1XP915   A3000009XMOVE 16 TO RETURN-CODE.\n 1XP915   A3000019XGOBACK.\n 1XP190   A30000001WNAME\n",
       "XP190 XP915"},
      // a member whose lines stand apart, CRLF line ends, a line too short
      // to name one, and a code of all eight columns
      {" 1XP915   A3000009XA\r\n 1XP190   A30000001WB\r\n 1XP915   A3000019XC\r\n 1XP\n 1ABCDEFGHA30000001WD",
       "ABCDEFGH XP190 XP915"},
  };
  for (const auto& c : cases) {
    writeText(library, "JLJAT.TXT", c.text);
    EXPECT_EQ(host::siteLibraryMemberNames(), c.names) << c.text;
  }
  unsetenv("VRX_SITE_LIBRARY");
  // Without a library no member counts as its.
  setenv("VRX_SITE_LIBRARY", library.file("none").c_str(), 1);
  EXPECT_EQ(host::siteLibraryMemberNames(), "");
  unsetenv("VRX_SITE_LIBRARY");
}

}  // namespace
}  // namespace vrx::test
