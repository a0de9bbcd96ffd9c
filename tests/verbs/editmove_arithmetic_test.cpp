// VKV3 (SUBTRACT) and VKV4 (MULTIPLY): ROUNDED and LENGTH OF, the two-line
// SUBTRACT, the COBOL II scope ends and the sentence state they leave, and
// a cobc check of the statements in a small program.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Passes SUBTRACT and MULTIPLY statements to VKV3 and VKV4 through the same operand fields and
// compares the lines they write. The tests also follow where the sentence end goes: behind the
// statement, behind its scope end, or behind an END-IF. that closes an open IF. Lines and nesting
// state carry over from call to call, so inIf() has to be called again once a statement has closed
// the IF. The last test lets cobc check a mixed sequence.
class ArithmeticTest : public GeneratorTest {
 protected:
  ArithmeticTest() {
    lk().setNum(SUB_COUNT, 0);
    lk().setNum(MULT_COUNT, 0);
  }
  void verb(std::string_view program, std::string_view code, std::string_view source, std::string_view target,
            char end = '.') {
    lk().set(STATEMENT_CODE, code);
    lk().set(BASE_NAME_BLOCK, source);
    lk().set(OPERAND_2, target);
    lk().set(SENTENCE_END, end);
    callProgram(program);
  }
  // Sets only the state of an open IF and writes no line, which is enough when only the generated
  // texts are compared.
  void inIf() {
    lk().set(CONDITION_DEPTH, "01");
    lk().set(LINE_AREA_CODE, '3');
  }
  // A closed sentence has to reset all three fields; one left behind would misplace or wrongly
  // nest the next statement.
  void expectSentenceLevel() {
    EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
    EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "00");
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  }
};

TEST_F(ArithmeticTest, SubtractForms) {
  verb("VKV3", "- ", "A", "B");
  verb("VKV3", "-R", "A", "B", ';');  // the squeeze keeps a blank before ";"
  verb("VKV3", "-L", "NAME", "SIZE");
  verb("VKV3", "-M", "NAME", "SIZE");
  verb("VKV3", "- ", "A", "B", ' ');
  EXPECT_EQ(texts(),
            (Lines{"SUBTRACT A FROM B.", "SUBTRACT A FROM B ROUNDED ;", "SUBTRACT LENGTH OF NAME FROM SIZE",
                   "SUBTRACT LENGTH OF NAME FROM SIZE ROUNDED", "SUBTRACT A FROM B"}));
  EXPECT_EQ(lk().num(SUB_COUNT), 5);
}

TEST_F(ArithmeticTest, LongSubtractTakesTwoLines) {
  const std::string source = "CUSTM-" + std::string(20, 'S');  // 26
  const std::string target = "CUSTM-" + std::string(7, 'T');   // 13: 39 together
  verb("VKV3", "- ", source, target);
  EXPECT_EQ(texts(), (Lines{"SUBTRACT " + source + " FROM", target + "."}));
  // The local string named source hides the fixture's source(), hence the this->.
  EXPECT_EQ(firstColumn(this->source()[1]), 17u);  // four blanks kept ahead of the target
}

TEST_F(ArithmeticTest, SubtractUnderCobolTwo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  verb("VKV3", "- ", "A", "B");
  inIf();
  // The period skips END-SUBTRACT inside the IF, because END-IF. has to close the sentence.
  verb("VKV3", "-R", "C", "D");
  EXPECT_EQ(texts(), (Lines{"SUBTRACT A FROM B", "END-SUBTRACT.", "SUBTRACT C FROM D ROUNDED", "END-SUBTRACT",
                            "END-IF."}));
  EXPECT_EQ(firstColumn(source()[4]), 12u);
  expectSentenceLevel();
}

TEST_F(ArithmeticTest, SubscriptsJoinBehindTheirNames) {
  lk().set(SUBSCRIPT_1, "IX");
  // The byte between the parts comes out as a blank, giving (J + 1). The literal is split before
  // the 1 because a hex escape takes in all hex digits that follow it.
  lk().set(SUBSCRIPT_2,
           "J\xB3+\xB3"
           "1");
  verb("VKV3", "- ", "CUSTM-AMT", "CUSTM-TOTAL", ' ');
  lk().set(SUBSCRIPT_2, "IX");
  verb("VKV4", "X ", "CUSTM-AMT", "TBTXX-DATE-N", ' ');  // a work-area name takes no subscript
  EXPECT_EQ(texts(), (Lines{"SUBTRACT CUSTM-AMT (IX) FROM CUSTM-TOTAL (J + 1)", "MULTIPLY CUSTM-AMT (IX) BY",
                            "TBTXX-DATE-N"}));
}

TEST_F(ArithmeticTest, MultiplyForms) {
  // MULTIPLY breaks after BY even for one-letter names, with the target four columns further in.
  verb("VKV4", "X ", "A", "B");
  verb("VKV4", "XE", "A", "B", ' ');
  inIf();
  verb("VKV4", "XR", "A", "B", ';');
  EXPECT_EQ(texts(),
            (Lines{"MULTIPLY A BY", "B.", "MULTIPLY LENGTH OF A BY", "B", "MULTIPLY A BY", "B ROUNDED"}));
  EXPECT_EQ(firstColumn(source()[1]), 16u);
  expectSentenceLevel();
  EXPECT_EQ(lk().num(MULT_COUNT), 3);
}

// Under COBOL II the scope end carries the period at sentence level and
// END-IF. closes an open IF, with or without ROUNDED.
TEST_F(ArithmeticTest, MultiplyUnderCobolTwo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  verb("VKV4", "XM", "A", "B");
  // A blank sentence end leaves END-MULTIPLY without a period.
  verb("VKV4", "X ", "C", "D", ' ');
  inIf();
  verb("VKV4", "X ", "E", "F");
  EXPECT_EQ(texts(), (Lines{"MULTIPLY LENGTH OF A BY", "B ROUNDED", "END-MULTIPLY.", "MULTIPLY C BY", "D",
                            "END-MULTIPLY", "MULTIPLY E BY", "F", "END-MULTIPLY", "END-IF."}));
  expectSentenceLevel();
}

TEST_F(ArithmeticTest, GeneratedStatementsCompile) {
  // The IF line is written directly and the state set by hand. The two belong together: END-IF.
  // appears because of the state, but cobc accepts it only if the IF is really in the source.
  auto openIf = [&] {
    lk().set(TEMPLATE_LINE, "IF CUSTM-RATE > 0");
    vkio("PJLGAZ");
    inIf();
  };
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(SUBSCRIPT_1, "IX");
  verb("VKV3", "-R", "CUSTM-AMT", "CUSTM-TOTAL");
  // CUSTM-RATE has no OCCURS, so a subscript left over would make cobc reject the program.
  lk().clear(SUBSCRIPT_1);
  verb("VKV4", "XR", "CUSTM-RATE", "CUSTM-TOTAL");
  openIf();
  verb("VKV4", "X ", "CUSTM-RATE", "CUSTM-TOTAL");
  // The MULTIPLY above closed its IF with END-IF., so the SUBTRACT needs a new one.
  openIf();
  verb("VKV3", "- ", "CUSTM-RATE", "CUSTM-TOTAL");
  lk().set(DIALECT_OPTION, "COBOL.");
  verb("VKV3", "-L", "CUSTM-NAME", "CUSTM-TOTAL", ' ');
  verb("VKV4", "XR", "CUSTM-RATE", "CUSTM-TOTAL");
  const std::string path = dir.file("CHECK.CBL");
  {
    // Closed at the end of the block, so that cobc reads a complete file.
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n"
           "       01  CUSTM-TABLE.\n           05  CUSTM-AMT PIC S9(5) OCCURS 3.\n"
           "       01  IX PIC 9.\n       01  CUSTM-RATE PIC 9(3).\n       01  CUSTM-TOTAL PIC S9(7).\n"
           "       01  CUSTM-NAME PIC X(20).\n"
           "       PROCEDURE DIVISION.\n       CALC SECTION.\n       CALC-START.\n";
    for (const std::string& line : source()) out << line << "\n";
    out << "           GOBACK.\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test
