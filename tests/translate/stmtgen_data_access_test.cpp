// VKVXY: the IMS checkpoint, restart and rollback, the search-key list, the
// get and put of messages, the conversation verbs with the verb that waits
// for its next line, the access codes, and the loop statement.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class DataAccess : public StmtGenTest {
 protected:
  DataAccess() { lk().setNum(RETURN_CODE_OVERRIDE, 0); }
};

TEST_F(DataAccess, ImsCheckpointRestartAndRollbackPerformTheirRoutines) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  for (std::string_view code : {"1C", "1R", "1B"}) statement(statementLine(code));
  EXPECT_EQ(texts(), (Lines{"PERFORM X9-CHECKPOINT.", "PERFORM X9-RESTART.", "PERFORM X9-ROLLBACK."}));
}

// Under IMS the rollback block comes first, then the access itself.
TEST_F(DataAccess, ImsRollbackWritesItsBlockThenTheAccess) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  StandIn vkvex("VKVEX", [](Params p) {
    GenLinkage r(p);
    r.set(TEMPLATE_LINE, "ROLLBACK " + std::string(r.text(STATEMENT_CODE)));
    r.set(FUNCTION_CODE, "PJLGAZ");
    return loader::call("VKIO", p);
  });
  blocks({{"XP981", {statementLine("MZ", "CUSTW-ROLL-COUNT")}}});
  statement(statementLine("RB"));
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CUSTW-ROLL-COUNT.", "ROLLBACK RB"}));
}

TEST_F(DataAccess, RollbackBlockInsideABlockIsFollowedByTheRestOfIt) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  StandIn vkvex("VKVEX");
  blocks({{"XP100", {statementLine("RB"), statementLine("MZ", "CUSTW-AFTER")}},
          {"XP981", {statementLine("MZ", "CUSTW-ROLL-COUNT")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO CUSTW-ROLL-COUNT.", "MOVE ZEROS TO CUSTW-AFTER."}));
  EXPECT_EQ(vkvex.calls, 1);
}

TEST_F(DataAccess, SearchKeyListTakesFifteenEntriesAndWritesNothing) {
  lk().set(DATABASE_OPTION, "DL1.");
  statement(statementLine("SP", "SEG01", "KEY1"));
  for (int n = 2; n <= 21; ++n) {
    const std::string k = std::to_string(n);
    statement(statementLine("", "SEG" + std::string(k.size() < 2 ? "0" : "") + k, "K" + k));
  }
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(lk().is(SP_LIST_OPEN, "X"));
  const std::string_view list = lk().text(STATUS_LIST);
  EXPECT_EQ(list.substr(0, 9), "SEG01KEY1");
  EXPECT_EQ(list.substr(9, 9), "SEG02K2  ");
  EXPECT_EQ(list.substr(14 * 9, 9), "SEG15K15 ");
}

TEST_F(DataAccess, GetAndPutPerformTheirParagraphWhenAsked) {
  StandIn vkvex("VKVEX", [](Params p) {
    GenLinkage(p).set(GET_PUT_PERFORM_SW, 'X');
    return int16_t{0};
  });
  statement(statementLine("GT", "ABXINPUTFILE"));
  statement(statementLine("PT", "ABXOT"));
  EXPECT_EQ(texts(), (Lines{"PERFORM G-GET-ABXINPUT.", "PERFORM G-PUT-ABXOT."}));
  EXPECT_TRUE(lk().blank(GET_PUT_PERFORM_SW));
}

// A partner whose P1 record names a conversation product is reached with
// the conversation verb; the design reader is where it was.
TEST_F(DataAccess, GetOnAConversationPartnerBecomesItsReceive) {
  writeDesign("JLJAB.FIL", {designRecord(designKey('D', "PROC0", "P1", 0), "M A B"),
                            designRecord(designKey('K', "ABXAP", "P1", 0), "APPC")});
  position(JLGAD_START_SW, JLGAD_KEY, designKey('D', "PROC0", "P1", 0), "GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  const std::string recordKey(lk().text(JLGAD_RECORD_KEY)), searchKey(lk().text(JLGAD_KEY));
  std::string code;
  StandIn vkvex("VKVEX", [&](Params p) {
    code = GenLinkage(p).text(STATEMENT_CODE);
    return int16_t{0};
  });
  statement(statementLine("GT", "ABXAP"));
  EXPECT_EQ(code, "GA");
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), recordKey);
  EXPECT_EQ(lk().text(JLGAD_KEY), searchKey);
}

// What VKVEX is given for each call: code, the two option words and the
// data area.
struct Conversation {
  std::vector<std::string> calls;
  StandIn vkvex{"VKVEX", [this](Params p) {
                  GenLinkage r(p);
                  calls.push_back(std::string(r.text(STATEMENT_CODE)) + "|" +
                                  std::string(trimRight(r.text(CONVERSATION_VERB_OPTION))) + "|" +
                                  std::string(trimRight(r.text(CONVERSATION_OBJECT_1))));
                  return int16_t{0};
                }};
};

TEST_F(DataAccess, AWaitingVerbTakesTheOptionOfItsNextLine) {
  Conversation c;
  statement(statementLine("PA", "ABXAP", "WAIT"));
  EXPECT_TRUE(c.calls.empty());
  statement(statementLine("", "LAST", "ABXAP-DATA"));
  EXPECT_EQ(c.calls, (std::vector<std::string>{"PA|WAIT      LAST|ABXAP-DATA"}));
}

TEST_F(DataAccess, AWaitingVerbIsGeneratedAloneBeforeACodedLine) {
  Conversation c;
  statement(statementLine("PA", "ABXAP", "WAIT"));
  statement(statementLine("M", "CUSTM-A", "CUSTM-B"));
  EXPECT_EQ(c.calls, (std::vector<std::string>{"PA|WAIT|"}));
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A TO CUSTM-B."}));
}

// The line that forces a waiting verb out is kept whole: a condition's
// second operand ends in column 64.
TEST_F(DataAccess, TheLineAfterAWaitingVerbKeepsItsLastColumns) {
  Conversation c;
  statement(statementLine("PA", "ABXAP", "WAIT"));
  statement(statementLine("IF", "CUSTM-A", "EQCUSTM-B-VERY-LONG-NAME-OF-30XY"), ' ');
  ASSERT_EQ(c.calls.size(), 1u);
  const Lines lines = texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("CUSTM-B-VERY-LONG-NAME-OF-30XY"), std::string::npos) << lines.front();
}

// A converse waiting for its areas does not take a coded line as one.
TEST_F(DataAccess, AWaitingConverseLeavesTheNextStatementWhole) {
  Conversation c;
  statement(statementLine("CV", "ABXAP", "S"));
  statement(statementLine("M", "CUSTM-A", "CUSTM-B"));
  ASSERT_EQ(c.calls.size(), 1u);
  EXPECT_EQ(c.calls[0].substr(0, 3), "CV|");
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A TO CUSTM-B."}));
}

TEST_F(DataAccess, AccessCodesEndThePathCallAndTheSearchKeys) {
  StandIn vkvex("VKVEX");
  lk().set(SP_LIST_OPEN, 'X');
  lk().set(X4_FILE_ORDER_SW, 'X');
  statement(statementLine("AK", "ABXDB"));
  EXPECT_EQ(vkvex.calls, 1);
  EXPECT_TRUE(lk().blank(SP_LIST_OPEN));
  EXPECT_TRUE(lk().blank(X4_FILE_ORDER_SW));
}

// With the real VKVEX: a file in none of the program's lists.
TEST_F(DataAccess, AccessToAnUnknownFileIsAForcedError) {
  lk().set(GEN_PROGRAM_NAME, "ABXPR");
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "ABXPR", "A1", 0), "A PROGRAM")});
  StandIn vkt1a("VKT1A", [](Params p) {
    GenLinkage r(p);
    for (uint32_t n = 1; n <= 2; ++n) {
      r.set(TEMPLATE_LINE, "* " + std::string(trimRight(r.text(COMMENT_LINE.entry(n, COMMENT_LINE.len)))));
      r.set(FUNCTION_CODE, "PJLGAZ");
      loader::call("VKIO", p);
    }
    return int16_t{0};
  });
  statement(statementLine("FK", "ABXNO"));
  EXPECT_EQ(texts(), (Lines{"* INVALID OPERATION -", "* (PRODUCT NOT DEFINED)",
                            "FORCED COBOL ERROR - CHECK TARVO SYNTAX."}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// The loop's own operands do not matter: it performs the loop section the
// statement loop has counted.
TEST_F(DataAccess, LoopStatementPerformsItsLoopSection) {
  lk().set(PARAGRAPH_NAME, "M1-MAINLINE");
  lk().set(LOOP_COUNT, "01");
  statement(statementLine("DW", "CUSTM-A", "LT5"));
  lk().set(LOOP_COUNT, "03");
  lk().clear(LOOP_RESTATED_MARK);
  statement(statementLine("DU", "CUSTM-B"));
  EXPECT_EQ(texts(), (Lines{"PERFORM M1-MAINLINE-01.", "PERFORM M1-MAINLINE-03."}));
  EXPECT_TRUE(lk().is(LOOP_RESTATED_MARK, "XX"));
}

}  // namespace
}  // namespace vrx::test
