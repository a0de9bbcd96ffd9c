// The report line printer VKS2: page-overflow test, long spacing, line
// image, carriage control and spacing, the G-PUT perform and the line
// paragraph's end, as the requests it hands the statement generator and
// the two lines it puts itself.
#include "common/design_key.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

class LinePrint : public LineWritersTest {
 protected:
  LinePrint() {
    lk().set(HNAME_PREFIX, "ABHR1");
    lk().set(ENAME_PREFIX, "ABER1");
    lk().set(FNAME_PREFIX, "ABFR1");
    lk().set(RNAME_PREFIX, "ABHR1");
    lk().set(REPORT_HEAD_SW, 'X');
    design.write(lk());
  }
  // One line: its type, id, LINE-CONTROL and image count.
  std::vector<std::string> print(char type, std::string_view id, std::string_view control, int images = 1) {
    lk().set(LINE_TYPE_CODE, type);
    lk().set(LINE_ID, id);
    lk().set(LINE_CONTROL, control);
    lk().setNum(LINE_IMAGE_COUNT, images);
    lk().set(FOOTING_LINE_NUMBER, "003");
    CallRecorder recorder({"VKVXY", "VKX7"});
    callProgram("VKS2");
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) {
      if (c.program == "VKX7") {
        out.push_back("VKX7 " + std::string(trimRight(c.requestCode)));
        continue;
      }
      std::string s = isBlank(c.slot1) ? std::string(trimRight(c.records->linkage().text(STATEMENT_LINE)))
                                       : std::string(trimRight(c.templateLine)) + " [" +
                                             std::string(trimRight(c.slot1)) + "]";
      if (s.starts_with("DO") && !isBlank(c.qualifier)) s += " @" + std::string(trimRight(c.qualifier));
      out.push_back(s);
    }
    return out;
  }
  // The lines put directly, without their leading blanks.
  std::vector<std::string> direct() {
    std::vector<std::string> out;
    for (const std::string& t : texts()) out.push_back(std::string(trim(t)));
    return out;
  }
  static std::string req(std::string_view first, std::string_view second) {
    return padded(first, 32) + std::string(second);
  }
};

TEST_F(LinePrint, NewPageWithBlankSpacing) {
  const std::vector<std::string> got = print('D', "01", "1");
  EXPECT_EQ(got, (std::vector<std::string>{req("M ENAME-#-##", "FNAME-PRINT-DATA") + " [D01]",
                                           req("M !F!", "FNAME-CC"), "DOG-PUT @ABHR1", "PGH-ABHR1-D-01-END"}));
  EXPECT_EQ(direct(), (std::vector<std::string>{"IF (ABFR1-LINE-CTR + 1) GREATER ABFR1-PAGE-SIZE",
                                                "PERFORM H-HEAD-ABHR1."}));
  EXPECT_TRUE(lk().blank(LINE_CONTROL));
  EXPECT_EQ(lk().text(LINE_IMAGE_COUNT), "000");
  EXPECT_TRUE(lk().blank(STATEMENT_TARGET));
}

TEST_F(LinePrint, LongSpacingBeforeTheLine) {
  const std::vector<std::string> got = print('D', "02", " 52");
  EXPECT_EQ(got, (std::vector<std::string>{"M#FNAME-CNT-SPACES-CTL [4]", "VKX7 XP204",
                                           req("M ENAME-#-##", "FNAME-PRINT-DATA") + " [D02]",
                                           "M#FNAME-CCN [1]", "M#FNAME-SPACE-AFTER [2]", "DOG-PUT @ABHR1",
                                           "PGH-ABHR1-D-02-END"}));
  EXPECT_EQ(direct().front(), "IF (ABFR1-LINE-CTR + 4) GREATER ABFR1-PAGE-SIZE");
  EXPECT_EQ(lk().ch(keyType(JLGAD_KEY)), 'F');  // XP204 reads the report's records
}

TEST_F(LinePrint, SpacingDigits) {
  struct Case {
    const char* control;
    const char* overflow;
    const char* carriage;
  };
  const Case cases[] = {{" 0", "1", "M#FNAME-CCN [0]"},
                        {" 2", "2", "M#FNAME-CCN [2]"},
                        {" 3", "3", "M#FNAME-CCN [3]"},
                        {" X", "1", "M#FNAME-CCN [1]"}};
  for (const Case& c : cases) {
    const std::vector<std::string> got = print('F', "F ", c.control);
    EXPECT_NE(std::find(got.begin(), got.end(), c.carriage), got.end()) << c.control;
    EXPECT_EQ(lk().text(TRAN_COUNT_DIGIT), c.overflow) << c.control;  // LEVEL-INDEX
  }
}

TEST_F(LinePrint, HeadingLineHasNoOverflowTest) {
  const std::vector<std::string> got = print('H', "1 ", "1 H");
  EXPECT_EQ(got, (std::vector<std::string>{req("M ENAME-#-##", "FNAME-PRINT-DATA") + " [H1]",
                                           req("M !F!", "FNAME-CC"), "DOG-PUT @ABHR1", "PGH-ABHR1-H-1-END",
                                           req("M !H!", "FNAME-OP-CODE")}));
  EXPECT_TRUE(direct().empty());
}

TEST_F(LinePrint, ReportWithoutHeadingLines) {
  lk().clear(REPORT_HEAD_SW);
  print('D', "01", " 1");
  print('F', "F ", " 1");
  EXPECT_TRUE(direct().empty());
}

// A line without image records is not printed; the sentence of its field
// moves ends (a period line) before its paragraph end.
TEST_F(LinePrint, LineWithoutImageEndsItsSentenceAndParagraph) {
  EXPECT_EQ(print('D', "01", " 1", 0), (std::vector<std::string>{"PGH-ABHR1-D-01-END"}));
  EXPECT_EQ(direct(), (std::vector<std::string>{"."}));
}

TEST_F(LinePrint, FootingLineNames) {
  const std::vector<std::string> got = print('F', "F ", " 1");
  EXPECT_EQ(got, (std::vector<std::string>{req("M ABER1-F-003", "FNAME-PRINT-DATA"), "M#FNAME-CCN [1]",
                                           "DOG-PUT @ABHR1", "PGH-ABHR1-F-003-END"}));
}

// A line whose design gives no control characters is printed single
// spaced and its paragraph ended; only a blank LINE-ID means no open line.
TEST_F(LinePrint, BlankLineControlPrintsSingleSpaced) {
  EXPECT_EQ(print('D', "01", ""),
            (std::vector<std::string>{req("M ENAME-#-##", "FNAME-PRINT-DATA") + " [D01]", "M#FNAME-CCN [1]",
                                      "DOG-PUT @ABHR1", "PGH-ABHR1-D-01-END"}));
  EXPECT_TRUE(lk().blank(LINE_ID)) << "closed";
  EXPECT_EQ(lk().text(LINE_IMAGE_COUNT), "000");
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "000");  // LINE-POSITION
}

TEST_F(LinePrint, BlankLineIdClosesNothing) {
  EXPECT_TRUE(print('D', "  ", " 1").empty());
  EXPECT_TRUE(lk().blank(LINE_CONTROL));
  EXPECT_EQ(lk().text(LINE_IMAGE_COUNT), "000");
}

}  // namespace
}  // namespace vrx::test
