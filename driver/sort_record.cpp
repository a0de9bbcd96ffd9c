// The record description of a sort work file: the JLJAB layout lines of
// the group's eighth kind, each an item of the sort record or a reference
// to a design file whose record layout is copied into it.
#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

// Upper bound for RECORD_ITEM_COUNT while layout lines are read: a count of 50 or more is put back
// to 49 before the line is handled.
constexpr long long kLayoutComments = 50;

bool numericLevel(std::string_view type) { return allDigits(type.substr(0, 2)); }

// The picture must equal a listed name apart from trailing blanks, so the caller can pass a fixed
// seven-character column: "MMDD" with three blanks matches, "MMDDX" does not.
bool dateFormat(std::string_view picture) {
  for (std::string_view f : {"MMDDYY", "MMDDYYP", "DDMMMYY", "DDMMMYR", "DDMMYY", "DDMMYYP", "YYMMDD", "YYMMDDP",
                             "DDMMY",  "DDMMYP",  "MMDDY",   "MMDDYP",  "YMMDD",  "YMMDDP",  "DDMMYR", "DDMMYRP",
                             "MMDDYR", "MMDDYRP", "YRMMDD",  "YRMMDDP", "YYDDD",  "YYDDDP",  "YYWWD",  "YYMM",
                             "YYMMP",  "MMYY",    "MMYYP",   "MMDD",    "WWD",    "MMM",     "MMMYR"})
    if (equalsPadded(picture, f)) return true;
  return false;
}

}  // namespace

// Walks the records of the group's eighth kind, at offset 14 of the list (H9 for the first sort).
// A blank JLGAB_FOUND_SW means a record is in hand, so each branch must call next() before it
// continues, or the same line would be handled again.
void GenerationRun::sortRecordDescription(std::string_view group) {
  lk().move(W_TEST_NAME, RNAME_PREFIX);
  lk().set(ATTRIBUTE_CODE, group.substr(14, 2));
  call("VKIO    G5X   ");
  lk().setNum(RECORD_ITEM_COUNT, 0);
  const auto next = [&] { call("VKIO    GJLGAB"); };
  for (;;) {
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    lk().set(JLGAB_START_SW, 'N');
    lk().set(JLGAD_TEXT, lk().text(JLGAB_TEXT).substr(0, 66));
    callProgram("VKRFX");
    if (lk().num(RECORD_ITEM_COUNT) >= kLayoutComments) lk().setNum(RECORD_ITEM_COUNT, kLayoutComments - 1);
    const std::string type(lk().text(ITEM_LEVEL));
    const bool numeric = numericLevel(type);
    if (!numeric) {
      // The record-name, line-number and filler steps leave the line in
      // hand: the layout reads on after them.
      if (type == "M1" || type == "MR") {
        recordLevel = "01";
        recordNameStep();
        lineNumberStep();
        next();
        continue;
      }
      if (type == "M2") {
        const std::string_view counter = lk().text(JLGAB_TEXT).substr(2, 6);
        // Characters 3 to 8 of the line hold the filler length: "M2000120" asks for 120.
        // fillerStep works on the member fillerLength, and the loop runs until that reaches zero,
        // so a length of zero writes nothing.
        if (recordNameSw_ == 'Y' && copySw_ == 'Y' && allDigits(counter)) {
          fillerLength = readDigits(counter);
          while (fillerLength != 0) fillerStep();
        }
        next();
        continue;
      }
      if (type == "* " || type == "**") {
        collectLayoutComment(lk().text(COMMENT_TEXT_62));
        next();
        continue;
      }
      if (type == "*D") {
        next();
        continue;
      }
      if (type == "*E") callProgram("VKT1B");
    }
    // W$ turns on the switch that the M2 branch above tests, and the next numeric line turns it
    // off again.
    if (type == "W$") copySw_ = 'Y';
    if (numeric) copySw_ = ' ';
    flushLayoutComments();
    domainFieldCheck();
    const auto item = [&] {
      // A level 88 is a condition name and is nothing without its VALUE, so only the other levels
      // have the value cleared.
      if (type != "88") lk().clear(ITEM_VALUE);
      callProgram("VKU8");
    };
    // These lines become items at once, with no search for a design file. The levels compare as
    // text, which works because both sides have two characters.
    if (numeric && type < "98" && lk().text(FIELD_NAME_LENGTH) >= "60") {
      item();
      next();
      continue;
    }

    // A reference to a design file whose layout is copied.
    const std::string owner(lk().text(JLGAB_TEXT).substr(0, 8));
    char found = ' ';
    // The types are tried in this order and the first with an A1 record wins, so an owner present
    // as both F and G is taken as F. If none is found, a numeric line is still written as an item.
    for (char t : {'F', 'G', 'I', 'K', 'L'}) {
      setDesignKey(JLGAD_KEY, t, owner, "A1");
      lk().set(JLGAD_START_SW, '1');
      call("VKIO    GJLGAD");
      if (lk().blank(JLGAD_FOUND_SW)) {
        found = t;
        break;
      }
    }
    if (found == ' ') {
      if (numeric) item();
      next();
      continue;
    }
    // For the types other than F, a PX record redirects the copy: its first eight characters name
    // the owner whose X3 layout is used. If that owner has no X3 layout, the line is passed over.
    if (found != 'F') {
      lk().set(ATTRIBUTE_CODE, "PX");
      call("VKIO    G9X   ");
      if (lk().blank(JLGAD_FOUND_SW)) {
        const std::string layoutOwner(lk().text(JLGAD_TEXT).substr(0, 8));
        bool any = false;
        for (char t : {'G', 'I', 'K', 'L'}) {
          setDesignKey(JLGAD_KEY, t, layoutOwner, "X3");
          lk().set(JLGAD_START_SW, '1');
          call("VKIO    GJLGAD");
          if (lk().blank(JLGAD_FOUND_SW)) {
            found = t;
            any = true;
            break;
          }
        }
        if (!any) {
          next();
          continue;
        }
      }
    }
    // The searches above have already read with this key, so kind, sequence and start switch are
    // set again to make referencedLayout begin at the first X3 record. The 05 count restarts too,
    // since that method stops on it.
    lk().set(GROUP_05_COUNT, "0");
    lk().setNum(RECORD_ITEM_COUNT, 0);
    lk().set(keyKind(JLGAD_KEY), "X3");
    lk().setNum(keySequence(JLGAD_KEY), 0);
    lk().set(JLGAD_START_SW, '1');
    referencedLayout();
    next();
  }
  lk().set(JLGAB_START_SW, 'N');
}

// The X3 layout of a referenced file, positioned by the caller. A layout of
// type F gives its field lines only, each a level-10 item; every record of
// it is read.
void GenerationRun::referencedLayout() {
  const bool fLayout = lk().ch(keyType(JLGAD_KEY)) == 'F';
  for (;;) {
    call("VKIO    GJLGAD");
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    lk().set(JLGAD_START_SW, 'N');
    // Set again before each VKRFX call, so that a line does not start with the class left by the
    // line before it.
    lk().set(FIELD_CLASS_WORD, " 00000 ");
    callProgram("VKRFX");
    std::string type(lk().text(ITEM_LEVEL));
    if (type == "SN") continue;
    if (lk().num(RECORD_ITEM_COUNT) >= kLayoutComments) lk().setNum(RECORD_ITEM_COUNT, kLayoutComments - 1);
    if (fLayout) {
      if (type != "B " && type != "D ") continue;
      callProgram("VKRFX");
      domainFieldCheck();
      // VKRFX leaves the line's type, B or D, in ITEM_LEVEL, so the level can be set only after it
      // and before VKU8.
      lk().set(ITEM_LEVEL, "10");
      callProgram("VKU8");
      continue;
    }
    if (!numericLevel(type)) {
      if (type == "*D")
        callProgram("VKT1D");
      else if (type == "*E")
        callProgram("VKT1B");
      else
        collectLayoutComment(type == "**" || type == "* " ? lk().text(COMMENT_TEXT_62)
                                                          : lk().text(JLGAD_TEXT).substr(0, 62));
      // Both comment types take their text from COMMENT_TEXT_62, but only this one changes the
      // style. Other non-numeric lines are collected as they stand, type included.
      if (type == "* ") lk().set(COMMENT_STYLE, '2');
      continue;
    }
    lk().set(DESIGN_LINE_WORK, lk().text(JLGAD_TEXT).substr(0, 66));
    if (dateFormat(lk().text(JLGAD_TEXT).substr(32, 7))) lk().set(DATE_EDIT_SW, 'X');
    flushLayoutComments();
    if (type == "05") {
      const long long n = lk().num(GROUP_05_COUNT) + 1;
      // The caller starts the count at 0: the first 05 makes it 1 and is written, the second makes
      // it 2 and ends the copy. Comments collected ahead of that second 05 have been flushed by
      // then.
      lk().setNum(GROUP_05_COUNT, n % 10);
      if (n > 1) return;
    }
    domainFieldCheck();
    callProgram("VKR9D");
    if (type == "88") continue;
    lk().clear(ITEM_VALUE);
    layoutItemName(GNAME_PREFIX, JNAME_PREFIX);
    callProgram("VKU8");
  }
}

}  // namespace vrx
