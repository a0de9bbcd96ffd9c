// Whole documentation runs through build/bin/vrx document: the billing
// chapter with its recap and system summary, the miscellaneous
// information and the status report, as the manual shows them. Each
// manual line begins with its carriage character; print column n is
// character n of the line.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> readTrimmed(const std::string& path) {
  std::vector<std::string> lines = files::readLines(path);
  for (auto& l : lines) l = std::string(trimRight(l));
  return lines;
}

bool has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// the line as printed from print column 1
std::string printed(std::string_view columns) { return " " + std::string(columns); }

std::size_t indexOf(const std::vector<std::string>& lines, std::string_view line, std::size_t from = 0) {
  from = std::min(from, lines.size());
  return static_cast<std::size_t>(std::find(lines.begin() + static_cast<long>(from), lines.end(), line) -
                                  lines.begin());
}

// the first line after `at` that shows text (an overprinted blank line ends in a carriage return)
std::size_t nextText(const std::vector<std::string>& lines, std::size_t at) {
  while (++at < lines.size() && (lines[at].empty() || lines[at] == "\r")) {
  }
  return at;
}

class DocumentChapters : public ::testing::Test {
 protected:
  DocumentChapters() { setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1); }
  ~DocumentChapters() override { unsetenv("VRX_CLOCK"); }

  // Documents the fixture design, its control card replaced when `card` is
  // given, into the output folder `output` (a new one when not given); the
  // manual's lines, trimmed.
  std::vector<std::string> document(std::string_view fixture, std::string_view card = {},
                                    std::string output = {}) {
    const fs::path source = fs::path(VRX_SOURCE_DIR) / "tests/fixtures/document" / fixture;
    ++runs;
    const std::string run = output.empty() ? "run" + std::to_string(runs) : output;
    const fs::path text = dir.path() / ("text" + std::to_string(runs));
    fs::create_directories(text);
    for (const auto& e : fs::directory_iterator(source)) fs::copy_file(e.path(), text / e.path().filename());
    if (!card.empty()) {
      std::ofstream cards(text / "JLLDC.TXT", std::ios::trunc);
      cards << card << "\n";
    }
    rc = process::run({std::string(VRX_BIN_DIR) + "/vrx", "document", text.string(), "--output", dir.file(run)});
    messages = readTrimmed(dir.file(run + "/JLJA3.FIL"));
    return readTrimmed(dir.file(run + "/MANUAL.PRN"));
  }

  TempDir dir;
  int rc = -1;
  int runs = 0;
  std::vector<std::string> messages;
};

TEST_F(DocumentChapters, BillingListsTheObjectsWithBillingRecords) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), " VRXAC - EOJ.");
  EXPECT_TRUE(has(m, printed("--- REPORTS ---")));
  EXPECT_TRUE(has(m, printed("   REPORT TOTAL                                                    0")));
  EXPECT_TRUE(has(m, printed("--- FILES ---")));
  EXPECT_TRUE(has(m, printed(". CUSTF    - CUSTOMER FILE                                         7")));
  EXPECT_TRUE(has(m, printed("--- PROGRAMS ---")));
  EXPECT_TRUE(has(m, printed(". PROG1    - PAYROLL UPDATE                                       12")));
  EXPECT_TRUE(has(m, printed("   PROGRAM TOTAL                                                  12")));
  // the report has no billing record: it is neither listed nor counted
  for (const auto& l : m) EXPECT_EQ(l.find(". RPT1    "), std::string::npos) << l;
  // no database block, so no database total
  EXPECT_FALSE(has(m, printed("-- DATABASE --")));
  for (const auto& l : m) EXPECT_EQ(l.find("DATABASE TOTAL"), std::string::npos) << l;
  // the system total: the rule in 62-69, the total in 62-68, the rule
  const std::string rule = printed(std::string(61, ' ') + "--------");
  const std::size_t total = indexOf(m, printed(std::string(61, ' ') + "     19"));
  ASSERT_LT(total, m.size());
  EXPECT_EQ(m[total - 1], rule);
  EXPECT_EQ(m[total + 1], rule);
}

TEST_F(DocumentChapters, BillingRecapAndSystemSummary) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  const std::size_t recap = indexOf(m, printed("   BILLING RECAP"));
  ASSERT_LT(recap, m.size());
  EXPECT_NE(m[recap - 5].find("TITLE:"), std::string::npos);  // a page of its own
  const char* const kRecap[] = {
      "                      CHARGE        NO CHARGE      TOTAL      PCT",
      "        REPORTS       0       0     0       0     0       0     0",
      "        SCREENS       0       0     0       0     0       0     0",
      "        INPUTS        0       0     0       0     0       0     0",
      "        FILES         1       7     0       0     1       7   100",
      "        DATABASES     0       0     0       0     0       0     0",
      "        PROGRAMS      1      12     0       0     1      12   100",
      "                    --- -------   --- -------   --- -------   ---",
      "        TOTAL         2      19     0       0     2      19   100",
  };
  for (std::size_t i = 0; i < std::size(kRecap); ++i) EXPECT_EQ(m[recap + 1 + i], printed(kRecap[i]));

  EXPECT_TRUE(has(m, printed("   SYSTEM SUMMARY")));
  EXPECT_TRUE(has(m, printed("     TEAM SIZE  2 PERSONS ( 3 PERSON DAYS)")));
  EXPECT_TRUE(has(m, printed("ELAPSED       10       1.4         .3")));
  EXPECT_TRUE(has(m, printed("WORK           5       1.0         .3")));
  EXPECT_TRUE(has(m, printed("PERSON        15       3.0         .8")));
  EXPECT_TRUE(has(m, printed("    LINES OF CODE               1200")));
  EXPECT_TRUE(has(m, printed("PROGRAMS           .20        4.00          .07")));
  EXPECT_TRUE(has(m, printed("LINES OF CODE   240.00     4800.00        80.00")));
  // the summary's contents entry
  bool entry = false;
  for (const auto& l : m) entry = entry || l.rfind(" SYSTEM SUMMARY ....", 0) == 0;
  EXPECT_TRUE(entry);
}

TEST_F(DocumentChapters, NoBillingChapterWhenTheCardSaysNo) {
  struct Case {
    std::string_view card, why;
  };
  const Case kCases[] = {
      {"$WHOLSYS   N", "column 12 N"},
      {"$WHOLSYS       PROG1", "a one-program manual"},
  };
  for (const auto& c : kCases) {
    const auto m = document("whole-system", c.card);
    EXPECT_EQ(rc, 0) << c.why;
    EXPECT_FALSE(has(m, printed("   BILLING RECAP"))) << c.why;
    EXPECT_FALSE(has(m, printed("--- PROGRAMS ---"))) << c.why;
  }
}

TEST_F(DocumentChapters, MiscellaneousInformation) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  const std::size_t head = indexOf(m, printed(". MISCELLANEOUS INFO"));
  ASSERT_LT(head, m.size());
  EXPECT_NE(m[head - 2].find("SECTION: MISCELLANEOUS INFORMATION"), std::string::npos);
  // the index line: name 1-5, "-" 7, title 9-48, D1 text 49-63
  EXPECT_TRUE(has(m, printed("MEMO1 - PROJECT MEMO                            MEETING")));
  const std::size_t page = indexOf(m, printed(". MEMO1 - PROJECT MEMO"));
  ASSERT_LT(page, m.size());
  EXPECT_NE(m[page - 2].find("SECTION: MISCELLANEOUS (   MEMO1   )"), std::string::npos);
  EXPECT_TRUE(has(m, printed("NARRATIVE  ---------<B1>")));
  EXPECT_TRUE(has(m, printed("  A MEMO ABOUT THE PROJECT.")));
  EXPECT_TRUE(has(m, printed("TEXT ---------------<A3>")));
  EXPECT_TRUE(has(m, printed("  THE MEMO TEXT.")));
  EXPECT_TRUE(has(m, printed("APPLICABLE SYSTEM --<D2>")));
  EXPECT_TRUE(has(m, printed("ACTION HISTORY  ----<X8>")));
  EXPECT_TRUE(has(m, printed("DATE  --------------<D2>12/01/26")));
  EXPECT_TRUE(has(m, printed("NOTES  -------------<DX>BRING THE PLANS")));
}

TEST_F(DocumentChapters, MiscellaneousWithoutActionHistory) {
  // control-card column 53 "N"
  const auto m = document("whole-system", "$WHOLSYS" + std::string(44, ' ') + "N");
  ASSERT_EQ(rc, 0);
  EXPECT_TRUE(has(m, printed("NOTES  -------------<DX>BRING THE PLANS")));
  EXPECT_FALSE(has(m, printed("ACTION HISTORY  ----<X8>")));
}

TEST_F(DocumentChapters, StatusReport) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  const std::size_t head = indexOf(m, printed(". STATUS REPORT INDEX"));
  ASSERT_LT(head, m.size());
  // the index line: name 5-9, "-" 11, title from 24
  EXPECT_EQ(m[nextText(m, head)], printed("    PROG1 -            PAYROLL UPDATE"));
  const std::size_t page = indexOf(m, printed(". PROG1 - PAYROLL UPDATE"), head);
  ASSERT_LT(page, m.size());
  EXPECT_NE(m[page - 2].find("SECTION: STATUS REPORT (   PROG1   )"), std::string::npos);
  const char* const kSections[][2] = {
      {"PRIORITY:  -----<N2>", "  HIGH"},      {"ASSIGNED TO:  --<N3>", "  ANNE"},
      {"CURRENT STATE  -<N4>", "  CODED"},     {"LEFT TO DO:  ---<N5>", ""},
      {"PROBLEM AREAS:  <N6>", "  NONE SO FAR"}, {"WHEN PLANNED:  -<N7>", "  NEXT MONTH"},
  };
  std::size_t at = page;
  for (const auto& s : kSections) {
    const std::size_t caption = indexOf(m, printed(s[0]));
    ASSERT_LT(caption, m.size()) << s[0];
    EXPECT_GT(caption, at) << s[0];
    EXPECT_EQ(m[caption + 1], "") << s[0];
    if (*s[1]) {
      EXPECT_EQ(m[caption + 2], printed(s[1])) << s[0];
    }
    at = caption;
  }
}

TEST_F(DocumentChapters, StatusReportCaptionsWithoutTypeCodes) {
  // control-card column 49 "3": dashes in place of the tags
  const auto m = document("whole-system", "$WHOLSYS" + std::string(40, ' ') + "3");
  ASSERT_EQ(rc, 0);
  EXPECT_TRUE(has(m, printed("PRIORITY:  ---------")));
  EXPECT_TRUE(has(m, printed("WHEN PLANNED:  -----")));
  EXPECT_FALSE(has(m, printed("PRIORITY:  -----<N2>")));
}

TEST_F(DocumentChapters, StatusReportOfADesignWithoutNotes) {
  const auto m = document("small-system");
  ASSERT_EQ(rc, 0);
  const std::size_t head = indexOf(m, printed(". STATUS REPORT INDEX"));
  ASSERT_LT(head, m.size());
  const std::size_t next = nextText(m, head);
  ASSERT_LT(next, m.size());
  EXPECT_NE(m[next].find("TITLE:"), std::string::npos) << m[next];  // the index is empty: the next page
  EXPECT_FALSE(has(m, printed("PRIORITY:  -----<N2>")));
}

TEST_F(DocumentChapters, NoStatusReportInAOneProgramManual) {
  const auto m = document("whole-system", "$WHOLSYS       PROG1");
  ASSERT_EQ(rc, 0);
  for (const auto& l : m) EXPECT_EQ(l.find("STATUS REPORT"), std::string::npos) << l;
}

TEST_F(DocumentChapters, AProcessingRuleShowsTheNarrativeOfItsNamesake) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  const std::size_t section = indexOf(m, printed("SECTION VIII. - PROCESSING RULES INDEX"));
  ASSERT_LT(section, m.size());
  const std::size_t page = indexOf(m, printed(". PROG1 - PAYROLL RULE"), section);
  ASSERT_LT(page, m.size());
  const std::size_t narrative = indexOf(m, printed("NARRATIVE  ---------<B1>"), page);
  ASSERT_LT(narrative, m.size());
  EXPECT_EQ(m[nextText(m, narrative)], printed("  UPDATES THE PAYROLL."));
  EXPECT_LT(narrative, indexOf(m, printed("DISCUSSION  --------<A3>"), page));
}

TEST_F(DocumentChapters, TheProgramFlowChartShowsTheProgramsOwnName) {
  // control-card column 14 "M": the charts of the program pages
  const auto m = document("whole-system", "$WHOLSYS     M");
  ASSERT_EQ(rc, 0);
  bool caption = false;
  for (const auto& l : m) caption = caption || (l.size() > 69 && l.substr(62, 8) == "PAYUSR01");
  EXPECT_TRUE(caption);
}

TEST_F(DocumentChapters, RecordLayoutOfAFile) {
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  for (const auto& l : messages) EXPECT_EQ(l.find("NOT BUILT: RECORD LAYOUT"), std::string::npos) << l;
  const std::string heading = printed(" NO. LEV DATA NAME      DATA DEFINITION START/END ADDITIONAL INFORMATION");
  const std::size_t first = indexOf(m, printed("  1. 05 CUST-NAME               X, 30       1- 30 ALPHANUM"));
  ASSERT_LT(first, m.size());
  ASSERT_GE(first, 6u);
  const std::size_t head = first - 2;
  EXPECT_EQ(m[head], heading);
  EXPECT_NE(m[head - 4].find("SECTION: FILES   ( CUSTF   )"), std::string::npos);  // a page of its own
  EXPECT_EQ(m[head + 1], "");
  EXPECT_EQ(m[head + 2], printed("  1. 05 CUST-NAME               X, 30       1- 30 ALPHANUM"));
  EXPECT_EQ(m[head + 3], printed("  2. 05 CUST-BAL                P,  7, 2   31- 35 SIGN PAC"));
  // the item with "OC" and "RE" records: its clause lines
  EXPECT_NE(m[head + 4].find(" RE (REDEFINES)"), std::string::npos) << m[head + 4];
  EXPECT_EQ(m[head + 5], printed(std::string(60, ' ') + "OC 00003"));
  // a value that is a data name is a picture clause
  EXPECT_NE(m[head + 6].find(" PI CUST-CODE"), std::string::npos) << m[head + 6];
  // "EJ": the next item starts a page
  EXPECT_NE(m[head + 7].find("TITLE:"), std::string::npos) << m[head + 7];
  // the index entry, and the where-used list names every field with its object
  bool entry = false;
  for (const auto& l : m) entry = entry || l.rfind("      FILE LAYOUT ....", 0) == 0;
  EXPECT_TRUE(entry);
  EXPECT_TRUE(has(m, printed("   1. DE CUST-BAL                      CUSTF     P00702")));
  EXPECT_TRUE(has(m, printed("   4. DE CUST-NAME                     CUSTF     X030")));
}

TEST_F(DocumentChapters, AnEditTypesSizeFollowsTheObjectsMonitor) {
  // "SSN": 9 positions in a batch file, 11 on a screen whose P1 is "TP"
  const auto m = document("whole-system");
  ASSERT_EQ(rc, 0);
  bool batch = false, tp = false;
  for (const auto& l : m) {
    batch = batch || (l.find(" 05 CUST-SSN ") != std::string::npos && l.find("75- 83") != std::string::npos);
    tp = tp || (l.find(" 05 SCR-SSN ") != std::string::npos && l.find("  1- 11") != std::string::npos);
  }
  EXPECT_TRUE(batch);
  EXPECT_TRUE(tp);
}

TEST_F(DocumentChapters, ABatchDesignsFilesUnderKindGHaveTheirRecordsPositions) {
  // A new user's batch design puts its files under kind G without a TP word
  // in P1: their layouts are the batch records the generator writes, a
  // decimal field taking its digits and its decimals and no more (the
  // 100-byte master ends at 100, the 80-byte transaction at 80).
  const auto m = document("account-update", "$D      YY0N2N0");
  ASSERT_EQ(rc, 0);
  const std::string lines[] = {
      "  4. 10 ACCT-BALANCE            9,  9, 2   39- 49 SIGN NUM",
      "  5. 10 FILLER                  X, 51      50-100 ALPHANUM",
      "  4. 10 TRN-AMOUNT              N,  7, 2   10- 18 UNSI NUM",
      "  5. 10 FILLER                  X, 62      19- 80 ALPHANUM",
      "  6. 10 FILLER                  X, 32      49- 80 ALPHANUM",
  };
  for (const auto& l : lines) EXPECT_TRUE(has(m, printed(l))) << l;

  // Its statements write literals between "!": the extended where-used
  // list names no piece of one as a data name, and the statement texts it
  // quotes keep them.
  const std::size_t list = indexOf(m, printed("  NO. DATA NAME"));
  ASSERT_LT(list, m.size());
  std::vector<std::string> names;
  for (std::size_t i = list; i < m.size() && m[i].find("WHERE-USED LIST ....") == std::string::npos; ++i) {
    const std::string& l = m[i];
    const std::size_t dot = l.find(". ");
    if (l.size() > 7 && dot != std::string::npos && dot <= 5 && l.find_first_not_of(" 0123456789") == dot &&
        l.find(' ', dot + 2) == std::string::npos)
      names.push_back(l.substr(dot + 2));
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "BKXUP-READ-COUNT"), names.end());
  for (const auto& n : names) EXPECT_EQ(n.find('!'), std::string::npos) << n;
  bool quoted = false;
  for (const auto& l : m) quoted = quoted || l.find("ALTERED             M  !X!") != std::string::npos;
  EXPECT_TRUE(quoted);
}

TEST_F(DocumentChapters, ExtendedWhereUsedListsTheDefinitions) {
  // control-card column 13 "2": a "DEFINED" line for every layout field,
  // also in a program with X4 lines
  const auto m = document("whole-system", "$WHOLSYS    2");
  ASSERT_EQ(rc, 0);
  const std::size_t name = indexOf(m, printed("   4. CUST-NAME"));
  ASSERT_LT(name, m.size());
  EXPECT_EQ(m[name + 2], printed("      CUSTF - CUSTOMER FILE                      DEFINED X030"));
  bool program = false;
  for (std::size_t i = indexOf(m, printed("   7. PROG-COUNT")); i < m.size() && m[i].rfind("    8.", 0) != 0; ++i)
    program = program || m[i].find("DEFINED N005") != std::string::npos;
  EXPECT_TRUE(program);
}

TEST_F(DocumentChapters, RequestAreaOfADatacomDatabase) {
  const auto m = document("datacom");
  ASSERT_EQ(rc, 0);
  const std::string title = printed("DATABASE                                          REQUEST AREA");
  const std::size_t head = indexOf(m, title, indexOf(m, title) + 1);  // the second database's
  ASSERT_LT(head, m.size());
  // the stored text's lines as layout lines, its "#####" from the first key,
  // then a line per key element named "RA-..." (the "*" key passed over);
  // numbered and placed from 1 again after the first database's lines
  EXPECT_EQ(m[head + 1], printed("  1. 01 CUSTK-REQUEST-AREA"));
  EXPECT_EQ(m[head + 2], printed("  2. 05 RA-FUNCTION             X,  4       1-  4 ALPHANUM"));
  EXPECT_EQ(m[head + 3], printed("  3. 05 RA-CUSTKEY              X, 10       5- 14 ALPHANUM"));
  EXPECT_NE(m[head + 4].find("TITLE:"), std::string::npos) << m[head + 4];
  // the where-used list names each database's own request area
  EXPECT_TRUE(has(m, printed("   4. DE CUSTK-REQUEST-AREA            DBCUS")));
  EXPECT_TRUE(has(m, printed("   8. DE RA-CUSTKEY                    DBCUS     X010")));
}

TEST_F(DocumentChapters, FieldCardsAreKeptBesideTheManual) {
  // a "Z" card asking for the cards, a blank contents marker, the vocabulary
  const auto m = document("cards");
  ASSERT_EQ(rc, 0);
  const auto cards = readTrimmed(dir.file("run" + std::to_string(runs) + "/JLJCL.CRD"));
  ASSERT_FALSE(cards.empty());
  std::vector<std::string> field;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].rfind("DBDFFLD", 0) != 0 || cards[i].substr(20, 9) != "CUST-NAME") continue;
    for (std::size_t j = i; j < cards.size() && j < i + 4; ++j) field.push_back(cards[j].substr(0, 9));
  }
  EXPECT_EQ(field, (std::vector<std::string>{"DBDFFLD  ", "BFAX00030", "CBLD", "DBDFEND"}));
  bool packed = false;
  for (const auto& c : cards) packed = packed || c.rfind("BFAP00009", 0) == 0;
  EXPECT_TRUE(packed);
  // a blank marker with the vocabulary adds no line to a narrative
  const std::size_t narrative = indexOf(m, printed("NARRATIVE  ---------<B1>"));
  ASSERT_LT(narrative, m.size());
  EXPECT_EQ(m[narrative + 1], "");
  EXPECT_EQ(m[narrative + 2], printed("  THREE SHORT WORDS"));
}

TEST_F(DocumentChapters, ARunWithoutCardsLeavesNoCardFile) {
  // an earlier run's cards in the same output folder do not pass for this run's
  document("cards", {}, "same");
  ASSERT_EQ(rc, 0);
  ASSERT_TRUE(fs::exists(dir.file("same/JLJCL.CRD")));
  document("cards", "$CARDS                                                     V", "same");
  ASSERT_EQ(rc, 0);
  EXPECT_FALSE(fs::exists(dir.file("same/JLJCL.CRD")));
}

bool contains(const std::vector<std::string>& lines, std::string_view text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(DocumentChapters, DataElementReferencesExpand) {
  const auto m = document("expansion");
  ASSERT_EQ(rc, 0);
  // a composite with "/OLD": its group line and its components, each name
  // with "-OLD" at its first blank; a "FILLER" component with its E1 size
  const std::size_t group = indexOf(m, printed("  1.D05 ADDRESS-OLD"));
  ASSERT_LT(group, m.size());
  EXPECT_EQ(m[group + 1], printed("  2.D10 STREET-OLD              X, 20       1- 20 ALPHANUM"));
  EXPECT_EQ(m[group + 2], printed("  3.D10 CITY-NAME-OLD           X, 15      21- 35 ALPHANUM"));
  EXPECT_EQ(m[group + 3], printed("  4.D10 FILLER                  X,  2      36- 37 ALPHANUM"));
  // a name that is no element: an ordinary line; an elementary element
  // fills its line in place (the suffix no longer applies)
  EXPECT_NE(m[group + 4].find(" 05 NOTHING                 DD"), std::string::npos) << m[group + 4];
  EXPECT_EQ(m[group + 5], printed("  6.D05 STREET                  X, 20      38- 57 ALPHANUM"));
  // on a screen an element's "DP" lines follow its own
  const std::size_t own = indexOf(m, printed("  2.D05 STREET                  X, 20       9- 28 ALPHANUM"));
  ASSERT_LT(own, m.size());
  EXPECT_EQ(m[own + 1], printed("  3.D05 STREET-PROMPT           X, 10      29- 38 ALPHANUM"));
  // a composite naming itself ends, and the layout goes on after it; the
  // last item takes nothing from the next record ("READ ..." of its X4 lines)
  std::string last;
  for (const auto& l : m)
    if (l.find(" 05 LAST-FIELD ") != std::string::npos) last = l;
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.find("REDEFINES"), std::string::npos) << last;
  EXPECT_NE(last.find("58- 58 ALPHANUM"), std::string::npos) << last;
}

TEST_F(DocumentChapters, UsageRecordsChangeTheDefinition) {
  const auto m = document("expansion");
  ASSERT_EQ(rc, 0);
  // a usage word that is an edit type is the definition (its stored size in
  // a batch file); "P" makes a numeric field unsigned packed, "B" binary
  const std::size_t first = indexOf(m, printed("  1. 05 USE-DATE                MMDDYY      1-  6"));
  ASSERT_LT(first, m.size());
  EXPECT_EQ(m[first + 1], printed("  2. 05 USE-COUNT               Q,  5       7-  9 UNSI PAC"));
  EXPECT_EQ(m[first + 2], printed("  3. 05 USE-CODE                B,  4      10- 11 BINARY"));
}

TEST_F(DocumentChapters, AScreenShowsAnElementsDisplayForm) {
  const auto m = document("expansion");
  ASSERT_EQ(rc, 0);
  // on the screen's own page: a packed edit type loses its "P" (the
  // display size of a TP object), a packed type letter "P" becomes "9"
  const std::size_t date = indexOf(m, printed("  4.D05 RUN-DATE                MMDDYY     39- 46"));
  ASSERT_LT(date, m.size());
  EXPECT_EQ(m[date + 1].substr(0, 50), printed("  5.D05 RATE                    PCT        47- 52"));
  EXPECT_EQ(m[date + 2], printed("  6.D05 AMOUNT                  9,  5, 2   53- 61 SIGN NUM"));
  // a screen element's condition (DC) comes after its validation (DB) and replaces it
  EXPECT_EQ(m[date + 3].find("STATE-CHECK"), std::string::npos) << m[date + 3];
  EXPECT_NE(m[date + 3].find(" PI 'Y'"), std::string::npos) << m[date + 3];
}

TEST_F(DocumentChapters, AnElementThatNamesItselfStopsAtLevel95WithAMessage) {
  // LOOP's components are LOOP twice: the walk goes five levels deeper a
  // step and shows a composite whose components would stand at 100 by its
  // group line alone
  const auto m = document("expansion");
  ASSERT_EQ(rc, 0);
  std::vector<int> levels;
  for (const auto& l : m)
    if (l.size() > 12 && l.substr(4, 2) == ".D" && l.substr(8) == " LOOP")
      levels.push_back(std::stoi(l.substr(6, 2)));
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front(), 5);
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 95);
  for (std::size_t i = 1; i < levels.size(); ++i)
    EXPECT_LE(levels[i], levels[i - 1] + 5) << "line " << i;  // never a level wrapped to 00
  EXPECT_EQ(std::count(messages.begin(), messages.end(), " DATA ELEMENT LOOP NESTED BEYOND LEVEL 95"), 1);
}

TEST_F(DocumentChapters, TheIbmtarDictionaryAddsNoElementaryLines) {
  const auto m = document("expansion", "$EXPAND\nZIBMTAR");
  ASSERT_EQ(rc, 0);
  // a composite keeps its group line and its FILLER, not its elements; an
  // element named at the top still fills its own line, without prompt lines
  const std::size_t group = indexOf(m, printed("  1.D05 ADDRESS-OLD"));
  ASSERT_LT(group, m.size());
  EXPECT_EQ(m[group + 1], printed("  2.D10 FILLER                  X,  2       1-  2 ALPHANUM"));
  EXPECT_FALSE(contains(m, " STREET-OLD "));
  EXPECT_EQ(m[group + 3], printed("  4.D05 STREET                  X, 20       3- 22 ALPHANUM"));
  const std::size_t own = indexOf(m, printed("  2.D05 STREET                  X, 20       9- 28 ALPHANUM"));
  ASSERT_LT(own, m.size());
  EXPECT_EQ(m[own + 1].find("STREET-PROMPT"), std::string::npos) << m[own + 1];
}

TEST_F(DocumentChapters, LayoutSources) {
  const auto m = document("expansion");
  ASSERT_EQ(rc, 0);
  // "PX" naming a screen: the screen's layout on the file's page
  const std::size_t page = indexOf(m, printed(". KPXF  - BORROWING FILE"), indexOf(m, printed("SECTION IV.   - FILES INDEX")));
  ASSERT_LT(page, m.size());
  const std::size_t next = indexOf(m, printed(". KPXN  - BORROWING NOTHING"), page);
  const std::size_t field = indexOf(m, printed("  1. 05 SCRX-FIELD              X,  8       1-  8 ALPHANUM"), page);
  EXPECT_LT(field, next);
  EXPECT_FALSE(contains(m, " 05 OWN-FIELD "));
  // "PX" naming nothing, or a chain back to itself: no layout
  EXPECT_FALSE(contains(m, " 05 LOST-FIELD "));
  EXPECT_FALSE(contains(m, " 05 CYCLE-ONE "));
  EXPECT_FALSE(contains(m, " 05 CYCLE-TWO "));
}

TEST_F(DocumentChapters, X3ControlLeavesOutTheFileLayouts) {
  struct Case {
    std::string_view option;
    bool printout;
  };
  for (const Case c : {Case{"XR", false}, Case{"XRK", true}}) {
    const auto m = document("expansion", "$EXPAND\n" + std::string(c.option));
    ASSERT_EQ(rc, 0) << c.option;
    // the file borrowing the screen's layout shows none ...
    const std::size_t file = indexOf(m, printed(". KPXF  - BORROWING FILE"));
    ASSERT_LT(file, m.size()) << c.option;
    EXPECT_EQ(indexOf(m, printed("  1. 05 SCRX-FIELD              X,  8       1-  8 ALPHANUM"), file), m.size())
        << c.option;
    // ... and its own code only with "K" in the option
    EXPECT_EQ(contains(m, "05OWN-FIELD"), c.printout) << c.option;  // the code line of the printout
  }
}

TEST_F(DocumentChapters, TheCodePrintoutExpandsAReference) {
  const auto m = document("expansion", "$EXPAND\nXM");
  ASSERT_EQ(rc, 0);
  // the program's "DD" lines: the element's lines in place of the reference
  EXPECT_TRUE(has(m, printed("MX3     10STREET                        X020                              DD")));
  EXPECT_TRUE(has(m, printed("MX3     10CITY-NAME                     X015                              DD")));
  // no element of that name: the statement's own definition in code columns 33-39
  std::string nothing;
  for (const auto& l : m)
    if (l.rfind(" MX3     NOTHING", 0) == 0) nothing = l;
  ASSERT_GE(nothing.size(), 43u);
  EXPECT_EQ(nothing.substr(41, 2), "DD");
}

TEST_F(DocumentChapters, Db2TableLayout) {
  const auto m = document("db2");
  ASSERT_EQ(rc, 0);
  const std::size_t group = indexOf(m, printed("  1. 05 CUST-ROW"));
  ASSERT_LT(group, m.size());
  EXPECT_EQ(m[group - 3], printed(std::string(78, '-')));
  EXPECT_EQ(m[group - 2], printed(" DEFAULT COLUMN NAME  = DATA_NAME"));
  EXPECT_EQ(m[group - 1], printed(" DEFAULT COLUMN VALUE = NOT NULL"));
  // the column form keeps the length's digits; "67" and the null rules
  // make no report line, only their column lines from column 9
  EXPECT_NE(m[group + 1].find(" 10 CUST-ID                 X  30"), std::string::npos) << m[group + 1];
  EXPECT_EQ(m[group + 2], printed("         COLUMN NAME  = CUST_ID"));
  EXPECT_EQ(m[group + 3], printed("         COLUMN VALUE = NOT NULL"));
  EXPECT_EQ(m[group + 6], printed("         COLUMN VALUE = NULL"));
}

std::string ruler(int which, int width) {
  std::string r;
  for (int n = 1; n <= width; ++n) {
    const int digit = which == 1 ? n % 10 : which == 2 ? n / 10 % 10 : n / 100 % 10;
    const bool blank = (which == 2 && n < 10) || (which == 3 && n < 100);
    r += blank ? ' ' : static_cast<char>('0' + digit);
  }
  return std::string(trimRight(r));
}

TEST_F(DocumentChapters, TarvoSamplesOfReportsAndScreens) {
  const auto m = document("samples");
  ASSERT_EQ(rc, 0);
  for (const auto& l : messages) EXPECT_EQ(l.find("NOT BUILT"), std::string::npos) << l;
  // width 5: the units ruler alone
  const std::size_t narrow = indexOf(m, printed("12345"));
  ASSERT_LT(narrow, m.size());
  EXPECT_EQ(m[narrow - 1].find("1"), std::string::npos) << m[narrow - 1];
  // width 45: tens over units
  const std::size_t middle = indexOf(m, printed("123456789012345678901234567890123456789012345"));
  ASSERT_LT(middle, m.size());
  EXPECT_EQ(m[middle - 1], printed("         111111111122222222223333333333444444"));
  // a reference to a composite element: the reference's skip, then its
  // components as the report's field items
  EXPECT_EQ(m[middle + 2], printed("MIDDLE XXXXNNN"));
  // "H" third in the name and no width record: 132 columns, three rulers
  const std::size_t wide = indexOf(m, printed(ruler(1, 132)));
  ASSERT_LT(wide, m.size());
  EXPECT_EQ(m[wide - 1], printed(ruler(2, 132)));
  EXPECT_EQ(m[wide - 2], printed(ruler(3, 132)));
  // the report's first line after one blank line: a literal, then the
  // fields by type and by edit mask; a skip past column 202 places nothing
  EXPECT_EQ(m[wide + 1], "");
  EXPECT_EQ(m[wide + 2], printed("  TOTAL 99999.99- NNN DD/MMM/YY ZZZZZZZZZ.99"));
  EXPECT_EQ(m[wide + 3], printed("END"));
  for (const auto& l : m) EXPECT_LE(l.size(), 203u);
  // no layout, no sample page
  std::size_t pages = 0;
  for (const auto& l : m) pages += l.find("SECTION: REPORTS  (RPT99   )") != std::string::npos;
  EXPECT_EQ(pages, 1u);
  // the screen: OCCURS 3 prints three lines numbered 5, 6, 7 in columns 82-83
  const std::string field = "  XXXXX" + std::string(74, ' ');
  const std::size_t occurs = indexOf(m, printed(field + " 5"));
  ASSERT_LT(occurs, m.size());
  EXPECT_EQ(m[occurs + 1], printed(field + " 6"));
  EXPECT_EQ(m[occurs + 2], printed(field + " 7"));
  EXPECT_EQ(m[occurs + 4], printed("NEXT" + std::string(77, ' ') + " 9"));
}

}  // namespace
}  // namespace vrx::test
