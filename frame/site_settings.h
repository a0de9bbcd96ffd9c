// Site settings of the program frame: the values SITE-OPTION is compared
// with to switch site-specific lines on. They come from the environment
// (VRX_SITE_VALUE_1, VRX_SITE_VALUE_2, VRX_SITE_VALUE_3, and
// VRX_SITE_GROUP_4 holding up to five values separated by ";"), read at
// each comparison. A value that is not set, or is blank, equals no
// SITE-OPTION (a blank one included); a value longer than 30 characters
// cannot equal the 30-character option either.
#pragma once

#include "common/linkage.h"

namespace vrx::frame {

enum class SiteSetting { Value1, Value2, Value3 };

// SITE-OPTION equals the setting on its full 30 characters.
bool siteIs(const GenLinkage& lk, SiteSetting setting);
// SITE-OPTION equals one of the values of SITE-GROUP-4.
bool siteInGroup4(const GenLinkage& lk);
// SITE-PREFIX equals the first three characters of SITE-GROUP-4's fifth
// value (a fifth value that is not set equals no prefix).
bool sitePrefixIsGroup4Fifth(const GenLinkage& lk);

}  // namespace vrx::frame
