// Every family of the statement generator's dispatch reached through the
// real programs: one statement of each row (and of a row whose condition
// names a TP monitor or data base, under it and outside it), told by a line
// its family writes, by its forced error, or by writing nothing where its
// row only keeps operands.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

struct RowCase {
  const char* row;                 // the row's family, for the report
  const char* monitor;             // TP-MONITOR-OPTION
  const char* database;            // DATA-BASE-OPTION
  std::vector<std::string> lines;  // the statement and its continuation lines
  const char* written;             // a line it writes (squeezed); empty: nothing at all
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.row << " " << c.monitor << c.database; }

// A line with each run of blanks made one, as join mode puts it.
std::string oneBlank(std::string_view text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
  return std::string(trimRight(out));
}

class DispatchRows : public StmtGenTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  DispatchRows() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(JNAME_PREFIX, "ABJXX");
    lk().set(CNAME_PREFIX, "ABCXX");
    lk().set(CONDITION_DEPTH, "00");
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
  }
};

TEST_P(DispatchRows, EachFamilyWritesItsLines) {
  const RowCase& c = GetParam();
  lk().set(TP_MONITOR_OPTION, c.monitor);
  lk().set(DATABASE_OPTION, c.database);
  if (std::string_view(c.monitor) != "") lk().set(TP_PROGRAM_SW, 'X');
  procedure(c.lines);
  std::string all;
  for (const std::string& line : texts()) all += oneBlank(line) + "\n";
  if (std::string_view(c.written).empty()) {
    EXPECT_EQ(all, "") << c.row;
    return;
  }
  EXPECT_NE(all.find(oneBlank(c.written)), std::string::npos) << c.row << " wrote:\n" << all;
}

const RowCase kRows[] = {
    {"ADD", "", "", {statementLine("+ ", "A-COUNT", "B-COUNT")}, "ADD A-COUNT TO B-COUNT"},
    {"SUBTRACT", "", "", {statementLine("- ", "A-COUNT", "B-COUNT")}, "SUBTRACT A-COUNT FROM B-COUNT"},
    {"MULTIPLY", "", "", {statementLine("X ", "A-COUNT", "B-COUNT")}, "MULTIPLY A-COUNT BY"},
    {"DIVIDE", "", "", {statementLine("/ ", "A-COUNT", "B-COUNT")}, "DIVIDE A-COUNT INTO"},
    {"block call", "", "", {statementLine("% ", "ABGCU", "CUST-NO")}, "STORED BLOCK XP290 WRITES NO LINE"},
    {"checkpoint", "IMS.", "", {statementLine("1C", "CHK1")}, "PERFORM X9-CHECKPOINT."},
    {"restart", "IMS.", "", {statementLine("1R")}, "PERFORM X9-RESTART."},
    {"checkpoint outside IMS", "", "", {statementLine("1R")}, "STATEMENT 1R NOT GENERATED FOR THIS PROGRAM'S KIND"},
    {"IDMS find and obtain", "", "", {statementLine("F$", "EMP-REC", "DEPT-EMP")}, "OBTAIN EMP-REC WITHIN DEPT-EMP."},
    {"SET TO TRUE", "", "", {statementLine("SE", "CUST-FOUND")}, "SET CUST-FOUND TO TRUE"},
    {"EVALUATE", "", "", {statementLine("EV", "CUST-CODE")}, "EVALUATE CUST-CODE"},
    {"INITIALIZE", "", "", {statementLine("II", "CUST-REC")}, "INITIALIZE CUST-REC"},
    {"CONTINUE", "", "", {statementLine("CT")}, "CONTINUE"},
    {"EXEC CICS", "CICS.", "", {statementLine("EC", "ASKTIME")}, "EXEC CICS ASKTIME"},
    {"END-PERFORM", "", "", {statementLine("U$")}, "END-PERFORM"},
    {"GO TO", "", "", {statementLine("GO", "B100-LOOP")}, "GO TO B100-LOOP."},
    {"condition", "", "", {statementLine("IF", "CUST-CODE", "EQ!A!")}, "IF CUST-CODE = 'A'"},
    {"INSPECT", "", "", {statementLine("EX", "CUST-NAME", "REPLACING ALL SPACE BY !-!")}, "INSPECT CUST-NAME"},
    {"NEXT SENTENCE", "", "", {statementLine("PS")}, "NEXT SENTENCE"},
    {"leading zeros", "", "", {statementLine("B0", "CUST-AMT")}, "REPLACING LEADING SPACE BY"},
    {"item update", "", "", {statementLine("UP", "CUST-NEW", "CUST-OLD")}, "IF CUST-NEW NOT = SPACES"},
    {"GOBACK", "", "", {statementLine("XP")}, "GOBACK."},
    // inside an IF that goes on, no period: the END-IF still closes the IF
    {"GOBACK inside a condition", "", "",
     {statementLine("IF", "CUST-CODE", "EQ!A!"), statementLine("XP"), statementLine("E-")}, "GOBACK\nEND-IF."},
    {"space condition", "", "", {statementLine("S$", "CUST-NAME")}, "IF CUST-NAME = SPACE OR '$'"},
    {"COMPUTE", "", "", {statementLine("CP", "CUST-AMT"), statementLine("  ", "CUST-AMT", "* 2")}, "COMPUTE CUST-AMT ="},
    {"COMPUTE without its expression", "", "", {statementLine("CP", "CUST-AMT")}, "COMPUTE HAS NO EXPRESSION LINE"},
    // (a batch program without the display routine: the tally alone)
    {"DISPLAY", "", "", {statementLine("DS", "!HELLO!")}, "MOVE ZEROS TO ABWXX-TALLY."},
    {"default to zero", "", "", {statementLine("DN", "CUST-AMT")}, "IF CUST-AMT NOT NUMERIC"},
    {"CALL", "", "", {statementLine("CA", "PROGX")}, "CALL 'PROGX'."},
    {"LINK", "CICS.", "", {statementLine("CA", "PROGX")}, "EXEC CICS LINK"},
    {"ENTRY", "CICS.", "", {statementLine("EP", "PROGE")}, "ENTRY 'PROGE'."},
    {"CANCEL", "", "", {statementLine("CN", "PROGX")}, "CANCEL PROGX"},
    {"qualification", "", "DL1.", {statementLine("QO", "ABCDE-ROOT")}, "RE-QUALIFY ABCDE-ROOT"},
    {"qualification outside DL/I", "", "", {statementLine("QO", "ABCDE-ROOT")},
     "STATEMENT QO NOT GENERATED FOR THIS PROGRAM'S KIND"},
    {"PSB scheduling", "", "HLPI.", {statementLine("1P", "PSBX")}, "SCHEDULE PSB(PSBX)"},
    {"screen-field attributes", "CICS.", "", {statementLine("C*", "CUST-NAME")}, "MOVE ABWXX-IC TO CUST-NAME-L."},
    {"screen-field attributes in batch", "", "", {statementLine("C*", "CUST-NAME")},
     "C* CUST-NAME: NO SCREEN FIELD IN A BATCH PROGRAM"},
    {"map pad character", "IDMS.", "", {statementLine("MF", "CUSTX-NAME", "*")}, "FOR DFLD CUSTX-NAME PAD *."},
    {"trim", "", "", {statementLine("TM", "CUST-NAME", "CUST-COPY")}, "PERFORM X9-TRIM."},
    {"free COBOL line", "", "", {statementLine("9X", "    DISPLAY 'FREE'.")}, "DISPLAY 'FREE'."},
    {"COMMIT of a CICS transaction", "CICS.", "", {statementLine("CM")}, "EXEC CICS SYNCPOINT END-EXEC."},
    {"COMMIT of an SQL program", "", "DB2.", {statementLine("CM")}, "EXEC SQL COMMIT END-EXEC."},
    {"remembered operands", "", "", {statementLine("EM", "ERR-FIELD", "P100-MESSAGE")}, ""},
    {"search-key switch", "", "", {statementLine("SS")}, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, DispatchRows, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace vrx::test
