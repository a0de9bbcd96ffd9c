// The loop paragraph of a whole generation: the design
// tests/designs/batch-loop-body through `vrx import` and `vrx generate`
// with the toolset's own libraries. The loop paragraph shows each body
// statement's lines in order, and cobc finds no error in its lines (the
// program's other faults lie outside it, see the design's CHECKS).
#include <filesystem>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

std::string squeezed(std::string_view text) {
  std::string out;
  for (char ch : trim(text))
    if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
  return out;
}

// A whole run of a design: `vrx import` and `vrx generate` with the
// toolset's own libraries, then the loop paragraph M1-MAINLINE-01 of the
// program (comment lines left out, blanks squeezed) and the cobc errors
// that fall on its lines.
struct LoopRun {
  std::vector<std::string> body;
  std::vector<std::string> errors;
};

LoopRun runLoopDesign(const fs::path& text, const std::string& program) {
  LoopRun out;
  TempDir dir;
  const std::string design = dir.file("design");
  const ToolRun imported = runTool("vrx", {"import", text.string(), design}, {}, "", dir.path().string());
  EXPECT_EQ(imported.status, 0) << imported.output;
  const ToolRun run = runTool("vrx", {"generate", design}, {{"VRX_CLOCK", "2026-03-02 09:30:00"}}, "",
                              dir.path().string(), false, true);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string source = design + "/" + program + ".CBL";
  const std::vector<std::string> lines = files::readLines(source);
  // The loop paragraph: from its section header to its EXIT paragraph.
  std::size_t first = 0, last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i].size() > 7 ? squeezed(lines[i].substr(7)) : "";
    if (line == "M1-MAINLINE-01 SECTION.") first = i + 1;
    if (line == "M1-MAINLINE-01-EXIT. EXIT.") last = i + 1;
  }
  EXPECT_GT(first, 0u);
  EXPECT_GT(last, first);
  if (first == 0 || last <= first) return out;
  for (std::size_t i = first; i < last - 1; ++i) {
    const std::string& l = lines[i];
    if (l.size() > 6 && l[6] == '*') continue;  // comment lines
    out.body.push_back(squeezed(l.substr(7)));
  }
  // cobc: the errors on the loop paragraph's lines.
  const ToolRun cobc = runTool("cobc", {"-fsyntax-only", "-std=ibm", source}, {}, "", dir.path().string(), false, true);
  for (const std::string& line : cobc.lines()) {
    const std::string mark = source + ":";
    if (line.rfind(mark, 0) != 0) continue;
    const std::string rest = line.substr(mark.size());
    if (rest.empty() || rest[0] < '0' || rest[0] > '9') continue;
    const std::size_t number = std::stoul(rest);
    if (number >= first && number <= last) out.errors.push_back(line);
  }
  return out;
}

TEST(Vkt9LoopDesign, TheLoopParagraphHoldsEveryBodyStatementAndCompiles) {
  const LoopRun run = runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "designs" / "batch-loop-body", "ABXLB");
  // Each statement's lines, in the order of the body.
  const std::vector<std::string> expected = {
      "M1-MAINLINE-01-010.",
      // a loop until end of file: it leaves when the condition holds
      "IF ABJCU-STATUS = 'E '",
      "GO TO M1-MAINLINE-01-EXIT.",
      "IF ABGCU-CUST-AMOUNT GREATER ZERO",
      "MOVE ABGCU-CUST-NAME TO ABGNW-CUST-NAME",
      "ELSE",
      "MOVE 'UNKNOWN' TO ABGNW-CUST-NAME",
      "END-IF.",
      // UP: the test, the clear, the ELSE and the move
      "IF ABGCU-CUST-CITY NOT = SPACES",
      "IF ABGCU-CUST-CITY = '$'",
      "MOVE SPACES TO ABGNW-CUST-CITY",
      "ELSE",
      "MOVE ABGCU-CUST-CITY TO ABGNW-CUST-CITY.",
      // U9: a numeric source tested through its "-X" name
      "IF ABGCU-CUST-AMOUNT-X NOT = SPACES",
      "IF ABGCU-CUST-AMOUNT-X = '$'",
      "MOVE ZEROS TO ABGNW-CUST-AMOUNT",
      "ELSE",
      "MOVE ABGCU-CUST-AMOUNT TO ABGNW-CUST-AMOUNT.",
      // MC: the fields both records hold
      "MOVE ABGCU-CUST-NO TO ABGNW-CUST-NO.",
      "MOVE ABGCU-CUST-NAME TO ABGNW-CUST-NAME.",
      "MOVE ABGCU-CUST-CITY TO ABGNW-CUST-CITY.",
      "MOVE ABGCU-CUST-AMOUNT TO ABGNW-CUST-AMOUNT.",
      // MI: the same, and the target's own field cleared
      "MOVE ABGCU-CUST-NO TO ABGNW-CUST-NO.",
      "MOVE ABGCU-CUST-NAME TO ABGNW-CUST-NAME.",
      "MOVE ABGCU-CUST-CITY TO ABGNW-CUST-CITY.",
      "MOVE ABGCU-CUST-AMOUNT TO ABGNW-CUST-AMOUNT.",
      "MOVE SPACES TO ABGNW-NEW-ONLY.",
      // UC: a guarded move per shared field
      "IF ABGCU-CUST-NO-X NOT = SPACES",
      "IF ABGCU-CUST-NO-X = '$'",
      "MOVE ZEROS TO ABGNW-CUST-NO",
      "ELSE",
      "MOVE ABGCU-CUST-NO TO ABGNW-CUST-NO.",
      "IF ABGCU-CUST-NAME NOT = SPACES",
      "IF ABGCU-CUST-NAME = '$'",
      "MOVE SPACES TO ABGNW-CUST-NAME",
      "ELSE",
      "MOVE ABGCU-CUST-NAME TO ABGNW-CUST-NAME.",
      "IF ABGCU-CUST-CITY NOT = SPACES",
      "IF ABGCU-CUST-CITY = '$'",
      "MOVE SPACES TO ABGNW-CUST-CITY",
      "ELSE",
      "MOVE ABGCU-CUST-CITY TO ABGNW-CUST-CITY.",
      "IF ABGCU-CUST-AMOUNT-X NOT = SPACES",
      "IF ABGCU-CUST-AMOUNT-X = '$'",
      "MOVE ZEROS TO ABGNW-CUST-AMOUNT",
      "ELSE",
      "MOVE ABGCU-CUST-AMOUNT TO ABGNW-CUST-AMOUNT.",
      // NC, and IC translated the same way
      "IF ABGCU-CUST-NO = ABGNW-CUST-NO",
      "AND ABGCU-CUST-NAME = ABGNW-CUST-NAME",
      "AND ABGCU-CUST-CITY = ABGNW-CUST-CITY",
      "AND ABGCU-CUST-AMOUNT = ABGNW-CUST-AMOUNT",
      "MOVE 'SAME' TO ABGNW-NEW-ONLY",
      "END-IF.",
      "IF ABGCU-CUST-NO = ABGNW-CUST-NO",
      "AND ABGCU-CUST-NAME = ABGNW-CUST-NAME",
      "AND ABGCU-CUST-CITY = ABGNW-CUST-CITY",
      "AND ABGCU-CUST-AMOUNT = ABGNW-CUST-AMOUNT",
      "MOVE 'EQUAL' TO ABGNW-NEW-ONLY",
      "END-IF.",
      // CP with two continuation lines
      "COMPUTE ABGNW-CUST-AMOUNT ROUNDED =",
      "ABGCU-CUST-AMOUNT *",
      "2.",
      // IY on a flag
      "IF ABGCU-CUST-FLAG = 'Y'",
      "MOVE 'FLAGGED' TO ABGNW-NEW-ONLY",
      "END-IF.",
      "PERFORM G-PUT-ABGNW.",
      "PERFORM G-GET-ABGCU.",
      "GO TO M1-MAINLINE-01-010.",
  };
  EXPECT_EQ(run.body, expected);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

// CALL with a USING list (a "%" line skipped), CANCEL, and a CALL without
// parameters, in the loop's body.
TEST(Vkt9LoopDesign, CallsAndCancelInTheLoopBody) {
  const LoopRun run = runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "fixtures" / "vkt9-loop-calls", "ABXLC");
  const std::vector<std::string> expected = {
      "M1-MAINLINE-01-010.",
      "IF ABJCU-STATUS = '10'",
      "GO TO M1-MAINLINE-01-EXIT.",
      "CALL 'PROGX' USING",
      "BY REFERENCE",
      "ABGCU-CUST-NO",
      "BY CONTENT",
      "ABGCU-CUST-NAME.",
      "CANCEL PROGX.",
      "CALL 'PROGY'.",
      "PERFORM G-PUT-ABGNW.",
      "PERFORM G-GET-ABGCU.",
      "GO TO M1-MAINLINE-01-010.",
  };
  EXPECT_EQ(run.body, expected);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

// A CICS command with option lines (a quoted argument, ADDRESS and LENGTH
// shorthands, a keyword alone), an SQL text, a PF-key condition and a
// transfer to another transaction, in a CICS program's loop body. (No cobc check: the commands are for the CICS and SQL
// preprocessors.)
TEST(Vkt9LoopDesign, CicsCommandSqlTextAndKeyConditionInTheLoopBody) {
  const LoopRun run =
      runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "fixtures" / "vkt9-loop-commands", "ABXCI");
  const std::vector<std::string> expected = {
      "M1-MAINLINE-01-010.",
      "IF ABCCI-CUST-NO = ZERO",
      "GO TO M1-MAINLINE-01-EXIT.",
      "EXEC CICS RETURN",
      "TRANSID ('ABCD')",
      "SET (ADDRESS OF ABCCI-CUST-NAME)",
      "LENGTH (LENGTH OF ABCCI-CUST-NAME)",
      "ERASE",
      "END-EXEC.",
      "EXEC SQL",
      "SELECT CUST_NAME",
      "INTO :ABGCM-CUST-NAME",
      "FROM CUSTOMER",
      "END-EXEC",
      // the site library's block after a direct SQL statement (XP632)
      "MOVE SQLCODE TO DMSXX-RETURN-CODE",
      "MOVE 'DONE' TO ABCCI-MESSAGE.",
      // an attention-key condition
      "IF EIBAID = DFHPF3",
      "MOVE 'BYE' TO ABCCI-MESSAGE",
      // a transfer to another transaction
      "MOVE 'ABCD' TO ABWCI-WHERE-TO-GO",
      "MOVE ABWCI-WHERE-TO-GO TO ABWCI-TRANSID",
      "PERFORM Z1-EOJ",
      "END-IF.",
      "GO TO M1-MAINLINE-01-010.",
  };
  EXPECT_EQ(run.body, expected);
}

// IDMS data-base statements in a loop body: their clause lines are the
// lines after them in the body, and the walk passes over the lines used.
// The ACCEPT looks its record code up before it reads its SET line, and
// still finds the line after it. A BIND there reads its MAXLEN line as
// well, which the walk would otherwise pass over. (No cobc
// check: the statements are for the IDMS precompiler.)
TEST(Vkt9LoopDesign, IdmsStatementsReadTheirClausesInTheLoopBody) {
  const LoopRun run = runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "designs" / "idms-statements", "ABXIS");
  const std::vector<std::string> expected = {
      "M1-MAINLINE-01-010.",
      "IF WS-MORE = 'Y'",
      "NEXT SENTENCE",
      "ELSE",
      "GO TO M1-MAINLINE-01-EXIT.",
      "RETURN WS-DBKEY FROM CUST-NDX",
      "NEXT CURRENCY.",
      "KEEP CURRENT WITHIN ORDER-REC",
      "NOTIFY CURRENT.",
      "ACCEPT WS-DBKEY FROM ABGCU SET CURRENCY.",
      "BIND RUN-UNIT",
      "MAX LENGTH 3000.",
      // READY with its mode; CONNECT and DISCONNECT in the data-base error
      // frame, each with its failure point
      "READY ORDER-AREA USAGE-MODE IS RETRIEVAL.",
      "MOVE 0007 TO ABWIS-DL1-FAILURE.",
      "MOVE 'LI' TO DMSXX-ROUTINE.",
      "MOVE 'DB' TO DMSXX-DATA-BASE-TYPE.",
      "CONNECT ORDER-REC TO ORDER-LINES.",
      "IF ERROR-STATUS NOT = ZEROS",
      "MOVE ERROR-STATUS TO DMSXX-RETURN-CODE-X",
      "PERFORM G-ACC-ERRORS.",
      "MOVE 0008 TO ABWIS-DL1-FAILURE.",
      "MOVE 'UL' TO DMSXX-ROUTINE.",
      "MOVE 'DB' TO DMSXX-DATA-BASE-TYPE.",
      "DISCONNECT ORDER-REC FROM ORDER-LINES.",
      "IF ERROR-STATUS NOT = ZEROS",
      "MOVE ERROR-STATUS TO DMSXX-RETURN-CODE-X",
      "PERFORM G-ACC-ERRORS.",
      "ROLLBACK CONTINUE.",
      "GO TO M1-MAINLINE-01-010.",
  };
  EXPECT_EQ(run.body, expected);
}

// RL in a DL/I batch program's loop body: after a read by key, the lock on
// the key RL names, with the next failure point; the key move between them
// finds no field the two names share and writes only its comment. Before
// the read the qualification forms set the search argument's operator in
// turn: QE, QD and QR as QE, QL, QX (less or equal), QG.
TEST(Vkt9LoopDesign, RelationalKeyInTheLoopBody) {
  const LoopRun run = runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "designs" / "dli-qualification", "ABXDQ");
  const std::vector<std::string> expected = {
      "M1-MAINLINE-01-010.",
      "IF ABGCU-CUST-NO = '000123'",
      "NEXT SENTENCE",
      "ELSE",
      "GO TO M1-MAINLINE-01-EXIT.",
      "MOVE 'EQ' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 'EQ' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 'EQ' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 'LT' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 'LE' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 'GT' TO ABJCU-ROO-CUSTKEY.",
      "MOVE 0005 TO ABWDQ-DL1-FAILURE.",
      "MOVE 'FK' TO DMSXX-ROUTINE.",
      "MOVE 'CUSTKEY ' TO DMSXX-SET-NAME.",
      "PERFORM G-ACC-ABGCU.",
      "MOVE 0006 TO ABWDQ-DL1-FAILURE.",
      "MOVE 'LK' TO DMSXX-ROUTINE.",
      "MOVE 'CUSTKEY ' TO DMSXX-SET-NAME.",
      "PERFORM G-ACC-ABGCU.",
      "GO TO M1-MAINLINE-01-010.",
  };
  EXPECT_EQ(run.body, expected);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

// One statement of each of the translator's main-line families in a loop
// body, through the real programs: each family's lines stand in the loop
// paragraph in the order of the body.
TEST(Vkt9LoopDesign, EachFamilyOfTheDispatchInTheLoopBody) {
  const LoopRun run = runLoopDesign(fs::path(VRX_SOURCE_DIR) / "tests" / "fixtures" / "vkt9-dispatch-rows", "ABXDR");
  struct Family {
    const char* codes;
    std::vector<std::string> lines;
  };
  const Family families[] = {
      {"+ ", {"ADD ABGCU-CUST-AMOUNT TO ABGNW-CUST-AMOUNT"}},
      {"- ", {"SUBTRACT ABGCU-CUST-AMOUNT FROM ABGNW-CUST-AMOUNT"}},
      {"X ", {"MULTIPLY ABGCU-CUST-AMOUNT BY", "ABGNW-CUST-AMOUNT"}},
      // a zero divisor gives a zero result
      {"/ ", {"IF ABGCU-CUST-AMOUNT = ZEROS", "MOVE ZEROS TO ABGNW-CUST-AMOUNT", "ELSE",
              "DIVIDE ABGCU-CUST-AMOUNT INTO"}},
      {"SE", {"SET ABGCU-CUST-FLAG TO TRUE."}},
      {"II", {"INITIALIZE ABGNW."}},
      {"CT", {"CONTINUE"}},
      {"EV WN EE", {"EVALUATE ABGCU-CUST-FLAG", "WHEN 'Y'", "MOVE 'YES' TO ABGNW-NEW-ONLY", "END-EVALUATE."}},
      {"IF EL PS E-", {"IF ABGCU-CUST-FLAG = 'N'", "MOVE 'NO' TO ABGNW-NEW-ONLY", "ELSE", "NEXT SENTENCE", "END-IF."}},
      {"EX", {"INSPECT ABGCU-CUST-NAME", "REPLACING ALL SPACE BY '-'."}},
      {"B0", {"INSPECT ABGCU-CUST-CITY", "REPLACING LEADING SPACE BY '0'."}},
      {"UP", {"IF ABGCU-CUST-CITY NOT = SPACES", "IF ABGCU-CUST-CITY = '$'", "MOVE SPACES TO ABGNW-CUST-CITY"}},
      {"S$", {"IF ABGCU-CUST-NAME = SPACE OR '$'"}},
      {"CP", {"COMPUTE ABGNW-CUST-AMOUNT =", "ABGCU-CUST-AMOUNT * 2", "END-COMPUTE."}},
      {"DS", {"MOVE 'IN THE LOOP' TO XX-DISPLAY.", "PERFORM X1-DISPLAY."}},
      {"DN", {"IF ABGNW-CUST-AMOUNT NOT NUMERIC", "MOVE ZEROS TO ABGNW-CUST-AMOUNT."}},
      {"CA", {"CALL 'PROGX'."}},
      {"CN", {"CANCEL 'PROGX'."}},
      {"TM", {"MOVE ABGCU-CUST-NAME TO ABWDR-WORK100.", "PERFORM X9-TRIM.", "MOVE ABWDR-WORK100 TO ABGNW-CUST-NAME."}},
      {"C$", {"COPY CUSTCOPY."}},
      {"9X", {"DISPLAY 'FREE LINE'"}},
      {"GO", {"GO TO M1-MAINLINE-01-EXIT."}},
  };
  std::size_t at = 0;
  for (const Family& f : families)
    for (const std::string& line : f.lines) {
      const auto found = std::find(run.body.begin() + static_cast<long>(std::min(at, run.body.size())), run.body.end(), line);
      EXPECT_NE(found, run.body.end()) << f.codes << ": no line \"" << line << "\" after line " << at;
      if (found != run.body.end()) at = static_cast<std::size_t>(found - run.body.begin()) + 1;
    }
}

}  // namespace
}  // namespace vrx::test
