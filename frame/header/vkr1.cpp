#include "frame/header/vkr1.h"

#include "build_stamp.h"
#include "common/design_key.h"

namespace vrx {

VRX_PROGRAM(VKR1, VKR1);

std::string_view VKR1::ownCompileStamp() { return kBuildStamp; }

void VKR1::mainLine() {
  speedTable();
  boilerplateStampCheck();
  optionRecords();
  compilerOptionLines();
  identificationHeader();
  siteOptionS1();
  fileUsageAndOptionScan();
  standardParagraphNames();
  optionsCommentBlock();
  headingLines();
  lk().set(ATTRIBUTE_TEST_FIELD, lk().text(SITE_OPTION).substr(0, 3));  // SITE-PREFIX
}

// Column 9 of the first control card "F" asks for the speed table; it is
// complete when it kept within its limit.
void VKR1::speedTable() {
  if (lk().text(CONTROL_CARD)[8] != 'F') return;
  call("VKR1H");
  if (lk().num(SPEED_TABLE_LIMIT) >= lk().num(SPEED_TABLE_COUNT)) lk().set(SPEED_TABLE_SW, 'X');
}

// The boilerplate file names, in its block A0001 (sequence 2), the build of
// the generator it was made for. A different stamp is reported and the run
// goes on.
void VKR1::boilerplateStampCheck() {
  setDesignKey(lk(), JLGAT_KEY, '1', "A0001", "A3", 2);
  lk().set(JLGAT_START_SW, '1');
  call("VKIO    GJLGAT");
  if (!lk().blank(JLGAT_FOUND_SW)) return;
  lk().set(BOILERPLATE_STAMP, lk().text(JLGAT_TEXT).substr(0, BOILERPLATE_STAMP.len));
  lk().set(COMPILE_STAMP, ownCompileStamp());
  if (lk().text(BOILERPLATE_STAMP) == lk().text(COMPILE_STAMP)) return;
  display("BOILERPLATE REQUIRES:");
  display(lk().text(BOILERPLATE_STAMP));
  display("DATE COMPILED IS:");
  display(lk().text(COMPILE_STAMP));
}

// The two CBL lines of a DOS program, the second first. Each goes whole
// from column 8: at a deeper margin the 54-character default would be
// folded into a broken CBL statement.
void VKR1::compilerOptionLines() {
  if (lk().is(SYSTEM_OPTION, "DOS.") && !siteIs(frame::SiteSetting::Value3)) {
    lk().set(LINE_AREA_CODE, '1');
    put(lk().text(CICS_CBL_LINE));   // COMPILER-OPTIONS-LINE-2
    put(lk().text(BATCH_CBL_LINE));  // COMPILER-OPTIONS-LINE-1
  }
  lk().set(LINE_AREA_CODE, '1');
}

void VKR1::identificationHeader() {
  if (lk().is(DIALECT_OPTION, "ENGLISH.") || lk().is(DISPLAY_SET_NAME, "UPDATELIB")) return;
  lk().set(CONTENTS_KEYWORD, "DIVISION");  // DIVISION-MARK
  lk().set(CONTENTS_LEVEL, '1');           // AREA-NAME-KIND
  put(lk().text(ID_DIVISION_LINE));
  put(lk().text(PROGRAM_ID_LINE), lk().text(UPGM_VALUE));
  // The program's first IC record names a member copied after PROGRAM-ID.
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "IC", 0);
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  if (lk().blank(JLGAB_FOUND_SW)) put("    COPY %.", lk().text(JLGAB_TEXT).substr(0, 66));
  lk().set(LINE_AREA_CODE, '0');
  put(lk().text(HEADER_ASTERISK_LINE));
}

}  // namespace vrx
