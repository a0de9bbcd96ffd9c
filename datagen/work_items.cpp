// The work items of a unit under no TP monitor, after the 01 line of its
// control record: the communication-area constant, the commit controls and
// cursors of a table view, the counter, iteration count, operation code,
// status, VSAM status block and open switch; on the way the unit's table
// of sub-units and its IDMS record name and code are filled.
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

bool relationalOption(const GenLinkage& lk) {
  return lk.is(DATABASE_OPTION, "ORACLE.") || lk.is(DATABASE_OPTION, "SYBASE.");
}

// Counters are packed under Oracle and Sybase, unsigned packed otherwise.
std::string_view counterPicture(const GenLinkage& lk) { return relationalOption(lk) ? "P00900" : "U00900"; }

bool idmsDatabaseUnit(const GenLinkage& lk) {
  return lk.is(ACCESS_KIND, "DB") && lk.is(DATABASE_OPTION, "IDMS.");
}

// A two-digit count goes up by one and wraps at 100.
void addOne(const GenLinkage& lk, const Field& count) {
  const long long n = allDigits(lk.text(count)) ? lk.num(count) : 0;
  lk.setNum(count, (n + 1) % 100);
}

}  // namespace

VKR8::UnitStep VKR8::workItems() {
  lk().clear(NO_PREFIX_SW);
  lk().clear(ITEM_NO_PREFIX_SW);
  if (!lk().is(UNIT_MARK_SW, "Y")) lk().clear(REDEFINING_RECORD_SW);
  lk().clear(DOMAIN_ITEMS_SW);
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  lk().set(ITEM_LEVEL, "10");

  if (lk().is(OS_OPTION, "DOS.") || (lk().is(OS_OPTION, "OS.") && lk().is(CDA_OPTION_SW, "Y")))
    communicationAreaConstant();
  if (isOneOf(lk(), ACCESS_KIND, {"CPI-C", "NPIPE", "EHLLAPI"})) return UnitStep::ConversationArea;
  if (lk().is(UNIT_MARK_SW, "Y")) item("10EXT-INIT-SW", "X010");
  if (lk().is(TP_OPTION, "IDMS.") &&
      isOneOf(lk(), ACCESS_KIND, {"QUEUE", "SCRATCH", "STORAGE", "LINE", "SCRTCH", "STORE"}))
    return UnitStep::QueueItems;
  if (lk().is(CURRENT_ACCESS_CODE, "TV") && !lk().is(ACCESS_KIND, "RECORD")) relationalControls();

  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  std::string_view count = counterPicture(lk());
  if (isOneOf(lk(), ACCESS_KIND, {"VS", "IS", "IR", "RR"}) && lk().is(COMPANION_WRITTEN_SW, "X")) count = "S00800";
  itemNamed("COUNT", count);
  lk().set(DEPENDING_NAME_SW, 'X');
  // ITER: the class of COUNT with three digits.
  lk().set(ITEM_PICTURE_CODE.part(2, 3), "003");
  itemNamed("ITER", std::string(lk().text(ITEM_PICTURE_CODE)));
  itemNamed("OP-CODE", "X001");
  if (!lk().is(ACCESS_KIND, "TABLE")) statusItem();
  if (isOneOf(lk(), ACCESS_KIND, {"VS", "RR", "RS"}) ||
      (lk().is(ACCESS_KIND, "VI") && lk().is(DIALECT_OPTION, "COBOL-II."))) {
    itemNamed("VSAM-STATUS", "");
    lk().set(ITEM_LEVEL, "15");
    for (std::string_view name : {"RETURN-CODE", "FUNCTION-CODE", "FEEDBACK-CODE"}) itemNamed(name, "B004");
    lk().set(ITEM_LEVEL, "10");
  }

  subUnitTable();
  if (idmsDatabaseUnit(lk())) idmsRecordOfUnit();
  addOne(lk(), lk().is(ACCESS_KIND_MODIFIER, "L") ? LR_UNIT_COUNT : OTHER_UNIT_COUNT);
  if (idmsDatabaseUnit(lk())) {
    if (firstRecord("CI"))
      lk().set(IDMS_RECORD_CODE, lk().text(DESIGN_RECORD_DATA).substr(0, 4));
    else
      lk().clear(IDMS_RECORD_CODE);
  }

  const bool openAtStart = lk().is(COMPANION_WRITTEN_SW, "X") && lk().is(TP_OPTION, "ISPF.") &&
                           isOneOf(lk(), ACCESS_KIND, {"VI", "VS", "RR", "RS", "IR", "IS"});
  itemNamed("OPEN-SW", "X001", openAtStart ? "!1!" : "");
  return UnitStep::QueueItems;
}

void VKR8::statusItem() {
  lk().set(ITEM_LEVEL, "10");
  itemNamed("STATUS", "X002");
  unitStatusName_ = std::string(trimRight(lk().text(NAME_PREFIX))) + "-STATUS";
}

bool VKR8::statusItemWritten(std::string_view prefix) const {
  return unitStatusName_ == std::string(trimRight(prefix)) + "-STATUS";
}

// "CDA": "<<<", the program prefix and ">>>" between quotes.
void VKR8::communicationAreaConstant() {
  lk().set(ITEM_NAME, "CDA");
  lk().set(ITEM_PICTURE_CODE, "X011");
  lk().set(TEMPLATE_LINE, "!<<<#####>>>!");
  lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
  call("VKRK5");
  lk().move(ITEM_VALUE_TEXT, TEMPLATE_LINE);
  call("VKT5");
}

// The rollback and commit switches and commit count of a table view, and a
// cursor switch with its row count for each cursor the view declares.
void VKR8::relationalControls() {
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  itemNamed("ROLLBACK", "X003", "!NO!");
  itemNamed("COMMIT", "X003", "!NO!");
  itemNamed("COMMIT-COUNT", counterPicture(lk()));

  lk().set(JLJAD_KEY_TYPE, "R1");
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    const std::string data(lk().text(DESIGN_RECORD_DATA));
    const std::string_view marker = std::string_view(data).substr(32);
    if (!(equalsPadded(marker, "*CURSOR") || equalsPadded(marker, "*CURSOR*") || equalsPadded(marker, "*EXPERT")))
      continue;
    itemNamed(std::string_view(data).substr(0, 30), "X010", "!DECLARE!");
    lk().set(UNSUFFIXED_NAME, std::string_view(data).substr(0, 30));
    const std::string rows = builtName(std::string_view(data).substr(0, 30), "-ROWS");
    lk().clear(BUILD_SUFFIX);
    itemNamed(rows, counterPicture(lk()));
  }
}

// The unit's sub-units from its "PX" records: name and code of each, the
// first 16 kept (the table has room for no more).
void VKR8::subUnitTable() {
  lk().set(UNIT_TABLE_COUNT, "00");
  lk().clear(UNIT_TABLE_AREA);
  lk().set(UNIT_TABLE_INDEX, "01");
  lk().clear(NEXT_UNIT_NAME);
  uint32_t entries = 0;
  for (bool found = firstRecord("PX"); found; found = lk().blank(JLGAD_FOUND_SW)) {
    if (entries < kUnitTableEntries) {
      ++entries;
      const Field entry = UNIT_TABLE.entry(entries, kUnitEntryWidth);
      lk().set(entry.part(1, 5), lk().text(DESIGN_RECORD_DATA).substr(0, 5));
      lk().set(entry.part(6, 2), lk().text(DESIGN_RECORD_DATA).substr(32, 2));
      lk().setNum(UNIT_TABLE_INDEX, entries + 1);
      lk().setNum(UNIT_TABLE_COUNT, entries);
    }
    lk().set(JLGAD_START_SW, 'N');
    callVkio("GJLGAD");
  }
  lk().set(NEXT_UNIT_NAME, lk().text(UNIT_TABLE.part(1, 5)));
  lk().set(UNIT_TABLE_INDEX, "01");
  lk().clear(ACCESS_KIND_MODIFIER);
}

// The IDMS record of a database unit, from its "R2" record: its name and,
// in position 33, "L" for a logical-record view.
void VKR8::idmsRecordOfUnit() {
  if (firstRecord("R2")) {
    lk().set(CURRENT_RECORD_NAME, lk().text(DESIGN_RECORD_DATA).substr(0, 25));
    lk().set(ACCESS_KIND_MODIFIER, lk().text(DESIGN_RECORD_DATA)[32]);
  } else {
    lk().clear(CURRENT_RECORD_NAME);
  }
}

}  // namespace vrx
