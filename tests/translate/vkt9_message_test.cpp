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
      // not a list of statuses: the SQL status moves
      {"DB2", "SQLSTATE", {}},
      {"ORACLE.", "SQLSTATE", {}},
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
