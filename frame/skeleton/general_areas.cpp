// The frame driver's first sections: the GENERAL AREAS banner, the first
// special site's records, the C-class, subscript and date and time blocks,
// then the WORK AREAS 01 level with the standard variables every generated
// program carries under its own conditions.
#include <algorithm>

#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kFrameEntryWidth = 55;
// Entries of FRAME-TABLE-AREA that lie before its count.
constexpr long long kFrameEntries = FRAME_TABLE_COUNT.off / kFrameEntryWidth;
}  // namespace

void VKRCX::generalAreas() {
  call("VKT1C");
  lk().set(TEMPLATE_LINE, "          G E N E R A L   A R E A S");
  call("VKTA");
  lk().set(DEPENDING_NAME_SW, 'X');   // DEFAULT-VALUE-SW
  lk().set(NAME_PREFIX_OFF_SW, 'X');  // DATA-NAME-AS-IS-SW
  if (siteIs(frame::SiteSetting::Value1)) siteRecords();

  lk().clear(W_TEST_NAME);  // DATA-NAME-PREFIX
  lk().set(DEPENDING_NAME_SW, 'X');
  if (lk().is(C_CLASS_SW, "X")) {
    if (lk().is(C_CLASS_SIZE, "00000")) lk().set(C_CLASS_SIZE, "00500");
    lk().move(MISC_VALUE, C_CLASS_SIZE);  // BLOCK-PARAMETER-1
    expandBlock("XV912");
    lk().clear(ITEM_VALUE);  // DATA-VALUE
    expandBlock("XV913");
  }

  lk().clear(W_TEST_NAME);
  if (lk().is(BEGIN_STORAGE_OPTION, "Y")) {  // STANDARD-OVERHEAD-OPTION
    lk().clear(TV_RECORD_SW);                // G-PREFIX-AREA-SW
    lk().set(MEMBER_NAME, "XP121");          // BLOCK-CODE
    call("VKX4");
    call("VKX9");
  }

  lk().set(NAME_PREFIX_OFF_SW, ' ');
  const bool dateEdit = lk().is(DATE_EDIT_SW, "X");
  const bool timeEdit = lk().is(TIME_EDIT_SW, "X");
  if (!dateEdit && !timeEdit) return;
  lk().clear(ACCESS_KIND);             // ACCESS-KIND-WORD
  lk().set(CONTENTS_TITLE, "TBTXX");   // AREA-NAME
  lk().set(CONTENTS_LEVEL, '3');       // AREA-NAME-KIND
  lk().set(BASE_NAME_BLOCK, "TBTXX");  // RECORD-NAME
  call("VKT4A");
  if (timeEdit) expandBlock("XP122");
  if (dateEdit) {
    expandBlock("XP128");
    expandBlock("XP129");
  }
}

// The parameter record (with PARMDATA) and the abend record, each an 01
// level followed by its COPY line.
void VKRCX::siteRecords() {
  auto copyRecord = [this](std::string_view item, std::string_view member) {
    lk().set(INCLUDE_OWNER_NAME, item);  // COPY-ITEM-NAME
    lk().set(COPY_MEMBER_NAME, member);
    call("VKT4B");
    lk().set(LINE_AREA_CODE, '1');
    call("VKIO    PJLGAZ");
  };
  if (lk().is(PARMDATA_SW, "X")) copyRecord("JCL-PARM-RCD", "RSY008A");
  copyRecord("ABEND-RECORD", "RSY010A");
}

void VKRCX::workAreasAndStandardVariables() {
  call("VKT1C");
  const Field familyLetter = WNAME_PREFIX.part(3, 1);
  lk().set(familyLetter, 'Z');
  lk().move(W_TEST_NAME, WNAME_PREFIX);  // DATA-NAME-PREFIX
  lk().set(COMMENT_LINE.entry(1, 62), std::string(lk().text(WNAME_PREFIX)) + "    - WORK AREAS");
  lk().set(COMMENT_LINE.entry(2, 62), "CONTAINS STANDARD VARIABLES WHICH ARE");
  lk().set(COMMENT_LINE.entry(3, 62), "GENERATED FOR ALL PROGRAMS.");
  lk().move(CONTENTS_TITLE, WNAME_PREFIX);  // AREA-NAME
  lk().set(CONTENTS_LEVEL, '3');
  call("VKT4");

  lk().set(familyLetter, 'W');
  lk().move(W_TEST_NAME, WNAME_PREFIX);
  standardItem("05", "C", "");
  standardVariables();
}

void VKRCX::standardVariables() {
  auto dialect = [this](std::string_view d) { return lk().is(DIALECT_OPTION, d); };  // LANGUAGE-OPTION
  auto system = [this](std::string_view s) { return lk().is(SYSTEM_OPTION, s); };    // OS-OPTION
  auto tpMonitor = [this](std::string_view m) { return lk().is(TP_MONITOR_OPTION, m); };
  const bool perStyle = lk().is(PERIOD_OPTION, "PER");  // COPY-STYLE-OPTION

  if (lk().is(XP143_SW, "X")) expandBlock("XP143");
  if (lk().is(DATE_EDIT_SW, "X")) {
    if (dialect("COBOL-II.") || perStyle) {
      expandBlock("XP131");
    } else if (system("DOS.") || system("OS.")) {
      expandBlock("XP139");
    } else {
      lk().set(ITEM_LEVEL, "10");
      lk().set(FLD_VALUE, "ACCEPT-DATE");     // DATA-NAME
      lk().set(PICTURE_CODE_WORK, "MMDDYY");  // DATE-FORMAT
      lk().set(DOMAIN_FIELD_SW, 'X');         // DOMAIN-CLASS-SW
      call("VKU8");
    }
  }
  if (lk().is(TIME_EDIT_SW, "X")) expandBlock(dialect("COBOL-II.") ? "XP132" : "XP140");
  expandBlock(system("DOS.") || dialect("COBOL-II.") ? "XP125" : "XP141");
  if (lk().is(DATABASE_OPTION, "IDMS.") && lk().is(IDMS_SCHEMA_SW, "X") &&  // HLPI-SW
      lk().is(IDMS_RECORD_SW, "X")) {                                       // DBL-ACCESS-SW
    lk().move(SRBA_VALUE, P3_COUNTER);                                      // NUMBER-TEXT
    lk().move(SEGL_VALUE, P3_LENGTH_TOTAL);                                 // BLOCK-PARAMETER-2
    expandBlock("XP142");
  }

  lk().set(NAME_PREFIX_OFF_SW, 'X');
  for (std::string_view name : {"I", "J", "K", "L"}) standardItem("10", name, "B00400 ");
  if (dialect("MBP-COBOL.") || dialect("COBOL-II.") || perStyle) {
    lk().set(TEMPLATE_LINE, "10#####-TALLY");
    lk().move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKRK5");
    lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
    item("B00400 ", "");
  }
  if (online() && tpMonitor("ISPF. ")) {
    standardItem("10", "EIBCPOSN", "B00800 ");
    standardItem("10", "EIBTRMID", "X00800 ");
  }
  lk().set(NAME_PREFIX_OFF_SW, ' ');
  standardItem("10", "DL1-FAILURE", "N00400 ");

  if (tpMonitor("CICS. ")) {
    if (lk().is(PROGRAM_STYLE, "TARVO")) {
      standardItem("10", "ITERATION-IND", "X001   ");
      lk().set(NAME_PREFIX_OFF_SW, 'X');
      standardItem("88", "FIRST-TIME", "", "'1'");
      cicsReturnItems();
    }
    if (lk().is(PROGRAM_STYLE, "AUTO")) {
      lk().set(NAME_PREFIX_OFF_SW, 'X');
      cicsReturnItems();
    }
    if (lk().is(HEX80_SW, "X")) {
      lk().set(NAME_PREFIX_OFF_SW, ' ');
      standardItem("10", "HEX80N", "B00400 ", "+128");
      standardItem("10", "HEX80R", "", "", "RE");
      standardItem("15", "FILLER", "X001   ");
      standardItem("15", "HEX80X", "X001   ");
    }
  }
  if (lk().is(APPC_SW, "X")) {
    lk().set(NAME_PREFIX_OFF_SW, ' ');
    standardItem("10", "COMM-LENGTH", "B00900 ");
  }
  bitTranslateBlock();
  if (!lk().blank(JLKXX_PROGRAM)) {  // CALLED-MODULES-OPTION
    lk().set(NAME_PREFIX_OFF_SW, ' ');
    standardItem("10", "CALLED-MODULE", "X00800 ");
  }
  if (tpMonitor("IMS.  ") && online()) {
    // Written with the prefix, whatever the program's own naming rule; at
    // the level of the item before it.
    savedNoPrefix_ = lk().ch(W_QUALIFY_OFF_SW);  // UNPREFIXED-NAMES-SW
    lk().set(W_QUALIFY_OFF_SW, ' ');
    lk().set(NAME_PREFIX_OFF_SW, ' ');
    lk().set(FLD_VALUE, "SCA");
    item("B00400 ", "+160");
    lk().set(W_QUALIFY_OFF_SW, savedNoPrefix_);
  }
}

// The CICS return-function items: a binary full word redefined as a filler
// and the two-byte function code.
void VKRCX::cicsReturnItems() {
  standardItem("10", "DFHRETURNFNB", "B00900 ", "+3592");
  standardItem("10", "DFHRETURNFNG", "", "", "RE");
  standardItem("15", "FILLER", "X002   ");
  standardItem("15", "DFHRETURNFN", "X002   ");
}

// Block XP213 when the frame table holds the name X4-BIT-TRANSLATE. The
// names are as is during the search only: the items written after it (the
// TP control items, the data-access block's function codes, the IDMS area
// switches) keep the naming the standard variables left, found or not.
void VKRCX::bitTranslateBlock() {
  const char asIs = lk().ch(NAME_PREFIX_OFF_SW);  // DATA-NAME-AS-IS-SW
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  const long long count = std::min(lk().num(FRAME_TABLE_COUNT), kFrameEntries);
  for (long long n = 1; n <= count; ++n) {
    if (lk().is(FRAME_TABLE_NAME.entry(static_cast<uint32_t>(n), kFrameEntryWidth), "X4-BIT-TRANSLATE")) {
      expandBlock("XP213");
      break;
    }
  }
  lk().set(NAME_PREFIX_OFF_SW, asIs);
}

void VKRCX::expandBlock(std::string_view code) {
  lk().set(MEMBER_NAME, code);  // BLOCK-CODE: the code and three blanks
  call("VKX6");
}

void VKRCX::standardItem(std::string_view level, std::string_view name, std::string_view picture,
                         std::string_view value, std::string_view redefines) {
  lk().set(ITEM_LEVEL, level);  // DATA-LEVEL
  lk().set(FLD_VALUE, name);    // DATA-NAME
  item(picture, value, redefines);
}

// A value or redefinition is the item's own: none is carried over from an
// item of a block written before.
void VKRCX::item(std::string_view picture, std::string_view value, std::string_view redefines) {
  lk().set(FIELD_CLASS_WORD, picture);  // PICTURE-CODE
  lk().set(ITEM_VALUE, value);          // DATA-VALUE
  lk().set(POSITION_CODE, redefines);   // DATA-REDEFINES-CODE
  call("VKT5");
}

}  // namespace vrx
