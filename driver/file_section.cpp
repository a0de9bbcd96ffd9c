// The FILE SECTION entries: a banner, the FD entries of the program's
// files, the FD entries of its reports and of the display set, and the SD
// entries of its sort work files with their 01-level records.
#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

// The driver's record-description state before each 01-level record: no
// record group is open.
void GenerationRun::resetRecordDescription() { recordNameSw_ = ' '; }

void GenerationRun::fileSectionEntries() {
  const bool tp = underTpMonitor();
  if (tp && !(lk().is(TP_MONITOR_OPTION, "IMS.") && lk().ch(SEQ_FILE_SW) == 'X')) return;
  lk().clear(ITEM_VALUE);
  lk().set(CONTENTS_LEVEL, '2');
  lk().set(CONTENTS_KEYWORD, "FD");
  lk().set(CONTENTS_TITLE, "FD/SD");
  lk().set(TEMPLATE_LINE, "          F D / S D");
  callProgram("VKTA");
  for (std::string_view kind : {"A2", "B2", "C2"}) {
    setDesignKey(JLGAB_KEY, 'M', programOwner(), kind);
    fileFdEntries();
    lk().clear(POSITION_CODE);
    lk().clear(FIELD_I_OCCURS);
  }
  if (tp) return;

  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    if (siteIs(lk(), Site::ReportSkip)) continue;
    reportFd();
  }

  const bool osOrDos = lk().is(SYSTEM_OPTION, "DOS.") || lk().is(SYSTEM_OPTION, "OS.");
  if (lk().is(JLKXX_CALL_COPY, "Y") && !underTpMonitor() && lk().blank(JLKXX_PROGRAM) &&
      !lk().is(DISPLAY_SET_OPTION, "%DISPLAY")) {
    fileComment("JLKXX", "DISPLAY SET");
    lk().set(CONTENTS_LEVEL, '3');
    lk().set(LINE_AREA_CODE, '1');
    put("FD  JLKXX");
    lk().set(LINE_AREA_CODE, '2');
    if (osOrDos) put("RECORDING MODE F");
    put(lk().text(osOrDos ? LABEL_OMITTED_TEXT : LABEL_STANDARD_TEXT));
    lk().clear(OPERAND_SLOT_1);
    lk().clear(OPERAND_SLOT_2);
    lk().set(BASE_NAME_BLOCK, "JLKXX-R");
    resetRecordDescription();
    callProgram("VKT4A");
    const auto item = [&](std::string_view cls) {
      lk().set(ITEM_LEVEL_NAME, "10");
      lk().set(FIELD_CLASS_WORD, cls);
      callProgram("VKT5");
    };
    if (osOrDos) item("X001");
    item("X132");
  }
  for (std::string_view group : {"H2H3H4H5H6H7H8H9", "HBHCHDHEHFHGHHHI", "HKHLHMHNHOHPHQHR", "HSHTHUHVHWHXHYHZ"})
    sortFileSd(group);
}

// The FD of one report file: its heads, the 01-level record and the print
// line of the report's length.
void GenerationRun::reportFd() {
  callProgram("VKRHX");
  const std::string hname = std::string(lk().text(HNAME_PREFIX)) + "   ";
  if (lookUp('F', hname, "C1")) lk().set(REPORT_CLASS_TEXT, lk().text(JLGAD_TEXT).substr(32, 9));
  if (lookUp('F', hname, "O1")) {
    const std::string_view o1 = lk().text(JLGAD_TEXT);
    if (o1[2] == 'H' && o1[5] == ' ') return;
  }
  lookUp('F', hname, "A1");
  fileComment(lk().text(HNAME_PREFIX), lk().text(JLGAD_TEXT).substr(0, 60));

  const bool os = lk().is(SYSTEM_OPTION, "OS.");
  const bool osOrDos = os || lk().is(SYSTEM_OPTION, "DOS.");
  lk().set(CONTENTS_LEVEL, '3');
  lk().set(LINE_AREA_CODE, '1');
  put("FD  " + std::string(trimRight(lk().text(KNAME_PREFIX))));
  lk().set(LINE_AREA_CODE, '2');
  if (osOrDos) put("RECORDING MODE F");
  if (os) put("BLOCK CONTAINS 0 CHARACTERS");
  put(lk().text(osOrDos ? LABEL_OMITTED_TEXT : LABEL_STANDARD_TEXT));
  lk().set(TEMPLATE_LINE, "#####-R");
  lk().move(OPERAND_SLOT_1, KNAME_PREFIX);
  resetRecordDescription();
  callProgram("VKT4A");

  std::string length = "000";
  lookUp('F', hname, "P3");
  if (lk().blank(JLGAD_STATUS)) {
    lk().set(ZERO_FILL_FIELD, lk().text(JLGAD_TEXT).substr(0, 4));
    callProgram("VKRK8");
    if (allDigits(lk().text(ZERO_FILL_FIELD))) length = lk().text(ZERO_FILL_FIELD).substr(1, 3);
  }
  lookUp('F', hname, "D1");
  const bool remote = lk().is(JLGAD_TEXT, "HBX");
  lk().set(ITEM_LEVEL_NAME, "10");
  lk().set(FIELD_CLASS_WORD, "X");
  if (siteIs(lk(), Site::ShortPrint)) length = "144";
  if (remote)
    length = "080";
  else if (osOrDos)
    length = length == "000" ? "133" : length;
  else
    length = "132";
  lk().set(ITEM_LENGTH_TEXT, length);
  callProgram("VKT5");
}

// SORT-FILE-SD: the SD entry of the sort file of a code group, its
// 01-level record and its record description.
void GenerationRun::sortFileSd(std::string_view group) {
  lk().set(SORT_CODE_LIST, group);
  lk().set(ATTRIBUTE_CODE, group.substr(0, 2));
  call("VKIO    G5X   ");
  if (!lk().blank(JLGAB_FOUND_SW)) return;
  callProgram("VKRHX");
  fileComment(lk().text(RNAME_PREFIX), "SORT");
  lk().set(CONTENTS_LEVEL, '3');
  // The prefix is put in place here, so a blank one leaves no "#####".
  const std::string sd = "SD  " + std::string(trimRight(lk().text(RNAME_PREFIX)));
  lk().set(LINE_AREA_CODE, '1');
  if (lk().is(SYSTEM_OPTION, "DOS.")) {
    put(sd);
    put("    RECORDING MODE F");
    put("    LABEL RECORDS ARE STANDARD");
    put("    SORT-OPTION XX-SORT-OPTION.");
  } else {
    put(sd + ".");
  }
  lk().set(TEMPLATE_LINE, "#####-R");
  lk().move(OPERAND_SLOT_1, RNAME_PREFIX);
  resetRecordDescription();
  callProgram("VKT4A");
  sortRecordDescription(group);
}

}  // namespace vrx
