// EVALUATE, WHEN and END-EVALUATE: subject and object continuation lines,
// the levels of nested EVALUATEs and their WHENs, the sentence end of the
// outermost EVALUATE, and the attention-key form under CICS and IMS.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Evaluate : public Vkt9Block {
 protected:
  // Starts each test outside any IF with a period pending, so the first EVALUATE is an outermost
  // one that has a sentence end to take over.
  Vkt9Evaluate() {
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
  }
};

TEST_F(Vkt9Evaluate, NestedEvaluatesWithContinuationLines) {
  // The records are numbered from 0, and the dispatch calls below address them by that number.
  // Record 13, the PG, is loaded as the statement after the last END-EVALUATE but is not
  // dispatched in this test.
  statements({st("EV", "A-FIELD", "GT"), st("  ", "B-FIELD"), st("WN", "TRUE"), st("CT"), st("WN", "OTHER"),
              st("EV", "C-CODE"), st("WN", "1", "THRU"), st("  ", "5"), st("CT"), st("WN", "OTHER"), st("CT"),
              st("EE"), st("EE"), st("PG", "0200")});
  // The end index is exclusive: records 0 to 5 run, up to and including the nested EV of C-CODE,
  // which is why the depth is 02 afterwards.
  dispatchAll(0, 6);
  // the outermost EVALUATE took the sentence end over
  EXPECT_EQ(lk().text(SENTENCE_END), " ");
  EXPECT_EQ(lk().text(EVALUATE_DEPTH), "02");
  dispatchAll(6, 12);
  // the inner END-EVALUATE leaves the sentence end alone
  EXPECT_EQ(lk().text(SENTENCE_END), " ");
  EXPECT_EQ(lk().text(EVALUATE_DEPTH), "01");
  // The switch outlives the inner END-EVALUATE, since the outer EVALUATE is still open; only the
  // outermost one clears it below.
  EXPECT_EQ(lk().text(AREA_OVERRIDE_SW), "X");
  // Closing the outermost EVALUATE gives back the period taken at its start, so the period lands
  // on this END-EVALUATE, and the area code returns to 2, which is column 12.
  dispatchRecord(12);
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_EQ(lk().text(EVALUATE_DEPTH), "00");
  EXPECT_TRUE(lk().blank(AREA_OVERRIDE_SW));
  // Each level is four columns: EVALUATE at 12, its WHEN at 16, the statements below at 20, where
  // the nested EVALUATE starts and puts its own WHEN at 24. The second subject stands at 21, which
  // is 12 plus the nine characters of "EVALUATE ", directly under A-FIELD.
  EXPECT_EQ(written(), (Lines{{12, "EVALUATE A-FIELD GREATER"},
                              {21, "B-FIELD"},
                              {16, "WHEN TRUE"},
                              {20, "CONTINUE"},
                              {16, "WHEN OTHER"},
                              {20, "EVALUATE C-CODE"},
                              {24, "WHEN 1 THRU"},
                              // the put-line request indents no deeper than column 24
                              {25, "5"},
                              {24, "CONTINUE"},
                              {24, "WHEN OTHER"},
                              {24, "CONTINUE"},
                              {20, "END-EVALUATE"},
                              {12, "END-EVALUATE."}}));
  EXPECT_TRUE(compiles("       01  A-FIELD PIC 9.\n       01  B-FIELD PIC 9.\n       01  C-CODE PIC 9.\n"));
}

TEST_F(Vkt9Evaluate, WhenLevelStopsAtNine) {
  statements({st("EV", "A-FIELD")});
  // Starting at level 8 puts the first WHEN at 9, the highest single digit. The nine that follow
  // must neither raise the level nor wrap it.
  lk().set(LINE_AREA_CODE, "8");
  dispatchRecord(0);
  for (int i = 0; i < 10; ++i) {
    dispatch(st("WN", std::to_string(i)));
    EXPECT_EQ(lk().text(AREA_OVERRIDE_CODE), "9") << i;  // SAVED-EVALUATE-LEVEL
  }
  // One EVALUATE line and ten WHEN lines: reaching the limit does not suppress output.
  EXPECT_EQ(written().size(), 11u);
}

TEST_F(Vkt9Evaluate, AttentionKeyUnderCics) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  statements({st("EV", "PFKEY"), st("WN", "PF5"), st("CT"), st("WN", "PF12"), st("  ", "CLEAR"), st("CT"),
              st("WN", "ENTER"), st("  ", "OR", "PA1"), st("CT"), st("EE"), st("PG", "0200")});
  dispatchAll();
  // The subject PFKEY becomes EIBAID and each key gets the prefix DFH. In the line with OR the
  // connector stays as it is and only the second operand, PA1, is translated.
  EXPECT_EQ(written(), (Lines{{12, "EVALUATE EIBAID"},
                              {16, "WHEN DFHPF5"},
                              {20, "CONTINUE"},
                              {16, "WHEN DFHPF12"},
                              {16, "DFHCLEAR"},  // a further WHEN object: at its WHEN's indentation
                              {20, "CONTINUE"},
                              {16, "WHEN DFHENTER"},
                              {16, "OR DFHPA1"},
                              {20, "CONTINUE"},
                              {12, "END-EVALUATE."}}));
}

TEST_F(Vkt9Evaluate, AttentionKeyUnderIms) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  statements({st("EV", "PFKEY"), st("WN", "PF5"), st("CT"), st("WN", "ENTER"), st("CT"), st("EE"),
              st("PG", "0200")});
  dispatchAll();
  // IMS needs two subjects, a delimiter test and the key number, so each WHEN must supply two
  // objects joined by ALSO. PF5 gives TRUE and the two-digit '05'; ENTER gives FALSE ALSO ANY,
  // because without the delimiter the number does not matter.
  EXPECT_EQ(written(), (Lines{{12, "EVALUATE ABXPR-NSA-PFK-DELIM = '|?'"},
                              {21, "ALSO ABXPR-NSA-PFK-NO"},
                              {16, "WHEN TRUE ALSO '05'"},
                              {20, "CONTINUE"},
                              {16, "WHEN FALSE ALSO ANY"},
                              {20, "CONTINUE"},
                              {12, "END-EVALUATE."}}));
  EXPECT_TRUE(compiles("       01  ABXPR-NSA-PFK-DELIM PIC XX.\n       01  ABXPR-NSA-PFK-NO PIC XX.\n"));
}

TEST_F(Vkt9Evaluate, ClearOrPaKeyUnderImsIsADesignError) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  // No END-EVALUATE is dispatched between the keys, so the second EVALUATE is nested in the first.
  for (const char* key : {"CLEAR", "PA2"}) {
    dispatch(st("EV", "PFKEY"));
    dispatch(st("WN", key));
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
    // Reset so that the second key has to raise 4000 by itself.
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
  }
  const Lines evaluate{{12, "EVALUATE ABXPR-NSA-PFK-DELIM = '|?'"}, {21, "ALSO ABXPR-NSA-PFK-NO"}};
  // These lines take the place of the WHEN, which is not written.
  const Lines error{{12, "FORCED COBOL ERROR"}, {12, "CLEAR OR PA KEY CODED IN IMS PROGRAM"},
                    {12, "CHECK EVALUATE SYNTAX"}};
  Lines expected = evaluate;
  expected.insert(expected.end(), error.begin(), error.end());
  // the nested EVALUATE is written at the WHEN's level
  expected.push_back({12, "EVALUATE ABXPR-NSA-PFK-DELIM = '|?'"});
  expected.push_back({21, "ALSO ABXPR-NSA-PFK-NO"});
  expected.insert(expected.end(), error.begin(), error.end());
  EXPECT_EQ(written(), expected);
}

TEST_F(Vkt9Evaluate, KeyAsSecondOperandOfAWhenLine) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  dispatch(st("EV", "PFKEY"));
  dispatch(st("WN", "PF1"));
  dispatch(st("  ", "PFKEY", "PF5"));
  // The work field holds four characters, so PF5 is padded with one blank.
  EXPECT_EQ(lk().text(KEY_WORK), "PF5 ");
  const Lines all = written();
  // Only the second operand is translated; PFKEY in the first is written unchanged, and the line
  // stands at its WHEN's column 16.
  EXPECT_EQ(all.back(), (std::pair<std::size_t, std::string>{16, "PFKEY TRUE ALSO '05'"}));
}

// Outside IMS a key is named as the CICS attention identifier names it,
// under every monitor; the statements under a key line stand one level
// deeper than it.
TEST_F(Vkt9Evaluate, KeysTakeTheirAttentionNamesOutsideIms) {
  struct Case {
    const char* monitor;
    std::vector<std::string> statements;
    Lines lines;  // between the EVALUATE and its END-EVALUATE
  };
  // PFCLEAR shows that a leading PF is dropped before CLEAR: the result is DFHCLEAR, not
  // DFHPFCLEAR.
  const Case cases[] = {
      {"BATCH.", {st("WN", "PF3"), st("CT")}, {{16, "WHEN DFHPF3"}, {20, "CONTINUE"}}},
      {"ISPF. ", {st("WN", "PA2"), st("CT")}, {{16, "WHEN DFHPA2"}, {20, "CONTINUE"}}},
      {"IDMS. ", {st("WN", "PFCLEAR"), st("CT")}, {{16, "WHEN DFHCLEAR"}, {20, "CONTINUE"}}},
      {"BATCH.", {st("WN", "PF1"), st("  ", "PF12"), st("CT")}, {{16, "WHEN DFHPF1"}, {16, "DFHPF12"}, {20, "CONTINUE"}}},
      {"CICS. ",
       {st("WN", "PF1"), st("  ", "PFKEY", "PF12"), st("CT")},
       {{16, "WHEN DFHPF1"}, {16, "PFKEY DFHPF12"}, {20, "CONTINUE"}}},
  };
  Lines expected;
  for (const Case& c : cases) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    // The subject is an ordinary name, not PFKEY, so the cases show that key names in a WHEN are
    // translated whatever the subject is.
    dispatch(st("EV", "A-KEY"));
    for (const std::string& statement : c.statements) dispatch(statement);
    // Closes the outermost EVALUATE and so restores the starting level; without it the next case
    // would be nested and its WHEN would miss column 16.
    dispatch(st("EE"));
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  Lines lines;
  // The output of all cases accumulates, so it is compared once after the loop, without the
  // EVALUATE and END-EVALUATE lines that frame each case.
  for (const auto& line : written())
    if (!line.second.starts_with("EVALUATE") && !line.second.starts_with("END-EVALUATE")) lines.push_back(line);
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace vrx::test
