// VKV2 (ADD): the fixed columns, ROUNDED and LENGTH OF, the two-line form,
// and END-ADD under COBOL II with its look-ahead.
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Feeds single ADD statements to VKV2 and compares the generated source lines and the nesting
// state it leaves. The constructor turns the look-ahead off; the test that needs it switches the
// record source to 'D' and supplies design records. Lines, counter and nesting state build up over
// the calls of one test, so the expected texts list the output of all its calls in order.
class AddTest : public GeneratorTest {
 protected:
  AddTest() {
    lk().setNum(ADD_COUNT, 0);
    lk().set(RECORD_SOURCE_CODE, 'T');  // a stored block: no look-ahead
  }
  void add(std::string_view code, std::string_view source, std::string_view target, char end = '.') {
    lk().set(STATEMENT_CODE, code);
    lk().set(BASE_NAME_BLOCK, source);
    lk().set(OPERAND_2, target);
    lk().set(SENTENCE_END, end);
    callProgram("VKV2");
  }
};

TEST_F(AddTest, PlainRoundedAndLengthOf) {
  add("+ ", "AMOUNT", "TOTAL");
  add("+R", "AMOUNT", "TOTAL", ' ');
  // The two LENGTH OF forms are passed the default '.' as well, yet their expected lines carry no
  // period.
  add("+L", "NAME", "SIZE");
  add("+M", "NAME", "SIZE");
  EXPECT_EQ(texts(), (Lines{"ADD AMOUNT TO TOTAL.", "ADD AMOUNT TO TOTAL ROUNDED",
                            "ADD LENGTH OF NAME TO SIZE", "ADD LENGTH OF NAME TO SIZE ROUNDED"}));
  EXPECT_EQ(lk().num(ADD_COUNT), 4);
  EXPECT_EQ(firstColumn(source()[0]), 12u);
}

TEST_F(AddTest, LongStatementTakesTwoLines) {
  const std::string source = "CUSTM-" + std::string(20, 'S');  // 26
  const std::string target = "CUSTM-" + std::string(11, 'T');  // 17: 43 together
  add("+R", source, target);
  EXPECT_EQ(texts(), (Lines{"ADD " + source + " TO", target + " ROUNDED."}));
  // The local string named source hides the fixture's source(), hence the this->.
  EXPECT_EQ(firstColumn(this->source()[1]), 17u);  // "~~~~" and the blank the squeeze leaves
}

TEST_F(AddTest, EndAddUnderCobolTwo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  add("+ ", "A", "B");
  // Depth 01 with level 3 stands for an open IF. The period then moves past END-ADD to END-IF.,
  // and closing the sentence takes depth and level back to 00 and 2.
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  add("+ ", "C", "D");
  EXPECT_EQ(texts(), (Lines{"ADD A TO B", "END-ADD.", "ADD C TO D", "END-ADD", "END-IF."}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

// Comment lines and further plain ADDs are looked past; the statement
// after them decides whether END-ADD ends the sentence.
TEST_F(AddTest, LookAheadInTheDesignStatements) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(RECORD_SOURCE_CODE, 'D');
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "X3", 1), designText("+ ", "A", "B")),
                            designRecord(designKey('M', "PROG1", "X3", 2), designText("* ", "A NOTE")),
                            designRecord(designKey('M', "PROG1", "X3", 3), designText("PG", "020")),
                            designRecord(designKey('M', "PROG1", "X3", 4), designText("+R", "C", "D")),
                            designRecord(designKey('M', "PROG1", "X3", 5), designText("PG", "030"))});
  // The design file has to stand on the statement being generated before the call, since the
  // look-ahead reads on from there: past the note in record 2 to the PG in record 3, which gives
  // END-ADD its period although the sentence end is blank.
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAD");
  add("+ ", "A", "B", ' ');
  // Positioned anew, so that the second call starts from its own record and not from where the
  // first look-ahead stopped.
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 4), "GJLGAD");
  add("+R", "C", "D", ' ');
  EXPECT_EQ(texts(), (Lines{"ADD A TO B", "END-ADD.", "ADD C TO D ROUNDED", "END-ADD"}));
}

}  // namespace
}  // namespace vrx::test
