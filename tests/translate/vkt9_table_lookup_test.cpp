// Table look-ups on the general table TBGMB: the table identifier and key
// moved into the table's key, the read, and for "LU" the description
// field cleared first and given the entry's function text.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

struct Move {
  std::string value, target, sentenceEnd;
  bool operator==(const Move&) const = default;
};
void PrintTo(const Move& m, std::ostream* os) { *os << "{" << m.value << ", " << m.target << ", " << m.sentenceEnd << "}"; }

class Vkt9TableLookup : public Vkt9Block {
 protected:
  Vkt9TableLookup() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(Field{QUOTE_OPEN.rec, QUOTE_OPEN.off, 4, Enc::Text}, "\"  \"");  // the run's initial value
    standIns.push_back(std::make_unique<StandIn>("VKX8", [this](Params p) {
      blocks.push_back(std::string(trimRight(GenLinkage(p).text(MEMBER_NAME))));
      return int16_t{0};
    }));
  }
  std::vector<Move> moves() const {
    std::vector<Move> out;
    for (const TranslatorCall& c : callsOf("VKV1")) out.push_back({c.operand1, c.operand2, c.sentenceEnd});
    return out;
  }
  std::vector<std::string> blocks;
};

TEST_F(Vkt9TableLookup, LookUpWithDescription) {
  dispatch(st("LU", "CTX", "CUST-CODE"));
  EXPECT_EQ(blocks, std::vector<std::string>{"XC400"});
  EXPECT_EQ(moves(), (std::vector<Move>{{"SPACES", "ABXPR-CUST-CODE-DESC", " "},
                                        {"\"CT\"", "TBGMB-TABLE-ID", " "},
                                        {"ABXPR-CUST-CODE", "TBGMB-REST-OF-KEY", " "},
                                        // when the entry is found, ending the sentence
                                        {"TBGMB-FUNC", "ABXPR-CUST-CODE-DESC", "."}}));
  const auto conditions = callsOf("VKVAX");
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0].operand1, "TBGMB-STATUS");
  EXPECT_EQ(conditions[0].operand3, "SPACES");
  // the file prefix comes first when there is one
  calls.clear();
  lk().set(FNAME_PREFIX, "FIPRE");
  lk().set(SENTENCE_END, " ");
  dispatch(st("LU", "CT", "CUST-CODE"));
  EXPECT_EQ(moves()[0], (Move{"SPACES", "FIPRE-CUST-CODE-DESC", " "}));
}

TEST_F(Vkt9TableLookup, LookUpByKey) {
  lk().set(SENTENCE_END, ".");
  dispatch(st("LT", "ST", "'NY'"));
  const auto comments = callsOf("VKT1A");
  ASSERT_FALSE(comments.empty());
  EXPECT_EQ(comments[0].commentLine1, "LOOK-UP TABLE ON THE INDICATED KEY.");
  EXPECT_EQ(comments[0].commentMode, "2");
  EXPECT_EQ(moves(), (std::vector<Move>{{"\"ST\"", "TBGMB-TABLE-ID", "."}, {"'NY'", "TBGMB-REST-OF-KEY", "."}}));
  EXPECT_TRUE(blocks.empty());
  // inside an open IF the sentence end is held back
  calls.clear();
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  dispatch(st("LT", "ST", "'NY'"));
  EXPECT_EQ(moves()[0].sentenceEnd, " ");
}

// A table identifier written as a literal would open a literal the MOVE
// never closes: both look-ups are reported instead, and read nothing.
TEST_F(Vkt9TableLookup, QuotedTableIdentifierIsReported) {
  for (const char* code : {"LU", "LT"}) {
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(st(code, "!ST!", "CUST-CODE"));
    EXPECT_TRUE(moves().empty()) << code;
    EXPECT_TRUE(callsOf("VKVEX").empty()) << code;
    std::vector<std::string> lines;
    for (const auto& [column, text] : written()) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"FORCED COBOL ERROR", std::string(code) + " TABLE ID HOLDS A QUOTE MARK",
                                               "CHECK TARVO SYNTAX"}))
        << code;
  }
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The statement comment is closed under the site's comment styles "0" and
// "1" (GEN-CONTROL-AREA 5431), not under the others.
TEST_F(Vkt9TableLookup, ClosingCommentLineByTheSitesCommentStyle) {
  for (const char* style : {"0", "1", "4"}) {
    calls.clear();
    lk().set(OPTION_DIGIT_1, style);
    dispatch(st("LT", "ST", "'NY'"));
    EXPECT_EQ(callsOf("VKT1B").size(), std::string_view(style) == "4" ? 0u : 1u) << style;
  }
}

}  // namespace
}  // namespace vrx::test
