// VKVEX, the message and data-access statement generator: the statements
// it declines, GET and PUT MESSAGE, the NSA screen, the terminal-file
// moves of CICS and IMS, the access-function comment and the product error.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/support/generated_lines.h"
#include "tests/verbs/vkvex_fixture.h"

namespace vrx::test {
namespace {

class VkvexTest : public VkvexStatementTest {
 protected:
  VkvexTest()
      : vkrgx("VKRGX", [this](Params p) {
          // The lambda reads access and organisation when VKRGX is called, not when the fixture is
          // built, so a test may still change them up to its statement() call. The prefix is cut
          // from the current JLGAB text: "CUSTF" stays whole, "OTHERF" would give "OTHER".
          GenLinkage l(p);
          l.set(ACCESS_KIND, access);
          l.set(FILE_TP_WORD, organisation);
          l.set(GNAME_PREFIX, l.text(JLGAB_TEXT).substr(0, 5));
          return int16_t{0};
        }) {
    loadGeneratorLibraries();
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(CNAME_PREFIX, "ABCSC");
    lk().set(GEN_PROGRAM_NAME, "PROG");
    lk().setNum(MOVE_COUNT, 0);
    lk().setNum(PERFORM_COUNT, 0);
    lk().set(ACCESS_POINT_NUMBER, "0000");
    lk().set(COMMENT_LINE, std::string(62, 'X'));
    // Entry 1 was filled through the field itself, so the loop starts at 2.
    for (uint32_t n = 2; n <= 50; ++n) lk().set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
  }
  // The added 'Z' record gives even design({}) a file with one record. Sorting puts the records in
  // key order, so a test may list an 'M' record before a 'G' record.
  void design(std::vector<std::string> records) {
    records.push_back(designRecord(designKey('Z', "ZZZZ", "ZZ", 0), ""));
    std::sort(records.begin(), records.end());
    writeDesign("JLJAB.FIL", records);
  }
  Lines comments() {
    Lines out;
    for (const std::string& line : source())
      if (line.size() > 6 && line[6] == '*') {
        // Index 6 is COBOL's indicator column 7, where a star marks a comment, so the text starts
        // at index 7. The closing stars of a box go first, then the blanks before them; a line of
        // stars alone ends up empty and is dropped.
        std::string t(trim(std::string_view(line).substr(7)));
        while (!t.empty() && t.back() == '*') t.pop_back();
        t = std::string(trim(t));
        // The separator line after an access is not a comment text.
        if (!t.empty() && t.find_first_not_of('-') != std::string::npos) out.push_back(t);
      }
    return out;
  }
  // Wraps the generated lines in a small program and has cobc check the syntax only. `data` must
  // hold whole source lines, each with its newline, because the PROCEDURE DIVISION header follows
  // directly.
  bool compiles(const std::string& data) {
    const std::string path = dir.file("CHECK.CBL");
    {
      // The stream has to leave its scope before cobc runs: closing it writes the buffered rest of
      // the program to the file.
      std::ofstream out(path);
      out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
             "       WORKING-STORAGE SECTION.\n"
          << data << "       PROCEDURE DIVISION.\n       MAIN SECTION.\n       MAIN-START.\n";
      for (const std::string& line : source()) out << line << "\n";
      out << "           GOBACK.\n";
      // A PERFORM needs its paragraph in the program, so a test whose statements perform another
      // paragraph must have that name added here.
      for (const char* p : {"G-ACC-MESSAGE", "G-GET-CUSTF"})
        out << "       " << p << ".\n           CONTINUE.\n";
    }
    return process::run({"/usr/bin/cobc", "-fsyntax-only", path}) == 0;
  }

  std::string access = "VS", organisation;
  StandIn vkrgx;
};

TEST_F(VkvexTest, GetMessageMovesTheRoutineAndPerformsTheMessageRoutine) {
  design({});
  statement("GM", "", "MESSAGE");
  statement("GM", "CUSTIN", "MESSAGE");
  // The same code GM gives two routines: without operand 1 the set name is cleared and the routine
  // stays GM, with CUSTIN the routine becomes GT.
  EXPECT_EQ(statements(), (Lines{"MOVE SPACES TO DMSXX-SET-NAME.", "MOVE \"GM\" TO DMSXX-ROUTINE.",
                                 "PERFORM G-ACC-MESSAGE.", "MOVE \"CUSTIN\" TO DMSXX-SET-NAME.",
                                 "MOVE \"GT\" TO DMSXX-ROUTINE.", "PERFORM G-ACC-MESSAGE."}));
  EXPECT_EQ(comments(), (Lines{"GET MESSAGE - INTO ABWPG-NSA-SCREEN", "GET MESSAGE - INTO ABWPG-NSA-SCREEN"}));
  // VKVEX wrote both PERFORMs itself, so the switch that asks the caller for one must stay blank.
  EXPECT_TRUE(lk().blank(GET_PUT_PERFORM_SW));
  EXPECT_TRUE(lk().blank(MULTI_STATEMENT_SW));
}

TEST_F(VkvexTest, PutMessageCountsTheFailurePointAndNamesThePcb) {
  design({});
  // The counter has four digits and is raised before use: 9999 wraps to 0000 for the first PUT,
  // and the second gets 0001.
  lk().set(ACCESS_POINT_NUMBER, "9999");
  statement("PT", "MESSAGE");
  // The part after the hyphen, ALTPC, becomes the set name; without a hyphen MESSAGE itself is
  // moved.
  statement("PM", "MESSAGE-ALTPC");
  EXPECT_EQ(statements(),
            (Lines{"MOVE 0000 TO ABWPG-DL1-FAILURE.", "MOVE \"PT\" TO DMSXX-ROUTINE.", "MOVE \"MESSAGE\" TO DMSXX-SET-NAME.",
                   "PERFORM G-ACC-MESSAGE.", "MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"PM\" TO DMSXX-ROUTINE.",
                   "MOVE \"ALTPC\" TO DMSXX-SET-NAME.", "PERFORM G-ACC-MESSAGE."}));
}

// Inside an open IF only the last statement carries the period, when the
// next statement closes the scope.
TEST_F(VkvexTest, InsideAConditionTheLastStatementTakesTheSentenceEnd) {
  design({});
  lk().set(CONDITION_DEPTH, "01");
  lk().set(NEXT_STATEMENT_CODE, "ES");
  statement("GT", "", "MESSAGE");
  // The first two MOVEs are written without a period, yet the caller must find its sentence end
  // unchanged after the call.
  EXPECT_EQ(lk().ch(SENTENCE_END), '.');
  EXPECT_EQ(statements(), (Lines{"MOVE SPACES TO DMSXX-SET-NAME", "MOVE \"GT\" TO DMSXX-ROUTINE",
                                 "PERFORM G-ACC-MESSAGE."}));
}

// The statements nothing is generated for, and those whose PERFORM of the
// get or put paragraph is left to the caller.
TEST_F(VkvexTest, DeclinedStatementsWriteNothing) {
  design({designRecord(designKey('K', "SEFILE", "P1", 0), "SEND")});
  struct Case {
    std::string tp, db, code, op1, op2;
    bool performByCaller;
  };
  const std::vector<Case> cases = {
      {"IMS.  ", "", "PT", "ABCSCREEN", "MAP", false},
      {"ISPF. ", "", "PT", "ABCSCREEN", "ERASE", true},
      {"", "", "GT", "CUSTF", "ASIS", false},
      {"IDMS. ", "", "GT", "SEFILE", "YES", true},
      {"", "IDMS.", "RB", "CUSTF", "", false},
      {"", "DL1.", "PN", "CUSTF", "SUBPT", false},
  };
  // Both options are set on every pass, blank ones too, so that no case runs under the monitor or
  // database of the one before.
  for (const Case& c : cases) {
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(DATABASE_OPTION, c.db);
    statement(c.code, c.op1, c.op2);
    EXPECT_EQ(lk().is(GET_PUT_PERFORM_SW, "X"), c.performByCaller) << c.code << " " << c.op2;
  }
  // Only the last case, PN under DL1, has this operand. A case added after it could overwrite the
  // pending code.
  EXPECT_EQ(lk().text(SCAN_PENDING_CODE), "SUBPT");
  // One check covers all cases, since the output adds up. It uses texts() because statements()
  // would hide a comment line written by mistake.
  EXPECT_EQ(texts(), Lines{});
}

TEST_F(VkvexTest, IdmsDcSendTypeComesBeforeTheGetOrPut) {
  design({});
  lk().set(TP_MONITOR_OPTION, "IDMS. ");
  // PUT moves the send type and GET clears the same item, so NEWPAGE does not linger after the
  // GET. Neither writes a PERFORM; the switch hands that to the caller.
  statement("PT", "ABCSCREEN", "NEWPAGE");
  statement("GT", "ABCSCREEN", "NEWPAGE");
  EXPECT_EQ(statements(), (Lines{"MOVE \"NEWPAGE\" TO ABCSC-XSND-TYPE.", "MOVE SPACES TO ABCSC-XSND-TYPE."}));
  EXPECT_EQ(lk().text(GET_PUT_PERFORM_SW), "X");
  EXPECT_EQ(trimRight(lk().text(BASE_NAME_BLOCK)), "ABCSCREEN");
}

TEST_F(VkvexTest, ImsPutSetsPurgeFlagCounterAndDataSetName) {
  design({designRecord(designKey('M', "PROG", "B2", 0), "ABCSCRN"),
          designRecord(designKey('G', "ABCSC", "O5", 0), "3270P")});
  access = "TP";
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  lk().set(vrx::Field{Rec::GenWork, 7935, 1, Enc::Text}, 'X');
  // NOPURGE travels inside operand 1, after the name, and operand 2 stays empty. Only the name
  // ABCSCRN may reach DMSXX-SET-NAME.
  statement("PT", "ABCSCRN NOPURGE");
  EXPECT_EQ(statements(), (Lines{"MOVE 1 TO ABCSC-XMSG-OUT.", "MOVE \"X\" TO ABCSC-PURGE-FLAG.",
                                 "MOVE \"ABCSCRN\" TO DMSXX-SET-NAME."}));
  EXPECT_EQ(lk().text(GET_PUT_PERFORM_SW), "X");
}

TEST_F(VkvexTest, NsaGetOnAFileMovesTheScreenWithThePeriodInTheTarget) {
  design({});
  statement("GT", "CUST-IN", "NSA", ' ');
  // The MOVE generator takes the period out of the target: the sentence
  // end decides it.
  EXPECT_EQ(statements(), (Lines{"MOVE ABWPG-NSA-SCREEN TO CUST-IN"}));
  // The saved target still has its period: seven characters of name, the period and two blanks
  // make the ten compared.
  EXPECT_EQ(lk().text(W_QUALIFY_SAVE).substr(0, 10), "CUST-IN.  ");
  EXPECT_EQ(comments(), (Lines{"GET MESSAGE - ABWPG-NSA-SCREEN TO CUST-IN"}));
  EXPECT_TRUE(lk().blank(GET_PUT_PERFORM_SW));
}

TEST_F(VkvexTest, AFileInNoListIsAForcedError) {
  design({designRecord(designKey('M', "PROG", "A2", 0), "OTHERF")});
  // The design lists only OTHERF for PROG, so CUSTF is found nowhere.
  statement("FN", "CUSTF", "CUSTOMER");
  EXPECT_EQ(comments(), (Lines{"INVALID OPERATION -", "(PRODUCT NOT DEFINED)"}));
  // FORCED is no COBOL verb, so the generated program cannot compile unnoticed; the return code
  // reports the error as well.
  EXPECT_EQ(statements(), (Lines{"FORCED COBOL ERROR - CHECK TARVO SYNTAX."}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// The access function's literal and text by code and condition: function,
// " - ", file, then the kind in parentheses (the comment's fixed marks).
TEST_F(VkvexTest, AccessFunctionComments) {
  design({designRecord(designKey('M', "PROG", "A2", 0), "CUSTF"),
          designRecord(designKey('M', "PROG", "C2", 0), "VSAMF")});
  struct Case {
    std::string code, file, op2, db, comment;
  };
  const std::vector<Case> cases = {
      {"AK", "CUSTF", "CUSTOMER", "", "ADD KEY - CUSTF (CUSTOMER )"},
      {"LH", "CUSTF", "", "", "GETA /HOLD - CUSTF ( )"},
      {"FG", "CUSTF", "", "", "FIND GENERIC - CUSTF ( )"},
      {"CO", "CUSTF", "", "", "VERIFY - CUSTF ( )"},
      {"GX", "CUSTF", "", "", "FIND NEXT - CUSTF ( )"},
      {"PN", "CUSTF", "", "", "VERIFY - CUSTF ( )"},
      {"PO", "CUSTF", "", "DL1.", "FIND POSITION - CUSTF ( )"},
      {"FK", "VSAMF", "", "", "FIND KEY - VSAMF (VSAM/ISAM )"},
      {"FK", "VSAMF", "BYNAME", "", "FIND KEY - VSAMF (BYNAME )"},
  };
  for (const Case& c : cases) {
    // The organisation decides the kind only where operand 2 is blank: VSAMF then shows VSAM/ISAM,
    // while BYNAME takes its place when given.
    organisation = c.file == "VSAMF" ? "VS" : "";
    lk().set(DATABASE_OPTION, c.db);
    statement(c.code, c.file, c.op2);
  }
  // The lists are compared whole, so each case must write exactly one comment text, in the order
  // of the table.
  Lines expected;
  for (const Case& c : cases) expected.push_back(c.comment);
  EXPECT_EQ(comments(), expected);
}

TEST_F(VkvexTest, GeneratedMessageStatementsCompile) {
  design({designRecord(designKey('M', "PROG", "A2", 0), "CUSTF")});
  lk().set(CONDITION_DEPTH, "00");
  statement("GM", "CUSTIN", "MESSAGE");
  statement("PT", "MESSAGE-ALTPC");
  statement("PT", "NSA-AREA", "NSA    ");
  statement("GT", "CUSTW-IN", "NSA");
  statement("FK", "CUSTF");
  // A statement added above needs its data items declared here. CUSTIN and ALTPC are moved as
  // literals and need none.
  EXPECT_TRUE(compiles("       01  DMSXX-SET-NAME PIC X(8).\n       01  DMSXX-ROUTINE PIC XX.\n"
                       "       01  DMSXX-MSG-NAME PIC X(8).\n       01  ABWPG-DL1-FAILURE PIC 9(4).\n"
                       "       01  ABWPG-NSA-SCREEN PIC X(80).\n       01  CUSTW-IN PIC X(80).\n"))
      << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// A path call identifies the statement and takes the first unused path
// whose keys are the statement's; a used path is skipped, STORE KEY leaves
// its path unused, and no match keeps the last path number.
TEST_F(VkvexTest, PathCallIdentifiesTheStatementAndMatchesAPath) {
  design({designRecord(designKey('M', "PROG", "A2", 0), "CUSTF")});
  access = "DB";
  lk().set(SP_LIST_OPEN, 'X');
  lk().set(RECORD_SOURCE_CODE, 'B');
  // The list holds keys in slots of nine characters: CUSTS01 with two blanks, then ORDRS02 from
  // position 10.
  const std::string keys = padded("CUSTS01  ORDRS02", 135);
  lk().set(STATUS_LIST, keys);
  auto path = [&](uint32_t n, std::string_view first, std::string_view second, char used = ' ') {
    // Within a path of 212 characters the used mark is at position 1 and the keys start at 2 and
    // 16, so they lie 14 apart, not nine as in the status list.
    const Field p = PATH_GROUP.entry(n, 212);
    lk().set(p.part(1, 1), used);
    lk().set(p.part(2, 9), first);
    lk().set(p.part(16, 9), second);
  };
  path(1, "CUSTS01", "ORDRS02", 'X');
  path(2, "CUSTS01", "");
  path(3, "CUSTS01", "ORDRS02");
  path(4, "CUSTS01", "ORDRS02");
  lk().set(JLGAB_RECORD_KEY, designKey('P', "PAYROLL", "B1", 37));
  statement("SK", "CUSTF");
  // Path 1 has the right keys but is used, path 2 lacks the second key, and path 4 comes after
  // path 3.
  EXPECT_EQ(lk().num(SSA_ITEM_COUNT), 3);
  EXPECT_EQ(lk().ch(PATH_GROUP.entry(3, 212)), ' ');
  statement("FK", "CUSTF");
  EXPECT_EQ(lk().num(SSA_ITEM_COUNT), 3);
  EXPECT_EQ(lk().ch(PATH_GROUP.entry(3, 212)), 'X');
  // Path 4 is still unused and holds the former keys, so a search that ignored the new list would
  // return 4 instead of keeping 3.
  lk().set(STATUS_LIST, padded("OTHER01", 135));
  statement("FK", "CUSTF");
  EXPECT_EQ(lk().num(SSA_ITEM_COUNT), 3);
  const Lines s = statements();
  ASSERT_FALSE(s.empty());
  // The access number is the kind P, the first five characters of PAYROLL and the sequence 37 in
  // four digits.
  EXPECT_EQ(s[0], "MOVE \"PPAYRO0037\" TO DMSXX-ACCESS-NBR.");
  EXPECT_EQ(std::count(s.begin(), s.end(), "MOVE SPACES TO DMSXX-ACCESS-NBR."), 3);
  const Lines c = comments();
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "STORE KEY - CUSTF ( )");
  EXPECT_EQ(c[1], "USING PATH CALL");
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// A relational table: the SQL failure number (unquoted for STORE KEY),
// routine, table name and control, CLOSE CURSOR with the literal FN and
// the cursor's CLOSE; the access paragraph is the table unit's own. The
// failure number counts the prepared failure move and the SQL failure.
TEST_F(VkvexTest, SqlTableForms) {
  design({designRecord(designKey('M', "PROG", "A2", 0), "CUSTT")});
  access = "TV";
  lk().set(ACCESS_KIND_WORD, "TV");
  // Each statement counts twice and shows the second number: 0006 becomes 0008 for SK, then 0010
  // for CC.
  lk().set(ACCESS_POINT_NUMBER, "0006");
  statement("SK", "CUSTT", "CUSTOMER");
  statement("CC", "CUSTT", "CUSTOMER");
  EXPECT_EQ(statements(),
            (Lines{"MOVE 0008 TO DMSXX-SQL-FAILURE.", "MOVE \"SK\" TO DMSXX-ROUTINE.",
                   "MOVE \"CUSTOMER\" TO DMSXX-SQL-NAME.", "MOVE \"USING\" TO DMSXX-SQL-CONTROL.",
                   "PERFORM G-ACC-CUSTT.", "MOVE \"0010\" TO DMSXX-SQL-FAILURE.", "MOVE \"FN\" TO DMSXX-ROUTINE.",
                   "MOVE \"CUSTOMER\" TO DMSXX-SQL-NAME.", "MOVE \"USING\" TO DMSXX-SQL-CONTROL.",
                   "MOVE \"CLOSE\" TO CUSTT-CUSTOMER.", "PERFORM G-ACC-CUSTT."}));
  EXPECT_EQ(comments(), (Lines{"STORE KEY - CUSTT (CUSTOMER )", "CLOSE CURSOR - CUSTT (CUSTOMER )"}));
}

}  // namespace
}  // namespace vrx::test
