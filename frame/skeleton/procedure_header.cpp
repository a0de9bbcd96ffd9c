// The frame driver's procedure division header: the PROCEDURES banner,
// then "PROCEDURE DIVISION USING" with its USING list, or "PROCEDURE
// DIVISION." alone or with an ENTRY line, for each TP monitor and data
// base.
#include "frame/skeleton/vkrcx.h"

namespace vrx {

bool VKRCX::scratchpadProgram() const {
  return siteIs(frame::SiteSetting::Value2) && lk().is(PROGRAM_STYLE, "SCRATCHPAD");
}

bool VKRCX::online() const { return lk().ch(TP_PROGRAM_SW) == 'X'; }  // ONLINE-PROGRAM-SW

bool VKRCX::dliOrDb2() const {
  for (std::string_view db : {"DB2.", "DL1.", "DLI.", "DL1DB2.", "DLIDB2."})
    if (lk().is(DATABASE_OPTION, db)) return true;
  return false;
}

void VKRCX::procedureDivisionHeader() {
  call("VKT1C");
  lk().set(FAMILY_WORD_SW, 'X');  // PROCEDURE-STARTED-SW
  lk().set(DIVISION_SW, 'P');     // DIVISION-CODE
  lk().set(TEMPLATE_LINE, "          P R O C E D U R E S");
  call("VKTA");

  lk().set(LINE_AREA_CODE, '1');
  lk().clear(HEADER_USING_SW);
  lk().clear(HEADER_R8_SW);
  lk().clear(ENTRY_NAME);
  lk().set(HEADER_KIND, lk().ch(IMS_MESSAGE_SW) == 'X' ? 'E' : ' ');
  lk().clear(PASSED_AREA_NAME);

  // S1 names the area passed to the program, and an entry name in its
  // characters 33-42.
  if (!scratchpadProgram()) {
    usingPassedSw_ = 'N';
    if (readDesignOption("S1")) {
      const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
      lk().set(PASSED_AREA_NAME, text.substr(0, 30));
      lk().set(HEADER_USING_SW, 'X');
      lk().set(HEADER_KIND, 'P');
      if (!isBlank(text.substr(32, 34))) {
        lk().set(HEADER_KIND, 'E');
        lk().set(ENTRY_NAME, text.substr(32, 10));
        if (isBlank(text.substr(2, 30))) usingPassedSw_ = 'Y';
      }
    }
  }
  if (readDesignOption("R8") && !lk().is(DATABASE_OPTION, "IDMS.") &&
      !equalsPadded(lk().text(JLGAD_TEXT).substr(32, 34), "POINTER")) {
    lk().set(HEADER_R8_SW, 'X');
    if (lk().ch(HEADER_KIND) == ' ') lk().set(HEADER_KIND, 'E');
  }

  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.");
  const bool cicsOnline = lk().is(TP_MONITOR_OPTION, "CICS.") && online();
  if (lk().ch(HEADER_USING_SW) == 'X' && lk().ch(HEADER_R8_SW) == 'X' && ims &&
      !lk().is(PASSED_AREA_NAME, "PCB"))
    lk().set(HEADER_KIND, 'E');
  if (dliOrDb2() && ims && (online() || riKind_ == "BMP")) lk().set(HEADER_KIND, 'E');
  const bool dl1Db2 = lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DB2.") ||
                      lk().is(DATABASE_OPTION, "DLIDB2.");
  if (!lk().is(DIALECT_OPTION, "COBOL-II.") && cicsOnline && dl1Db2) lk().set(HEADER_KIND, ' ');
  if (dl1Db2 && lk().ch(HEADER_KIND) == 'E' && lk().blank(ENTRY_NAME)) {
    if (cicsOnline)
      lk().set(HEADER_KIND, ' ');
    else
      lk().set(ENTRY_NAME, "DLITCBL");
  }
  if (!lk().blank(ENTRY_NAME)) {
    lk().set(TEXT_WORK, lk().text(ENTRY_NAME));  // NAME-BUILD-AREA
    lk().set(ENCLOSE_PAIR, "\"\"");
    call("VKRK4");
    lk().set(ENTRY_NAME, lk().text(TEXT_WORK).substr(0, ENTRY_NAME.len));
  }

  lk().set(CONTENTS_KEYWORD, "DIVISION");  // DIVISION-MARK
  lk().set(CONTENTS_LEVEL, '1');           // AREA-NAME-KIND
  if (lk().is(TP_MONITOR_OPTION, "ISPF.") && online()) lk().set(HEADER_KIND, 'P');
  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) lk().set(HEADER_KIND, 'P');  // PROGRAM-TYPE
  lk().set(OPTION_DIGIT_2, '0');  // second character of the commentary option

  if ((ims && lk().is(IMS_PROGRAM_KIND, "CALLED")) || lk().ch(HEADER_KIND) == 'P') {
    put("PROCEDURE DIVISION USING");
    usingList();
    return;
  }
  const bool hlpi = lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  if (lk().ch(HEADER_KIND) == 'E' && hlpi) {
    // The high-level interface takes no ENTRY line. Its PCB masks, when
    // the list names any, come as the header's USING list: after a header
    // that ends its sentence they would stand alone, and a list with no
    // entry would leave a period of its own.
    if (!usingListHasEntries()) {
      put("PROCEDURE DIVISION.");
      return;
    }
    put("PROCEDURE DIVISION USING");
    usingList();
    return;
  }
  put("PROCEDURE DIVISION.");
  if (lk().ch(HEADER_KIND) != 'E') return;
  put(usingPassedSw_ == 'N' ? "ENTRY % USING" : "ENTRY %", lk().text(ENTRY_NAME));
  usingList();
}

// Whether the USING list after an entry header names anything: the IO-PCB
// of an online, message or batch message program, or the PCB entries of
// the R8 option, which the PCB steps write for the DL/I and DB2 data bases.
bool VKRCX::usingListHasEntries() {
  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.");
  const bool noR8 = lk().ch(HEADER_R8_SW) == ' ';
  const bool pcbsFollowDirectly = noR8 && ims && online() && dliOrDb2();
  if (noR8 && !pcbsFollowDirectly && ims && (lk().ch(IMS_MESSAGE_SW) == 'X' || online() || riKind_ == "BMP"))
    return true;
  const bool pcbBase = lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DB2.") ||
                       lk().is(DATABASE_OPTION, "DLIDB2.");
  return pcbBase && readOption("R8");
}

void VKRCX::usingList() {
  lk().set(DISPLAY_SET_SW, 'X');  // USING-LIST-SW
  lk().set(LINE_AREA_CODE, '3');
  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) {
    put("XX-DISPLAY-LINK");
    put("XX-DISPLAY-SW.");
    return;
  }
  if (lk().is(TP_MONITOR_OPTION, "ISPF.") && online()) {
    for (std::string_view line :
         {"DFHCOMMAREA", "#####-ISPF-PASSED-KEY", "#####-ISPF-PASSED-CNAME", "#####-ISPF-PASSED-CPOS",
          "#####-ISPF-PASSED-SCREEN", "#####-ISPF-TS-QUEUE."})
      put(line, lk().text(WNAME_PREFIX));
    return;
  }
  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.");
  const bool cobol2CicsUsing = lk().is(DIALECT_OPTION, "COBOL-II.") && lk().is(TP_MONITOR_OPTION, "CICS.") &&
                               online() && lk().ch(HEADER_KIND) == 'P';
  if (!cobol2CicsUsing) {
    const bool pcbsFollowDirectly = lk().ch(HEADER_R8_SW) == ' ' && ims && online() && dliOrDb2();
    if (lk().ch(HEADER_R8_SW) == ' ' && !pcbsFollowDirectly) {
      const bool message = lk().ch(IMS_MESSAGE_SW) == 'X';
      if (message || online() || riKind_ == "BMP") {
        lk().set(IO_PCB_AREA_SW, 'X');
        if (message) lk().clear(IMS_MESSAGE_SW);
        put("IO-PCB-AREA");
      }
    }
    pcbUsingEntries();
  }
  // The PCB entries end the list of a DL/I or DB2 program; every list ends
  // its sentence, or the next SECTION header would be part of it.
  if (!dliOrDb2() && lk().ch(HEADER_USING_SW) == 'X') passedAreaUsingLines();
  call("VKWXX");
}

// The PCB entries of the USING list: IO-PCB, the alternate PCBs of options
// PV and PW, then the program's PCBs.
void VKRCX::pcbUsingEntries() {
  pcbLines("330");
  const bool dliOrDb2Base =
      lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DB2.") || lk().is(DATABASE_OPTION, "DLIDB2.");
  if (dliOrDb2Base && lk().is(IMS_INSERT_SW, "X")) {  // ALT-PCB-SW
    if (readOption("PV")) pcbLines("340");
    if (readOption("PW")) pcbLines("350");
  }
  pcbLines("200");
}

// Each S1 record's first 32 characters, unless it says PCB in an IMS
// program.
void VKRCX::passedAreaUsingLines() {
  if (!readDesignOption("S1")) return;
  if (lk().is(TP_MONITOR_OPTION, "IMS.") && equalsPadded(lk().text(JLGAD_TEXT).substr(0, 66), "PCB")) return;
  while (lk().blank(JLGAD_FOUND_SW)) {
    put(lk().text(JLGAD_TEXT).substr(0, 32));
    lk().set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
  }
}

}  // namespace vrx
