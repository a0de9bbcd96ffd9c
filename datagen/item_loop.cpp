// The item loop: the item chain runs on each design record of a unit's
// record layouts; after it the next record is read and classified, the
// next unit of the unit table is started, and the steps that close the
// record group run.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr int kTvTableEntries = 5;
constexpr uint32_t kTvEntryWidth = 35;

bool twoDigits(std::string_view s) { return allDigits(s.substr(0, 2)); }

// Line codes the item chain works on besides level numbers. After a COPY
// statement ("W$") the record it read ahead is worked without a read; that
// record is never "W$", as the statement takes every COPY record in a row.
bool isItemCode(std::string_view code) {
  if (twoDigits(code)) return true;
  for (std::string_view c : {"* ", "**", "EJ", "9W", "W$", "8C", "M1", "MR", "M2"})
    if (code == c) return true;
  return false;
}

}  // namespace

VKR8::Next VKR8::itemLoop() {
  for (;;) {
    switch (runItemChain()) {
      case Item::LeaveRecords:
        return Next::PseudoFields;
      case Item::GoOn:  // the chain always ends an item; kept for safety
      case Item::EndOfItem:
        endOfItem();
        [[fallthrough]];
      case Item::Skip:
        lk().set(PREVIOUS_OP, lk().text(DESIGN_RECORD_CODE));  // PREVIOUS-RECORD-TYPE
        break;
      case Item::NextRecord:
        break;
    }
    if (nextRecord()) continue;
    // End of the unit's records: the next unit of the unit table starts
    // over at the unit start, else the group ends.
    if (!nextUnitOfTable()) {
      groupEnd();
      return Next::PseudoFields;
    }
    if (!unitStart()) return Next::ErrorFields;
  }
}

VKR8::Item VKR8::runItemChain() {
  // A design error of the item names the layout record it came from.
  const DesignRecordInHand inHand('D', lk().text(JLGAD_RECORD_KEY));
  for (ItemStep step : kItemChain) {
    const Item result = (this->*step)();
    if (result != Item::GoOn) return result;
  }
  return Item::EndOfItem;
}

void VKR8::endOfItem() {
  if (lk().is(OUTPUT_MODE, "G")) lk().clear(X4_COPY_SW);  // ITEM-STEP-MODE, ITEM-STEP-MARK
  if (lk().is(IDMS_SCHEMA_SW, "X") && lk().is(DATABASE_OPTION, "IDMS.") && lk().is(IDMS_RECORD_SW, "X"))
    lk().clear(NAME_PREFIX_OFF_SW);  // ITEM-NO-PREFIX-SW
}

// The next design record the chain works on; false at the end of the
// unit's records. Records of other line codes are passed over.
bool VKR8::nextRecord() {
  for (;;) {
    lk().clear(WRITE_AS_IS_SW);
    if (lk().is(DOMAIN_ITEMS_SW, "X")) {
      call("VKR9F");
      return lk().blank(JLGAD_FOUND_SW);
    }
    if (lk().is(PREVIOUS_OP, "W$")) {
      lk().clear(PREVIOUS_OP);
    } else {
      lk().set(JLGAD_START_SW, 'N');
      callVkio("GJLGAD");
    }
    if (!lk().blank(JLGAD_FOUND_SW)) return false;
    if (isItemCode(lk().text(DESIGN_RECORD_CODE))) return true;
  }
}

// The next entry of the unit table; the walk stops at a blank entry and
// after the table's last entry.
bool VKR8::nextUnitOfTable() {
  const std::string_view count = lk().text(UNIT_TABLE_COUNT);
  if (!twoDigits(count) || lk().num(UNIT_TABLE_COUNT) < 1) return false;
  const std::string_view index = lk().text(UNIT_TABLE_INDEX);
  const long long next = (twoDigits(index) ? lk().num(UNIT_TABLE_INDEX) : 0) + 1;
  lk().setNum(UNIT_TABLE_INDEX, next % 100);
  if (next > kUnitTableEntries) return false;
  const Field name = UNIT_TABLE.entry(static_cast<uint32_t>(next), kUnitEntryWidth).part(1, 5);
  if (lk().blank(name)) return false;
  lk().move(NEXT_UNIT_NAME, name);
  return true;
}

void VKR8::groupEnd() {
  if (lk().is(TP_OPTION, "IDMS.")) {
    for (std::string_view kind : {"QUEUE", "SCRATCH", "LINE", "SCRTCH"}) {
      if (!lk().is(ACCESS_KIND, kind)) continue;
      lk().set(ITEM_LEVEL_NAME, "05END");
      lk().set(ITEM_PICTURE_CODE, "X001");
      lk().clear(ITEM_VALUE_TEXT);
      call("VKT5");
      break;
    }
  }
  if (lk().is(DATABASE_OPTION, "IDMS.") && lk().is(REDEFINING_RECORD_SW, "X"))
    lk().clear(REDEFINING_RECORD_SW);
  if (lk().is(CURRENT_ACCESS_CODE, "TV") && lk().is(ACCESS_KIND, "TV") &&
      !lk().is(DATABASE_OPTION, "ORACLE.") && !lk().is(DATABASE_OPTION, "SYBASE.")) {
    const long long count = allDigits(lk().text(TV_TABLE_COUNT)) ? lk().num(TV_TABLE_COUNT) : 0;
    if (count < kTvTableEntries) {
      lk().setNum(TV_TABLE_COUNT, count + 1);
      lk().move(TV_TABLE.entry(static_cast<uint32_t>(count + 1), kTvEntryWidth).part(1, 5), PROGRAM_PREFIX);
    }
    declareAdhocTables();
    declareDb2Table();
    lk().clear(TV_RECORD_SW);  // TV-SW-2
    lk().clear(TV_SW_1);
  }
  if ((lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.")) &&
      lk().is(DLI_PARAGRAPH_SW, "X"))
    closeDliUnit();
  // The closing call reads no next row from the last item's name: it ends
  // the panel, when the unit laid one out line by line.
  if (lk().is(TP_MONITOR, "ISPF") && !lk().blank(ISPF_LINE_NAME)) endIspfLine(true);
}

}  // namespace vrx
