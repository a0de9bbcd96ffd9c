// The middle of the item chain: date-time items, the header of a further
// IMS message segment, the item's clause records (VKR9D), the program
// prefix on an OCCURS DEPENDING object, literal and comment lines, then the
// filters that drop items a target does not need and the bookkeeping of
// screen lines.
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

bool numericLevel(const GenLinkage& lk) { return allDigits(lk.text(ITEM_LEVEL)); }

// Two-digit display arithmetic: a sum wraps at 100.
void addTwoDigits(const GenLinkage& lk, const Field& f, long long amount) {
  const long long now = allDigits(lk.text(f)) ? lk.num(f) : 0;
  lk.setNum(f, (now + amount) % 100);
}

struct SubItem {
  std::string_view suffix;  // empty: a FILLER
  std::string_view code;
};

constexpr SubItem kTimeStampItems[] = {{"-YR", "X004"}, {"", "X001"}, {"-MO", "X002"}, {"", "X001"},
                                       {"-DY", "X002"}, {"", "X001"}, {"-HR", "X002"}, {"", "X001"},
                                       {"-MN", "X002"}, {"", "X001"}, {"-SC", "X002"}, {"", "X001"},
                                       {"-MS", "X006"}};

}  // namespace

// Sybase "DATETIM" becomes one 19-character item; a "TSTAMP" item the
// 26-character item, the "-FULL" group that redefines it and its parts.
VKR8::Item VKR8::dateTimeItem() {
  if (!numericLevel(lk())) return Item::GoOn;
  const bool sybase = lk().is(DATABASE_OPTION, "SYBASE.") && lk().is(ITEM_PICTURE_CODE, "DATETIM");
  const bool stamp = lk().is(ITEM_PICTURE_CODE, "TSTAMP");
  if (!sybase && !stamp) return Item::GoOn;
  lk().move(SAVED_PICTURE_CODE, ITEM_PICTURE_CODE);
  lk().move(ITEM_BASE_NAME, ITEM_NAME);
  const std::string base(lk().text(ITEM_NAME));
  lk().set(ITEM_PICTURE_CODE, sybase ? "X019" : "X026");
  lk().clear(ITEM_VALUE_TEXT);
  lk().clear(ITEM_PICTURE_TEXT);
  writeItem(base, "");
  if (stamp) {
    lk().clear(ITEM_PICTURE_CODE);
    lk().clear(ITEM_VALUE_TEXT);
    lk().clear(ITEM_PICTURE_TEXT);
    lk().set(ITEM_CLAUSE_KIND, "RE");
    writeItem(std::string(lk().text(ITEM_NAME)), "-FULL");
    lk().clear(ITEM_CLAUSE_KIND);
    addTwoDigits(lk(), ITEM_LEVEL, 1);
    for (const SubItem& sub : kTimeStampItems) {
      lk().set(ITEM_PICTURE_CODE, sub.code);
      lk().clear(ITEM_VALUE_TEXT);
      lk().clear(ITEM_PICTURE_TEXT);
      writeItem(sub.suffix.empty() ? std::string("FILLER") : base, sub.suffix);
    }
  }
  lk().set(ITEM_CLASS, 'X');
  return Item::EndOfItem;
}

// From the second level-05 item of a segmented IMS message on, each starts
// a record of its own: the segment's 01 line, its length and FILLER items
// and its text group. The item itself is not written.
VKR8::Item VKR8::segmentHeader() {
  if (!(lk().is(TP_OPTION, "IMS.") && lk().is(IMS_SEGMENTED_SW, "X") && lk().is(ITEM_LEVEL, "05")))
    return Item::GoOn;
  const std::string count(lk().text(SEGMENT_COUNT));
  if (!allDigits(count) || count < "02") return Item::EndOfItem;
  const std::string prefix(lk().text(UNIT_PREFIX));
  lk().set(SEGMENT_NAME.part(1, 5), prefix);
  lk().set(SEGMENT_NAME.part(10, 2), count);
  lk().set(TEMPLATE_LINE, lk().text(SEGMENT_NAME));
  lk().set(OPERAND_SLOT_1, prefix);
  call("VKT4A");
  lk().set(NAME_PREFIX, prefix);
  const std::string id(lk().text(SEGMENT_NAME.part(7, 5)));
  lk().set(ITEM_LEVEL, "10");
  lk().set(SEGMENT_LL_NAME.part(1, 5), id);
  lk().set(ITEM_NAME, lk().text(SEGMENT_LL_NAME));
  lk().clear(ITEM_PICTURE_TEXT);
  lk().clear(ITEM_VALUE_TEXT);
  lk().set(ITEM_PICTURE_CODE, "B004");
  call("VKT5");
  itemNamed("FILLER", "B004");
  lk().set(ITEM_LEVEL, "05");
  lk().set(ITEM_NAME, builtName(id, "-MESSAGE"));
  lk().clear(ITEM_PICTURE_CODE);
  call("VKT5");
  return Item::EndOfItem;
}

// A clause line produces nothing; a field's clause records (VALUE, OCCURS,
// PICTURE ...) are read into the item; an OCCURS DEPENDING object gets the
// program prefix.
VKR8::Item VKR8::itemClauses() {
  if (lk().is(ITEM_SKIP_SW, "X")) return Item::EndOfItem;
  if (numericLevel(lk())) call("VKR9D");
  if (!lk().blank(ITEM_DEPENDING_NAME) && lk().blank(NO_PREFIX_SW)) {
    std::string name(lk().text(ITEM_DEPENDING_NAME));
    const std::string head = name.substr(0, 5);
    if (head == "GNAME" || head == "JNAME" || head == lk().text(PROGRAM_PREFIX) || head == lk().text(J_FAMILY_PREFIX))
      name = name.substr(6) + std::string(6, ' ');
    lk().clear(DEPENDING_NAME_SW);
    lk().set(UNSUFFIXED_NAME, name);
    lk().set(ITEM_DEPENDING_NAME, std::string(lk().text(PROGRAM_PREFIX)) + "-" + name.substr(0, 24));
  }
  if (lk().is(ITEM_RECORD_TEXT.part(1, 2), "9W")) {
    lk().set(TEMPLATE_LINE, lk().text(ITEM_RECORD_TEXT).substr(2));
    callVkio("PJLGAZ");
    return Item::NextRecord;
  }
  return Item::GoOn;
}

// Comment records: "*D" goes to VKT1D; no comment record is an item.
VKR8::Item VKR8::commentRecord() {
  if (lk().ch(DESIGN_RECORD_DATA) != '*') return Item::GoOn;
  if (lk().text(DESIGN_RECORD_DATA)[1] == 'D') call("VKT1D");
  return Item::EndOfItem;
}

// Items the target does not need are dropped; a DB2 table view with group
// levels suppressed loses its groups; screen lines keep their row, repeat
// and the companions' suffixes.
VKR8::Item VKR8::itemFilters() {
  setDomainFlag(lk());
  const std::string level(lk().text(ITEM_LEVEL));
  if (isOneOf(lk(), DATABASE_KIND, {"DB2", "DLIDB2"}) &&
      (lk().is(CURRENT_ACCESS_CODE, "TV") || lk().is(ACCESS_KIND, "TV")) && flattenLevelsSw_ == 'X' &&
      level >= "06") {
    if (lk().ch(ITEM_PICTURE_CODE) == ' ') {
      if (level != "88") return Item::EndOfItem;
    } else {
      lk().set(ITEM_LEVEL, "10");
    }
  }
  const bool screen = isOneOf(lk(), TP_MONITOR, {"CICS", "IMS", "ISPF"});
  if (screen && (lk().is(ITEM_NAME, "C") || lk().is(ITEM_NAME, "SEG"))) return Item::EndOfItem;
  const bool ims = lk().is(TP_MONITOR, "IMS");
  if (ims && isOneOf(lk(), ITEM_NAME, {"DATE1", "DATE2", "DATE3", "DATE4", "TIME", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"}))
    return Item::Skip;

  const bool line = lk().is(ITEM_LEVEL, "10");
  const bool ispf = lk().is(TP_MONITOR, "ISPF");
  if (line) {
    const std::string row(lk().text(ITEM_NAME).substr(0, 2));
    const std::string repeat(lk().text(ITEM_OCCURS_COUNT).substr(0, 2));
    lk().set(CURRENT_LINE_NAME, row);
    lk().set(CURRENT_LINE_NAME_2, row);
    lk().set(LINE_START_SW, 'X');
    lk().set(LINE_FIELD_NUMBER, "01");
    lk().set(CURRENT_LINE_REPEAT, repeat);
    lk().set(CURRENT_LINE_OCCURS, repeat);
    if (lk().is(LINE_COUNTDOWN, "99")) {
      lk().set(LINE_COUNTDOWN, "00");
      lk().set(GROUP_REPEAT, "* ");
    } else if (allDigits(lk().text(LINE_COUNTDOWN)) && lk().num(LINE_COUNTDOWN) >= 1) {
      const long long left = lk().num(LINE_COUNTDOWN) - 1;
      lk().set(LINE_COUNTDOWN, left == 0 ? std::string("99") : std::string(1, char('0' + left / 10)) + char('0' + left % 10));
    }
    if (ispf) {
      lk().set(NUMBER_WORK_2, repeat);
      call("VKRK7");
      lk().move(ISPF_LINE_REPEAT, NUMBER_WORK_2);
      lk().move(CURRENT_LINE_REPEAT, NUMBER_WORK_2);
      lk().set(NUMBER_WORK_2, row);
      call("VKRK7");
      lk().move(CURRENT_LINE_NAME, NUMBER_WORK_2);
      lk().move(CURRENT_LINE_NAME_2, NUMBER_WORK_2);
    }
  }
  lk().clear(LENGTH_ITEM_VALUE);
  lk().clear(ATTRIBUTE_ITEM_VALUE);
  lk().set(LENGTH_SUFFIX, ispf ? "-F" : "-L");
  lk().set(ATTRIBUTE_SUFFIX, "-F");
  if (ispf && line) {
    lk().set(ISPF_FLAG_PREFIX, lk().text(ITEM_NAME).substr(0, 2));
    // The counter keeps three digits; the line starts it at zero.
    if (lk().is(ITEM_NAME, "01")) {
      lk().set(ISPF_LINE_REPEAT_COUNT, lk().text(ITEM_OCCURS_COUNT).substr(0, 2));
      lk().set(ISPF_LINE_NAME, lk().text(ITEM_NAME));
      lk().set(ISPF_FLAG_COUNTER, "000");
      lk().set(FIELD_COLUMN, "00");
      lk().set(ISPF_LINE_NUMBER, "01");
      lk().set(ITEM_LEVEL, "10");
      lk().clear(ITEM_PICTURE_CODE);
      call("VKT5");
      return Item::Skip;
    }
    lk().set(SAVED_FIELD_NAME, lk().text(ITEM_NAME));
    lk().set(ISPF_FLAG_COUNTER, "000");
    endIspfLine();
    lk().move(ISPF_LINE_NAME, SAVED_FIELD_NAME);
    lk().move(ISPF_LINE_REPEAT_COUNT, CURRENT_LINE_REPEAT);
    lk().set(ITEM_NAME, lk().text(SAVED_FIELD_NAME).substr(0, ITEM_NAME.len));
    lk().set(ITEM_OCCURS_COUNT, lk().text(CURRENT_LINE_REPEAT));
    lk().move(CURRENT_LINE_OCCURS, CURRENT_LINE_REPEAT);
    lk().move(FIELD_ROW, CURRENT_LINE_NAME_2);
    lk().move(CURRENT_LINE_NAME, CURRENT_LINE_NAME_2);
    return Item::Skip;
  }
  if (ims && lk().is(ITEM_NAME, "TRAN-CD")) return Item::EndOfItem;
  return Item::GoOn;
}

}  // namespace vrx
