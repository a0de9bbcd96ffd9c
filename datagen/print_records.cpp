// The record area of every print file of the design (a "D2" unit record),
// the stored member XP105 under the file's own prefix, and the display set,
// the same member under the prefix "JLKXX".
#include <cstdlib>
#include <string>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// The installation whose print records take the lines of its own code: its
// SITE-OPTION value and the 4-character code (settings, unset = none).
std::string siteSetting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool printSite(const GenLinkage& lk) {
  const std::string site = siteSetting("VRX_SITE_PRINT_SITE");
  return !isBlank(site) && site.size() <= SITE_OPTION.len && lk.is(SITE_OPTION, site);
}

}  // namespace

void VKR8::printFileRecords() {
  lk().set(JLJAB_KEY_TYPE, "D2");
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    callVkio("GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) return;
    printFileRecord();
    lk().set(JLGAB_START_SW, 'N');
  }
}

void VKR8::printFileRecord() {
  call("VKRHX");
  lk().set(JLJAD_KEY_KIND, 'F');
  lk().set(JLJAD_KEY_NAME, lk().text(JLJAB_RECORD_DATA).substr(0, 8));
  firstRecord("A1");
  // The heading's other characters are what the area holds.
  lk().move(PRINT_FILE_HEADING.part(3, 5), K_FAMILY_PREFIX);
  lk().set(PRINT_FILE_HEADING.part(11, 50), lk().text(DESIGN_RECORD_DATA).substr(0, 50));
  lk().move(COMMENT_LINE_1, PRINT_FILE_HEADING);
  call("VKT1A");

  lk().move(XREF_NAME, K_FAMILY_PREFIX);
  lk().set(XREF_KIND, '3');
  lk().set(DEPENDING_NAME_SW, 'X');
  lk().move(NAME_PREFIX, K_FAMILY_PREFIX);
  const bool fiche = firstRecord("I2") && lk().is(DESIGN_RECORD_DATA, "FICHE");
  lk().set(MISC_AT_VALUE, fiche ? "2" : "A");
  if (printSite(lk())) {
    const std::string code = siteSetting("VRX_SITE_PRINT_CODE");
    lk().set(MEMBER_QUALIFIER, std::string_view(code).substr(0, 4));
  }
  expandMember("XP105", "VKX6");
  lk().clear(MEMBER_QUALIFIER);
  lk().clear(DEPENDING_NAME_SW);
}

// The display set: XP105 under "JLKXX", with the MISC@ value and name
// prefix the last print file left.
void VKR8::displaySet() {
  lk().set(COMMENT_LINE_1, "JLKXX   - DISPLAY SET");
  call("VKT1A");
  lk().set(XREF_NAME, "JLKXX");
  lk().set(XREF_KIND, '3');
  lk().set(DEPENDING_NAME_SW, 'X');
  lk().set(K_FAMILY_PREFIX, "JLKXX");
  expandMember("XP105", "VKX6");
}

}  // namespace vrx
