// The time fields of a task (design, development/test, maintenance): each
// line is one entry of hours, date and initials. A missing part is marked
// with "?" on the printed line; a complete entry becomes a time record of
// JLJAH for the time reporting summary, except the site's own task, whose
// hours are only added up for its form.
#include <cstdlib>

#include "document/site_settings.h"
#include "document/vrxac.h"

namespace vrx::document {

std::string docSetting(const char* name, std::size_t width) {
  const char* value = std::getenv(name);
  if (!value) return {};
  const std::string v(trimRight(value));
  if (isBlank(v) || v.size() > width) return {};
  return v;
}

std::string personName(std::string_view code) {
  const std::string table = docSetting("VRX_DOC_PERSON_NAMES", 13 * 21);
  std::size_t from = 0;
  for (int entry = 0; entry < 13 && from < table.size(); ++entry) {
    std::size_t end = table.find(';', from);
    if (end == std::string::npos) end = table.size();
    const std::string_view e = std::string_view(table).substr(from, end - from);
    from = end + 1;
    if (e.size() < 3 || e[2] != '=' || e.substr(0, 2) != code) continue;
    return std::string(e.substr(3, 17));
  }
  return {};
}

bool Vrxac::timeReportingSite() const {
  const std::string site = docSetting("VRX_DOC_TIME_REPORT_SITE", 12);
  return !site.empty() && installation.is(site);
}

bool Vrxac::siteTask(std::string_view name) const {
  const std::string task = docSetting("VRX_DOC_SITE_TASK", 5);
  return !task.empty() && equalsPadded(name, task);
}

void Vrxac::timeReportingHeadline() {
  chapterPage();
  printArea("TIME REPORTING");
  timeHeadingDone = '1';
}

void Vrxac::timeEntryCapture() {
  const std::string_view text = jljad.text().substr(0, 66);
  if (isBlank(text)) return;
  Text<66> entry(text);
  if (!allDigits(entry.cols(1, 3))) entry.putField(1, 3, "?");
  if (isBlank(entry.cols(5, 12))) entry.putField(5, 12, "?");
  if (isBlank(entry.cols(14, 15))) entry.putField(14, 15, "?");
  fieldValue = entry.view();

  const std::string_view hours = entry.cols(1, 3), date = entry.cols(5, 12), person = entry.cols(14, 15);
  if (!allDigits(hours) || hours == "000") return;
  if (date == "?       " || date == "__/__/__") return;
  if (person == "? " || person == "__") return;

  if (siteTask(jljad.objectName())) {
    siteTaskHours = static_cast<int>((siteTaskHours + readDigits(hours)) % 10000);
    return;
  }
  jljahRecord.clear();
  jljahRecord.put(1, entry.cols(11, 12));
  jljahRecord.put(3, entry.cols(5, 6));
  jljahRecord.put(5, person);
  jljahRecord.put(7, jljad.keyName().substr(0, 5));
  jljahRecord.put(12, jljad.keyCode());
  jljahRecord.put(14, hours);
  jljahRecord.put(17, objectTitle.cols(1, 39));
  jljah.request = kBlank;
  writeWorkOutput(jljah);
}

}  // namespace vrx::document
