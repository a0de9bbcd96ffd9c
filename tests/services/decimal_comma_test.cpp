// Decimal-comma conversion of design texts.
#include <gtest/gtest.h>

#include "common/text.h"
#include "services/decimal_comma.h"

namespace vrx {
namespace {

struct Conversion {
  std::string_view code, textA, textB;
  std::string_view wantA, wantB;
};

void expectConverted(const Conversion& c, char& sw) {
  std::string a = padded(c.textA, 30), b = padded(c.textB, 34);
  decimalCommaStep(c.code, a, b, sw);
  EXPECT_EQ(a, padded(c.wantA, 30)) << c.code << " " << c.textA;
  EXPECT_EQ(b, padded(c.wantB, 34)) << c.code << " " << c.textA;
}

TEST(DecimalComma, RecordsOfOneStatementCode) {
  const Conversion cases[] = {
      {"PI", "9.999,99", "", "9,999.99", ""},          // periods and commas change places
      {"05", "ZZ.ZZ9,99", "S9(3).99", "ZZ,ZZ9.99", "S9(3),99"},  // level numbers are pictures too
      {"M ", "12.50", "WS-A", "12,50", "WS-A"},        // literals in moves take the comma
      {"VA", "1,000.5", "", "1,000,5", ""},             // commas stay as they are
      {"IF", "A > 0.5", "B < 1.5", "A > 0,5", "B < 1,5"},
      {"- ", "2.5", "", "2,5", ""},
      {"M ", "\"12.50\"", "3.5", "\"12.50\"", "3.5"},   // a quotation mark: nothing changes
      {"M ", "4.5", "'A.B'", "4.5", "'A.B'"},           // an apostrophe in text B: the same
      {"DI", "12.50", "", "12.50", ""},                 // a code not converted
      {"  ", "12.50", "", "12.50", ""},
  };
  for (const auto& c : cases) {
    char sw = ' ';
    expectConverted(c, sw);
    EXPECT_EQ(sw, ' ') << c.code;
  }
}

TEST(DecimalComma, ComputeStatementsAndTheirContinuations) {
  char sw = ' ';
  expectConverted({"CP", "X = 1.5 * Y", "", "X = 1`5 * Y", ""}, sw);
  EXPECT_EQ(sw, 'X');
  expectConverted({"  ", "+ 2.25", "- 0.1", "+ 2`25", "- 0`1"}, sw);
  EXPECT_EQ(sw, 'X');
  expectConverted({"M ", "3.5", "", "3,5", ""}, sw);  // the next statement ends it
  EXPECT_EQ(sw, ' ');
  expectConverted({"  ", "3.5", "", "3.5", ""}, sw);
}

}  // namespace
}  // namespace vrx
