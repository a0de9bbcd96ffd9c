// VKX7 and VKVXY: MOVE, the arithmetic statements and the conditions whose
// operands go on in continuation lines.
#include <algorithm>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class ContinuedLists : public StmtGenTest {
 protected:
  ContinuedLists() {
    lk().set(WNAME_PREFIX, "CUSTW");
    lk().set(CNAME_PREFIX, "CUSTC");
  }
  // The lines of one block, generated.
  void block(const std::vector<std::string>& lines) {
    blocks({{"XP500", lines}});
    generateBlock("XP500");
  }
};

TEST_F(ContinuedLists, MoveToEachOperandOfTheList) {
  block({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B"), statementLine("", "CUSTM-C")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A", "TO CUSTM-B", "TO CUSTM-C."}));
  EXPECT_EQ(firstColumn(source()[1]), 12u);
  EXPECT_TRUE(lk().blank(STATEMENT_DONE_SW));
  EXPECT_TRUE(lk().is(PREVIOUS_OP, "M "));
}

// Inside a condition the statement loop's look-ahead has read the line after
// a procedure statement (VKV0B, then VKV0C) before VKVXY takes the
// statement. The check for a continuation line finds that line in JLJAD's
// area; every record ends as when the check makes its own requests, which
// it does under a language the reader has no conversion for.
TEST_F(ContinuedLists, TheLineTheLookAheadReadEndsTheCheckAsItsOwnReadWould) {
  lk().set(IT_NAME, "CUSTM-IT");
  const std::string statementText = statementLine("M", "CUSTM-A", "CUSTM-B");
  struct Case {
    int sequence;  // the statement's; the line after it is the next
    std::string next;
    Lines written;
  };
  const Case cases[] = {
      {10, statementLine("+", "1", "CUSTM-COUNT"), {"MOVE CUSTM-A TO CUSTM-B"}},
      {20, statementLine("M", "WNAME-A", "IT"), {"MOVE CUSTM-A TO CUSTM-B"}},
      {30, statementLine("", "CUSTM-C"), {"MOVE CUSTM-A", "CUSTM-B", "TO CUSTM-C"}},
  };
  std::vector<std::string> design;
  for (const Case& c : cases) {
    design.push_back(designRecord(designKey('M', "PROG1", "X3", c.sequence), statementText));
    design.push_back(designRecord(designKey('M', "PROG1", "X3", c.sequence + 1), c.next));
    design.push_back(designRecord(designKey('M', "PROG1", "X3", c.sequence + 2), statementLine("E-")));
  }
  writeDesign("JLJAB.FIL", design);
  auto lookAheadThenStatement = [&](const Case& c, std::string_view language) {
    lk().set(LANGUAGE_WORD, language);
    lk().set(JLGAB_RECORD, designRecord(designKey('M', "PROG1", "X3", c.sequence), statementText));
    lk().set(RECORD_SOURCE_CODE, 'B');
    callProgram("VKV0B");
    callProgram("VKV0C");
    lk().set(CONDITION_DEPTH, "01");
    statement(statementText, ' ');
  };
  // The source and JLJAD are opened first, so that a run begun again from
  // the records kept goes on with them.
  lk().set(TEMPLATE_LINE, "CONTINUE");
  vkio("PJLGAZ");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 0), "GJLGAD");
  Lines expected{"CONTINUE"};
  for (const Case& c : cases) {
    const GenRecords before = records;
    lookAheadThenStatement(c, "NORWEGIAN");
    GenRecords byRequests = records;
    byRequests.linkage().set(LANGUAGE_WORD, "ENGLISH");
    records = before;
    lookAheadThenStatement(c, "ENGLISH");
    for (uint8_t n = 1; n <= 12; ++n) {
      const Area mine = records.record(Rec{n}), theirs = byRequests.record(Rec{n});
      EXPECT_TRUE(std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end()))
          << "record " << int{n} << " after statement " << c.sequence;
    }
    // Both runs wrote their lines.
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    expected.insert(expected.end(), c.written.begin(), c.written.end());
  }
  EXPECT_EQ(texts(), expected);
}

TEST_F(ContinuedLists, DivideGivingARoundedResultAndTheRemainder) {
  block({statementLine("/", "CUSTM-A"), statementLine("", "CUSTM-R")});
  EXPECT_EQ(texts(), (Lines{"DIVIDE CUSTM-A", "INTO CUSTM-R", "GIVING CUSTM-R ROUNDED", "REMAINDER CUSTW-REMAINDER."}));
}

// A line with a code after the statement leaves it to its verb generator;
// that line is then generated once, in its place.
TEST_F(ContinuedLists, AStatementWithoutContinuationGoesTheOrdinaryWay) {
  block({statementLine("M", "CUSTM-A", "CUSTM-B"), statementLine("M", "CUSTM-C", "CUSTM-D")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-A TO CUSTM-B.", "MOVE CUSTM-C TO CUSTM-D."}));
}

TEST_F(ContinuedLists, AConditionWithAListOpensOneLevel) {
  lk().set(SENTENCE_END, ' ');
  lk().set(BLOCK_GENERATION_SW, 'T');
  lk().set(RECORD_SOURCE_CODE, 'T');
  blocks({{"XP500", {statementLine("IF", "CUSTM-A", "EQCUSTM-B"), statementLine("", "CUSTM-C")}}});
  // The IF alone is given to VKVXY, positioned on its block line as VKX7 is.
  lk().set(MEMBER_NAME, "XP500");
  lk().set(JLGAT_KEY, designKey('1', "XP500", "A3", 0));
  lk().set(JLGAT_START_SW, '1');
  vkio("GJLGAT");
  lk().set(JLGAT_START_SW, 'N');
  lk().move(JLGAT_ALT_KEY, JLGAT_RECORD_KEY);
  lk().set(CONDITION_DEPTH, "00");
  lk().set(CONDITION_DEPTH_2, "00");
  statement(statementLine("IF", "CUSTM-A", "EQCUSTM-B"), ' ');
  const Lines lines = texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("IF CUSTM-A", 0), 0u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "01"));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH_2, "01"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
}

TEST_F(ContinuedLists, IndentationStopsAtSeven) {
  lk().set(LINE_AREA_CODE, '7');
  block({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B", "CUSTM-X"), statementLine("", "CUSTM-C")});
  for (const std::string& line : source()) EXPECT_LE(firstColumn(line), 12u + 4 * 6) << line;
  EXPECT_LE(lk().ch(LINE_AREA_CODE), '7');
}

TEST_F(ContinuedLists, ScreenAttributesUnderIspf) {
  lk().set(TP_MONITOR_OPTION, "ISPF.");
  block({statementLine("M", "DFHBMPRF", "CUSTC-FIELD-A"), statementLine("", "CUSTC-FIELD-B"),
         statementLine("M", "LOW-VALUES", "CUSTC-MAP"), statementLine("", "CUSTC-MAP2")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTW-NORMAL-PROT", "CUSTC-FIELD-A", "TO CUSTC-FIELD-B.",
                            "PERFORM G-RESET-CUSTC.", "PERFORM G-CLEAR-CUSTC."}));
}

// The main procedure: the statement's continuation lines are the blank-coded
// lines after it.
TEST_F(ContinuedLists, MainProcedureStatementWithItsList) {
  procedure({statementLine("M", "CUSTM-A"), statementLine("", "CUSTM-B"), statementLine("", "CUSTM-C")});
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"MOVE CUSTM-A", "TO CUSTM-B", "TO CUSTM-C."}));
}

// Report heading and footing lines: VKV0C hands each line it reads to
// VKVXZA, and the list gives every continuation operand 2 to VKVXZA ("2")
// before the line is built.
class ReportLineLists : public ContinuedLists {
 protected:
  ReportLineLists() : files(dir) {
    lk().set(HNAME_PREFIX, "ABHR1");
    lk().set(FNAME_PREFIX, "ABFR1");
    files.dictionary("ABHR1-TOTAL", "N07", {}, {}, 'H');
    files.dictionary("ABHR1-PAGE-CTR", "N05", {}, {}, 'H');
  }
  // The statements of a report line, each read from JLJAD first as the
  // report generator's feeder hands them to VKVXY.
  void reportLine(char lineKind, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) files.design('F', "ABHR1", "X3", i, lines[i]);
    files.write(lk());
    lk().set(SCREEN_TEXT_SW, lineKind);  // REPORT-LINE-KIND
    setDesignKey(lk(), JLGAD_KEY, 'F', "ABHR1", "X3", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    lk().set(RECORD_SOURCE_CODE, 'D');
    lk().set(BLOCK_GENERATION_SW, 'D');
    statement(std::string(lk().text(JLGAD_TEXT).substr(0, 64)));
  }
  DesignFiles files;
};

TEST_F(ReportLineLists, HeadingOperandsTakeTheLineCopyAndTheRegistersKeepTheirNames) {
  reportLine('H', {statementLine("M", "WNAME-COUNT"), statementLine("", "FNAME-TOTAL"),
                   statementLine("", "FNAME-PAGE-CTR"), statementLine("M", "WNAME-A", "WNAME-B")});
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTW-COUNT", "TO ABFR1-TOTAL-H", "TO ABFR1-PAGE-CTR."}));
}

TEST_F(ReportLineLists, EachContinuationOperandTwoGoesToTheRegisterStep) {
  struct Case {
    char lineKind;
    bool handed;
  };
  for (const Case c : {Case{'H', true}, Case{'F', true}, Case{' ', false}}) {
    CallRecorder recorder({"VKVXZA"});
    reportLine(c.lineKind, {statementLine("M", "WNAME-COUNT"), statementLine("", "FNAME-TOTAL", "WNAME-X"),
                            statementLine("", "FNAME-SUM")});
    std::vector<std::string> handed;
    for (const RecordedCall& call : recorder.callsOf("VKVXZA"))
      if (call.records->linkage().ch(REQUEST_CHAR_7) == '2')
        handed.push_back(std::string(trimRight(call.records->linkage().text(SUBST_WORD))));
    EXPECT_EQ(handed, c.handed ? Lines({"CUSTW-X", ""}) : Lines{}) << c.lineKind;
  }
}

}  // namespace
}  // namespace vrx::test
