// CLEAR: a record's fields cleared one by one through the MOVE generator,
// the special and non-data lines left alone, OCCURS tables entered in the
// clear table with a DO of their paragraph, and the repair and
// value-replacing forms after a decision-table head.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

// A field line: level, name, edit type (characters 33-39), the clause
// mark at 48-49, the value code at 50-51 and the value from 60.
std::string field(std::string_view level, std::string_view name, std::string_view editType = {},
                  std::string_view mark = {}, std::string_view valueCode = {}, std::string_view value = {}) {
  return padded(level, 2) + padded(name, 30) + padded(editType, 7) + std::string(8, ' ') + padded(mark, 2) +
         padded(valueCode, 10) + padded(value, 7);
}

struct Move {
  std::string value, target, sentenceEnd;
  bool operator==(const Move&) const = default;
};
void PrintTo(const Move& m, std::ostream* os) { *os << "{" << m.value << ", " << m.target << ", " << m.sentenceEnd << "}"; }

class Vkt9Clear : public Vkt9Block {
 protected:
  Vkt9Clear() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(PARAGRAPH_NAME, "B100-MAIN");
    lk().set(CLEAR_COUNT, "000");
    lk().set(CLEAR_NUMBER_2, "50");
    lk().set(CONDITION_DEPTH, "00");
    standIns.push_back(std::make_unique<StandIn>("VKWPX", [this](Params p) {
      GenLinkage l(p);
      l.set(JLGAB_KEY, designKeyOf('L', "CUSTREC", "RL", 0));
      l.setNum(FIELD_RANGE_FROM, 0);
      l.setNum(FIELD_RANGE_TO, last_);
      if (kind_ != 'L') l.set(JLGAB_KEY, designKeyOf(kind_, "CUSTREC", "RL", 0));
      return int16_t{0};
    }));
    standIns.push_back(std::make_unique<StandIn>("VKRFX", [this](Params p) {
      GenLinkage l(p);
      // a walk that takes one line for ever ends the test
      if (++decoded_ > 1000) throw std::runtime_error("the clear walk does not end");
      const std::string line(l.text(DESIGN_LINE_WORK));
      l.set(ITEM_LEVEL, line.substr(0, 2));
      l.set(FLD_VALUE, line.substr(2, 30));
      l.set(FIELD_CLASS_WORD, line.substr(32, 7));
      l.set(POSITION_CODE, line.substr(47, 2));
      l.set(ITEM_PICTURE_TEXT, line.substr(49, 2));
      l.set(ITEM_VALUE, line.substr(59, 7));
      l.set(FIELD_I_OCCURS, "5    ");
      l.set(W_QUALIFY_NAME, line.substr(47, 2) == "OC" ? line.substr(2, 30) : "");
      return int16_t{0};
    }));
    standIns.push_back(std::make_unique<StandIn>("VKR9D"));
    standIns.push_back(std::make_unique<StandIn>("VKWSX"));
    // Edit type "DATE" is a date type; the class letter is the edit
    // type's first character.
    standIns.push_back(std::make_unique<StandIn>("VKW1SRCH", [](Params p) {
      GenLinkage l(p);
      const std::string key(l.text(SEARCH_KEY));
      l.clear(FIELD_CLEAR_CLASS);
      l.set(DOMAIN_CLASS, key.rfind("DATE", 0) == 0 ? "D" : " ");
      l.set(DOMAIN_PICTURE_CODE.part(1, 1), key.substr(0, 1));
      return int16_t{0};
    }));
  }
  void layout(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      design.design(kind_, "CUSTREC", "RL", static_cast<long long>(i), lines[i]);
    last_ = static_cast<long long>(lines.size()) - 1;
    // a line of the next record, beyond the range
    design.design(kind_, "CUSTREC", "RL", static_cast<long long>(lines.size()), field("05", "OTHER-REC", "X010"));
    writeDesign();
  }
  std::vector<Move> moves() const {
    std::vector<Move> out;
    for (const TranslatorCall& c : callsOf("VKV1")) out.push_back({c.operand1, c.operand2, c.sentenceEnd});
    return out;
  }

  long long last_ = 0;
  char kind_ = 'L';  // the record kind of the layout
  int decoded_ = 0;
};

TEST_F(Vkt9Clear, PlainClearByEditTypeAndValue) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "CUST-AMT", "N007"),
          field("05", "CUST-NAME", "NAME"), field("05", "CUST-FLAG", "X001", "VA", "  ", "'A'"),
          field("05", "CUST-COUNT", "9003", "VA", "Z*", "1"), field("05", "FILLER", "X002"),
          field("88", "CUST-OK", "X001"), field("05", "CICS-TRAN-CODE", "X004"), field("05", "TRAN-CD", "X004"),
          field("05", "CUST-END", "X001")});
  lk().set(SENTENCE_END, ".");
  dispatch(st("CL", "CUSTMREC"));
  EXPECT_EQ(moves(), (std::vector<Move>{{"SPACES", "CUSTM-CUST-KEY", "."},
                                        {"ZEROS", "CUSTM-CUST-AMT", "."},
                                        {"SPACES", "CUSTM-CUST-NAME", "."},
                                        {"'A'", "CUSTM-CUST-FLAG", "."},
                                        // a value coded "Z*" is no usable value
                                        {"ZEROS", "CUSTM-CUST-COUNT", "."},
                                        {"SPACES", "CUSTM-CUST-END", "."}}));
  const auto comments = callsOf("VKT1A");
  ASSERT_EQ(comments.size(), 1u);
  // the comment's blanks squeezed to one
  EXPECT_EQ(comments[0].commentLine1, "CLEAR CUSTMREC");
  EXPECT_TRUE(lk().blank(LIST_OPERAND_AREA));
  EXPECT_EQ(lk().text(CLEAR_COUNT), "000");
}

TEST_F(Vkt9Clear, OnlyNonDataLinesWriteOnlyTheComment) {
  layout({field("01", "CUSTREC"), field("88", "CUST-OK"), field("05", "FILLER", "X002"),
          field("05", "CICS-TRAN-CODE", "X004")});
  dispatch(st("CL", "CUSTMREC"));
  EXPECT_TRUE(moves().empty());
  EXPECT_EQ(callsOf("VKT1A").size(), 1u);
}

TEST_F(Vkt9Clear, OccursTableGoesToTheClearTable) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "CUST-TABLE", "", "OC"),
          field("10", "ITEM-NAME", "X030"), field("10", "ITEM-AMT", "N007"), field("05", "CUST-AFTER", "X010")});
  dispatch(st("CL", "CUSTMREC"));
  // the table's fields are left to the out-of-line paragraph
  EXPECT_EQ(moves(), (std::vector<Move>{{"SPACES", "CUSTM-CUST-KEY", " "}, {"SPACES", "CUSTM-CUST-AFTER", " "}}));
  EXPECT_EQ(lk().text(CLEAR_COUNT), "001");
  EXPECT_EQ(lk().text(CLEAR_TABLE_ENTRY.entry(1, 126)),
            std::string(62, ' ') + designKeyOf('L', "CUSTREC", "RL", 2) + "0    0    5    " +
                padded("CUST-TABLE", 30) + "CUSTM");
  // the DO performs clear paragraph 51
  EXPECT_EQ(lk().text(CLEAR_NUMBER_2), "51");
}

TEST_F(Vkt9Clear, FullClearTableRegistersNothingMore) {
  layout({field("01", "CUSTREC"), field("05", "CUST-TABLE", "", "OC"), field("10", "ITEM-NAME", "X030")});
  lk().set(CLEAR_COUNT, "050");
  const std::string last(lk().text(CLEAR_TABLE_ENTRY.entry(50, 126)));
  dispatch(st("CL", "CUSTMREC"));
  EXPECT_EQ(lk().text(CLEAR_COUNT), "050");
  EXPECT_EQ(lk().text(CLEAR_TABLE_ENTRY.entry(50, 126)), last);
  EXPECT_EQ(lk().text(CLEAR_NUMBER_2), "50");
  // the table left uncleared is named on the print file
  EXPECT_NE(lk().text(MESSAGE_LINE).find("CUST-TABLE"), std::string_view::npos) << lk().text(MESSAGE_LINE);
  EXPECT_NE(lk().text(MESSAGE_LINE).find("NOT CLEARED"), std::string_view::npos);
}

TEST_F(Vkt9Clear, ScreenLinesUnderCics) {
  kind_ = 'G';
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  // a FILLER screen line with its own OCCURS is taken again once and then
  // passed over; a "VA" line with digits in its description opens no table
  layout({field("01", "CUSTREC"), field("10", "FILLER", "X010", "OC", "     0003"), field("15", "CUST-LINE", "X010"),
          field("10", "CUST-FLAG", "X001", "VA", "     0002", "'A'"), field("15", "CUST-AFTER", "X005")});
  lk().set(SENTENCE_END, ".");
  dispatch(st("CL", "CUSTMREC"));
  EXPECT_LT(decoded_, 20);
  EXPECT_EQ(lk().text(CLEAR_COUNT), "000");
  const std::vector<Move> m = moves();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.back().target, "CUSTM-CUST-AFTER");
}

// A G layout is a map's in an online program, whose level-05 and -10
// fields the CLEAR passes over; a batch program under the same monitor
// option (CICS is the default) clears its file record's fields.
TEST_F(Vkt9Clear, GLayoutFieldsAreMapFieldsOnlyOnline) {
  kind_ = 'G';
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  layout({field("01", "CUSTREC"), field("10", "CUST-NAME", "X030"), field("10", "CUST-AMT", "N007")});
  for (const char* online : {" ", "X"}) {
    lk().set(TP_PROGRAM_SW, online);
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(st("CL", "CUSTMREC"));
    if (*online == 'X')
      EXPECT_TRUE(moves().empty());
    else
      EXPECT_EQ(moves(), (std::vector<Move>{{"SPACES", "CUSTM-CUST-NAME", "."}, {"ZEROS", "CUSTM-CUST-AMT", "."}}));
  }
}

TEST_F(Vkt9Clear, ValueReplacementAfterDecisionHead) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "CUST-AMT", "N007"),
          field("05", "CUST-PCT", "PCT")});
  lk().set(CONDITION_HOLD_LINE, padded("ABC", 32) + "NULL");
  dispatch(st("CL", "CUSTMREC"));
  const auto conditions = callsOf("VKVAX");
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0].operand1, "CUSTM-CUST-KEY");
  EXPECT_EQ(conditions[0].operand2, "=");
  EXPECT_EQ(conditions[0].operand3, "ABC");
  EXPECT_EQ(conditions[1].operand1, "CUSTM-CUST-AMT-X");
  // "NULL" is SPACES or ZEROS by the class; other classes are left alone
  EXPECT_EQ(moves(), (std::vector<Move>{{"SPACES", "CUSTM-CUST-KEY", "."}, {"ZEROS", "CUSTM-CUST-AMT-X", "."}}));
  EXPECT_TRUE(lk().blank(CONDITION_HOLD_LINE));
}

// An IDMS record's group C stands for the record by its record name; a
// layout without that name gets neither the condition nor the MOVE, so the
// next statement never becomes the body of a lone IF.
TEST_F(Vkt9Clear, IdmsGroupWithoutRecordNameGetsNoCondition) {
  lk().set(DATABASE_OPTION, "IDMS.");
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "C", "X010")});
  lk().set(CONDITION_HOLD_LINE, padded("ABC", 32) + "XYZ");
  dispatch(st("CL", "CUSTMREC"));
  const auto conditions = callsOf("VKVAX");
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0].operand1, "CUSTM-CUST-KEY");
  EXPECT_EQ(moves(), (std::vector<Move>{{"XYZ", "CUSTM-CUST-KEY", "."}}));
  EXPECT_EQ(lk().text(MESSAGE_LINE).substr(0, 5), "NO R2");
}

TEST_F(Vkt9Clear, RepairOfInvalidValues) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "CUST-AMT", "N007"),
          field("05", "CUST-DATE", "DATE"), field("05", "CUST-QTY", "9003")});
  lk().set(CONDITION_HOLD_LINE, "NV");
  lk().set(IT_NAME, "Q-IT-FIELD");  // what IT stands for
  dispatch(st("CL", "CUSTMREC"));
  // each numeric field, also those after the first repair: IF NOT
  // NUMERIC and ZEROS to it
  std::vector<std::string> tested;
  for (const TranslatorCall& c : callsOf("VKVAX")) tested.push_back(c.operand1);
  // (the date field's validity test on the date routine's flag between)
  EXPECT_EQ(tested, (std::vector<std::string>{"CUSTM-CUST-AMT", "TBTXX-DATE-FLAG", "CUSTM-CUST-QTY"}));
  // the date field: the accepted date moved in through the work date, then
  // the tally reset ending the sentence
  // (IT is the field named by the NOT NUMERIC test)
  std::vector<std::string> targets;
  for (const Move& m : moves()) targets.push_back(m.target);
  EXPECT_EQ(targets, (std::vector<std::string>{"Q-IT-FIELD",
                                               // the IF DATE test of the date field
                                               "TBTXX-DATE-FLAG", "TBTXX-DATER-MO", "TBTXX-DATE-FLAG",
                                               // what it is given when not valid
                                               "TBTXX-DATE-MMDDYY-MO", "TBTXX-DATE-MMDDYY-DY",
                                               "TBTXX-DATE-MMDDYY-YR", "ABXPR-TALLY", "Q-IT-FIELD"}));
  EXPECT_EQ(moves()[7].sentenceEnd, ".");
  EXPECT_TRUE(lk().blank(CONDITION_HOLD_LINE));
}

// "NN" repairs the numeric fields only: every numeric class letter, the
// packed and binary ones too; the edit type NAME is passed over.
TEST_F(Vkt9Clear, NumericRepairByClassLetter) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010"), field("05", "CUST-AMT", "N007"),
          field("05", "CUST-PACKED", "P007"), field("05", "CUST-BINARY", "B004"), field("05", "CUST-SIGNED", "S005"),
          field("05", "CUST-COUNT", "C003"), field("05", "CUST-KEYED", "K003"), field("05", "CUST-NAME", "NAME")});
  lk().set(CONDITION_HOLD_LINE, "NN");
  dispatch(st("CL", "CUSTMREC"));
  std::vector<std::string> tested;
  for (const TranslatorCall& c : callsOf("VKVAX")) tested.push_back(c.operand1);
  EXPECT_EQ(tested, (std::vector<std::string>{"CUSTM-CUST-AMT", "CUSTM-CUST-PACKED", "CUSTM-CUST-BINARY",
                                              "CUSTM-CUST-SIGNED", "CUSTM-CUST-COUNT", "CUSTM-CUST-KEYED"}));
}

// The record's definition sets the access kind from the cleared record;
// the kind in force before the CLEAR is given back, so the statements
// after it are written for their own file.
TEST_F(Vkt9Clear, AccessKindGivenBack) {
  standIns.push_back(std::make_unique<StandIn>("VKWPX", [this](Params p) {
    GenLinkage l(p);
    l.set(JLGAB_KEY, designKeyOf('L', "CUSTREC", "RL", 0));
    l.setNum(FIELD_RANGE_FROM, 0);
    l.setNum(FIELD_RANGE_TO, last_);
    l.set(ACCESS_KIND, "DB");  // the data-base record's own kind
    return int16_t{0};
  }));
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010")});
  lk().set(ACCESS_KIND, "VI");
  dispatch(st("CL", "CUSTMREC"));
  ASSERT_EQ(moves().size(), 1u);
  EXPECT_EQ(lk().text(ACCESS_KIND), padded("VI", 7));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The statement comment is closed under the site's comment styles "0" and
// "1" (the switch at GEN-CONTROL-AREA 5431), not under the others.
TEST_F(Vkt9Clear, ClosingCommentLineByTheSitesCommentStyle) {
  layout({field("01", "CUSTREC"), field("05", "CUST-KEY", "X010")});
  for (const char* style : {"0", "1", "4"}) {
    calls.clear();
    lk().set(OPTION_DIGIT_1, style);
    dispatch(st("CL", "CUSTMREC"));
    EXPECT_EQ(callsOf("VKT1B").size(), std::string_view(style) == "4" ? 0u : 1u) << style;
  }
}

}  // namespace
}  // namespace vrx::test
