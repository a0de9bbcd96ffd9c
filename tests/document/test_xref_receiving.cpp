// Receiving-field statements of the statement chain: the receiving,
// figurative MOVE and MOVE families.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using Receiving = ChainFixture;

TEST_F(Receiving, EveryOperandIsAltered) {
  expectCases({
      {"BLANK TOTAL-A TOTAL-B", {"TOTAL-A A", "TOTAL-B A"}},
      {"CLEAR (ABE01-IX)", {"IX U"}},
      // no word is passed over: TO is handed over too (and filed as nothing)
      {"DEFAULT FLAG-A TO ON", {"FLAG-A A", "ON A"}},
      {"NULLIFY FLAG-B BY GROUP-A", {"FLAG-B A", "BY A", "GROUP-A A"}},
      {"BLANK IFZERO AMOUNT-A", {"AMOUNT-A A"}},
      {"CLEAR NUMERIC AMOUNT-B", {"AMOUNT-B A"}},
      {"CLEAR COUNT-A -1 COUNT-B", {"COUNT-A A", "COUNT-B A"}},
      {"INTO DATA-C", {"DATA-C A"}},
      {"FROM ABE01-DATA-D", {"DATA-D A"}},
      {"TO DATA-E", {"DATA-E A"}},
      {"GT DATA-F", {"DATA-F A"}},
      {"RECIEVE 12345678901234567890123456789012 DATA-G", {"DATA-G A"}},
  });
}

TEST_F(Receiving, FigurativeMovesAlterEveryOperand) {
  expectCases({
      {"MOVE SPACES TO TOTAL-C TOTAL-D", {"TOTAL-C A", "TOTAL-D A"}},
      {"M ZEROS TOTAL-E", {"TOTAL-E A"}},
      {"MOVE HV TO KEY-A (ABE01-IX)", {"HV A", "KEY-A A", "IX U"}},
      {"M LV TO TO KEY-B", {"LV A", "KEY-B A"}},
      // "M" with a data name as source is no move the scan knows
      {"M DATA-A TO DATA-B", {}},
  });
}

TEST_F(Receiving, MovesUseTheFirstOperandAndAlterTheOthers) {
  expectCases({
      {"MOVE AMOUNT-A TO AMOUNT-B AMOUNT-C", {"AMOUNT-A U", "AMOUNT-B A", "AMOUNT-C A"}},
      {"MOVE CORR LOAN-A TO LOAN-B", {"LOAN-A U", "LOAN-B A"}},
      {"MOVE INITIALIZE LOAN-C", {"LOAN-C U"}},
      // the subscript is used and counts as the sending operand
      {"MOVE (ABE01-IX) AMOUNT-D TO AMOUNT-E", {"IX U", "AMOUNT-D A", "AMOUNT-E A"}},
      {"MOVE AMOUNT-F TO TABLE-A (ABE01-IY)", {"AMOUNT-F U", "TABLE-A A", "IY U"}},
      // a number is handed over (and filed as nothing) as the sender
      {"MOVE 5 TO AMOUNT-G", {"AMOUNT-G A"}},
      {"UPDATE AMOUNT-H", {"AMOUNT-H U"}},
      {"MC ABE01-SOURCE TO ABE01-TARGET", {"SOURCE U", "TARGET A"}},
      {"U9 DATE-A DATE-B", {"DATE-A U", "DATE-B A"}},
  });
}

}  // namespace
}  // namespace vrx::document::test
