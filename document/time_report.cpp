// The task list time reporting summary: the sorted time records (year,
// month, person, task, category) printed as one group of pages for each
// month and person, with a task line and an hours line for every task and
// the month's totals at the end of the group.
#include "document/site_settings.h"
#include "document/vrxac.h"

namespace vrx::document {

namespace {
constexpr std::string_view kMonthNames[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                            "MAY",       "JUNE",     "JULY",     "AUGUST",
                                            "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr int kHoursLimit = 100000;  // five digits

bool endRecord(const Text<60>& r) {
  for (std::size_t i = 0; i < 55; ++i)
    if (r.c[i] != '\xff') return false;
  return true;
}

void putHours(Text<85>& line, const std::array<int, 3>& hours) {
  line.put(18, zeroSuppressed(hours[0], 5));
  line.put(32, zeroSuppressed(hours[1], 5));
  line.put(51, zeroSuppressed(hours[2], 5));
}
}  // namespace

// One sorted time record, or the end record of all HIGH-VALUES.
void Vrxac::jljahListingEntry() {
  const Text<60>& r = jljahRecord;
  const bool atEnd = endRecord(r);
  if (!atEnd && siteTask(r.cols(7, 11))) return;
  if (atEnd) {
    // an end record with no record before it has no group to close
    if (jljahGroupKey.blank()) return;
    taskTimeTotal();
    monthTimeTotal();
    return;
  }
  if (jljahGroupKey.blank()) {
    chapterPage();
    timeReportHeading();
    jljahGroupKey = r.cols(1, 13);
    monthTimeHeading();
    timeTaskLine.clear();
    timeTaskLine.put(4, "TASK");
    timeTaskLine.put(9, r.cols(7, 11));
    timeTaskLine.setCol(15, '-');
    timeTaskLine.put(17, r.cols(17, 55));
    taskHours.fill(0);
    monthHours.fill(0);
  }
  if (r.cols(1, 6) != jljahGroupKey.cols(1, 6)) {
    taskTimeTotal();
    monthTimeTotal();
  }
  if (r.cols(7, 11) != jljahGroupKey.cols(7, 11)) taskTimeTotal();
  if (!allDigits(r.cols(14, 16))) return;
  const int hours = static_cast<int>(readDigits(r.cols(14, 16)));
  const std::string_view category = r.cols(12, 13);
  const int k = category == "T1" ? 0 : category == "T2" ? 1 : category == "T3" ? 2 : -1;
  if (k < 0) return;
  taskHours[static_cast<std::size_t>(k)] = (taskHours[static_cast<std::size_t>(k)] + hours) % kHoursLimit;
  monthHours[static_cast<std::size_t>(k)] = (monthHours[static_cast<std::size_t>(k)] + hours) % kHoursLimit;
}

void Vrxac::taskTimeTotal() {
  if (lineCounter >= pageLength) {
    chapterPage();
    timeReportHeading();
  }
  printArea(timeTaskLine.view());
  timeHoursLine.putField(3, 17, "");
  putHours(timeHoursLine, taskHours);
  printArea(timeHoursLine.view());
  const Text<60>& r = jljahRecord;
  if (endRecord(r)) return;
  taskHours.fill(0);
  jljahGroupKey.put(7, r.cols(7, 11));
  timeTaskLine.put(9, r.cols(7, 11));
  timeTaskLine.put(17, r.cols(17, 55));
}

void Vrxac::monthTimeTotal() {
  timeHoursLine.put(3, "MONTHLY TOTAL  ");
  putHours(timeHoursLine, monthHours);
  printArea(timeHoursLine.view());
  printArea("");
  const int sum = (monthHours[0] + monthHours[1] + monthHours[2]) % kHoursLimit;
  Text<103> total;
  total.put(3, "MONTHLY TOTAL FOR ALL CATEGORIES");
  total.put(51, zeroSuppressed(sum, 5));
  printArea(total.view());
  monthHours.fill(0);
  timeHoursLine.putField(3, 17, "");
  const Text<60>& r = jljahRecord;
  if (endRecord(r)) return;
  jljahGroupKey.put(1, r.cols(1, 6));
  monthTimeHeading();
}

void Vrxac::monthTimeHeading() {
  const Text<60>& r = jljahRecord;
  const std::string_view month = r.cols(3, 4);
  if (allDigits(month)) {
    const long long m = readDigits(month);
    if (m >= 1 && m <= 12) timeMonthLine.putField(2, 11, kMonthNames[m - 1]);
  }
  timeMonthLine.put(12, ", 19");
  timeMonthLine.put(16, r.cols(1, 2));
  timeMonthLine.put(18, " - ");
  const std::string name = personName(r.cols(5, 6));
  timeMonthLine.putField(21, 52, name.empty() ? "UNKNOWN ??????" : name);
  chapterPage();
  timeReportHeading();
  printArea("");
  printArea(timeMonthLine.view());
}

}  // namespace vrx::document
