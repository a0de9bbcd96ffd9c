// Statements in a whole generation: a design of the end-to-end designs
// with one of its statement lines replaced by the statements under test.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

std::string stmt(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {}) {
  std::string s = padded(code, 2) + std::string(op1);
  if (!op2.empty()) s = padded(s, 32) + std::string(op2);
  return s;
}

// The trimmed statement and comment lines of the program generated from
// the design `name` after its statement `key` (" <owner>   X3<seq>") is
// replaced by `lines`.
std::vector<std::string> generateWith(const TempDir& dir, const std::string& name, const std::string& key,
                                      const std::vector<std::string>& lines,
                                      const std::vector<std::string>& addedRecords = {}) {
  fs::copy(std::string(VRX_SOURCE_DIR) + "/tests/designs/" + name, dir.file("text"), fs::copy_options::recursive);
  std::string all;
  for (const std::string& line : files::readLines(dir.file("text/JLJAB.TXT"))) {
    if (line.compare(0, key.size(), key) != 0) {
      all += line + "\n";
      continue;
    }
    int seq = std::stoi(key.substr(key.size() - 5));
    for (const std::string& s : lines) {
      char number[16];
      std::snprintf(number, sizeof number, "%05d", seq++);
      all += key.substr(0, key.size() - 5) + number + s + "\n";
    }
  }
  for (const std::string& record : addedRecords) all += record + "\n";
  std::ofstream(dir.file("text/JLJAB.TXT")) << all;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", dir.file("text"), dir.file("d")}), 0);
  process::run({vrx, "generate", dir.file("d")});
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir.file("d")))
    if (e.path().extension() == ".CBL")
      for (const std::string& line : files::readLines(e.path().string()))
        if (line.size() > 7) out.emplace_back(trim(std::string_view(line).substr(7)));
  return out;
}

// The CICS inquiry with its PF3 branch replaced.
std::vector<std::string> generateWithBranch(const TempDir& dir, const std::vector<std::string>& branch) {
  return generateWith(dir, "cics-inquiry", " MABXCI   X300050", branch);
}

// The lines from the first that equals `first`, as many as `expected` has.
void expectRun(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  const auto at = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(at, lines.end()) << expected.front();
  const std::vector<std::string> got(at, at + std::min<std::ptrdiff_t>(expected.size(), lines.end() - at));
  EXPECT_EQ(got, expected);
}

TEST(OnlineStatements, NextTransactionRoutesByItsTarget) {
  TempDir dir;
  const auto lines = generateWithBranch(dir, {stmt("NT"), stmt("WN", "PF4"), stmt("NT", "ABCD"), stmt("WN", "PF5"),
                                             stmt("NT", "PROGRAMX"), stmt("WN", "PF6"), stmt("BT", "ABCCI")});
  expectRun(lines, {"RETURN TO CICS", "******************************************",
                    "MOVE SPACES TO ABWCI-WHERE-TO-GO", "PERFORM Z1-EOJ"});
  expectRun(lines, {"ROUTE VIA TRANSID", "******************************************",
                    "MOVE 'ABCD' TO ABWCI-WHERE-TO-GO", "MOVE ABWCI-WHERE-TO-GO TO ABWCI-TRANSID", "PERFORM Z1-EOJ"});
  expectRun(lines, {"ROUTE VIA XCTL", "******************************************", "MOVE 'PROGRAMX' TO ABWCI-WHERE-TO-GO",
                    "MOVE SPACES TO ABWCI-TRANSID", "MOVE 'X' TO ABWCI-WHEN-TO-LINK", "PERFORM Z1-EOJ"});
  expectRun(lines, {"ENTER TRANSACTION STATE"});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PERFORM G-BEGIN-ABCCI"), lines.end());
}

// Under CICS a key is the attention identifier; a condition on a data item
// keeps its parentheses as written.
// Statements a CICS design cannot make a program of are reported, naming
// the statement, and the run exits 1: an EC line with an option past its
// command's columns, an NT whose literal holds no name.
TEST(OnlineStatements, ADesignErrorOfEcOrNtNamesTheStatement) {
  struct Case {
    std::vector<std::string> branch;
    std::string what;
  };
  const Case cases[] = {
      {{stmt("EC", "RETURN TRANSID (ABWCI-TRANSID)", "COMMAREA (ABWCI-TRANSID)")},
       "EC RETURN TRANSID (ABWCI-TRANSID): TEXT PAST COLUMN 32 IS NO OPTION LINE"},
      {{stmt("NT", "!NO SUCH!")}, "NT 'NO SUCH': LITERAL TARGET NAMES NO TRANSACTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto lines = generateWithBranch(dir, c.branch);
    std::string all;
    for (const std::string& line : lines) all += line + " ";
    EXPECT_NE(all.find("FORCED COBOL ERROR " + c.what + " CHECK TARVO SYNTAX"), std::string::npos);
    EXPECT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "generate", dir.file("d")}), 1);
  }
}

// A sort program's main line is the frame's M1-MAINLINE: a designer's
// section of that name is reported, naming it, and the run exits 1.
TEST(DesignStatements, ASortDesignsOwnMainLineSectionIsADesignError) {
  TempDir dir;
  const auto lines = generateWith(dir, "new-user-order-sort", " MORXSR   X300000",
                                  {stmt("SC", "M1-MAINLINE"), stmt("DS", "!SORT STARTS!"), stmt("SC", "B100-SELECT-ORDERS")});
  std::string all;
  for (const std::string& line : lines) all += line + " ";
  EXPECT_NE(all.find("FORCED COBOL ERROR SC M1-MAINLINE: NAME OF THE MAIN LINE THE FRAME WRITES CHECK TARVO SYNTAX"),
            std::string::npos);
  EXPECT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "generate", dir.file("d")}), 1);
}

// A report prints heading, detail, alignment, page-footing and footing
// lines (names beginning H, D, A, P, F): a line of another letter is
// reported, naming the line, and the run exits 1.
TEST(DesignStatements, AReportLineNoStepPrintsIsADesignError) {
  TempDir dir;
  const auto lines = generateWith(dir, "new-user-order-sort", " FORHRP   X300008",
                                  {stmt("A", "CONTINUED", "X009"), stmt("1", "TOTAL", "* 1"), stmt("B", "T-LINE", "X060")});
  std::string all;
  for (const std::string& line : lines) all += line + " ";
  EXPECT_NE(all.find("FORCED COBOL ERROR REPORT ORHRP LINE TOTAL: NO STEP PRINTS IT CHECK TARVO SYNTAX"),
            std::string::npos);
  EXPECT_EQ(process::run({std::string(VRX_BIN_DIR) + "/vrx", "generate", dir.file("d")}), 1);
}

TEST(OnlineStatements, KeyConditionsTestTheAttentionIdentifier) {
  TempDir dir;
  const auto lines = generateWithBranch(
      dir, {stmt("IF", "PF3"), stmt("M ", "!A!", "ABCCI-MESSAGE"), stmt("E-"), stmt("IF", "ENTER", "NT"),
            stmt("M ", "!B!", "ABCCI-MESSAGE"), stmt("E-"), stmt("IF", "(PF12"), stmt("OR", "ABCCI-CUST-NO)", "EQ!1!"),
            stmt("M ", "!C!", "ABCCI-MESSAGE"), stmt("E-")});
  for (std::string_view line : {"IF EIBAID = DFHPF3", "IF EIBAID NOT = DFHENTER", "IF (EIBAID = DFHPF12",
                                "OR ABCCI-CUST-NO) = '1'"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// CS closes a file through its own routine under its open switch; AS moves
// the listed status codes into the status tables (a code that is no number
// as a literal).
// RT statements in a whole run: each stands for the routine's statements,
// up to its first section without a label, from the labelled section to
// the next with one; after each the program's own statements go on.
TEST(DesignStatements, RoutinesExpandInPlace) {
  TempDir dir;
  const auto lines = generateWith(
      dir, "batch-loop-body", " MABXLB   X300010",
      {stmt("DS", "!BEFORE!"), stmt("RT", "ABXRT"), stmt("DS", "!BETWEEN!"), stmt("RT", "ABXRT", "PART-TWO"),
       stmt("DS", "!AFTER!")},
      {" MABXRT   X300000DS!ROUTINE ONE!", " MABXRT   X300010SCPART-TWO", " MABXRT   X300020DS!ROUTINE TWO!",
       " MABXRT   X300030SCPART-THREE", " MABXRT   X300040DS!ROUTINE THREE!"});
  std::vector<std::string> shown;
  for (const std::string& line : lines)
    for (const char* text : {"BEFORE", "ROUTINE ONE", "BETWEEN", "ROUTINE TWO", "ROUTINE THREE", "AFTER"})
      if (line.find(std::string("'") + text + "'") != std::string::npos) shown.push_back(text);
  EXPECT_EQ(shown, (std::vector<std::string>{"BEFORE", "ROUTINE ONE", "BETWEEN", "ROUTINE TWO", "AFTER"}));
}

TEST(DesignStatements, CloseAFileAndAcceptStatusLists) {
  TempDir dir;
  const auto lines = generateWith(dir, "batch-read-report", " MABXCL   X300170",
                                  {stmt("CS", "ABGEX"), stmt("AS", "+100/-803/GE"), stmt("AS", "01/02/03"), stmt("ES")});
  expectRun(lines, {"CLOSE FOR FILE - ABGEX", "******************************************", "IF ABJEX-OPEN-SW = '1'",
                    "MOVE 'C' TO ABJEX-OP-CODE", "PERFORM G-WRITE-ABJEX."});
  expectRun(lines, {"MOVE +100 TO DMSXX-DB2-ACCEPT-STATUS (0001).", "MOVE -803 TO DMSXX-DB2-ACCEPT-STATUS (0002).",
                    "MOVE 'GE' TO DMSXX-ACCEPT-STATUS (0001).", "MOVE '01/02/03' TO DMSXX-ACCEPT-STATUSES."});
}

}  // namespace
}  // namespace vrx::test
