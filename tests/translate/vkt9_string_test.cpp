// STRING and UNSTRING over their continuation lines: the first line, the
// completed phrase keywords, the indented phrase lines and the END-STRING /
// END-UNSTRING the next statement with a code writes.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

// Runs STRING and UNSTRING statements with their continuation lines through the translator and
// compares the COBOL text written. An SG or UN record opens the statement in column 12, records
// with a blank code add phrases in column 16, and the next record with a code first writes the
// closing END-STRING or END-UNSTRING. The open statement is remembered between dispatches, so each
// test has to finish it with a further coded record.
class Vkt9String : public Vkt9Block {
 protected:
  Vkt9String() {
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(CONDITION_DEPTH, "00");
  }
};

TEST_F(Vkt9String, StringAndUnstringPhrases) {
  // The CT after each group of phrases triggers the closing line, which therefore stands before
  // CONTINUE.
  statements({st("SG", "A-FIELD"), st("  ", "DELIMITED", "SIZE"), st("  ", "INTO", "B-FIELD"),
              st("  ", "POINTER", "P-1"), st("CT"), st("UN", "X-REC", "DELIMITED"), st("  ", "SPACE"),
              st("  ", "INTO", "A-PART"), st("  ", "DELIMITER", "D-1"), st("  ", "COUNT", "C-1"),
              st("  ", "TALLYING", "T-1"), st("CT"), st("PG", "0200")});
  dispatchAll(0, 12);
  EXPECT_EQ(written(), (Lines{{12, "STRING A-FIELD"},
                              {16, "DELIMITED BY SIZE"},
                              {16, "INTO B-FIELD"},
                              {16, "WITH POINTER P-1"},
                              {12, "END-STRING"},
                              {12, "CONTINUE"},
                              {12, "UNSTRING X-REC DELIMITED BY"},
                              {16, "SPACES"},
                              {16, "INTO A-PART"},
                              {16, "DELIMITER IN D-1"},
                              {16, "COUNT IN C-1"},
                              {16, "TALLYING IN T-1"},
                              {12, "END-UNSTRING."},
                              {12, "CONTINUE"}}));
  // Both marks must be blank again, or a later coded statement would write a second closing line.
  EXPECT_TRUE(lk().blank(END_STRING_PENDING));
  EXPECT_TRUE(lk().blank(END_UNSTRING_PENDING));
  // The declarations cover the data names used above, so the completed phrases are also checked as
  // COBOL and not only as text.
  EXPECT_TRUE(compiles("       01  A-FIELD PIC X(5).\n       01  B-FIELD PIC X(9).\n       01  P-1 PIC 99.\n"
                       "       01  X-REC PIC X(20).\n       01  A-PART PIC X(9).\n       01  D-1 PIC X.\n"
                       "       01  C-1 PIC 99.\n       01  T-1 PIC 99.\n"));
}

// Completion looks at one operand at a time and depends on the opener: DELIMITER becomes DELIMITER
// IN after UN but stays as it is after SG.
TEST_F(Vkt9String, KeywordsAreCompletedOnlyWhole) {
  struct Case {
    const char* opener;
    std::string line;
    const char* expected;
  };
  const Case cases[] = {
      // the rules apply to each operand on its own
      {"UN", st("  ", "INTO", "DELIMITER"), "INTO DELIMITER IN"},
      {"UN", st("  ", "POINTER", "COUNT"), "WITH POINTER COUNT IN"},
      // whole words only
      {"UN", st("  ", "POINTERS", "COUNT-X"), "POINTERS COUNT-X"},
      {"SG", st("  ", "DELIMITED-X", "SIZE"), "DELIMITED-X SIZE"},
      // DELIMITER IN belongs to UNSTRING
      {"SG", st("  ", "DELIMITER", "D-1"), "DELIMITER D-1"},
      {"SG", st("  ", "POINTER"), "WITH POINTER"},
  };
  for (const Case& c : cases) {
    dispatch(st(c.opener, "A-FIELD"));
    dispatch(c.line);
    // Read before the CT below, which adds its own lines and would no longer leave the phrase
    // last.
    EXPECT_EQ(written().back(), (std::pair<std::size_t, std::string>{16, c.expected})) << c.line;
    // Closes the open statement, so that the next row's opener does not have to write the END line
    // of this one.
    dispatch(st("CT"));
  }
}

}  // namespace
}  // namespace vrx::test
