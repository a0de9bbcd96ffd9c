// The remarks block after the identification division: the program's
// inputs, outputs, updates, databases, reports, display set and sort files
// and its procedures, as comment lines. Listing the files also records what
// the later steps rely on: the access-table entries of the files, the
// screen-file table, the file-record table and the file switches.
#include <algorithm>
#include <cctype>

#include "common/design_key.h"
#include "common/records.h"
#include "services/design_skim.h"
#include "driver/file_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

constexpr std::string_view kOverflow = "JLWAB-ACCESS-TABLE OVERFLOW CALL TARVO HOT LINE";
constexpr std::string_view kOverflowVsam = "JLWAB-ACCESS-TABLE OVRFLOW CALL TARVO HOT LINE";
constexpr std::string_view kCommentPut = "*        %";
constexpr int kScreenFileCapacity = 25;
constexpr long long kFileRecordCapacity = 40;


}  // namespace

// Texts the driver's storage holds at load for these steps, and the table
// counters that start a run at their first entry.
void GenerationRun::fileStepInitialValues(const GenLinkage& lk) {
  lk.set(REPORT_REMARKS_LINE, "*          RECFM-F   BLK-1   LRECL-      LABEL-STANDARD       ");
  lk.set(REMARKS_RULE_LINE, "*" + std::string(14, ' ') + std::string(50, '-'));
  lk.set(DISPLAY_SET_REMARKS_LINE, "*  JLKXX   RECFM-F   BLK-1   LRECL-132   LABEL-STANDARD (PRT)  ");
  // "*", two blanks, prefix (8), RECFM- P2 (3), BLK- P4 (6), LRECL- P3 (6),
  // LABEL- P6 (9), "(%)" and six blanks
  lk.set(FILE_REMARKS_LINE, "*" + std::string(10, ' ') + "RECFM-   BLK-      LRECL-      LABEL-         (%)");
  lk.set(FILE_ACTIVE_NAME, "     -");
  lk.set(LINE_RECORD_NAME, "05       - -  .");
  lk.set(FOOTING_RECORD_NAME, "05      -F-000.");
  lk.set(FILLER_ITEM_LINE, "   10  FILLER                      PIC");
  lk.set(CONNECTION_COMMENT.part(9, 3), " - ");
  lk.set(LABEL_STANDARD_TEXT, "LABEL RECORDS ARE STANDARD.");
  lk.set(LABEL_OMITTED_TEXT, "LABEL RECORDS ARE OMITTED.");
  lk.setNum(ACCESS_TABLE_COUNT, 1);
  lk.setNum(SCREEN_FILE_COUNT, 0);
  lk.setNum(TABLE_FILE_COUNT, 0);
  lk.setNum(FILE_RECORD_COUNT, 0);
}

// A G9X look-up of the kind under a JLJAD owner; true when found.
bool GenerationRun::lookUp(char type, std::string_view owner, std::string_view kind) {
  lk().set(keyType(JLGAD_KEY), type);
  lk().set(keyOwner(JLGAD_KEY), owner);
  lk().set(ATTRIBUTE_CODE, kind);
  call("VKIO    G9X   ");
  return lk().blank(JLGAD_FOUND_SW);
}

bool GenerationRun::nextProgramRecord(std::string_view kind, bool first) {
  if (first) {
    setDesignKey(JLGAB_KEY, 'M', programOwner(), kind);
    lk().set(JLGAB_START_SW, '1');
  }
  call("VKIO    GJLGAB");
  if (!lk().blank(JLGAB_FOUND_SW)) return false;
  lk().set(JLGAB_START_SW, 'N');
  return true;
}

bool GenerationRun::nextDesignLine(char type, std::string_view owner, std::string_view kind, bool first) {
  if (first) {
    setDesignKey(JLGAD_KEY, type, owner, kind);
    lk().set(JLGAD_START_SW, '1');
  }
  call("VKIO    GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW)) return false;
  lk().set(JLGAD_START_SW, 'N');
  return true;
}

// A layout that opens with a record header ("M1") is declared as that
// header's record: "R001" when it is unnamed, else its name up to its first
// blank (28 characters at most), as the data-structure generator writes its
// 01 line. Only a group C as the header's first item gives the unit its "C"
// area; then, and when the header has no item, the result is empty. The
// read and write statements name this record.
std::string GenerationRun::headerRecordArea(char type, std::string_view owner) {
  std::string name(lk().text(JLGAD_TEXT).substr(2, 28));
  std::replace(name.begin(), name.end(), '\0', ' ');
  name = name.substr(0, name.find(' '));
  std::string first;
  lk().set(JLGAD_START_SW, 'N');
  for (bool next = nextDesignLine(type, owner, "X3", false); next; next = nextDesignLine(type, owner, "X3", false)) {
    const std::string text(lk().text(JLGAD_TEXT).substr(0, 32));
    if (text.substr(0, 2) == "M1" || text.substr(0, 2) == "MR") break;
    if (std::isdigit(static_cast<unsigned char>(text[0])) && std::isdigit(static_cast<unsigned char>(text[1]))) {
      first = text;
      break;
    }
  }
  if (first.empty() || (first.substr(0, 2) == "05" && isBlank(first.substr(3)) && first[2] == 'C')) return "";
  return name.empty() ? "R001" : name;
}

// The report's LN record: "YES" or "Y" switches the names' qualification
// off.
void GenerationRun::reportLineNumberSwitch(std::string_view reportName) {
  const bool ln = lookUp('F', reportName, "LN");
  lk().set(W_QUALIFY_OFF_SW, (ln && lk().is(JLGAD_TEXT, "YES")) || lk().is(JLGAD_TEXT, "Y") ? 'X' : ' ');
}

void GenerationRun::remarksBlock() {
  lk().set(LINE_AREA_CODE, '0');
  if (!lk().is(OPTION_DIGIT_1, "0")) {
    for (std::string_view kind : {"A2", "B2", "C2"}) listFilesOfKind(kind);
    remarksSortsAndProcedures();
    return;
  }
  const auto head = [&](std::string_view title) {
    put(title);
    put("*");
  };
  head("*  *****INPUTS");
  listFilesOfKind("A2");
  put("*");
  head("*  *****OUTPUTS");
  listFilesOfKind("B2");
  put("*");
  head("*  *****UPDATES");
  listFilesOfKind("C2");
  if (lk().ch(DB_CONNECTION_SW) == 'Y') {
    put("*");
    head("*  *****DATABASES ACCESSED");
    listDatabases();
  }
  put("*");
  head("*  *****REPORTS");

  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    callProgram("VKRHX");
    const std::string prefix(lk().text(HNAME_PREFIX));
    std::string length = "132   ";
    const std::string owner = prefix + "   ";
    if (lookUp('F', owner, "C1")) lk().set(REPORT_CLASS_TEXT, lk().text(JLGAD_TEXT).substr(32, 9));
    if (lookUp('F', owner, "P3")) length = lk().text(JLGAD_TEXT).substr(0, 6);
    lk().set(REPORT_REMARKS_LINE.part(4, 8), prefix);
    lk().set(REPORT_REMARKS_LINE.part(36, 6), length);
    lk().set(REPORT_REMARKS_LINE.part(57, 6), "(PRT) ");
    put(lk().text(REPORT_REMARKS_LINE));
    const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
    if (lookUp('F', reportName, "A1")) {
      lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT).substr(0, 50));
      put(kCommentPut);
    }
    if (lookUp('F', reportName, "LU")) {
      lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT).substr(0, 66));
      put(kCommentPut);
    }
    put(lk().text(REMARKS_RULE_LINE));
  }

  if (lk().is(JLKXX_CALL_COPY, "Y") && !lk().is(DISPLAY_SET_OPTION, "%DISPLAY") && lk().blank(TP_PROGRAM_SW)) {
    put(lk().text(DISPLAY_SET_REMARKS_LINE));
    put("*        DISPLAY SET");
    put(lk().text(REMARKS_RULE_LINE));
  }
  lk().set(LINE_AREA_CODE, '0');
  if (lk().blank(TP_PROGRAM_SW)) head("*  *****SORTS");
  lk().set(ATTRIBUTE_CODE, "H2");
  call("VKIO    G5X   ");
  if (lk().blank(JLGAB_FOUND_SW)) {
    lk().set(OPERAND_SLOT_1, lk().text(JLGAB_TEXT).substr(0, 66));
    put("*  %");
  }
  remarksSortsAndProcedures();
}

// The further sort files, the procedures (sections and RT expansions of the
// program's X3 records) and the closing line.
void GenerationRun::remarksSortsAndProcedures() {
  for (std::string_view code : {"HB", "HK", "HS"}) {
    setDesignKey(JLGAB_KEY, 'M', programOwner(), code);
    lk().set(JLGAB_START_SW, '1');
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) continue;
    lk().set(OPERAND_SLOT_1, lk().text(JLGAB_TEXT).substr(0, 66));
    put("*  %");
  }
  lk().set(JLGAB_START_SW, 'N');
  put("*");
  put("*  *****PROCEDURES");
  put("*");
  if (siteIs(lk(), Site::SeqDevice) && lk().ch(PARMDATA_SW) == 'X') {
    // A site without a paragraph name set has nothing to list.
    const std::string paragraph = siteInitParagraph();
    if (!paragraph.empty()) {
      lk().set(PROCEDURE_LINE_NAME, paragraph);
      put(lk().text(OPTION_LINE));
    }
  }
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "X3");
  lk().set(JLGAB_START_SW, '1');
  lk().clear(OPTION_LINE.part(9, 20));
  // A section or an RT expansion names a procedure; the other records are
  // only looked at (VKIO skims them).
  auto procedure = [this](std::string_view t) {
    lk().set(STATEMENT_LINE, t.substr(0, 64));
    if (t.substr(0, 2) == "SC") {
      lk().set(PROCEDURE_LINE_NAME, t.substr(2, 30));
      return true;
    }
    if (t.substr(2, 2) == "RT" && isBlank(t.substr(4, 28))) {
      lk().set(PROCEDURE_LINE_NAME, t.substr(32, 30));
      return true;
    }
    return false;
  };
  call("VKIO    GJLGAB");
  if (lk().blank(JLGAB_FOUND_SW)) {
    lk().set(JLGAB_START_SW, 'N');
    if (procedure(lk().text(JLGAB_TEXT))) put(lk().text(OPTION_LINE));
    skimDesignRecords(
        lk(), DesignFile::Jljab, returnCode_,
        [&](SkimmedRecord& r) {
          if (r.foundSw != ' ') return false;
          if (procedure(r.text())) {
            r.settle();
            put(lk().text(OPTION_LINE));
          }
          return true;
        },
        [this] { call("VKIO    GJLGAB"); });
  }
  put("*     END REMARKS. */");
}

// LIST-DATABASES: one line per DB record with its kind of database, its
// LU description and a rule. Only Oracle and Sybase databases are named by
// their kind; the others leave the field blank.
void GenerationRun::listDatabases() {
  for (bool first = true; nextProgramRecord("DB", first); first = false) {
    const std::string text(lk().text(JLGAB_TEXT));
    if (text[0] == ' ') continue;
    lk().clear(TEMPLATE_LINE);
    std::string_view kind;
    if (lk().is(DATABASE_OPTION, "ORACLE."))
      kind = "(ORACLE DATABASE)";
    else if (lk().is(DATABASE_OPTION, "SYBASE."))
      kind = "(SYBASE DATABASE)";
    databaseLine_ = "*   " + text.substr(0, 8) + text.substr(32, 28) + padded(kind, 30);
    put(databaseLine_);
    if (lookUp('L', text.substr(0, 8), "LU")) {
      lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT).substr(0, 66));
      put(kCommentPut);
    }
    put(lk().text(REMARKS_RULE_LINE));
  }
}

// The current screen-file entry exists only once a screen file was
// recorded: the table has no entry 0.
bool GenerationRun::screenEntryZero() const { return lk().num(SCREEN_FILE_COUNT) == 0; }

// LIST-FILES-OF-KIND: the remarks lines of each file of a kind and what the
// later steps need to know of it.
void GenerationRun::listFilesOfKind(std::string_view kind) {
  for (bool first = true; nextProgramRecord(kind, first); first = false) {
    if (lk().ch(JLGAB_TEXT) == ' ') continue;
    const bool screenFile = lk().text(JLGAB_TEXT)[2] == 'C';
    if (screenFile) addScreenFile();
    lk().set(JLGAD_TEXT, lk().text(JLGAB_TEXT).substr(0, 66));
    lk().set(RECORD_USE_TEXT, lk().text(JLGAB_TEXT).substr(0, 66));
    lk().set(OBJECT_RECORD_NAME, lk().text(JLGAB_TEXT).substr(22, 5));
    callProgram("VKRGX");

    lk().set(LINE_AREA_CODE, '0');
    const std::string prefix(lk().text(RNAME_PREFIX));
    const std::string owner(lk().text(keyOwner(JLGAD_KEY)));
    const char type = lk().ch(keyType(JLGAD_KEY));
    lk().set(FILE_REMARKS_LINE.part(4, 8), prefix);
    lookUp(type, owner, "P2");
    lk().set(FILE_REMARKS_LINE.part(18, 3), lk().text(JLGAD_TEXT).substr(0, 3));
    lookUp(type, owner, "P4");
    if (lk().text(JLGAD_TEXT).substr(0, 2) == "0 ")
      lk().set(FILE_REMARKS_LINE.part(25, 6), "1");
    else
      lk().set(FILE_REMARKS_LINE.part(25, 6), lk().text(JLGAD_TEXT).substr(0, 6));
    lookUp(type, owner, "P3");
    lk().set(FILE_REMARKS_LINE.part(37, 6), lk().text(JLGAD_TEXT).substr(0, 6));
    lookUp(type, owner, "P6");
    lk().set(FILE_REMARKS_LINE.part(49, 9), lk().text(JLGAD_TEXT).substr(0, 9));
    lk().set(WSCPY_SW, lookUp(type, owner, "P9") ? 'X' : ' ');

    const bool linkKind = oneOf(lk(), ACCESS_KIND, {"LINK", "LINKT", "PCB", "LINKA", "DBL", "LINK01"}) ||
                          (oneOf(lk(), ACCESS_KIND, {"STORAGE", "STORE"}) &&
                           lk().is(TP_MONITOR_OPTION, "IDMS.") && lk().is(DATABASE_OPTION, "IDMS."));
    if (linkKind) lk().set(DISPLAY_SET_USED_SW, 'X');
    lookUp(type, owner, "P1");
    const std::string p1Text(lk().text(JLGAD_TEXT));

    if (!lk().blank(OUTPUT_MODE) && oneOf(lk(), ACCESS_KIND, {"SEQ", "VS", "VI", "RR", "RS"})) {
      std::string second = prefix + "   ";
      std::string first = second;
      if (first[2] == 'G') first[2] = 'J';
      lk().set(ASSIGN_SECOND_NAME, second);
      lk().set(ASSIGN_FIRST_NAME, first);
      if (oneOf(lk(), ACCESS_KIND, {"SEQ", "VS", "VI"})) {
        const auto word = [](std::string_view s) { return s.substr(0, s.find(' ')); };
        const std::string assignment = std::string(word(first)) + "=" + std::string(word(second)) + ".DAT";
        moveText(lk().bytes(ASSIGN_TEXT).subspan(0, assignment.size()), assignment);
        lk().set(MARKER_LINE_SW, 'X');
        putTemplate();
        lk().clear(MARKER_LINE_SW);
      }
    }

    const bool noIndexVsam = lk().is(ACCESS_KIND, "VI") && lk().is(ALTERNATE_INDEX_WORD, "NO");
    if (lk().is(ACCESS_KIND, "TPS")) lk().set(TPS_FILE_SW, 'X');
    if (linkKind || noIndexVsam) lk().set(DISPLAY_SET_USED_SW, 'X');
    if (lk().is(FILE_TP_WORD, "CICS")) lk().set(CICS_OWNER, lk().text(keyOwner(JLGAB_RECORD_KEY)).substr(0, 5));
    if (equalsPadded(p1Text, "MS") || equalsPadded(p1Text, "DE"))
      lk().set(OPERAND_SLOT_1, p1Text.substr(0, 2));
    else if (lk().blank(ACCESS_KIND))
      lk().set(OPERAND_SLOT_1, "SEQ");
    else
      lk().move(OPERAND_SLOT_1, ACCESS_KIND);
    put(lk().text(FILE_REMARKS_LINE));
    // A file without a description gets an empty comment line, not the
    // template's "%".
    lk().move(OPERAND_SLOT_1, UNIT_DESCRIPTION);
    put(lk().blank(UNIT_DESCRIPTION) ? std::string_view("*") : kCommentPut);
    if (lookUp(type, owner, "LU")) {
      lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT).substr(0, 66));
      put(kCommentPut);
    }
    put(lk().text(REMARKS_RULE_LINE));

    const std::string recordPrefix(lk().text(XNAME_PREFIX));
    if (!(recordPrefix == prefix && lk().blank(OBJECT_RECORD_NAME))) {
      const long long n = lk().num(FILE_RECORD_COUNT) + 1;
      lk().setNum(FILE_RECORD_COUNT, n);
      if (n <= kFileRecordCapacity)
        lk().set(PREFIX_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 15),
                 prefix + recordPrefix + std::string(lk().text(OBJECT_RECORD_NAME)));
    }

    const Field entry = SCREEN_OBJECT_ENTRY.entry(static_cast<uint32_t>(std::max<long long>(1, lk().num(SCREEN_FILE_COUNT))), 93);
    const bool c1 = lookUp(type, owner, "C1");
    lk().set(ACCESS_ENTRY_DD_NAME, lk().text(JLGAD_TEXT).substr(0, 8));
    lk().set(ACCESS_ENTRY_RECORD_PREFIX, recordPrefix);
    lk().set(PROGRAM_PREFIX_COPY, recordPrefix);
    if (recordPrefix[2] == 'C') {
      lk().set(SCREEN_FILE_SW, 'X');
      lk().set(TP_PROGRAM_SW, 'X');
      const std::string c1Text(lk().text(JLGAD_TEXT));
      if (!screenEntryZero()) {
        lk().set(entry.part(22, 8), c1 ? c1Text.substr(0, 8) : prefix + "I  ");
        lk().set(entry.part(30, 8), c1 ? c1Text.substr(32, 8) : prefix + "O  ");
      }
      lookUp(type, owner, "R7");
      if (!screenEntryZero()) lk().set(entry.part(38, 8), lk().text(JLGAD_TEXT).substr(0, 8));
      if (lookUp(type, owner, "R4") && !screenEntryZero()) lk().set(entry.part(46, 1), 'X');
    }
    if (lookUp(type, owner, "R9") && lk().is(TP_MONITOR_OPTION, "IMS.")) {
      const char d = lk().ch(JLGAD_TEXT);
      if (d >= '0' && d <= '9') lk().set(DATA_WORD_DIGITS, std::string("00") + d);
    }
    // The record area is each file's own: the work entry keeps the last
    // file's name otherwise.
    lk().clear(ACCESS_ENTRY_CLASS_TEXT);
    const bool x3 = lookUp(type, owner, "X3");
    const char recordType = lk().ch(keyType(JLGAD_RECORD_KEY));
    if (x3 && lk().text(JLGAD_TEXT).substr(0, 2) == "05" &&
        (recordType == 'I' || recordType == 'K' || recordType == 'L'))
      lk().set(ACCESS_ENTRY_CLASS_TEXT, lk().text(JLGAD_TEXT).substr(2, 20));
    else if (lk().blank(ACCESS_ENTRY_CLASS_TEXT) && lk().blank(WSCPY_SW))
      lk().set(ACCESS_ENTRY_CLASS_TEXT, "C");
    if (x3 && lk().text(JLGAD_TEXT).substr(0, 2) == "M1" && lk().blank(WSCPY_SW)) {
      const std::string area = headerRecordArea(recordType, std::string(lk().text(keyOwner(JLGAD_RECORD_KEY))));
      // A header name longer than the entry's field is a design error the
      // data-structure generator reports ("RECORD NAME ... LONGER THAN 19
      // CHARACTERS"); the field takes what fits, so the run gets there.
      if (!area.empty()) lk().set(ACCESS_ENTRY_CLASS_TEXT, std::string_view(area).substr(0, ACCESS_ENTRY_CLASS_TEXT.len));
    }

    lk().set(ACCESS_ENTRY_KIND, "FD");
    lk().set(ACCESS_ENTRY_NAME, prefix);
    lk().clear(ACCESS_ENTRY_BLANK_8);
    lk().set(ACCESS_ENTRY_TYPE, "FD");
    lk().move(ACCESS_ENTRY_FILE_KEY, JLGAB_RECORD_KEY);
    lk().move(ACCESS_ENTRY_LONG_NAME, ACCESS_KIND);
    if (oneOf(lk(), ACCESS_KIND, {"TV", "DE", "MS"}))
      lk().set(ACCESS_ENTRY_ORGANISATION, "DB");
    else
      lk().set(ACCESS_ENTRY_ORGANISATION, lk().text(ACCESS_KIND).substr(0, 2));
    appendFileAccessEntry(kOverflow);

    if (noIndexVsam) {
      lk().set(NO_INDEX_VSAM_SW, 'X');
      lk().set(ACCESS_ENTRY_NAME, prefix);
      lk().set(ACCESS_ENTRY_LONG_NAME, prefix);
      lk().set(ACCESS_ENTRY_TYPE, "DB");
      for (std::string_view k : {"FK", "LK", "SK", "AK", "DK", "FG", "FN", "FP"}) {
        lk().set(ACCESS_ENTRY_KIND, k);
        appendFileAccessEntry(kOverflowVsam);
      }
    }
    if (screenFile && !screenEntryZero()) lk().set(entry.part(17, 1), ' ');

    if (!oneOf(lk(), FILE_TP_WORD, {"IMS", "CICS", "ISPF"})) continue;
    lk().set(keyKind(JLGAD_KEY), "X3");
    lk().setNum(keySequence(JLGAD_KEY), 0);
    lk().set(JLGAD_START_SW, '1');
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW) || lk().text(JLGAD_TEXT).substr(0, 2) == "8C") break;
      lk().set(JLGAD_START_SW, 'N');
      callProgram("VKRFX");
      domainFieldCheck();
      if (screenEntryZero()) continue;
      if (lk().is(ITEM_LEVEL, "MP")) lk().set(entry.part(47, 1), 'X');
      if (lk().is(ITEM_LEVEL, "05")) {
        const Field count = entry.part(48, 2);
        const long long n = allDigits(lk().text(count)) ? readDigits(lk().text(count)) : 0;
        std::string digits = "00";
        putDigits(digits, (n + 1) % 100);
        lk().set(count, digits);
      }
      if (lk().is(FLD_VALUE, "ALT-TRAN-CD")) {
        lk().set(entry.part(17, 1), 'Y');
      } else if (lk().is(FLD_VALUE, "TRAN-CD")) {
        lk().set(TEXT_WORK, lk().text(ITEM_VALUE));
        for (char& c : lk().bytes(TEXT_WORK))
          if (c == '"') c = ' ';
        callProgram("VKRKX");
        lk().set(entry.part(9, 8), lk().text(TEXT_WORK).substr(0, 8));
      }
    }
  }
}

// ADD-SCREEN-FILE: a screen file's entry in SCREEN-FILE-TABLE (25 at most;
// files of the record and link kinds get none).
void GenerationRun::addScreenFile() {
  const long long n = lk().num(SCREEN_FILE_COUNT) + 1;
  if (n > kScreenFileCapacity) return;
  const std::string_view text = lk().text(JLGAB_TEXT);
  lk().set(RECORD_USE_TEXT, text.substr(0, 66));
  for (std::string_view k : {"RECA  ", "LINKA ", "RECORD", "LINK  ", "LINK01"})
    if (text.substr(16, 6) == k) return;
  lk().setNum(SCREEN_FILE_COUNT, n);
  const Field entry = SCREEN_OBJECT_ENTRY.entry(static_cast<uint32_t>(n), 93);
  lk().set(entry.part(1, 8), isBlank(text.substr(8, 8)) ? text.substr(0, 8) : text.substr(8, 8));
  lk().set(entry.part(18, 4), "0000");
  lk().set(entry.part(48, 2), "00");
  auto counters = lk().bytes(entry.part(50, 44));
  std::fill(counters.begin(), counters.end(), '\0');
}

// Appends ACCESS-ENTRY to the access table. Slot 1 is the work entry, so
// appended entries take slots 2-199; one that would take slot 200 is
// reported and overwrites slot 199.
void GenerationRun::appendFileAccessEntry(std::string_view overflowMessage) {
  long long n = lk().num(ACCESS_TABLE_COUNT) + 1;
  if (n >= kAccessTableLast + 1) {
    n = kAccessTableLast;
    display(overflowMessage);
  }
  lk().setNum(ACCESS_TABLE_COUNT, n);
  lk().move(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kAccessEntryWidth), ACCESS_ENTRY);
}

}  // namespace vrx
