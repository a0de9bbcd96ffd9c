// ACCEPT STATUS, the get and put message statements with the PERFORM of
// their paragraph, the report PERFORM and the conversation and message
// statements handed to VKVEX.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

struct Handed {
  std::string program, operand1, operand2;
  bool operator==(const Handed&) const = default;
};
void PrintTo(const Handed& h, std::ostream* os) { *os << h.program << "(" << h.operand1 << "|" << h.operand2 << ")"; }

class Vkt9Message : public Vkt9Block {
 protected:
  Vkt9Message() {
    standIns.push_back(std::make_unique<StandIn>("VKVEX", [this](Params p) {
      GenLinkage l(p);
      conversation.push_back(std::string(l.text(STATEMENT_CODE)) + ":" +
                             std::string(trimRight(l.text(CONVERSATION_VERB_OPTION))) + ":" +
                             std::string(trimRight(l.text(CONVERSATION_OBJECT_1))));
      whole.push_back(std::string(trimRight(l.text(STATEMENT_LINE))) + "|" + std::string(l.text(CONVERSATION_VERB_OPTION)) +
                      "|" + std::string(trimRight(l.text(CONVERSATION_OBJECT_1))) + "|" +
                      std::string(trimRight(l.text(CONVERSATION_OBJECT_2))));
      if (performGetPut) l.set(GET_PUT_PERFORM_SW, "X");
      return int16_t{0};
    }));
    writeDesign();
  }
  std::vector<Handed> handed() const {
    std::vector<Handed> out;
    for (const TranslatorCall& c : calls) out.push_back({c.program, c.operand1, c.operand2});
    return out;
  }
  std::vector<std::string> conversation;  // VKVEX calls: code, option, object
  std::vector<std::string> whole;         // VKVEX calls: statement, both options, both objects
  bool performGetPut = false;
};

TEST_F(Vkt9Message, AcceptStatus) {
  struct Case {
    const char* dataBase;
    const char* operand;
    std::vector<Handed> expected;
  };
  const Case cases[] = {
      {"IDMS.", "", {{"VKV1", "SPACES", "DMSXX-ACCEPT-STATUSES"}}},
      {"DB2", "00/02/04", {{"VKV1", "\"00/02/04\"", "DMSXX-ACCEPT-STATUSES"}}},
      {"DB2", "", {{"VKV1", "SPACES", "DMSXX-ACCEPT-STATUSES"}}},
      // not a list of statuses: the SQL status moves, one a code of four
      // characters (five under ORACLE), the character after a full code
      // dropped
      {"DB2", "SQLSTATE", {{"VKV1", "'SQLS'", "DMSXX-ACCEPT-STATUS (0001)"}, {"VKV1", "'ATE'", "DMSXX-ACCEPT-STATUS (0002)"}}},
      {"ORACLE.", "SQLSTATE", {{"VKV1", "'SQLST'", "DMSXX-ACCEPT-STATUS (0001)"}, {"VKV1", "'TE'", "DMSXX-ACCEPT-STATUS (0002)"}}},
  };
  for (const Case& c : cases) {
    lk().set(DATABASE_OPTION, c.dataBase);
    calls.clear();
    dispatch(st("AS", c.operand));
    EXPECT_EQ(handed(), c.expected) << c.dataBase << c.operand;
  }
}

TEST_F(Vkt9Message, GetPutAndReportPerforms) {
  dispatch(st("GT", "CUST-MESSAGE-IN"));
  EXPECT_TRUE(calls.empty());  // the get itself needs no paragraph
  performGetPut = true;
  dispatch(st("GT", "CUST-MESSAGE-IN"));
  EXPECT_TRUE(lk().blank(GET_PUT_PERFORM_SW));
  dispatch(st("PM", "CUST-MESSAGE-OUT"));
  EXPECT_TRUE(lk().blank(GET_PUT_PERFORM_SW));
  dispatch(st("RP", "SALES"));
  EXPECT_EQ(handed(), (std::vector<Handed>{{"VKV8", "G-GET-CUST-MES", ""},
                                           {"VKV8", "G-PUT-CUST-MESSAGE-OUT", ""},
                                           {"VKV8", "H-REPORT-SALES", ""}}));
  EXPECT_EQ(conversation.size(), 3u);
}

TEST_F(Vkt9Message, ConversationStatements) {
  lk().set(SP_LIST_OPEN, "X");
  dispatch(st("RI", "PARTNER-1"));
  EXPECT_TRUE(lk().blank(SP_LIST_OPEN));
  dispatch(st("UE", "COMMIT", "OBJ-A"));  // not an APPC verb word: nothing
  dispatch(st("UE", "PREPARE", "OBJ-A"));
  dispatch(st("GA", "CONV-1", "OBJ-B"));
  dispatch(st("CV", "CONV-1"));
  dispatch(st("FN", "REC-A"));
  EXPECT_EQ(conversation,
            (std::vector<std::string>{"RI:DYNAMIC:", "UE:PREPARE:OBJ-A", "GA:PREPARE:OBJ-B", "CV::", "FN::"}));
  EXPECT_EQ(lk().text(CONVERSATION_CODE), "CV");
  // an option word: the verb waits for its next line, the statement stays
  conversation.clear();
  dispatch(st("PA", "CONV-1", "CONFIRM"));
  EXPECT_TRUE(conversation.empty());
  EXPECT_EQ(lk().text(STATEMENT_CODE), "PA");
  EXPECT_TRUE(lk().is(CONVERSATION_VERB_OPTION, "CONFIRM"));
  // a statement with a code completes the waiting verb with what it has
  dispatch(st("CV", "CONV-2", "Y"));
  EXPECT_EQ(conversation, (std::vector<std::string>{"PA:CONFIRM:"}));
  EXPECT_EQ(lk().text(CONVERSATION_ID), "CONV-");
  EXPECT_EQ(lk().text(CONVERSATION_ID_FLAG), "Y");
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

std::string line(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {}) {
  return std::string(code) + padded(op1, 30) + std::string(op2);
}

TEST_F(Vkt9Message, PutGetFreeOfAConversationPartnerAreRecoded) {
  design.design('K', "PARTNER1", "P1", 0, "CPI-C");
  design.design('K', "PARTNER2", "P1", 0, "APPC-X");
  design.design('M', "ABXDO", "GB", 4, line("M ", "A", "B"));
  writeDesign();
  // the reader stands on a statement record of the paragraph
  lk().set(JLGAD_KEY, designKeyOf('M', "ABXDO", "GB", 4));
  lk().set(JLGAD_START_SW, "1");
  ASSERT_EQ(vkio("GJLGAD"), 0);
  lk().set(JLGAD_START_SW, "N");
  const std::string record(lk().text(JLGAD_RECORD_KEY)), request(lk().text(JLGAD_KEY));
  dispatch(line("PT", "PARTNER1", "BUF-1"));
  dispatch(line("FR", "PARTNER1"));
  dispatch(line("GT", "PARTNER2"));  // the whole text must match
  ASSERT_EQ(conversation.size(), 3u);
  EXPECT_EQ(conversation[0].substr(0, 3), "PA:");
  EXPECT_EQ(conversation[1].substr(0, 3), "HA:");
  EXPECT_EQ(conversation[2].substr(0, 3), "GT:");
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), record);
  EXPECT_EQ(lk().text(JLGAD_KEY), request);
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
}

TEST_F(Vkt9Message, WaitingVerbsAreCompleted) {
  const std::string blank10(10, ' ');
  // an option line: both option words and the line's object
  dispatch(line("PA", "CONV-1", "CONFIRM"));
  dispatch(line("  ", "INVITE", "BUF-1"));
  // a plain continuation line: its first operand is the object
  dispatch(line("GA", "CONV-1", "WAITX"));
  dispatch(line("  ", "BUF-2"));
  // (the line itself goes to VKVEX under the waiting verb's code)
  EXPECT_EQ(whole, (std::vector<std::string>{line("PA", "INVITE", "BUF-1") + "|CONFIRM   INVITE    |BUF-1|",
                                             "GABUF-2|WAITX     " + blank10 + "|BUF-2|"}));
  // a statement with a code: the verb with blank operands, then the
  // statement itself, all of its 64 characters
  whole.clear();
  calls.clear();
  dispatch(line("GA", "CONV-1", "LAST"));
  const std::string move = line("M ", "SOURCE-FIELD", padded("TARGET-FIELD-OF-THIRTY-CHARS12", 30) + "XY");
  dispatch(move);
  EXPECT_EQ(whole, (std::vector<std::string>{"GA|LAST      " + blank10 + "||"}));
  ASSERT_EQ(callsOf("VKV1").size(), 1u);
  EXPECT_EQ(callsOf("VKV1")[0].operand2.substr(0, 30), "TARGET-FIELD-OF-THIRTY-CHARS12");
  // CV with a second operand: two continuation lines give its objects
  whole.clear();
  dispatch(line("CV", "CONV1", "Y"));
  dispatch(line("  ", "PARTNER-A", "Y"));
  dispatch(line("  ", "MODE-B"));
  EXPECT_EQ(whole, (std::vector<std::string>{"CVCONV1|" + std::string(20, ' ') + "|PARTNER-A|MODE-B"}));
  // a CV followed by a coded statement completes with what it has
  whole.clear();
  calls.clear();
  dispatch(line("CV", "CONV2", "Y"));
  dispatch(line("M ", "A", "B"));
  EXPECT_EQ(whole, (std::vector<std::string>{"CVCONV2|" + std::string(20, ' ') + "||"}));
  EXPECT_EQ(callsOf("VKV1").size(), 1u);
  // nothing waits any more: a blank line is no object
  whole.clear();
  dispatch(line("  ", "STRAY"));
  EXPECT_TRUE(whole.empty());
}

}  // namespace
}  // namespace vrx::test
