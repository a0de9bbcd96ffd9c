/*
 * Reads the site's settings from environment variables and compares them with SITE-OPTION; each
 * value passes through one helper that trims it, checks its width and turns an unusable one into
 * an empty string, and nothing is cached.
 */
#include "driver/site_settings.h"

#include <cstdlib>

#include "common/records.h"

namespace vrx::driver {

namespace {

// The value of a setting that fits a field of `width`; empty otherwise.
std::string setting(const char* name, std::size_t width) {
  const char* value = std::getenv(name);
  if (value == nullptr || isBlank(value)) return {};
  const std::string_view v = trimRight(value);
  if (v.size() > width) return {};
  return std::string(v);
}

}  // namespace

std::string siteValue(Site site) {
  // The order must follow the Site enumerators, because the enumerator's number is the index:
  // ShortPrint is 2 and picks VRX_SITE_SHORT_PRINT.
  static constexpr const char* kNames[] = {"VRX_SITE_SEQ_DEVICE", "VRX_SITE_REPORT_SKIP",
                                           "VRX_SITE_SHORT_PRINT", "VRX_SITE_SORT_OWN_CODE"};
  return setting(kNames[static_cast<int>(site)], SITE_OPTION.len);
}

bool siteValueIs(const GenLinkage& lk, std::string_view value) {
  return !value.empty() && lk.is(SITE_OPTION, value);
}

bool siteIs(const GenLinkage& lk, Site site) { return siteValueIs(lk, siteValue(site)); }

std::string siteInitParagraph() { return setting("VRX_SITE_INIT_PARAGRAPH", 40); }

std::string defaultPassword() { return setting("VRX_DEFAULT_PASSWORD", 30); }

std::string siteStatement(int n) {
  return setting(("VRX_SITE_REPORT_SKIP_STATEMENT_" + std::to_string(n)).c_str(), 64);
}

}  // namespace vrx::driver
