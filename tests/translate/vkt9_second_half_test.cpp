// The dispatcher's own rows of the second half and the short families of
// the main line: ELSE, INSPECT and the file statements handed over; the
// code changes (IC, QD, QR); the rows that end a statement without a word
// (MF, the terminal keys); the rows whose condition does not hold;
// CONVERT; set conditions; IDMS retrieval and the IMS
// checkpoints; COMPUTE; RD and the SP list.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

class Vkt9SecondHalf : public Vkt9Test {
 protected:
  Vkt9SecondHalf() {
    for (const char* name : {"VKV9", "VKWJX", "VKWAX", "VKWCX", "VKWDX", "VKWKX", "VKWLX", "VKWBX", "VKX7",
                             "VKVEX", "VKVXX"})
      standIns.push_back(std::make_unique<StandIn>(name, [this, name](Params p) {
        GenLinkage l(p);
        calls.push_back({name, "", std::string(trimRight(l.text(BASE_NAME_BLOCK))),
                         std::string(trimRight(l.text(OPERAND_2))), "", "", "", "", "",
                         std::string(trimRight(l.text(MEMBER_NAME))), "", "", ""});
        return int16_t{0};
      }));
    writeDesign();
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
  }
  // The lines written since the last mark.
  void mark() { marked = written().size(); }
  Lines since() {
    const Lines all = written();
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(marked, all.size())), all.end());
  }
  std::size_t marked = 0;
};

TEST_F(Vkt9SecondHalf, HandOversToTheirGenerators) {
  struct Case {
    std::string code, program;
  };
  const Case cases[] = {{"EL", "VKVPX"}, {"EX", "VKV9"},  {"OF", "VKWAX"}, {"RR", "VKWCX"}, {"?R", "VKWCX"},
                        {"WR", "VKWDX"}, {"WS", "VKWKX"}, {"RS", "VKWLX"}, {"CF", "VKWBX"}};
  for (const Case& c : cases) {
    calls.clear();
    dispatch(st(c.code, "WNAME-FILE"));
    EXPECT_EQ(programs(), std::vector<std::string>{c.program}) << c.code;
  }
  // "?S" only names the file for the next "?G" (FILE-OPERAND): no SELECT
  // entry where the statement stands
  calls.clear();
  dispatch(st("?S", "WNAME-FILE"));
  EXPECT_TRUE(programs().empty());
  EXPECT_EQ(trimRight(lk().text(SELECT_NAME)), "ABXPR-FILE");
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

TEST_F(Vkt9SecondHalf, IdmsRouteAndRowsWhoseConditionDoesNotHold) {
  // the IDMS-DC map request has its family: its own line, no report
  lk().set(TP_MONITOR_OPTION, "IDMS. ");
  dispatch(st("SI", "EMP-SET"));
  const Lines expected{{12, "EMP-SET MAP"}};
  EXPECT_EQ(written(), expected);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
  // the conditions that do not hold: nothing, and no later row either
  // (SERVICE RELOAD is no statement of COBOL II)
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(DATABASE_OPTION, "VSAM.");
  lk().set(TP_MONITOR_OPTION, "BATCH.");
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  const std::size_t before = written().size();
  for (const char* code : {"RQ", "QO", "1P", "SR"}) dispatch(st(code, "ANY"));
  EXPECT_EQ(written().size(), before);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

TEST_F(Vkt9SecondHalf, RowsThatEndOrChangeTheCode) {
  // "QR" outside DL/I is "QE" and writes nothing
  dispatch(st("QR", "SEG-A"));
  EXPECT_EQ(lk().text(PREVIOUS_OP), "QE");
  // "B*" under CICS without terminal keys: nothing, and no later row
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  dispatch(st("B*", "FIELD-A"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
  // "MF" is no figurative move, and outside IDMS-DC it is reported
  dispatch(st("MF", "MAP-FIELD"));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  calls.clear();
  // with extended attributes: the MOVE of the attribute's value name
  lk().set(EXTENDED_ATTRIBUTES_SW, "X");
  dispatch(st("B*", "FIELD-A"));
  ASSERT_EQ(callsOf("VKV1").size(), 1u);
  EXPECT_EQ(callsOf("VKV1")[0].operand1, "BLINKS");
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
  // "MF" under IDMS: the map prefix, then the screen-attribute statement
  lk().set(TP_MONITOR_OPTION, "IDMS. ");
  dispatch(st("MF", "MAPAB-FIELD"));
  EXPECT_EQ(lk().text(GNAME_PREFIX), "MAPAB");
}

TEST_F(Vkt9SecondHalf, IcIsTranslatedAsNcAndNeverEndsTheSentence) {
  for (const char* code : {"IC", "NC", "OC"}) {
    lk().set(SENTENCE_END, ".");
    calls.clear();
    dispatch(st(code, "CUSTR", "= ORDRR"));
    EXPECT_TRUE(callsOf("VKVAX").empty()) << code;  // no figurative condition
  }
}

TEST_F(Vkt9SecondHalf, Convert) {
  struct Case {
    std::string code, item, length;
    Lines lines;
    std::string comment;
  };
  const Case cases[] = {
      {"C1", "IN-NAME", "80",
       {{12, "MOVE 0080 TO CONV-LENGTH"},
        {12, "MOVE IN-NAME TO CONV-WORK-TABLE"},
        {12, "MOVE 'A' TO CONV-TYPE-SW"},
        {12, "PERFORM X9-CONVERT"},
        {12, "MOVE CONV-WORK-TABLE TO IN-NAME."}},
       "CONVERT IN-NAME TO ASCII"},
      {"C3", "IN-NAME", "12345",
       {{12, "MOVE 1234 TO CONV-LENGTH"},
        {12, "MOVE IN-NAME TO CONV-WORK-TABLE"},
        {12, "MOVE 'E' TO CONV-TYPE-SW"},
        {12, "PERFORM X9-CONVERT"},
        {12, "MOVE CONV-WORK-TABLE TO IN-NAME."}},
       "CONVERT IN-NAME TO EBCDIC"},
      {"C4", "OUT-NAME", "WS-LEN",
       {{12, "MOVE WS-LEN TO CONV-LENGTH"},
        {12, "MOVE OUT-NAME TO CONV-WORK-TABLE"},
        {12, "MOVE 'U' TO CONV-TYPE-SW"},
        {12, "PERFORM X9-CONVERT"},
        {12, "MOVE CONV-WORK-TABLE TO OUT-NAME."}},
       "CONVERT OUT-NAME TO UPPERCASE EBCDIC"},
      {"C1", "IN-NAME", "8A",
       {{12, "MOVE 8A TO CONV-LENGTH"},
        {12, "MOVE IN-NAME TO CONV-WORK-TABLE"},
        {12, "MOVE 'A' TO CONV-TYPE-SW"},
        {12, "PERFORM X9-CONVERT"},
        {12, "MOVE CONV-WORK-TABLE TO IN-NAME."}},
       "CONVERT IN-NAME TO ASCII"},
      // without a length: the whole work table
      {"C4", "OUT-NAME", "",
       {{12, "MOVE CONV-WORK-SIZE TO CONV-LENGTH"},
        {12, "MOVE OUT-NAME TO CONV-WORK-TABLE"},
        {12, "MOVE 'U' TO CONV-TYPE-SW"},
        {12, "PERFORM X9-CONVERT"},
        {12, "MOVE CONV-WORK-TABLE TO OUT-NAME."}},
       "CONVERT OUT-NAME TO UPPERCASE EBCDIC"},
  };
  for (const Case& c : cases) {
    mark();
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(st(c.code, c.item, c.length));
    EXPECT_EQ(since(), c.lines) << c.code << c.length;
    ASSERT_EQ(callsOf("VKT1A").size(), 1u);
    EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, c.comment);
  }
  // inside an IF the move back keeps the sentence open
  mark();
  lk().set(SENTENCE_END, " ");
  dispatch(st("C1", "IN-NAME", "80"));
  EXPECT_EQ(since().back().second, "MOVE CONV-WORK-TABLE TO IN-NAME");
}

TEST_F(Vkt9SecondHalf, SetConditionsOpenABlock) {
  struct Case {
    std::string code, line;
  };
  const Case cases[] = {{"NY", "IF ORDERS IS NOT EMPTY"},
                        {"NR", "IF NOT ORDERS MEMBER"},
                        {std::string("I\x9b", 2), "IF ORDERS IS EMPTY"},
                        {"IY", "IF ORDERS = 'Y'"},
                        {"IR", "IF ORDERS MEMBER"}};
  for (const Case& c : cases) {
    mark();
    lk().set(SENTENCE_END, ".");
    lk().set(LINE_AREA_CODE, "2");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    dispatch(st(c.code, "ORDERS", "SECOND"));
    EXPECT_EQ(since(), (Lines{{12, c.line}})) << c.line;
    EXPECT_TRUE(lk().blank(SENTENCE_END));
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
    EXPECT_EQ(lk().text(CONDITION_DEPTH), "01");
    EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "01");
  }
}

TEST_F(Vkt9SecondHalf, IdmsRetrievalAndImsCheckpoints) {
  lk().set(SENTENCE_END, ".");
  dispatch(st("F$", "EMP-REC", "DEPT-EMP"));
  lk().set(SENTENCE_END, ".");
  dispatch(st("F$", "12      POINTER", "DEPT-EMP"));
  lk().set(SENTENCE_END, " ");
  dispatch(st("L$", "EMP-REC", "DEPT-EMP"));
  dispatch(st("L$", "00000007POINTER", "DEPT-EMP"));
  EXPECT_EQ(written(), (Lines{{12, "OBTAIN EMP-REC WITHIN DEPT-EMP."},
                              {12, "FIND 12 WITHIN DEPT-EMP."},
                              {12, "OBTAIN KEEP EMP-REC WITHIN DEPT-EMP"},
                              {12, "FIND KEEP 00000007 WITHIN DEPT-EMP"}}));
  // the IMS statements: under CICS nothing here
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  calls.clear();
  dispatch(st("1C"));
  EXPECT_TRUE(calls.empty());
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  dispatch(st("1C"));
  dispatch(st("1R"));
  dispatch(st("DO", "X9-RESTART"));
  dispatch(st("1B"));
  ASSERT_EQ(callsOf("VKV8").size(), 4u);
  EXPECT_EQ(callsOf("VKV8")[0].operand1, "X9-CHECKPOINT");
  EXPECT_EQ(callsOf("VKV8")[1].operand1, callsOf("VKV8")[2].operand1);
  EXPECT_EQ(callsOf("VKV8")[1].operand1, "X9-RESTART");
  EXPECT_EQ(callsOf("VKV8")[3].operand1, "X9-ROLLBACK");
  // "RB" under IMS outside IDMS: the stored block XP981, then on to VKVEX
  calls.clear();
  dispatch(st("RB"));
  ASSERT_EQ(programs(), (std::vector<std::string>{"VKX7", "VKVEX"}));
  EXPECT_EQ(calls[0].templateLine, "XP981");
}

TEST_F(Vkt9SecondHalf, ReceiveBlockByMonitorAndInstallation) {
  struct Case {
    std::string monitor, site, operand2, block;
  };
  const Case cases[] = {{"IMS.  ", "", "", "XT215"},
                        {"IMS.  ", "", "ABCDEF", "XT210"},
                        {"IMS.  ", "ALT-DLI-SITE.", "", "XU912"},
                        {"IMS.  ", "ALT-DLI-SITE.", "ABCDEF", "XU911"},
                        {"CICS. ", "", "ABCDEF", "XT217"}};
  lk().set(OPTION_DIGIT_1, "1");
  for (const Case& c : cases) {
    calls.clear();
    lk().set(TP_MONITOR_OPTION, c.monitor);
    lk().set(SITE_OPTION, c.site);
    dispatch(st("RD", "MSG-IN", c.operand2));
    ASSERT_EQ(programs(), (std::vector<std::string>{"VKX7", "VKT1B"})) << c.block;
    EXPECT_EQ(calls[0].templateLine, c.block);
    EXPECT_EQ(lk().text(HOLD_FIELD_MARK), padded("MSG-IN", 30));
  }
  EXPECT_EQ(lk().text(MISC_VALUE), "ABJDE");
  // batch: nothing, and no closing comment either
  calls.clear();
  lk().set(TP_MONITOR_OPTION, "BATCH.");
  dispatch(st("RD", "MSG-IN"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(Vkt9SecondHalf, SpListKeepsFifteenPairs) {
  lk().set(DATABASE_OPTION, "DL1.");
  // a blank line with no list open adds nothing
  lk().setNum(COMMENT_LINE_INDEX, 0);
  dispatch(st("  ", "NONE", "NONE"));
  EXPECT_EQ(lk().num(COMMENT_LINE_INDEX), 0);
  dispatch(st("SP", "SEGAA", "CODA"));
  for (int n = 1; n <= 20; ++n) {
    const std::string name = "SEG" + std::string(1, static_cast<char>('A' + n)) + "X";
    dispatch(st("  ", name, "C" + std::to_string(100 + n)));
  }
  EXPECT_TRUE(lk().is(SP_LIST_OPEN, "X"));
  std::string expected = "SEGAACODA";
  for (int n = 1; n <= 14; ++n)
    expected += "SEG" + std::string(1, static_cast<char>('A' + n)) + "X" + "C" + std::to_string(100 + n);
  EXPECT_EQ(lk().text(STATUS_LIST), expected);
  dispatch(st("RI", "PARTNER"));
  EXPECT_TRUE(lk().blank(SP_LIST_OPEN));
  // after a coded statement blank lines add nothing
  dispatch(st("  ", "LATER", "X"));
  EXPECT_EQ(lk().text(STATUS_LIST), expected);
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace vrx::test
