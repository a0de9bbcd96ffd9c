// The unit pass: every unit record of the pass's record type is resolved,
// selected, given its heading comment and run through the unit steps, the
// item chain over its record layouts and the record steps.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

void VKR8::unitPass() {
  headerCounter_ = 0;
  lk().set(ISPF_LINE_NUMBER, "01");
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  while (nextUnitRecord()) {
    if (lk().ch(JLJAB_RECORD_DATA) == ' ') continue;  // stands for no unit
    if (!selectUnit()) continue;
    headingComment();
    resetItemFields();
    noRecordLayoutSw_ = ' ';
    Next next = unitSteps();
    if (next == Next::Layout) next = itemLoop();
    recordSteps(next);
  }
}

// The next unit record of the pass; at the end of the pass the unit fields
// are cleared.
bool VKR8::nextUnitRecord() {
  for (const Field& f : {EXTERNAL_SW, REDEFINING_RECORD_SW, CURSOR_POSITION_SW, CURRENT_LINE_NAME,
                         NEXT_UNIT_NAME, GROUP_REPEAT})
    lk().clear(f);
  lk().set(LINE_COUNTDOWN, "00");
  callVkio("GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  if (lk().blank(JLGAB_FOUND_SW)) return true;
  for (const Field& f : {DEPENDING_NAME_SW, ACCESS_KIND, TV_RECORD_SW, TV_SW_1, PRESET_EDIT_FORMAT})
    lk().clear(f);
  return false;
}

// Resolves the unit and tells whether it is worked: in a frame call only
// CICS units are, and linkage units never are. The relational members come
// before the first unit's heading.
bool VKR8::selectUnit() {
  call("VKRGX");
  lk().clear(NO_PREFIX_SW);
  flattenLevelsSw_ = ' ';
  flattenLevelsTest();
  if (lk().is(FRAME_CALL_SW, "X") && !lk().is(TP_MONITOR, "CICS")) return false;
  for (std::string_view kind : {"LINK", "LINKA", "LINKT", "LINK01"})
    if (lk().is(ACCESS_KIND, kind)) return false;
  if (lk().is(DATABASE_OPTION, "ORACLE.") || lk().is(DATABASE_OPTION, "SYBASE.")) relationalMembers();
  return true;
}

// A DB2 table view is written with group levels suppressed when the
// program's "GL" record reads "YES" or "Y".
void VKR8::flattenLevelsTest() {
  if (!(lk().is(DATABASE_KIND, "DB2") || lk().is(DATABASE_KIND, "DLIDB2"))) return;
  if (!(lk().is(CURRENT_ACCESS_CODE, "TV") || lk().is(ACCESS_KIND, "TV"))) return;
  lk().set(JLJAD_KEY_TYPE, "GL");
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  const bool yes = lk().is(DESIGN_RECORD_DATA, "YES") || lk().is(DESIGN_RECORD_DATA, "Y");
  flattenLevelsSw_ = lk().blank(JLGAD_FOUND_SW) && yes ? 'X' : ' ';
}

// RD001 (with RD008 for Oracle) before the first kind "L" unit, RD002
// before the first later unit of another kind; once per run each.
void VKR8::relationalMembers() {
  const bool kindL = lk().is(JLJAD_KEY_KIND, "L");
  if (!kindL && relationalMemberState_ == 'N') {
    relationalMemberState_ = 'D';
    expandMember("RD002", "VKX7");
  } else if (kindL && relationalMemberState_ == 'Y') {
    relationalMemberState_ = 'N';
    expandMember("RD001", "VKX7");
    if (lk().is(DATABASE_OPTION, "ORACLE.")) expandMember("RD008", "VKX6");
    writeConnectionRecords();
  }
}

void VKR8::headingComment() {
  const std::string code(lk().text(UNIT_HEADING_CODE));
  lk().set(COMMENT_LINE_1, std::string(lk().text(PROGRAM_PREFIX)) + "   " + code +
                               std::string(lk().text(UNIT_DESCRIPTION)) + " ");
  if (flattenLevelsSw_ == 'X')
    lk().set(COMMENT_LINE_2, padded(std::string(8, ' ') + code + "WITH GROUP LEVEL SUPPRESSION", 62));
  call("VKT1A");
}

void VKR8::resetItemFields() {
  for (const Field& f :
       {ITEM_EXTRA_CLAUSES, ITEM_DESC_FLAGS_1, ITEM_DESC_FLAGS_2, ITEM_CLAUSE_KIND, ITEM_OCCURS_COUNT})
    lk().clear(f);
  lk().set(DEPENDING_NAME_SW, 'X');
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  lk().set(ISPF_LINE_NUMBER, "01");
  lk().clear(ISPF_LINE_NAME);  // no panel line open yet
}

// The unit steps before the unit's records. A frame call writes no unit
// control record and enters at the cursor-field step. Every step names the
// step the unit goes on with, a later one, so the walk ends.
VKR8::Next VKR8::unitSteps() {
  UnitStep step = UnitStep::CursorField;
  if (lk().is(FRAME_CALL_SW, "X"))
    lk().clear(DEPENDING_NAME_SW);
  else
    step = controlRecord();
  for (;;) {
    switch (step) {
      case UnitStep::WorkItems:
        step = workItems();
        break;
      case UnitStep::QueueItems:
        step = queueItems();
        break;
      case UnitStep::DataSetItems:
        step = dataSetItems();
        break;
      case UnitStep::FileWorkItems:
        step = fileWorkItems();
        break;
      case UnitStep::AppcProfile:
        step = appcProfile();
        break;
      case UnitStep::ConversationArea:
        step = conversationArea();
        break;
      case UnitStep::StorageFiles:
        step = storageFiles();
        break;
      case UnitStep::CursorField:
        return cursorField();
      case UnitStep::EndUnit:
        return Next::EndUnit;
      case UnitStep::ErrorFields:
        return Next::ErrorFields;
    }
  }
}


void VKR8::item(std::string_view levelName, std::string_view pictureCode, std::string_view value) {
  lk().set(ITEM_LEVEL_NAME, levelName);
  lk().set(ITEM_PICTURE_CODE, pictureCode);
  if (!value.empty()) lk().set(ITEM_VALUE_TEXT, value);
  call("VKT5");
}

void VKR8::itemNamed(std::string_view name, std::string_view pictureCode, std::string_view value) {
  lk().set(ITEM_NAME, name);
  lk().set(ITEM_PICTURE_CODE, pictureCode);
  if (!value.empty()) lk().set(ITEM_VALUE_TEXT, value);
  call("VKT5");
}

bool VKR8::firstRecord(std::string_view type) {
  lk().set(POSITION_CODE_GW, type);
  callVkio("G9X");
  return lk().blank(JLGAD_FOUND_SW);
}

// The record steps after a unit's records: the pseudo-fields record (with
// the IMS message length), the error-field and flag records, the
// null-indicator record and the end of the unit's pass. A unit that ended
// early has none of them.
void VKR8::recordSteps(Next from) {
  if (from == Next::EndUnit) return;
  if (from == Next::PseudoFields) pseudoFields();
  flagRecords();
  nullIndicators();
  lk().clear(TV_RECORD_SW);  // TV-SW-2
  lk().clear(TV_SW_1);
  lk().clear(NO_PREFIX_SW);
  lk().set(JLGAB_START_SW, 'N');
  unitRecordNumber_ = 0;
}

}  // namespace vrx
