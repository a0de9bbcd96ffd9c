// The working-storage copy step and PRESWS: reset statements for the items
// of the generated working storage that have a VALUE clause.
#include <filesystem>

#include "platform/console/console.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

// Feeds lines of working storage one by one through WJLJAZ, has PRESWS write the reset statements,
// and compares the end of PROG.CBL with lines built from the expected values and names. WsCopy
// holds the run: start() clears the state of an earlier case, put() writes one line, and
// resetsFor() goes from the section headings to the closed file and returns only what PRESWS
// added. The expected side comes from resetLines(), which also works out the sequence numbers.
// Call start() before each resetsFor(), or records of the previous case may still be there.
std::string areaA(std::string_view text) { return std::string(7, ' ') + std::string(text); }
// Eleven blanks put the text in column 12, so areaB("    VALUE 1.") has VALUE in column 16.
std::string areaB(std::string_view text) { return std::string(11, ' ') + std::string(text); }

// A reset statement as PRESWS writes it: MOVE in columns 12-15 and the value
// from 17; TO in 14-15, the name from 17 and its end in column 47; OF in
// 14-15 and the record name from 17.
struct Reset {
  std::string value, name;
  std::string record = {};  // qualifying record name, with its period
};

// Numbers run on in steps of 10 over all statements. A plain reset takes two lines, a qualified
// one three: a qualified reset followed by a plain one gives 000010 to 000030, then 000040 and
// 000050.
std::vector<std::string> resetLines(const std::vector<Reset>& resets, int firstSequence = 10) {
  std::vector<std::string> lines;
  int seq = firstSequence;
  auto numbered = [&](std::string text) {
    // Room for six digits and the closing null; the digits fill columns 1-6, so the five blanks
    // before MOVE bring it to column 12.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06d", seq);
    seq += 10;
    lines.push_back(std::string(trimRight(digits + text)));
  };
  for (const Reset& r : resets) {
    numbered("     MOVE " + r.value);
    // Padding to 30 fills columns 17-46 and puts the period in column 47 whatever the length of
    // the name. With an OF line to follow, the period is left out here and comes with the record
    // name.
    numbered("       TO " + padded(r.name, 30) + (r.record.empty() ? "." : ""));
    if (!r.record.empty()) numbered("       OF " + r.record);
  }
  return lines;
}

class WsCopy : public VkioFilesTest {
 protected:
  // Used once per case inside loops, so it has to undo the case before: the records and program
  // instances are reset first, then the paths and the copy switch are set again. JLJXR.FIL is
  // removed because item records left in it would otherwise carry over.
  void start() {
    records.reset();
    loader::resetInstances();
    lk().set(PATH_PRINT, printPath());
    lk().set(PATH_JLJAB, dir.file("JLJAB.FIL"));
    lk().set(PATH_JLJXR, dir.file("JLJXR.FIL"));
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(WS_COPY_SW, 'X');
    std::filesystem::remove(dir.file("JLJXR.FIL"));
  }
  void put(std::string_view line) {
    lk().set(JLGAZ_LINE, line);
    vkio("WJLJAZ");
  }
  // The working storage given, then PRESWS; the lines PRESWS wrote.
  std::vector<std::string> resetsFor(const std::vector<std::string>& storage) {
    put(areaA("WORKING-STORAGE SECTION."));
    for (const auto& line : storage) put(line);
    put(areaA("LINKAGE SECTION."));
    put(areaA("PROCEDURE DIVISION."));
    vkio("PRESWS");
    // The 'C' makes this last WJLJAZ close the file, which has to happen before PROG.CBL is read
    // back.
    lk().set(JLGAZ_CLOSE_SW, 'C');
    vkio("WJLJAZ");
    std::vector<std::string> lines = files::readLines(dir.file("PROG.CBL"));
    // Drops the lines that were put in: the storage plus the three headings. Two storage lines
    // mean five lines dropped. This relies on each put() giving exactly one line in the file; with
    // fewer lines than that the erase would run past the end.
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(storage.size()) + 3);
    return lines;
  }
};

TEST_F(WsCopy, ValuesBecomeResetStatements) {
  // Thirty characters just fill the name field of the TO line. The pair of names marks the limit:
  // the first gets a reset, the one with 31 characters gets none.
  const std::string name30 = "WAB01-A-NAME-OF-THIRTY-CHARACT";
  const std::string name31 = "WAB01-A-NAME-OF-THIRTY-ONE-CHAR";
  struct Case {
    const char* what;
    std::vector<std::string> storage;
    std::vector<Reset> resets;
  };
  // Cases with an empty reset list matter as much as the others, since they fix which items are
  // passed over: FILLER, 88 entries, a VALUE with digits such as OCCURS 10 before it, and names
  // that are too long.
  const Case cases[] = {
      {"value on the next line",
       {areaB("05  WS-COUNT        PIC 9(3)."), areaB("    VALUE 100.")},
       {{"100", "WS-COUNT"}}},
      {"decimal point",
       {areaB("05  WS-RATE         PIC 9V9."), areaB("    VALUE 1.5.")},
       {{"1.5", "WS-RATE"}}},
      {"ALL and a literal",
       {areaB("05  WS-STARS        PIC X(5)."), areaB("    VALUE ALL '*'.")},
       {{"ALL '*'", "WS-STARS"}}},
      {"doubled apostrophe",
       {areaB("05  WS-TEXT         PIC X(4)."), areaB("    VALUE 'IT''S'.")},
       {{"'IT''S'", "WS-TEXT"}}},
      {"quotation marks",
       {areaB("05  WS-TEXT         PIC X(6)."), areaB("    VALUE \"A B.C\".")},
       {{"\"A B.C\"", "WS-TEXT"}}},
      {"literal with blanks and a period",
       {areaB("05  WS-MSG          PIC X(11)."), areaB("    VALUE 'END OF RUN.'.")},
       {{"'END OF RUN.'", "WS-MSG"}}},
      {"hexadecimal literal",
       {areaB("05  WS-LOW          PIC X."), areaB("    VALUE X'00'.")},
       {{"X'00'", "WS-LOW"}}},
      {"VALUE ends a line, the literal on the next",
       {areaB("05  WS-CODE         PIC X(3)."), areaB("    VALUE"), areaB("        'ABC'.")},
       {{"'ABC'", "WS-CODE"}}},
      {"ALL ends a line, the literal on the next",
       {areaB("05  WS-STARS        PIC X(5)."), areaB("    VALUE ALL"), areaB("        '*'.")},
       {{"ALL '*'", "WS-STARS"}}},
      {"ALL and blanks to column 72, a figurative word on the next line",
       {areaB("05  WS-DASHES       PIC X(5)."), padded(areaB("    VALUE ALL"), 72), areaB("    SPACES.")},
       {{"ALL SPACES", "WS-DASHES"}}},
      {"ALL ends a line, the word and a further clause on the next",
       {areaB("05  WS-DASHES       PIC X(5)."), areaB("    VALUE ALL"), areaB("    SPACES JUSTIFIED.")},
       {{"ALL SPACES", "WS-DASHES"}}},
      {"ALL ends a line, the word alone on the next, the period after it",
       {areaB("05  WS-DASHES       PIC X(5)."), areaB("    VALUE ALL"), areaB("    SPACES"), areaB("    ."),
        areaB("05  WS-NEXT         PIC 9."), areaB("    VALUE 1.")},
       {{"ALL SPACES", "WS-DASHES"}, {"1", "WS-NEXT"}}},
      {"VALUE on the name's line is not read",
       {areaB("05  WS-A PIC 9 VALUE 1."), areaB("05  WS-B            PIC 9."), areaB("    VALUE 2.")},
       {{"2", "WS-B"}}},
      {"a comment between name and VALUE",
       {areaB("05  WS-C            PIC 9."), "      * A COMMENT", areaB("    VALUE ZERO.")},
       {{"ZERO", "WS-C"}}},
      {"FILLER and 88 entries",
       {areaB("05  FILLER          PIC X."), areaB("    VALUE 'A'."), areaB("05  WS-SW           PIC X."),
        areaB("    88  WS-ON       VALUE 'Y'.")},
       {}},
      {"digits before VALUE start the next item",
       {areaB("05  WS-TABLE"), areaB("    OCCURS 10 TIMES VALUE 1.")},
       {}},
      {"30-character name", {areaB("05  " + name30), areaB("    VALUE 7.")}, {{"7", name30}}},
      {"31-character name", {areaB("05  " + name31), areaB("    VALUE 7.")}, {}},
  };
  for (const Case& c : cases) {
    start();
    EXPECT_EQ(resetsFor(c.storage), resetLines(c.resets)) << c.what;
  }
}

TEST_F(WsCopy, ImsPseudoConversationKeepsTheSpaSwitch) {
  // Only 'X' suppresses the reset of DMSXX-SPA-SW. The item behind it is still reset, and its
  // lines then start at 000010, so a skipped item leaves no gap in the numbers.
  for (char pseudo : {'X', ' '}) {
    start();
    lk().set(IMS_PSEUDO_SW, pseudo);
    const auto lines = resetsFor({areaB("05  DMSXX-SPA-SW    PIC X."), areaB("    VALUE 'N'."),
                                  areaB("05  WS-OTHER        PIC X."), areaB("    VALUE 'N'.")});
    std::vector<Reset> want;
    if (pseudo != 'X') want.push_back({"'N'", "DMSXX-SPA-SW"});
    want.push_back({"'N'", "WS-OTHER"});
    EXPECT_EQ(lines, resetLines(want)) << pseudo;
  }
}

TEST_F(WsCopy, ItemsOfAQualifiedRecordGetAnOfLine) {
  start();
  // The "LN" record of owner WAX01 (the record WAW01-REC, W becomes X) says YES.
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "WAX01", "LN", 0), "YES"),
                            designRecord(designKey('M', "WAX01", "ZZ", 1), "OTHER")});
  const auto lines =
      resetsFor({areaA("01  WAW01-REC."), areaB("05  WAB01-X         PIC 9."), areaB("    VALUE 1."),
                 areaB("05  WAW01-Y         PIC 9."), areaB("    VALUE 2."), areaA("01  WAB01-PLAIN."),
                 areaB("05  WAB01-Z         PIC 9."), areaB("    VALUE 3.")});
  // Only WAB01-X needs the qualifier: it stands in WAW01-REC but carries another prefix. WAW01-Y
  // has the record's own prefix, and WAB01-Z is in a record that has no such design record.
  EXPECT_EQ(lines, resetLines({{"1", "WAB01-X", "WAW01-REC."}, {"2", "WAW01-Y"}, {"3", "WAB01-Z"}}));
}

TEST_F(WsCopy, TooLongValueIsReportedAndNotRecorded) {
  start();
  console::Capture capture;
  // 58 characters from column 14: the 57th does not fit the value field
  const std::string literal = "'" + std::string(56, 'A') + "'";
  // Seven blanks and "VALUE " put the literal in columns 14-71 and its period in 72, so the line
  // itself still fits and only the 56-character value field is exceeded.
  const auto lines =
      resetsFor({areaB("05  WS-LONG         PIC X(56)."), std::string(7, ' ') + "VALUE " + literal + "."});
  EXPECT_TRUE(lines.empty());
  // Stops the test here if the count is wrong, as the next checks index both lines. The second
  // line shows the literal cut to 56 characters, so its closing apostrophe is missing.
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0], "**ERRAG VALUE TOO LONG FOR RESET RESIDENT");
  EXPECT_EQ(capture.lines()[1], literal.substr(0, 56));
}

TEST_F(WsCopy, RecordsAreNumberedInTheOrderWritten) {
  start();
  resetsFor({areaB("05  WS-A            PIC 9."), areaB("    VALUE 1.")});
  // The close entries run before JLJXR.FIL is read directly from disk.
  loader::callCloseEntries();
  std::vector<std::string> stored;
  ASSERT_EQ(files::readFixedFile(dir.file("JLJXR.FIL"), 71, stored).text(), "00");
  // The single item WS-A accounts for both records.
  ASSERT_EQ(stored.size(), 2u);
  // The key is "#" and a four-byte number, high byte first. The length 5 must be given, because a
  // string built from the literal alone would end at the first null byte.
  EXPECT_EQ(stored[0].substr(0, 5), std::string("#\0\0\0\x01", 5));
  EXPECT_EQ(stored[1].substr(0, 5), std::string("#\0\0\0\x02", 5));
}

}  // namespace
}  // namespace vrx::test
