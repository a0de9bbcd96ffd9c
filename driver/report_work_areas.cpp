// The report work areas of working storage: for every report its line
// records (the E names: one record per heading, detail, alignment, page-foot
// and footing line) and its print areas (the F names: the print record with
// its carriage-control fields, the page size, the footing line and the
// control-break fields). The data descriptions are VKT4's, VKT5's and
// VKU8's; the driver decides the items, names, levels, classes and values.
#include <algorithm>
#include <set>
#include <vector>

#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

// Line counters of one report: heading, detail, alignment, page foot.
struct LineKind {
  char letter;
  std::string_view title;
  std::string_view lineRecordSuffix;  // field-name suffix in the line records
  std::string_view printAreaSuffix;   // and in the print areas
};
constexpr LineKind kLineKinds[] = {
    {'H', "HEADING LINE", "-H", "-H"},     {'D', "DETAIL LINE", "", ""},
    {'A', "ALIGNMENT LINE", "", "-A"},     {'P', "PAGE FOOT LINE", "", "-P"},
    {'F', "FOOTING LINE", "-F", "-F"},
};

const LineKind* lineKindOf(char letter) {
  for (const LineKind& k : kLineKinds)
    if (k.letter == letter) return &k;
  return nullptr;
}

// The line numbers of one report, counted per kind as the lines come: a
// footing line's three-digit count; any other line's two-digit count of
// its kind when its class is "*", else its class character and a blank.
// The line record's name and the line's comment both carry it.
struct LineNumbers {
  int counts[5] = {0, 0, 0, 0, 0};
  int footings = 0;

  std::string next(char letter, char cls) {
    int index = 0;
    for (; index < 5 && kLineKinds[index].letter != letter; ++index) {
    }
    if (index < 5) counts[index] = (counts[index] + 1) % 100;
    if (letter == 'F') {
      footings = (footings + 1) % 1000;
      std::string digits = "000";
      putDigits(digits, footings);
      return digits;
    }
    if (cls != '*') return std::string(1, cls) + " ";
    std::string digits = "00";
    putDigits(digits, index < 5 ? counts[index] : 0);
    return digits;
  }
};

// The records of one report's design group: a walk that reads more has
// lost its place, and its forced error names the record it stopped at.
constexpr long kReportGroupRecords = 10000;

bool specialRegister(std::string_view name) {
  return equalsPadded(name, "PAGE-CTR") || equalsPadded(name, "ACCEPT-DATE") || equalsPadded(name, "ACCEPT-TIME");
}

}  // namespace

bool GenerationRun::withinReportBound(long n) {
  return withinBound(n, kReportGroupRecords, "RECORDS READ", JLGAD_RECORD_KEY);
}

// A report's "LN" record puts its own fields in name mode (declared
// without a prefix, moved by qualified names) while its areas are written;
// the program's naming switch is put back after the last report, so that
// the standard items that follow keep the W prefix.
void GenerationRun::reportWorkAreas() {
  if (!nextProgramRecord("D2", true)) return;
  const char programNaming = lk().ch(W_QUALIFY_OFF_SW);
  nameModeReports_.clear();
  reportLineRecords();
  reportPrintAreas();
  lk().set(W_QUALIFY_OFF_SW, programNaming);
  checkNameModeOperands();
}

// The item fields of one VKT5 item.
static void setItem(const GenLinkage& lk, std::string_view levelName, std::string_view cls,
                    std::string_view value = {}) {
  lk.set(ITEM_LEVEL_NAME, levelName);
  lk.set(FIELD_CLASS_WORD, cls);
  lk.set(ITEM_VALUE, value);
}

// The line-kind comment of a "1 " line, "HEADING LINE 01" and so on, with
// the number its line record carries, and the field-name suffix of its
// fields.
void GenerationRun::reportLineComment(bool printAreas, std::string_view number) {
  const char letter = lk().ch(FLD_VALUE);
  const LineKind* kind = lineKindOf(letter);
  lk().set(LINE_KIND_SUFFIX, kind ? (printAreas ? kind->printAreaSuffix : kind->lineRecordSuffix) : "");
  if (!kind) return;
  lk().set(COMMENT_LINE, std::string(kind->title) + " " + std::string(trim(number)));
  lk().set(COMMENT_STYLE, '2');
  callProgram("VKT1A");
}

// The E names: one record per report, one item group per line.
void GenerationRun::reportLineRecords() {
  callProgram("VKT1C");
  lk().set(NAME_CLASS_MARK, 'X');
  lk().set(SEARCH_TABLE_NAME, "ENAME");
  lk().set(TEMPLATE_LINE, "     R E P O R T   E N A M E ' S");
  callProgram("VKTA");
  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    LineNumbers numbers;
    lk().set(FOOTING_COUNTER, "000");
    callProgram("VKRHX");
    const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
    const std::string ename(lk().text(ENAME_PREFIX));
    lookUp('F', reportName, "A1");
    lk().set(COMMENT_STYLE, '2');
    fileComment(ename, lk().text(JLGAD_TEXT).substr(0, 50));
    lk().set(MEMBER_NAME, "XC102");
    callProgram("VKX8");
    lk().set(CONTENTS_LEVEL, '3');
    lk().set(CONTENTS_TITLE, ename);
    lk().set(W_TEST_NAME, ename);
    callProgram("VKT4");
    reportLineNumberSwitch(reportName);

    for (int n = 0; nextDesignLine('F', reportName, "X3", n == 0) && withinReportBound(n); ++n) {
      const DesignRecordInHand inHand('D', lk().text(JLGAD_RECORD_KEY));
      callProgram("VKRFX");
      domainFieldCheck();
      const std::string level(lk().text(ITEM_LEVEL));
      if (level == "1 ") {
        const char letter = lk().ch(FLD_VALUE);
        const std::string number = numbers.next(letter, lk().ch(FIELD_CLASS_WORD));
        if (letter == 'F') {
          lk().set(FOOTING_COUNTER, number);
          lk().set(FOOTING_RECORD_NAME.part(4, 5), ename);
          lk().set(FOOTING_RECORD_NAME.part(12, 3), number);
          lk().move(TEMPLATE_LINE, FOOTING_RECORD_NAME);
        } else {
          lk().set(LINE_RECORD_NAME.part(5, 5), ename);
          lk().set(LINE_RECORD_NAME.part(11, 1), letter);
          lk().set(LINE_RECORD_NAME.part(13, 2), number);
          lk().move(TEXT_WORK, LINE_RECORD_NAME);
          lk().set(LINE_SOURCE_SW, 'J');
        }
        lk().set(LINE_AREA_CODE, '2');
        putTemplate();
        reportLineComment(false, number);
      } else if (level == "A ") {
        callProgram("VKREX");
        callProgram("VKRFX");
        const std::string text(trimRight(lk().text(FLD_VALUE)));
        // The design may give the constant's length in its type-length
        // ("X010"); without one the text's own length serves.
        const std::string_view given = lk().text(FIELD_CLASS_WORD).substr(1, 3);
        std::string cls = "X000   ";
        if (allDigits(given) && given != "000")
          cls.replace(1, 3, given);
        else
          putDigits(std::span<char>(cls).subspan(1, 3), static_cast<long long>(std::max<std::size_t>(text.size(), 1)));
        // A constant of blanks only (the spacer between two fields) is
        // SPACES: a literal of no characters is not COBOL.
        setItem(lk(), "10", cls, text.empty() ? std::string("SPACES") : "!" + text + "!");
        lk().set(LINE_AREA_CODE, '2');
        callProgram("VKT5");
      } else if (level == "B ") {
        callProgram("VKREX");
        callProgram("VKRFX");
        callProgram("VKR9D");
        // The field's own look-ups leave the date and time switch blank: a
        // date on a line would get an item with no PICTURE.
        domainFieldCheck();
        const char cls = lk().ch(FIELD_CLASS_WORD);
        if (!specialRegister(lk().text(FLD_VALUE)) && cls != 'P' && cls != 'Q' && cls != 'U' &&
            !lk().blank(LINE_KIND_SUFFIX)) {
          lk().clear(TEXT_WORK);
          lk().set(TEXT_WORK.part(1, 30), lk().text(FLD_VALUE));
          lk().set(TEXT_WORK.part(31, 10), lk().text(LINE_KIND_SUFFIX));
          callProgram("VKRKX");
          lk().set(FLD_VALUE, lk().text(TEXT_WORK).substr(0, 30));
        }
        lk().set(ITEM_LEVEL, "10");
        if (lk().is(FIELD_CLASS_WORD, "PCT") && lk().blank(ITEM_PICTURE_TEXT)) lk().set(ITEM_PICTURE_TEXT, "ZZZ.99");
        if (lk().is(FIELD_CLASS_WORD, "PCT") || lk().is(FIELD_CLASS_WORD, "PCTP"))
          lk().set(FIELD_CLASS_WORD, "9");
        else if (cls == 'Q' || cls == 'U')
          lk().set(FIELD_CLASS_WORD.part(1, 1), 'N');
        callProgram("VKU8");
      }
    }
    setItem(lk(), "10", "X001   ");
    callProgram("VKT5");
  }
  if (!underTpMonitor()) {
    setItem(lk(), "10", "X001   ");
    callProgram("VKT5");
  }
}

// The F names: the print record, the page size, the footing line and the
// control-break fields of each report, then its lines' fields again.
void GenerationRun::reportPrintAreas() {
  callProgram("VKT1C");
  lk().set(TEMPLATE_LINE, "     R E P O R T   F N A M E ' S");
  callProgram("VKTA");
  lk().clear(W_QUALIFY_OFF_SW);
  lk().set(SEARCH_TABLE_NAME, "FNAME");
  const bool shortPrint = siteIs(lk(), Site::ShortPrint);
  const bool shortRecord = shortPrint || siteIs(lk(), Site::ReportSkip);
  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    callProgram("VKRHX");
    const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
    const std::string fname(lk().text(FNAME_PREFIX));
    const std::string hname = std::string(lk().text(HNAME_PREFIX)) + "   ";
    lookUp('F', reportName, "A1");
    lk().set(COMMENT_STYLE, '2');
    fileComment(fname, lk().text(JLGAD_TEXT).substr(0, 50));
    lk().set(MEMBER_NAME, "XC103");
    callProgram("VKX8");
    lk().set(CONTENTS_LEVEL, '3');
    lk().set(CONTENTS_TITLE, fname);
    lk().set(W_TEST_NAME, fname);
    callProgram("VKT4");

    const auto item = [&](std::string_view levelName, std::string_view cls, std::string_view value = {}) {
      setItem(lk(), levelName, cls, value);
      callProgram("VKT5");
    };
    item("05PRINT-LINE", "");
    item("10CC", "X001   ");
    item("10CCN", "N00200 ");
    item("10CCN-SAVE", "N00200 ");
    if (lookUp('F', hname, "C1")) lk().set(REPORT_CLASS_TEXT, lk().text(JLGAD_TEXT).substr(32, 9));
    item("10PRINT-RECORD", "");
    if (lk().is(SYSTEM_OPTION, "DOS.") || lk().is(SYSTEM_OPTION, "OS.")) item("15PRINT-CC", "X001   ");
    if (shortRecord) item("12PRINT-RECORD-SPR", "");
    std::string printClass = "X132   ";
    // Without a P3 record of its own the report prints 132 characters; the
    // text of the record read in its place is not its length.
    if (lookUp('F', hname, "P3") && lk().blank(JLGAD_STATUS)) {
      std::string digits(lk().text(JLGAD_TEXT).substr(0, 3));
      for (char& c : digits) {
        if (c != ' ') break;
        c = '0';
      }
      if (allDigits(digits) && digits != "000" && !shortRecord) {
        printClass = "X000   ";
        putDigits(std::span<char>(printClass).subspan(1, 3), readDigits(digits) - 1);
      }
    }
    item("15PRINT-DATA", printClass);
    if (shortPrint) member("XP146");
    member("XP130");
    const bool s2 = lookUp('F', reportName, "S2");
    item("10PAGE-SIZE", "P00300 ", s2 ? std::string(lk().text(JLGAD_TEXT).substr(0, 66)) : std::string("+55"));
    if (lookUp('F', reportName, "FL") && !lk().blank(JLGAD_TEXT))
      item("10FOOT-LINE", "P00300 ", lk().text(JLGAD_TEXT).substr(0, 66));
    reportControlBreaks();

    reportLineNumberSwitch(reportName);
    const bool nameMode = lk().is(W_QUALIFY_OFF_SW, "X");
    LineNumbers numbers;
    std::set<std::string> declared;
    for (int n = 0; nextDesignLine('F', reportName, "X3", n == 0) && withinReportBound(n); ++n) {
      const DesignRecordInHand inHand('D', lk().text(JLGAD_RECORD_KEY));
      callProgram("VKRFX");
      domainFieldCheck();
      callProgram("VKR9D");
      const std::string level(lk().text(ITEM_LEVEL));
      if (level == "1 ") {
        reportLineComment(true, numbers.next(lk().ch(FLD_VALUE), lk().ch(FIELD_CLASS_WORD)));
      } else if (allDigits(level)) {
        callProgram("VKU8");
      } else if (level == "B " || level == "D ") {
        const std::string name(lk().text(FLD_VALUE));
        if (name[0] == '*' || equalsPadded(name, "PAGE-CTR")) continue;
        // A field on several lines (the break field on the detail and the
        // footing line, say) is one hold field: a second declaration of the
        // same name would leave every statement naming it ambiguous.
        const bool held = !declared.insert(std::string(trimRight(name))).second;
        lk().set(ITEM_LEVEL, "10");
        lk().clear(ITEM_PICTURE_TEXT);
        if (!held) callProgram("VKU8");
        const char cls = lk().ch(FIELD_CLASS_WORD);
        if (lk().blank(LINE_KIND_SUFFIX) || specialRegister(name) || cls == 'P' || cls == 'Q' || cls == 'U')
          continue;
        lk().set(TEMPLATE_LINE, "%?");
        lk().set(OPERAND_SLOT_1, trimRight(name));
        lk().set(OPERAND_SLOT_2, lk().text(LINE_KIND_SUFFIX));
        callProgram("VKRK5A");
        lk().set(FLD_VALUE, lk().text(TEMPLATE_LINE).substr(0, 30));
        lk().set(ITEM_LEVEL, "10");
        if (declared.insert(std::string(trimRight(lk().text(FLD_VALUE)))).second) callProgram("VKU8");
      }
    }
    if (nameMode) nameModeReports_.push_back({fname, std::string(lk().text(ENAME_PREFIX)), std::move(declared)});
  }
}

// A report in name mode declares its fields without its prefixes, in its
// line records (E) and its print areas (F) alike: a statement naming one
// by <prefix>-<field> (or its "-X" view) names an item nothing declares.
// It is a design error at that statement, which says the name to write
// instead. The names the report keeps its prefix for (PAGE-CTR, FINAL-SW,
// the switches and counters) are no fields of its lines and pass. The walk
// takes the operands of every statement of the program and of the
// report's own layout; afterwards the report browse is read to its end
// again, as the report steps left it.
void GenerationRun::checkNameModeOperands() {
  if (nameModeReports_.empty()) return;
  const auto operands = [&](std::string_view text, std::string_view key) {
    if (text.size() < 62 || text[0] == '*') return;
    for (const std::size_t at : {std::size_t{2}, std::size_t{32}}) {
      const std::string_view word = operandName(text.substr(at, 30));
      for (const NameModeReport& report : nameModeReports_) checkNameModeOperand(report, word, key);
    }
  };
  for (bool first = true; nextProgramRecord("X3", first); first = false)
    operands(padded(lk().text(JLGAB_TEXT), 62), lk().text(JLGAB_RECORD_KEY));
  for (bool first = true; nextProgramRecord("D2", first); first = false) {
    const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
    for (int n = 0; nextDesignLine('F', reportName, "X3", n == 0) && withinReportBound(n); ++n) {
      const std::string text = padded(lk().text(JLGAD_TEXT), 62);
      // The layout's lines, constants and fields are no statements.
      if (text[1] == ' ' && std::string_view("1ABD").find(text[0]) != std::string_view::npos) continue;
      if (allDigits(text.substr(0, 2))) continue;
      operands(text, lk().text(JLGAD_RECORD_KEY));
    }
  }
}

void GenerationRun::checkNameModeOperand(const NameModeReport& report, std::string_view word, std::string_view key) {
  if (word.size() <= 6 || word[5] != '-') return;
  const std::string_view prefix = word.substr(0, 5);
  if (prefix != report.fname && prefix != report.ename) return;
  std::string field(word.substr(6));
  if (!report.fields.count(field) && field.ends_with("-X")) field.resize(field.size() - 2);
  if (!report.fields.count(field)) return;
  // At most 19 + 24 + 4 + 5 characters: one line of the source.
  unknownFieldRecords_.push_back(
      {std::string(key), "NAME MODE: NAME IT " + std::string(word.substr(6)) + " OF " + std::string(prefix)});
}

// The control-break fields of the report's H1 records, in two passes.
void GenerationRun::reportControlBreaks() {
  struct Break {
    std::string number, field, cls;
  };
  std::vector<Break> breaks;
  const std::string reportName(lk().text(JLGAB_TEXT).substr(0, 8));
  const std::string hprefix(lk().text(HNAME_PREFIX));
  for (int n = 0; nextDesignLine('F', reportName, "H1", n == 0) && withinReportBound(n); ++n) {
    const std::string text(lk().text(JLGAD_TEXT));
    lk().clear(TEXT_WORK);
    lk().set(TEXT_WORK.part(1, 30), text.substr(30, 30));
    callProgram("VKRKX");
    Break b{std::string(lk().text(TEXT_WORK).substr(0, 2)), std::string(trimRight(text.substr(0, 30))), "X100   "};
    lk().set(TEMPLATE_LINE, "?-%");
    lk().set(OPERAND_SLOT_1, b.field);
    lk().set(OPERAND_SLOT_2, hprefix);
    callProgram("VKRK5A");
    lk().set(JLGAR_KEY, "D" + std::string(lk().text(TEMPLATE_LINE).substr(0, 36)));
    lk().set(JLGAR_START_SW, '1');
    call("VKIO    GJLGAR");
    if (lk().blank(JLGAR_RESULT) && lk().text(JLGAR_RECORD).substr(1, 37) == lk().text(JLGAR_KEY) &&
        !isBlank(lk().text(JLGAR_RECORD).substr(38, 7)))
      b.cls = lk().text(JLGAR_RECORD).substr(38, 7);
    breaks.push_back(b);
  }
  if (breaks.empty()) return;
  // The groups are the report's own (moved by their prefixed names); a
  // break field in name mode is declared as the report's other fields are,
  // without the prefix, since the control section moves it by its
  // qualified name.
  reportLineNumberSwitch(reportName);
  const char nameMode = lk().ch(W_QUALIFY_OFF_SW);
  lk().clear(W_QUALIFY_OFF_SW);
  const auto group = [&](const std::string& levelName) {
    setItem(lk(), levelName, "");
    callProgram("VKT5");
  };
  const auto field = [&](const std::string& levelName, const std::string& cls) {
    setItem(lk(), levelName.substr(0, 32), cls);
    domainFieldCheck();
    lk().set(W_QUALIFY_OFF_SW, nameMode);
    callProgram("VKU8");
    lk().clear(W_QUALIFY_OFF_SW);
  };
  // Set by the control section when it prints detail lines: a final call
  // that comes before any prints no control footing (no group had a line).
  setItem(lk(), "10DETAIL-SW", "X001   ", "SPACE");
  callProgram("VKT5");
  group("05CTLS");
  for (const Break& b : breaks) {
    group("10" + b.number + "-CTL");
    field("15" + b.field + "-CTL", b.cls);
  }
  for (const Break& b : breaks) {
    group("10" + b.number);
    field("15" + b.field + "-" + b.number, b.cls);
  }
}

}  // namespace vrx
