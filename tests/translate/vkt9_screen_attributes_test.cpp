// Screen field attributes: highlight, cursor, blink, lock and dark of one
// or two fields as MOVEs of the work area's attribute constants to the
// field's "-L" and "-F" names; under ISPF the dialog's attribute and
// cursor-position fields; the RH reason after the last field.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9ScreenAttributes : public Vkt9Block {
 protected:
  Vkt9ScreenAttributes() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(CNAME_PREFIX, "ABXPC");
    lk().set(TP_MONITOR_OPTION, "CICS. ");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
    lk().set(VERIFY_OPTION_SW, "Y");  // HIGHLIGHT-SWITCH
    lk().set(TP_PROGRAM_SW, "X");     // an online program
    // The edit class the data dictionary gives each field, and its use code.
    standIns.push_back(std::make_unique<StandIn>("VKWUX1", [this](Params p) {
      GenLinkage l(p);
      l.set(LOOKUP_EDIT_TYPE, editClass);
      l.set(JLGAR_RECORD.part(53, 1), useCode);
      return int16_t{0};
    }));
    writeDesign();
  }
  std::string editClass = "X";
  char useCode = ' ';
};

// ("B*" under CICS and IMS is a terminal-key statement, taken earlier.)
TEST_F(Vkt9ScreenAttributes, EachCodeMovesItsConstant) {
  struct Case {
    const char* code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"H*", {"MOVE ABXPR-IC TO CUST-NAME-L.", "MOVE ABXPR-HIGHLIGHT TO CUST-NAME-F."}},
      {"C*", {"MOVE ABXPR-IC TO CUST-NAME-L."}},
      {"L*", {"MOVE ABXPR-LOCK TO CUST-NAME-F."}},
      {"D*", {"MOVE ABXPR-DARK TO CUST-NAME-F."}},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    dispatch(st(c.code, "CUST-NAME"));
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  std::vector<std::string> texts;
  for (const auto& [column, text] : written()) texts.push_back(text);
  EXPECT_EQ(texts, expected);
  EXPECT_TRUE(callsOf("VKWXX").empty());
}

// The highlight's constant by the field's class; no cursor line for a
// dictionary entry of use E, X or W.
TEST_F(Vkt9ScreenAttributes, HighlightByClassAndUse) {
  struct Case {
    std::string editClass;
    char use;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"AMT", ' ', {"MOVE ABXPR-IC TO AMOUNT-L.", "MOVE ABXPR-HIGHLIGHT-N TO AMOUNT-F."}},
      {"PCT", 'E', {"MOVE ABXPR-HIGHLIGHT-N TO AMOUNT-F."}},
      {"QQQQ", 'W', {"MOVE ABXPR-HIGHLIGHT-N TO AMOUNT-F."}},  // a class the table lacks
      {"E", 'X', {"MOVE ABXPR-HIGHLIGHT TO AMOUNT-F."}},       // not found, twice
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    editClass = c.editClass;
    useCode = c.use;
    dispatch(st("H*", "AMOUNT"));
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  std::vector<std::string> texts;
  for (const auto& [column, text] : written()) texts.push_back(text);
  EXPECT_EQ(texts, expected);
}

// Inside an open IF no MOVE carries the period; VKWXX writes it after
// both fields, each with its own names.
TEST_F(Vkt9ScreenAttributes, TwoFieldsInsideAnOpenCondition) {
  lk().set(CONDITION_DEPTH, "01");
  dispatch(st("D*", "CUST-NAME", "CUST-CITY"));
  EXPECT_EQ(written(), (Lines{{12, "MOVE ABXPR-DARK TO CUST-NAME-F"}, {12, "MOVE ABXPR-DARK TO CUST-CITY-F"}, {12, "."}}));
  EXPECT_EQ(callsOf("VKWXX").size(), 1u);
}

TEST_F(Vkt9ScreenAttributes, IspfAttributeAndCursorPosition) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  editClass = "AMT";
  dispatch(st("H*", "CUST-NAME(IX)"));
  dispatch(st("L*", "CUST-NAME"));
  EXPECT_EQ(written(), (Lines{{12, "MOVE ABXPR-HIGHLIGHT TO CUST-NAME-F (IX)."}}));
  const std::vector<TranslatorCall> moves = callsOf("VKV1");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].operand1, "CUST-NAME-P (IX)");
  EXPECT_EQ(moves[0].operand2, "ABXPR-ISPF-CPOS");
}

// RH: the field highlighted, then its name and reason for the error list
// and the PERFORM of the screen's error paragraph.
TEST_F(Vkt9ScreenAttributes, RejectHighlightsAndGivesItsReason) {
  standIns.push_back(std::make_unique<StandIn>("VKWWX2", [](Params p) {
    GenLinkage l(p);
    const std::string name(trimRight(l.text(TEXT_WORK).substr(0, 30)));
    l.set(SUFFIX_NAME_L, name + "-L");
    l.set(SUFFIX_NAME_E, name + "-E");
    l.set(SUFFIX_NAME_F, name + "-F");
    return int16_t{0};
  }));
  lk().set(SEPARATOR_LITERAL, "\" \"");
  dispatch(st("RH", "CUST-NAME", "\"MISSING\""));
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    for (const auto& [column, text] : written()) out.push_back(text);
    return out;
  }();
  EXPECT_EQ(lines, (std::vector<std::string>{"MOVE ABXPR-IC TO CUST-NAME-L.", "MOVE ABXPR-HIGHLIGHT TO CUST-NAME-F."}));
  const std::vector<TranslatorCall> moves = callsOf("VKV1");
  ASSERT_GE(moves.size(), 4u);
  EXPECT_EQ(moves[2].operand1, "\"CUST-NAME\"");
  EXPECT_EQ(moves[2].operand2, "ABXPR-ALL-ERROR-FIELD");
  EXPECT_EQ(moves[3].operand1, "\"MISSING\"");
  EXPECT_EQ(moves[3].operand2, "ABXPR-ALL-ERROR-REASON");
  const std::vector<TranslatorCall> performs = callsOf("VKV8");
  ASSERT_EQ(performs.size(), 1u);
  EXPECT_EQ(performs[0].operand1, "G-ALL-ERRORS-ABXPC");
  EXPECT_TRUE(lk().blank(QUOTED_OPERAND));
}

// With the highlight switch off RH only clears the tally; its reason is
// not reported by the next screen-field statement, against another field.
TEST_F(Vkt9ScreenAttributes, TallyOnlyRejectLeavesNoReasonBehind) {
  lk().set(VERIFY_OPTION_SW, " ");
  dispatch(st("RH", "CUST-NAME", "\"MISSING\""));
  dispatch(st("H*", "CUST-CITY"));
  for (const TranslatorCall& move : callsOf("VKV1")) {
    EXPECT_EQ(move.operand2.find("ALL-ERROR"), std::string::npos) << move.operand1 << " " << move.operand2;
    EXPECT_EQ(move.operand1.find("MISSING"), std::string::npos) << move.operand1;
  }
  EXPECT_TRUE(callsOf("VKV8").empty());
  std::vector<std::string> texts;
  for (const auto& [column, text] : written()) texts.push_back(text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "MOVE ABXPR-HIGHLIGHT TO CUST-CITY-F."), texts.end())
      << ::testing::PrintToString(texts);
}

TEST_F(Vkt9ScreenAttributes, BlinkOutsideCicsAndIms) {
  lk().set(TP_MONITOR_OPTION, "TSO.  ");
  dispatch(st("B*", "CUST-NAME"));
  EXPECT_EQ(written(), (Lines{{12, "MOVE ABXPR-BLINK TO CUST-NAME-F."}}));
}

// Outside IDMS the map codes name no attribute.
TEST_F(Vkt9ScreenAttributes, MapCodes) {
  dispatch(st("K*", "CUST-NAME", "RED"));
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace vrx::test
