// The frame driver's linkage section: the LINKAGE SECTION header with its
// banner and user exits, and the linkage items of the program's TP monitor,
// data base and parameters (display link, IMS PCB masks, ISPF passed
// areas, the CICS communication area and pointer areas, IDMS pointers and
// records, DL/I UIB and PCB pointers, the second site's scratchpad lists,
// the first site's parameter member, the parameter files' record areas).
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kCommentWidth = 62;
constexpr uint32_t kCommentLines = 50;
}  // namespace

void VKRCX::linkageSection() {
  const bool system = lk().is(SYSTEM_OPTION, "OS.") || lk().is(SYSTEM_OPTION, "DOS.");
  // A DL/I program's PCB masks are linkage items too: without the header
  // they would stand in working storage.
  const bool dli = lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DLIDB2.") ||
                   lk().is(DATABASE_OPTION_COPY, "DLIDB2.");
  if (dli) pcbPresentTest();
  const bool dliMasks = dli && pcbPresentSw_ == 'Y';
  if (system && (lk().is(IDMS_SCHEMA_SW, "X") || lk().is(DISPLAY_SET_USED_SW, "X") || online() || dliMasks))  // HLPI, PARM-AREA
    linkageHeader();
  linkageItems();
}

void VKRCX::linkageHeader() {
  lk().set(LINE_AREA_CODE, '1');
  call("VKT1C");
  lk().set(X4_BANNER_SW, 'X');  // LINKAGE-WRITTEN-SW
  put("LINKAGE SECTION.");
  lk().set(TEMPLATE_LINE, "          L I N K A G E   S E C T I O N");
  call("VKTA");
  userExitLines("LINKAGE", 'F');
}

void VKRCX::linkageItems() {
  const bool cicsOnline = online() && lk().is(TP_MONITOR_OPTION, "CICS. ");
  const bool scratchpadStyle = lk().is(PROGRAM_STYLE, "SCRATCHPAD");
  if (endStorageSw_ == 'L') idmsSubschemaCopies();
  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) {  // PROGRAM-TYPE
    lk().set(NAME_PREFIX_OFF_SW, 'X');
    recordLevel("XX-DISPLAY-LINK");
    standardItem("10", "FILLER", "X133   ");
    recordLevel("XX-DISPLAY-SW");
    standardItem("10", "XX-DISPLAY-OPEN-SW", "X002   ");
  }
  lk().set(NAME_PREFIX_OFF_SW, ' ');
  if (!scratchpadStyle) {
    lk().set(LINKAGE_POINTER_MODE, ' ');
    pcbRecordScan();
    if (lk().is(TP_MONITOR_OPTION, "IMS.  ")) {
      const bool hlpiOnline = online() && lk().is(IDMS_SCHEMA_SW, "X");
      if (hlpiOnline || lk().is(TP_ACCESS_SW, "X") || lk().is(LINKAGE_POINTER_MODE, "X") || riKind_ == "BMP") {
        call("VKRCX4");
        // VKRCX4 marks its block done in the byte that also keeps names as
        // they are: the PCB masks after it take their prefixes again.
        lk().set(NAME_PREFIX_OFF_SW, ' ');
      }
    }
  }
  if (online() && lk().is(TP_MONITOR_OPTION, "ISPF. ")) ispfPassedAreas();
  if (cicsOnline) cicsCommunicationArea();

  // The second special site's items follow for its scratchpad programs and
  // for every program whose PCB masks do not take their place.
  const bool secondSite = siteIs(frame::SiteSetting::Value2);
  if (secondSite && scratchpadStyle) {
    scratchpadLinkage();
  } else {
    if (cicsOnline) cicsPointerAreas();
    // The PCB masks of the linkage section.
    lk().set(LINKAGE_POINTER_MODE, ' ');
    const bool hlpi = lk().is(IDMS_SCHEMA_SW, "X") &&
                      (lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2."));
    if (hlpi || lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2."))
      pcbLines("300");
    else if (secondSite)
      scratchpadLinkage();
  }

  if (siteIs(frame::SiteSetting::Value1) && lk().is(PARMDATA_SW, "X")) copyRecord("PARMDATA", "RSY005A");
  if (lk().is(DISPLAY_SET_USED_SW, "X")) {  // PARM-AREA-SW
    lk().set(DEPENDING_NAME_SW, ' ');
    for (std::string_view kind : {"A2", "B2", "C2"}) recordAreas(kind);
    lk().set(DEPENDING_NAME_SW, 'X');
  }
  for (uint32_t n = 1; n <= kCommentLines; ++n) lk().set(COMMENT_LINE.entry(n, kCommentWidth), std::string(kCommentWidth, 'X'));
}

// The R8 option and the JLJAB records after it: a POINTER record asks for
// pointer items, a terminal PCB for BLL cells. For an ISPF program with
// alternate PCBs the IMS PCB mask blocks are written instead.
void VKRCX::pcbRecordScan() {
  bool found = readOption("R8");
  if (lk().is(TP_MONITOR_OPTION, "ISPF. ") && lk().is(IMS_INSERT_SW, "X")) {  // ALT-PCB-SW
    pcbMaskBlocks();
    return;
  }
  for (; found; found = (lk().set(JLGAB_START_SW, 'N'), call("VKIO    GJLGAB"), lk().blank(JLGAB_FOUND_SW))) {
    lk().set(PCB_TEXT, lk().text(JLGAB_TEXT).substr(0, PCB_TEXT.len));
    const std::string_view type = lk().text(JLGAB_TEXT).substr(32, 34);
    if (equalsPadded(type, "POINTER")) {
      lk().set(LINKAGE_POINTER_MODE, 'P');
      return;
    }
    if (equalsPadded(type, "T")) {
      lk().set(LINKAGE_POINTER_MODE, 'X');
      return;
    }
  }
}

void VKRCX::ispfPassedAreas() {
  const std::string_view prefix = lk().text(WNAME_PREFIX);
  for (std::string_view line :
       {"01  DFHCOMMAREA PIC X(778).", "01  #####-ISPF-PASSED-KEY PIC X(8).", "01  #####-ISPF-PASSED-CNAME PIC X(8).",
        "01  #####-ISPF-PASSED-CPOS PIC 9(8).", "01  #####-ISPF-PASSED-SCREEN PIC X(1920).", "01  #####-ISPF-TS-QUEUE."})
    putAt('1', line, prefix);
  for (std::string_view line :
       {"05  #####-ISPF-PROGRAM-FROM PIC X(5).", "05  #####-ISPF-PROGRAM-TO PIC X(5).", "05  FILLER PIC X(3490)."})
    putAt('2', line, prefix);
}

void VKRCX::cicsCommunicationArea() {
  const bool noModule = lk().blank(PASS_MODULE_CODE);
  if (lk().is(PROGRAM_STYLE, "SCRATCHPAD") && noModule) {
    if (siteIs(frame::SiteSetting::Value2)) putAt('1', "01  DFHCOMMAREA PIC X(1).");
    return;
  }
  if (noModule) {
    putAt('1', "01  DFHCOMMAREA PIC X(500).");
    return;
  }
  putAt('1', "01  DFHCOMMAREA.");
  if (lk().is(LOCATE_MODE_SW, "L")) {
    lk().move(GNAME_PREFIX, PASS_MODULE_CODE);
    lk().set(DEPENDING_NAME_SW, ' ');
    call("VKRCX3");
    return;
  }
  putAt('2', "05  COMMAREA PIC X");
  putAt('3', "OCCURS 1 TO 32767");
  putAt('3', "DEPENDING ON EIBCALEN.");
}

// A level-10 binary pointer item, written as is.
void VKRCX::pointerItem(std::string_view name) {
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  standardItem("10", name, "B00800 ");
}

void VKRCX::cicsPointerAreas() {
  const bool dl1 = lk().is(DATABASE_OPTION, "DL1.");
  if (lk().is(WORK_TABLE_POINTER_SW, "X")) {
    recordLevel("XX-CICS-POINTER-AREAS");
    for (std::string_view name : {"FILLER", "VRJWT-POINTER-1", "VRJWT-POINTER-2", "VRJWT-POINTER-3"}) pointerItem(name);
  }
  if (lk().is(LOCATE_MODE_SW, "L") && !lk().is(PROGRAM_STYLE, "CALLED")) {
    recordLevel("XX-CICS-POINTER-AREAS");
    pointerItem("FILLER");
    lk().set(TEMPLATE_LINE, "#####-POINTER-1");
    lk().move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKRK5");
    lk().set(FLD_VALUE, lk().text(TEMPLATE_LINE).substr(0, FLD_VALUE.len));
    lk().set(ITEM_LEVEL, "10");
    item("B00800 ", "");
    putAt('1', "01  ASSIGN-COMMAREA PIC X(%).", lk().text(CSIZE_VALUE));  // COMMAREA-SIZE
  }
  if (lk().is(IDMS_RECORD_SW, "X") && lk().is(DATABASE_OPTION, "IDMS.") && lk().is(DISPLAY_SET_USED_SW, "X")) {
    recordLevel("XX-CICS-POINTER-AREAS");
    for (std::string_view name :
         {"FILLER", "XX-SUBSCHEMA-CNTL-POINTERS", "XX-IDMS-RECORDS-POINTER", "XX-IDMS-RECORDS-2-POINTER"})
      pointerItem(name);
    putAt('2', "COPY IDMS SUBSCHEMA-CTRL.");
    lk().set(LINE_AREA_CODE, '1');
    lk().set(TEMPLATE_LINE, "I D M S   D A T A   R E C O R D S");
    call("VKTA");
    putAt('1', "01 IDMS-RECORDS.");
    lk().set(LINE_AREA_CODE, '2');
  }
  auto pcbPointers = [this] {
    copyRecord("DLIUIB", "DLIUIB");
    pcbPresentTest();
    if (pcbPresentSw_ == 'Y') {
      lk().set(NAME_PREFIX_OFF_SW, 'X');
      recordLevel("XX-PCB-POINTERS");
      pcbLines("320");
    }
    lk().set(NAME_PREFIX_OFF_SW, ' ');
  };
  if (dl1) {
    if (!lk().is(DIALECT_OPTION, "COBOL-II.")) {
      recordLevel("XX-CICS-POINTER-AREAS");
      for (std::string_view name : {"FILLER", "XX-UIB-POINTER", "XX-B-PCB-POINTERS"}) pointerItem(name);
      pcbLines("310");
    } else {
      lk().set(NAME_PREFIX_OFF_SW, 'X');
    }
    pcbPointers();
  }
  if (lk().is(DATABASE_OPTION_COPY, "DLIDB2.") || lk().is(DATABASE_OPTION_COPY, "DL1DB2.")) pcbPointers();
  if (lk().is(LINKAGE_POINTER_MODE, "P")) {
    recordLevel("XX-CICS-POINTER-AREAS");
    pointerItem("FILLER");
    pcbLines("310");
  }
  if (!lk().is(IDMS_RECORD_SW, "X") && lk().is(LINKAGE_POINTER_MODE, "X")) {
    recordLevel("XX-CICS-POINTER-AREAS");
    pointerItem("FILLER");
    pointerItem("XX-B-BLL-POINTERS");
    pcbLines("310");
    lk().set(LINE_AREA_CODE, '1');
    recordLevel("XX-PCB-POINTERS");
    pcbLines("320");
  }
}

// The second special site's scratchpad programs: their blocks, parameter
// lists, TWA and scratchpad copies, and the TOA and terminal input areas.
void VKRCX::scratchpadLinkage() {
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  expandBlock("XP168");
  if (lk().text(S5_VALUE) >= "0497") expandBlock("XP134");
  auto parmList = [this](std::string_view name) { standardItem("10", name, "B008   "); };
  if (lk().is(SCRATCHPAD_FIRST_KIND, "Y")) {
    parmList("PARMLIST-MAST-AREA-BAR");
    if (lk().is(SCRATCHPAD_USER_REC_SW, "X")) parmList("PARMLIST-USER-AREA-BAR");
  } else if (lk().is(SCRATCHPAD_FIRST_KIND, "N")) {
    parmList("PARMLIST-USER-AREA-BAR");
    if (lk().is(SCRATCHPAD_MASTER_REC_SW, "X")) parmList("PARMLIST-MAST-AREA-BAR");
  }
  if (lk().is(TP_ACCESS_SW, "X")) expandBlock("XP169");
  for (bool found = (setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "S1", 0), lk().set(JLGAB_START_SW, '1'), call("VKIO    GJLGAB"),
                     lk().blank(JLGAB_FOUND_SW));
       found; found = (lk().set(JLGAB_START_SW, 'N'), call("VKIO    GJLGAB"), lk().blank(JLGAB_FOUND_SW))) {
    lk().set(TEMPLATE_LINE, "10PARMLIST-%-BAR");
    lk().set(OPERAND_SLOT_1, lk().text(JLGAB_TEXT).substr(0, 66));
    call("VKRK5");
    lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
    item("B008   ", "");
  }
  lk().set(NAME_PREFIX_OFF_SW, ' ');
  lk().clear(W_TEST_NAME);
  lk().set(OPERAND_SLOT_1, "DFHEXTWA");
  lk().set(RECORD_CLAUSE, "SYNC");  // LEVEL-01-NAME
  lk().set(TEMPLATE_LINE, "%");
  call("VKT4A");
  put("COPY TLATWA.");
  lk().set(BASE_NAME_BLOCK, "SCRATCHPAD");
  lk().set(RECORD_CLAUSE, "COPY TLASPD");
  call("VKT4A");
  scratchpadAreas();
  if (lk().is(TP_ACCESS_SW, "X")) {
    auto fillers = [this] {
      lk().set(ITEM_LEVEL_NAME, "10FILLER");
      lk().set(FIELD_CLASS_WORD, "X      ");
      lk().move(ZERO_FILL_FIELD, S5_VALUE);  // FILLER-LENGTH
      fillerItems();
    };
    recordLevel("TOA");
    fillers();
    lk().set(FRAME_CALL_SW, 'X');  // SCRATCHPAD-SW
    call("VKR8");
    lk().set(FRAME_CALL_SW, ' ');
    recordLevel("TERMINAL-INPUT-AREA");
    lk().set(DEPENDING_NAME_SW, ' ');
    lk().clear(ITEM_VALUE);
    fillers();
  }
  lk().set(NAME_PREFIX_OFF_SW, ' ');
}

}  // namespace vrx
