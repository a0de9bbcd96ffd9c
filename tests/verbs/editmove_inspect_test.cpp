// VKV9 (INSPECT/EXAMINE): the choice of the form, the clause text split into
// words, the clause read pair by pair from the design records, the tally
// counter reset, and a cobc check of the INSPECT statements.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// The clause text: 100 characters from the second operand's copy on.
constexpr Field kClauseText{Rec::Operand, OPERAND_2_COPY.off, 100, Enc::Text};

// Drives VKV9 through the fields of lk(): a test sets the dialect and sentence state, each
// inspect() call generates one statement, and texts() then returns the lines of all calls so far.
// Options stay set between calls, so a test switches form by setting the option before the next
// call. The constructor starts the counts at zero and sets the record source to 'T', for a clause
// held in the operand text; the design-record test overrides this with 'D'.
class InspectTest : public GeneratorTest {
 protected:
  InspectTest() {
    lk().set(WNAME_PREFIX, "CUSTW");
    lk().set(RECORD_SOURCE_CODE, 'T');
    lk().setNum(EXAMINE_COUNT, 0);
    lk().setNum(MOVE_COUNT, 0);
  }
  // A subscript goes at the front of the clause, not in the field: "(WS-I) TALLYING ..." for F
  // gives "INSPECT F (WS-I)". A blank end leaves the sentence open.
  void inspect(std::string_view field, std::string_view clause, char end = '.') {
    lk().set(OPERAND_1_COPY, field);
    lk().set(kClauseText, clause);
    lk().set(SENTENCE_END, end);
    callProgram("VKV9");
  }
};

// UNTIL FIRST turns into CHARACTERS with BEFORE INITIAL on its own line. The last clause shows
// that splitting into words respects quotes: the blank in ' A' and the doubled apostrophe in
// 'IT''S' must survive.
TEST_F(InspectTest, TallyingAndReplacingTextsUnderCobolTwo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  inspect("F", "TALLYING ALL 'A'");
  inspect("F", "(WS-I) TALLYING LEADING '0'");
  inspect("F", "TALLYING UNTIL FIRST 'X'");
  inspect("F", "REPLACING UNTIL FIRST 'X' BY 'Y'");
  inspect("F", "REPLACING ALL ' A' BY 'IT''S'");
  EXPECT_EQ(texts(),
            (Lines{"MOVE ZEROS TO CUSTW-TALLY.", "INSPECT F", "TALLYING CUSTW-TALLY FOR ALL 'A'.",
                   "MOVE ZEROS TO CUSTW-TALLY.", "INSPECT F (WS-I)", "TALLYING CUSTW-TALLY FOR LEADING '0'.",
                   "MOVE ZEROS TO CUSTW-TALLY.", "INSPECT F", "TALLYING CUSTW-TALLY FOR CHARACTERS",
                   "BEFORE INITIAL 'X'.", "INSPECT F", "REPLACING CHARACTERS BY 'Y'", "BEFORE INITIAL 'X'.",
                   "INSPECT F", "REPLACING ALL ' A' BY 'IT''S'."}));
  // Five statements give fifteen lines; the three counter resets are not counted.
  EXPECT_EQ(lk().num(EXAMINE_COUNT), 5);
}

// Inside an IF the counter reset ends no sentence; the sentence end closes
// the open IF.
TEST_F(InspectTest, CounterResetInsideAnIf) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  // The REPLACING half has no ALL or LEADING of its own, so CHARACTERS is supplied.
  inspect("F", "TALLYING ALL 'A' REPLACING BY 'B'");
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CUSTW-TALLY", "INSPECT F", "TALLYING CUSTW-TALLY FOR ALL 'A'",
                            "REPLACING CHARACTERS BY 'B'."}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

TEST_F(InspectTest, FormByDialectAndCompilerVariant) {
  struct Case {
    std::string_view dialect, suffix, tpMonitor;
    char online;
    bool inspect;
  } const cases[] = {{"COBOL.", "   ", "", ' ', false},
                     {"COBOL.", "PER", "", ' ', true},
                     {"COBOL.", "PER", "IMS.", 'X', true},
                     {"COBOL.", "PER", "CICS.", 'X', false},
                     {"COBOL-II.", "", "CICS.", 'X', true}};
  // All four options are set on every pass, because a value left from the case before would decide
  // the form. Plain COBOL needs the PER suffix for INSPECT, and loses it again when online under
  // CICS but not under IMS.
  for (const Case& c : cases) {
    lk().set(DIALECT_OPTION, c.dialect);
    lk().set(PERIOD_OPTION, c.suffix);
    lk().set(TP_MONITOR_OPTION, c.tpMonitor);
    lk().set(TP_PROGRAM_SW, c.online);
    inspect("F", "TALLYING ALL 'A'", ' ');
  }
  const Lines all = texts();
  // Index of the current case's first line. INSPECT takes three lines, counter reset first, and
  // EXAMINE two, so it runs 0, 2, 5, 8, 10 and ends at 13.
  std::size_t at = 0;
  for (const Case& c : cases) {
    ASSERT_LT(at, all.size());
    if (c.inspect) {
      EXPECT_EQ(all[at + 1], "INSPECT F") << c.dialect << c.suffix << c.tpMonitor;
      at += 3;
    } else {
      EXPECT_EQ(Lines(all.begin() + at, all.begin() + at + 2), (Lines{"EXAMINE F", "TALLYING ALL 'A'"}))
          << c.dialect << c.suffix << c.tpMonitor;
      at += 2;
    }
  }
  // Fails if a case wrote more lines than its form accounts for.
  EXPECT_EQ(at, all.size());
}

// A statement read from the design records whose operand is the bare
// clause word: the words come from the records that follow.
TEST_F(InspectTest, ClauseFromTheDesignRecords) {
  lk().set(RECORD_SOURCE_CODE, 'D');
  // Records 1 to 3 hold the first statement and 4 to 6 the second; a blank code continues the
  // statement above. FIRST and BY are not in the records, the program supplies them.
  writeDesign("JLJAB.FIL",
              {designRecord(designKey('M', "PROG1", "X3", 1), designText("IN", "F", "TALLYING")),
               designRecord(designKey('M', "PROG1", "X3", 2), designText("  ", "UNTIL", "'X'")),
               designRecord(designKey('M', "PROG1", "X3", 3), designText("  ", "REPLACING", "'Y'")),
               designRecord(designKey('M', "PROG1", "X3", 4), designText("IN", "G", "REPLACING")),
               designRecord(designKey('M', "PROG1", "X3", 5), designText("  ", "LEADING", "'0'")),
               designRecord(designKey('M', "PROG1", "X3", 6), designText("  ", "' '", ""))});
  // The clause is read onward from the current record, so each call needs its own "IN" record made
  // current first.
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAD");
  inspect("F", "TALLYING", ' ');
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 4), "GJLGAD");
  inspect("G", "REPLACING");
  // The same six records are read again, now for the INSPECT form.
  lk().set(DIALECT_OPTION, "COBOL-II.");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAD");
  inspect("F", "TALLYING");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 4), "GJLGAD");
  inspect("G", "REPLACING");
  EXPECT_EQ(texts(), (Lines{"EXAMINE F", "TALLYING UNTIL FIRST 'X' REPLACING BY 'Y'", "EXAMINE G",
                            "REPLACING LEADING '0' BY ' '.", "MOVE ZEROS TO CUSTW-TALLY.", "INSPECT F",
                            "TALLYING CUSTW-TALLY FOR CHARACTERS", "BEFORE INITIAL 'X'",
                            "REPLACING CHARACTERS BY 'Y'.", "INSPECT G", "REPLACING LEADING '0' BY ' '."}));
}

TEST_F(InspectTest, GeneratedStatementsCompile) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  inspect("CUSTM-CODE", "TALLYING ALL 'A'");
  inspect("CUSTM-CODE", "TALLYING LEADING '0'");
  inspect("CUSTM-CODE", "TALLYING UNTIL FIRST 'X'");
  inspect("CUSTM-CODE", "REPLACING UNTIL FIRST 'X' BY 'Y'");
  inspect("CUSTM-CODE", "REPLACING FIRST 'A' BY 'B'");
  // CUSTM-TAB is declared with OCCURS 3, so this compiles only if the subscript reaches the
  // INSPECT line.
  inspect("CUSTM-TAB", "(IX) REPLACING ALL ' ' BY '0'");
  const std::string path = dir.file("CHECK.CBL");
  {
    // The inner block closes the stream, so the file is complete on disk before cobc reads it.
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n"
           "       01  CUSTM-CODE PIC X(10).\n       01  CUSTM-TABLE.\n"
           "           05  CUSTM-TAB PIC X(4) OCCURS 3.\n       01  IX PIC 9.\n"
           "       01  CUSTW-TALLY PIC 9(4).\n"
           "       PROCEDURE DIVISION.\n       CALC SECTION.\n       CALC-START.\n";
    // Uses source() and not texts(), since the generated lines must keep their columns to be valid
    // fixed-format COBOL.
    for (const std::string& line : source()) out << line << "\n";
    out << "           GOBACK.\n";
  }
  // Only the syntax is checked and nothing is run; on failure the generated lines are printed.
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
