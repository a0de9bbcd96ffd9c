// Single-operand statements of the statement chain: loop conditions,
// attributes, EXAMINE and FOR.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using SingleOperand = ChainFixture;

// Only the operand right behind UNTIL or WHILE is tested; COUNT-D on the other side of the
// comparison is not filed. Without such a word, as in DO PARA-A, the line files nothing.
TEST_F(SingleOperand, LoopConditionsTestTheirFirstOperand) {
  expectCases({
      {"PERFORM UNTIL COUNT-A > 10", {"COUNT-A T"}},
      {"DO WHILE COUNT-B (ABE01-IX)", {"COUNT-B T", "IX U"}},
      {"DO WHILE ABE01-COUNT-C = COUNT-D", {"COUNT-C T"}},
      {"DO PARA-A", {}},
      {"PERFORM PARA-B TIMES-A", {}},
      {"DO UNTIL", {}},
      // the condition's operand is never read as a subscript
      {"DO UNTIL (ABE01-IY)", {"IY T"}},
  });
}

// REPORT and MESSAGE need a second word such as ERRMSG or FILL before a field counts. One field is
// tested per line: after TOTAL-G its subscript is filed as used, but TOTAL-H is ignored.
TEST_F(SingleOperand, AttributesTestTheNamedField) {
  expectCases({
      {"BLINK TOTAL-A", {"TOTAL-A T"}},
      {"DISPLAY TARVO TOTAL-B", {"TOTAL-B T"}},
      {"REPORT ERRMSG TOTAL-C", {"TOTAL-C T"}},
      {"REPORT TOTAL-D", {}},
      {"MESSAGE FILL TOTAL-E", {"TOTAL-E T"}},
      {"MESSAGE TOTAL-F", {}},
      {"PROTECT TOTAL-G (ABE01-IZ) TOTAL-H", {"TOTAL-G T", "IZ U"}},
      {"COLOR HIGHLIGHT ABE01-TOTAL-I", {"TOTAL-I T"}},
      {"DISPLAY WEEKLY-TOTAL", {}},  // the unit-prefix form leaves -TOTAL
      {"SKIP", {}},
  });
}

// The word behind the field picks the code: TALLYING gives T, REPLACING A, neither U. TOTAL-C has
// both and gets T from the earlier TALLYING.
TEST_F(SingleOperand, ExamineRecordsTheExaminedFieldWhole) {
  expectCases({
      {"EXAMINE TOTAL-A TALLYING ALL SPACES", {"TOTAL-A T"}},
      {"EXAMINE TOTAL-B REPLACING ALL ZEROS BY SPACES", {"TOTAL-B A"}},
      {"EX TOTAL-C TALLYING LEADING ZEROS REPLACING", {"TOTAL-C T"}},
      {"EXAM TOTAL-D", {"TOTAL-D U"}},
      {"EXAMINE WEEKLY-TOTAL TALLYING", {"WEEKLY-TOTAL T"}},  // no name rule
  });
}

TEST_F(SingleOperand, ForTestsTheNamedField) {
  expectCases({
      {"FOR -1", {}},
      {"FOR TOTAL-J (ABE01-IW)", {"TOTAL-J T", "IW U"}},
      {"FOR ABE01-TOTAL-K TOTAL-L", {"TOTAL-K T"}},
  });
}

}  // namespace
}  // namespace vrx::document::test
