// Arithmetic statements of the statement chain: the arithmetic, COMPUTE
// and PERCENT families.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using Arithmetic = ChainFixture;

// Words such as FROM, BY and ROUNDED are passed over. In the first DIVIDE the number 12 takes the
// first place, so ANNUAL-PAY is already altered. A subscript in parentheses counts as used even
// behind another operand, as IY does after TABLE-A.
TEST_F(Arithmetic, TheFirstOperandIsUsedAndTheLaterOnesAltered) {
  expectCases({
      {"SUBTRACT DISCOUNT-A FROM BALANCE-A ROUNDED", {"DISCOUNT-A U", "BALANCE-A A"}},
      // a number counts as the first operand; GIVING is handed over like a name
      {"DIVIDE 12 INTO ANNUAL-PAY GIVING MONTHLY-PAY", {"ANNUAL-PAY A", "GIVING A", "MONTHLY-PAY A"}},
      {"DIVIDE RATE-A INTO TOTAL-A REMAINDER REST-A", {"RATE-A U", "TOTAL-A A", "REST-A A"}},
      {"MULTIPLY CORR RATE-B BY RATE-C", {"RATE-B U", "RATE-C A"}},
      {"+ AMOUNT-A TOTAL-B", {"AMOUNT-A U", "TOTAL-B A"}},
      {"X RATE-D HOURS-A", {"RATE-D U", "HOURS-A A"}},
      {"-C CNT-A OF GROUP-A CNT-B", {"CNT-A U", "GROUP-A A", "CNT-B A"}},
      {"SUBTRACT -5 FROM TOTAL-C", {"TOTAL-C A"}},
      {"SUBTRACT (ABE01-IX) FROM TOTAL-D", {"IX U", "TOTAL-D A"}},
      {"SUBTRACT ABE01-AMOUNT FROM TOTAL-E", {"AMOUNT U", "TOTAL-E A"}},
      {"MULT TABLE-A (ABE01-IY) BY RATE-E", {"TABLE-A U", "IY U", "RATE-E A"}},
      {"DIV DATE DATE-A BY DATE-B", {"DATE-A U", "DATE-B A"}},
  });
}

// The scan ends with the first name, so GROSS-A and TAX-A give no entries. A name in parentheses
// is recorded as altered here, not as a used subscript.
TEST_F(Arithmetic, ComputeRecordsOnlyTheReceivingField) {
  expectCases({
      {"COMPUTE ABE01-NET = GROSS-A - TAX-A", {"NET A"}},
      {"CP RESULT-A", {"RESULT-A A"}},
      {"COMPUTE", {}},
      {"CP (ABE01-IX) = 1", {"IX A"}},  // no subscript form here
  });
}

// No word is passed over in this family, so even BY is recorded as a used name.
TEST_F(Arithmetic, PercentUsesEveryToken) {
  expectCases({
      {"PERCENT RATE-E BY BASE-A", {"RATE-E U", "BY U", "BASE-A U"}},
      {"% (ABE01-IX) AMOUNT-B", {"IX U", "AMOUNT-B U"}},
      {"PERCENTAGE", {}},
  });
}

// Unlike SUBTRACT, ADD gives an entry for its first operand alone.
TEST_F(Arithmetic, AddIsADataAccessStatement) { expectCases({{"ADD AMOUNT-C TO TOTAL-F", {"AMOUNT-C U"}}}); }

}  // namespace
}  // namespace vrx::document::test
