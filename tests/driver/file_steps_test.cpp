// The driver's file steps in whole runs: the remarks block, the SELECT
// entries, the FD and SD entries, the IDMS entries, the standard
// working-storage items and the report work areas. The file resolvers
// VKRGX and VKRHX are scripted per file; the writers they feed record
// what they are handed.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/console/console.h"
#include "tests/driver/driver_fixture.h"

namespace vrx::test {
namespace {

// What VKRGX resolves for a file (by the first eight characters of its
// JLJAB text).
struct FileAttributes {
  // Compared as a whole word by the driver: SEQSC is a kind of its own and not a form of SEQ. A
  // blank kind is allowed and shows up as SEQ in the remarks.
  std::string accessKind;
  // Needs at least three characters, because resolveFile overwrites the third one to form the G
  // and J prefixes.
  std::string prefix;       // FILE-PREFIX; the G, J and record prefixes follow from it
  std::string description;  // file description
  std::string fdName;       // file name of the FD line
  std::string tpWord;
  std::string alternateIndex;
};

// What one call of a recorded writer was handed.
struct Handed {
  // Owned copies, not views: the driver goes on changing the same records after the call. All are
  // right-trimmed except classWord, which keeps its full seven characters, so tests compare it
  // with its trailing blanks, as in "X133   ".
  std::string program, templateLine, slot1, levelName, classWord, value, baseName, device, member;
};

const std::vector<std::string> kWriters = {"VKR1", "VKR8",  "VKRCX", "VKS3",  "VKS5",  "VKS1",   "VKSGX", "VKT1C",
                                           "VKTA", "VKT1A", "VKT4",  "VKT4A", "VKT4B", "VKT5",   "VKU8",  "VKX6",
                                           "VKX7", "VKX8",  "VKWJX", "VKWJXA", "VKRGX4", "VKRFX", "VKR9D", "VKREX"};

class FileStepsTest : public DriverRunTest {
 protected:
  void SetUp() override {
    // The driver reads these settings from the process environment. Clearing them here keeps a
    // developer's shell, or an earlier test that ended early, from switching on a site branch.
    for (const char* v : {"VRX_SITE_SEQ_DEVICE", "VRX_SITE_REPORT_SKIP", "VRX_SITE_SHORT_PRINT",
                          "VRX_SITE_INIT_PARAGRAPH", "VRX_DEFAULT_PASSWORD"})
      unsetenv(v);
    std::vector<std::string_view> names(kWriters.begin(), kWriters.end());
    names.push_back("VKRGX");
    names.push_back("VKRHX");
    for (std::string_view n : names) {
      standIns_.push_back(std::make_unique<StandIn>(std::string(n), [this, n](Params p) {
        const GenLinkage l(p);
        calls.emplace_back(n);
        handed.push_back(Handed{std::string(n), std::string(trimRight(l.text(TEMPLATE_LINE))),
                                std::string(trimRight(l.text(OPERAND_SLOT_1))),
                                std::string(trimRight(l.text(ITEM_LEVEL_NAME))),
                                std::string(l.text(FIELD_CLASS_WORD)), std::string(trimRight(l.text(ITEM_VALUE))),
                                std::string(trimRight(l.text(BASE_NAME_BLOCK))),
                                std::string(trimRight(l.text(OPERAND_2))), std::string(trimRight(l.text(MEMBER_NAME)))});
        if (n == "VKRGX") resolveFile(l);
        if (n == "VKRHX") resolveReport(l);
        // Runs after the resolver, so a script may override a field that resolveFile or
        // resolveReport has just set.
        if (auto it = script.find(std::string(n)); it != script.end()) it->second(l);
        return int16_t{0};
      }));
    }
  }

  // Writes the first card and the program's A1 record. file and report store their records under
  // the fixed name ABXPR, so a test that uses them has to keep the default name.
  void program(std::string_view name = "ABXPR") {
    firstCard(name);
    design('M', name, "A1", 0, "A PROGRAM");
  }

  // A file record of the program and its resolved attributes; its JLJAD
  // attribute records are of type K under the file's name.
  void file(std::string_view kind, long long seq, std::string_view name, FileAttributes a) {
    // The name is padded to eight characters because resolveFile looks the file up by that part of
    // the text. The rest, " FILE TEXT", starts at position 9, which the screen file table test
    // relies on.
    design('M', "ABXPR", kind, seq, padded(name, 8) + " FILE TEXT");
    // Keyed by the full name, while the lookup uses at most eight characters, so a longer name
    // would not be found. A second call with the same name replaces the attributes.
    files_[std::string(name)] = std::move(a);
  }
  // Tests that store several records of one kind for a file number them through seq, which then
  // gives their order.
  void attribute(std::string_view fileName, std::string_view kind, std::string_view text, long long seq = 0) {
    design('K', fileName, kind, seq, text);
  }
  // A report (JLJAB kind D2) with its prefix: H prefix ABHxx, K prefix
  // ABKxx, E and F prefixes ABExx and ABFxx.
  void report(long long seq, std::string_view name, std::string_view two) {
    // The record carries just the name. The two characters go to reports_, from which
    // resolveReport builds all the prefixes: SA gives ABRSA, ABESA, ABFSA, ABHSA and ABKSA.
    design('M', "ABXPR", "D2", seq, padded(name, 8));
    reports_[std::string(name)] = std::string(two);
  }

  // The generated source, column 7 on, without trailing blanks.
  std::vector<std::string> source() {
    // Returns an empty list if the source file can't be opened, since the first getline then
    // fails. Check for an expected line before relying on the absence of another.
    std::vector<std::string> out;
    std::ifstream in(dir.file("SOURCE.CBL"));
    // A line of six characters or fewer has nothing from column 7 on and becomes an empty string,
    // which keeps the line count in step with the file and keeps substr within range.
    for (std::string line; std::getline(in, line);)
      out.emplace_back(trimRight(line.size() > 6 ? std::string_view(line).substr(6) : std::string_view()));
    return out;
  }
  // Drops the margin as well, so that tests can compare entries without fixing the column each
  // line starts in.
  static std::vector<std::string> trimmed(std::vector<std::string> v) {
    for (auto& s : v) s = std::string(trim(s));
    return v;
  }
  // Keeps the order of the calls, which several tests compare directly.
  std::vector<Handed> handedTo(std::string_view program) const {
    std::vector<Handed> out;
    for (const auto& h : handed)
      if (h.program == program) out.push_back(h);
    return out;
  }
  // The lines that follow the first line equal to `first`, `count` of them.
  static std::vector<std::string> from(const std::vector<std::string>& v, std::string_view first, std::size_t count) {
    // The matching line itself is the first of the count. With five lines, a match at index 3 and
    // a count of 4, two lines are left and two are returned.
    auto at = std::find(v.begin(), v.end(), first);
    // An empty result means the line was not found; tests use this to assert that an entry was not
    // written.
    if (at == v.end()) return {};
    const auto end = v.end() - at < static_cast<long>(count) ? v.end() : at + static_cast<long>(count);
    // The braces hold two iterators, which are not strings, so this builds the vector from the
    // range and not from a two-element list.
    return {at, end};
  }

  std::vector<Handed> handed;
  std::map<std::string, std::function<void(const GenLinkage&)>> script;

 private:
  // Plays VKRGX: finds the file by the text of the current JLGAB record and fills in what the
  // driver expects to be resolved. An unregistered name leaves the records untouched, so values of
  // the previous file would stay.
  void resolveFile(const GenLinkage& l) {
    const std::string name(trimRight(l.text(JLGAB_TEXT).substr(0, 8)));
    auto it = files_.find(name);
    if (it == files_.end()) return;
    const FileAttributes& a = it->second;
    l.set(ACCESS_KIND, a.accessKind);
    // Only the third character varies between the prefixes. ABGIN gives ABGIN for G and ABJIN for
    // J; the screen file ABCSC gives ABGSC and ABJSC, while its record prefix stays ABCSC.
    std::string p = a.prefix;
    l.set(RNAME_PREFIX, p);
    p[2] = 'G';
    l.set(GNAME_PREFIX, p);
    p[2] = 'J';
    l.set(JNAME_PREFIX, p);
    l.set(XNAME_PREFIX, a.prefix);
    l.set(UNIT_DESCRIPTION, a.description);
    // A field given by record, offset, length and encoding. The offset and length must match the
    // driver's own layout, or the name lands in a neighbouring field without any error.
    l.set(Field{Rec::GenWork, 0x2684, 30, Enc::Text}, a.fdName);
    l.set(FILE_TP_WORD, a.tpWord);
    l.set(Field{Rec::GenWork, 0x2091, 6, Enc::Text}, a.alternateIndex);
    // Points the design key at type K and this file's name, the same key under which attribute()
    // stores its records, so the driver's next attribute reads find them.
    l.set(JLGAD_KEY.part(1, 1), 'K');
    l.set(JLGAD_KEY.part(2, 8), name);
  }
  // Plays VKRHX for reports and for sorts alike.
  void resolveReport(const GenLinkage& l) {
    const std::string name(trimRight(l.text(JLGAB_TEXT).substr(0, 8)));
    auto it = reports_.find(name);
    // A name that was not registered gets SO. The sort test depends on this: its record ABRSO is
    // in no table, and the fallback yields the record prefix ABRSO that the SD line is expected to
    // show.
    const std::string two = it == reports_.end() ? std::string("SO") : it->second;
    l.set(RNAME_PREFIX, "ABR" + two);
    for (auto [f, c] : {std::pair{ENAME_PREFIX, 'E'}, {FNAME_PREFIX, 'F'}, {HNAME_PREFIX, 'H'}, {KNAME_PREFIX, 'K'}})
      l.set(f, std::string("AB") + c + two);
  }

  std::map<std::string, FileAttributes> files_;
  std::map<std::string, std::string> reports_;
  std::vector<std::unique_ptr<StandIn>> standIns_;
};

// The file's J prefix works out as ABJIN, which is the name to look for in SELECT entries, in the
// record line and in the LENGTH field.
const FileAttributes kSeqFile{"SEQ", "ABGIN", "CUSTOMER INPUT", "ABJIN-FILE", "", ""};

// Checks the whole block for one input file. P2, P3, P4 and P6 feed RECFM, LRECL, BLK and LABEL; a
// P4 of 0 is listed as BLK-1. The display set JLKXX is listed under reports even though the
// program has none.
TEST_F(FileStepsTest, RemarksBlockListsASequentialInputFile) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  attribute("ABGIN", "P2", "FB");
  attribute("ABGIN", "P3", "80");
  attribute("ABGIN", "P4", "0");
  attribute("ABGIN", "P6", "STANDARD");
  runDriver();
  const std::string rule = "*" + std::string(14, ' ') + std::string(50, '-');
  const std::vector<std::string> expected = {"*  *****INPUTS",
                                             "*",
                                             "*  ABGIN   RECFM-FB BLK-1     LRECL-80    LABEL-STANDARD (SEQ)",
                                             "*        CUSTOMER INPUT",
                                             rule,
                                             "*",
                                             "*  *****OUTPUTS",
                                             "*",
                                             "*",
                                             "*  *****UPDATES",
                                             "*",
                                             "*",
                                             "*  *****REPORTS",
                                             "*",
                                             "*  JLKXX   RECFM-F   BLK-1   LRECL-132   LABEL-STANDARD (PRT)",
                                             "*        DISPLAY SET",
                                             rule,
                                             "*  *****SORTS",
                                             "*",
                                             "*",
                                             "*  *****PROCEDURES",
                                             "*",
                                             "*     END REMARKS. */"};
  // Guards the range below, which would run past the end of a shorter listing. Lines after END
  // REMARKS are not compared.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

// The card that selects the database, and the words expected after its description; these are
// empty for a database that is listed without its kind.
struct DatabaseCase {
  std::string databaseCard;
  std::string databaseType;
};
class RemarksDatabaseTest : public FileStepsTest, public ::testing::WithParamInterface<DatabaseCase> {};

// Gives the program one record for each remaining section, so that the update, database, sort and
// procedure lists are all checked in one run for each database.
TEST_P(RemarksDatabaseTest, KindsSortsProceduresAndDatabases) {
  program();
  card(GetParam().databaseCard);
  // an update file of blank access kind is listed as SEQ
  file("C2", 0, "ABGUP", FileAttributes{"", "ABGUP", "UPDATES", "", "", ""});
  // The description starts at position 33, after a name padded to 32 characters.
  design('M', "ABXPR", "DB", 0, padded("CUSTDB", 32) + "CUSTOMER DATA BASE");
  design('M', "ABXPR", "HK", 0, "ABRSK SORT OF KEYS");
  // Two forms of program line name a paragraph: "SC" directly followed by the name, and "RT" in
  // positions 3-4 with the name from position 33 (4 + 28 blanks before it). The MOVE line between
  // them must not appear in the procedure list.
  design('M', "ABXPR", "X3", 0, "SCA100-MAIN");
  design('M', "ABXPR", "X3", 1, "MOVE A TO B");
  design('M', "ABXPR", "X3", 2, "  RT" + std::string(28, ' ') + "B200-CHECK");
  script["VKR1"] = [](const GenLinkage& l) { l.set(Field{Rec::NameTable, 0xddc3, 1, Enc::Text}, 'Y'); };
  runDriver();
  const auto updates = from(lines, "*  *****UPDATES", 3);
  ASSERT_EQ(updates.size(), 3u);
  // The file has no attribute records, so the labels stand without values. Even BLK stays blank
  // here, unlike a P4 of 0, which is listed as 1.
  EXPECT_EQ(updates[2], "*  ABGUP   RECFM-   BLK-      LRECL-      LABEL-         (SEQ)");
  // The type is padded and then trimmed together with the rest, so an empty type leaves no
  // trailing blanks. The view returned by trimRight is copied into a string before the temporary
  // it points into is gone.
  const std::string dbLine =
      std::string(trimRight("*   CUSTDB  CUSTOMER DATA BASE          " + padded(GetParam().databaseType, 30)));
  EXPECT_EQ(from(lines, "*  *****DATABASES ACCESSED", 3),
            (std::vector<std::string>{"*  *****DATABASES ACCESSED", "*", dbLine}));
  const std::string procedure = "*" + std::string(27, ' ') + "- ";
  EXPECT_EQ(from(lines, "*  *****SORTS", 9),
            (std::vector<std::string>{"*  *****SORTS", "*", "*  ABRSK SORT OF KEYS", "*", "*  *****PROCEDURES", "*",
                                      procedure + "A100-MAIN", procedure + "B200-CHECK", "*     END REMARKS. */"}));
}

// Only Oracle and Sybase databases are named by their kind.
INSTANTIATE_TEST_SUITE_P(Databases, RemarksDatabaseTest,
                         ::testing::Values(DatabaseCase{"FORACLE.", "(ORACLE DATABASE)"},
                                           DatabaseCase{"FSYBASE.", "(SYBASE DATABASE)"}, DatabaseCase{"FDB2.", ""},
                                           DatabaseCase{"FIDMS.", ""}, DatabaseCase{"FDL/I.", ""}));

// The M1 card removes the section heads, so the listing starts with the first file's own line, but
// the closing line has to stay.
TEST_F(FileStepsTest, CompactRemarksHaveNoHeads) {
  program();
  card("M1");
  file("A2", 0, "ABGIN", kSeqFile);
  runDriver();
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "*  *****INPUTS") == lines.end());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 8), "*  ABGIN");
  EXPECT_FALSE(from(lines, "*     END REMARKS. */", 1).empty());
}

// Without a system card the FD takes the OS form, with a BLOCK CONTAINS line. The period stands on
// the last clause alone.
TEST_F(FileStepsTest, ReportFdUnderOs) {
  program();
  report(0, "SALESRPT", "SA");
  runDriver();
  const auto src = trimmed(source());
  EXPECT_EQ(from(src, "FD  ABKSA", 4),
            (std::vector<std::string>{"FD  ABKSA", "RECORDING MODE F", "BLOCK CONTAINS 0 CHARACTERS",
                                      "LABEL RECORDS ARE OMITTED."}));
  bool recordHanded = false;
  for (const auto& h : handedTo("VKT4A"))
    if (h.templateLine == "#####-R" && h.slot1 == "ABKSA") recordHanded = true;
  EXPECT_TRUE(recordHanded);
  bool printLine = false;
  for (const auto& h : handedTo("VKT5"))
    if (h.levelName == "10" && h.classWord == "X133   ") printLine = true;
  EXPECT_TRUE(printLine) << "level 10, class X, length 133";
}

// An empty systemCard, p3 or d1 means that no such card or record is written. expectedClass is the
// seven-character class word, blanks included.
struct PrintCase {
  std::string systemCard, p3, d1, expectedClass;
  bool blockContains;
  std::string label;
};
class ReportPrintTest : public FileStepsTest, public ::testing::WithParamInterface<PrintCase> {};

// Here P3 and D1 are stored under the H prefix ABHSA, while the SELECT and footing tests store
// their records under the report name SALESRPT. The two keys are not interchangeable.
TEST_P(ReportPrintTest, PrintLengthBySystemAndDevice) {
  const PrintCase& c = GetParam();
  program();
  if (!c.systemCard.empty()) card(c.systemCard);
  report(0, "SALESRPT", "SA");
  if (!c.p3.empty()) design('F', "ABHSA", "P3", 0, c.p3);
  if (!c.d1.empty()) design('F', "ABHSA", "D1", 0, c.d1);
  runDriver();
  const auto fd = from(trimmed(source()), "FD  ABKSA", 4);
  EXPECT_EQ(std::find(fd.begin(), fd.end(), "BLOCK CONTAINS 0 CHARACTERS") != fd.end(), c.blockContains);
  EXPECT_TRUE(std::find(fd.begin(), fd.end(), c.label) != fd.end());
  std::string printClass;
  for (const auto& h : handedTo("VKT5"))
    if (h.levelName == "10" && h.classWord[0] == 'X' && h.value.empty() && printClass.empty()) printClass = h.classWord;
  EXPECT_EQ(printClass, c.expectedClass);
}

// Traced by length: P3 of 120 gives X120, and without P3 it is 133. Under VSE the same 120 gives
// X132, and a D1 of HBX gives X080 in spite of P3. BLOCK CONTAINS is expected just in the two
// cases without a system card.
INSTANTIATE_TEST_SUITE_P(
    Systems, ReportPrintTest,
    ::testing::Values(PrintCase{"", "120", "", "X120   ", true, "LABEL RECORDS ARE OMITTED."},
                      PrintCase{"EDOS.", "120", "", "X120   ", false, "LABEL RECORDS ARE OMITTED."},
                      PrintCase{"EDOS.", "", "", "X133   ", false, "LABEL RECORDS ARE OMITTED."},
                      PrintCase{"EVSE.", "120", "", "X132   ", false, "LABEL RECORDS ARE STANDARD."},
                      PrintCase{"", "120", "HBX", "X080   ", true, "LABEL RECORDS ARE OMITTED."}));

class SortSdTest : public FileStepsTest, public ::testing::WithParamInterface<bool> {};

// Under OS the SD line is complete and ends in a period. Under DOS the same line has no period,
// because three more clauses follow it.
TEST_P(SortSdTest, SdLinesUnderOsAndDos) {
  const bool dos = GetParam();
  program();
  if (dos) card("EDOS.");
  design('M', "ABXPR", "H2", 0, "ABRSO SORT");
  runDriver();
  const auto src = trimmed(source());
  if (dos)
    EXPECT_EQ(from(src, "SD  ABRSO", 4), (std::vector<std::string>{"SD  ABRSO", "RECORDING MODE F",
                                                                    "LABEL RECORDS ARE STANDARD",
                                                                    "SORT-OPTION XX-SORT-OPTION."}));
  else
    EXPECT_EQ(from(src, "SD  ABRSO.", 1), std::vector<std::string>{"SD  ABRSO."});
  bool record = false;
  for (const auto& h : handedTo("VKT4A"))
    if (h.templateLine == "#####-R" && h.slot1 == "ABRSO") record = true;
  EXPECT_TRUE(record);
}

INSTANTIATE_TEST_SUITE_P(Systems, SortSdTest, ::testing::Bool());

// A P5 of X turns the record into a single filler of the P3 length. P4 is copied as it stands,
// leading zeros included, and without a P2 record the mode is F.
TEST_F(FileStepsTest, SequentialFileFdWithOneFiller) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  attribute("ABGIN", "P3", "120");
  attribute("ABGIN", "P4", "00000");
  attribute("ABGIN", "P5", "X");
  runDriver();
  const auto fd = from(trimmed(source()), "FD  ABJIN-FILE", 5);
  ASSERT_EQ(fd.size(), 5u);
  EXPECT_EQ(fd[1], "RECORDING MODE F");
  EXPECT_EQ(fd[2], "BLOCK CONTAINS 00000 RECORDS");
  EXPECT_EQ(fd[3], "LABEL RECORDS ARE STANDARD.");
  EXPECT_EQ(fd[4].substr(0, 10), "10  FILLER");
  EXPECT_NE(fd[4].find("PIC X(120)."), std::string::npos) << fd[4];
  bool recordLine = false;
  for (const auto& h : handedTo("VKT4A"))
    if (h.templateLine == "#####-R" && h.slot1 == "ABJIN") recordLine = true;
  EXPECT_TRUE(recordLine);
}

// A variable record becomes a one-character table whose size depends on the LENGTH field of the
// file's J prefix.
TEST_F(FileStepsTest, VariableFormatRecord) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  attribute("ABGIN", "P2", "V");
  // The greatest length is at position 1 and the least at position 33 (5 digits + 27 blanks before
  // it). The least of 00000 is written as 00001, so the table starts at one entry.
  attribute("ABGIN", "P3", "00500" + std::string(27, ' ') + "00000");
  runDriver();
  const auto src = trimmed(source());
  EXPECT_EQ(from(src, "RECORDING MODE V", 1).size(), 1u);
  EXPECT_EQ(from(src, "10 FILLER PIC X(1) OCCURS 00001 TO 00500 TIMES", 2),
            (std::vector<std::string>{"10 FILLER PIC X(1) OCCURS 00001 TO 00500 TIMES", "DEPENDING ON ABJIN-LENGTH."}));
}

// The record format of P2 gives the recording mode; the blocked formats
// record in the mode of their first letter.
class RecordingModeTest : public FileStepsTest,
                          public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

// P3 is the same in all cases, so the P2 format alone decides the result. An empty format writes
// no P2 record at all and must come out as F.
TEST_P(RecordingModeTest, OfTheRecordFormat) {
  const auto& [format, line] = GetParam();
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  if (!format.empty()) attribute("ABGIN", "P2", format);
  attribute("ABGIN", "P3", "00500" + std::string(27, ' ') + "00000");
  runDriver();
  const auto fd = from(trimmed(source()), "FD  ABJIN-FILE", 2);
  ASSERT_EQ(fd.size(), 2u);
  EXPECT_EQ(fd[1], line);
}

INSTANTIATE_TEST_SUITE_P(Formats, RecordingModeTest,
                         ::testing::Values(std::pair<std::string, std::string>{"", "RECORDING MODE F"},
                                           std::pair<std::string, std::string>{"FB", "RECORDING MODE F"},
                                           std::pair<std::string, std::string>{"V", "RECORDING MODE V"},
                                           std::pair<std::string, std::string>{"VB", "RECORDING MODE V"},
                                           std::pair<std::string, std::string>{"U", "RECORDING MODE U"}));

class NoSelectTest : public FileStepsTest, public ::testing::WithParamInterface<std::string> {};

// The whole access kind is compared: EHLLAPI and TR files get neither a
// SELECT nor an FD, as APPC and table files.
TEST_P(NoSelectTest, KindsWithoutSelectOrFd) {
  // The file gets an FD name although none should be used; without it the search for "FD
  // ABJXX-FILE" would come out empty for the wrong reason.
  program();
  file("A2", 0, "ABGXX", FileAttributes{GetParam(), "ABGXX", "X", "ABJXX-FILE", "", ""});
  runDriver();
  for (const auto& h : handedTo("VKWJX")) EXPECT_NE(h.baseName, "ABJXX");
  EXPECT_TRUE(from(trimmed(source()), "FD  ABJXX-FILE", 1).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoSelectTest, ::testing::Values("EHLLAPI", "TR", "APPC", "TABLE"));

// Fixes the order of the entries as well: files, then reports by sequence, then the display set,
// then sorts. The D1 of HBX turns SALESRPT into REMOTE, while OTHERRPT, without one, is PRINTER.
// For a sort the base name is the record's whole text.
TEST_F(FileStepsTest, SelectEntriesOfFilesReportsDisplaySetAndSorts) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  design('M', "ABGIN", "C1", 0, "INDD");
  report(0, "SALESRPT", "SA");
  design('F', "SALESRPT", "D1", 0, "HBX");
  report(1, "OTHERRPT", "OT");
  design('M', "ABXPR", "HB", 0, "ABRSB SORT B");
  runDriver();
  std::vector<std::string> got;
  for (const auto& h : handedTo("VKWJX")) got.push_back(h.baseName + "/" + h.device);
  EXPECT_EQ(got, (std::vector<std::string>{"ABJIN/SEQ", "ABKSA/REMOTE", "ABKOT/PRINTER", "JLKXX/REMOTE",
                                           "ABRSB SORT B/SORT"}));
  // The C1 text stored for the file ABGIN is still in this eight-character field after the run,
  // padded with blanks.
  EXPECT_EQ(driverRecords().text(Field{Rec::GenWork, 0x2070, 8, Enc::Text}), "INDD    ");
}

TEST_F(FileStepsTest, TwentySeventhTableFileIsRefused) {
  program();
  for (int n = 0; n < 27; ++n) {
    // The 27th name follows from 'A' + 26, which is '[' in ASCII, so it is ABT[X. It is still a
    // distinct name and resolves like the others.
    const std::string name = "ABT" + std::string(1, static_cast<char>('A' + n)) + "X";
    file("A2", n, name, FileAttributes{"TABLE", name, "T", "", "", ""});
  }
  // Has to exist before runDriver, because the limit notice goes to the console and not into
  // messages.
  console::Capture console;
  runDriver();
  EXPECT_EQ(handedTo("VKRGX4").size(), 26u);
  std::vector<std::string> limit;
  // Picks the box lines out of the other console output by their width of 45 and the asterisk at
  // both ends.
  for (const auto& l : console.lines())
    if (l.size() == 45 && l.front() == '*' && l.back() == '*') limit.push_back(l);
  EXPECT_EQ(limit, (std::vector<std::string>{"*-------------------------------------------*",
                                             "*----------- TABLE LIMIT OF 26 -------------*",
                                             "*----------- HAS BEEN EXCEEDED -------------*",
                                             "*-------------------------------------------*"}));
  // The count stays at the limit, held as three digits of text; the refused file does not raise it
  // to 027.
  EXPECT_EQ(driverRecords().text(Field{Rec::Operand, 0x0348, 3, Enc::Text}), "026");
}

// Slot 1 is not a file's, so the file with index n goes to slot n + 2: AB100 to slot 2 and AB297
// to slot 199. For AB298 there is no slot left, and it replaces AB297. Slot 198 still holds AB296.
TEST_F(FileStepsTest, AccessTableOverflowOverwritesTheLastSlot) {
  program();
  // every file appends one FD entry; the 199th append finds the table full
  for (int n = 0; n < 199; ++n) {
    const std::string name = "AB" + std::to_string(100 + n);
    file("A2", n, name, FileAttributes{"SEQ", name, "F", "", "", ""});
  }
  runDriver();
  const GenLinkage& r = driverRecords();
  // The count stops at the table size; the overflow is reported once and the run goes on.
  EXPECT_EQ(r.num(ACCESS_TABLE_COUNT), 199);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "JLWAB-ACCESS-TABLE OVERFLOW CALL TARVO HOT LINE"), 1);
  EXPECT_EQ(r.text(ACCESS_ENTRY.entry(199, 193)).substr(0, 7), "FDAB298") << "the last file's entry is in slot 199";
  EXPECT_EQ(r.text(ACCESS_ENTRY.entry(198, 193)).substr(0, 7), "FDAB296");
}

// The schema name takes positions 1-30 of raText and the subschema follows from position 31.
// Without a subschema the entry names the schema alone.
struct SchemaCase {
  std::string raText;
  std::string expected;
};
class IdmsTest : public FileStepsTest, public ::testing::WithParamInterface<SchemaCase> {};

// Checks both IDMS sections. The MAP comparison covers three lines so that WORKING-STORAGE must
// follow the one map at once, which shows that the sequential file added no map of its own.
TEST_P(IdmsTest, SchemaAndMapEntries) {
  program();
  card("FIDMS.");
  card("PIDMS.");
  design('M', "ABXPR", "RA", 0, GetParam().raText);
  file("A2", 0, "ABCSC", FileAttributes{"IMS", "ABCSC", "SCREEN", "", "", ""});
  file("A2", 1, "ABGSQ", kSeqFile);  // not a screen file: no map
  // The map name is a record of type G under the file's name, not of type K like the ones
  // attribute() writes.
  design('G', "ABCSC", "R6", 0, "CUSTMAP");
  // With VKR1 replaced, the test has to turn on both the schema switch and the TP program switch
  // itself.
  script["VKR1"] = [](const GenLinkage& l) {
    l.set(IDMS_SCHEMA_SW, 'X');
    l.set(TP_PROGRAM_SW, 'X');
  };
  runDriver();
  const auto src = trimmed(source());
  EXPECT_EQ(from(src, "SCHEMA SECTION.", 2), (std::vector<std::string>{"SCHEMA SECTION.", GetParam().expected}));
  EXPECT_EQ(from(src, "MAP SECTION.", 3),
            (std::vector<std::string>{"MAP SECTION.", "MAP CUSTMAP TYPE IS STANDARD.", "WORKING-STORAGE SECTION."}));
}

INSTANTIATE_TEST_SUITE_P(Schemas, IdmsTest,
                         ::testing::Values(SchemaCase{padded("CUSTSCHM", 30) + "CUSTSUB", "DB CUSTSUB WITHIN CUSTSCHM."},
                                           SchemaCase{"CUSTSCHM", "DB CUSTSCHM."}));

// items are written as level and name, a slash, and the seven-character class word; members are
// the names handed to VKX6. Both are in call order.
struct StorageCase {
  std::string databaseCard;
  std::vector<std::string> items;
  std::vector<std::string> members;
};
class StandardStorageTest : public FileStepsTest, public ::testing::WithParamInterface<StorageCase> {};

// Looks at one stretch of the log, from the first VKX6 call up to the first VKR8 call. VKT5 items
// outside it belong to other storage areas and would upset the comparison.
TEST_P(StandardStorageTest, ItemsAndMembersByDatabase) {
  program();
  card(GetParam().databaseCard);
  card("PNONE.");
  runDriver();
  std::vector<std::string> items, members;
  bool started = false;
  for (const auto& h : handed) {
    if (h.program == "VKR8") break;
    if (h.program == "VKX6") {
      started = true;
      members.push_back(h.member);
    }
    if (started && h.program == "VKT5") items.push_back(h.levelName + "/" + h.classWord);
  }
  EXPECT_EQ(members, GetParam().members);
  EXPECT_EQ(items, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Databases, StandardStorageTest,
    ::testing::Values(StorageCase{"FDL/I.", {"10WORK5/X005   ", "10RETURN-CODE/9005   "}, {"XP190", "XP192", "XU198"}},
                      StorageCase{"FDB2.", {"10RETURN-CODE/B00900 "}, {"XP190", "XP192", "XU198", "XU197"}},
                      StorageCase{"FIDMS.", {"10RETURN-CODE/9005   "}, {"XP190", "XP225", "XP191", "XU200"}}));

class PasswordTest : public FileStepsTest, public ::testing::WithParamInterface<std::string> {};

// The password word is a setting of the generator; without it the field
// stays blank.
TEST_P(PasswordTest, DefaultPasswordWord) {
  // SetUp has removed the variable, so the empty case runs with no setting at all and not with an
  // empty one.
  if (!GetParam().empty()) setenv("VRX_DEFAULT_PASSWORD", GetParam().c_str(), 1);
  program();
  runDriver();
  // Done before the checks, so the setting does not reach a later test even when one of them
  // fails.
  unsetenv("VRX_DEFAULT_PASSWORD");
  EXPECT_TRUE(driverRecords().is(MISC2_VALUE, "NOACCOUNT"));
  EXPECT_TRUE(driverRecords().is(MISC3_VALUE, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Settings, PasswordTest, ::testing::Values("", "SECRET"));

// The site card and the setting have to name the same site. Without the setting, the same report
// gets a SELECT for ABKSA and an FD, as other tests here show.
TEST_F(FileStepsTest, ReportSkipSiteDropsReportSelectsAndFds) {
  // the site as the options step leaves it, with its period
  setenv("VRX_SITE_REPORT_SKIP", "NORTH.", 1);
  program();
  card("HNORTH");
  report(0, "SALESRPT", "SA");
  runDriver();
  unsetenv("VRX_SITE_REPORT_SKIP");
  for (const auto& h : handedTo("VKWJX")) EXPECT_NE(h.baseName, "ABKSA");
  EXPECT_TRUE(from(trimmed(source()), "FD  ABKSA", 1).empty());
}

class FootingTest : public FileStepsTest, public ::testing::WithParamInterface<bool> {};

// The S2 record sets the page size, and without it +55 is used. The two lines F1 and F2 become
// footings 001 and 002 under the report's E prefix, so the names in the design do not matter.
TEST_P(FootingTest, FootingNamesAndPageSize) {
  const bool s2 = GetParam();
  program();
  report(0, "SALESRPT", "SA");
  if (s2) design('F', "SALESRPT", "S2", 0, "+60");
  design('F', "SALESRPT", "X3", 0, "1 F1");
  design('F', "SALESRPT", "X3", 1, "1 F2");
  // VKRFX lays the line out: its level and its name
  script["VKRFX"] = [](const GenLinkage& l) {
    l.set(ITEM_LEVEL, l.text(JLGAD_TEXT).substr(0, 2));
    l.set(FLD_VALUE, l.text(JLGAD_TEXT).substr(2, 30));
  };
  runDriver();
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "05 ABESA-F-001.") != lines.end());
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "05 ABESA-F-002.") != lines.end());
  bool pageSize = false;
  // The level and the name stand together in one field, so the item is looked up as "10PAGE-SIZE".
  for (const auto& h : handedTo("VKT5"))
    if (h.levelName == "10PAGE-SIZE" && h.classWord == "P00300 " && h.value == (s2 ? "+60" : "+55")) pageSize = true;
  EXPECT_TRUE(pageSize);
}

INSTANTIATE_TEST_SUITE_P(PageSize, FootingTest, ::testing::Bool());

// At the site named by the setting, a SEQSC file is assigned to SEQ and the configured paragraph
// appears in the procedure list, although the program has no procedure lines. The test without
// settings is its counterpart.
TEST_F(FileStepsTest, SeqDeviceSiteAssignsSeqAndListsItsParagraph) {
  setenv("VRX_SITE_SEQ_DEVICE", "SOUTH.", 1);
  setenv("VRX_SITE_INIT_PARAGRAPH", "S000-SITE-INIT", 1);
  program();
  card("HSOUTH");
  file("A2", 0, "ABGSC", FileAttributes{"SEQSC", "ABGSC", "SCRATCH", "", "", ""});
  // The counterpart test sets the same byte, so that the environment settings are all that differs
  // between the two runs.
  script["VKR1"] = [](const GenLinkage& l) { l.set(Field{Rec::Operand, 0x22de, 1, Enc::Text}, 'X'); };
  runDriver();
  unsetenv("VRX_SITE_SEQ_DEVICE");
  unsetenv("VRX_SITE_INIT_PARAGRAPH");
  std::vector<std::string> devices;
  for (const auto& h : handedTo("VKWJX"))
    if (h.baseName == "ABJSC") devices.push_back(h.device);
  EXPECT_EQ(devices, std::vector<std::string>{"SEQ"});
  EXPECT_EQ(from(lines, "*  *****PROCEDURES", 3).back(), "*" + std::string(27, ' ') + "- S000-SITE-INIT");
}

// The card still names the site SOUTH, but no setting refers to it: the device keeps its own kind,
// SEQSC, and the procedure list is empty.
TEST_F(FileStepsTest, WithoutSiteSettingsNoSiteBranchApplies) {
  program();
  card("HSOUTH");
  file("A2", 0, "ABGSC", FileAttributes{"SEQSC", "ABGSC", "SCRATCH", "", "", ""});
  script["VKR1"] = [](const GenLinkage& l) { l.set(Field{Rec::Operand, 0x22de, 1, Enc::Text}, 'X'); };
  runDriver();
  std::vector<std::string> devices;
  for (const auto& h : handedTo("VKWJX"))
    if (h.baseName == "ABJSC") devices.push_back(h.device);
  EXPECT_EQ(devices, std::vector<std::string>{"SEQSC"});
  EXPECT_EQ(from(lines, "*  *****PROCEDURES", 3).back(), "*     END REMARKS. */");
}

// selected holds the J prefixes of the files that should get a SELECT, in file order; an empty
// list means that no entry is written at all.
struct TpCase {
  std::string monitorCard;
  std::vector<std::string> selected;
};
class TpSelectTest : public FileStepsTest, public ::testing::WithParamInterface<TpCase> {};

// A program under a TP monitor gets SELECT entries only under IMS, and only
// for its SEQ and TAPE files; never report, display-set or sort entries.
TEST_P(TpSelectTest, SelectsOfATpProgram) {
  program();
  card(GetParam().monitorCard);
  file("A2", 0, "ABGSQ", FileAttributes{"SEQ", "ABGSQ", "S", "", "", ""});
  file("A2", 1, "ABGTP", FileAttributes{"TAPE", "ABGTP", "T", "", "", ""});
  // A kind that gets no SELECT even under IMS. The report and the sort below serve the same
  // purpose, since the exact list would show any extra entry.
  file("A2", 2, "ABGVS", FileAttributes{"VS", "ABGVS", "V", "", "", ""});
  report(0, "SALESRPT", "SA");
  design('M', "ABXPR", "H2", 0, "ABRSO SORT");
  script["VKR1"] = [](const GenLinkage& l) { l.set(TP_PROGRAM_SW, 'X'); };
  runDriver();
  std::vector<std::string> got;
  for (const auto& h : handedTo("VKWJX")) got.push_back(h.baseName);
  EXPECT_EQ(got, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Monitors, TpSelectTest,
                         ::testing::Values(TpCase{"PIMS.", {"ABJSQ", "ABJTP"}}, TpCase{"PCICS.", {}}));

// The group gets one level 15 switch for each data file and ends with an unnamed level 15 item.
// The screen file between the two data files must be skipped without breaking the order.
TEST_F(FileStepsTest, CicsFileActiveSwitches) {
  program();
  card("PCICS.");
  file("A2", 0, "ABGQ1", FileAttributes{"VS", "ABGQ1", "V", "", "", ""});
  file("A2", 1, "ABCS1", FileAttributes{"CICS", "ABCS1", "SCREEN", "", "CICS", ""});
  file("A2", 2, "ABGQ2", FileAttributes{"SEQ", "ABGQ2", "S", "", "", ""});
  script["VKR1"] = [](const GenLinkage& l) { l.set(TP_PROGRAM_SW, 'X'); };
  runDriver();
  std::vector<std::string> items;
  bool in = false;
  for (const auto& h : handedTo("VKT5")) {
    // Set before the item is stored, so that the group line itself is part of the list. The
    // unnamed "15" is stored as well before the loop ends.
    if (h.levelName == "10FILE-ACTIVE-SW") in = true;
    if (in) items.push_back(h.levelName);
    if (in && h.levelName == "15") break;
  }
  EXPECT_EQ(items, (std::vector<std::string>{"10FILE-ACTIVE-SW", "15ABGQ1-FILE-ACTIVE-SW", "15ABGQ2-FILE-ACTIVE-SW",
                                             "15"}));
}

// The 26 screen files run from ABCAS to ABCZS, one more than the table takes. The switch checked
// at the end is set by the driver itself, as no script here touches it.
TEST_F(FileStepsTest, ScreenFileTableAndItsLimit) {
  program();
  // a TP file before any screen file has no entry to write into
  file("A2", 0, "ABGT0", FileAttributes{"TP", "ABGT0", "T", "", "IMS", ""});
  attribute("ABGT0", "X3", "05TRAN-CD");
  for (int n = 0; n < 26; ++n) {
    const std::string name = "ABC" + std::string(1, static_cast<char>('A' + n)) + "S";
    file("B2", n, name, FileAttributes{"CICS", name, "SCREEN", "", "CICS", ""});
  }
  // One record holds both names, the input name at position 1 and the output name at position 33.
  // The table keeps them side by side in eight characters each.
  attribute("ABCAS", "C1", padded("ABCASMI", 32) + "ABCASMO");
  script["VKRFX"] = [](const GenLinkage& l) {
    l.set(ITEM_LEVEL, l.text(JLGAD_TEXT).substr(0, 2));
    l.set(FLD_VALUE, l.text(JLGAD_TEXT).substr(2, 30));
  };
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_EQ(r.num(Field{Rec::GenWork, 0x0cbf, 2, Enc::Binary}), 25) << "the 26th screen file is not recorded";
  // The entries start directly behind the two-byte count (0x0cbf + 2 = 0x0cc1) and are 93
  // characters long, so the second one begins 93 further on.
  const Field first{Rec::GenWork, 0x0cc1, 93, Enc::Text};
  EXPECT_EQ(r.text(first).substr(0, 8), " FILE TE") << "text positions 9-16, as they are not blank";
  EXPECT_EQ(r.text(first).substr(17, 4), "0000");
  EXPECT_EQ(r.text(first).substr(21, 16), "ABCASMI ABCASMO ");
  const Field second = first.entry(2, 93);
  EXPECT_EQ(r.text(second).substr(21, 16), "ABCBSI  ABCBSO  ") << "without C1 the file prefix and I or O";
  EXPECT_EQ(r.text(second).substr(47, 2), "00");
  EXPECT_EQ(r.ch(TP_PROGRAM_SW), 'X');
}

// A constant of a report line: a FILLER with the text between quotes, as
// long as the design's type-length says, else as long as the text.
TEST_F(FileStepsTest, ReportConstantTakesItsGivenLength) {
  program();
  // The report is named like its own H prefix, so the lines stored under ABHSA are found whether
  // the driver reads by name or by prefix.
  report(0, "ABHSA", "SA");
  design('F', "ABHSA", "X3", 0, padded("1 D", 32) + "*");
  design('F', "ABHSA", "X3", 1, padded("A TOTAL", 32) + "X010");
  design('F', "ABHSA", "X3", 2, padded("A TOTAL", 32));
  script["VKRFX"] = [](const GenLinkage& l) {
    // The line is split by position: level in 1-2, value in 3-32 and class word in 33-39. The
    // design lines are padded to 32 so that the class lands at 33.
    const std::string text(l.text(JLGAD_TEXT));
    l.set(ITEM_LEVEL, text.substr(0, 2));
    l.set(FLD_VALUE, text.substr(2, 30));
    l.set(FIELD_CLASS_WORD, text.substr(32, 7));
  };
  runDriver();
  std::vector<std::string> constants;
  for (const auto& h : handedTo("VKT5"))
    if (h.value == "!TOTAL!") constants.push_back(h.classWord);
  EXPECT_EQ(constants, (std::vector<std::string>{"X010   ", "X005   "}));
}

// Each line's comment names its kind and the number its line record
// carries (a "*" line the count of the lines of its kind so far, another
// its class character, a footing line its footing count), in the line
// records and the print areas alike; never the rest of the line's name.
TEST_F(FileStepsTest, ReportLineCommentsCarryTheLineNumber) {
  program();
  report(0, "ABHSA", "SA");
  const char* layout[] = {"1 HEAD", "1 DETAIL", "1 DETAIL", "1 DETAIL", "1 FINAL"};
  const char* classes[] = {"*", "*", "A", "*", "F"};
  for (int n = 0; n < 5; ++n) design('F', "ABHSA", "X3", n, padded(layout[n], 32) + classes[n]);
  script["VKRFX"] = [](const GenLinkage& l) {
    const std::string text(l.text(JLGAD_TEXT));
    l.set(ITEM_LEVEL, text.substr(0, 2));
    l.set(FLD_VALUE, text.substr(2, 30));
    l.set(FIELD_CLASS_WORD, text.substr(32, 7));
  };
  std::vector<std::string> comments;
  script["VKT1A"] = [&](const GenLinkage& l) {
    const std::string line(trimRight(l.text(COMMENT_LINE.entry(1, 62))));
    // later comments leave the last line's text in place: one entry each
    if (line.find(" LINE") != std::string::npos && (comments.empty() || comments.back() != line))
      comments.push_back(line);
  };
  runDriver();
  const std::vector<std::string> once = {"HEADING LINE 01", "DETAIL LINE 01", "DETAIL LINE A", "DETAIL LINE 03",
                                         "FOOTING LINE 001"};
  // The same five comments are expected for the line records and again for the print areas. The
  // copy is needed because a vector can't safely insert a range of itself.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(comments, twice);
}

// A writer that moves the design reader back to the report's first line
// (as a look-up that put back its read position badly did) makes the line
// walk meet the same lines again: the walk stops at its bound with a forced
// error naming the record, and the run ends.
TEST_F(FileStepsTest, ReportLineWalkStopsAtItsBound) {
  program();
  report(0, "ABHSA", "SA");
  design('F', "ABHSA", "X3", 0, padded("1 D", 32) + "*");
  design('F', "ABHSA", "X3", 1, padded("B RUN-DATE", 32) + "X008");
  script["VKRFX"] = [](const GenLinkage& l) {
    const std::string text(l.text(JLGAD_TEXT));
    l.set(ITEM_LEVEL, text.substr(0, 2));
    l.set(FLD_VALUE, text.substr(2, 30));
    l.set(FIELD_CLASS_WORD, text.substr(32, 7));
  };
  script["VKU8"] = [](const GenLinkage& l) {
    l.set(JLGAD_KEY, keyOf('F', "ABHSA", "X3", 0));
    l.set(JLGAD_START_SW, '1');
  };
  runDriver();
  const auto bound = std::find_if(messages.begin(), messages.end(),
                                  [](const std::string& m) { return m.starts_with("BOUND 10000 RECORDS READ AT F"); });
  // Stops the test here if the message is absent, as the next line dereferences the iterator.
  ASSERT_NE(bound, messages.end());
  EXPECT_NE(bound->find("ABHSA"), std::string::npos) << *bound;
  EXPECT_EQ(driverRecords().num(RETURN_CODE_OVERRIDE), 4000);  // FORCED-ERROR-CODE
}

// Only stored comment lines count: the M1 line (whose record name starts a
// new record) and the "*D" line store none, so the one "**" comment line
// waits for the data line alone.
TEST_F(FileStepsTest, OnlyStoredCommentLinesWaitForTheDataLine) {
  program();
  file("A2", 0, "ABGVS", FileAttributes{"VS", "ABGVS", "VSAM FILE", "ABJVS-FILE", "", ""});
  attribute("ABGVS", "X3", "M1ABJVS-CUSTOMER", 0);
  attribute("ABGVS", "X3", "**THE CUSTOMER RECORD", 1);
  attribute("ABGVS", "X3", "*D", 2);
  attribute("ABGVS", "X3", "05ABJVS-KEY", 3);
  script["VKRFX"] = [](const GenLinkage& l) {
    l.set(ITEM_LEVEL, l.text(JLGAD_TEXT).substr(0, 2));
    l.set(FLD_VALUE, l.text(JLGAD_TEXT).substr(2, 30));
    l.set(Field{Rec::Operand, 0x04c6, 66, Enc::Text}, l.text(JLGAD_TEXT).substr(0, 66));
  };
  std::vector<std::string> waiting;
  script["VKT1A"] = [&](const GenLinkage& l) {
    // VKT1A is called for other comments too; those whose first entry is a different text are
    // passed over.
    if (l.text(COMMENT_LINE).find("THE CUSTOMER RECORD") == std::string_view::npos) return;
    for (uint32_t n = 1; n <= 50; ++n) {
      const std::string_view line = l.text(COMMENT_LINE.entry(n, 62));
      // An entry of 62 X characters marks the end of the used entries, so the loop stops there and
      // not at the table size of 50.
      if (line == std::string(62, 'X')) break;
      waiting.emplace_back(trimRight(line));
    }
  };
  runDriver();
  // Entries are gathered over all matching calls, so this also fails if the same comment is
  // written twice.
  ASSERT_EQ(waiting.size(), 1u) << ::testing::PrintToString(waiting);
}

// Comments 1 to 49 keep their own entries. Comment 50 takes the last one, then 51 and 52 replace
// it in turn, so entry 50 ends up as COMMENT 52 and nothing is written past the table.
TEST_F(FileStepsTest, LayoutCommentsKeepTheirFiftiethEntryForTheLast) {
  program();
  file("A2", 0, "ABGVS", FileAttributes{"VS", "ABGVS", "VSAM FILE", "ABJVS-FILE", "", ""});
  for (int n = 1; n <= 52; ++n) attribute("ABGVS", "X3", "* COMMENT " + std::to_string(n), n - 1);
  attribute("ABGVS", "X3", "05ABJVS-KEY", 52);
  script["VKRFX"] = [](const GenLinkage& l) {
    l.set(ITEM_LEVEL, l.text(JLGAD_TEXT).substr(0, 2));
    l.set(FLD_VALUE, l.text(JLGAD_TEXT).substr(2, 30));
    l.set(Field{Rec::Operand, 0x04c6, 66, Enc::Text}, l.text(JLGAD_TEXT).substr(0, 66));
  };
  std::vector<std::string> pending;
  script["VKT1A"] = [&](const GenLinkage& l) {
    // Takes the first matching call alone; a later one would append another 50 entries and break
    // the size check.
    if (!pending.empty() || l.text(COMMENT_LINE).substr(0, 9) != "COMMENT 1") return;
    for (uint32_t n = 1; n <= 50; ++n) pending.emplace_back(trimRight(l.text(COMMENT_LINE.entry(n, 62))));
  };
  runDriver();
  ASSERT_EQ(pending.size(), 50u);
  EXPECT_EQ(pending[48], "COMMENT 49");
  EXPECT_EQ(pending[49], "COMMENT 52") << "the 51st and later comments overwrite entry 50";
  bool key = false;
  for (const auto& h : handedTo("VKU8"))
    if (h.levelName.substr(0, 2) == "05") key = true;
  EXPECT_TRUE(key) << "the data line follows its comments";
}

// The record area a file's FD entry names (entry positions 172-191), which
// the read and write statements take as the record they read INTO and write
// FROM: the group C, or the record a layout's opening "M1" header declares.
struct RecordAreaCase {
  // The layout lines are stored as X3 records in the order given, and area is the expected record
  // name without trailing blanks.
  std::vector<std::string> layout;
  std::string area;
};
class RecordAreaTest : public FileStepsTest, public ::testing::WithParamInterface<RecordAreaCase> {};

// The file is the program's first, so its entry is the second in the table. The offset 171 counts
// from zero and is position 172 of the entry.
TEST_P(RecordAreaTest, FdEntryNamesTheRecordTheLayoutDeclares) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  long long seq = 0;
  for (const std::string& l : GetParam().layout) attribute("ABGIN", "X3", l, seq++);
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_EQ(r.text(ACCESS_ENTRY.entry(2, 193)).substr(0, 7), "FDABGIN");
  EXPECT_EQ(std::string(trimRight(r.text(ACCESS_ENTRY.entry(2, 193)).substr(171, 20))), GetParam().area);
}

// Each file's record area comes from its own layout: a file after one whose
// layout opens with a record header (or a named group of a class "K" unit)
// does not keep that file's name.
TEST_F(FileStepsTest, EachFdEntryNamesItsOwnRecordArea) {
  program();
  file("A2", 0, "ABGIN", kSeqFile);
  file("A2", 1, "ABGNX", FileAttributes{"SEQ", "ABGNX", "NEXT INPUT", "", "", ""});
  attribute("ABGIN", "X3", "M1", 0);
  attribute("ABGIN", "X3", "10ORD-NO", 1);
  attribute("ABGNX", "X3", "05C", 0);
  runDriver();
  const GenLinkage& r = driverRecords();
  EXPECT_EQ(std::string(trimRight(r.text(ACCESS_ENTRY.entry(2, 193)).substr(171, 20))), "R001");
  EXPECT_EQ(r.text(ACCESS_ENTRY.entry(3, 193)).substr(0, 7), "FDABGNX");
  EXPECT_EQ(std::string(trimRight(r.text(ACCESS_ENTRY.entry(3, 193)).substr(171, 20))), "C");
}

// After an unnamed header, the first item decides: 05C gives C, and a level 10 item gives the
// generated R001. A name on the header is used up to its first blank, so "ORDER-REC WITH TEXT"
// gives ORDER-REC.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RecordAreaTest,
    ::testing::Values(RecordAreaCase{{"05C", "10ORD-NO"}, "C"},
                      RecordAreaCase{{"M1", "05C", "10ORD-NO"}, "C"},
                      // comment and key lines before the first item are passed over
                      RecordAreaCase{{"M1", "**THE ORDER", "  MKEY", "10ORD-NO"}, "R001"},
                      RecordAreaCase{{"M1ORDER-REC", "05ORD-NO"}, "ORDER-REC"},
                      RecordAreaCase{{"M1ORDER-REC WITH TEXT", "05ORD-NO"}, "ORDER-REC"},
                      // a header without items declares nothing of its own
                      RecordAreaCase{{"M1", "MR", "05ORD-NO"}, "C"}));

}  // namespace
}  // namespace vrx::test
