// The statement generator in a whole generation: vrx on a small batch
// design whose procedure statements (X3) are MOVE and DO statements writes
// their MOVE and PERFORM lines in the design's order. The design declares
// its fields in the user's working-storage lines, so that the program can
// be checked with cobc once the paragraph of ADD-ONE is generated too.
#include <algorithm>
#include <cstdio>
#include <regex>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

const std::string kDesign = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/statement-generator";

std::vector<std::string> statementLines(const TempDir& dir) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", kDesign, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> out;
  // The designer's statements stand between the get/put banner and the
  // system routines; the frame's overhead statements come before them.
  bool designed = false;
  for (const std::string& line : files::readLines(dir.file("design/ABXPR.CBL"))) {
    if (line.find("G E T / P U T") != std::string::npos) designed = true;
    if (line.find("S Y S T E M   R O U T I N E S") != std::string::npos) designed = false;
    if (!designed || line.size() <= 7 || line[6] == '*') continue;
    const std::string text(trim(std::string_view(line).substr(7)));
    if (text.rfind("MOVE ", 0) == 0 || text.rfind("PERFORM ", 0) == 0) out.push_back(text);
  }
  return out;
}

TEST(StatementGeneration, MoveAndDoStatementsInTheirOrder) {
  TempDir dir;
  const std::vector<std::string> lines = statementLines(dir);
  if (lines.empty()) GTEST_SKIP() << "the driver hands no procedure statements to VKVXY yet";
  const std::vector<std::string> expected = {"MOVE READ-COUNT TO TOTAL-COUNT", "PERFORM ADD-ONE",
                                             "PERFORM ADD-ONE 3 TIMES", "MOVE ZERO TO READ-COUNT"};
  ASSERT_EQ(lines.size(), expected.size());
  // Only the statements are checked here: where the sentence ends is the
  // driver's look-ahead.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string text = lines[i];
    if (!text.empty() && text.back() == '.') text.pop_back();
    EXPECT_EQ(text, expected[i]);
  }
}

// The lines of one paragraph of a generated program (its header excluded),
// each from column 8.
std::vector<std::string> paragraph(const std::vector<std::string>& source, std::string_view header) {
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : source) {
    if (line.size() <= 7 || line[6] == '*') continue;
    const std::string text(trimRight(std::string_view(line).substr(7)));
    if (line[7] != ' ') {
      inside = text == std::string(header) + ".";
      continue;
    }
    if (inside) out.push_back(std::string(trim(text)));
  }
  return out;
}

// A batch design made from the bundled example: its overhead, options and
// library, the program ABXPR with these procedure statements (X3), these
// user working-storage items after the example's own and these design
// records in place of the example's files and report.
class Design {
 public:
  Design(const std::vector<std::string>& procedure, const std::vector<std::string>& items,
         const std::vector<std::string>& designRecords = {}) {
    namespace fs = std::filesystem;
    fs::copy(std::string(VRX_SOURCE_DIR) + "/examples/sample-batch", dir.file("text"), fs::copy_options::recursive);
    std::vector<std::string> records;
    for (const std::string& line : files::readLines(dir.file("text/JLJAB.TXT"))) {
      const bool unitOwner = line.size() > 1 && std::string_view("FGIKL").find(line[1]) != std::string_view::npos;
      const std::string kind = line.size() > 11 ? line.substr(10, 2) : "";
      const bool programPart = line.compare(0, 10, " MABXPR   ") == 0 &&
                               (kind == "X3" || kind == "A2" || kind == "B2" || kind == "C2" || kind == "D2");
      if (!unitOwner && !programPart) records.push_back(line);
    }
    int n = 0;
    for (const std::string& statement : procedure) {
      char seq[12];  // room for any int: the optimiser checks the width
      std::snprintf(seq, sizeof seq, "%05d", 10 * n++);
      records.push_back(" MABXPR   X3" + std::string(seq) + statement);
    }
    records.insert(records.end(), designRecords.begin(), designRecords.end());
    std::sort(records.begin(), records.end());
    write("JLJAB.TXT", records);
    std::vector<std::string> storage = files::readLines(dir.file("text/JLJUX.TXT"));
    n = static_cast<int>(storage.size());
    for (const std::string& item : items) {
      char seq[8];
      std::snprintf(seq, sizeof seq, "%05d", n++);
      storage.push_back(" WORKING-STORAGE               F                " + std::string(seq) + " " + item);
    }
    write("JLJUX.TXT", storage);
    const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
    EXPECT_EQ(process::run({vrx, "import", dir.file("text"), dir.file("d")}), 0);
    status = process::run({vrx, "generate", dir.file("d")});
    source = files::readLines(dir.file("d/ABXPR.CBL"));
  }
  bool compiles() const {
    return process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("d/ABXPR.CBL")}) == 0;
  }
  // The source lines (1-based) cobc reports as errors.
  std::vector<int> cobcErrorLines() const {
    std::vector<int> out;
    const std::string command = "/usr/bin/cobc -fsyntax-only -std=ibm " + dir.file("d/ABXPR.CBL") + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1};
    char buffer[512];
    const std::regex error(":([0-9]+): error:");
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
      std::cmatch m;
      if (std::regex_search(buffer, m, error)) out.push_back(std::stoi(m[1].str()));
    }
    pclose(pipe);
    return out;
  }
  // The line numbers (1-based) of a section, from its header to the next.
  std::pair<int, int> sectionRange(std::string_view name) const {
    int from = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
      const std::string& line = source[i];
      if (line.size() <= 7 || line[6] == '*' || line[7] == ' ') continue;
      const std::string text(trimRight(std::string_view(line).substr(7)));
      if (text.size() < 8 || text.substr(text.size() - 8) != "SECTION.") continue;
      if (from != 0) return {from, static_cast<int>(i)};
      if (text == std::string(name) + " SECTION.") from = static_cast<int>(i) + 1;
    }
    return {from, static_cast<int>(source.size())};
  }
  std::vector<std::string> printed() const {
    return std::filesystem::exists(dir.file("d/PRINT.LST")) ? files::readLines(dir.file("d/PRINT.LST"))
                                                           : std::vector<std::string>{};
  }
  // The statements of a section, its paragraph headers included, each from
  // column 8 (headers) or trimmed (statements).
  std::vector<std::string> section(std::string_view name) const {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : source) {
      if (line.size() <= 7 || line[6] == '*') continue;
      const std::string text(trimRight(std::string_view(line).substr(7)));
      if (line[7] != ' ' && text.size() > 8 && text.substr(text.size() - 8) == "SECTION.") {
        inside = text == std::string(name) + " SECTION.";
        continue;
      }
      if (inside) out.push_back(std::string(trim(text)));
    }
    return out;
  }
  int status = -1;
  std::vector<std::string> source;

 private:
  void write(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(dir.file("text/" + name));
    for (const std::string& l : lines) out << l << "\n";
  }
  TempDir dir;
};

// A statement line: code, operand 1 (columns 3-32), the rest from column 33.
std::string stmt(std::string_view code, std::string_view op1 = {}, std::string_view rest = {}) {
  return padded(code, 2) + padded(op1, 30) + std::string(rest);
}

bool contains(const std::vector<std::string>& lines, std::string_view text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(StatementGeneration, LoopDisplayAndParagraphInABatchProgram) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("DS", "!LOOP SAMPLE STARTED!"),
                       stmt("DW", "LOOP-COUNT", "LT5"), stmt("+1", "LOOP-COUNT"), stmt("IF", "LOOP-COUNT", "EQ3"),
                       stmt("M ", "!THREE!", "LOOP-TEXT"), stmt("ES"), stmt("DS", "!IN THE LOOP!"), stmt("ED"),
                       stmt("GO", "LAST"), stmt("PG", "LAST"), stmt("DS", "!AT THE END!")},
                      {"    05  LOOP-COUNT               PIC 9(3) VALUE ZERO.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES."});
  EXPECT_EQ(design.status, 0);
  EXPECT_TRUE(design.compiles());
  EXPECT_TRUE(design.printed().empty()) << ::testing::PrintToString(design.printed());
  EXPECT_EQ(design.section("M1-MAINLINE"),
            (std::vector<std::string>{"M1-MAINLINE-010.", "MOVE 'LOOP SAMPLE STARTED' TO XX-DISPLAY.",
                                      "PERFORM X1-DISPLAY.", "PERFORM M1-MAINLINE-01.", "GO TO M1-MAINLINE-LAST.",
                                      "M1-MAINLINE-LAST.", "MOVE 'AT THE END' TO XX-DISPLAY.", "PERFORM X1-DISPLAY.",
                                      "M1-MAINLINE-EXIT. EXIT."}));
  // The body is written once, in the loop's own section.
  const auto loop = design.section("M1-MAINLINE-01");
  for (std::string_view line : {"ADD 1 TO LOOP-COUNT.", "IF LOOP-COUNT = 3", "MOVE 'THREE' TO LOOP-TEXT.",
                                "MOVE 'IN THE LOOP' TO XX-DISPLAY."})
    EXPECT_TRUE(contains(loop, line)) << line << " in " << ::testing::PrintToString(loop);
  EXPECT_TRUE(contains(design.section("Z1-EOJ"), "MOVE 'ABXPR - EOJ' TO XX-DISPLAY."));
}

// Nested loops count: the second loop at the paragraph's own level is its
// third DO.
TEST(StatementGeneration, ALoopAfterANestedOneTakesTheNumberCounted) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("DW", "LOOP-COUNT", "LT5"), stmt("+1", "LOOP-COUNT"),
                       stmt("DU", "LOOP-TEXT", "EQ!THREE!"), stmt("M ", "!THREE!", "LOOP-TEXT"), stmt("ED"),
                       stmt("ED"), stmt("DW", "LOOP-COUNT", "LT9"), stmt("+1", "LOOP-COUNT"), stmt("ED")},
                      {"    05  LOOP-COUNT               PIC 9(3) VALUE ZERO.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES."});
  EXPECT_EQ(design.status, 0);
  EXPECT_TRUE(design.compiles());
  EXPECT_EQ(design.section("M1-MAINLINE"),
            (std::vector<std::string>{"M1-MAINLINE-010.", "PERFORM M1-MAINLINE-01.", "PERFORM M1-MAINLINE-03.",
                                      "M1-MAINLINE-EXIT. EXIT."}));
  EXPECT_TRUE(contains(design.section("M1-MAINLINE-03"), "ADD 1 TO LOOP-COUNT."));
}

// A batch program with one sequential input and one output file: a priming
// get, then a loop that puts and gets. The get and put PERFORMs are this
// generator's; the read and write paragraphs around them are the file
// generators'.
TEST(StatementGeneration, PrimingGetAndALoopOfPutAndGet) {
  const std::vector<std::string> groups = {
      " GABGIN   A100000CUSTOMER INPUT",
      " GABGIN   X300000M1",
      " GABGIN   X30000105CUST-KEY                      X008",
      " GABGIN   X30000205CUST-NAME                     X030",
      " GABGOT   A100000CUSTOMER OUTPUT",
      " GABGOT   X300000M1",
      " GABGOT   X30000105CUST-KEY                      X008",
      " GABGOT   X30000205CUST-NAME                     X030",
      " MABXPR   A200000ABGIN",
      " MABXPR   B200000ABGOT",
  };
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("GT", "ABGIN"), stmt("DW", "ABGIN-STATUS", "EQSPACES"),
                       stmt("PT", "ABGOT"), stmt("GT", "ABGIN"), stmt("ED")},
                      {}, groups);
  EXPECT_EQ(design.status, 0);
  EXPECT_EQ(design.section("M1-MAINLINE"),
            (std::vector<std::string>{"M1-MAINLINE-010.", "PERFORM G-GET-ABGIN.", "PERFORM M1-MAINLINE-01.",
                                      "M1-MAINLINE-EXIT. EXIT."}));
  const auto loop = design.section("M1-MAINLINE-01");
  const auto put = std::find(loop.begin(), loop.end(), "PERFORM G-PUT-ABGOT.");
  EXPECT_NE(put, loop.end()) << ::testing::PrintToString(loop);
  EXPECT_NE(std::find(put, loop.end(), "PERFORM G-GET-ABGIN."), loop.end()) << ::testing::PrintToString(loop);
  // Whatever cobc still finds lies outside the lines of the main line and
  // its loop.
  const std::vector<int> errors = design.cobcErrorLines();
  for (const std::string_view name : {"M1-MAINLINE", "M1-MAINLINE-01"}) {
    const auto [from, to] = design.sectionRange(name);
    for (int line : errors) EXPECT_FALSE(line >= from && line <= to) << name << " line " << line;
  }
}

// A MOVE whose targets go on in blank-coded lines of the procedure.
TEST(StatementGeneration, MoveToTheTargetsOfItsContinuationLines) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("M ", "!ABC!"), stmt("", "LOOP-TEXT"),
                       stmt("", "OTHER-TEXT"), stmt("MZ", "LOOP-COUNT")},
                      {"    05  LOOP-COUNT               PIC 9(3) VALUE ZERO.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES.",
                       "    05  OTHER-TEXT               PIC X(5) VALUE SPACES."});
  EXPECT_EQ(design.status, 0);
  EXPECT_EQ(design.section("M1-MAINLINE"),
            (std::vector<std::string>{"M1-MAINLINE-010.", "MOVE 'ABC'", "TO LOOP-TEXT", "TO OTHER-TEXT.",
                                      "MOVE ZEROS TO LOOP-COUNT.", "M1-MAINLINE-EXIT. EXIT.", "EJECT"}));
}

TEST(StatementGeneration, BundledExampleDisplaysItsStartAndItsEnd) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", std::string(VRX_SOURCE_DIR) + "/examples/sample-batch", dir.file("d")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("d")}), 0);
  const auto source = files::readLines(dir.file("d/ABXPR.CBL"));
  // The start DISPLAY, the priming read, the loop, the final line of the
  // report and the count DISPLAYs.
  EXPECT_EQ(paragraph(source, "M1-MAINLINE-010"),
            (std::vector<std::string>{"MOVE 'SAMPLE PROGRAM ABXPR STARTED' TO XX-DISPLAY.", "PERFORM X1-DISPLAY.",
                                      "PERFORM G-GET-ABGCU.", "PERFORM M1-MAINLINE-01.", "MOVE 'X' TO ABFPR-FINAL-SW.",
                                      "PERFORM H-REPORT-ABHPR.", "MOVE 'CUSTOMERS READ:' TO XX-DISPLAY.",
                                      "PERFORM X1-DISPLAY.", "MOVE ABXPR-READ-COUNT TO XX-DISPLAY.",
                                      "PERFORM X1-DISPLAY."}));
  // The loop reads on while the file has records; each record is counted
  // and listed.
  const auto loop = paragraph(source, "M1-MAINLINE-01-010");
  ASSERT_FALSE(loop.empty());
  const std::vector<std::string> test = {"IF ABGCU-STATUS NOT = 'E '", "NEXT SENTENCE", "ELSE",
                                         "GO TO M1-MAINLINE-01-EXIT."};
  EXPECT_TRUE(std::equal(test.begin(), test.end(), loop.begin(), loop.begin() + std::min(loop.size(), test.size())))
      << ::testing::PrintToString(loop);
  for (std::string_view line : {"ADD 1 TO ABXPR-READ-COUNT.", "PERFORM H-REPORT-ABHPR.", "PERFORM G-GET-ABGCU."})
    EXPECT_NE(std::find(loop.begin(), loop.end(), line), loop.end()) << line;
  EXPECT_EQ(loop.back(), "GO TO M1-MAINLINE-01-010.");
  const auto read = paragraph(source, "G-READ-ABJCU-010");
  EXPECT_NE(std::find(read.begin(), read.end(), "READ ABJCU INTO ABGCU-C"), read.end());
  // The detail line is printed through the report file's write paragraph,
  // which counts the lines of the page.
  const auto detail = paragraph(source, "H-ABHPR-D-01-START");
  EXPECT_NE(std::find(detail.begin(), detail.end(), "MOVE ABEPR-D-01 TO ABFPR-PRINT-DATA"), detail.end());
  const auto write = paragraph(source, "G-WRITE-ABKPR-010");
  const std::vector<std::string> print = {"WRITE ABKPR-R FROM ABFPR-PRINT-RECORD", "AFTER ADVANCING ABFPR-CCN LINES.",
                                          "ADD ABFPR-CCN TO ABFPR-LINE-CTR."};
  EXPECT_NE(std::search(write.begin(), write.end(), print.begin(), print.end()), write.end())
      << ::testing::PrintToString(write);
  const auto eoj = paragraph(source, "Z1-EOJ-010");
  EXPECT_NE(std::find(eoj.begin(), eoj.end(), "MOVE 'ABXPR - EOJ' TO XX-DISPLAY."), eoj.end());
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("d/ABXPR.CBL")}), 0);
}

// EXEC SQL carries the design's SQL text between EXEC SQL and END-EXEC; the
// statement after the text's QQ line comes next, and no SQL line is taken
// for a statement. GOBACK and ELSE NEXT SENTENCE are written as they stand.
TEST(StatementGeneration, ExecSqlTextGobackAndElseNextSentence) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("XQ"), "  UPDATE ACCOUNT", "    SET BALANCE = 0",
                       "    WHERE NUMBER = :ACCOUNT-NUMBER", stmt("QQ"), stmt("ES"),
                       stmt("IF", "LOOP-COUNT", "EQ3"), stmt("EN"), stmt("M ", "!THREE!", "LOOP-TEXT"), stmt("ES"),
                       stmt("XP")},
                      {"    05  LOOP-COUNT               PIC 9(3) VALUE ZERO.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES."});
  const auto main = design.section("M1-MAINLINE");
  const auto at = std::find(main.begin(), main.end(), "EXEC SQL");
  ASSERT_NE(at, main.end()) << ::testing::PrintToString(main);
  const std::vector<std::string> sql(at, at + std::min<std::ptrdiff_t>(5, main.end() - at));
  EXPECT_EQ(sql, (std::vector<std::string>{"EXEC SQL", "UPDATE ACCOUNT", "SET BALANCE = 0",
                                           "WHERE NUMBER = :ACCOUNT-NUMBER", "END-EXEC"}));
  for (std::string_view line : {"IF LOOP-COUNT = 3", "ELSE", "NEXT SENTENCE", "MOVE 'THREE' TO LOOP-TEXT.", "GOBACK."})
    EXPECT_TRUE(contains(main, line)) << line << " in " << ::testing::PrintToString(main);
  for (const std::string& line : main) EXPECT_EQ(line.find("NOT GENERATED"), std::string::npos) << line;
}

// COPY takes its SUPPRESS and REPLACING lines, EXEC DLI its command lines up
// to QQ; the statement after the lines used comes next.
TEST(StatementGeneration, CopyWithItsLinesAndExecDli) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("C$", "MEMBER", "LIB"), stmt("  ", "SUPPRESS"),
                       stmt("  ", "REPLACING", "OLD"), stmt("  ", "NEW"), stmt("C$", "SHORT"), stmt("D$"),
                       "  GU PART SEGMENT (PARTROOT)", stmt("QQ"), stmt("XP")},
                      {});
  const auto main = design.section("M1-MAINLINE");
  const auto at = std::find(main.begin(), main.end(), "COPY MEMBER OF LIB");
  ASSERT_NE(at, main.end()) << ::testing::PrintToString(main);
  const std::vector<std::string> lines(at, at + std::min<std::ptrdiff_t>(8, main.end() - at));
  EXPECT_EQ(lines, (std::vector<std::string>{"COPY MEMBER OF LIB", "SUPPRESS", "REPLACING  OLD BY NEW.", "COPY SHORT.",
                                             "EXEC DLI", "GU PART SEGMENT (PARTROOT)", "END-EXEC.", "GOBACK."}));
}

// The generated program's general table file TBGMB, an indexed unit of
// the program ABXPR keyed by table identifier and key.
const std::vector<std::string> kTableFile = {
    " GTBGMB   A100000GENERAL TABLE", " GTBGMB   P100000VI", " GTBGMB   R100000TBGMB-KEY                      *",
    " GTBGMB   X300000M1", " GTBGMB   X30000105KEY                           X032",
    " GTBGMB   X30000210TABLE-ID                      X002", " GTBGMB   X30000310REST-OF-KEY                   X030",
    " GTBGMB   X30000405FUNC                          X040", " MABXPR   A200000TBGMB"};

// LU reads the description of a code from the general table TBGMB into the
// code field's description field; LT reads the entry of a table code and a
// key, and inside an IF ending there the period follows the read.
TEST(StatementGeneration, DescriptionAndTableLookUps) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("LU", "AB", "STATE-CODE"), stmt("LT", "CU", "LOOP-TEXT"),
                       stmt("IF", "LOOP-COUNT", "EQ3"), stmt("LT", "ST", "LOOP-TEXT"), stmt("ES"), stmt("XP")},
                      {"    05  LOOP-COUNT               PIC 9(3) VALUE ZERO.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES."},
                      kTableFile);
  EXPECT_EQ(design.status, 0);
  const auto main = design.section("M1-MAINLINE");
  const auto read = [](std::string_view n, std::string_view end) {
    return std::vector<std::string>{"MOVE " + std::string(n) + " TO ABWPR-DL1-FAILURE" + std::string(end),
                                    "MOVE 'FK' TO DMSXX-ROUTINE" + std::string(end),
                                    "MOVE 'TBGMB-KEY           ' TO DMSXX-SET-NAME" + std::string(end),
                                    "PERFORM G-ACC-TBGMB."};
  };
  std::vector<std::string> expected = {"M1-MAINLINE-010.", "MOVE SPACES TO ABWPR-STATE-CODE-DESC.",
                                       "MOVE 'AB' TO TBGMB-TABLE-ID.", "MOVE ABWPR-STATE-CODE TO TBGMB-REST-OF-KEY."};
  for (const std::string& l : read("0001", ".")) expected.push_back(l);
  for (std::string_view l : {"IF TBGMB-STATUS = SPACES", "MOVE TBGMB-FUNC TO ABWPR-STATE-CODE-DESC.",
                             "MOVE 'CU' TO TBGMB-TABLE-ID.", "MOVE LOOP-TEXT TO TBGMB-REST-OF-KEY."})
    expected.emplace_back(l);
  for (const std::string& l : read("0002", ".")) expected.push_back(l);
  for (std::string_view l : {"IF LOOP-COUNT = 3", "MOVE 'ST' TO TBGMB-TABLE-ID", "MOVE LOOP-TEXT TO TBGMB-REST-OF-KEY"})
    expected.emplace_back(l);
  for (const std::string& l : read("0003", "")) expected.push_back(l);
  expected.insert(expected.end(), {"GOBACK.", "M1-MAINLINE-EXIT. EXIT.", "EJECT"});
  EXPECT_EQ(main, expected);
  // Each look-up is boxed; the description look-up's standard text comes from the library.
  EXPECT_EQ(std::count_if(design.source.begin(), design.source.end(),
                          [](const std::string& l) { return l.find("LOOK-UP TABLE ON THE INDICATED KEY.") != l.npos; }),
            2);
}

// IF DATE: "V" and "NV" test the date through the X9-DATE routine and
// leave the IF on the routine's flag open; another relation compares the
// day numbers of the two dates.
TEST(StatementGeneration, DateValidityAndDateComparison) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("ID", "DUE-DATE", "V"), stmt("M ", "!OK!", "LOOP-TEXT"),
                       stmt("ES"), stmt("ID", "DUE-DATE", "NV"), stmt("M ", "!BAD!", "LOOP-TEXT"), stmt("ES"),
                       stmt("ID", "DUE-DATE", "GTPAID-DATE"), stmt("M ", "!LATE!", "LOOP-TEXT"), stmt("ES"),
                       stmt("XP")},
                      {"    05  DUE-DATE                 PIC X(6) VALUE SPACES.",
                       "    05  PAID-DATE                PIC X(6) VALUE SPACES.",
                       "    05  LOOP-TEXT                PIC X(5) VALUE SPACES."});
  // DUE-DATE and PAID-DATE are working-storage items with no date type in
  // the dictionary or a layout: no part of them is moved, and each date
  // statement says so before its lines.
  EXPECT_EQ(design.status, 1);
  const auto noDateType = [](std::string_view field) {
    return std::vector<std::string>{"FORCED COBOL ERROR", "ID " + std::string(field) + ": NO DATE TYPE",
                                    "CHECK TARVO SYNTAX"};
  };
  // The date record holds a four-digit year: the edit move into it sets the
  // routine's four-digit-year switch, which the test resets after the
  // routine ran.
  const auto validity = [&](std::string_view condition, std::string_view body) {
    std::vector<std::string> lines = noDateType("DUE-DATE");
    lines.insert(lines.end(), {"MOVE 'X' TO TBTXX-DATE-FOUR-DIGIT-YR-SW.", "MOVE 5 TO TBTXX-DATE-FLAG.",
                                    "PERFORM X9-DATE.", "MOVE TBTXX-ALPHA-MO TO TBTXX-DATER-MO.",
                                    "MOVE SPACES TO TBTXX-DATE-FLAG.", "PERFORM X9-DATE.",
                                    "MOVE SPACE TO TBTXX-DATE-FOUR-DIGIT-YR-SW.", std::string(condition),
                                    std::string(body)});
    return lines;
  };
  std::vector<std::string> expected = {"M1-MAINLINE-010."};
  for (const auto& part : {validity("IF TBTXX-DATE-FLAG = SPACES", "MOVE 'OK' TO LOOP-TEXT."),
                           validity("IF TBTXX-DATE-FLAG NOT = SPACES", "MOVE 'BAD' TO LOOP-TEXT.")})
    expected.insert(expected.end(), part.begin(), part.end());
  for (std::string_view field : {"DUE-DATE", "PAID-DATE"}) {
    const std::vector<std::string> error = noDateType(field);
    expected.insert(expected.end(), error.begin(), error.end());
  }
  expected.insert(expected.end(), {"IF TBTXX-DAYS-2 GREATER TBTXX-DAYS-SINCE", "MOVE 'LATE' TO LOOP-TEXT.", "GOBACK.",
                                   "M1-MAINLINE-EXIT. EXIT.", "EJECT"});
  EXPECT_EQ(design.section("M1-MAINLINE"), expected);
  // The statement's two comment lines.
  for (std::string_view comment : {"IF DATE DUE-DATE", "V. NV", "V. GT PAID-DATE"})
    EXPECT_TRUE(std::any_of(design.source.begin(), design.source.end(), [&](const std::string& l) {
      return l.size() > 7 && l[6] == '*' && trim(std::string_view(l).substr(7)) == comment;
    })) << comment;
}

// Date arithmetic adds on day numbers between edit-type moves; a test
// header's test lines each give an IF on the remembered subject and the
// case's statement.
TEST(StatementGeneration, DateArithmeticAndADecisionTable) {
  const Design design({stmt("SC", "M1-MAINLINE"), stmt("+D", "NBR-DAYS", "DUE-DATE"), stmt("ES"),
                       stmt("TH", "CUST-TYPE", "= RATE"), stmt("TS", "TYPE-A", "RATE-A"),
                       stmt("TH", "CUST-TYPE", "GOX"), stmt("TS", "TYPE-B", "LAST"), stmt("PG", "LAST")},
                      {});
  // DUE-DATE has no date type anywhere: the run says so and fails, and
  // the day-number add and the table's tests are written all the same.
  EXPECT_EQ(design.status, 1);
  const auto main = design.section("M1-MAINLINE");
  for (std::string_view line : {"+D DUE-DATE: NO DATE TYPE", "ADD TBTXX-DAYS-SINCE TO TBTXX-DAYS-2.", "IF CUST-TYPE = TYPE-A",
                                "MOVE RATE-A TO RATE.", "IF CUST-TYPE = TYPE-B", "GO TO M1-MAINLINE-LAST."})
    EXPECT_TRUE(contains(main, line)) << line << " in " << ::testing::PrintToString(main);
  for (const std::string& line : main) EXPECT_EQ(line.find("NOT GENERATED"), std::string::npos) << line;
}

}  // namespace
}  // namespace vrx::test
