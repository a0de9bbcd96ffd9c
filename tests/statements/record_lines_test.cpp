// The record definition line (VKT4, VKT4A) and the COPY lines (VKRIX,
// VKT4B).
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// GoogleTest builds a new fixture for each TEST_F, so the name and option digit stored here are
// the starting state of every test below. A test that wants another digit overwrites it.
class RecordLines : public LineWritersTest {
 protected:
  RecordLines() {
    lk().set(W_TEST_NAME, "ABWRK");  // RECORD-PREFIX
    lk().set(OPTION_DIGIT_1, "4");   // no pending comments in the way
  }
};

// Runs one program per case from a clean state and checks the single line it writes, then the
// fields it must leave behind for the next statement.
TEST_F(RecordLines, RecordLineForms) {
  struct Case {
    const char* name;
    std::function<void(const GenLinkage&)> setUp;
    const char* program;
    const char* expected;  // from column 8
  };
  const Case cases[] = {
      {"prefix", [](const GenLinkage&) {}, "VKT4", "01  ABWRK."},
      {"family word", [](const GenLinkage& l) { l.set(W_TEST_NAME, "JNAME"); l.set(JNAME_PREFIX, "ABJFL"); },
       "VKT4", "01  ABJFL."},
      {"external", [](const GenLinkage& l) { l.set(EXTERNAL_SW, "Y"); }, "VKT4", "01  ABWRK IS EXTERNAL."},
      {"clause", [](const GenLinkage& l) { l.set(RECORD_CLAUSE, "REDEFINES ABOLD"); }, "VKT4",
       "01  ABWRK REDEFINES ABOLD."},
      {"full name",
       [](const GenLinkage& l) { l.set(TEMPLATE_LINE, "%-R"); l.set(OPERAND_SLOT_1, "ABWRK"); }, "VKT4A",
       "01  ABWRK-R."},
  };
  for (const Case& c : cases) {
    loader::resetInstances();
    // The reset takes the constructor's values with it, so the name and digit are stored again
    // before the case adds its own fields.
    records.reset();
    lk().set(W_TEST_NAME, "ABWRK");
    lk().set(OPTION_DIGIT_1, "4");
    // Must come after the reset, because its constructor stores the source path in the same
    // linkage.
    GeneratedSource src(dir, lk());
    c.setUp(lk());
    callProgram(c.program);
    const std::vector<SourceLine> got = src.lines(lk());
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].firstColumn(), 8u) << c.name;
    // text() starts at column 7, so a line whose first character is in column 8 has one blank in
    // front of the expected words.
    EXPECT_EQ(got[0].text(), std::string(" ") + c.expected) << c.name;
    EXPECT_TRUE(lk().blank(FULL_NAME_SW)) << c.name;
    EXPECT_TRUE(lk().blank(RECORD_CLAUSE)) << c.name;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2") << c.name;
  }
}

// The two calls share one state and one output with no reset between them. Together they give
// three lines; the test checks the joined output and does not fix which call writes which line.
TEST_F(RecordLines, PseudoConversationRecords) {
  lk().set(W_QUALIFY_OFF_SW, "X");  // name mode
  lk().set(ACCESS_KIND, "TP");
  lk().set(OPERAND_SLOT_1, "ABWRK");
  lk().set(TEMPLATE_LINE, "%");
  callProgram("VKT4");
  lk().set(OPERAND_SLOT_1, "ABWRK-PSEUDO-FIELDS");
  lk().set(TEMPLATE_LINE, "%");
  callProgram("VKT4A");
  EXPECT_EQ(texts(), (std::vector<std::string>{" 01  ABWRK-C30.", "     02  ABWRK.", "     02  ABWRK-PSEUDO-FIELDS."}));
}

TEST_F(RecordLines, LengthCommentCountsEachRecordOnce) {
  for (const char* kind : {"SEQ", "APPC"}) {
    // The records are not reset here, so the ABWRK stored by the constructor serves both access
    // kinds. Both rounds write to the same path, and the eight expected lines hold if the second
    // round starts the file anew.
    loader::resetInstances();
    GeneratedSource src(dir, lk());
    lk().set(OPTION_DIGIT_1, "0");
    lk().set(VERB_COUNT_SW, "T");  // alias LENGTH-COMMENT-SW
    lk().set(ACCESS_KIND, kind);
    lk().setNum(CUMULATIVE_LENGTH, 100);
    lk().setNum(ITEM_LENGTH, 80);
    callProgram("VKT4");
    // The first call adds 80 to 100 and shows 180. The length has to be set again for the second
    // call, which adds 20 and shows 200; the final zero check shows that a length is used up once
    // counted.
    lk().setNum(ITEM_LENGTH, 20);
    callProgram("VKT4");
    std::vector<std::string> got;
    for (const SourceLine& l : src.lines(lk())) got.push_back(std::string(trimRight(l.columns(7, 72))));
    EXPECT_EQ(got, (std::vector<std::string>{
                       " 01  ABWRK.", boxRule('*'), boxText("     80 BYTES -     180 CUMULATIVE"), boxRule('*'),
                       " 01  ABWRK.", boxRule('*'), boxText("     20 BYTES -     200 CUMULATIVE"), boxRule('*')}))
        << kind;
    EXPECT_EQ(lk().num(CUMULATIVE_LENGTH), 200) << kind;
    EXPECT_EQ(lk().num(ITEM_LENGTH), 0) << kind;
  }
}

TEST_F(RecordLines, RunningTotalPastSevenDigitsKeepsItsLowDigits) {
  // Never read back: it is built because its constructor puts the source path, and a print path if
  // that is blank, into the linkage.
  GeneratedSource src(dir, lk());
  lk().set(ACCESS_KIND, "APPC");
  lk().setNum(CUMULATIVE_LENGTH, 9'999'990);
  lk().setNum(ITEM_LENGTH, 25);
  callProgram("VKT4");
  // 9,999,990 + 25 is 10,000,015; the leading 1 does not fit in seven digits, which leaves
  // 0000015.
  EXPECT_EQ(lk().num(CUMULATIVE_LENGTH), 15);
}

// Three C5 records are followed in key order by a C6 record, so the walk has to stop on the change
// of kind and not at the end of the file.
TEST_F(RecordLines, CopyLinesForAGroup) {
  for (int n = 1; n <= 3; ++n) design.design('M', "ABXPROG", "C5", n - 1, "MEMBER" + std::to_string(n));
  design.design('M', "ABXPROG", "C6", 0, "NOT A MEMBER");
  design.write(lk());
  lk().set(JLGAD_KEY, designKeyOf('M', "ABXPROG", "C5", 0));
  lk().set(JLGAD_START_SW, "1");
  // Reads the first record of the group before the program runs. VKRIX starts from this current
  // record, and the found switch stays blank until a read leaves the group.
  vkio("GJLGAD");
  ASSERT_TRUE(lk().blank(JLGAD_FOUND_SW));
  callProgram("VKRIX");
  EXPECT_FALSE(lk().blank(JLGAD_FOUND_SW));
  const std::vector<SourceLine> got = lines();
  ASSERT_EQ(got.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(got[n].firstColumn(), 12u);
    EXPECT_EQ(got[n].text(), "     COPY 'MEMBER" + std::to_string(n + 1) + "'.");
  }
}

TEST_F(RecordLines, CopyMemberFormByOption) {
  struct Case {
    const char* option;
    const char* kind;
    const char* templ;
    const char* slot1;
  };
  const Case cases[] = {{"PER", "SEQ", "~~~~COPY %.", "ABMEMBER"},
                        {"PER", "LINK01", "COPY ABMEMBER.", ""},
                        {"   ", "SEQ", "COPY ABMEMBER.", ""}};
  for (const Case& c : cases) {
    lk().set(PERIOD_OPTION, c.option);
    lk().set(ACCESS_KIND, c.kind);
    lk().set(COPY_MEMBER_NAME, "ABMEMBER");
    callProgram("VKT4B");
    // Whole padded fields are compared, so leftovers show. Nothing is cleared between cases: the
    // first leaves ABMEMBER in slot 1 and the second expects that slot blank.
    EXPECT_EQ(lk().text(TEMPLATE_LINE), padded(c.templ, 132)) << c.option << c.kind;
    EXPECT_EQ(lk().text(OPERAND_SLOT_1), padded(c.slot1, 72)) << c.option << c.kind;
    EXPECT_TRUE(lk().blank(OPERAND_SLOT_2));
  }
  // The caller's put makes the first form four blanks and the COPY line.
  lk().set(PERIOD_OPTION, "PER");
  lk().set(ACCESS_KIND, "SEQ");
  callProgram("VKT4B");
  lk().set(LINE_AREA_CODE, "2");
  vkio("PJLGAZ");
  // Nine blanks from column 7 put COPY in column 16, four past the column 12 seen in
  // CopyLinesForAGroup.
  EXPECT_EQ(texts(), (std::vector<std::string>{"         COPY ABMEMBER."}));
}

}  // namespace
}  // namespace vrx::test
