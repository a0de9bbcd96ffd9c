// The statements of a report line's close (VKS2) and of an object's close
// count (VKU2), written through the statement generator and the put-line
// function, pass the compiler's syntax check inside a small program that
// defines the report's print fields and paragraphs and the display routine
// (XX-DISPLAY, X1-DISPLAY) as a generated program does; the close-count
// message keeps its six blanks.
#include <fstream>

#include "platform/process/process.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

class ReportLineCobc : public LineWritersTest {
 protected:
  ReportLineCobc() {
    lk().set(HNAME_PREFIX, "ABHR1");
    lk().set(ENAME_PREFIX, "ABER1");
    lk().set(FNAME_PREFIX, "ABFR1");
    lk().set(RNAME_PREFIX, "ABHR1");
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(REPORT_HEAD_SW, 'X');
    lk().set(JLKXX_CALL_COPY, 'Y');          // ERROR-DISPLAY-SW
    lk().set(PROGRAM_PREFIX_COPY, "ABJF1");  // LEVEL-SEGMENT
    lk().set(CONDITION_DEPTH, "00");
    design.write(lk());
  }
  void closeLine(char type, std::string_view id, std::string_view control) {
    lk().set(LINE_TYPE_CODE, type);
    lk().set(LINE_ID, id);
    lk().set(LINE_CONTROL, control);
    lk().setNum(LINE_IMAGE_COUNT, 1);
    lk().set(FOOTING_LINE_NUMBER, "003");
    callProgram("VKS2");
  }
};

TEST_F(ReportLineCobc, GeneratedStatementsPassTheSyntaxCheck) {
  callProgram("VKU2");
  closeLine('D', "01", " 52");
  closeLine('F', "F ", "1 H");
  closeLine('H', "1 ", " 1 ");
  const std::vector<SourceLine> generated = lines();
  bool message = false;
  for (const SourceLine& l : generated)
    if (l.text().find("'ABJF1 CLOSED - COUNT      '") != std::string::npos) message = true;
  EXPECT_TRUE(message);

  std::vector<std::string> program = {
      "       IDENTIFICATION DIVISION.",
      "       PROGRAM-ID. ABXRP.",
      "       DATA DIVISION.",
      "       WORKING-STORAGE SECTION.",
      "       01  ABFR1-LINE-CTR           PIC 9(3) VALUE 0.",
      "       01  ABFR1-PAGE-SIZE          PIC 9(3) VALUE 60.",
      "       01  ABFR1-CNT-SPACES-CTL     PIC 9.",
      "       01  ABFR1-PRINT-DATA         PIC X(132).",
      "       01  ABFR1-CC                 PIC X.",
      "       01  ABFR1-CCN                PIC 9.",
      "       01  ABFR1-SPACE-AFTER        PIC 9.",
      "       01  ABFR1-OP-CODE            PIC X.",
      "       01  ABER1-D-01               PIC X(132).",
      "       01  ABER1-H-1                PIC X(132).",
      "       01  ABER1-F-003              PIC X(132).",
      "       01  ABJF1-COUNT              PIC 9(7).",
      "       01  ABWPG-END-MESSAGE.",
      "           05  ABWPG-END-MSG        PIC X(26).",
      "           05  ABWPG-END-COUNT      PIC Z(6)9.",
      "       01  XX-DISPLAY               PIC X(132).",
      "       PROCEDURE DIVISION.",
      "       A-PARA.",
  };
  for (const SourceLine& l : generated) program.push_back(l.raw);
  for (const char* l : {"           STOP RUN.", "       H-HEAD-ABHR1.", "           EXIT.", "       G-PUT.",
                        "           EXIT.", "       G-PUT-ABHR1.", "           EXIT.",
                        "       X1-DISPLAY.", "           EXIT."})
    program.push_back(l);
  const std::string path = dir.file("REPORTLN.CBL");
  {
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0)
      << ::testing::PrintToString(program);
}

}  // namespace
}  // namespace vrx::test
