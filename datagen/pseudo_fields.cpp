// The pseudo-fields record of a screen: the display form of each numeric
// or edited field, the group headers of repeated fields and, for ISPF, a
// position item per field. For IMS the same pass sums the length of the
// message, which the closing stores in the message table.
#include <cstdio>

#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// Bounds both the entry closeMessageEntry reads through SCREEN_TABLE_INDEX and the entry whose
// size it stores, so neither access leaves the screen table.
constexpr uint32_t kMessageEntries = 25;

// A field that is blank or holds other non-digits yields the fallback, so a counter that was never
// set counts as zero.
long long digitsOr(const GenLinkage& lk, const Field& f, long long fallback = 0) {
  return allDigits(lk.text(f)) ? lk.num(f) : fallback;
}

// The sum wraps at 100 to fit the two-digit field: 98 plus 5 is stored as 03.
void addTwoDigits(const GenLinkage& lk, const Field& f, long long amount) {
  lk.setNum(f, (digitsOr(lk, f) + amount) % 100);
}

// MESSAGE-LENGTH keeps four digits.
void addMessageLength(const GenLinkage& lk, long long amount) {
  lk.setNum(IMS_MESSAGE_LENGTH, (digitsOr(lk, IMS_MESSAGE_LENGTH) + amount) % 10000);
}


// Items with these names get no pseudo-field and add no length in the record loop.
// closeMessageEntry has its own list of the same names, so a change here must be made there too.
bool imsFormatItem(const GenLinkage& lk) {
  return isOneOf(lk, ITEM_NAME, {"DATE1", "DATE2", "DATE3", "DATE4", "TIME", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"});
}

}  // namespace

void VKR8::pseudoFields() {
  if (lk().is(OUTPUT_MODE, "G")) lk().clear(X4_COPY_SW);  // ITEM-STEP-MODE, ITEM-STEP-MARK
  lk().clear(SEARCH_TABLE_NAME);
  if (!isOneOf(lk(), TP_MONITOR, {"CICS", "IMS", "ISPF", "IDMSDC"}) || lk().is(FRAME_CALL_SW, "X")) return;
  const bool ims = lk().is(TP_MONITOR, "IMS");
  // The item is written ahead of the record's 01 line. NO_PREFIX_SW is blanked for this one call
  // and then put back, so later items see the setting they had before.
  if (ims && !lk().is(IMS_SEGMENTED_SW, "X") && !lk().is(JLJAB_KEY_TYPE, "B2")) {
    const char kept = lk().ch(NO_PREFIX_SW);
    lk().clear(NO_PREFIX_SW);
    item("09SCA", "B00400");
    lk().set(NO_PREFIX_SW, kept);
  }
  lk().set(TEMPLATE_LINE, "#####-PSEUDO-FIELDS");
  lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
  call("VKT4A");
  // Start switch and zero sequence make the first GJLGAD call begin at the first record;
  // pseudoFieldRecord then sets the switch to N so that the next calls read on.
  lk().set(JLGAD_START_SW, '1');
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(FIELD_COLUMN, "01");
  lk().set(IMS_MESSAGE_LENGTH, "0000");
  lk().clear(LINE_OCCURS);
  lk().set(SEGMENT_COUNT, "00");
  lk().setNum(DOMAIN_WORK_INDEX, 0);
  lk().clear(CARRIED_OCCURS_COUNT);
  lk().clear(GROUP_REPEAT);
  lk().set(LINE_COUNTDOWN, "00");
  // The level must not survive from an earlier screen, or the closing item would take a level that
  // this record does not use.
  firstItemLevel_.clear();
  while (pseudoFieldRecord()) {
  }
}

// The level of the first line the next field writes: the FILLER group
// that repeats its line (09, 11 under IMS) or the line's item (10, 12)
// when the line's items start with it, else the field's own level.
std::string VKR8::itemLevelAhead() const {
  // For monitors other than ISPF this is the same exception under which pseudoFieldItem leaves out
  // the VKRDXC call; the two conditions must stay in step, or the recorded level would not match
  // the line written.
  const bool lineGroup = !lk().blank(CURRENT_LINE_NAME) &&
                         (lk().is(TP_MONITOR, "ISPF") || !(lk().is(TP_OPTION, "IMS.") && lk().is(DOMAIN_ITEMS_SW, "X") &&
                                                           lk().blank(CURRENT_LINE_OCCURS)));
  if (!lineGroup) return std::string(lk().text(ITEM_LEVEL));
  const bool ims = lk().is(FILE_TP_WORD, "IMS");
  if (!lk().blank(GROUP_REPEAT)) return ims ? "11" : "09";
  return ims ? "12" : "10";
}

// One design record of the pseudo-field loop; false at the end of the
// unit's records, when the record is closed.
bool VKR8::pseudoFieldRecord() {
  const bool ims = lk().is(TP_MONITOR, "IMS");
  lk().clear(JUSTIFY_BLANK_OPTION);  // RECORD-WORK-8
  lk().clear(SIGN_OPTION);
  // Records come either from VKR9F, for domain items, or from the design file. Both report the end
  // through JLGAD_FOUND_SW, so the rest of the method need not know the source.
  if (lk().is(DOMAIN_ITEMS_SW, "X")) {
    lk().set(OPTION_HOLD_SW, 'X');  // PSEUDO-FIELD-CALL-SW
    call("VKR9F");
    lk().clear(OPTION_HOLD_SW);
  } else {
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
  }
  const bool end = !lk().blank(JLGAD_FOUND_SW);
  if (!end && lk().is(DESIGN_RECORD_CODE, "8C")) return true;
  if (end) {
    if (ims) {
      // A repeated group still open at the last record has no following line to close it, so its
      // further repetitions are added to the message length here.
      groupEndSw_ = 'Y';
      messageGroupParagraph();
      groupEndSw_ = ' ';
      // The closing pass can book the last field's length as the start of a new group; clearing
      // the totals keeps it out of the next message.
      groupItemLength_ = groupLength_ = groupRepeatCount_ = 0;
    }
    // A last level-12 FILLER group must not stay empty. Otherwise the
    // closing item takes the level of the record's first item: a level no
    // item above it has (09 after items of level 10) is one no compiler
    // takes under COBOL-85 rules. A record without items keeps 09.
    const bool afterGroup = lk().text(JLGAZ_LINE).find("12 FILLER.") != std::string_view::npos;
    lk().set(ITEM_LEVEL, afterGroup ? "13" : firstItemLevel_.empty() ? "09" : firstItemLevel_);
    lk().clear(ITEM_NAME);
    lk().set(ITEM_PICTURE_CODE, "X001");
    lk().clear(ITEM_VALUE_TEXT);
    call("VKT5");
    return false;
  }
  if (ims) {
    lk().move(DESIGN_LINE_WORK, DESIGN_RECORD_DATA);
    // This only marks the group as ended. Its extra length is added when messageGroupParagraph
    // next runs, for a later field or at the end of the records.
    if (lk().is(DESIGN_RECORD_CODE, "10") && lk().is(LINE_COUNTDOWN, "99")) groupEndSw_ = 'Y';
  }
  call("VKRFX");
  if (lk().is(TP_OPTION, "IMS.") && lk().is(IMS_SEGMENTED_SW, "X") && lk().is(ITEM_LEVEL, "05")) {
    addTwoDigits(lk(), SEGMENT_COUNT, 1);
    closeImsSegment();
  }
  const std::string level(lk().text(ITEM_LEVEL));
  if (level == "05" || !allDigits(level)) return true;
  // Only the mark X, left by a group header already written, lives on to the next field, and only
  // at level 15 or deeper. A lower level ends the level-14 group by itself, and a count from the
  // previous field is dropped.
  if (level < "15") lk().clear(CARRIED_OCCURS_COUNT);
  if (!lk().is(CARRIED_OCCURS_COUNT, "X")) lk().clear(CARRIED_OCCURS_COUNT);
  call("VKR9D");
  if (ims && imsFormatItem(lk())) return true;
  if (level == "10") {
    // 99 means that the counted lines are used up, while 00 means that no count is running. From
    // 02, successive level-10 lines give 01, then 99, then 00 with GROUP_REPEAT set to "* ". The
    // test for 99 must come first, since 99 would also pass as a count to reduce.
    if (lk().is(LINE_COUNTDOWN, "99")) {
      lk().set(LINE_COUNTDOWN, "00");
      lk().set(GROUP_REPEAT, "* ");
    } else if (digitsOr(lk(), LINE_COUNTDOWN) >= 1) {
      const long long left = lk().num(LINE_COUNTDOWN) - 1;
      if (left == 0)
        lk().set(LINE_COUNTDOWN, "99");
      else
        lk().setNum(LINE_COUNTDOWN, left);
    }
    lk().set(CURRENT_LINE_NAME, lk().text(ITEM_NAME).substr(0, 2));
    // The previous line's count must be moved out before the next statement overwrites it with
    // this line's count.
    lk().move(REPEAT_COUNTDOWN, CURRENT_LINE_OCCURS);  // PREVIOUS-LINE-OCCURS
    lk().set(CURRENT_LINE_OCCURS, lk().text(ITEM_OCCURS_COUNT).substr(0, 2));
    lk().move(LINE_OCCURS, ITEM_OCCURS_COUNT);
    if (!allDigits(lk().text(REPEAT_COUNTDOWN))) lk().set(REPEAT_COUNTDOWN, "01");
    if (lk().is(ITEM_NAME, "01")) {
      lk().set(FIELD_ROW, "01");
      lk().set(REPEAT_COUNTDOWN, "01");
      lk().set(FIELD_COLUMN, "01");
      return true;
    }
    lk().set(FIELD_ROW, lk().text(ITEM_NAME).substr(0, 2));
    // Under IMS the previous line's count and the running column stay as they are; the other
    // monitors start each line at column 01 with a count of 01.
    if (ims) return true;
    lk().set(REPEAT_COUNTDOWN, "01");
    lk().set(FIELD_COLUMN, "01");
    return true;
  }
  // Taken before the field is processed, because pseudoFieldItem can change ITEM_LEVEL itself, as
  // it does to 15 under ISPF.
  const std::string levelAhead = itemLevelAhead();
  itemWritten_ = false;
  pseudoFieldItem();
  if (firstItemLevel_.empty() && itemWritten_ && allDigits(levelAhead)) firstItemLevel_ = levelAhead;
  return true;
}

// A field of the pseudo-field loop (any level but 05 and 10).
void VKR8::pseudoFieldItem() {
  const bool ims = lk().is(TP_MONITOR, "IMS");
  const bool ispf = lk().is(TP_MONITOR, "ISPF");
  {
    // The length digits are widened to the display form: one more place for a decimal point and
    // one more for class 9. Code 900502 has 5 integer and 2 decimal digits, so 5 + 1 + 1 gives
    // 900702.
    const std::string code(lk().text(ITEM_PICTURE_CODE));
    const long long decimals = allDigits(code.substr(4, 2)) ? readDigits(code.substr(4, 2)) : 0;
    const bool integerDigits = allDigits(code.substr(1, 3));
    const long long width = (decimals + (integerDigits ? readDigits(code.substr(2, 2)) : 0)) % 100;
    if (width < 81 && integerDigits) {
      long long integers = readDigits(code.substr(1, 3));
      if (decimals >= 1) ++integers;
      if (code[0] == '9') ++integers;
      char digits[24];
      std::snprintf(digits, sizeof digits, "%03lld", integers % 1000);
      lk().set(ITEM_PICTURE_CODE.part(2, 3), digits);
    }
  }
  setDomainFlag(lk());
  lk().set(OPTION_HOLD_SW, 'X');
  call("VKRDXB");
  lk().clear(OPTION_HOLD_SW);
  if (lk().text(ITEM_PICTURE_CODE).substr(1, 3) == "AME") return;
  // The length is counted before the filters below, because a field that gets no edit item still
  // takes room in the message.
  messageLengthStep();
  if (ims && (lk().is(ITEM_NAME, "TRAN-CD") || lk().is(ITEM_NAME, "FILLER"))) return;
  const long long lengthDigits = digitsOr(lk(), FIELD_LENGTH) % 100;
  // Fillers get no item of their own here, but the column must still move past them, or the
  // positions of the fields after them would be too low.
  if (!ims && lk().is(ITEM_NAME, "FILLER")) {
    const long long extra = !ispf && lk().is(FIELD_KIND, "H") ? 2 : 0;
    addTwoDigits(lk(), FIELD_COLUMN, lengthDigits + extra);
    return;
  }
  if (ispf) {
    itemWritten_ = true;
    lk().set(OPTION_HOLD_SW, 'X');
    call("VKRDXC");
    // The position item is built in the same ITEM fields as the field itself, so name, picture and
    // code are kept here and put back after VKT5.
    const std::string code(lk().text(ITEM_PICTURE_CODE).substr(0, 6));
    const std::string name(lk().text(ITEM_NAME));
    const std::string picture(lk().text(ITEM_PICTURE_TEXT));
    lk().set(SAVED_FIELD_NAME, name);
    lk().clear(ITEM_PICTURE_TEXT);
    lk().set(ITEM_NAME, builtName(name, "-P"));
    lk().set(ITEM_PICTURE_CODE, "N004");
    const long long row = digitsOr(lk(), FIELD_ROW), column = digitsOr(lk(), FIELD_COLUMN);
    // Positions count through the screen from 1: row 3, column 5 on 80-column lines is 2 * 80 + 5,
    // written as 0165. A width that is not numeric counts as 80.
    const long long position = ((row - 1) * digitsOr(lk(), UNIT_LENGTH, 80) + column) % 10000;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%04lld", position < 0 ? -position : position);
    lk().set(ATTRIBUTE_INITIAL_VALUE, digits);  // FIELD-POSITION
    // Without a cursor field in the design, the first field that is not one of these message kinds
    // takes the cursor. When cursorField found one, the switch is already Y and only the name
    // comparison below sets the position.
    if (lk().blank(CURSOR_POSITION_SW) && !isOneOf(lk(), FIELD_MESSAGE_KIND, {"E*", "EC", "W*"})) {
      lk().set(CURSOR_POSITION, digits);
      lk().set(CURSOR_POSITION_SW, 'Y');
    }
    if (lk().text(SAVED_FIELD_NAME).substr(0, CURSOR_FIELD_NAME.len) == lk().text(CURSOR_FIELD_NAME))
      lk().set(CURSOR_POSITION, digits);
    lk().set(ITEM_VALUE_TEXT, digits);
    call("VKT5");
    addTwoDigits(lk(), FIELD_COLUMN, lengthDigits);
    lk().set(ITEM_LEVEL, "15");
    lk().set(ITEM_NAME, name);
    lk().set(ITEM_PICTURE_TEXT, picture);
    lk().set(ITEM_PICTURE_CODE, code);
  }
  lk().clear(EDIT_COMPANION_SW);
  if (lk().is(ITEM_LEVEL, "88")) {
    // A condition name is written only when its value starts with a digit; one with a quoted or
    // signed value is left out.
    const char first = lk().ch(ITEM_VALUE_TEXT);
    if (first >= '0' && first <= '9') writeThroughVku8();
    return;
  }
  lk().set(SEARCH_KEY, lk().text(ITEM_PICTURE_CODE));
  call("VKW1SRCH");
  const bool found = lk().blank(SEARCH_RESULT);
  const char domainClass = lk().ch(DOMAIN_CLASS);
  const bool edited = lk().is(FIELD_CLEAR_CLASS, "Z");  // DOMAIN-EDIT
  // A domain that was found goes on only with class D, T or S or with editing requested. The next
  // test then keeps numeric items and edited P domains, so an edited P domain passes both even
  // when its item class is not numeric.
  if (found && domainClass != 'D' && domainClass != 'T' && domainClass != 'S' && !edited) return;
  const char cls = lk().ch(ITEM_CLASS);
  if (cls != 'N' && cls != '9' && !(domainClass == 'P' && edited)) return;
  itemWritten_ = true;

  lk().set(OPTION_HOLD_SW, 'X');
  const std::string groupRepeat(lk().text(GROUP_REPEAT));
  if (!(lk().is(TP_OPTION, "IMS.") && lk().is(DOMAIN_ITEMS_SW, "X") && lk().blank(CURRENT_LINE_OCCURS)))
    call("VKRDXC");
  lk().set(GROUP_REPEAT, groupRepeat);
  if (lk().is(TP_OPTION, "IDMS.")) {
    const std::string name(lk().text(ITEM_NAME));
    lk().set(ITEM_NAME, builtName(name, "-Z"));
    call("VKT5");
    lk().set(ITEM_NAME, name);
  }
  if (isOneOf(lk(), TP_MONITOR, {"CICS", "IMS", "ISPF"}) && !lk().blank(CARRIED_OCCURS_COUNT)) {
    // A count of 05 writes a level-14 FILLER with that count and leaves X. The next field that
    // still finds X writes a FILLER without the carried count, which ends the repeated group, and
    // blanks the mark.
    const bool header = lk().is(CARRIED_OCCURS_COUNT, "X");
    holdField();
    lk().move(HELD_LEVEL, ITEM_LEVEL);
    const std::string clause(lk().text(ITEM_CLAUSE_KIND));
    lk().clear(ITEM_PICTURE_TEXT);
    lk().clear(ITEM_PICTURE_CODE);
    lk().clear(ITEM_VALUE_TEXT);
    lk().set(ITEM_LEVEL_NAME, "14FILLER");
    if (!header) lk().move(ITEM_OCCURS_COUNT, CARRIED_OCCURS_COUNT);
    call("VKT5");
    lk().set(CARRIED_OCCURS_COUNT, header ? "" : "X");
    lk().clear(ITEM_OCCURS_COUNT);
    restoreField();
    lk().move(ITEM_LEVEL, HELD_LEVEL);
    lk().set(ITEM_CLAUSE_KIND, clause);
  }
  if (!lk().blank(ITEM_VALUE_TEXT)) {
    lk().clear(ITEM_VALUE_TEXT);
    noteValueUnit();
  }
  lk().clear(ITEM_PICTURE_TEXT);
  writeThroughVku8();
  lk().clear(OPTION_HOLD_SW);
}

// NUMBER-WORK through VKR8IA; the number, or -1 when it is not five
// digits.
long long VKR8::numberWork(std::string_view text) {
  // VKR8IA leaves its result in NUMBER_WORK itself. The -1 keeps an unreadable number apart from
  // zero: callers skip the multiplication for the first but do multiply by the second.
  lk().set(NUMBER_WORK, text);
  call("VKR8IA");
  return allDigits(lk().text(NUMBER_WORK)) ? lk().num(NUMBER_WORK) : -1;
}

// The length a field adds to the IMS message (every monitor counts its
// attribute bytes).
void VKR8::messageLengthStep() {
  const bool ims = lk().is(TP_MONITOR, "IMS");
  if (ims && lk().is(ITEM_NAME, "TRAN-CD")) {
    // The transaction code adds a fixed 11 bytes and returns before the group step, so it is never
    // repeated with a group.
    addMessageLength(lk(), 9);
    addMessageLength(lk(), 2);
    return;
  }
  if (ims && lk().is(ITEM_NAME, "FILLER")) return;
  long long attributes = lk().is(ATTRIBUTE_BYTES_SW, "Y") ? 2 : 0;
  if (ims && attributes == 2 && lk().is(EXTENDED_ATTRIBUTE_SW, "X")) attributes += 8;
  lk().setNum(LEVEL_WORK, attributes);
  if (!ims) return;
  // Attribute bytes are added before multiplying because each occurrence has its own. Length 8
  // with 2 attribute bytes, carried count 3 and line count 5 gives 10 * 3 * 5 = 150. The product
  // replaces FIELD_LENGTH, which messageGroupParagraph reads next.
  long long length = digitsOr(lk(), FIELD_LENGTH) + attributes;
  if (!lk().blank(CARRIED_OCCURS_COUNT)) {
    const long long times = numberWork(lk().text(CARRIED_OCCURS_COUNT));
    if (times >= 0) length *= times;
  }
  if (!lk().blank(LINE_OCCURS)) {
    const long long times = numberWork(lk().text(LINE_OCCURS));
    if (times >= 0) length *= times;
  }
  length %= 1000000000;
  lk().setNum(FIELD_LENGTH, length);
  addMessageLength(lk(), length);
  messageGroupParagraph();
}

// A repeated group of lines adds its length once more for each further
// repetition, when the group closes.
void VKR8::messageGroupParagraph() {
  if (!lk().is(TP_MONITOR, "IMS")) return;
  groupItemLength_ = 0;
  const bool repeated = !lk().blank(GROUP_REPEAT) && !lk().is(GROUP_REPEAT, "* ");
  const long long length = digitsOr(lk(), FIELD_LENGTH);
  // With the end switch on, this field already belongs to the following group. Its length is held
  // aside until the old group is closed, then opens the new total at the end of the method.
  if (groupEndSw_ == 'Y' && repeated) groupItemLength_ += length;
  if (groupEndSw_ != 'Y' && repeated) {
    groupLength_ += length;
    // The count is remembered because GROUP_REPEAT may already hold "* " by the time the group
    // closes.
    groupRepeatCount_ = digitsOr(lk(), GROUP_REPEAT);
  }
  // Each field was counted once when it was read, so only the further repetitions are missing.
  // Fields of 10 and 20 repeated 3 times add 2 * 30 = 60 to the 30 already there.
  if (groupEndSw_ == 'Y' && groupLength_ > 0 && groupRepeatCount_ >= 2) {
    groupEndSw_ = ' ';
    if (groupRepeatCount_ == 2) {
      addMessageLength(lk(), groupLength_);
    } else {
      const long long times = numberWork(std::to_string(groupRepeatCount_ - 1));
      if (times >= 0) addMessageLength(lk(), times * groupLength_);
    }
    groupLength_ = 0;
    groupRepeatCount_ = 0;
  }
  if (groupItemLength_ > 0 && groupEndSw_ == ' ') groupLength_ += groupItemLength_;
}

// The message's length goes into the next entry of the message table
// (entries 1-25; a message past them is not stored).
void VKR8::closeMessageEntry() {
  // A segmented message has no level-05 item after its last segment to close it, so that happens
  // here, and the method returns without storing a table entry itself.
  if (lk().is(TP_OPTION, "IMS.") && lk().is(IMS_SEGMENTED_SW, "X")) {
    lk().clear(IMS_SEGMENTED_SW);
    addTwoDigits(lk(), SEGMENT_COUNT, 1);
    closeImsSegment();
    return;
  }
  if (!lk().is(TP_MONITOR, "IMS")) return;
  if (lk().is(DOMAIN_ITEMS_SW, "X")) {
    // For domain items the sum from the record loop is dropped and built again from the domain
    // table, whose entries are 39 bytes apart and number at most 200. Entry 1 has its name at
    // offset 107 and its length at 131.
    lk().set(IMS_MESSAGE_LENGTH, "0000");
    const long long items = lk().num(LAYOUT_ENTRY_COUNT);  // DOMAIN-ITEM-COUNT
    for (long long i = 1; i <= items && i <= 200; ++i) {
      lk().setNum(MARK_INDEX, i);  // DOMAIN-ITEM-INDEX
      const uint32_t at = static_cast<uint32_t>(39 * i);
      const std::string_view name = lk().text(Field{Rec::DomainWork, at + 68, 24, Enc::Text});
      const std::string_view length = lk().text(Field{Rec::DomainWork, at + 92, 4, Enc::Text});
      if (!allDigits(length)) continue;
      bool format = false;
      for (std::string_view f : {"TIME", "DATE1", "DATE2", "DATE3", "DATE4", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"})
        format = format || equalsPadded(name, f);
      if (!format) addMessageLength(lk(), readDigits(length));
    }
  }
  addMessageLength(lk(), lk().is(JLJAB_KEY_TYPE, "B2") ? 4 : 6);
  const long long count = lk().num(SCREEN_MESSAGE_INDEX) + 1;  // MESSAGE-TABLE-COUNT
  lk().setNum(SCREEN_MESSAGE_INDEX, count % 65536);
  const long long index = lk().num(SCREEN_TABLE_INDEX);
  // An index outside the table counts as an entry without the X, so that message gets the two
  // extra bytes. With 150 bytes of fields and a key type other than B2, 150 + 6 + 2 is stored as
  // 0158.
  const bool noExtra = index >= 1 && index <= kMessageEntries &&
                       lk().is(SCREEN_OBJECT_ENTRY.entry(static_cast<uint32_t>(index), kScreenEntryWidth).part(46, 1), "X");
  std::string length;
  if (lk().is(CONVERSATION_OPTION, "PSEUDO") || !noExtra) {
    addMessageLength(lk(), 2);
    length = std::string(lk().text(IMS_MESSAGE_LENGTH));
  } else {
    length = allDigits(lk().text(IMS_MESSAGE_LENGTH)) ? std::string(lk().text(IMS_MESSAGE_LENGTH)) : "0000";
  }
  // The message index has already moved on even when the entry lies past the table and its length
  // is not stored.
  if (count >= 1 && count <= kMessageEntries) lk().set(screenEntrySize(static_cast<uint32_t>(count)), length);
}

}  // namespace vrx
