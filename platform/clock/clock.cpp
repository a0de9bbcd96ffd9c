/*
 * Gives the local time from the first source that has one: a moment held by fix(), then VRX_CLOCK,
 * then the system clock. The environment is read again on every call that finds no fixed moment.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace vrx::clock {
namespace {
std::optional<Moment> fixed;

std::optional<Moment> fromSetting() {
  const char* s = std::getenv("VRX_CLOCK");
  if (!s || !*s) return std::nullopt;
  Moment m{};
  const int n = std::sscanf(s, "%d-%d-%d %d:%d:%d.%d", &m.year, &m.month, &m.day, &m.hour, &m.minute,
                            &m.second, &m.hundredths);
  // The count is of fields converted: "2024-01-02 10:20" gives 5 and falls through to the system
  // clock; six are enough, the hundredths being optional.
  if (n < 6) return std::nullopt;
  if (n == 6) m.hundredths = 0;
  return m;
}
}  // namespace

Moment now() {
  if (fixed) return *fixed;
  if (auto m = fromSetting()) return *m;
  const auto tp = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(tp);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  // Hundredths are cut, not rounded: 567 ms gives 56.
  return Moment{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>((ms % 1000) / 10)};
}

void fix(const Moment& m) { fixed = m; }
void release() { fixed.reset(); }

const char* monthAbbreviation(int month) {
  static const char* names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? names[month - 1] : "???";
}

}  // namespace vrx::clock
