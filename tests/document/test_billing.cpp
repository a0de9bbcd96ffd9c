// The billing chapter: charge units of a billing record, the free and
// charged counts, the recap's percentages and the summary's rates.
#include <algorithm>

#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

TEST(ChargeUnits, TheBillingRecordsLeadingText) {
  struct Case {
    std::string_view text;
    int units;
  };
  constexpr Case kCases[] = {{"12", 12},  {" 7", 7},     {"1 2", 102}, {"12A", 0},
                             {"99999", 99999}, {"     ", 0}, {"-5", 0},    {"    7", 7}};
  for (const auto& c : kCases) {
    Vrxac p;
    p.jljad.record = designRecord('K', "F1", "X1", 0, c.text);
    p.billingUnits = -1;
    p.getChargeUnits();
    EXPECT_EQ(p.billingUnits, c.units) << c.text;
  }
}

class Billing : public DocumentFixture {
 protected:
  // objects of a kind, `charged` of them with one unit, the rest with a
  // blank billing record
  void addObjects(char kind, int count, int charged) {
    for (int i = 0; i < count; ++i) {
      const std::string name = std::string(1, kind) + "OBJ" + std::to_string(i);
      design.push_back(designRecord(kind, name, "A1", 0, "OBJECT " + std::to_string(i)));
      design.push_back(designRecord(kind, name, "X1", 0, i < charged ? "    1" : ""));
    }
  }
  std::vector<std::string> runWith(std::string_view estimates) {
    addOverhead();
    for (auto& r : design)
      if (r.substr(1, 11) == "AOVERHEADA8") r = designRecord('A', "OVERHEAD", "A8", 0, estimates);
    std::sort(design.begin(), design.end());
    cards = {"$LIBRARY"};
    EXPECT_EQ(run(), 0);
    return manual();
  }
};

TEST_F(Billing, FreeObjectsAndPercentages) {
  addObjects('F', 3, 1);
  addObjects('G', 3, 2);
  addObjects('I', 8, 1);
  const auto m = runWith("0203010005");
  // a blank billing record prints 0 in column 68 and counts as free
  EXPECT_TRUE(hasLine(m, " . FOBJ2    - OBJECT 2                                              0"));
  EXPECT_TRUE(hasLine(m, "         REPORTS       1       1     2       0     3       1    33"));
  EXPECT_TRUE(hasLine(m, "         SCREENS       2       2     1       0     3       2    67"));
  EXPECT_TRUE(hasLine(m, "         INPUTS        1       1     7       0     8       1    13"));
  EXPECT_TRUE(hasLine(m, "         TOTAL         4       4    10       0    14       4    29"));
}

TEST_F(Billing, RatesPerDayMonthAndPersonDay) {
  struct Case {
    std::string_view estimates;  // team, persons, elapsed days, work days
    std::string_view programs;
  };
  constexpr Case kCases[] = {
      {"0102010003", " PROGRAMS          2.33       46.67         1.17"},
      {"0102010000", " PROGRAMS           .00         .00          .00"},
      {"0100010003", " PROGRAMS          2.33       46.67          .00"},
  };
  for (const auto& c : kCases) {
    design.clear();
    addObjects('M', 7, 7);
    const auto m = runWith(c.estimates);
    EXPECT_TRUE(hasLine(m, c.programs)) << c.estimates;
  }
}

TEST_F(Billing, NoWorkDaysGiveZeroEstimates) {
  addObjects('M', 1, 1);
  const auto m = runWith("0102010000");
  EXPECT_TRUE(hasLine(m, " WORK           0        .0         .0"));
  EXPECT_TRUE(hasLine(m, " PERSON         0        .0         .0"));
}

}  // namespace
}  // namespace vrx::document::test
