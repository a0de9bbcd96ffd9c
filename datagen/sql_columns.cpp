// Column items of SQL table records: the level rule of table views written
// with group levels suppressed, then the host variables of a column by its
// class: character and graphic columns as they are, varying columns as one
// VARYING item (Oracle), as an alphanumeric item (Sybase) or as a group with
// a length and a text field, and date, time and timestamp columns as an
// alphanumeric item of the format's external length redefined by a group
// of its parts.
#include <vector>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

bool numericLevel(const GenLinkage& lk) { return allDigits(lk.text(ITEM_LEVEL)); }

// A part of a date, time or timestamp column: its suffix (blank for a
// FILLER part) and its picture code.
struct Part {
  std::string_view suffix, code;
};

// A format: the column's picture code (six characters and a seventh), the
// whole item's picture code and the parts in the order written.
struct DateFormat {
  std::string_view code;
  std::string_view whole;
  std::vector<Part> parts;
  bool resolveFirst = false;  // the attribute records are read before the whole item's code is set
};

const std::vector<DateFormat>& dateFormats() {
  static const std::vector<DateFormat> formats{
      {"YRMMDD ",
       "X010",
       {{"-YR", "N004"}, {"-S1", "X001"}, {"-MO", "N002"}, {"-S2", "X001"}, {"-DY", "N002"}}},
      {"MMDDYR ",
       "X010",
       {{"-MO", "N002"}, {"-S1", "X001"}, {"-DY", "N002"}, {"-S2", "X001"}, {"-YR", "N004"}}},
      {"DDMMYR ",
       "X010",
       {{"-DY", "N002"}, {"-S1", "X001"}, {"-MO", "N002"}, {"-S2", "X001"}, {"-YR", "N004"}}},
      {"HHMMSS ",
       "X008",
       {{"-HR", "X002"}, {"-S1", "X001"}, {"-MN", "X002"}, {"-S2", "X001"}, {"-SC", "X002"}}},
      {"HHMM   ", "X008", {{"-HR", "X002"}, {"", "X001"}, {"-MN", "X002"}, {"", "X001"}, {"-AM-PM", "X002"}}},
      {"TSTAMP ",
       "X026",
       {{"-YR", "X004"},
        {"", "X001"},
        {"-MO", "X002"},
        {"", "X001"},
        {"-DY", "X002"},
        {"", "X001"},
        {"-HR", "X002"},
        {"", "X001"},
        {"-MN", "X002"},
        {"", "X001"},
        {"-SC", "X002"},
        {"", "X001"},
        {"-MS", "X006"}},
       true},
  };
  return formats;
}

}  // namespace

VKR8::Item VKR8::sqlColumnItem() {
  if (!sqlColumnItem_) return Item::GoOn;
  tableViewLevelRule();
  if (!numericLevel(lk())) return Item::GoOn;
  const char cls = lk().ch(ITEM_CLASS);
  if (cls == 'C' || cls == 'G') {
    columnAsIs();
    return Item::EndOfItem;
  }
  if (cls == 'V') {
    if (lk().is(DATABASE_OPTION, "SYBASE.")) {
      // Goes on as an alphanumeric item of the same length.
      lk().set(ITEM_CLASS, 'X');
    } else if (lk().is(DATABASE_OPTION, "ORACLE.")) {
      lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
      lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
      lk().move(UNSUFFIXED_NAME, ITEM_NAME);
      writeItem(std::string(lk().text(ITEM_NAME)), "");
      lk().move(ITEM_PICTURE_CODE, SAVED_PICTURE_CODE);
      return Item::EndOfItem;
    } else {
      varyingColumn('X');
      return Item::EndOfItem;
    }
  }
  if (dateTimeColumn()) return Item::EndOfItem;
  if (lk().ch(ITEM_CLASS) == 'H') {
    for (std::string_view time : {"HHMMSS ", "HHMM   ", "HHMMP  "})
      if (lk().text(ITEM_PICTURE_CODE) == time) return Item::GoOn;
    varyingColumn('H');
    return Item::EndOfItem;
  }
  return Item::GoOn;
}

// A table view written with group levels suppressed puts every elementary
// item below level 06 at level 10; group items keep their levels. The
// level is compared as two characters.
void VKR8::tableViewLevelRule() {
  if ((lk().is(DATABASE_KIND, "DB2") || lk().is(DATABASE_KIND, "DLIDB2")) &&
      (lk().is(CURRENT_ACCESS_CODE, "TV") || lk().is(ACCESS_KIND, "TV")) && flattenLevelsSw_ == 'X' &&
      lk().text(ITEM_LEVEL) >= std::string_view("06") && lk().ch(ITEM_CLASS) != ' ')
    lk().set(ITEM_LEVEL, "10");
  lk().clear(SAVED_PICTURE_CODE);
}

// A character or graphic column: one item under its own name and code.
void VKR8::columnAsIs() {
  lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
  lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
  lk().move(UNSUFFIXED_NAME, HOLD_FIELD_MARK);
  writeItem(std::string(lk().text(HOLD_FIELD_MARK)), "");
}

// A varying column: the group at the column's level, the level-49 length
// field "-L" (signed binary of 4 digits) and the level-49 text field "-T"
// of the column's length in class `textClass`.
void VKR8::varyingColumn(char textClass) {
  lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
  lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
  lk().clear(ITEM_PICTURE_CODE);
  lk().move(UNSUFFIXED_NAME, ITEM_NAME);
  writeItem(std::string(lk().text(ITEM_NAME)), "");
  lk().set(ITEM_LEVEL, "49");
  lk().set(ITEM_PICTURE_CODE, "B004");
  lk().move(UNSUFFIXED_NAME, HOLD_FIELD_MARK);
  writeItem(std::string(lk().text(HOLD_FIELD_MARK)), "-L");
  lk().move(ITEM_PICTURE_CODE, SAVED_PICTURE_CODE);
  lk().set(ITEM_CLASS, textClass);
  lk().move(UNSUFFIXED_NAME, HOLD_FIELD_MARK);
  writeItem(std::string(lk().text(UNSUFFIXED_NAME)), "-T");
}

// A date, time or timestamp column; false when the picture code names
// none of the formats.
bool VKR8::dateTimeColumn() {
  const std::string code(lk().text(ITEM_PICTURE_CODE));
  for (const DateFormat& f : dateFormats()) {
    if (code != f.code) continue;
    lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
    lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
    // The column's attribute records give its clauses; their usage can
    // change the whole item's code, except for a timestamp, which is set
    // after them.
    if (f.resolveFirst) {
      call("VKR9D");
      lk().set(ITEM_PICTURE_CODE, f.whole);
    } else {
      lk().set(ITEM_PICTURE_CODE, f.whole);
      call("VKR9D");
    }
    lk().clear(ITEM_PICTURE_TEXT);
    writeItem(std::string(lk().text(ITEM_NAME)), "");
    // The group of the parts redefines the whole item; the VALUE stays on
    // the whole item.
    for (const Field& fl : {ITEM_PICTURE_CODE, ITEM_VALUE_TEXT, ITEM_PICTURE_TEXT}) lk().clear(fl);
    lk().set(ITEM_CLAUSE_KIND, "RE");
    writeItem(std::string(lk().text(ITEM_NAME)), "-FULL");
    lk().clear(ITEM_CLAUSE_KIND);
    // One level below, as two digits (a sum wraps at 100).
    lk().setNum(LEVEL_WORK, (lk().num(ITEM_LEVEL) + 1) % 100);
    lk().move(ITEM_LEVEL, LEVEL_WORK);
    for (const Part& p : f.parts) {
      lk().set(ITEM_PICTURE_CODE, p.code);
      lk().clear(ITEM_VALUE_TEXT);
      lk().clear(ITEM_PICTURE_TEXT);
      if (p.suffix.empty())
        writeItem("FILLER", "");
      else
        writeItem(std::string(lk().text(HOLD_FIELD_MARK)), p.suffix);
    }
    lk().set(ITEM_CLASS, 'X');
    return true;
  }
  if (code == "DATETIM" && lk().is(DATABASE_OPTION, "SYBASE.")) {
    lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
    lk().move(HOLD_FIELD_MARK, ITEM_NAME);  // ITEM-BASE-NAME
    lk().set(ITEM_PICTURE_CODE, "X019");
    lk().clear(ITEM_VALUE_TEXT);
    lk().clear(ITEM_PICTURE_TEXT);
    writeItem(std::string(lk().text(ITEM_NAME)), "");
    lk().set(ITEM_CLASS, 'X');
    return true;
  }
  return false;
}

}  // namespace vrx
