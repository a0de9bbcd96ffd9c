// The unit control record "#####C" of every unit outside a frame call and,
// for a unit under a TP monitor, the items the generated TP code works
// with: operation code, status, send type, cursor, the IMS module switches,
// message counters and purge flag, and a subscript; then the IMS members of
// the unit and the transaction-code count. A unit under no TP monitor goes
// on with its work items.
#include <cstdlib>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kScreenUnitsLooked = 20;

bool yesOrY(const GenLinkage& lk) { return lk.is(DESIGN_RECORD_DATA, "YES") || lk.is(DESIGN_RECORD_DATA, "Y"); }

bool underTpMonitor(const GenLinkage& lk) {
  for (std::string_view tp : {"CICS", "IMS", "ISPF", "IDMSDC"})
    if (lk.is(TP_MONITOR, tp)) return true;
  return false;
}

}  // namespace

VKR8::UnitStep VKR8::controlRecord() {
  unitStatusName_.clear();
  lk().set(TEMPLATE_LINE, "#####C");
  lk().move(OPERAND_SLOT_1, PROGRAM_PREFIX);
  lk().move(XREF_NAME, PROGRAM_PREFIX);
  lk().set(XREF_KIND, '3');
  const bool unitType =
      lk().is(JLJAB_RECORD_TYPE, "A2") || lk().is(JLJAB_RECORD_TYPE, "B2") || lk().is(JLJAB_RECORD_TYPE, "C2");
  if (unitType && lk().text(JLJAB_RECORD_DATA)[57] == 'Y') {
    lk().set(REDEFINING_RECORD_SW, 'X');
    lk().set(UNIT_MARK_SW, 'Y');
  }
  call("VKT4A");
  if (!underTpMonitor(lk())) return UnitStep::WorkItems;

  const bool cics = lk().is(TP_MONITOR, "CICS");
  const bool ims = lk().is(TP_MONITOR, "IMS");
  item("10OP-CODE", "X001");
  statusItem();
  if (lk().is(COMPANION_WRITTEN_SW, "X")) unitLength();
  if (!ims) item("10XSND-TYPE", "X009");
  if (cics) item("10CRSR", "X001");
  if (ims) {
    moduleSwitches();
    item("10MOD-SW", "X001");
    item("10XMSG-IN", "N002");
    item("10XMSG-OUT", "N002");
    // The send section moves the DL/I function to <unit>-IMS-OP-CODE; the
    // parameter form's member XP112 brings its own, every other IMS unit
    // gets it here.
    if (!lk().is(SCREEN_EXTRA_SW, "X")) item("10IMS-OP-CODE", "X004");
    if (printerTypeUnit()) item("10PURGE-FLAG", "X001");
  }
  itemNamed("SUB1", "S004");
  noPrefixFromLn();
  if (ims && lk().is(SCREEN_EXTRA_SW, "X")) expandMember("XP112", "VKX6");

  const std::string keySave(lk().text(JLGAD_KEY));
  transactionCodeCount();
  lk().set(JLGAD_KEY, keySave);
  lk().set(MISC2_VALUE, lk().text(SIZE_WORK));

  if (ims && lk().is(XT450_SW, "X")) {
    const char noPrefix = lk().ch(NO_PREFIX_SW);
    lk().clear(NO_PREFIX_SW);
    expandMember("XT450", "VKX6");
    lk().set(NO_PREFIX_SW, noPrefix);
  }
  return screenQueueUnit() && cics && lk().is(SCREEN_QUEUE_SW, "X") ? UnitStep::QueueItems : UnitStep::CursorField;
}

// UNIT-LENGTH: the unit's "P3" length, 00080 when it has none, when it is
// not a number and when it is zero.
void VKR8::unitLength() {
  lk().set(UNIT_LENGTH, "00080");
  if (firstRecord("P3")) {
    const std::string_view length = lk().text(DESIGN_RECORD_DATA).substr(0, 5);
    lk().set(UNIT_LENGTH, allDigits(length) ? length : "00080");
  }
  if (lk().is(UNIT_LENGTH, "00000")) lk().set(UNIT_LENGTH, "00080");
}

// One module switch per "R8" record of the program; the pass is put back
// on its unit record afterwards.
void VKR8::moduleSwitches() {
  lk().move(SAVED_RECORD_KEY, JLGAB_RECORD_KEY);
  lk().move(SAVED_REQUEST_KEY, JLGAB_KEY);
  lk().move(JLJAD_KEY_NAME, PROGRAM_NAME);
  lk().set(JLJAB_KEY_TYPE, "R8");
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  callVkio("GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  while (lk().blank(JLGAB_FOUND_SW)) writeModuleSwitch();

  lk().move(JLGAB_KEY, SAVED_RECORD_KEY);
  lk().set(JLGAB_START_SW, '1');
  callVkio("GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  lk().move(JLGAB_KEY, SAVED_REQUEST_KEY);
}

// A printer unit: its kind "G" "O5" record, named by the unit prefix, reads
// "3270P", "SCSI" or "SCS1".
bool VKR8::printerTypeUnit() {
  lk().set(JLJAD_KEY_KIND, 'G');
  lk().set(JLJAD_KEY_NAME, lk().text(UNIT_PREFIX));
  lk().set(JLJAD_KEY_TYPE, "O5");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW)) return false;
  for (std::string_view device : {"3270P", "SCSI", "SCS1"})
    if (lk().is(DESIGN_RECORD_DATA, device)) return true;
  return false;
}

// An "LN" record sets NO-PREFIX-SW; without one it keeps its value.
void VKR8::noPrefixFromLn() {
  if (firstRecord("LN")) lk().set(NO_PREFIX_SW, yesOrY(lk()) ? 'X' : ' ');
}

// TRANSACTION-CODE-COUNT from the digit of the program's "R9" record (IMS
// only; it keeps its value otherwise) and SIZE-WORK, 34 less the count.
// A count that is not a number leaves SIZE-WORK at 025.
void VKR8::transactionCodeCount() {
  lk().set(JLJAD_KEY_KIND, 'M');
  lk().move(JLJAD_KEY_NAME, PROGRAM_NAME);
  lk().setNum(keySequence(JLGAD_KEY), 0);
  if (firstRecord("R9") && lk().is(TP_OPTION, "IMS.")) {
    const char digit = lk().ch(DESIGN_RECORD_DATA);
    lk().set(TRAN_COUNT_DIGIT, digit);
    if (digit >= '0' && digit <= '9') lk().set(TRANSACTION_CODE_COUNT, std::string("00") + digit);
  }
  lk().set(SIZE_WORK, "025");
  const std::string_view count = lk().text(TRANSACTION_CODE_COUNT);
  if (allDigits(count) && lk().num(TRANSACTION_CODE_COUNT) < 90)
    lk().setNum(SIZE_WORK, std::llabs(25 + 9 - lk().num(TRANSACTION_CODE_COUNT)));
}

// The unit among the first 20 screens of the screen table; when it is none
// of them SCREEN-TABLE-INDEX is left at 1.
bool VKR8::screenQueueUnit() {
  const std::string name = padded(lk().text(UNIT_NAME), 8);
  for (uint32_t n = 1; n <= kScreenUnitsLooked; ++n) {
    if (lk().text(screenEntryName(n)) != name) continue;
    lk().setNum(SCREEN_TABLE_INDEX, n);
    return true;
  }
  lk().setNum(SCREEN_TABLE_INDEX, 1);
  return false;
}

}  // namespace vrx
