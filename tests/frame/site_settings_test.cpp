// The site settings: which installation option each one matches.
#include "frame/site_settings.h"

#include <cstdlib>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Checks how the site settings, which come from environment variables, are matched against the
// installation option in the records. Each case sets one variable and SITE_OPTION, then asks the
// frame whether they agree. The environment belongs to the whole process, so the destructor unsets
// all four variables and no value reaches a later test.
class SiteSettings : public GenTest {
 protected:
  ~SiteSettings() override {
    for (const char* n : {"VRX_SITE_VALUE_1", "VRX_SITE_VALUE_2", "VRX_SITE_VALUE_3", "VRX_SITE_GROUP_4"})
      unsetenv(n);
  }
  static void setting(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
};

TEST_F(SiteSettings, ValueMatchesTheWholeInstallationOption) {
  struct Case {
    const char* value;  // nullptr: not set
    const char* site;
    bool match;
  };
  const std::string longValue(31, 'Z');
  // ZURICH and ZURICH WEST are tried both ways round, so a common beginning is not enough. An
  // unset, empty, all-space or 31-character value must not match even a blank option.
  const Case cases[] = {{"ZURICH", "ZURICH", true},
                        {"ZURICH", "ZURICH WEST", false},
                        {"ZURICH WEST", "ZURICH", false},
                        {nullptr, "", false},
                        {"", "", false},
                        {"  ", "", false},
                        {longValue.c_str(), "", false}};
  for (const Case& c : cases) {
    setting("VRX_SITE_VALUE_2", c.value);
    lk().set(SITE_OPTION, c.site);
    EXPECT_EQ(frame::siteIs(lk(), frame::SiteSetting::Value2), c.match) << (c.value ? c.value : "unset");
    // Value1 stays unset throughout, so it must be false even in the case where Value2 matches.
    EXPECT_FALSE(frame::siteIs(lk(), frame::SiteSetting::Value1)) << "another setting";
  }
}

TEST_F(SiteSettings, GroupHoldsUpToFiveValues) {
  struct Case {
    const char* group;
    const char* site;
    bool match;
  };
  // ZURICH is found as the fifth value but not as the sixth. The empty place in "BERN;;ZURICH"
  // does not match a blank option.
  const Case cases[] = {{"BERN;ZURICH;GENEVA", "ZURICH", true},
                        {"BERN;ZURICH;GENEVA", "GENEVA", true},
                        {"BERN", "BERN", true},
                        {"BERN;;ZURICH", "", false},
                        {"A;B;C;D;E;ZURICH", "ZURICH", false},
                        {"A;B;C;D;ZURICH", "ZURICH", true},
                        {nullptr, "", false}};
  for (const Case& c : cases) {
    setting("VRX_SITE_GROUP_4", c.group);
    lk().set(SITE_OPTION, c.site);
    EXPECT_EQ(frame::siteInGroup4(lk()), c.match) << (c.group ? c.group : "unset") << " / " << c.site;
  }
}

}  // namespace
}  // namespace vrx::test
