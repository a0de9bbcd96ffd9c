// The items of one field record of a file's record area: the field's own
// item, or the several items a field needs (variable-length character
// fields in the target data base's form, the length, flag and attribute
// items of a LINKA message area, DB2 time stamps and Sybase date-times),
// with the layout's comment, COPY and special records.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr long long kCommentLines = 50;
// A level-15 look-ahead reads this many records at most.
constexpr int kMaxLookahead = 99'999;
using frame::twoDigits;

// The two-digit level one below `level` (a level plus 1).
std::string levelPlusOne(std::string_view level) {
  return std::to_string(100 + (std::stoi(std::string(level.substr(0, 2))) + 1) % 100).substr(1);
}
}  // namespace

std::string VKRCX::builtName(std::string_view base, std::string_view suffix) {
  lk().set(BASE_NAME_BLOCK, base);  // RECORD-NAME
  lk().set(NAME_SUFFIX, suffix);    // RECORD-NAME-SUFFIX
  lk().move(TEXT_WORK, BASE_NAME_BLOCK);  // NAME-BUILD-AREA
  call("VKRKX");
  return std::string(lk().text(TEXT_WORK).substr(0, FLD_VALUE.len));
}

void VKRCX::fieldItem(std::string_view level, std::string_view name, std::string_view picture) {
  const std::string l(level), n(name), p(picture);
  lk().set(ITEM_LEVEL, l);
  lk().set(FLD_VALUE, n);
  lk().set(FIELD_CLASS_WORD, p);
  call("VKT5");
}

bool VKRCX::recordField() {
  while (true) {
    lk().set(FIELD_CLASS_WORD, " 00000 ");
    call("VKRFX");
    measureDataName();
    const bool linka = lk().is(ACCESS_KIND, "LINKA");
    if (linka && (lk().is(FLD_VALUE, "FILLER") || lk().blank(FLD_VALUE) || lk().is(FLD_VALUE, "C"))) return true;
    if (lk().text(FIELD_CLASS_WORD).starts_with("V") && lk().is(ACCESS_KIND, "LINK") &&
        twoDigits(lk().text(ITEM_LEVEL))) {
      variableLengthItems();
      return true;
    }
    if (lk().is(ITEM_LEVEL, "10") && lk().ch(keyType(JLGAD_KEY)) == 'G' && !namedSubitemFollows()) return true;
    if (twoDigits(lk().text(ITEM_LEVEL))) call("VKR9D");
    if (lk().num(RECORD_ITEM_COUNT) >= kCommentLines) lk().setNum(RECORD_ITEM_COUNT, kCommentLines - 1);
    const std::string level(lk().text(ITEM_LEVEL));
    if (level == "**" || level == "* ") return true;
    if (level == "W$") {
      // The group reads on; the record after it is the next field.
      copyGroup();
      if (!lk().blank(JLGAD_FOUND_SW)) return false;
      lk().set(JLGAD_START_SW, 'N');
      continue;
    }
    if (level == "*D") {
      call("VKT1D");
      return true;
    }
    if (level == "*E") {
      call("VKT1B");
      return true;
    }
    break;
  }

  lk().set(LENGTH_ITEM_SUFFIX, "-L");
  lk().set(FLAG_ITEM_SUFFIX, "-F");
  const char cls = lk().ch(FIELD_CLASS_WORD);
  const bool linkaField =
      lk().is(ACCESS_KIND, "LINKA") && cls != ' ' && cls != '0' && !lk().is(FLD_VALUE, "FILLER");
  if (linkaField) linkaLengthAndFlag();
  if (!(lk().is(TP_MONITOR_OPTION, "IMS.  ") && lk().is(ITEM_LEVEL, "10")) && linkaField &&
      !lk().blank(EXTENDED_ATTRIBUTES_SW))
    linkaAttributes();
  if (!lk().is(ITEM_LEVEL, "88")) lk().clear(ITEM_VALUE);
  if (dictionaryRecordForm()) return true;

  const bool twoDigitLevel = twoDigits(lk().text(ITEM_LEVEL));
  if (lk().is(DATABASE_OPTION, "SYBASE.") && lk().is(FIELD_CLASS_WORD, "DATETIM") && twoDigitLevel) {
    lk().move(SAVED_PICTURE_CODE, FIELD_CLASS_WORD);  // TSTAMP-PICTURE
    lk().move(HOLD_FIELD_MARK, FLD_VALUE);            // DATA-NAME-SAVE
    lk().clear(ITEM_VALUE);
    lk().clear(ITEM_PICTURE_TEXT);  // DATA-CLAUSE
    fieldItem(std::string(lk().text(ITEM_LEVEL)), builtName(lk().text(HOLD_FIELD_MARK), ""), "X019   ");
    lk().set(FIELD_CLASS_WORD.part(1, 1), 'X');
    return true;
  }
  if (lk().is(FIELD_CLASS_WORD, "TSTAMP ") && twoDigitLevel) {
    lk().clear(ITEM_VALUE);
    lk().clear(ITEM_PICTURE_TEXT);
    timestampSplit();
    return true;
  }
  if (lk().is(IDMS_RECORD_CODE, "NORE")) return true;  // IDD-COPY-OPTION: no plain items

  if (lk().is(ITEM_LEVEL, "05") && lk().is(FLD_VALUE, "C") && lk().is(W_QUALIFY_OFF_SW, "X"))
    lk().set(FLD_VALUE, std::string(lk().text(W_TEST_NAME)) + "-C");
  lk().clear(DESCRIPTION_WORK_FIELD);  // USAGE-TEXT
  occursDependingName();
  call("VKU8");
  if (lk().is(IDMS_SCHEMA_SW, "X") && lk().is(DATABASE_OPTION, "IDMS.") && lk().is(IDMS_RECORD_SW, "X"))
    lk().set(NAME_PREFIX_OFF_SW, ' ');  // DATA-NAME-AS-IS-SW
  return true;
}

// A "V" field of a LINK file: one character item under Sybase, else a group
// of a length and a text item in the form of Oracle or of DB2.
void VKRCX::variableLengthItems() {
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string name(lk().text(FLD_VALUE));
  std::string picture(lk().text(FIELD_CLASS_WORD));
  picture[0] = 'X';
  if (lk().is(DATABASE_OPTION, "SYBASE.")) {
    lk().clear(ITEM_VALUE);
    lk().clear(ITEM_PICTURE_TEXT);
    fieldItem(level, builtName(name, ""), picture);
    return;
  }
  lk().move(SAVED_PICTURE_CODE, FIELD_CLASS_WORD);  // TSTAMP-PICTURE
  lk().move(HOLD_FIELD_MARK, FLD_VALUE);            // DATA-NAME-SAVE
  fieldItem(level, name, "");
  if (lk().is(DATABASE_OPTION, "ORACLE.")) {
    const std::string sub = levelPlusOne(level);
    fieldItem(sub, builtName(name, "-LEN"), "5004   ");
    fieldItem(sub, builtName(name, "-ARR"), picture);
  } else {
    fieldItem("49", builtName(name, "-L"), "B004   ");
    fieldItem("49", builtName(name, "-T"), picture);
  }
}

// Whether a level-10 item of a screen layout has a named level-15 item
// under it; the field record is current again afterwards.
bool VKRCX::namedSubitemFollows() {
  lk().move(LOOKAHEAD_RECORD_KEY, JLGAD_RECORD_KEY);
  lk().move(LOOKAHEAD_KEY, JLGAD_KEY);
  bool named = false;  // NAMED-SUBITEM-SW
  for (int n = 0; readNextRecord() && withinBound(n, kMaxLookahead, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    const std::string_view subName = text.substr(2, 30);
    if (text.starts_with("15") && !equalsPadded(subName, "FILLER") && !isBlank(subName)) {
      named = true;
      break;
    }
    if (text.starts_with("10")) break;
  }
  lk().move(JLGAD_KEY, LOOKAHEAD_RECORD_KEY);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(ITEM_LEVEL_NAME, lk().text(JLGAD_TEXT).substr(0, ITEM_LEVEL_NAME.len));
  lk().set(JLGAD_START_SW, 'N');
  lk().move(JLGAD_KEY, LOOKAHEAD_KEY);
  return named;
}

// The -L length and -F flag items in front of a LINKA field; the field's
// value, name, clause and picture stand again afterwards.
void VKRCX::linkaLengthAndFlag() {
  lk().clear(PENDING_GROUP_SW);
  lk().move(SAVED_VALUE, ITEM_VALUE);               // DATA-VALUE-SAVE
  lk().move(HOLD_FIELD_MARK, FLD_VALUE);            // DATA-NAME-SAVE
  lk().move(SAVED_PICTURE, ITEM_PICTURE_TEXT);      // DATA-CLAUSE-SAVE
  lk().move(HELD_PICTURE_CODE, FIELD_CLASS_WORD);   // PICTURE-CODE-SAVE
  const long long added = allDigits(lk().text(FIELD_COLUMN)) ? lk().num(FIELD_COLUMN) : 0;
  lk().setNum(FIELD_COLUMN, (added + 2) % 100);  // LINKA-ADDED-LENGTH
  lk().clear(ITEM_PICTURE_TEXT);
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string name(lk().text(HOLD_FIELD_MARK));
  lk().move(ITEM_VALUE, LENGTH_ITEM_VALUE);
  fieldItem(level, builtName(name, lk().text(LENGTH_ITEM_SUFFIX)), "B004   ");
  lk().move(ITEM_VALUE, FLAG_ITEM_VALUE);
  fieldItem(level, builtName(name, lk().text(FLAG_ITEM_SUFFIX)), "X001   ");
  lk().move(ITEM_VALUE, SAVED_VALUE);
  lk().move(FLD_VALUE, HOLD_FIELD_MARK);
  lk().move(ITEM_PICTURE_TEXT, SAVED_PICTURE);
  lk().set(FIELD_CLASS_WORD, lk().text(HELD_PICTURE_CODE).substr(0, FIELD_CLASS_WORD.len));
}

// The four attribute items -C, -P, -H, -V of a LINKA field with extended
// attributes.
void VKRCX::linkaAttributes() {
  if (lk().is(TP_MONITOR_OPTION, "CICS. ")) lk().set(FIELD_CLASS_WORD, "X001   ");
  if (lk().is(TP_MONITOR_OPTION, "IMS.  ")) lk().set(FIELD_CLASS_WORD, "X002   ");
  lk().clear(ITEM_VALUE);
  lk().clear(POSITION_CODE);  // DATA-REDEFINES-CODE
  lk().clear(ITEM_PICTURE_TEXT);
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string name(lk().text(HOLD_FIELD_MARK));
  const std::string picture(lk().text(FIELD_CLASS_WORD));
  for (std::string_view suffix : {"-C", "-P", "-H", "-V"}) fieldItem(level, builtName(name, suffix), picture);
  lk().move(FLD_VALUE, HOLD_FIELD_MARK);
  lk().move(ITEM_VALUE, SAVED_VALUE);
  lk().set(FIELD_CLASS_WORD, lk().text(HELD_PICTURE_CODE).substr(0, FIELD_CLASS_WORD.len));
  lk().move(ITEM_PICTURE_TEXT, SAVED_PICTURE);
}

// The first level-05 field of a file whose "R2" record names an IDMS
// dictionary record stands for that record: without a copy option the item
// takes the record's name; with one the record is copied from the
// dictionary (and, unless the option is "NORE", redefined by a group
// named with "-G").
bool VKRCX::dictionaryRecordForm() {
  if (!lk().is(ITEM_LEVEL, "05") || !lk().is(IDMS_SCHEMA_SW, "X") || !lk().is(DATABASE_OPTION, "IDMS.") ||
      !lk().is(IDMS_RECORD_SW, "X") || lk().blank(CURRENT_RECORD_NAME) || dictionaryFormDone_)
    return false;
  dictionaryFormDone_ = true;
  lk().set(NAME_PREFIX_OFF_SW, 'X');  // DATA-NAME-AS-IS-SW
  const std::string record(lk().text(CURRENT_RECORD_NAME));  // IDD-RECORD-NAME
  if (lk().blank(IDMS_RECORD_CODE)) {
    lk().set(FLD_VALUE, record);
    return false;
  }
  lk().set(REDEFINING_RECORD_SW, 'X');  // IDD-COPY-SW
  std::string dotted = padded(record, 30);
  if (const size_t space = dotted.find(' '); space != std::string::npos) dotted[space] = '.';
  lk().clear(OPERAND_SLOT_1);
  lk().clear(OPERAND_SLOT_2);
  lk().set(IDMS_COPY_LINE, padded("05 COPY IDMS", 16) + dotted);
  putAt('2', lk().text(IDMS_COPY_LINE));
  if (!lk().is(IDMS_RECORD_CODE, "NORE")) {
    lk().set(IDMS_REDEFINES_LINE, "05 " + padded(trimRight(builtName(record, "-G")), 30) + " REDEFINES " + dotted);
    lk().clear(OPERAND_SLOT_1);
    putAt('2', lk().text(IDMS_REDEFINES_LINE));
  }
  lk().set(NAME_PREFIX_OFF_SW, ' ');
  return true;
}

// OCCURS DEPENDING ON names the G family's item: a prefix the designer
// wrote is dropped, the G prefix put in front unless names are unprefixed.
void VKRCX::occursDependingName() {
  if (lk().blank(W_QUALIFY_NAME)) return;  // OCCURS-DEPENDING
  const std::string od(lk().text(W_QUALIFY_NAME));
  const std::string head = od.substr(0, 5);
  if (head == "JNAME" || head == "GNAME" || head == lk().text(JNAME_PREFIX) || head == lk().text(GNAME_PREFIX))
    lk().set(W_QUALIFY_NAME, od.substr(6));
  if (!lk().blank(W_QUALIFY_NAME) && lk().blank(W_QUALIFY_OFF_SW))
    lk().set(W_QUALIFY_NAME,
             std::string(lk().text(GNAME_PREFIX)) + "-" + std::string(lk().text(W_QUALIFY_NAME).substr(0, 24)));
}

}  // namespace vrx
