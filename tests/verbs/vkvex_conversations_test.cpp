// VKVEX, the conversation verbs: APPC send, receive, sync point, converse,
// connect and redirect through the program's conversation paragraph, and
// the CPI-C, EHLLAPI and named-pipe calls with their parameter lists.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/support/generated_lines.h"
#include "tests/verbs/vkvex_fixture.h"

namespace vrx::test {
namespace {

// Both options are ten-character halves of one field, so a blank check on the whole field covers
// the two together.
const Field kOption1 = CONVERSATION_VERB_OPTION.part(1, 10);
const Field kOption2 = CONVERSATION_VERB_OPTION.part(11, 10);

// Each test sets the conversation fields in the linkage, runs VKVEX through verb(), and compares
// the generated statements and comment lines. The look-up program VKRGX is replaced, so the
// expected names do not depend on how a file code is resolved.
class ConversationTest : public VkvexStatementTest {
 protected:
  ConversationTest()
      : vkrgx("VKRGX", [](Params p) {
          GenLinkage l(p);
          l.set(GNAME_PREFIX, "ABCDG");
          l.set(JNAME_PREFIX, "ABJDG");
          return int16_t{0};
        }) {
    loadGeneratorLibraries();
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(GEN_PROGRAM_NAME, "PROG");
    lk().setNum(MOVE_COUNT, 0);
    lk().set(COMMENT_LINE, std::string(62, 'X'));
    for (uint32_t n = 2; n <= 50; ++n) lk().set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
  }
  // The partner PARTNER with its method, listed in the program's A2 list,
  // and the length records of the data areas.
  void partner(std::string_view method) { partners({{"PARTNER", std::string(method)}}); }
  // Several partners (the design files are written once per test).
  void partners(const std::vector<std::pair<std::string, std::string>>& list) {
    // A P3 record holds either a number or a data name, and its text goes into the length MOVE as
    // it stands: ORDERS gives "MOVE 00120 TO", ORDREC gives "MOVE ORDREC-LENGTH TO".
    std::vector<std::string> records = {
        designRecord(designKey('K', "ORDERS", "P3", 0), "00120"),
        designRecord(designKey('K', "REPLY", "P3", 0), "00300"),
        designRecord(designKey('K', "ORDREC", "P3", 0), "ORDREC-LENGTH"),
    };
    // Numbers the A2 entries from 0, so two partners get A2 records 0 and 1. Each also gets a P1
    // record of its own, holding the method that decides which kind of call is generated.
    int n = 0;
    for (const auto& [name, method] : list) {
      records.push_back(designRecord(designKey('M', "PROG", "A2", n++), name));
      records.push_back(designRecord(designKey('K', name, "P1", 0), method));
    }
    // The records are collected by partner rather than in key order, so they are sorted before the
    // design file is written.
    std::sort(records.begin(), records.end());
    writeDesign("JLJAB.FIL", records);
  }
  // Runs one statement. The first operand goes into all its copies and the second is blanked
  // everywhere, so nothing is carried over from an earlier call. Options, data areas and direction
  // are not touched here: a test must set them before each call that needs them. An end of ' '
  // leaves the sentence open.
  void verb(std::string_view code, std::string_view op1 = "PARTNER", char end = '.') {
    lk().set(STATEMENT_CODE, code);
    lk().set(STATEMENT_OPERAND_1, op1);
    lk().clear(STATEMENT_OPERAND_2);
    lk().set(BASE_NAME_BLOCK, op1);
    lk().clear(OPERAND_2);
    lk().set(OPERAND_1_COPY, op1);
    lk().clear(OPERAND_2_COPY);
    lk().set(SENTENCE_END, end);
    lk().clear(SAVED_SENTENCE_END);
    callProgram("VKVEX");
  }
  // Collects the text of the comment lines, those with '*' in column 7. Closing asterisks and
  // blanks are stripped, so a line made only of asterisks becomes empty and is dropped. The size
  // test keeps the column access inside short lines.
  Lines comments() {
    Lines out;
    for (const std::string& line : source())
      if (line.size() > 6 && line[6] == '*') {
        std::string t(trim(std::string_view(line).substr(7)));
        while (!t.empty() && t.back() == '*') t.pop_back();
        t = std::string(trim(t));
        if (!t.empty()) out.push_back(t);
      }
    return out;
  }

  StandIn vkrgx;
};

TEST_F(ConversationTest, AppcSendPutsInviteFirstAndMovesTheDataRecord) {
  partner("APPC");
  // The options are given as CONFIRM, INVITE but expected as INVITE, CONFIRM, each still padded to
  // ten characters in the single 20-character literal.
  lk().set(kOption1, "CONFIRM");
  lk().set(kOption2, "INVITE");
  lk().set(CONVERSATION_OBJECT_SHORT, "ORDREC");
  verb("PT");
  EXPECT_EQ(comments(), (Lines{"APPC SEND - ABCDG"}));
  EXPECT_EQ(statements(), (Lines{"MOVE \"PT\" TO DMSXX-ROUTINE.",
                                 "MOVE \"INVITE    CONFIRM   \" TO DMSXX-APPC-OPTION.",
                                 "MOVE ORDREC-LENGTH TO ABJDG-LENGTH.",
                                 "MOVE \"ORDREC              \" TO DMSXX-SET-NAME.",
                                 "PERFORM G-ACC-APPC-ABCDG."}));
  // The statement uses up its options and data code; left in place, they would be there for the
  // next conversation verb.
  EXPECT_TRUE(lk().blank(CONVERSATION_VERB_OPTION));
  EXPECT_TRUE(lk().blank(CONVERSATION_OBJECT_SHORT));
  EXPECT_EQ(lk().text(STATEMENT_CODE), "PA");
}

// A data code without a length record still names the data; no options
// move SPACES; inside an open IF the PERFORM has no period.
TEST_F(ConversationTest, AppcReceiveWithoutLengthRecordOrOptions) {
  partner("APPC");
  lk().set(CONVERSATION_OBJECT_SHORT, "NOLEN");
  // A condition depth of 01, a following MOVE and a blank sentence end together describe a
  // statement in the middle of an open IF.
  lk().set(CONDITION_DEPTH, "01");
  lk().set(NEXT_STATEMENT_CODE, "M ");
  verb("GT", "PARTNER", ' ');
  EXPECT_EQ(statements(), (Lines{"MOVE \"GT\" TO DMSXX-ROUTINE", "MOVE SPACES TO DMSXX-APPC-OPTION",
                                 "MOVE \"NOLEN               \" TO DMSXX-SET-NAME",
                                 "PERFORM G-ACC-APPC-ABCDG"}));
  EXPECT_EQ(comments(), (Lines{"APPC RECEIVE - ABCDG"}));
}

TEST_F(ConversationTest, AppcSyncPointAndRollback) {
  partner("APPC");
  // The operand is a keyword here, not a partner: COMMIT gives routine SP and ROLLBACK gives SR,
  // both through the same paragraph.
  verb("SX", "COMMIT");
  verb("SX", "ROLLBACK");
  EXPECT_EQ(comments(), (Lines{"APPC SYNCPOINT", "APPC SYNCPOINT ROLLBACK"}));
  EXPECT_EQ(statements(), (Lines{"MOVE \"SP\" TO DMSXX-ROUTINE.", "PERFORM G-ACC-APPC-SYNCPOINT.",
                                 "MOVE \"SR\" TO DMSXX-ROUTINE.", "PERFORM G-ACC-APPC-SYNCPOINT."}));
}

// Receive direction with both areas: the first names the APPC set name and
// its length goes to the receive field.
TEST_F(ConversationTest, AppcConverseReceivingIntoTwoAreas) {
  partner("APPC");
  lk().set(CONVERSATION_OBJECT_1, "ORDERS");
  lk().set(CONVERSATION_OBJECT_2, "REPLY");
  lk().set(CONVERSATION_ID_FLAG, 'R');
  verb("CV");
  EXPECT_EQ(comments(), (Lines{"APPC CONVERSE - ABCDG"}));
  EXPECT_EQ(statements(),
            (Lines{"MOVE \"CV\" TO DMSXX-ROUTINE.", "MOVE 00120 TO ABJDG-RECEIVE-USING-LENGTH.",
                   "MOVE 00300 TO ABJDG-RECEIVE-USING-LENGTH.", "MOVE \"ORDERS\" TO DMSXX-APPC-SET-NAME.",
                   "MOVE \"REPLY\" TO DMSXX-SET-NAME.", "MOVE SPACES TO DMSXX-APPC-OPTION.",
                   "PERFORM G-ACC-APPC-ABCDG."}));
}

TEST_F(ConversationTest, AppcRedirectPerformsWithoutPeriodAndSetsTheSide) {
  partner("APPC");
  // DYNAMIC does not reach the option field, which gets SPACES. It adds the side-information MOVE
  // after the PERFORM instead, so the period belongs on that last MOVE. The area ORDERS appears in
  // no line but is cleared all the same.
  lk().set(kOption1, "DYNAMIC");
  lk().set(CONVERSATION_OBJECT_1, "ORDERS");
  verb("RI");
  EXPECT_EQ(statements(), (Lines{"MOVE \"FR\" TO DMSXX-ROUTINE.", "MOVE SPACES TO DMSXX-SET-NAME.",
                                 "MOVE SPACES TO DMSXX-APPC-OPTION.", "PERFORM G-ACC-APPC-ABCDG",
                                 "MOVE ABJDG-DYNAMIC-SIDE-INFO TO ABJDG-CURR-SIDE-INFO."}));
  EXPECT_TRUE(lk().blank(CONVERSATION_OBJECT_1));
  EXPECT_TRUE(lk().blank(CONVERSATION_VERB_OPTION));
}

TEST_F(ConversationTest, CpicSendWithOneOptionMovesSpacesToTheSecond) {
  partner("CPI-C");
  lk().set(kOption1, "CONFIRM");
  lk().set(CONVERSATION_OBJECT_1, "ORDERS");
  verb("PT");
  EXPECT_EQ(comments(), (Lines{"CPI-C SEND - ABCDG"}));
  // Unlike APPC, each option has its own field, and the one not given is blanked explicitly. The
  // period stands on the USING line because CALL and USING form one statement.
  EXPECT_EQ(statements(),
            (Lines{"MOVE \"PT\" TO ABJDG-ACTION-CODE.", "MOVE \"CONFIRM\" TO ABJDG-OPTION1.",
                   "MOVE SPACES TO ABJDG-OPTION2.", "MOVE 00120 TO ABJDG-SEND-USING-LENGTH.", "CALL 'CPICRT'",
                   "USING ABCDGC ORDERS."}));
}

// The parameter lists of the routine calls by verb, areas and direction;
// an area equal to the file's own code counts as not given.
TEST_F(ConversationTest, RoutineCallParameterLists) {
  struct Case {
    std::string file, code, area1, area2;
    char direction;
    std::string call, using_;
  };
  // With one area the direction decides its place: for 'R' the file's own area comes first and
  // ORDERS second, for 'S' the reverse. With no area the file's own area fills both places.
  const std::vector<Case> cases = {
      {"EHLPART", "FR", "", "", ' ', "CALL 'EHLRTN'", "USING ABCDGC."},
      {"PIPEPART", "GT", "", "", ' ', "CALL 'NMPRTN'", "USING ABCDGC ABCDG."},
      {"PIPEPART", "CV", "", "", ' ', "CALL 'NMPRTN'", "USING ABCDGC ABCDG ABCDG."},
      {"PIPEPART", "CV", "ORDERS", "", 'R', "CALL 'NMPRTN'", "USING ABCDGC ABCDG ORDERS."},
      {"PIPEPART", "CV", "ORDERS", "", 'S', "CALL 'NMPRTN'", "USING ABCDGC ORDERS ABCDG."},
      {"PIPEPART", "CV", "ORDERS", "REPLY", 'S', "CALL 'NMPRTN'", "USING ABCDGC ORDERS REPLY."},
  };
  partners({{"EHLPART", "EHLLAPI"}, {"PIPEPART", "NPIPE"}});
  for (const Case& c : cases) {
    // All three inputs are set on every pass, blank ones included, so no case depends on what the
    // one before it left.
    lk().set(CONVERSATION_OBJECT_1, c.area1);
    lk().set(CONVERSATION_OBJECT_2, c.area2);
    lk().set(CONVERSATION_ID_FLAG, c.direction);
    verb(c.code, c.file);
  }
  Lines calls;
  // Only the CALL and USING lines are compared; the MOVEs before them are left out.
  for (const std::string& s : statements())
    if (s.rfind("CALL", 0) == 0 || s.rfind("USING", 0) == 0) calls.push_back(s);
  Lines expected;
  for (const Case& c : cases) {
    expected.push_back(c.call);
    expected.push_back(c.using_);
  }
  EXPECT_EQ(calls, expected);
}

TEST_F(ConversationTest, GivenAreaIsNotTheFileCode) {
  partner("NPIPE");
  lk().set(CONVERSATION_OBJECT_1, "ABCDG");
  verb("GT");
  const Lines s = statements();
  EXPECT_NE(std::find(s.begin(), s.end(), "MOVE ABJDG-LENGTH TO ABJDG-RECEIVE-USING-LENGTH."), s.end())
      << ::testing::PrintToString(s);
}

TEST_F(ConversationTest, GeneratedConversationStatementsCompile) {
  partners({{"PARTNER", "APPC"}, {"CPICPART", "CPI-C"}});
  lk().set(kOption2, "LAST");
  lk().set(CONVERSATION_OBJECT_SHORT, "ORDREC");
  verb("PT");
  lk().set(CONVERSATION_OBJECT_1, "ORDERS");
  lk().set(CONVERSATION_ID_FLAG, 'S');
  verb("CV");
  verb("SX", "COMMIT");
  // Areas and direction are set again so that the second converse does not rely on what the first
  // left behind.
  lk().set(CONVERSATION_OBJECT_1, "ORDERS");
  lk().set(CONVERSATION_OBJECT_2, "REPLY");
  lk().set(CONVERSATION_ID_FLAG, 'S');
  verb("CV", "CPICPART");
  const std::string path = dir.file("CHECK.CBL");
  {
    // The stream lives in its own block so that the file is closed and complete before the
    // compiler reads it. The data division must declare every name the generated statements use; a
    // verb or option added above may need another entry here.
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n"
           "       01  DMSXX-ROUTINE PIC XX.\n       01  DMSXX-SET-NAME PIC X(20).\n"
           "       01  DMSXX-APPC-SET-NAME PIC X(20).\n       01  DMSXX-APPC-OPTION PIC X(20).\n"
           "       01  ORDREC-LENGTH PIC 9(5).\n       01  ORDERS PIC X(120).\n       01  REPLY PIC X(300).\n"
           "       01  ABCDG PIC X(100).\n       01  ABCDGC.\n           05  ABCDGC-X PIC X.\n"
           "       01  ABJDG.\n           05  ABJDG-LENGTH PIC 9(5).\n"
           "           05  ABJDG-SEND-USING-LENGTH PIC 9(5).\n           05  ABJDG-RECEIVE-USING-LENGTH PIC 9(5).\n"
           "           05  ABJDG-ACTION-CODE PIC XX.\n           05  ABJDG-OPTION1 PIC X(10).\n"
           "           05  ABJDG-OPTION2 PIC X(10).\n"
           "       PROCEDURE DIVISION.\n       MAIN SECTION.\n       MAIN-START.\n";
    for (const std::string& line : source()) out << line << "\n";
    out << "           GOBACK.\n";
    // The performed paragraphs must exist, or the PERFORM statements would not resolve. They
    // follow GOBACK and do nothing.
    for (const char* p : {"G-ACC-APPC-ABCDG", "G-ACC-APPC-SYNCPOINT"}) out << "       " << p << ".\n           CONTINUE.\n";
  }
  // Only the syntax is checked and no program is built. The test needs cobc at this path.
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
