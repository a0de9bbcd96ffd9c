// VKS1: the sections of a report's lines (heading, reset, alignment, page
// footing, control footings, final) and the line groups they are made of:
// each line becomes a paragraph with its fields' moves, closed by VKS2.
#include <algorithm>

#include "common/field_classes.h"
#include "common/design_key.h"
#include "screens/reports/vks1.h"

namespace vrx {

using namespace reports;

namespace {

constexpr int kRecordLimit = 100000;


bool registerField(std::string_view name) { return oneOf(name, {"PAGE-CTR", "ACCEPT-DATE", "ACCEPT-TIME"}); }

}  // namespace

void VKS1::writeLineSections() {
  if (lk().ch(REPORT_HEAD_SW) == 'X') writeHeadingSection();
  if (lk().ch(REPORT_RESET_SW) == 'X') writeResetSection();
  if (lk().ch(REPORT_ALIGN_SW) == 'X') writeAlignmentSection();
  if (lk().ch(REPORT_FOOT_SW) == 'X') writePageFootingSection();
  block("XP197");
  for (int n = levelDigit(); n >= 1; --n)
    if (levelSet(n)) writeControlFooting(n);
  if (lk().ch(REPORT_FINAL_SW) == 'X') writeFinalSection();
}

void VKS1::writeHeadingSection() {
  request(named("SCH-HEAD-#####"));
  pend("MZFNAME-LINE-CTR");
  pend("+1FNAME-PAGE-CTR");
  flush();
  if (specialForm(1)) {
    request("IFFNAME-SPR-SPECIAL-FORM-NO", "NE!\?\?\?\?!");
    requestEnded("+1FNAME-SPR-PAGE-CODE-NO");
  }
  lk().set(CURRENT_LINE_TYPE, 'H');
  lk().set(FIRST_LINE_SW, 'X');
  lineGroup(true);
}

void VKS1::writeResetSection() {
  request(named("SCH-RESET-#####"));
  lk().set(FIELD_SUFFIX.part(1, 1), "-");
  lk().clear(CURRENT_LINE_TYPE);
  if (firstRecord("X3")) {
    for (int n = 0; n < kRecordLimit; ++n) {
      decode();
      const std::string level = str(FIELD_LEVEL);
      if (level == "1 ") lk().set(CURRENT_LINE_TYPE, lk().ch(FIELD_NAME));
      const char type = lk().ch(CURRENT_LINE_TYPE);
      if ((level == "B " || level == "D ") && (type == 'H' || type == 'F')) resetMove();
      if (!nextRecord()) break;
    }
  }
  call("VKT9          ");
}

void VKS1::resetMove() {
  const char code = lk().ch(FIELD_CLASS);
  const std::string name = trimmed(str(FIELD_NAME));
  if (code == 'P' || code == 'Q' || code == 'U' || registerField(name)) return;
  const std::string suffix = trimmed(str(FIELD_SUFFIX.part(1, 2)));
  if (lk().ch(NAME_MODE_SW) == 'X') {
    setRegisters(str(F_CLASS_PREFIX), name, str(F_CLASS_PREFIX), suffixed(name, suffix));
    request("M A@@@@@", "B@@@@@");
  } else {
    // The copy is the report's field too: without its prefix the name
    // would be declared nowhere.
    request("M FNAME-" + name, "FNAME-" + name + suffix);
  }
}

void VKS1::writeAlignmentSection() {
  request(named("SCH-ALIGN-#####"));
  lk().set(CURRENT_LINE_TYPE, 'A');
  lk().set(FIRST_LINE_SW, 'X');
  lineGroup(false);
}

void VKS1::writePageFootingSection() {
  request(named("SCH-FOOT-PAGE-#####"));
  pend("IFFNAME-LINE-CTR", "LTFNAME-PAGE-SIZE");
  pend("M FNAME-PAGE-SIZE", "FNAME-CNT-SPACES-CTL");
  pend("- FNAME-LINE-CTR", "FNAME-CNT-SPACES-CTL");
  flush();
  requestEnded(named("DOH-SPACE-#####"));
  lk().set(CURRENT_LINE_TYPE, 'P');
  lk().set(FIRST_LINE_SW, 'X');
  lineGroup(false);
}

void VKS1::writeControlFooting(int level) {
  request(named("SCH-#####-L") + std::to_string(level));
  footingLines(static_cast<char>('0' + level));
  lk().set(DESIGN_EXIT_SW, 'X');
  call("VKT9          ");
}

void VKS1::writeFinalSection() {
  request(named("SCH-#####-FINAL"));
  footingLines('F');
  call("VKT9          ");
}

// --- line groups ---

void VKS1::lineGroup(bool heading) {
  const char groupType = lk().ch(CURRENT_LINE_TYPE);
  if (heading) lk().set(HEAD_LINE_NUMBER, "00");
  groupLineNumber_ = 0;
  int linesOfType = 0;
  lineOpen_ = false;
  inLine_ = false;
  bool first = true;
  if (firstRecord("X3")) {
    for (int n = 0; n < kRecordLimit; ++n) {
      decode();
      if (lk().is(FIELD_LEVEL, "1 ")) {
        // A line of another type only ends the open line's records; the
        // line is printed when the group's next line comes, or at its end.
        inLine_ = lk().ch(FIELD_NAME) == groupType;
        if (inLine_) {
          // A line's id is two digits: the 100th line of a type would take
          // the first one's id, and its paragraph name would repeat.
          if (++linesOfType == 100) {
            const DesignRecordInHand line('D', lk().text(JLGAD_RECORD_KEY));
            forcedError("REPORT " + str(H_CLASS_PREFIX) + " HAS MORE THAN 99 LINES OF TYPE " +
                        std::string(1, groupType));
          }
          groupLineNumber_ = (groupLineNumber_ + 1) % 100;
          if (heading) lk().setNum(HEAD_LINE_NUMBER, lk().num(HEAD_LINE_NUMBER) + 1);
          if (lineOpen_) closeLine();
          openLine(heading, first);
        }
      } else if (inLine_) {
        lk().set(CURRENT_LINE_TYPE, groupType);
        lineRecord();
      }
      if (!nextRecord()) break;
    }
  }
  lk().set(CURRENT_LINE_TYPE, groupType);
  if (heading) {
    if (lineOpen_) {
      if (lk().ch(LAST_HEAD_CONTROL.part(3, 1)) == '0') {
        lk().clear(LINE_CONTROL.part(3, 1));
        call("VKS2          ");
      } else {
        call("VKS2          ");
        request("M1FNAME-CNT-SPACES-CTL");
        qualified("DOH-SPACE");
      }
    }
    lk().clear(LAST_HEAD_CONTROL);
  } else if (lineOpen_) {
    call("VKS2          ");
  }
  lineOpen_ = false;
  lk().clear(REPORT_LINE_MARK);
  lk().clear(REPORT_LINE_KIND);
  if (lk().ch(REPORT_RESET_SW) == 'X' && groupType == 'D') request(named("DOH-RESET-#####"));
  lk().set(INDENT_LEVEL, '2');
  lk().set(DESIGN_EXIT_SW, 'X');
  call("VKT9          ");
}

void VKS1::openLine(bool heading, bool& first) {
  if (first) {
    first = false;
    lk().clear(FIRST_LINE_SW);
    lk().move(SECTION_SOURCE_KEY.part(2, 8), keyOwner(JLGAD_RECORD_KEY));
    lk().move(SECTION_SOURCE_KEY.part(12, 3), Field{Rec::GenControl, JLGAD_RECORD_KEY.off + 11, 3, Enc::Text});
  }
  const char type = lk().ch(CURRENT_LINE_TYPE);
  const char code = lk().ch(FIELD_EDIT_TYPE);
  std::string name;
  if (heading) {
    const std::string number = str(HEAD_LINE_NUMBER);
    if (code == '*') {
      name = filled("PGH-#####-H-##-START", str(H_CLASS_PREFIX) + number);
      lk().set(LINE_ID, number);
    } else {
      name = filled("PGH-#####-H-#-START", str(H_CLASS_PREFIX) + std::string(1, code));
      lk().set(LINE_ID, std::string(1, code));
    }
    lk().set(LINE_TYPE_CODE, 'H');
    lk().set(LAST_HEAD_CONTROL, lk().text(FIELD_EDIT_TYPE).substr(1, 3));
  } else {
    // The id names the driver's line record too: a "*" line's number among
    // the lines of its type, else the line's code.
    std::string id = "00";
    if (code == '*')
      putDigits(id, groupLineNumber_);
    else
      id = std::string(1, code) + " ";
    lk().set(LINE_ID, id);
    name = filled("PGH-#####-?-##-START", str(H_CLASS_PREFIX) + id, std::string(1, type));
    lk().set(LINE_TYPE_CODE, type);
  }
  request("PG" + suffixed(name.substr(2), ""));
  lk().set(LOOP_LABEL, "H-" + str(H_CLASS_PREFIX) + "-" + std::string(1, lk().ch(LINE_TYPE_CODE)) + "-" +
                           str(LINE_ID) + " ");
  lk().set(LINE_CONTROL.part(1, 3), lk().text(FIELD_EDIT_TYPE).substr(1, 3));
  lk().set(REPORT_LINE_KIND, type == 'H' || type == 'F' ? std::string(1, type) : std::string(" "));
  lineOpen_ = true;
}

void VKS1::closeLine() {
  call("VKS2          ");
  lineOpen_ = false;
}

// The control-footing or final lines: a footing line whose code is the
// level's digit (or "F" for the final) is taken, and so are the "C" (or
// "*") lines that continue a taken line.
void VKS1::footingLines(char code) {
  lk().clear(LINE_TAKEN_SW);
  footingNumber_ = 0;
  lineOpen_ = false;
  inLine_ = false;
  bool first = true;
  if (firstRecord("X3")) {
    for (int n = 0; n < kRecordLimit; ++n) {
      decode();
      if (lk().is(FIELD_LEVEL, "1 ")) {
        inLine_ = false;
        if (lk().ch(FIELD_NAME) == 'F') {
          ++footingNumber_;
          char lineCode = lk().ch(FIELD_EDIT_TYPE);
          if (lineCode == '*') lineCode = 'C';
          if (lineCode == code)
            lk().set(LINE_TAKEN_SW, 'X');
          else if (lineCode != 'C')
            lk().clear(LINE_TAKEN_SW);
          inLine_ = lk().ch(LINE_TAKEN_SW) == 'X';
        }
        if (inLine_) {
          if (lineOpen_) closeLine();
          lk().setNum(LINE_NUMBER, footingNumber_);
          lk().set(FOOTING_PARAGRAPH, "H-" + str(H_CLASS_PREFIX) + "-F-" + str(LINE_NUMBER) + "-START");
          lk().move(PARAGRAPH_OPERAND, FOOTING_PARAGRAPH);
          if (first) {
            first = false;
            lk().move(SECTION_SOURCE_KEY.part(2, 8), keyOwner(JLGAD_RECORD_KEY));
            lk().move(SECTION_SOURCE_KEY.part(12, 3),
                      Field{Rec::GenControl, JLGAD_RECORD_KEY.off + 11, 3, Enc::Text});
          }
          call("VKT7          ");
          lk().set(LINE_TYPE_CODE, 'F');
          lk().move(FOOTING_LINE_NUMBER, LINE_NUMBER);
          if (lk().blank(LINE_ID)) lk().set(LINE_ID, "F ");
          lk().set(LINE_CONTROL.part(1, 3), lk().text(FIELD_EDIT_TYPE).substr(1, 3));
          lk().set(REPORT_LINE_KIND, 'F');
          lineOpen_ = true;
        }
      } else if (inLine_) {
        lk().set(CURRENT_LINE_TYPE, 'F');
        lineRecord();
      }
      if (!nextRecord()) break;
    }
  }
  call("VKS2          ");
  lineOpen_ = false;
  lk().clear(REPORT_LINE_KIND);
}

void VKS1::lineRecord() {
  const std::string level = str(FIELD_LEVEL);
  // A field is part of the line's image as much as a constant: the line
  // record holds both, and a line of fields alone must be printed too.
  if (level == "B ") {
    lk().setNum(LINE_IMAGE_COUNT, lk().num(LINE_IMAGE_COUNT) + 1);
    field();
    return;
  }
  if (level == "A ") {
    lk().setNum(LINE_IMAGE_COUNT, lk().num(LINE_IMAGE_COUNT) + 1);
    return;
  }
  if (level == "D " || (level[0] >= '2' && level[0] <= '9' && level[1] == ' ')) return;
  lk().set(RECORD_SOURCE_CODE, 'D');
  call("VKVXZ         ");
}

// --- one field of a printed line ---

void VKS1::field() {
  const char type = lk().ch(CURRENT_LINE_TYPE);
  const char code = lk().ch(FIELD_CLASS);
  const std::string base = trimmed(str(FIELD_NAME));
  const std::string name = lineItemName(base, type, code);
  checkEditType();
  lk().set(REPORT_FIELD_NAME, name);
  lk().set(SEARCH_KEY, lk().text(PICTURE_CODE_WORK).substr(0, 7));
  call("VKW1SRCH      ");
  const bool detail = type == 'D';
  // Two lines that print one field each declare its item in their record:
  // the move names the open line's.
  qualifier_.clear();
  if (lineItems_[name] > 1) qualifier_ = lineRecordName();
  if (lk().blank(SEARCH_RESULT)) {
    if (!qualifier_.empty()) {
      const DesignRecordInHand inHand('D', lk().text(JLGAD_RECORD_KEY));
      forcedError("REPORT " + trimmed(str(HNAME_PREFIX)) + " FIELD " + base + " OF TYPE " +
                  trimmed(str(FIELD_EDIT_TYPE)) + " IS ON MORE THAN ONE LINE");
    }
    call("VKS1A         ");
  } else {
    holdMove(name, code, detail);
  }
  qualifier_.clear();
  // A detail field that a heading or footing line also prints keeps its
  // value: the reset after the detail lines copies it to that line's copy, so
  // the account number on a break's footing is the group's, not zero. A field
  // that a later detail line prints again is cleared after that line.
  if (detail && !registerField(base) && !copiedFields_.contains(base) && --detailPrints_[base] <= 0)
    clearHold(name, code);
  if (type == 'F' && oneOf(std::string(1, code), {"9", "N", "P", "Q", "U", "B", "S"})) {
    lk().set(INDENT_LEVEL, '2');
    if (lk().ch(NAME_MODE_SW) == 'X') {
      setRegisters(str(F_CLASS_PREFIX), name, str(E_CLASS_PREFIX), name);
      request("MZA@@@@@");
    } else {
      request("MZFNAME-" + name);
    }
  }
}

void VKS1::holdMove(const std::string& name, char code, bool detail) {
  const bool registers = lk().ch(NAME_MODE_SW) == 'X';
  if (registers) setRegisters(str(F_CLASS_PREFIX), name, str(E_CLASS_PREFIX), name);
  const std::string target = registers ? std::string("B@@@@@") : trimmed(str(E_CLASS_PREFIX));
  const std::string source = registers ? std::string("A@@@@@") : "FNAME-" + name;
  if (detail && (code == 'N' || code == '9') && name != "PAGE-CTR") {
    request("IN" + source);
    pend(registers ? "M A@@@@@" : "M IT", target);
    if (!qualifier_.empty()) pend("9X    IN " + qualifier_);
    pend("EL");
    flush();
    if (registers) {
      const std::string x = suffixed(name, "-X");
      setRegisters(str(F_CLASS_PREFIX), x, str(E_CLASS_PREFIX), x);
      lineMove("M A@@@@@", target, true);
      setRegisters(str(F_CLASS_PREFIX), name, str(E_CLASS_PREFIX), name);
    } else {
      lineMove("M " + source + "-X", target, true);
    }
    return;
  }
  lineMove("M " + source, target, false);
}

void VKS1::lineMove(std::string_view literal, const std::string& target, bool ended) {
  if (qualifier_.empty()) {
    if (ended)
      requestEnded(literal, target);
    else
      request(literal, target);
    return;
  }
  // The qualifier continues the MOVE on the next line: the MOVE is sent
  // without its sentence end, which the qualifier's line takes.
  const bool period = ended || lk().ch(SENTENCE_END) == '.';
  lk().clear(SENTENCE_END);
  request(literal, target);
  const std::string line = "9X    IN " + qualifier_ + (period ? "." : "");
  if (ended) {
    requestEnded(line);
  } else if (period) {
    lk().set(SENTENCE_END, '.');
    request(line);
  } else {
    request(line);
  }
}

std::string VKS1::lineItemName(const std::string& base, char type, char code) {
  if ((type == 'H' || type == 'F') && !registerField(base) && code != 'P' && code != 'Q' && code != 'U')
    return suffixed(base, std::string("-") + type);
  return base;
}

std::string VKS1::lineRecordName() const {
  const std::string prefix = trimmed(str(E_CLASS_PREFIX));
  const char type = lk().ch(LINE_TYPE_CODE);
  if (type == 'F') return prefix + "-F-" + str(FOOTING_LINE_NUMBER);
  return prefix + "-" + std::string(1, type) + "-" + trimmed(str(LINE_ID));
}

void VKS1::clearHold(const std::string& name, char code) {
  bool zero = oneOf(std::string(1, code), {"N", "9", "P", "Q", "U"});
  if (lk().ch(FIELD_CLEAR_CLASS) == 'X') zero = false;
  if (lk().ch(FIELD_CLEAR_CLASS) == 'Z') zero = true;
  const std::string op = zero ? "MZ" : "MS";
  if (lk().ch(NAME_MODE_SW) == 'X') {
    setRegisters(str(F_CLASS_PREFIX), name, str(E_CLASS_PREFIX), name);
    request(op + "A@@@@@");
  } else {
    request(op + "FNAME-" + name);
  }
}

void VKS1::checkEditType() {
  const std::string name = trimmed(str(FIELD_NAME));
  lk().setNum(CARD_SCAN_INDEX, static_cast<long long>(name.size()));  // NAME-LENGTH-WORK
  // The edit type is compared without its blanks on either side.
  const bool edited =
      isDomainClassWord(trimmed(str(FIELD_EDIT_TYPE))) || !isPlainClassLetter(lk().ch(FIELD_EDIT_TYPE));
  lk().set(EDITED_FIELD_SW, edited ? 'X' : ' ');
}

}  // namespace vrx
