#include "frame/site_settings.h"

#include <cstdlib>
#include <optional>
#include <string>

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

bool equalsSite(const GenLinkage& lk, std::string_view value) {
  if (isBlank(value) || value.size() > kSiteWidth) return false;
  return lk.is(SITE_OPTION, value);
}

}  // namespace

bool siteIs(const GenLinkage& lk, SiteSetting s) {
  static constexpr const char* kNames[] = {"VRX_SITE_VALUE_1", "VRX_SITE_VALUE_2", "VRX_SITE_VALUE_3"};
  const auto value = setting(kNames[static_cast<int>(s)]);
  return value && equalsSite(lk, *value);
}

bool siteInGroup4(const GenLinkage& lk) {
  const auto group = setting("VRX_SITE_GROUP_4");
  if (!group) return false;
  std::string_view rest = *group;
  for (std::size_t n = 0; n < kGroup4Size && !rest.empty(); ++n) {
    const std::size_t cut = rest.find(';');
    if (equalsSite(lk, rest.substr(0, cut))) return true;
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return false;
}

}  // namespace vrx::frame
