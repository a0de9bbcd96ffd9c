// The members of the site library that `vrx generate` hands the run in
// VRX_SITE_LIBRARY_MEMBERS (their codes, parted by blanks). A stored member
// the run asks for that the design lacks and the library holds is one the
// design forgot to ask for (LIBRARY.LST missing or short): a design error.
// A member no library holds may be left out, and nothing is said. Without
// the setting (a program's tests) no member counts as the library's.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text.h"

namespace vrx {

inline bool siteLibraryHolds(std::string_view member) {
  const char* members = std::getenv("VRX_SITE_LIBRARY_MEMBERS");
  member = trimRight(member);
  if (!members || member.empty()) return false;
  const std::string list = " " + std::string(members) + " ";
  return list.find(" " + std::string(member) + " ") != std::string::npos;
}

}  // namespace vrx
