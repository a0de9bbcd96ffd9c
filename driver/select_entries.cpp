// The SELECT entries of FILE-CONTROL: the program's input, output and
// update files, its reports, the display set and its sort work files, each
// with its comment line; the SELECT text itself is VKWJX's. Table and VSAM
// files also get their access-table entries here.
#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"
#include "platform/console/console.h"

namespace vrx {

using namespace driver;

namespace {

constexpr long long kTableFileCapacity = 26;


// Entry n (1-26) of TABLE-FILE-TABLE.
Field tableFileEntry(long long n) {
  return Field{Rec::Operand, static_cast<uint32_t>(0x8a + 25 * n), 25, Enc::Text};
}

// Access kinds whose files get no SELECT entry. The whole kind is compared:
// an EHLLAPI conversation and a TR file have no FD either.
constexpr std::string_view kNoSelectKinds[] = {
    "DB",   "RECORD", "SORT", "CICS",  "GEMCOS", "DBU",   "TABLE",  "CICSR", "LINK",  "TP",
    "TPS",  "QUEUE",  "GI",   "GS",    "FP",     "HV",    "LIST",   "DBL",   "RECA",  "LINKA",
    "LINKT", "LINK01", "TV",  "CPI-C", "NPIPE",  "EHLLAPI", "TR"};

}  // namespace

// A comment line above an entry: an 8-character name, " - " and the first
// 51 characters of the description.
void GenerationRun::fileComment(std::string_view name, std::string_view description) {
  lk().set(CONNECTION_COMMENT, padded(name.substr(0, 8), 8) + " - " + std::string(description.substr(0, 51)));
  lk().move(COMMENT_LINE, CONNECTION_COMMENT);
  callProgram("VKT1A");
}

void GenerationRun::selectEntries() {
  lk().set(CONTENTS_LEVEL, '2');
  lk().set(CONTENTS_KEYWORD, "SELECT");
  lk().set(CONTENTS_TITLE, "SELECTS");
  lk().set(TEMPLATE_LINE, "          S E L E C T S");
  callProgram("VKTA");
  for (std::string_view kind : {"A2", "B2", "C2"}) selectFilesOfKind(kind);
  lk().clear(ASSIGN_NAME_AREA);
  if (underTpMonitor()) return;

  lk().set(REPORT_COUNTER, "000");
  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    callProgram("VKRHX");
    const std::string hname = std::string(lk().text(HNAME_PREFIX)) + "   ";
    const bool o1 = lookUp('F', hname, "O1");
    lk().set(SLOT_CODE, lk().text(JLGAD_TEXT).substr(0, 6));
    if (o1 && lk().text(SLOT_CODE)[2] == 'H' && lk().text(SLOT_CODE)[5] == ' ') {
      lk().set(REPORT_SKIPPED_SW, 'X');
      continue;
    }
    if (siteIs(lk(), Site::ReportSkip)) continue;
    lk().set(PICTURE_CODE_WORK, lk().text(JLGAB_TEXT).substr(0, 8));
    if (lookUp('F', hname, "C1")) lk().set(REPORT_CLASS_TEXT, lk().text(JLGAD_TEXT).substr(32, 9));
    // Look-ups that find nothing give blanks, never another record's text.
    const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
    const auto textIfFound = [&](std::string_view kind) {
      return lookUp('F', reportName, kind) ? std::string(lk().text(JLGAD_TEXT)) : std::string(69, ' ');
    };
    fileComment(lk().text(HNAME_PREFIX), textIfFound("A1").substr(0, 60));
    if (lk().blank(ASSIGN_NAME) && lookUp('F', reportName, "P7"))
      lk().set(ASSIGN_NAME, lk().text(JLGAD_TEXT).substr(32, 12));
    lk().set(REPORT_O2_TEXT, textIfFound("O2").substr(0, 6));
    const bool remote = equalsPadded(textIfFound("D1"), "HBX");
    lk().move(BASE_NAME_BLOCK, KNAME_PREFIX);
    lk().move(SELECT_NAME, KNAME_PREFIX);
    lk().set(OPERAND_2, remote ? "REMOTE" : "PRINTER");
    callProgram("VKWJX");
  }
  lk().clear(ASSIGN_NAME);

  if (lk().is(JLKXX_CALL_COPY, "Y") && !lk().is(DISPLAY_SET_OPTION, "%DISPLAY") && lk().blank(JLKXX_PROGRAM) &&
      !underTpMonitor()) {
    fileComment("JLKXX", "DISPLAY SET");
    lk().set(BASE_NAME_BLOCK, "JLKXX");
    lk().set(SELECT_NAME, "JLKXX");
    lk().set(OPERAND_2, "REMOTE");
    callProgram("VKWJX");
  }

  for (std::string_view code : {"H2", "HB", "HK", "HS"}) {
    lk().set(ATTRIBUTE_CODE, code);
    call("VKIO    G5X   ");
    if (!lk().blank(JLGAB_FOUND_SW)) continue;
    callProgram("VKRHX");
    fileComment(lk().text(RNAME_PREFIX), "SORT");
    lk().set(BASE_NAME_BLOCK, lk().text(JLGAB_TEXT).substr(0, 45));
    lk().set(SELECT_NAME, lk().text(JLGAB_TEXT).substr(0, 30));
    lk().set(OPERAND_2, "SORT");
    callProgram("VKWJX");
  }
}

// SELECT-FILES-OF-KIND: the SELECT entries of the files of one kind.
void GenerationRun::selectFilesOfKind(std::string_view kind) {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), kind);
  lk().set(JLGAB_START_SW, '1');
  const bool tp = underTpMonitor();
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    lk().set(JLGAB_START_SW, 'N');
    const std::string_view text = lk().text(JLGAB_TEXT);
    if (text[0] == ' ' || text[1] == ' ') continue;
    callProgram("VKRGX");
    if (tp && oneOf(lk(), ACCESS_KIND, {"VI", "VS", "RS", "RR", "IS", "IR"})) continue;

    if (oneOf(lk(), ACCESS_KIND, {"TABLE", "LINKT"})) {
      if (lk().num(TABLE_FILE_COUNT) >= kTableFileCapacity) {
        console::display("*-------------------------------------------*");
        console::display("*----------- TABLE LIMIT OF 26 -------------*");
        console::display("*----------- HAS BEEN EXCEEDED -------------*");
        console::display("*-------------------------------------------*");
        continue;
      }
      const long long n = lk().num(TABLE_FILE_COUNT) + 1;
      lk().setNum(TABLE_FILE_COUNT, n);
      callProgram("VKRGX4");
      const Field entry = tableFileEntry(n);
      lk().set(entry.part(25, 1), lk().ch(PICTURE_CODE_WORK));
      lk().set(entry.part(20, 5), lk().text(XNAME_PREFIX));
      lk().set(entry.part(15, 5), lk().text(JNAME_PREFIX));
    }

    const long long current = lk().num(TABLE_FILE_COUNT);
    // The current entry is the last table file's; before the first one
    // there is none, so no file is taken for a flagged table.
    const bool flagged = current >= 1 && lk().ch(tableFileEntry(current).part(25, 1)) != ' ';
    setDesignKey(JLGAD_KEY, 'M', "", "A1");
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    setDesignKey(JLGAD_KEY, 'M', lk().text(keyOwner(JLGAD_RECORD_KEY)), "H4");
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    if (lk().text(keyKind(JLGAD_RECORD_KEY)) == "H4") {
      setDesignKey(JLGAD_KEY, 'K', std::string(lk().text(RNAME_PREFIX)) + "   ", "P1");
      lk().set(JLGAD_START_SW, '1');
      call("VKIO    GJLGAD");
      const bool vsamTable = lk().blank(JLGAD_FOUND_SW) && lk().text(JLGAD_TEXT).substr(0, 2) == "VI";
      if (flagged && vsamTable) addAccessEntries(false);
    }
    if (flagged) addAccessEntries(true);

    if (tp && !(lk().is(TP_MONITOR_OPTION, "IMS.") && oneOf(lk(), ACCESS_KIND, {"SEQ", "TAPE"}))) continue;
    if (oneOf(lk(), ACCESS_KIND, {"DB", "DBU", "DBL"})) {
      lk().set(COMMENT_RECORD_TYPE, "DM");
      callProgram("VKWJXA");
    }
    if (oneOf(lk(), ACCESS_KIND, kNoSelectKinds)) continue;
    if (lk().is(ACCESS_KIND, "VI") && lk().is(ALTERNATE_INDEX_WORD, "NO")) continue;
    lk().clear(DD_NAME);
    if (oneOf(lk(), ACCESS_KIND,
              {"VS", "VI", "SEQ", "TAPE", "CARD", "DSKET", "IR", "IS", "RR", "RS", "SEQSC", "SEQNC"}) &&
        lookUp(lk().ch(keyType(JLGAB_RECORD_KEY)), lk().text(JLGAB_TEXT).substr(0, 8), "C1"))
      lk().set(DD_NAME, lk().text(JLGAD_TEXT).substr(0, 8));
    if (lk().is(ACCESS_KIND, "APPC")) continue;
    fileComment(lk().text(GNAME_PREFIX), lk().text(UNIT_DESCRIPTION));
    lk().move(BASE_NAME_BLOCK, JNAME_PREFIX);
    lk().move(OPERAND_2, ACCESS_KIND);
    if (siteIs(lk(), Site::SeqDevice) && oneOf(lk(), OPERAND_2, {"SEQSC", "SEQNC"})) lk().set(OPERAND_2, "SEQ");
    callProgram("VKWJX");
  }
}

// The access entries of a VSAM table (its J name) or of a table's key file
// (the name kept from the table file's record), each appended by VKRRX.
void GenerationRun::addAccessEntries(bool keyFile) {
  if (keyFile) {
    lk().clear(ACCESS_ENTRY);
    lk().set(ACCESS_ENTRY_NAME, lk().text(PICTURE_CODE_WORK).substr(0, 5));
    lk().move(ACCESS_ENTRY_LONG_NAME, PICTURE_CODE_WORK);
  } else {
    lk().move(ACCESS_ENTRY_NAME, JNAME_PREFIX);
    lk().move(ACCESS_ENTRY_LONG_NAME, JNAME_PREFIX);
  }
  lk().set(ACCESS_ENTRY_TYPE, "DB");
  lk().set(ACCESS_ENTRY_ORGANISATION, "VI");
  lk().clear(ACCESS_ENTRY_BLANK_10);
  lk().setNum(ACCESS_ENTRY_ZERO, 0);
  const auto append = [&](std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds) {
      lk().set(ACCESS_ENTRY_KIND, k);
      callProgram("VKRRX");
    }
  };
  if (keyFile)
    append({"AK", "DK", "FN", "FK", "LK", "SK", "FG", "LG"});
  else
    append({"FG", "FN"});
  if (underTpMonitor()) append({"LK", "LN", "FR", "FF", "FL", "FF", "FP"});
}

}  // namespace vrx
