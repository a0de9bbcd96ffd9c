// DISPLAY and STOP ("DB"), the routine display ("DS") and the leading
// blanks to zeros ("B0").
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

struct Handed {
  std::string program, operand1, operand2, sentenceEnd;
  bool operator==(const Handed&) const = default;
};
void PrintTo(const Handed& h, std::ostream* os) {
  *os << h.program << "(" << h.operand1 << "|" << h.operand2 << "|" << h.sentenceEnd << ")";
}

class Vkt9Display : public Vkt9Block {
 protected:
  Vkt9Display() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(CONDITION_DEPTH, "00");
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      blocks.push_back(std::string(trimRight(l.text(MEMBER_NAME))) + ":" +
                       std::string(trimRight(l.text(HOLD_FIELD_MARK))));
      return int16_t{0};
    }));
    writeDesign();
  }
  std::vector<Handed> handed() const {
    std::vector<Handed> out;
    for (const TranslatorCall& c : calls) out.push_back({c.program, c.operand1, c.operand2, c.sentenceEnd});
    return out;
  }
  std::vector<std::string> blocks;  // VKX7 calls: block name and its operand
};

TEST_F(Vkt9Display, DisplayAndStopLines) {
  struct Case {
    const char* device;
    char sentenceEnd;
    const char* line;
  };
  const Case cases[] = {
      {"", '.', "DISPLAY A-FIELD."},
      {"", ' ', "DISPLAY A-FIELD"},
      {"SYSOUT", '.', "DISPLAY A-FIELD UPON SYSOUT."},
      {"CONSOLE", ' ', "DISPLAY A-FIELD UPON CONSOLE"},
      {"STOP", '.', "STOP A-FIELD."},
      {"STOP", ' ', "STOP A-FIELD"},
  };
  Lines expected;
  for (const Case& c : cases) {
    lk().set(SENTENCE_END, c.sentenceEnd);
    dispatch(st("DB", "A-FIELD", c.device));
    expected.push_back({12, c.line});
  }
  // the operator message is the stored block's work; a block that writes
  // no line (here the stand-in's, as in a design without it) is reported
  dispatch(st("DB", "A-FIELD", "MTO"));
  EXPECT_EQ(blocks, std::vector<std::string>{"XT300:A-FIELD"});
  EXPECT_TRUE(calls.empty());
  for (const char* line : {"FORCED COBOL ERROR", "DB A-FIELD: STORED BLOCK XT300 WRITES NO LINE", "CHECK TARVO SYNTAX"})
    expected.push_back({12, line});
  EXPECT_EQ(written(), expected);
}

TEST_F(Vkt9Display, RoutineDisplay) {
  // without the display routine only TALLY is cleared; the statement counts
  lk().setNum(DISPLAY_COUNT, 4);
  lk().set(SENTENCE_END, ".");
  dispatch(st("DS", "A-FIELD"));
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(SENTENCE_END, ".");
  dispatch(st("DS", "A-FIELD"));
  EXPECT_EQ(handed(), (std::vector<Handed>{{"VKV1", "ZEROS", "TALLY", "."}, {"VKV1", "ZEROS", "ABXPR-TALLY", "."}}));
  EXPECT_EQ(lk().num(DISPLAY_COUNT), 6);
  // with it, inside an IF: the moves keep the sentence open, the PERFORM
  // takes the statement's sentence end
  calls.clear();
  lk().set(JLKXX_CALL_COPY, "Y");  // DISPLAY-ROUTINE-SWITCH
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  dispatch(st("DS", "A-FIELD", "ERASE"));
  EXPECT_EQ(handed(), (std::vector<Handed>{{"VKV1", "A-FIELD", "XX-DISPLAY", " "},
                                           {"VKV1", "!X!", "ABXPR-DISPLAY-ERASE", " "},
                                           {"VKV8", "X1-DISPLAY", "", "."}}));
  EXPECT_TRUE(written().empty());
}

// A literal whose closing quote lies beyond the operand's 30 characters is
// reported, not written; a literal that fills the operand exactly is
// written.
TEST_F(Vkt9Display, LiteralCutOffAtItsOperandIsAForcedError) {
  lk().set(JLKXX_CALL_COPY, "Y");
  lk().set(SENTENCE_END, ".");
  // the operand holds the first 30 characters of the literal
  for (const char* code : {"DS", "DB"}) dispatch(st(code, "!A LITERAL CUT OFF AT COLUMN 32!"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(written(), (Lines{{12, "FORCED COBOL ERROR"},
                              {12, "STATEMENT DS LITERAL NOT CLOSED: A LITERAL CUT OFF AT"},
                              {12, "COLUMN 3"},
                              {12, "CHECK TARVO SYNTAX"},
                              {12, "FORCED COBOL ERROR"},
                              {12, "STATEMENT DB LITERAL NOT CLOSED: A LITERAL CUT OFF AT"},
                              {12, "COLUMN 3"},
                              {12, "CHECK TARVO SYNTAX"}}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  calls.clear();
  dispatch(st("DS", "!A LITERAL THAT FILLS THIRTY!"));
  EXPECT_EQ(handed(), (std::vector<Handed>{{"VKV1", "!A LITERAL THAT FILLS THIRTY!", "XX-DISPLAY", "."},
                                           {"VKV8", "X1-DISPLAY", "", "."}}));
}

TEST_F(Vkt9Display, LeadingBlanksToZeros) {
  struct Case {
    const char* dialect;
    char sentenceEnd;
    const char* nestingAfter;
    Lines lines;
  };
  const Case cases[] = {
      {"COBOL-II.", ';', "00", {{12, "INSPECT A-FIELD"}, {13, "REPLACING LEADING SPACE BY '0'."}}},
      {"COBOL-II", '.', "00", {{12, "EXAMINE A-FIELD"}, {13, "REPLACING LEADING SPACE BY '0'."}}},
      // inside an IF block
      {"COBOL-II.", ' ', "01", {{12, "INSPECT A-FIELD"}, {13, "REPLACING LEADING SPACE BY '0'"}}},
  };
  Lines expected;
  lk().setNum(EXAMINE_COUNT, 0);
  for (const Case& c : cases) {
    lk().set(DIALECT_OPTION, c.dialect);
    lk().set(SENTENCE_END, c.sentenceEnd);
    lk().set(CONDITION_DEPTH, "01");
    dispatch(st("B0", "A-FIELD"));
    EXPECT_EQ(lk().text(CONDITION_DEPTH), c.nestingAfter) << c.dialect << c.sentenceEnd;
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  EXPECT_EQ(lk().num(EXAMINE_COUNT), 3);
  EXPECT_EQ(written(), expected);
}

TEST_F(Vkt9Display, GeneratedStatementsCompile) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(SENTENCE_END, ".");
  dispatch(st("DB", "A-FIELD"));
  dispatch(st("DB", "A-FIELD", "SYSOUT"));
  dispatch(st("B0", "A-FIELD"));
  dispatch(st("DB", "A-FIELD", "STOP"));
  EXPECT_TRUE(compiles("       01  A-FIELD PIC X(5).\n"));
}

}  // namespace
}  // namespace vrx::test
