// The clock: fixed by tests, or by VRX_CLOCK for a whole run.
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace vrx::test {
namespace {

// Checks where clock::now takes its time from, in order: a moment fixed by a test, then a readable
// VRX_CLOCK, then the running clock. The setting is changed between calls in one process, so now()
// must not hold on to the first value it saw.
TEST(Clock, FixedBySettingOrByTest) {
  struct Case {
    const char* setting;
    clock::Moment expected;
  };
  const Case cases[] = {
      {"1994-10-04 16:49:39", {1994, 10, 4, 16, 49, 39, 0}},
      {"2026-01-31 00:00:05.27", {2026, 1, 31, 0, 0, 5, 27}},
  };
  for (const auto& c : cases) {
    setenv("VRX_CLOCK", c.setting, 1);
    const clock::Moment m = clock::now();
    EXPECT_EQ(std::make_tuple(m.year, m.month, m.day, m.hour, m.minute, m.second, m.hundredths),
              std::make_tuple(c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                              c.expected.minute, c.expected.second, c.expected.hundredths))
        << c.setting;
  }
  clock::fix({2001, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(clock::now().year, 2001) << "a test's fixed clock wins over the setting";
  clock::release();
  // VRX_CLOCK still holds the last case, so its year returns once the fixed moment is released.
  EXPECT_EQ(clock::now().year, 2026);
  unsetenv("VRX_CLOCK");
  setenv("VRX_CLOCK", "not a date", 1);
  EXPECT_GE(clock::now().year, 2024) << "a setting that is no date is ignored";
  unsetenv("VRX_CLOCK");
}

TEST(Clock, MonthAbbreviations) {
  EXPECT_STREQ(clock::monthAbbreviation(1), "JAN");
  EXPECT_STREQ(clock::monthAbbreviation(10), "OCT");
  EXPECT_STREQ(clock::monthAbbreviation(12), "DEC");
  // A month past 12 gives a text of the usual three characters.
  EXPECT_STREQ(clock::monthAbbreviation(13), "???");
}

}  // namespace
}  // namespace vrx::test
