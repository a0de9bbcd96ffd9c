/*
 * Answers whether the current site matches values configured in the environment. The tests take
 * their values through setting(), which turns an unset or blank variable into nullopt, and nothing
 * is cached between calls.
 */
#include "frame/site_settings.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

namespace vrx::frame {

namespace {

constexpr std::size_t kSiteWidth = 30;
constexpr std::size_t kGroup4Size = 5;

std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || isBlank(value)) return std::nullopt;
  return std::string(value);
}

// The blank test is needed for the parts of group 4, which setting() checked only as a whole:
// "A;;B" has an empty second part.
bool equalsSite(const GenLinkage& lk, std::string_view value) {
  if (isBlank(value) || value.size() > kSiteWidth) return false;
  return lk.is(SITE_OPTION, value);
}

}  // namespace

bool siteIs(const GenLinkage& lk, SiteSetting s) {
  // In the order of SiteSetting, whose enumerator is the index.
  static constexpr const char* kNames[] = {"VRX_SITE_VALUE_1", "VRX_SITE_VALUE_2", "VRX_SITE_VALUE_3"};
  const auto value = setting(kNames[static_cast<int>(s)]);
  return value && equalsSite(lk, *value);
}

namespace {

// The values of SITE-GROUP-4, at most five.
std::vector<std::string> group4() {
  std::vector<std::string> values;
  const auto group = setting("VRX_SITE_GROUP_4");
  if (!group) return values;
  std::string_view rest = *group;
  while (values.size() < kGroup4Size) {
    const std::size_t cut = rest.find(';');
    // Without a further ";" cut is npos and substr takes the whole rest.
    values.emplace_back(rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return values;
}

}  // namespace

bool siteInGroup4(const GenLinkage& lk) {
  for (const std::string& v : group4())
    if (equalsSite(lk, v)) return true;
  return false;
}

bool sitePrefixIsGroup4Fifth(const GenLinkage& lk) {
  const std::vector<std::string> values = group4();
  if (values.size() < kGroup4Size || isBlank(values[4]) || values[4].size() > kSiteWidth) return false;
  // The added blanks make a short value comparable: "AB" is tested as "AB ".
  return lk.text(ATTRIBUTE_TEST_FIELD) == (values[4] + "   ").substr(0, 3);  // SITE-PREFIX
}

}  // namespace vrx::frame
