// The short forms of the dispatch's second half: moves and conditions of a
// figurative constant (the figurative-operand step), ADD and SUBTRACT of a
// digit, the operands kept for later statements, "RH", the designer's own
// COBOL line and COMMIT.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// What a generator was handed: the verb operands and the sentence end.
struct Operands {
  std::string program, operand1, operand2, operand3, sentenceEnd;
  bool operator==(const Operands&) const = default;
};

void PrintTo(const Operands& o, std::ostream* os) {
  *os << o.program << "(" << o.operand1 << "|" << o.operand2 << "|" << o.operand3 << "|" << o.sentenceEnd
      << ")";
}

class Vkt9ShortForms : public Vkt9Test {
 protected:
  Vkt9ShortForms() { writeDesign(); }
  std::vector<Operands> handed() const {
    std::vector<Operands> out;
    for (const TranslatorCall& c : calls)
      out.push_back({c.program, c.operand1, c.operand2, c.operand3, c.sentenceEnd});
    return out;
  }
};

TEST_F(Vkt9ShortForms, FigurativeOperandsOfMovesAndConditions) {
  struct Case {
    const char* code;
    const char* monitor;
    Operands expected;
  };
  const Case cases[] = {
      {"MS", "CICS. ", {"VKV1", "SPACES", "FIELD-X", "", "."}},
      {"MZ", "CICS. ", {"VKV1", "ZEROS", "FIELD-X", "", "."}},
      {"MH", "CICS. ", {"VKV1", "HIGH-VALUES", "FIELD-X", "", "."}},
      {"ML", "CICS. ", {"VKV1", "LOW-VALUES", "FIELD-X", "", "."}},
      {"MQ", "CICS. ", {"VKV1", "QUOTES", "FIELD-X", "", "."}},
      {"M5", "CICS. ", {"VKV1", "5", "FIELD-X", "", "."}},
      // any other character: the quoted literal of it
      {"MX", "CICS. ", {"VKV1", "!X!", "FIELD-X", "", "."}},
      {"MB", "CICS. ", {"VKV1", "!B!", "FIELD-X", "", "."}},
      {"ME", "CICS. ", {"VKV1", "!E !", "FIELD-X", "", "."}},
      {"MP", "CICS. ", {"VKV1", "!P!", "FIELD-X", "", "."}},
      // IMS programs have no MP and MA moves
      {"MP", "IMS.  ", {"VKV1", "", "", "", "."}},
      {"MA", "IMS.  ", {"VKV1", "", "", "", "."}},
      {"IZ", "CICS. ", {"VKVAX", "FIELD-X", "=", "ZEROS", "."}},
      {"NS", "CICS. ", {"VKVAX", "FIELD-X", "NE", "SPACES", "."}},
      {"I7", "CICS. ", {"VKVAX", "FIELD-X", "=", "7", "."}},
      {"NE", "CICS. ", {"VKVAX", "FIELD-X", "NE", "!E !", "."}},
      // class tests: no value
      {"IN", "CICS. ", {"VKVAX", "FIELD-X", "N", "", "."}},
      {"IA", "CICS. ", {"VKVAX", "FIELD-X", "A", "", "."}},
      {"NN", "CICS. ", {"VKVAX", "FIELD-X", "NN", "", "."}},
      {"N-", "CICS. ", {"VKVAX", "FIELD-X", "N-", "", "."}},
  };
  for (const Case& c : cases) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().set(SENTENCE_END, ".");
    calls.clear();
    dispatch(st(c.code, "FIELD-X"));
    EXPECT_EQ(handed(), std::vector<Operands>{c.expected}) << c.code << c.monitor;
  }
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9ShortForms, SecondTargetsTakeTheSentenceEnd) {
  struct Case {
    std::string statement;
    std::vector<Operands> expected;
  };
  const Case cases[] = {
      {st("MS", "FIELD-A", "FIELD-B"),
       {{"VKV1", "SPACES", "FIELD-A", "", " "}, {"VKV1", "SPACES", "FIELD-B", "", "."}}},
      {st("+3", "FIELD-A", "FIELD-B"),
       {{"VKV2", "3", "FIELD-A", "", " "}, {"VKV2", "3", "FIELD-B", "", "."}}},
      {st("+0", "FIELD-A"), {{"VKV2", "0", "FIELD-A", "", "."}}},
      {st("-9", "WNAME-COUNT"), {{"VKV3", "9", "ABXPR-COUNT", "", "."}}},
      // "+" and a letter is no digit arithmetic
      {st("+Q", "FIELD-A"), {}},
      // "MF" is no figurative move
      {st("MF", "FIELD-A"), {}},
  };
  lk().set(WNAME_PREFIX, "ABXPR");
  for (const Case& c : cases) {
    lk().set(SENTENCE_END, ".");
    calls.clear();
    dispatch(c.statement);
    EXPECT_EQ(handed(), c.expected) << c.statement;
    EXPECT_EQ(lk().text(SENTENCE_END), ".") << c.statement;
  }
}

TEST_F(Vkt9ShortForms, ConditionsKeepTheirConnector) {
  // a figurative condition's second operand is the next line's connector
  lk().set(CONDITION_CONTEXT, "ND");
  dispatch(st("NS", "FIELD-A", "OR"));
  EXPECT_EQ(lk().text(CONDITION_CONTEXT), "OR");
  dispatch(st("IZ", "FIELD-A"));
  EXPECT_EQ(lk().text(CONDITION_CONTEXT), "  ");
  // SPACE or the dollar sign
  calls.clear();
  dispatch(st("S$", "FIELD-A"));
  dispatch(st("$S", "FIELD-B"));
  EXPECT_EQ(handed(), (std::vector<Operands>{{"VKVAX", "FIELD-A", "=", "SPACE OR !$!", " "},
                                             {"VKVAX", "FIELD-B", "=", "SPACE OR !$!", " "}}));
}

TEST_F(Vkt9ShortForms, KeptOperandsWriteNothing) {
  lk().set(ERROR_MESSAGE_PARAGRAPH, "EARLIER");
  dispatch(st("EM", "ERR-FIELD"));
  EXPECT_EQ(lk().text(ERROR_MESSAGE_FIELD), padded("ERR-FIELD", 30));
  EXPECT_TRUE(lk().blank(ERROR_MESSAGE_PARAGRAPH));  // one operand only
  dispatch(st("EM", "FIELD-E", "P100-MESSAGE"));
  EXPECT_EQ(lk().text(ERROR_MESSAGE_PARAGRAPH), padded("P100-MESSAGE", 30));
  dispatch(st("LA", "SRCPARTLONGER"));
  dispatch(st("TA", "-IN"));
  dispatch(st("LB", "TGT-"));
  dispatch(st("TB", "-OUT"));
  EXPECT_EQ(lk().text(LIST_OPERAND_AREA), "SRCPARTLON-IN       TGT-      -OUT      ");
  dispatch("SS");
  EXPECT_EQ(lk().text(X4_FILE_ORDER_SW), "X");  // SS-SWITCH
  // "RH": a quoted second operand is the message text, not a second field;
  // highlighting off, the statement only clears the tally and the text goes
  // with it (no later statement reports it)
  dispatch(st("RH", "SCREEN-FIELD", "\"NOT NUMERIC\""));
  EXPECT_EQ(lk().text(RH_FIELD), padded("SCREEN-FIELD", 30));
  EXPECT_TRUE(lk().blank(QUOTED_OPERAND));
  EXPECT_TRUE(lk().blank(RH_OPERAND_2));
  dispatch(st("RH", "SCREEN-FIELD", "MSG-FIELD"));
  EXPECT_TRUE(lk().blank(QUOTED_OPERAND));
  EXPECT_EQ(lk().text(RH_OPERAND_2), padded("MSG-FIELD", 30));
  // each "RH" writes its error-message moves through the verbs, then,
  // highlighting off, clears the tally
  EXPECT_EQ(programs(), (std::vector<std::string>{"VKV1", "VKV1", "VKV2", "VKV1", "VKV1", "VKV1", "VKV2", "VKV1"}));
  EXPECT_TRUE(written().empty());
}

TEST_F(Vkt9ShortForms, RawLinesAndTheirSentenceEnd) {
  struct Case {
    std::string text;
    const char* mark;
    const char* nesting;
    bool periodCalled;
  };
  const Case cases[] = {
      // inside an open IF at the sentence's end
      {"MOVE A TO B.", ".", "01", false},
      {"MOVE A TO B", ".", "01", true},
      {"", ".", "01", true},  // blank to the end: no period found
      {"MOVE A TO B", " ", "01", false},
      {"MOVE A TO B", ".", "00", false},
      // a period followed by blanks up to the line's end
      {std::string("MOVE A TO B.") + std::string(40, ' '), ".", "02", false},
      // longer than the room at its column: continued, still ending the sentence
      {"MOVE CUSTOMER-NAME-OF-MASTER-RECORD TO REPORT-CUSTOMER-NAME-X.", ".", "01", false},
  };
  for (const Case& c : cases) {
    lk().set(SENTENCE_END, c.mark);
    lk().set(CONDITION_DEPTH, c.nesting);
    lk().set(LINE_AREA_CODE, "3");
    calls.clear();
    dispatch("9X" + c.text);
    EXPECT_EQ(callsOf("VKWXX").size(), c.periodCalled ? 1u : 0u) << c.text << c.mark << c.nesting;
  }
  // the designer's text as it stands, VKWXX's period after it
  EXPECT_EQ(written(), (Lines{{16, "MOVE A TO B."},
                              {16, "MOVE A TO B"},
                              {16, "."},
                              {16, "."},
                              {16, "MOVE A TO B"},
                              {16, "MOVE A TO B"},
                              {16, "MOVE A TO B."},
                              {16, "MOVE CUSTOMER-NAME-OF-MASTER-RECORD TO"},
                              {16, "REPORT-CUSTOMER-NAME-X."}}));
}

TEST_F(Vkt9ShortForms, Commit) {
  struct Case {
    const char* monitor;   // TP-MONITOR-OPTION of an online program, blank in batch
    const char* database;  // DATABASE-OPTION, then the second option
    const char* second;
    const char* operand;
    const char* mark;
    const char* line;
  };
  // An SQL data base commits through the precompiler: a bare COMMIT is no
  // statement it or the compiler knows.
  const Case cases[] = {{"", "", "", "", ".", "COMMIT."},
                        {"", "", "", "", " ", "COMMIT"},
                        {"", "DL1.", "", "WORK-TASK", ".", "COMMIT WORK-TASK."},
                        {"", "", "", "WORK-TASK", " ", "COMMIT WORK-TASK"},
                        {"", "DB2.", "", "", ".", "EXEC SQL COMMIT END-EXEC."},
                        {"", "ORACLE.", "", "", " ", "EXEC SQL COMMIT END-EXEC"},
                        {"", "SYBASE.", "", "WORK", ".", "EXEC SQL COMMIT WORK END-EXEC."},
                        {"", "DL1.", "DLIDB2.", "WORK", " ", "EXEC SQL COMMIT WORK END-EXEC"},
                        // A CICS transaction commits through CICS, with an SQL data base too.
                        {"CICS.", "DB2.", "", "", ".", "EXEC CICS SYNCPOINT END-EXEC."},
                        {"CICS.", "DL1.", "", "", " ", "EXEC CICS SYNCPOINT END-EXEC"},
                        {"CICS.", "DB2.", "", "WORK", ".", "EXEC CICS SYNCPOINT END-EXEC."},
                        {"CICS.", "DB2.", "", "ROLLBACK", " ", "EXEC CICS SYNCPOINT ROLLBACK END-EXEC"}};
  Lines expected;
  for (const Case& c : cases) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().set(TP_PROGRAM_SW, *c.monitor ? 'X' : ' ');
    lk().set(DATABASE_OPTION, c.database);
    lk().set(DATABASE_OPTION_COPY, c.second);
    lk().set(SENTENCE_END, c.mark);
    lk().set(CONDITION_DEPTH, "01");
    lk().set(LINE_AREA_CODE, "2");
    dispatch(st("CM", c.operand));
    expected.emplace_back(12, c.line);
  }
  EXPECT_EQ(written(), expected);
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
}

}  // namespace
}  // namespace vrx::test
