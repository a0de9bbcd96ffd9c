// The call generator (VKWEX: CALL, EXEC CICS LINK, ENTRY, CANCEL) and the
// sort transfer generators (VKWKX RELEASE, VKWLX RETURN), with a cobc check
// of the generated statements.
#include <fstream>

#include "platform/process/process.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// Sets up a group of design statements and the linkage, calls one of the generators and compares
// the COBOL lines it writes. VKWEX takes its parameters from the records that follow the current
// call statement, and the first record with a statement code ends the list. The sentence end, area
// code and operands sit in the shared linkage and carry over from one call to the next, so tests
// set them again where a call may have changed them. The last two tests wrap the generated lines
// in small programs and run cobc over them.
class CallSort : public LineWritersTest {
 protected:
  CallSort() {
    lk().set(OPTION_DIGIT_1, "4");
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(RECORD_SOURCE_CODE, "D");
    lk().set(SENTENCE_END, ".");
  }
  // The statement records of the procedure: the call statement at sequence
  // 1, then the given records (code 1-2, parameters 3-32 and 33-66).
  // (VKIO opens the design file once: every group is written before the
  // first call.)
  void statements(const std::vector<std::string>& following, std::string_view owner = "ABPRC") {
    design.design('K', owner, "GB", 1, "CAPROGRAM");
    long long seq = 2;
    for (const std::string& text : following) design.design('K', owner, "GB", seq++, text);
    design.write(lk());
    currentAt(owner);
  }
  // The call statement of `owner`'s group is the current record.
  void currentAt(std::string_view owner) { lk().set(JLGAD_RECORD_KEY, designKeyOf('K', owner, "GB", 1)); }
  // Two blanks in the code field mark the record as a continuation of the list, and padding the
  // first name to 30 puts the second at position 33.
  static std::string parameters(std::string_view first, std::string_view second) {
    return "  " + padded(first, 30) + std::string(second);
  }
  void callStatement(std::string_view code, std::string_view name, std::string_view keyword = {}) {
    lk().set(STATEMENT_LINE, std::string(code) + padded(name, 30));
    lk().set(BASE_NAME_BLOCK, name);
    // An empty keyword is stored too, so that the parameter of an earlier call isn't taken over by
    // this one.
    lk().set(OPERAND_2, keyword);
    callProgram("VKWEX");
  }
};

TEST_F(CallSort, CallWithoutParametersIsOneLine) {
  statements({"ESX"});
  // The sentence end starts out blank, so the period in the line and in the field can only come
  // from the ES record.
  lk().set(SENTENCE_END, " ");
  callStatement("CA", "ABSUB");
  // The record that ends the list is an ES statement: the call ends the
  // sentence.
  EXPECT_EQ(area(), (std::vector<std::string>{at(12, "CALL 'ABSUB'.")}));
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
}

TEST_F(CallSort, UsingListOneParameterALine) {
  // A "%" as first parameter drops the whole record, SKIPPED included, and the record with two
  // blank parameters adds no line but doesn't end the list either. The "M" record ends it.
  statements({parameters("ABWPG-AREA-1", "ABWPG-AREA-2"), parameters("%", "SKIPPED"),
              parameters("ABWPG-AREA-3", "ABWPG-AREA-4"), parameters("", ""), "M X"});
  lk().set(SENTENCE_END, ";");
  // Area 3 places the CALL in column 16, and the parameters stand four columns further in, at 20.
  lk().set(LINE_AREA_CODE, "3");
  callStatement("CA", "ABSUB");
  EXPECT_EQ(area(), (std::vector<std::string>{at(16, "CALL 'ABSUB' USING"), at(20, "ABWPG-AREA-1"),
                                              at(20, "ABWPG-AREA-2"), at(20, "ABWPG-AREA-3"),
                                              at(20, "ABWPG-AREA-4 ;")}));
  // The caller's level comes back; the sentence is closed.
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
}

TEST_F(CallSort, KeywordParameterComesFirst) {
  struct Case {
    std::vector<std::string> following;
    std::vector<std::string> expected;
  };
  // The sentence end is blank in all three rows, yet the last line gets a period, because the
  // records that end these lists, with codes ES, PG and SC, also end the sentence.
  const Case cases[] = {
      {{"ESX"}, {at(12, "CALL 'ABSUB' USING"), at(16, "ABWPG-FIRST.")}},
      {{parameters("ABWPG-NEXT", ""), "PG100"},
       {at(12, "CALL 'ABSUB' USING"), at(16, "ABWPG-FIRST"), at(16, "ABWPG-NEXT.")}},
      // A record with its second parameter only: each parameter is written once.
      {{parameters("ABWPG-NEXT", ""), parameters("", "ABWPG-LAST"), "SCX"},
       {at(12, "CALL 'ABSUB' USING"), at(16, "ABWPG-FIRST"), at(16, "ABWPG-NEXT"), at(16, "ABWPG-LAST.")}},
  };
  std::vector<std::string> expected;
  int n = 0;
  for (const Case& c : cases) statements(c.following, "ABPR" + std::to_string(++n));
  // Counting restarts so that the second pass meets the same owners, ABPR1 to ABPR3, in the order
  // of their rows.
  n = 0;
  for (const Case& c : cases) {
    currentAt("ABPR" + std::to_string(++n));
    lk().set(LINE_AREA_CODE, "2");
    // The previous call left a period in this field, which would hide whether the ending record
    // closes the sentence.
    lk().set(SENTENCE_END, " ");
    callStatement("CA", "ABSUB", "ABWPG-FIRST");
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  // The lines of all three calls are still in the area, so the expected lines are gathered over
  // the loop and compared once.
  EXPECT_EQ(area(), expected);
}

TEST_F(CallSort, CallByDataNameEntryAndCancel) {
  statements({"M X"});
  // CD names a data item and CN takes its operand as given, so neither is quoted, while EP writes
  // its entry name as a literal.
  callStatement("CD", "ABWPG-PROGRAM-NAME-OF-THE-SUB");
  callStatement("EP", "ABENTRY", "ABWPG-PARM");
  lk().set(SENTENCE_END, ";");
  callStatement("CN", "ABSUB");
  EXPECT_EQ(texts(), (std::vector<std::string>{"     CALL ABWPG-PROGRAM-NAME-OF-THE-SUB.",
                                               "     ENTRY 'ABENTRY' USING", "         ABWPG-PARM.",
                                               "     CANCEL ABSUB ;"}));
}

TEST_F(CallSort, ImsOnlineCallByDataNameAndItsCancel) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  lk().set(TP_PROGRAM_SW, "X");  // ONLINE-SW
  statements({"M X"});
  // With the switch on, the period goes to the CANCEL line, which keeps the CALL and its CANCEL in
  // one sentence. A CD call outside IMS, as in the test before, carries the period itself.
  for (const char* cancelSw : {" ", "X"}) {
    currentAt("ABPRC");
    lk().set(CANCEL_AFTER_CALL_SW, cancelSw);
    lk().set(SENTENCE_END, ".");
    callStatement("CD", "ABWPG-PGM");
  }
  // Without the cancel switch the call line carries no end character.
  EXPECT_EQ(texts(), (std::vector<std::string>{"     CALL ABWPG-PGM", "     CALL ABWPG-PGM", "     CANCEL ABWPG-PGM."}));
}

TEST_F(CallSort, CicsOnlineCallIsALink) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(TP_PROGRAM_SW, "X");
  lk().set(CONDITION_DEPTH, "01");
  statements({"M X"});
  // With no parameter named, the COMMAREA is the area under the program's own WNAME prefix, ABWPG.
  callStatement("CA", "ABSUB");
  lk().set(LOCATE_MODE_SW, "L");  // LINKED-PROGRAM-SW: the program is a LINK target itself
  callStatement("CA", "ABSUB");
  // The switch "L" is still on, but the parameter named in the call goes before DFHCOMMAREA. Its
  // family name JNAME is replaced by this prefix, which gives ABJFL-PASS-AREA.
  lk().set(JNAME_PREFIX, "ABJFL");
  // An "M" record doesn't end the sentence, so END-EXEC stays without a period here.
  lk().set(SENTENCE_END, " ");
  callStatement("CA", "ABSUB", "JNAME-PASS-AREA");
  callStatement("CA", "CBLTDLI");  // DL/I calls stay calls
  const std::vector<std::string> expected = {
      at(12, "EXEC CICS LINK"),          at(16, "PROGRAM('ABSUB')"),
      at(16, "COMMAREA(ABWPG-WHAT-TO-PASS)"), at(16, "LENGTH(ABWPG-LENGTH-TO-PASS)"),
      at(16, "END-EXEC."),               at(12, "EXEC CICS LINK"),
      at(16, "PROGRAM('ABSUB')"),        at(16, "COMMAREA(DFHCOMMAREA)"),
      at(16, "LENGTH(ABWPG-LENGTH-TO-PASS)"), at(16, "END-EXEC."),
      at(12, "EXEC CICS LINK"),          at(16, "PROGRAM('ABSUB')"),
      at(16, "COMMAREA(ABJFL-PASS-AREA)"), at(16, "LENGTH(ABWPG-LENGTH-TO-PASS)"),
      at(16, "END-EXEC"),                at(12, "CALL 'CBLTDLI'"),
  };
  EXPECT_EQ(area(), expected);
}

TEST_F(CallSort, ReleaseMovesTheRecordFirst) {
  struct Case {
    const char* end;
    const char* release;
  };
  const Case cases[] = {{".", "RELEASE ABSRT-R."}, {";", "RELEASE ABSRT-R."}, {" ", "RELEASE ABSRT-R"}};
  for (const Case& c : cases) {
    lk().set(BASE_NAME_BLOCK, "ABSRT");
    lk().set(OPERAND_2, "ABGIN");
    lk().set(SENTENCE_END, c.end);
    callProgram("VKWKX");
    // Both names must come back unchanged, padded to the width of their fields, for whatever step
    // uses them next.
    EXPECT_EQ(lk().text(BASE_NAME_BLOCK), padded("ABSRT", 45));
    EXPECT_EQ(lk().text(OPERAND_2), padded("ABGIN", 40));
  }
  std::vector<std::string> got;
  for (const SourceLine& l : lines()) got.push_back(std::string(trim(l.text())));
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], "MOVE ABGIN-C TO ABSRT-R.");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(got[2 * i + 1], cases[i].release);
  EXPECT_EQ(got[4], "MOVE ABGIN-C TO ABSRT-R");
}

// A designer's release without its sort file or its record area: no MOVE
// of a blank name, the forced error in its place.
TEST_F(CallSort, ReleaseWithoutItsNamesIsADesignError) {
  struct Case {
    const char* sortFile;
    const char* data;
    const char* what;
  };
  // The message names the sort file when there is one, so only the first row has ABSRT in its
  // text.
  const Case cases[] = {{"ABSRT", "", "SORT RELEASE ABSRT NAMES NO RECORD AREA"},
                        {"", "ABGIN", "SORT RELEASE NAMES NO SORT FILE"}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    lk().set(BASE_NAME_BLOCK, c.sortFile);
    lk().set(OPERAND_2, c.data);
    callProgram("VKWKX");
    // The error is three lines for each row, and the middle one tells which name is absent.
    expected.insert(expected.end(), {"FORCED COBOL ERROR", c.what, "CHECK TARVO SYNTAX"});
  }
  std::vector<std::string> got;
  for (const SourceLine& l : lines()) got.push_back(std::string(trim(l.text())));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(CallSort, ReturnOpensItsAtEndBranch) {
  lk().set(BASE_NAME_BLOCK, "ABSRT");
  lk().set(LINE_AREA_CODE, "2");
  callProgram("VKWLX");
  // The area code moves one level in, so the next statement is written inside the AT END branch.
  // The RETURN line has no period although the sentence end is ".", since a period would close the
  // branch before its first statement.
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  EXPECT_EQ(area(), (std::vector<std::string>{at(12, "RETURN ABSRT AT END")}));
}

// The statements compile inside a small program with the items they name.
TEST_F(CallSort, GeneratedStatementsPassTheCompilersSyntaxCheck) {
  statements({"M X"}, "ABPR2");
  // Written second, so that the group of ABPRC is the current one for the first call.
  statements({parameters("ABWPG-AREA-1", "ABWPG-AREA-2"), "ESX"});
  callStatement("CA", "ABSUB", "ABWPG-FIRST");
  // The area code is set again so that the CALL and the CANCEL start in column 12 whatever the
  // first call left.
  lk().set(LINE_AREA_CODE, "2");
  currentAt("ABPR2");
  callStatement("CD", "ABWPG-PGM");
  callStatement("CN", "ABWPG-PGM");
  std::vector<std::string> program = {"       IDENTIFICATION DIVISION.", "       PROGRAM-ID. ABXPR.",
                                      "       DATA DIVISION.", "       WORKING-STORAGE SECTION.",
                                      "       01  ABWPG-FIRST              PIC X.",
                                      "       01  ABWPG-AREA-1             PIC X.",
                                      "       01  ABWPG-AREA-2             PIC X.",
                                      "       01  ABWPG-PGM                PIC X(8).",
                                      "       PROCEDURE DIVISION.",
                                      "       A-PARA."};
  // The raw lines go in with their sequence area, because the compiler has to see them in their
  // real columns.
  for (const SourceLine& l : lines()) program.push_back(l.raw);
  program.push_back("           STOP RUN.");
  const std::string path = dir.file("CALLS.CBL");
  {
    // The inner block closes the file, so its content is on disk before cobc reads it.
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0);
}

TEST_F(CallSort, SortProceduresPassTheCompilersSyntaxCheck) {
  lk().set(BASE_NAME_BLOCK, "ABSRT");
  lk().set(OPERAND_2, "ABGIN");
  callProgram("VKWKX");
  lk().set(BASE_NAME_BLOCK, "ABSRT");
  // With a blank sentence end the RETURN stays open for the MOVE that follows.
  lk().set(SENTENCE_END, " ");
  callProgram("VKWLX");
  // This goes through VKIO at the level VKWLX has just set. AT END needs a statement after it, and
  // the period of this one closes the RETURN sentence.
  lk().set(TEMPLATE_LINE, "MOVE 'E ' TO ABSRT-STATUS.");
  callProgram("VKIO");
  std::vector<std::string> program = {
      "       IDENTIFICATION DIVISION.", "       PROGRAM-ID. ABXPR.", "       ENVIRONMENT DIVISION.",
      "       INPUT-OUTPUT SECTION.",    "       FILE-CONTROL.",      "           SELECT ABSRT ASSIGN TO UT-S-ABSRT.",
      "       DATA DIVISION.",           "       FILE SECTION.",      "       SD  ABSRT.",
      "       01  ABSRT-R.",             "           05  ABSRT-KEY    PIC X(5).",
      "       WORKING-STORAGE SECTION.", "       01  ABGIN-C          PIC X(5).",
      "       01  ABSRT-STATUS     PIC XX.",
      "       PROCEDURE DIVISION.",      "       A-PARA.",
      "           SORT ABSRT ON ASCENDING KEY ABSRT-KEY",
      "               INPUT PROCEDURE IS IN-PROC OUTPUT PROCEDURE IS OUT-PROC.",
      "           STOP RUN.",            "       IN-PROC."};
  std::vector<SourceLine> got = lines();
  // The release gives two lines, the RETURN one and the MOVE one. The first two become the body of
  // IN-PROC and the other two that of OUT-PROC, so the count has to hold before the lines are
  // indexed.
  ASSERT_EQ(got.size(), 4u);
  program.push_back(got[0].raw);
  program.push_back(got[1].raw);
  program.push_back("       OUT-PROC.");
  program.push_back(got[2].raw);
  program.push_back(got[3].raw);
  const std::string path = dir.file("SORTS.CBL");
  {
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0);
}

}  // namespace
}  // namespace vrx::test
