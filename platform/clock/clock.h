// The clock the programs read for run dates and times. Tests fix it; a run
// can fix it with VRX_CLOCK="YYYY-MM-DD HH:MM:SS[.hh]".
#pragma once

namespace vrx::clock {

struct Moment {
  int year, month, day;           // 4-digit year, 1-12, 1-31
  int hour, minute, second, hundredths;
};

Moment now();
void fix(const Moment& m);
void release();

// "OCT 04, 1994"-style date text and "16.49.39" time text.
const char* monthAbbreviation(int month);

}  // namespace vrx::clock
