// Attention-key conditions in the statement translator: the key word of a
// condition's subject becomes the TP monitor's own test before the
// condition line is written; parentheses stay balanced; the DO condition
// lines convert their keys too.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

std::string cond(std::string_view code, std::string_view subject, std::string_view relation = {},
                 std::string_view object = {}) {
  return std::string(code) + padded(subject, 30) + padded(relation, 2) + std::string(object);
}

class Vkt9Keys : public Vkt9Test {
 protected:
  Vkt9Keys() {
    writeDesign();
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(CONDITION_DEPTH, "00");
  }
  // The operands of each condition line handed to VKVAX.
  std::vector<std::vector<std::string>> conditionLines() {
    std::vector<std::vector<std::string>> out;
    for (const TranslatorCall& c : calls)
      if (c.program == "VKVAX") out.push_back({c.operand1, c.operand2, c.operand3});
    return out;
  }
};

TEST_F(Vkt9Keys, EachMonitorTestsTheKeyItsOwnWay) {
  struct Case {
    const char* monitor;
    std::string statement;
    std::vector<std::vector<std::string>> lines;
  };
  const Case cases[] = {
      {"CICS. ", cond("IF", "PF12"), {{"EIBAID", "EQ", "DFHPF12"}}},
      {"CICS. ", cond("IF", "CLEAR", "NT"), {{"EIBAID", "NE", "DFHCLEAR"}}},
      {"CICS. ", cond("OR", "PF03"), {{"EIBAID", "EQ", "DFHPF03"}}},
      {"ISPF. ", cond("IF", "PF3"), {{"ABXPR-ISPF-KEY-HIT", "EQ", "!PF03!"}}},
      // a negated test stays negated
      {"ISPF. ", cond("IF", "PF3", "NT"), {{"ABXPR-ISPF-KEY-HIT", "NE", "!PF03!"}}},
      {"ISPF. ", cond("IF", "CLEAR"), {{"ABXPR-ISPF-KEY-HIT", "EQ", "!PF06! OR !PF18!"}}},
      {"ISPF. ", cond("IF", "PA2"), {{"ABXPR-ISPF-KEY-HIT", "EQ", "!PF06! OR !PF18!"}}},
      {"ISPF. ", cond("IF", "PA3"), {{"ABXPR-ISPF-KEY-HIT", "EQ", "!PA03!"}}},
      // five characters or more: a key only as one of the CLEAR and ENTER words
      {"CICS. ", cond("IF", "DFHCLEAR"), {{"EIBAID", "EQ", "DFHCLEAR"}}},
      {"ISPF. ", cond("IF", "PFENTER", "NT"), {{"ABXPR-ISPF-KEY-HIT", "NE", "!DFHENTER!"}}},
      {"ISPF. ", cond("IF", "PFKEY-COUNT", "EQ", "1"), {{"PFKEY-COUNT", "EQ", "1"}}},
      {"CICS. ", cond("IF", "PA1-COUNT", "EQ", "1"), {{"PA1-COUNT", "EQ", "1"}}},
      {"IDMS. ", cond("IF", "PF7"), {{"PF07-HIT", "", ""}}},
      {"IDMS. ", cond("OR", "PF15"), {{"PF15-HIT", "", ""}}},
      {"IDMS. ", cond("IF", "PF03"), {{"PF03", "", ""}}},
      {"IMS.  ",
       cond("IF", "PF3"),
       {{"ABXPR-NSA-PFK-DELIM", "EQ", "!|?!"}, {"ABXPR-NSA-PFK-NO", "EQ", "!03!"}}},
      {"IMS.  ",
       cond("IF", "PF3", "NT"),
       {{"ABXPR-NSA-PFK-DELIM", "EQ", "!|?!"},
        {"ABXPR-NSA-PFK-NO", "NE", "!03!"},
        {"ABXPR-NSA-PFK-DELIM", "NE", "!|?!"}}},
      {"IMS.  ", cond("IF", "CLEAR"), {{"CLEAR", "", ""}}},
      // parentheses: a subject that is no key keeps its own; a key gets them
      // back on its new operands
      {"CICS. ", cond("IF", "(ACCOUNT-CODE", "EQ", "1"), {{"(ACCOUNT-CODE", "EQ", "1"}}},
      {"CICS. ", cond("IF", "(PF3", "", ""), {{"(EIBAID", "EQ", "DFHPF3"}}},
      {"CICS. ", cond("IF", "(PF3", "NT", ")"), {{"(EIBAID", "NE", "DFHPF3)"}}},
  };
  for (const Case& c : cases) {
    calls.clear();
    lk().set(TP_MONITOR_OPTION, c.monitor);
    dispatch(c.statement);
    EXPECT_EQ(conditionLines(), c.lines) << c.monitor << " " << c.statement;
  }
}

TEST_F(Vkt9Keys, DoConditionLinesConvertTheirKeys) {
  lk().set(TP_MONITOR_OPTION, "IDMS. ");
  lk().set(DO_CONDITION_SW, "X");
  dispatch(cond("OR", "PF7"));
  EXPECT_EQ(conditionLines(), (std::vector<std::vector<std::string>>{{"PF07-HIT", "", ""}}));
}

}  // namespace
}  // namespace vrx::test
