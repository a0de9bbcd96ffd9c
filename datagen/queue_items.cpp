// Queue, scratch-pad, storage and paging items of a unit: the identifiers
// of IDMS queues, scratch and storage areas, the item and length counters
// of queues, the paging control items and work area of a table unit, and
// the length item of a unit with variable-length records. CICS units go on
// with the cursor field; every other unit with its data-set items.
#include <string>

#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kQueueUnits = 10;
constexpr uint32_t kQueueEntryWidth = 8;
constexpr std::size_t kWorkLine = 49;
constexpr std::size_t kValueLine = 53;

bool scratchKind(const GenLinkage& lk) { return lk.is(ACCESS_KIND, "SCRATCH") || lk.is(ACCESS_KIND, "SCRTCH"); }

// The unit among the names of QUEUE-UNIT-TABLE, up to its first blank
// entry.
bool inQueueUnitTable(const GenLinkage& lk) {
  const std::string name = padded(lk.text(UNIT_NAME), kQueueEntryWidth);
  for (uint32_t n = 1; n <= kQueueUnits; ++n) {
    lk.setNum(QUEUE_TABLE_INDEX, n);
    const Field entry{QUEUE_UNIT_TABLE.rec, QUEUE_UNIT_TABLE.off + (n - 1) * kQueueEntryWidth, kQueueEntryWidth,
                      Enc::Text};
    if (lk.blank(entry)) return false;
    if (lk.text(entry) == name) return true;
  }
  return false;
}

}  // namespace

VKR8::UnitStep VKR8::queueItems() {
  const bool cics = lk().is(TP_MONITOR, "CICS");
  lk().clear(QUEUE_UNIT_SW);
  if (cics && inQueueUnitTable(lk())) lk().set(QUEUE_UNIT_SW, 'X');
  lk().set(BUILT_NAME_AREA, lk().text(PROGRAM_PREFIX));
  const bool idms = lk().is(TP_OPTION, "IDMS.");
  if (idms) queueIdentifier();

  if (scratchKind(lk()) || (lk().is(ACCESS_KIND, "LINE") && idms)) itemNamed("LENGTH", "S00400", "0");

  if (lk().is(ACCESS_KIND, "QUEUE") || (lk().is(ACCESS_KIND, "RECA") && lk().is(SCREEN_QUEUE_SW, "X")) ||
      lk().is(QUEUE_UNIT_SW, "X")) {
    lk().clear(QUEUE_UNIT_SW);
    itemNamed("ITEM", "S00400", "+1");
    if (cics) {
      firstRecord("P5");
      lk().move(ITEM_VALUE_TEXT, DESIGN_RECORD_DATA);
      itemNamed("LENGTH", "S00400");
      return UnitStep::CursorField;
    }
    firstRecord("P3");
    const std::string_view length = lk().text(DESIGN_RECORD_DATA).substr(0, 5);
    if (allDigits(length) && std::stol(std::string(length)) > 9999)
      lk().set(ITEM_VALUE_TEXT, "9999");
    else
      lk().move(ITEM_VALUE_TEXT, DESIGN_RECORD_DATA);
    itemNamed("LENGTH", "S00400");
  } else {
    if (cics) return UnitStep::CursorField;
    if (lk().is(ACCESS_KIND, "TABLE")) pagingItems();
  }
  variableLengthItem();
  return UnitStep::DataSetItems;
}

// QID, SCRID or STGID: the name from the unit's "Q6" record, measured for
// the picture, or else the program prefix with "Q", with "SCR", or its
// first four characters.
void VKR8::queueIdentifier() {
  const Field built = BUILT_NAME_AREA;
  std::string_view picture;
  if (lk().is(ACCESS_KIND, "QUEUE")) {
    lk().set(ITEM_NAME, "QID");
    const std::size_t blank = lk().text(built).find(' ');
    if (blank != std::string_view::npos) lk().set(built.part(static_cast<uint32_t>(blank) + 1, 1), 'Q');
    picture = "X006";
  } else if (scratchKind(lk())) {
    lk().set(ITEM_NAME, "SCRID");
    const std::size_t blanks = lk().text(built).find("   ");
    if (blanks != std::string_view::npos) lk().set(built.part(static_cast<uint32_t>(blanks) + 1, 3), "SCR");
    picture = "X008";
  } else if (lk().is(ACCESS_KIND, "STORAGE") || lk().is(ACCESS_KIND, "STORE")) {
    lk().set(ITEM_NAME, "STGID");
    lk().clear(built.part(5, 1));
    picture = "X004";
  } else {
    return;
  }
  if (firstRecord("Q6")) {
    lk().move(SAVED_ITEM_NAME, ITEM_NAME);
    lk().set(ITEM_NAME, lk().text(DESIGN_RECORD_DATA).substr(0, 30));
    setDomainFlag(lk());
    lk().move(ITEM_NAME, SAVED_ITEM_NAME);
    lk().set(ITEM_PICTURE_CODE, std::string("X0") + std::string(lk().text(ITEM_NAME_LENGTH)));
    quotedValue(std::string(lk().text(DESIGN_RECORD_DATA)));
  } else {
    lk().set(ITEM_PICTURE_CODE, picture);
    quotedValue(std::string(lk().text(built)));
  }
  call("VKT5");
}

// ITEM-VALUE-TEXT := the text between quotes (VKRK4).
void VKR8::quotedValue(std::string_view text) {
  lk().set(BUILT_NAME_AREA, text);
  lk().set(LITERAL_DELIMITERS, "\"\"");
  call("VKRK4");
  lk().set(ITEM_VALUE_TEXT, lk().text(BUILT_NAME_AREA).substr(0, ITEM_VALUE_TEXT.len));
}

// The paging items of a table unit, then its work area.
void VKR8::pagingItems() {
  if (firstRecord("Q1"))
    lk().set(TABLE_SIZE_VALUE, lk().text(DESIGN_RECORD_DATA).substr(0, TABLE_SIZE_VALUE.len));
  else
    lk().set(TABLE_SIZE_VALUE, "100");
  const std::string size(lk().text(TABLE_SIZE_VALUE));

  // The first level-05 layout line decides: a table whose rows are the
  // group "05C" has no spill value.
  lk().clear(SPILL_VALUE_SW);
  lk().set(JLJAD_KEY_TYPE, "X3");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    if (!lk().is(DESIGN_RECORD_CODE, "05")) continue;
    if (!lk().is(DESIGN_RECORD_DATA, "05C")) lk().set(SPILL_VALUE_SW, 'X');
    break;
  }
  const bool spill = lk().is(SPILL_VALUE_SW, "X");

  const bool cobol2 = lk().is(DIALECT_OPTION, "COBOL-II.");
  const std::string_view subscript = cobol2 ? "S00800" : "S00400";
  const std::string_view binary = cobol2 ? "B008" : "B004";
  itemNamed("SUB1", subscript);
  itemNamed("SUB2", subscript, spill ? std::string_view(size) : std::string_view());
  for (std::string_view name : {"SUB3", "SUB4", "SUB5", "SUB6"}) itemNamed(name, subscript);
  itemNamed("ITEM", "N005");
  itemNamed("ROUTINE", "X002");
  itemNamed("PAGING-HOLD-ITEM", "N005");
  itemNamed("PAGE-LENGTH", "N005", "8989");
  itemNamed("HALF-SIZE", binary, "50");
  itemNamed("SPILL-COUNT", binary);
  itemNamed("HIGH-SIZE", binary);
  itemNamed("SIZE", binary, size);
  itemNamed("SPILL-SW", "X001");
  itemNamed("SPILL-FIRST", "X001");
  // Under ISPF there is no STATUS item, and its value goes with none.
  if (!lk().is(TP_OPTION, "ISPF.")) itemNamed("STATUS", "X002", spill ? "HIGH-VALUES" : "");
  tableWorkArea();
}

// "#####-WORK" of the table unit's length, VALUE SPACES, from column 12.
// A unit without a "P3" length takes the default length 00080, so that the
// picture is never empty.
void VKR8::tableWorkArea() {
  firstRecord("P3");
  lk().set(WORK_LENGTH, lk().text(DESIGN_RECORD_DATA).substr(0, WORK_LENGTH.len));
  if (lk().ch(WORK_LENGTH) == ' ') lk().set(WORK_LENGTH, "00080");
  lk().set(OUTPUT_INDENT, '2');
  const std::string_view length = lk().text(WORK_LENGTH);
  const std::string work =
      padded("   10 #####-WORK", kWorkLine - 6) + "PIC X(" + std::string(length.substr(0, length.find(' '))) + ")";
  lk().set(LINE_WORK, work);
  lk().move(TEMPLATE_LINE, LINE_WORK);
  lk().move(OPERAND_SLOT_1, J_FAMILY_PREFIX);
  call("VKRK5");
  callVkio("PJLGAZ");
  lk().set(TEMPLATE_LINE, padded(padded("", 32) + padded("VALUE", 10) + "SPACES.", kValueLine));
  callVkio("PJLGAZ");
}

// The length item of a unit with variable-length records ("P2" "V" or
// "U"), valued from its "P3" record; not in a program with screen
// companions.
void VKR8::variableLengthItem() {
  if (!firstRecord("P2")) return;
  if (!(lk().is(DESIGN_RECORD_DATA, "V") || lk().is(DESIGN_RECORD_DATA, "U"))) return;
  if (lk().is(COMPANION_WRITTEN_SW, "X")) return;
  firstRecord("P3");
  itemNamed("LENGTH", "S00800", lk().text(DESIGN_RECORD_DATA).substr(0, 32));
}

}  // namespace vrx
