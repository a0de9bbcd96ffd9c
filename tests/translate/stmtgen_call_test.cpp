// VKX7 and VKVXY: CALL with its USING list from the parameter lines,
// ENTRY, CANCEL, the open C2 call closed by END-CALL, and EXEC CICS LINK in
// an online CICS program.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class Call : public StmtGenTest {
 protected:
  Call() { lk().setNum(SQUEEZE_LIMIT, 130); }
};

const std::string kItems =
    "       01  CUSTM-A PIC X(10).\n       01  CUSTM-B PIC X(10).\n       01  CUSTM-PROG PIC X(8).\n"
    "       01  CUSTW-WHAT-TO-PASS PIC X(100).\n       01  CUSTW-LENGTH-TO-PASS PIC S9(4) COMP.\n";

TEST_F(Call, WithoutParametersTheTerminatorJoinsTheCallLine) {
  // Without a parameter the CALL line itself is the last one and takes the period. In XP200
  // operand 2 is the parameter: it goes to a line of its own, and the period moves there.
  blocks({{"XP100", {statementLine("CA", "CUSTPGM")}},
          {"XP200", {statementLine("CA", "CUSTPGM", "CUSTM-A"), statementLine("M", "CUSTM-A", "CUSTM-B")}}});
  generateBlock("XP100");
  generateBlock("XP200");
  EXPECT_EQ(texts(),
            (Lines{"CALL \"CUSTPGM\".", "CALL \"CUSTPGM\" USING", "CUSTM-A.", "MOVE CUSTM-A TO CUSTM-B."}));
  // The parameter is indented below its CALL, and the MOVE after it must be back in the column of
  // the CALL.
  EXPECT_GT(firstColumn(source()[2]), firstColumn(source()[1]));
  EXPECT_EQ(firstColumn(source()[3]), firstColumn(source()[1]));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

TEST_F(Call, ParameterLinesOneWordALine) {
  // Lines with a blank code continue the CA. ADR and LENGTH each open a phrase whose item comes
  // from the next line, and the period waits for the last CUSTM-A, before the M.
  blocks({{"XP100",
           {statementLine("CA", "CUSTPGM"), statementLine("  ", "REFERENCE", "CUSTM-A"),
            statementLine("  ", "", "ADR"), statementLine("  ", "CUSTM-B"),
            statementLine("  ", "CONTENT", "LENGTH"), statementLine("  ", "CUSTM-A"),
            statementLine("M", "CUSTM-A", "CUSTM-B")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"CALL \"CUSTPGM\" USING", "BY REFERENCE", "CUSTM-A", "ADDRESS OF", "CUSTM-B",
                            "BY CONTENT", "LENGTH OF", "CUSTM-A.", "MOVE CUSTM-A TO CUSTM-B."}));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

TEST_F(Call, OpenCallEndsWithEndCallAtTheNextStatement) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  // The parameter carries no period, since the call is still open. The ES closes it, and END-CALL
  // takes the period instead.
  blocks({{"XP100", {statementLine("C2", "CUSTM-PROG"), statementLine("  ", "CUSTM-A"), "ES"}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"CALL CUSTM-PROG USING", "CUSTM-A", "END-CALL."}));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

TEST_F(Call, CancelAndEntry) {
  statement(statementLine("CN", "CUSTM-PROG"));
  statement(statementLine("CD", "CUSTM-PROG"));
  EXPECT_EQ(texts(), (Lines{"CANCEL CUSTM-PROG.", "CALL CUSTM-PROG."}));
}

TEST_F(Call, OnlineCicsCallIsALink) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  // Monitor and program switch are both set here; the tests above set neither and get a plain
  // CALL.
  lk().set(TP_PROGRAM_SW, 'X');
  lk().set(WNAME_PREFIX, "CUSTW");
  statement(statementLine("CA", "CUSTPGM"));
  // With L in this switch the area passed is DFHCOMMAREA. The operand keeps its own apostrophes
  // instead of getting quotes, and the blank sentence end leaves END-EXEC without a period.
  lk().set(LOCATE_MODE_SW, 'L');
  statement(statementLine("CA", "'CUSTPGM2'"), ' ');
  // CBLTDLI stays a CALL.
  statement(statementLine("CA", "CBLTDLI"));
  EXPECT_EQ(texts(), (Lines{"EXEC CICS LINK", "PROGRAM(\"CUSTPGM\")", "COMMAREA(CUSTW-WHAT-TO-PASS)",
                            "LENGTH(CUSTW-LENGTH-TO-PASS)", "END-EXEC.", "EXEC CICS LINK",
                            "PROGRAM('CUSTPGM2')", "COMMAREA(DFHCOMMAREA)", "LENGTH(CUSTW-LENGTH-TO-PASS)",
                            "END-EXEC", "CALL \"CBLTDLI\"."}));
}

}  // namespace
}  // namespace vrx::test
