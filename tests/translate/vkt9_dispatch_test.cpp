// DISPATCH-STATEMENT: the prologue (pending template, name-class slots),
// the common end, the operand length and preparation steps and the verb
// hand-over with its one-line statements.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

class Vkt9Dispatch : public Vkt9Test {
 protected:
  Vkt9Dispatch() {
    writeDesign();
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(JNAME_PREFIX, "JNPFX");
  }
};

TEST_F(Vkt9Dispatch, EzWritesNothingAndEndsLikeEveryStatement) {
  lk().set(SENTENCE_END, ".");
  lk().set(CONDITION_DEPTH, "03");
  lk().set(CONDITION_DEPTH_2, "01");
  lk().set(LINE_AREA_CODE, "5");
  lk().set(FIELD_NAME_LENGTH, "44");
  dispatch(st("EZ", "ANYTHING", "MORE"));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().text(PREVIOUS_OP), "EZ");
  EXPECT_TRUE(lk().blank(STATEMENT_LINE));
  // after a sentence end the next line starts at sentence level
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_EQ(lk().text(FIELD_NAME_LENGTH), "00");
  // inside a sentence the levels stay
  lk().set(SENTENCE_END, " ");
  lk().set(CONDITION_DEPTH, "03");
  lk().set(LINE_AREA_CODE, "5");
  dispatch(st("EZ", ""));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "03");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "5");
}

TEST_F(Vkt9Dispatch, NameClassWordsBuildTheClassNameAndLeaveTheSlotWord) {
  struct Case {
    std::string statement;
    std::string operand1, operand2;  // as VKV1 gets them
    std::string zName;
  };
  lk().set(Z_SLOT_NAME, "CUST-REC");
  lk().set(NAME_A_BASE, "ORDER");
  const Case cases[] = {
      // any first character, the class word in characters 2-12, a suffix
      {st("M ", "9NAME-Z@@@@@-TOT"), "Z@@@@@", "", "CUST-REC-TOT"},
      {st("M ", "A", "XNAME-A@@@@@-KEY"), "A", "A@@@@@", "CUST-REC-TOT"},
      // the word must start at the second character
      {st("M ", "NAME-A@@@@@"), "NAME-A@@@@@", "", "CUST-REC-TOT"},
  };
  for (const Case& c : cases) {
    calls.clear();
    dispatch(c.statement);
    ASSERT_EQ(callsOf("VKV1").size(), 1u) << c.statement;
    EXPECT_EQ(callsOf("VKV1")[0].operand1, c.operand1) << c.statement;
    EXPECT_EQ(callsOf("VKV1")[0].operand2, c.operand2) << c.statement;
    EXPECT_EQ(lk().text(Z_SLOT_NAME), padded(c.zName, 30)) << c.statement;
  }
  EXPECT_EQ(lk().text(RECORD_NAME), padded("ORDER-KEY", 30));
  EXPECT_TRUE(lk().blank(NAME_CLASS_WORK));
}

TEST_F(Vkt9Dispatch, APendingTemplateBecomesTheStatement) {
  // only slot 1: the one-operand filler
  // "%" takes the operand and moves the rest of the line behind it
  lk().set(TEMPLATE_LINE, "M %" + std::string(24, ' ') + "TARGET");
  lk().set(OPERAND_SLOT_1, "SOURCE");
  dispatch("");
  // two slots: "?" takes slot 2
  lk().set(TEMPLATE_LINE, "+ %" + std::string(27, ' ') + "?");
  lk().set(OPERAND_SLOT_1, "ONE");
  lk().set(OPERAND_SLOT_2, "TOTAL");
  dispatch("");
  ASSERT_EQ(programs(), (std::vector<std::string>{"VKV1", "VKV2"}));
  EXPECT_EQ(calls[0].operand1, "SOURCE");
  EXPECT_EQ(calls[0].operand2, "TARGET");
  EXPECT_EQ(calls[1].operand1, "ONE");
  EXPECT_EQ(calls[1].operand2, "TOTAL");
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_2));
}

TEST_F(Vkt9Dispatch, VerbsReachTheirGenerators) {
  struct Case {
    const char* code;
    const char* program;
  };
  const Case cases[] = {{"M ", "VKV1"}, {"MN", "VKV1"}, {"MD", "VKWVX"}, {"+ ", "VKV2"}, {"+R", "VKV2"},
                        {"+M", "VKV2"}, {"- ", "VKV3"}, {"-L", "VKV3"},  {"X ", "VKV4"}, {"XE", "VKV4"},
                        {"/ ", "VKV5"}, {"/N", "VKV5"}, {"/M", "VKV5"}};
  for (const Case& c : cases) {
    calls.clear();
    dispatch(st(c.code, "WNAME-A", "WNAME-B"));
    ASSERT_EQ(programs(), std::vector<std::string>{c.program}) << c.code;
    EXPECT_EQ(calls[0].operand1, "ABXPR-A") << c.code;
    EXPECT_EQ(calls[0].operand2, "ABXPR-B") << c.code;
    EXPECT_EQ(lk().text(STATEMENT_CODE_COPY), c.code);
  }
  // with an extended operand the statement still reaches its verb while
  // the extended-operand step writes nothing
  lk().set(GENERATION_MODE, "X");
  calls.clear();
  dispatch(st("M ", "A", "B"));
  EXPECT_EQ(programs(), std::vector<std::string>{"VKV1"});
  // the close of a file the program does not list: its comment box alone,
  // no report
  calls.clear();
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  dispatch(st("CS", "A", "B"));
  EXPECT_EQ(programs(), std::vector<std::string>{"VKT1A"});
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

TEST_F(Vkt9Dispatch, WvListReachesNoVerbUntilAnotherStatement) {
  for (const char* code : {"WV", "OR", "ND", "  ", "WV"}) dispatch(st(code, "KEY-A", "EQKEY-B"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(lk().text(WHERE_LIST_SW), "X");
  dispatch(st("M ", "A", "B"));
  EXPECT_EQ(programs(), std::vector<std::string>{"VKV1"});
  EXPECT_TRUE(lk().blank(WHERE_LIST_SW));
}

TEST_F(Vkt9Dispatch, PreviousConnectorLivesOnlyAcrossConditions) {
  struct Case {
    const char* code;
    bool kept;
  };
  const Case cases[] = {{"IF", true},  {"ND", true},     {"P$", false}, {"ID", false},
                        {"IY", false}, {"I\x9b", false}, {"M ", false}, {"OR", false}};
  for (const Case& c : cases) {
    lk().set(CONDITION_CONTEXT, "OR");
    dispatch(st(c.code, "A", "EQB"));
    EXPECT_EQ(lk().text(CONDITION_CONTEXT), c.kept ? "OR" : "  ") << c.code;
  }
}

TEST_F(Vkt9Dispatch, OperandPreparation) {
  struct Case {
    std::string statement;
    std::string operand1, operand2, operand3;
  };
  lk().set(PREPARED_OPERAND_3, "EARLIER");
  const Case cases[] = {
      // parentheses stay in front of the expanded name
      {st("IF", "((WNAME-FIELD", "= VALUE-1"), "((ABXPR-FIELD", "=", "VALUE-1"},
      // five or more: the operand keeps them and is not expanded
      {st("IF", "(((((WNAME-X", "GTWNAME-Y"), "(((((WNAME-X", "GT", "ABXPR-Y"},
      // a class test: operator and operand trade places
      {st("OC", "A-FIELD", "NUX-CLASS"), "A-FIELD", "X-CLASS", "NU"},
      // other codes: operand 3 keeps the last condition's
      {st("M ", "WNAME-S"), "ABXPR-S", "", "NU"},
      {st("MC", "REC-A", "GNHREC"), "REC-A", "GNFREC", "NU"},
  };
  for (const Case& c : cases) {
    dispatch(c.statement);
    EXPECT_EQ(trimRight(lk().text(BASE_NAME_BLOCK)), c.operand1) << c.statement;
    EXPECT_EQ(trimRight(lk().text(OPERAND_2)), c.operand2) << c.statement;
    EXPECT_EQ(trimRight(lk().text(PREPARED_OPERAND_3)), c.operand3) << c.statement;
    EXPECT_EQ(lk().text(OPERAND_1_COPY), padded(c.operand1, 30).substr(0, 30)) << c.statement;
  }
}

TEST_F(Vkt9Dispatch, FamilyPrefixesJOverrideAndIt) {
  struct Case {
    const char* operand;
    const char* overrideOnce;
    const char* itSwitch;
    const char* expanded;
  };
  lk().set(PCB_PREFIX, "OVRDE");
  lk().set(IT_NAME, "THE-IT-FIELD");
  const Case cases[] = {
      {"JNAME-AMOUNT", "X", " ", "OVJDE-AMOUNT"},  // the override, once
      {"JNAME-AMOUNT", " ", " ", "JNPFX-AMOUNT"},
      {"XNAME-AMOUNT", " ", " ", "XNAME-AMOUNT"},  // no family of that letter
      {"IT", " ", "Y", "Q-IT-Q-SUB"},
      {"IT", " ", " ", "THE-IT-FIELD"},
  };
  for (const Case& c : cases) {
    lk().set(XP_RECORD_SW, c.overrideOnce);
    lk().set(IT_SUBSCRIPT_SW, c.itSwitch);
    calls.clear();
    dispatch(st("M ", c.operand, "JNAME-B"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operand1, c.expanded) << c.operand;
    // the override reaches first operands only
    EXPECT_EQ(calls[0].operand2, "JNPFX-B") << c.operand;
    EXPECT_TRUE(lk().blank(XP_RECORD_SW)) << c.operand;
  }
}

TEST_F(Vkt9Dispatch, OperandLengthsAndEditClass) {
  struct Case {
    std::string statement;
    const char* indent;
    const char* editType;
    const char* nameLength;
    const char* editMove;
  };
  const std::string twenty(20, 'A'), fifteen(15, 'B');
  const Case cases[] = {
      {st("M ", twenty, fifteen), "5", "ST", "47", "X"},  // 20 + 15 + 4 x 3
      {st("M ", twenty, fifteen), "2", "STX", "35", " "},
      {st("M ", std::string(30, 'C'), ""), "3", "Z", "34", "X"},
      {st("M ", ""), "9", "SSNQ", "28", "X"},
  };
  for (const Case& c : cases) {
    lk().set(LINE_AREA_CODE, c.indent);
    lk().set(FIELD_CLASS_WORD, c.editType);
    calls.clear();
    dispatch(c.statement);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].nameLength, c.nameLength) << c.indent << c.editType;
    EXPECT_EQ(lk().text(DOMAIN_FIELD_SW), c.editMove) << c.editType;
  }
}

TEST_F(Vkt9Dispatch, OneLineStatements) {
  lk().set(LINE_AREA_CODE, "2");
  lk().set(SENTENCE_END, ".");
  dispatch(st("O$", "WNAME-SIZE-ERROR"));  // ON never carries the period
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  dispatch(st("SE", "WNAME-DONE"));
  lk().set(SENTENCE_END, " ");
  dispatch(st("SE", "WNAME-OPEN"));
  dispatch(st("CT", ""));
  dispatch(st("PG", "200"));
  ASSERT_EQ(programs(), std::vector<std::string>{"VKT7"});
  EXPECT_EQ(calls[0].paragraphOperand, "200");
  EXPECT_EQ(written(), (std::vector<std::pair<std::size_t, std::string>>{{12, "ON ABXPR-SIZE-ERROR"},
                                                                         {12, "SET ABXPR-DONE TO TRUE."},
                                                                         {12, "SET ABXPR-OPEN TO TRUE"},
                                                                         {12, "CONTINUE"}}));
}

// VKT9 called back by name while it dispatches (as VKX7 does) runs its
// entry on the same working storage, and the outer dispatch goes on.
TEST_F(Vkt9Dispatch, ReenteredWhileActive) {
  effects["VKV1"] = [](const GenLinkage& l) {
    l.set(PARAGRAPH_OPEN, "1");
    l.set(PARAGRAPH_NAME, "B900-INNER");
    l.set(SENTENCE_END, ".");
    loader::call("VKT9", l.params());
  };
  dispatch(st("M ", "A", "B"));
  EXPECT_EQ(lk().text(PREVIOUS_OP), "M ");
  EXPECT_EQ(lk().text(PARAGRAPH_OPEN), "0");
  // and SECTION-START through the class
  lk().set(BASE_NAME_BLOCK, "B910-NEXT");
  vkt9.sectionStartOn(lk().params());
  EXPECT_EQ(written(), (std::vector<std::pair<std::size_t, std::string>>{{8, "B900-INNER-EXIT. EXIT."},
                                                                         {8, "B910-NEXT SECTION."}}));
  EXPECT_EQ(lk().text(PARAGRAPH_OPEN), "1");
}

}  // namespace
}  // namespace vrx::test
