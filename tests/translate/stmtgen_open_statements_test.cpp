// VKX7 and VKVXY: INITIALIZE, STRING, UNSTRING and SET with their
// continuation lines, their closing by the next statement with a code, and
// the END-CALL of an open CALL.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class OpenStatements : public StmtGenTest {};

const std::string kItems =
    "       01  CUSTM-NAME PIC X(20).\n       01  CUSTM-FIRST PIC X(10).\n       01  CUSTM-LAST PIC X(10).\n"
    "       01  CUSTM-POS PIC 99.\n       01  CUSTM-CNT PIC 99.\n       01  CUSTM-REC.\n"
    "           05  CUSTM-A PIC X.\n           05  CUSTM-B PIC 9.\n       01  CUSTM-PTR USAGE POINTER.\n"
    "       LINKAGE SECTION.\n       01  CUSTL-AREA PIC X(10).\n       01  CUSTL-OTHER PIC X(10).\n";

TEST_F(OpenStatements, StringUnderCobolTwoEndsWithEndString) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  procedure({statementLine("SG", "CUSTM-FIRST", "CUSTM-LAST"), statementLine("  ", "DELIMITED", "CUSTM-A"),
             statementLine("  ", "INTO", "CUSTM-NAME"), "ES"});
  EXPECT_EQ(texts(), (Lines{"STRING CUSTM-FIRST CUSTM-LAST", "DELIMITED BY CUSTM-A", "INTO CUSTM-NAME",
                            "END-STRING."}));
  EXPECT_GT(firstColumn(source()[1]), firstColumn(source()[0]));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

TEST_F(OpenStatements, StringOfOtherDialectsEndsWithAPeriodLineAtSentenceLevel) {
  lk().set(DIALECT_OPTION, "COBOL.");
  procedure({statementLine("SG", "CUSTM-FIRST", "CUSTM-LAST"), statementLine("  ", "DELIMITED", "SIZE"),
             statementLine("  ", "INTO", "CUSTM-NAME"), statementLine("  ", "POINTER", "CUSTM-POS"), "ES"});
  EXPECT_EQ(texts(), (Lines{"STRING CUSTM-FIRST CUSTM-LAST", "DELIMITED BY SIZE", "INTO CUSTM-NAME",
                            "WITH POINTER CUSTM-POS", "."}));
}

TEST_F(OpenStatements, UnstringInsideAnIfKeepsTheSentenceOpen) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  procedure({statementLine("UN", "CUSTM-NAME", "DELIMITED"), statementLine("  ", "CUSTM-A"),
             statementLine("  ", "INTO", "CUSTM-FIRST"), statementLine("  ", "COUNT", "CUSTM-CNT"),
             statementLine("  ", "TALLYING", "CUSTM-POS"), statementLine("M", "CUSTM-FIRST", "CUSTM-LAST"),
             statementLine("M", "CUSTM-LAST", "CUSTM-FIRST")});
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
            (Lines{"UNSTRING CUSTM-NAME DELIMITED BY", "CUSTM-A", "INTO CUSTM-FIRST", "COUNT IN CUSTM-CNT",
                   "TALLYING IN CUSTM-POS", "END-UNSTRING"}));
}

// The ES after a SET writes its period line even when the look-ahead put
// the period on the SET's last line already (COBOL ignores the second).
TEST_F(OpenStatements, SetAddressOfAndItsTargets) {
  procedure({statementLine("SA", "ADR", "CUSTL-AREA"), statementLine("  ", "CUSTL-OTHER"),
             statementLine("  ", "TO", "CUSTM-PTR"), statementLine("SA", "CUSTM-POS"),
             statementLine("  ", "UPBY", "1"), "ES"});
  EXPECT_EQ(texts(), (Lines{"SET ADDRESS OF CUSTL-AREA", "ADDRESS OF CUSTL-OTHER", "TO CUSTM-PTR.",
                            "SET CUSTM-POS", "UP BY 1.", "."}));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

TEST_F(OpenStatements, InitializeWithItsOwnPeriodGetsNoSecond) {
  procedure({statementLine("II", "CUSTM-REC"), "ES", statementLine("II", "CUSTM-REC", "REPLACING"),
             statementLine("  ", "NUMERIC"), statementLine("  ", "DATABY", "ZERO"), "ES"});
  EXPECT_EQ(texts(),
            (Lines{"INITIALIZE CUSTM-REC.", "INITIALIZE CUSTM-REC REPLACING", "NUMERIC", "DATA BY ZERO."}));
  EXPECT_TRUE(compiles(kItems)) << ::testing::PrintToString(texts());
}

// The END-CALL owed by an open call: with the period where the sentence
// ends, without it inside a condition that goes on.
TEST_F(OpenStatements, OpenCallIsClosedByTheNextStatement) {
  lk().set(END_CALL_PENDING, 'X');
  statement("ES");
  lk().set(END_CALL_PENDING, 'X');
  lk().set(CONDITION_DEPTH, "01");
  procedure({statementLine("M", "A", "B"), statementLine("M", "C", "D")});
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "END-CALL.");
  EXPECT_EQ(lines[1], "END-CALL");
  EXPECT_TRUE(lk().blank(END_CALL_PENDING));
}

}  // namespace
}  // namespace vrx::test
