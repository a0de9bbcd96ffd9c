// The last unit steps before a unit's records: storage files that end the
// chain, the cursor field, the TP message-area members, a table view's open
// switches, a DL/I unit's segment search argument, and the 01 line of the
// unit's own record with the IMS message area after it.
#include <cstdlib>

#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr uint32_t kOpenTableEntries = 10;
constexpr uint32_t kOpenEntryWidth = 23;

// A site setting that fits `width` characters; empty when unset or blank.
std::string siteSetting(const char* name, std::size_t width) {
  const char* value = std::getenv(name);
  if (value == nullptr || isBlank(value)) return {};
  const std::string_view v = trimRight(value);
  return v.size() > width ? std::string() : std::string(v);
}

// SITE-OPTION holds the site text of the setting `name`.
bool siteOptionIs(const GenLinkage& lk, const char* name) {
  const std::string site = siteSetting(name, SITE_OPTION.len);
  return !site.empty() && lk.is(SITE_OPTION, site);
}

// The current entry of the screen table (SCREEN-TABLE-INDEX); entry 1 when
// the index lies outside the table's 25 entries.
Field currentScreenEntry(const GenLinkage& lk) {
  const long long n = lk.num(SCREEN_TABLE_INDEX);
  return SCREEN_OBJECT_ENTRY.entry(n >= 1 && n <= 25 ? static_cast<uint32_t>(n) : 1, kScreenEntryWidth);
}

}  // namespace

// Storage files end the chain here; a "DBL" file too, after the site's
// subscript. A "VI" file without layout (outside ISPF) goes on with its
// error-field record.
VKR8::UnitStep VKR8::storageFiles() {
  if (lk().is(ACCESS_KIND, "STORAGE") ||
      (lk().is(ACCESS_KIND, "STORE") && lk().is(TP_OPTION, "IDMS.") && lk().is(DATABASE_OPTION, "IDMS.")))
    return UnitStep::EndUnit;
  if (siteOptionIs(lk(), "VRX_SITE_SUB1_OPTION")) {
    const std::string prefix = siteSetting("VRX_SITE_SUB1_PREFIX", NAME_PREFIX.len);
    if (!prefix.empty() && lk().is(NAME_PREFIX, prefix)) itemNamed("SUB1", "S00400");
  }
  if (lk().is(ACCESS_KIND, "DBL")) return UnitStep::EndUnit;
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  if (lk().is(ACCESS_KIND, "VI") && lk().is(ACCESS_QUALIFIER, "NO") && !lk().is(TP_OPTION, "ISPF."))
    return UnitStep::ErrorFields;
  return UnitStep::CursorField;
}

// The cursor field ("R0"), then the message-area member of a CICS or
// record-area unit; a frame call enters here.
VKR8::Next VKR8::cursorField() {
  lk().clear(CURSOR_FIELD_NAME);
  if (firstRecord("R0")) {
    lk().set(CURSOR_POSITION_SW, 'Y');
    lk().set(CURSOR_FIELD_NAME, lk().text(DESIGN_RECORD_DATA).substr(0, CURSOR_FIELD_NAME.len));
  }
  const bool cics = lk().is(TP_MONITOR, "CICS");
  const bool scratchpad = lk().is(CONVERSATION_OPTION, "SCRATCHPAD");
  if (cics && scratchpad && !lk().is(FRAME_CALL_SW, "X")) return unitRecords();
  if (!cics && !lk().is(ACCESS_KIND, "RECA")) return openSwitches();

  lk().move(MESSAGE_PROGRAM_PREFIX, UNIT_ALT_PREFIX);
  if (isOneOf(lk(), CONVERSATION_OPTION, {"", "PSEUDO", "CALLED", "TARVO", "AUTO", "NO"})) {
    expandMember("XP111", "VKX6");
    lk().set(ITEM_CLASS, ' ');
    return unitRecords();
  }
  if (scratchpad) {
    lk().clear(OPERAND_SLOT_1);
    lk().set(BUILD_NAME, lk().text(PROGRAM_PREFIX));
    lk().set(RECORD_CLAUSE, "REDEFINES TOA");
    call("VKT4A");
    lk().move(MESSAGE_PROGRAM_PREFIX, UNIT_ALT_PREFIX);
    expandMember("XP109", "VKX6");
    lk().set(ITEM_CLASS, ' ');
    return openSwitches();
  }
  expandMember("XC101", "VKX8");
  expandMember("XP110", "VKX6");
  lk().set(ITEM_CLASS, ' ');
  return unitRecords();
}

// A table view gets an open switch for every level-05 item after the
// first; a DL/I unit its segment search arguments.
VKR8::Next VKR8::openSwitches() {
  if (lk().is(CURRENT_ACCESS_CODE, "TV")) {
    lk().move(NAME_PREFIX, PROGRAM_PREFIX);
    lk().set(JLJAD_KEY_TYPE, "X3");
    lk().setNum(keySequence(JLGAD_KEY), 0);
    lk().set(JLGAD_START_SW, '1');
    lk().set(FIRST_ITEM_SW, 'Y');
    lk().set(OPEN_TABLE_COUNT, "01");
    lk().clear(OPEN_TABLE);
    for (;;) {
      callVkio("GJLGAD");
      lk().set(JLGAD_START_SW, 'N');
      if (!lk().blank(JLGAD_FOUND_SW)) break;
      if (!lk().is(DESIGN_RECORD_CODE, "05")) continue;
      if (lk().is(FIRST_ITEM_SW, "Y")) {
        lk().set(FIRST_ITEM_SW, 'N');
        continue;
      }
      openSwitch();
    }
  }
  const bool hlpi = lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  if ((isOneOf(lk(), DATABASE_KIND, {"DL1", "DLIDB2"}) || hlpi) && !lk().is(CURRENT_ACCESS_CODE, "TV"))
    unitSsa(hlpi);
  return recordDeclaration();
}

// "10<item>-OPEN", and the item's name and record sequence in the open
// table. The table holds ten entries; a later switch is written but not
// recorded, so the count behind the table is never overwritten.
void VKR8::openSwitch() {
  const std::string name(lk().text(DESIGN_RECORD_NAME));
  std::string slot = name;
  for (char& c : slot)
    if (c == '_') c = '-';
  lk().set(TEMPLATE_LINE, "10%-OPEN");
  lk().set(OPERAND_SLOT_1, slot);
  call("VKRK5");
  lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
  lk().set(ITEM_PICTURE_CODE, "X001");
  lk().clear(ITEM_VALUE_TEXT);
  call("VKT5");
  const long long n = allDigits(lk().text(OPEN_TABLE_COUNT)) ? lk().num(OPEN_TABLE_COUNT) : kOpenTableEntries + 1;
  if (n < 1 || n > kOpenTableEntries) return;
  const Field entry = OPEN_TABLE.entry(static_cast<uint32_t>(n), kOpenEntryWidth).part(1, kOpenEntryWidth);
  lk().set(entry.part(1, 18), name.substr(0, 18));
  lk().setNum(Field{entry.rec, entry.off + 18, 5, Enc::Digits}, lk().num(keySequence(JLGAD_RECORD_KEY)) % 100000);
  lk().setNum(OPEN_TABLE_COUNT, n + 1);
}

// The DL/I segment search arguments; the unqualified SSA record of the
// unit when the paragraph leaves that to its caller. The access calls and
// the qualification statements name every SSA item with the unit's prefix
// whose third letter is J, whatever the unit's own letter: so are they
// declared (the unit's other items keep its family's letter).
void VKR8::unitSsa(bool hlpi) {
  const std::string family(lk().text(J_FAMILY_PREFIX));
  lk().set(J_FAMILY_PREFIX.part(3, 1), 'J');
  writeSegmentSsas();
  if (!lk().blank(SSA_QUALIFIER_SW) && !hlpi) unqualifiedSsa();
  lk().set(J_FAMILY_PREFIX, family);
}

void VKR8::unqualifiedSsa() {
  lk().set(COMMENT_LINE_1, "SSA CREATION");
  call("VKT1A");
  lk().set(TEMPLATE_LINE, "#####-SSA");
  lk().move(OPERAND_SLOT_1, J_FAMILY_PREFIX);
  call("VKT4A");
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  lk().set(JLJAD_KEY_KIND, 'L');
  const bool qualified = lk().is(SSA_QUALIFIER_SW, "O");

  std::string segment(8, ' ');
  if (firstRecord("R2")) segment = std::string(lk().text(DESIGN_RECORD_DATA).substr(0, 8));
  item("10SGN", "X008", quotePairValue(segment));
  item("10CCA", "X001", "!*!");
  item("10CCF", "X005", "!-----!");
  if (qualified) item("10BBQ", "X001", "!(!");
  lk().set(ITEM_LEVEL_NAME, "10FLN");
  lk().set(ITEM_PICTURE_CODE, "X008");
  if (firstRecord("R3") && !lk().blank(DESIGN_RECORD_DATA)) quotedValue(std::string(lk().text(DESIGN_RECORD_DATA)));
  call("VKT5");
  item("10ROO", "X002", "! =!");
  lk().set(ITEM_LEVEL_NAME, "10VAL");
  lk().set(ITEM_PICTURE_CODE, "X001");
  if (qualified && firstRecord("R2")) {
    lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));  // DESIGN-DATA-COPY
    const std::string_view length = lk().text(PCB_TEXT).substr(32, 2);
    if (!isBlank(length)) lk().set(ITEM_PICTURE_CODE, "X" + std::string(length) + " ");
  }
  call("VKT5");
  item("10EQQ", "X001", "!)!");
}

// The text between the two quotation marks of QUOTE-PAIR ("%" in the
// middle filled from `text`), as VKRK5 leaves it.
std::string VKR8::quotePairValue(std::string_view text) {
  std::string pair(lk().text(QUOTE_PAIR));
  pair[1] = '%';
  lk().set(TEMPLATE_LINE, pair);
  lk().set(OPERAND_SLOT_1, text);
  call("VKRK5");
  return std::string(lk().text(TEMPLATE_LINE).substr(0, ITEM_VALUE_TEXT.len));
}

// Field search argument tables, the access verbs' preparation, the 01 line
// of the unit's record and the IMS message area.
VKR8::Next VKR8::recordDeclaration() {
  if (lk().is(FSA_SW, "X")) fieldSearchArguments();
  lk().set(RECORD_CLAUSE, firstRecord("P0") ? lk().text(DESIGN_RECORD_DATA).substr(0, RECORD_CLAUSE.len) : "");
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  lk().set(TABLE_NAME, firstRecord("CW") ? lk().text(DESIGN_RECORD_DATA).substr(0, TABLE_NAME.len) : "");
  if (isOneOf(lk(), ACCESS_KIND, {"DB", "DBU", "FP", "GI", "GS", "DBL", "TV"})) {
    lk().set(WJXA_REQUEST, "DN");
    call("VKWJXA");
  }
  headerOpensLayout_ = false;
  redefinedRecord_.clear();
  longOpeningHeader_.clear();
  redefineOpensLayout_ = false;
  const bool skip = (lk().is(TP_MONITOR, "CICS") && lk().is(FRAME_CALL_SW, "X")) ||
                    (lk().is(SITE_DECLARE_SKIP_SW, "X") && siteOptionIs(lk(), "VRX_SITE_DECLARE_SKIP_OPTION")) ||
                    lk().is(DECLARE_SKIP_SW, "X");
  if (!skip) {
    if (!lk().is(CURRENT_ACCESS_CODE, "TV") && noRecordLayoutSw_ == ' ') {
      if (unitLineHasItems()) {
        if (lk().blank(TABLE_NAME)) {
          call("VKT4");
        } else {
          lk().clear(OPERAND_SLOT_1);
          lk().set(BUILD_NAME, lk().text(TABLE_NAME));
          call("VKT4A");
        }
      }
    } else if (firstRecord("R2")) {
      if (equalsPadded(lk().text(DESIGN_RECORD_DATA).substr(0, 32), "JOIN")) return Next::EndUnit;
      if (unitLineHasItems()) call("VKT4");
    } else if (noRecordLayoutSw_ == ' ' && unitLineHasItems()) {
      call("VKT4");
    }
  }
  lk().clear(UNIT_MARK_SW);
  lk().clear(NO_PREFIX_SW);
  if (lk().is(TP_MONITOR, "IMS")) imsMessageArea();
  return unitRecords();
}

// The unit's 01 line would stand alone when the unit has neither record
// layout nor SQL include members, or when its layout opens with a record
// header, which writes an 01 line of its own; such a line does not compile,
// so it is left out. An IMS unit always gets it: its message area follows.
bool VKR8::unitLineHasItems() {
  if (lk().is(TP_MONITOR, "IMS")) return true;
  const std::string key(lk().text(JLGAD_KEY));
  lk().set(JLJAD_KEY_TYPE, "P9");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  bool items = lk().blank(JLGAD_FOUND_SW) && !lk().blank(DESIGN_RECORD_NAME);
  if (!items) {
    if (!lk().blank(NEXT_UNIT_NAME))
      lk().move(JLJAD_KEY_NAME, NEXT_UNIT_NAME);
    else
      lk().set(JLJAD_KEY_NAME, lk().text(JLJAB_RECORD_DATA).substr(0, 8));
    for (char kind : {'G', 'I', 'K', 'L'}) {
      lk().set(JLJAD_KEY_KIND, kind);
      if (!firstRecord("X3")) continue;
      items = !lk().is(DESIGN_RECORD_CODE, "M1");
      headerOpensLayout_ = !items;
      redefineOpensLayout_ = lk().is(DESIGN_RECORD_CODE, "MR");
      break;
    }
  }
  lk().set(JLGAD_KEY, key);
  return items;
}

// The IMS message area: the fixed head of a message with domain items and
// a transaction code, else the member XT455.
void VKR8::imsMessageArea() {
  lk().set(SEG_VALUE, "00");  // SEGMENT-COUNT
  const Field entry = currentScreenEntry(lk());
  // Entry positions 48-49 count the message's level-05 items: two or more
  // make a message of several segments.
  const std::string_view segments = lk().text(entry.part(48, 2));
  if (allDigits(segments) && segments >= std::string_view("02")) {
    lk().set(IMS_SEGMENTED_SW, 'X');
    lk().set(SEGMENT_LAYOUT_SW, 'X');
  } else {
    lk().clear(IMS_SEGMENTED_SW);
  }
  lk().move(MESSAGE_PROGRAM_PREFIX, PROGRAM_PREFIX);
  const bool tran = !lk().is(JLJAB_KEY_TYPE, "B2") && lk().is(entry.part(46, 1), "X") &&
                    !lk().is(TRANSACTION_CODE_COUNT, "000");
  lk().set(MEMBER_QUALIFIER, tran ? "TRAN" : "NOTRAN");
  lk().set(DOMAIN_ITEMS_SW, lk().ch(entry.part(30, 1)));
  lk().clear(MESSAGE_GROUP_SW);
  if (lk().is(DOMAIN_ITEMS_SW, "X") && tran) {
    lk().move(NAME_PREFIX, PROGRAM_PREFIX);
    item("10MSG-LENGTH", "B004");
    item("10ATTR", "B004");
    lk().set(ITEM_CLAUSE_KIND, "RE");
    item("10FILLER", "");
    item("15ATTR-1", "X001");
    item("15ATTR-2", "X001");
    item("08MESSAGE-R", "");
    item("10TRAN-CD", "");
    lk().set(MESSAGE_GROUP_SW, 'X');
    return;
  }
  lk().set(MISC_AT_VALUE, lk().text(TRANSACTION_CODE_COUNT));
  expandMember("XT455", "VKX6");
}

}  // namespace vrx
