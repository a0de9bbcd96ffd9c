// The records of a conversation file: the APPC profile record and the
// conversation communication area (side information, status and state
// codes with their condition names, command information and lengths).
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// How an item of the communication area is named: with NAME-PREFIX, with
// no prefix, or with the program prefix.
enum class Form { Prefix, None, Program };

// The value of an item: none, a fixed text, or one of the held design
// values.
enum class Value { None, Text, Protocol, Location, Partner, SyncLevel, FrontBack };

// One row of the communication area. The level number and the name share one text, "15PROTOCOL"
// being level 15, and the loop in conversationArea() turns a row into one item.
struct AreaItem {
  std::string_view levelName;
  std::string_view code;      // blank: a group; "APPC" codes in `appcCode`
  // "-" is a mark and no picture code: the row is left out for APPC.
  std::string_view appcCode;  // empty: as `code`
  Value value;
  std::string_view text;
  Form form;
  // Set for a row that lays a second view over the storage described before it; the item then goes
  // out with clause kind "RE".
  bool redefines = false;
};

// Row order is the layout of the written record. An 88 row belongs to the item above it, and a
// redefining row has to follow the storage it redefines and fit its size: XZBCONV-STATE1 and
// XZBCONV-STATE2 take 3 and 4 characters, together the 7 of STATE. STATE stands here twice, first
// with the prefix and then without one as a redefinition, so the two names differ only by their
// form.
constexpr AreaItem kArea[] = {
    {"10COMM-SWAP-AREA", "", "", Value::None, "", Form::Prefix},
    {"15PROTOCOL", "X011", "", Value::Protocol, "", Form::None},
    {"15CURR-SIDE-INFO", "", "", Value::None, "", Form::Prefix},
    {"20CUR-LOCATION", "X012", "", Value::Location, "", Form::Prefix},
    {"20CUR-PARTNER-NAME", "X064", "", Value::Partner, "", Form::Prefix},
    {"20CUR-SYNCLEVEL", "X001", "B004", Value::SyncLevel, "", Form::Prefix},
    {"15USER-ID", "X010", "", Value::Text, "SPACES", Form::None},
    {"15PASSWD", "X010", "", Value::Text, "SPACES", Form::None},
    {"15OPEN-SW", "X001", "-", Value::Text, "SPACES", Form::Prefix},
    {"15CONVID", "X008", "", Value::Text, "SPACES", Form::Prefix},
    {"15STATUS", "X002", "", Value::Text, "SPACES", Form::Program},
    {"15STATUS-CODE", "X002", "", Value::None, "", Form::None, true},
    {"88REQUEST-TO-SEND", "", "", Value::Text, "!OR!", Form::None},
    {"88CONNECT-FAILURE", "", "", Value::Text, "!CF!", Form::None},
    {"88SEND-FAILURE", "", "", Value::Text, "!SF!", Form::None},
    {"88RECEIVE-FAILURE", "", "", Value::Text, "!RF!", Form::None},
    {"88ISSUE-FAILURE", "", "", Value::Text, "!IF!", Form::None},
    {"88DISCONNECT-FAILURE", "", "", Value::Text, "!DF!", Form::None},
    {"88STATE-CHECK", "", "", Value::Text, "!SC!", Form::None},
    {"88SYNC-ROLLBACK", "", "", Value::Text, "!SR!", Form::None},
    {"88REMOTE-ERROR", "", "", Value::Text, "!RE!", Form::None},
    {"15SHT-CONV-OBJ-SC", "", "", Value::None, "", Form::None, true},
    {"20SC1-PART1-CONV", "X001", "", Value::None, "", Form::None},
    {"88STATUS-OK", "", "", Value::Text, "!O!", Form::None},
    {"20SC1-PART2-CONV", "X001", "", Value::None, "", Form::None},
    {"15RTN-CODE", "N009", "", Value::Text, "ZERO", Form::None},
    {"15RECEIVED-LENGTH", "N009", "B004", Value::Text, "ZERO", Form::None},
    {"15STATE", "X007", "", Value::Text, "!RESET!", Form::Prefix},
    {"88RESET-STATE", "", "", Value::Text, "!RESET!", Form::None},
    {"88SEND-STATE", "", "", Value::Text, "!SEND!", Form::None},
    {"88RECEIVE-STATE", "", "", Value::Text, "!RECEIVE!", Form::None},
    {"88SEND-PENDING", "", "", Value::Text, "!SENDPND!", Form::None},
    {"88CONFIRM-RQD", "", "", Value::Text, "!CNFIRM!", Form::None},
    {"88CONFIRM-AND-SEND", "", "", Value::Text, "!CNFSEND!", Form::None},
    {"88CONFIRM-AND-DEAL", "", "", Value::Text, "!CNFDEAL!", Form::None},
    {"15SHT-STATE", "", "", Value::None, "", Form::None, true},
    {"20XZBCONV-STATE1", "X003", "", Value::None, "", Form::None},
    {"88CONFIRM-REQUESTED", "", "", Value::Text, "!CNF!", Form::None},
    {"20XZBCONV-STATE2", "X004", "", Value::None, "", Form::None},
    {"15STATE", "X007", "", Value::None, "", Form::None, true},
    {"10CMD-INFO", "", "", Value::None, "", Form::Prefix},
    {"15ACTION-CODE", "X002", "", Value::Text, "SPACES", Form::Prefix},
    {"15SEND-USING-LENGTH", "N009", "B004", Value::Text, "ZERO", Form::Prefix},
    {"15RECEIVE-USING-LENGTH", "N009", "B004", Value::Text, "ZERO", Form::Prefix},
    {"15OPTION1", "X010", "", Value::Text, "SPACES", Form::Prefix},
    {"15OPTION2", "X010", "", Value::Text, "SPACES", Form::Prefix},
    {"15BE-FE-IND", "X002", "", Value::FrontBack, "", Form::Prefix},
    {"10DYNAMIC-SIDE-INFO", "", "", Value::None, "", Form::Prefix},
    {"15LOCATION", "X012", "", Value::Location, "", Form::None},
    {"15PARTNER-NAME", "X064", "", Value::Partner, "", Form::None},
    {"15SYNCLEVEL", "X001", "B004", Value::SyncLevel, "", Form::None},
    {"10DEFAULT-SIDE-INFO", "", "", Value::None, "", Form::Prefix},
    {"15DEF-LOCATION", "X012", "", Value::Location, "", Form::Prefix},
    {"15DEF-PARTNER-NAME", "X064", "", Value::Partner, "", Form::Prefix},
    {"15DEF-SYNCLEVEL", "X001", "B004", Value::SyncLevel, "", Form::Prefix},
};

}  // namespace

// The first record of `type` under key kind "K" and the program prefix.
bool VKR8::conversationRecord(std::string_view type) {
  lk().set(JLJAD_KEY_KIND, 'K');
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  lk().set(JLJAD_KEY_TYPE, type);
  // Sequence 0 together with start switch '1' begins a new read at the front of the type, wherever
  // an earlier read had stopped.
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  // A successful read is not enough, because the record reached can be of a later type; the type
  // in positions 10-11 of its key decides. On true the record stays current, and callers take its
  // data from DESIGN_RECORD_DATA before the next read.
  return lk().blank(JLGAD_FOUND_SW) && lk().is(JLGAD_RECORD_KEY.part(10, 2), type);
}

// VALUE of a held value: SPACES when blank, else the text in quotes.
void VKR8::heldValue(const std::string& held) {
  // A value without a record is held as 66 blanks, so a missing record and an empty one both end
  // as SPACES.
  if (isBlank(held))
    lk().set(ITEM_VALUE_TEXT, "SPACES");
  else
    quotedValue(held);
}

// The APPC profile record (its side values are read in key order, up to
// the first record of another kind or name), then the communication area.
VKR8::UnitStep VKR8::appcProfile() {
  // All four are blanked first because the loop below fills only those that have a record; a value
  // left from an earlier unit would otherwise be written for this one.
  for (std::string* held : {&locationValue_, &profileValue_, &partnerValue_, &syncLevelValue_}) held->assign(66, ' ');
  const bool length = conversationRecord("P3");
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  // The data is still that of the "P3" record, so this item has to be written before the "X3"
  // lookup makes another record current.
  if (length) item("10DEF-LENGTH", "B004", lk().text(DESIGN_RECORD_DATA));
  if (!conversationRecord("X3")) noRecordLayoutSw_ = 'X';
  lk().set(JLJAD_KEY_KIND, 'K');
  lk().set(JLJAD_KEY_NAME, lk().text(PROGRAM_PREFIX));
  lk().set(JLJAD_KEY_TYPE, "A5");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  // The nine characters before the type, that is kind and name. Only the type may change while the
  // loop reads on.
  const std::string ownKey(lk().text(JLGAD_KEY).substr(0, 9));
  for (;;) {
    callVkio("GJLGAD");
    // Later calls read on from the current record; with the switch left at '1' each call would
    // start over at the first one.
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW) || lk().text(JLGAD_RECORD_KEY).substr(0, 9) != ownKey) break;
    const std::string type(lk().text(JLGAD_RECORD_KEY.part(10, 2)));
    const std::string data(lk().text(DESIGN_RECORD_DATA));
    // Types come in ascending order and any may be missing. With records A5, A7 and B1 the
    // location and the partner are filled, the profile stays blank and B1 ends the loop. Of
    // several A5, A6 or A7 records the last one is kept, while the first A8 ends the reading.
    if (type == "A5") locationValue_ = data;
    else if (type == "A6") profileValue_ = data;
    else if (type == "A7") partnerValue_ = data;
    else if (type == "A8") {
      syncLevelValue_ = data;
      break;
    } else {
      break;
    }
  }
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  item("10APPC-RECORD", "");
  // PROFILE is put together field by field because its value may need quotes, which heldValue()
  // decides; the value has to be in place before VKT5 writes the item.
  lk().set(ITEM_LEVEL_NAME, "15PROFILE");
  lk().set(ITEM_PICTURE_CODE, "X008");
  heldValue(profileValue_);
  call("VKT5");
  item("15PROCLENGTH", "B004", "4");
  item("15DATASET", "X005");
  item("15CONDITION", "X010");
  item("15TERMERR", "X030");
  item("15FILE-ACTIVE-SW", "X001");
  // The program prefix is put back for the steps that follow. Of the held values only the profile
  // is written here; conversationArea() reads the other three again.
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  return UnitStep::ConversationArea;
}

// Writes one item per row of kArea, then the length. A unit of another access kind passes through
// with nothing changed.
VKR8::UnitStep VKR8::conversationArea() {
  if (!isOneOf(lk(), ACCESS_KIND, {"CPI-C", "NPIPE", "EHLLAPI", "APPC"})) return UnitStep::StorageFiles;
  const bool appc = lk().is(ACCESS_KIND, "APPC");
  lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  // Each lookup replaces the current record, so its data is copied out before the next one.
  locationValue_ = conversationRecord("A5") ? std::string(lk().text(DESIGN_RECORD_DATA)) : std::string(66, ' ');
  partnerValue_ = conversationRecord("A7") ? std::string(lk().text(DESIGN_RECORD_DATA)) : std::string(66, ' ');
  syncLevelValue_ = conversationRecord("A8") ? std::string(lk().text(DESIGN_RECORD_DATA)) : std::string(66, ' ');
  const std::string protocol(lk().text(ACCESS_KIND));
  const bool backEnd = lk().text(JLJAB_RECORD_DATA)[22] == 'B';
  for (const AreaItem& a : kArea) {
    if (a.appcCode == "-" && appc) continue;  // OPEN-SW: not for APPC
    std::string_view levelName = a.levelName;
    // The whole text is compared, so STATUS-CODE keeps its name.
    if (levelName == "15STATUS" && appc) levelName = "15IPC-STATUS";
    // Set anew for every row, so that an unprefixed item does not take the prefix from the one
    // after it.
    lk().set(ITEM_NO_PREFIX_SW, a.form == Form::None ? 'X' : ' ');
    if (a.form == Form::Program) lk().move(NAME_PREFIX, PROGRAM_PREFIX);
    if (a.redefines) lk().set(ITEM_CLAUSE_KIND, "RE");
    lk().set(ITEM_LEVEL_NAME, levelName);
    // CUR-SYNCLEVEL is B004 for APPC and X001 otherwise; CUR-LOCATION has no APPC code and is X012
    // for all.
    lk().set(ITEM_PICTURE_CODE, appc && !a.appcCode.empty() && a.appcCode != "-" ? a.appcCode : a.code);
    switch (a.value) {
      // Nothing is set for a row without a value, and the loop does not clear ITEM_VALUE_TEXT
      // between rows, so no earlier value may still be held there.
      case Value::None:
        break;
      case Value::Text:
        lk().set(ITEM_VALUE_TEXT, a.text);
        break;
      case Value::Protocol:
        quotedValue(protocol);
        break;
      case Value::Location:
        heldValue(locationValue_);
        break;
      case Value::Partner:
        heldValue(partnerValue_);
        break;
      // A held level of 1 goes out bare for APPC and in quotes for the other kinds, to match the
      // picture codes B004 and X001.
      case Value::SyncLevel:
        // An APPC sync level is a binary number: without a value it starts
        // at ZERO (SPACES is no value of a COMPUTATIONAL item).
        if (isBlank(syncLevelValue_))
          lk().set(ITEM_VALUE_TEXT, appc ? "ZERO" : "SPACES");
        else if (appc)
          lk().set(ITEM_VALUE_TEXT, syncLevelValue_);
        else
          quotedValue(syncLevelValue_);
        break;
      case Value::FrontBack:
        lk().set(ITEM_VALUE_TEXT, backEnd ? "!BE!" : "!FE!");
        break;
    }
    call("VKT5");
    // Without this the next row would be written as a redefinition too.
    lk().clear(ITEM_CLAUSE_KIND);
    // Rows of form Prefix rely on the J-family prefix being in NAME_PREFIX, so the program prefix
    // lasts for one row only.
    if (a.form == Form::Program) lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
  }
  lk().clear(ITEM_NO_PREFIX_SW);
  // Written while the J-family prefix is still set, and left out when the unit has no "P3" record.
  if (conversationRecord("P3")) item("10LENGTH", appc ? "B004" : "9005", lk().text(DESIGN_RECORD_DATA));
  if (!conversationRecord("X3")) noRecordLayoutSw_ = 'X';
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  return UnitStep::StorageFiles;
}

}  // namespace vrx
