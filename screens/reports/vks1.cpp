// VKS1: the report browse, the pre-scan of each report's layout, the
// registration of its paragraph names and its control section H-REPORT.
// The sections of the report's lines are in vks1_lines.cpp.
#include "screens/reports/vks1.h"

#include <cstdlib>

#include "common/design_key.h"

namespace vrx {

using namespace reports;

namespace {

// A design never defines more reports than this for one program; a longer
// browse is cut there.
constexpr int kReportLimit = 10000;
// Bounds every pass over one report's design records, so a read that never reports the end cannot
// loop forever.
constexpr int kRecordLimit = 100000;

// SPECIAL-FORM-SITE-1 and -2: the installations whose reports print on the
// special forms XP591 and XP592 (at most ten characters; not set: none).
const char* const kSpecialFormSettings[] = {"VRX_SITE_SPECIAL_FORM_1", "VRX_SITE_SPECIAL_FORM_2"};

}  // namespace

VRX_PROGRAM(VKS1, VKS1);

// --- shared steps ---

std::string VKS1::named(std::string_view templ) const {
  std::string s(templ);
  const std::string prefix = str(H_CLASS_PREFIX);
  // The search goes on behind the five characters just replaced, so a prefix that itself held
  // "#####" would not be replaced again. With the prefix "ABCDE", "DOH-HEAD-#####" becomes
  // "DOH-HEAD-ABCDE".
  for (std::size_t at = s.find("#####"); at != std::string::npos; at = s.find("#####", at + 5))
    s.replace(at, 5, prefix);
  return s;
}

// The period holds for this one request, and no "ES" follows it as it does in requestEnded(). Use
// it for the last request of a sentence that earlier request() calls have begun.
void VKS1::sentence(std::string_view literal, std::string_view second) {
  lk().set(SENTENCE_END, '.');
  request(literal, second);
  lk().clear(SENTENCE_END);
}

// The target is the report's prefix for this request only; it is cleared so that later requests do
// not inherit it.
void VKS1::qualified(std::string_view literal) {
  lk().move(STATEMENT_TARGET, H_CLASS_PREFIX);
  request(literal);
  lk().clear(STATEMENT_TARGET);
}

void VKS1::setRegisters(std::string_view prefixA, std::string_view nameA, std::string_view prefixB,
                        std::string_view nameB) {
  lk().set(NAME_REG_PREFIX, prefixA);
  lk().set(NAME_REG_NAME, nameA.substr(0, 30));
  lk().set(NAME_REG_PREFIX_2, prefixB);
  lk().set(NAME_REG_NAME_2, nameB.substr(0, 30));
}

// Levels count from 1, and position n of the switches belongs to level n. preScan() blanks them
// and writeHoldFields() sets them, so the answer is meaningful only after both have run for the
// report.
bool VKS1::levelSet(int n) const { return lk().ch(LEVEL_SWITCHES.part(n, 1)) == 'X'; }

int VKS1::levelDigit() const {
  const char c = lk().ch(LEVEL_DIGIT);
  // Anything but a digit counts as level 0, which the callers take as a report without control
  // levels.
  return isDigit(c) ? c - '0' : 0;
}

bool VKS1::specialForm(int n) const {
  // n is 1 or 2, matching the order of the settings table. A setting that is missing, blank or
  // longer than ten characters switches the form off.
  const char* value = std::getenv(kSpecialFormSettings[n - 1]);
  if (value == nullptr || isBlank(value) || std::string_view(value).size() > 10) return false;
  return lk().is(SITE_OPTION, value);
}

bool VKS1::firstRecord(std::string_view type) {
  const std::string owner = str(H_CLASS_PREFIX);
  setDesignKey(lk(), JLGAD_KEY, 'F', owner, type, 0);  // the group's first record
  // Start switch "1" asks for a read at the key just built; it goes back to "N" right after the
  // call so that the next read continues from there. A blank found switch means that a record was
  // read.
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

// Continues the browse begun by firstRecord(). The key and record area are shared, so starting
// another JLGAD browse inside a loop would lose the loop's place.
bool VKS1::nextRecord() {
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

void VKS1::decode() { call("VKRFX         "); }

std::string VKS1::controlWord() {
  // The text of an "H1" record holds the field name in characters 1-30 and the control word in
  // 31-60.
  const std::string word = trimmed(lk().text(JLGAD_TEXT).substr(30, 30));
  if (word.empty()) return {};
  return suffixed(word, "");
}

// --- main line ---

void VKS1::run() {
  // Without any "D2" record nothing is written, not even the banner.
  if (!firstReport()) return;
  // A report's name mode holds for its own sections only: the procedure
  // after them keeps the program's naming switch (the same byte).
  const char programNaming = lk().ch(NAME_MODE_SW);
  writeBanner();
  lk().set(DESIGN_GROUP_TYPE, "X3");
  // firstReport() has already read the first report, so the browse starts afresh at the key;
  // otherwise that report would be skipped. After the first pass the switch is "N" and each read
  // moves on.
  lk().set(JLGAB_START_SW, '1');
  for (int n = 0; withinBound(n, kReportLimit, "RECORDS READ", JLGAB_RECORD_KEY); ++n) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    writeReport();
    lk().set(JLGAB_START_SW, 'N');
  }
  lk().set(JLGAB_START_SW, 'N');
  lk().set(NAME_MODE_SW, programNaming);
}

bool VKS1::firstReport() {
  lk().set(keyKind(JLGAB_KEY), "D2");
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  return lk().blank(JLGAB_FOUND_SW);
}

void VKS1::writeBanner() {
  lk().set(CONTENTS_KEYWORD, "REPORT  ");
  lk().set(CONTENTS_TITLE, "REPORTS");
  lk().set(CONTENTS_LEVEL, '2');  // XREF-CLASS
  call("VKT1C         ");
  lk().set(TEMPLATE_LINE, " R E P O R T S");
  call("VKTA          ");
}

void VKS1::writeReport() {
  // The browse's key is put back after the report: its steps read other
  // design records through the same I/O program.
  const std::string reportKey = str(JLGAB_RECORD.part(2, 14));
  // The order matters. The pre-scan sets the switches and counts that decide which names are
  // registered, registration finds the highest control level, and the control section sets the
  // level switches.
  preScan();
  registerNames();
  writeControlSection();
  writeLineSections();
  lk().set(JLGAB_KEY, reportKey);
  // Reading the report again by its saved key restores the browse position, so the next read in
  // run() delivers the report after this one.
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
}

// --- pre-scan ---

void VKS1::preScan() {
  // This call must come first, because firstRecord() builds its keys from the report prefix that
  // it sets.
  call("VKRHX         ");
  // The report switches are blanked in one stroke; a switch left from the previous report would
  // register and call sections that this report does not have.
  lk().clear(Field{Rec::Operand, REPORT_RESET_SW.off, 7, Enc::Text});  // OPERAND-AREA 62-68
  for (const Field& count : {HEAD_LINE_COUNT, FOOT_LINE_COUNT, DETAIL_LINE_COUNT, PAGE_FOOT_LINE_COUNT,
                             ALIGN_LINE_COUNT, FINAL_LINE_COUNT})
    lk().setNum(count, 0);
  lk().clear(CURRENT_LINE_TYPE);
  lk().clear(LEVEL_SWITCHES.part(1, 8));
  lk().set(LEVEL_DIGIT, '0');
  // One alignment pass is the default; writeFirstTimeBlock() passes a count on only from 2
  // upwards.
  lk().set(ALIGN_TIMES, "01");
  highestLevel_ = 0;
  unprintedLines_.clear();
  copiedFields_.clear();
  lineFields_.clear();
  lineItems_.clear();
  detailPrints_.clear();
  layoutErrors_.clear();
  // Reads its own "LN" record through the JLGAD area, so it has to be finished before the "X3"
  // browse starts.
  readNameMode();

  if (!firstRecord("X3")) return;
  std::set<std::string> onLine;  // the items of the line being read
  std::string lineName;
  // A level "1 " record opens a line and sets the current type; the "B " records after it are that
  // line's fields and are judged by this type.
  for (int n = 0; n < kRecordLimit; ++n) {
    decode();
    const std::string level = str(FIELD_LEVEL);
    const char type = lk().ch(CURRENT_LINE_TYPE);
    // Fields are noted here before the line type is tested, so a break field on a line of an
    // unprinted type still counts as being on a line.
    if (level == "B ") lineFields_.insert(trimmed(str(FIELD_NAME)));
    if (level == "B " && type != ' ' && std::string_view("HDAPF").find(type) != std::string_view::npos) {
      const std::string base = trimmed(str(FIELD_NAME));
      const std::string item = lineItemName(base, type, lk().ch(FIELD_CLASS));
      // A field of neither type code nor picture (a type the picture does
      // not show) would be declared as a group of no items.
      if (lk().blank(FIELD_EDIT_TYPE) || trimmed(str(FIELD_EDIT_TYPE)) == "0")
        layoutErrors_.emplace_back("REPORT " + trimmed(str(HNAME_PREFIX)) + " FIELD " + base +
                                       " HAS NO TYPE CODE AND NO PICTURE THAT GIVES ONE",
                                   std::string(lk().text(JLGAD_RECORD_KEY)));
      if (onLine.insert(item).second) {
        // onLine lets an item count once per line, so this is the number of lines that declare it.
        // An item on two lines gets 2 and is qualified in moves.
        ++lineItems_[item];
        if (type == 'D') ++detailPrints_[base];
      } else {
        // The line's record would declare the item twice under one name,
        // which no qualifier tells apart.
        layoutErrors_.emplace_back("REPORT " + trimmed(str(HNAME_PREFIX)) + " LINE " + lineName + ": FIELD " +
                                       base + " TWICE ON THE LINE",
                                   std::string(lk().text(JLGAD_RECORD_KEY)));
      }
    }
    if (level == "B " && (type == 'H' || type == 'F')) {
      // A heading or footing line prints its own copy of the field, so one such field is enough to
      // call for the reset section.
      lk().set(REPORT_RESET_SW, 'X');
      copiedFields_.insert(trimmed(str(FIELD_NAME)));
    }
    if (level == "1 ") {
      onLine.clear();
      lineName = trimmed(str(FIELD_NAME));
      // The type is the first letter of the line's name: a line named "TOTAL" has type T, matches
      // no case below and is kept for a forced error.
      const char lineType = lk().ch(FIELD_NAME);
      lk().set(CURRENT_LINE_TYPE, lineType);
      // This must precede the switch below, where case 'F' chooses between the final and the
      // footing count by this very switch.
      if (lineType == 'F' && lk().ch(FIELD_EDIT_TYPE) == 'F') lk().set(REPORT_FINAL_SW, 'X');
      auto count = [this](const Field& f, const Field& sw) {
        lk().setNum(f, lk().num(f) + 1);
        if (sw.len) lk().set(sw, 'X');
      };
      switch (lineType) {
        case 'D': count(DETAIL_LINE_COUNT, REPORT_DETAIL_SW); break;
        case 'H': count(HEAD_LINE_COUNT, REPORT_HEAD_SW); break;
        case 'A': count(ALIGN_LINE_COUNT, REPORT_ALIGN_SW); break;
        case 'P': count(PAGE_FOOT_LINE_COUNT, REPORT_FOOT_SW); break;
        case 'F':
          // The zero-length field tells count() that there is no switch to set, as the final
          // switch was dealt with above.
          count(lk().ch(REPORT_FINAL_SW) == 'X' ? FINAL_LINE_COUNT : FOOT_LINE_COUNT, Field{Rec::Operand, 0, 0});
          break;
        default: unprintedLines_.emplace_back(str(FIELD_NAME), lk().text(JLGAD_RECORD_KEY)); break;
      }
    }
    if (!nextRecord()) break;
  }
}

void VKS1::readNameMode() {
  // The mode is off unless an "LN" record says YES or Y, so a missing record or other text leaves
  // it blank.
  lk().clear(NAME_MODE_SW);
  if (!firstRecord("LN")) return;
  const std::string_view text = lk().text(JLGAD_TEXT);
  if (equalsPadded(text, "YES") || equalsPadded(text, "Y")) lk().set(NAME_MODE_SW, 'X');
}

// --- paragraph names ---

void VKS1::registerName(std::string_view templ) {
  // The name is registered under the parent and suffix standing in PARA_PARENT and PARA_SUFFIX, so
  // callers set these first.
  lk().set(TEMPLATE_LINE, templ);
  lk().move(OPERAND_SLOT_1, H_CLASS_PREFIX);
  call("VKRSX         ");
  clearSlots();
}

void VKS1::registerNames() {
  registerName("H-REPORT-#####");
  const std::string report = named("H-REPORT-#####");
  // The control section's own name is registered before it becomes the parent of the names that
  // follow.
  lk().set(PARA_PARENT, report);
  lk().set(OPERAND_2, report);
  lk().set(PARA_SUFFIX, "010  ");
  if (lk().ch(REPORT_HEAD_SW) == 'X') registerName("H-HEAD-#####");
  registerName("G-PUT-#####");
  if (lk().ch(REPORT_ALIGN_SW) == 'X') registerName("H-ALIGN-#####");
  // The suffix "010" applied to the heading, G-PUT and alignment names; the page-footing, reset
  // and level names are registered without it.
  lk().clear(PARA_SUFFIX);
  if (lk().ch(REPORT_FOOT_SW) == 'X') registerName("H-FOOT-PAGE-#####");
  if (lk().ch(REPORT_RESET_SW) == 'X') registerName("H-RESET-#####");
  registerControlLevels();
  if (lk().ch(REPORT_FINAL_SW) == 'X') {
    registerName("H-#####-FINAL");
    lk().set(PARA_SUFFIX, "010  ");
    registerName("Z1-EOJ");
    // G-PUT is registered again under each section that uses it, here the final one and below the
    // heading, so the parent is changed first.
    lk().set(PARA_PARENT, named("H-#####-FINAL"));
    registerName("G-PUT-#####");
  }
  if (lk().ch(REPORT_HEAD_SW) == 'X') {
    lk().set(PARA_PARENT, named("H-HEAD-#####"));
    registerName("G-PUT-#####");
  }
}

void VKS1::registerControlLevels() {
  std::string previous;
  if (firstRecord("H1")) {
    for (int n = 0; n < kRecordLimit; ++n) {
      const std::string word = controlWord();
      if (!word.empty()) {
        // The level is the second character of the control word: "L2" gives level 2. A word
        // without a digit there gets footing section L0 and does not raise the highest level.
        const char digit = word.size() > 1 ? word[1] : ' ';
        if (isDigit(digit)) highestLevel_ = std::max(highestLevel_, digit - '0');
        const std::string head = word.substr(0, std::min<std::size_t>(2, word.size()));
        // Only a change of the first two characters registers a footing, so successive records
        // "L1", "L1", "L2" give two sections. This relies on records of one level standing
        // together.
        if (head != previous) {
          previous = head;
          lk().set(FOOTING_SECTION_NAME, "H-" + str(H_CLASS_PREFIX) + "-L" + std::string(1, isDigit(digit) ? digit : '0'));
          registerName(str(FOOTING_SECTION_NAME));
          registerName("G-PUT-#####");
        }
      }
      if (!nextRecord()) break;
    }
  }
  // The digit is stored even when there are no "H1" records; it is then "0", and the later steps
  // write no level work.
  lk().set(LEVEL_DIGIT, static_cast<char>('0' + highestLevel_));
}

// --- the control section ---

void VKS1::writeControlSection() {
  qualified("SCH-REPORT");
  // The sections print heading, detail, alignment, page-footing and
  // footing lines (H, D, A, P, F): a line of another letter would be
  // declared and never printed.
  for (const auto& [name, key] : unprintedLines_) {
    const DesignRecordInHand line('D', key);
    forcedError("REPORT " + std::string(trimRight(lk().text(HNAME_PREFIX))) + " LINE " +
                std::string(trimRight(name)) + ": NO STEP PRINTS IT");
  }
  for (const auto& [message, key] : layoutErrors_) {
    const DesignRecordInHand field('D', key);
    forcedError(message);
  }
  // VKX8 takes its block code from the same field that block() fills for VKX7.
  lk().set(GEN_REQUEST_CODE, "XC130");
  call("VKX8          ");
  // The hold fields must be written before the first-time block, the break test and the footings,
  // because writeHoldFields() sets the level switches these three consult.
  writeFirstItems();
  writeHoldFields();
  writeSpecialForms();
  writeFirstTimeBlock();
  writeBreakTest();
  writeFootingPerforms();
  writeFinal();
  // The detail paragraph's header follows: the PERFORM ends its sentence.
  if (lk().ch(REPORT_RESET_SW) == 'X') sentence(named("DOH-RESET-#####"));
  writeHeadingBlock();
  // The detail switch is set only for reports with control levels.
  if (levelDigit() > 0) sentence("M !1!", "FNAME-DETAIL-SW");
  // The line type and first-line switch are inputs of lineGroup(), which writes the detail lines
  // as the last part of this section.
  lk().set(CURRENT_LINE_TYPE, 'D');
  lk().set(FIRST_LINE_SW, 'X');
  lineGroup(false);
}

void VKS1::writeFirstItems() {
  if (firstRecord("L1")) {
    for (int n = 0; n < kRecordLimit; ++n) {
      // "MC" and the 30-character name fill exactly positions 1-32, so the second operand from
      // position 33 cuts nothing off.
      request("MC" + std::string(lk().text(JLGAD_TEXT).substr(0, 30)), str(F_CLASS_PREFIX));
      if (!nextRecord()) break;
    }
  }
  writeAcceptMove("ACCEPT-DATE");
  writeAcceptMove("ACCEPT-TIME");
}

void VKS1::writeAcceptMove(std::string_view name) {
  const std::string entry = trimmed(str(H_CLASS_PREFIX)) + "-" + std::string(name);
  // The entry is looked up as "D" followed by the report's prefix and the name, such as "D" +
  // "ABCDE-ACCEPT-DATE". The move is written only if the entry exists and its option is "Y".
  lk().set(JLGAR_KEY, "D" + entry);
  lk().set(JLGAR_START_SW, '1');
  call("VKIO    GJLGAR");
  if (!lk().blank(JLGAR_RESULT) || lk().ch(BEGIN_STORAGE_OPTION) != 'Y') return;  // OPTION-7-SW
  const std::string source = "MDWNAME-" + std::string(name);
  if (lk().ch(NAME_MODE_SW) == 'X') {
    // In name mode the target is passed in the second name register and "B@@@@@" stands for it in
    // the request; otherwise the name is spelled out with its FNAME prefix.
    lk().move(NAME_REG_PREFIX_2, H_CLASS_PREFIX);
    lk().set(NAME_REG_NAME_2, name);
    request(source, "B@@@@@");
  } else {
    request(source, "FNAME-" + std::string(name));
  }
}

void VKS1::writeHoldFields() {
  if (!firstRecord("H1")) return;
  for (int n = 0; n < kRecordLimit; ++n) {
    const std::string word = controlWord();
    if (!word.empty()) {
      const std::string fieldName = trimmed(lk().text(JLGAD_TEXT).substr(0, 30));
      // The break field is held from its copy in the print area, which only
      // a field of one of the report's lines has.
      if (!lineFields_.contains(fieldName)) {
        const DesignRecordInHand inHand('D', lk().text(JLGAD_RECORD_KEY));
        forcedError("REPORT " + trimmed(str(HNAME_PREFIX)) + " BREAK FIELD " + fieldName + " IS ON NO LINE");
      }
      const char digit = word.size() > 1 && isDigit(word[1]) ? word[1] : '0';
      // Level 0 has no switch position, so a control word without a digit gets its hold move but
      // no level switch.
      if (digit != '0') lk().set(LEVEL_SWITCHES.part(digit - '0', 1), 'X');
      if (lk().ch(NAME_MODE_SW) == 'X') {
        // The held copy is named after the field and its control word: field "DEPT" with word "L1"
        // gives "DEPT-L1". Both go through the registers as source A and target B.
        const std::string held = suffixed(fieldName + "-", word.substr(0, std::min<std::size_t>(10, word.size())));
        setRegisters(str(F_CLASS_PREFIX), fieldName, str(F_CLASS_PREFIX), held);
        request("M A@@@@@", "B@@@@@");
      } else {
        request("M FNAME-" + fieldName, "FNAME-" + fieldName + "-" + word);
      }
    }
    if (!nextRecord()) break;
  }
  // The digit lies in a work field shared with other generators, so it is set again from the
  // member before the steps that read it.
  lk().set(LEVEL_DIGIT, static_cast<char>('0' + highestLevel_));
}

void VKS1::writeSpecialForms() {
  // Reads one design value, owned by the report's unit name and not by its prefix. A missing
  // record and a blank text both give the placeholder, so the form block never receives an empty
  // value.
  auto designValue = [this](std::string_view type, std::string_view missing) {
    const std::string owner = str(REPORT_UNIT_NAME);
    setDesignKey(lk(), JLGAD_KEY, 'F', owner, type, 0);  // the group's first record
    lk().set(ATTRIBUTE_CODE, type);  // G9X-RECORD-TYPE
    call("VKIO    G9X   ");
    lk().set(JLGAD_START_SW, 'N');
    const std::string value(lk().text(JLGAD_TEXT));
    return lk().blank(JLGAD_FOUND_SW) && !isBlank(value) ? value : std::string(missing);
  };
  // The three values are inputs of the block and have to be in place before it is requested; the
  // second form needs only the first of them.
  if (specialForm(1)) {
    lk().set(MISC1_VALUE, designValue("C1", "???  ").substr(0, 5));  // XV-WORD
    lk().set(MISC2_VALUE, designValue("I4", "????").substr(0, 30));
    lk().move(MISC3_VALUE.part(1, 5), PAGE_CODE_COUNT);
    block("XP591");
  }
  if (specialForm(2)) {
    lk().set(MISC1_VALUE, designValue("C1", "???? ").substr(0, 5));
    block("XP592");
  }
}

void VKS1::writeFirstTimeBlock() {
  pend("IFFNAME-FIRST-SW", "NE!1!");
  pend("M !1!", "IT");
  // The two pended requests are written out here, before the direct requests below, which would
  // otherwise overtake them.
  flush();
  if (lk().ch(REPORT_ALIGN_SW) == 'X') {
    // The count is given only when it is 2 or more: "03" is passed as the second operand, while
    // the default "01" leaves the request without one.
    const bool count = lk().num(ALIGN_TIMES) >= 2;
    request(named("DOH-ALIGN-#####"), count ? str(ALIGN_TIMES) : std::string());
  }
  const bool head = lk().ch(REPORT_HEAD_SW) == 'X';
  const bool reset = lk().ch(REPORT_RESET_SW) == 'X';
  // With no heading, reset or footing lines there are no held values to prime, so this single move
  // ends the sentence.
  if (!head && !reset && lk().num(FOOT_LINE_COUNT) == 0) {
    sentence("MZFNAME-PAGE-CTR", "FNAME-LINE-CTR");
    return;
  }
  // From here the sentence stays open, and exactly one later request ends it: the heading perform
  // if there are heading lines, else the reset perform, else the tally move.
  request("MZFNAME-PAGE-CTR", "FNAME-LINE-CTR");
  // The held control values are primed from the current ones, so that the first detail line does
  // not look like a break at the levels in use.
  for (int n = levelDigit(); n >= 1; --n) {
    if (!levelSet(n)) continue;
    const std::string level = "FNAME-L" + std::to_string(n);
    request("M " + level, level + "-CTL");
  }
  if (reset) {
    if (head)
      request(named("DOH-RESET-#####"));
    else
      sentence(named("DOH-RESET-#####"));
  }
  if (head) sentence(named("DOH-HEAD-#####"));
  if (!head && !reset)
    sentence(lk().is(DIALECT_OPTION, "COBOL-II.") ? "MZWNAME-TALLY" : "MZTALLY");
}

void VKS1::writeBreakTest() {
  request("NSFNAME-FINAL-SW");
  const int top = levelDigit();
  // Without levels there is nothing to compare, so the switches are set at once and the sentence
  // is closed with "ES".
  if (top == 0) {
    requestEnded("M ALL !1!", "FNAME-SWITCHES");
    return;
  }
  request("M ALL !1!", "FNAME-SWITCHES");
  // The tests form an ELSE IF chain from level 1 up, so the first level that differs decides and
  // the later ones are not compared. With levels 1 and 3 in use, level 2 is passed over.
  for (int n = 1; n <= top; ++n) {
    if (!levelSet(n)) continue;
    const std::string level = "FNAME-L" + std::to_string(n);
    lk().set(NEXT_STATEMENT_CODE, "IF");
    request("EL");
    request("IF" + level, "NE" + level + "-CTL");
    // Only the last test ends the sentence; a period earlier would cut the chain. This branch is
    // reached because the highest level comes from the same "H1" records that set the level
    // switches.
    if (n == top)
      sentence("M ALL !1!", level + "-L8");
    else
      request("M ALL !1!", level + "-L8");
  }
  sentence("ES");
  // A final call before any detail line ends no group: its control
  // footings would print a break for lines that never came.
  request("IFFNAME-DETAIL-SW", "EQSPACES");
  sentence("MSFNAME-SWITCHES");
}

void VKS1::writeFootingPerforms() {
  // Footings run from the highest level number down to 1, the reverse of the break test.
  for (int n = levelDigit(); n >= 1; --n) {
    if (!levelSet(n)) continue;
    const std::string digit = std::to_string(n);
    const std::string level = "FNAME-L" + digit;
    request("NS" + level + "-SW");
    request(named("DOH-#####-L") + digit);
    request("MS" + level + "-SW");
    // The new control value replaces the held one only after the footing has been performed, so
    // the footing can still work with the old group's value. The period closes each level's own
    // condition.
    sentence("M " + level, level + "-CTL");
  }
}

void VKS1::writeFinal() {
  request("NSFNAME-FINAL-SW");
  // The final lines come before the page footing, and both depend on the final switch tested
  // above. Either perform is left out when the report has no such lines.
  if (lk().ch(REPORT_FINAL_SW) == 'X') request(named("DOH-#####-FINAL"));
  if (lk().ch(REPORT_FOOT_SW) == 'X') request(named("DOH-FOOT-PAGE-#####"));
  request("MSFNAME-FINAL-SW");
  sentence("XT");
  block("XP605");
}

// Without heading lines no further block is asked for: the catalogue code
// would still be XP605, and that block has just been written.
void VKS1::writeHeadingBlock() {
  if (lk().ch(REPORT_HEAD_SW) != 'X') return;
  if (lk().ch(REPORT_FOOT_SW) != 'X') {
    block("XP606");
    return;
  }
  // The word is FOOT only when an "FL" record exists and its text is not blank.
  const bool foot = firstRecord("FL") && !lk().blank(JLGAD_TEXT);
  lk().set(GEN_REQUEST_WORD, foot ? "FOOT" : "NOFOOT");
  block("XP607");
  // The word field is shared with other generators, so it is cleared to keep FOOT or NOFOOT from
  // reaching a later request.
  lk().clear(GEN_REQUEST_WORD);
}

}  // namespace vrx
