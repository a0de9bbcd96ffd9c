// VKS5: the send section (G-PUT-) of a screen or message object: its head
// (status, IMS insert code, designer lines before the send, map name,
// error tests and counters), the field loop with the blocks that move each
// output field, its attribute and fill character, and the end (paragraph
// 900, IMS message length and destination, transaction code, CICS cursor,
// the write, scratch-pad map names, designer lines after the send).
#include "common/design_key.h"
#include "screens/vks5.h"
#include "screens/vks5_fields.h"

namespace vrx {

using namespace vks5;

namespace {
constexpr uint32_t kScreenObjectEntry = 93;
constexpr uint32_t kImsSearchEntries = 20;

std::string quotedName(std::string_view name) { return "!" + trimmed(name) + "!"; }
}  // namespace

void VKS5::writeSendSection() {
  bool ended = false;
  if (beginSend(ended)) {
    sending_ = true;
    runFieldLoop();
    sending_ = false;
  }
  if (!ended) endSend();
}

bool VKS5::beginSend(bool& ended) {
  // The prefix kept after the receive section; an object that got none in
  // this pass would otherwise send under the previous object's prefix.
  lk().move(OBJECT_PREFIX, OBJECT_PREFIX_COPY);
  if (str(OBJECT_PREFIX) != str(UNIT_NAME)) lk().move(OBJECT_PREFIX, UNIT_NAME);
  lk().move(STATEMENT_TARGET, UNIT_NAME);
  request("SCG-PUT");
  request(tpKindIs("CICS") || tpKindIs("IMS") ? "MSGNAME-STATUS" : "MSJNAME-STATUS");
  if (tpKindIs("IMS") && lk().ch(IMS_INSERT_SW) != 'X') request("M WNAME-ISRT", "CNAME-IMS-OP-CODE");

  // Designer lines before the send: the set name is kept around them.
  if (firstDesignRecord("PB")) {
    request("M DMSXX-SET-NAME", "DMSXX-HOLD-SET-NAME");
    translateRecords("PB");
    request("M DMSXX-HOLD-SET-NAME", "DMSXX-SET-NAME");
  }

  if (fourMonitors()) {
    clearLoopState();
    lk().clear(MAP_NAME);
  }
  if (tpKindIs("CICS")) {
    lk().move(MAP_NAME, VAR1_VALUE);
    setDesignKey(lk(), JLGAD_KEY, 'G', str(UNIT_NAME), "R0", 0);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (lk().blank(JLGAD_FOUND_SW)) lk().set(MAP_NAME, str(JLGAD_TEXT).substr(0, 30));
  }

  if (tpKindIs("IMS") || tpKindIs("ISPF") || tpKindIs("CICS")) {
    if (tpKindIs("CICS")) {
      requestEnded("NSWNAME-TPXX-ANY-ERROR");
    } else {
      request("NSWNAME-TPXX-ANY-ERROR");
    }
    requestEnded("GO900");
    request("MZL", "I");
    request("MZK");
    if (tpKindIs("CICS")) request("MSCNAME-CRSR");
    lk().set(FIELD_PARAGRAPH_NUMBER, "100");
  } else if (tpKindIs("IDMSDC")) {
    pend("NSWNAME-TPXX-ANY-ERROR");
    for (const char* kind : {"NO", "ERASE", "ATTRIBUTE"}) {
      lk().set(ENCLOSE_PAIR, "\"\"");
      lk().set(TEXT_WORK, kind);
      call("VKRK4         ");
      pend("ORCNAME-XSND-TYPE", "= " + trimmed(str(TEXT_WORK).substr(0, 30)));
    }
    flush();
    requestEnded("GO900");
    request("MZL", "I");
    request("MZK");
    lk().set(FIELD_PARAGRAPH_NUMBER, "100");
  }

  if (tpKindIs("IMS") && segmentCount() >= 2) {
    request("N1CNAME-XMSG-OUT");
    lk().set(SEGN_VALUE, str(OBJECT_PREFIX) + "-SEG02");  // SEGMENT-NAME
    filledRequestEnded("GOG-PUT-%", str(SEGN_VALUE));
    lk().set(SEGMENT_COUNTER, "00");
  }

  // A send paragraph kept as a member of its own is a COPY of it.
  lk().set(ATTRIBUTE_CODE, "PP");  // G9X-RECORD-TYPE
  call("VKIO    G9X   ");
  lk().set(JLGAD_START_SW, 'N');
  if (lk().blank(JLGAD_FOUND_SW)) {
    call("VKRIX         ");
    lk().clear(STATEMENT_TARGET);
    ended = true;
    return false;
  }

  const std::string kind = trimmed(str(ACCESS_KIND));
  if (str(keyOwner(JLGAD_KEY)) == str(OBJECT_PREFIX) + "   ") {
    lk().set(ACCESS_KIND, "TP");
  } else if (oneOf(kind, {"DB", "DBU", "DBL", "LIST", "TV", "APPC"})) {
    call("VKSEX         ");
    closeSend();
    ended = true;
    return false;
  }
  if (!fourMonitors()) return true;

  setDesignKey(lk(), JLGAD_KEY, 'G', str(UNIT_NAME), "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  lk().clear(NUMBERED_PARAGRAPH_SW);
  lk().clear(SEGMENT_LOOP_MARK);
  lk().setNum(DELIVER_INDEX, 0);
  if (str(keyKind(JLGAB_KEY)) == "B2" && lk().ch(DOMAIN_LAYOUT_SW) == 'X') {  // PASS-TYPE
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    call("VKR9E         ");
  }
  lk().set(FIELD_DESIGN_LINES_OFF, 'X');
  return true;
}

// The blocks that send one field.
void VKS5::putFieldBlocks(bool numeric) {
  const std::string name = trimmed(str(FIELD_NAME));
  const std::string level = str(FIELD_LEVEL);
  const char cls = lk().ch(LOOKUP_CLASS);
  const bool packedOrZoned = lk().blank(SEARCH_RESULT) && (cls == 'P' || cls == 'Z');
  const bool numericType = lk().ch(FIELD_EDIT_TYPE) == 'N' || lk().ch(FIELD_EDIT_TYPE) == '9';
  const bool accept = name == "ACCEPT-DATE" || name == "ACCEPT-TIME";

  // A CICS screen without a fill character and without a map sends its
  // numbers and its accepted date and time only.
  if (level == "15" && tpKindIs("CICS") && lk().blank(FILL_CHARACTER) && lk().blank(MAP_NAME)) {
    if (!packedOrZoned && !accept) return;
    if (!lk().blank(SEARCH_RESULT) && !numericType) return;
  }

  const bool qualified = !lk().blank(SUBSCRIPT_LIST);
  if (!lk().blank(MAP_NAME)) block(qualified ? "XT300" : "XT302");

  lk().set(GEN_REQUEST_WORD, !lk().blank(DATAONLY_SW) && tpKindIs("CICS") ? "DATAONLY  " : "");
  const char editCode = lk().ch(FIELD_EDIT_CODE);
  if (!lk().blank(FILL_CHARACTER) && editCode != 'W' && editCode != 'E') {
    lk().set(OPEN_DIRECTION, std::string(1, lk().ch(FILL_CHARACTER)));
    if (qualified) {
      block(numericType ? "XT248" : "XT246");
    } else {
      block(numericType ? "XT247" : "XT245");
    }
  }
  lk().clear(GEN_REQUEST_WORD);

  if (accept) putAcceptRegister(name, qualified);
  if (level == "15" && !numericType && !packedOrZoned) return;
  (void)numeric;

  lk().set(GEN_REQUEST_WORD, lk().ch(AUTO_OPTION) == 'Y' ? "AUTO" : "");
  if (!lk().blank(DATAONLY_SW) && tpKindIs("CICS")) block(qualified ? "XT201" : "XT202");
  block(qualified ? "XT200" : "XT205");
  lk().clear(GEN_REQUEST_WORD);

  if (tpKindIs("IDMSDC")) {
    if (qualified) {
      block("XT513");
    } else {
      const std::string unit = trimmed(str(UNIT_NAME));
      request("M " + unit + "-" + trimmed(str(NAME_Z_X)), unit + "-HOLDF-P");
    }
  }
}

// The accepted date or time of the run goes to the field.
void VKS5::putAcceptRegister(std::string_view name, bool qualified) {
  const std::string registerName = "WNAME-" + std::string(name);
  std::string target;
  if (lk().ch(NAME_MODE_SW) == 'X') {
    lk().move(NAME_REG_PREFIX, OBJECT_PREFIX);
    lk().set(NAME_REG_NAME, name);
    target = "A@@@@@";
    if (qualified) target += std::string(14, ' ') + str(SUBSCRIPT_LIST);
  } else {
    target = "CNAME-" + std::string(name);
    if (qualified) target = twoParts(target, "").substr(0, 20) + str(SUBSCRIPT_LIST);
  }
  request("MD" + registerName, target);
}

void VKS5::endSend() {
  const bool ims = tpKindIs("IMS");
  const std::string pass(str(keyKind(JLGAB_KEY)));
  request("PG900");
  if (ims) writeImsMessageEnd();
  if (ims && pass != "B2") {
    if (segmentCount() >= 2) {
      request("I1CNAME-XMSG-OUT");
      requestEnded("M WNAME-SCA", "CNAME-SCA");
    } else {
      request("M WNAME-SCA", "CNAME-SCA");
    }
  }
  if (ims && !lk().blank(TRAN_CODE_VALUE)) writeTransactionCode();
  writeCursor();
  lk().set(CONDITION_DEPTH, "00");  // IF-NEST-LEVEL
  writeSend();

  if (!fourMonitors() && pass != "D2") {
    request("M JNAME-STATUS", "GNAME-STATUS");
    pend("IFGNAME-STATUS", "EQ!00!");
    pend("MSIT");
    flush();
    requestEnded("MSJNAME-STATUS");
  }
  translateDesignGroup("PA");
  const std::string prefix = str(OBJECT_PREFIX);
  if (!lk().blank(RC_CODE_1) && prefix != str(RC_CODE_2) && prefix != str(RD_CODE_2)) {  // XV-PREFIX-1, XV-NAME-1, -2
    lk().move(OPEN_DIRECTION, PASS_MODULE_CODE);  // PROGRAM-PREFIX
    block("XV210");
  }
  closeSend();
}

void VKS5::closeSend() {
  if (oneOf(str(DESIGN_GROUP_TYPE), {"PA", "PB"})) lk().set(GENERATION_MODE, 'X');  // DESIGN-EXIT-SW
  lk().set(DESIGN_GROUP_TYPE, "X3");
  call("VKT9          ");
  lk().clear(GENERATION_MODE);
  lk().clear(STATEMENT_TARGET);
}

void VKS5::writeImsMessageEnd() {
  if (lk().is(IMS_PROGRAM_KIND, "PSEUDO")) block("XP790");
  if (segmentCount() >= 2) return;
  const std::string wanted = str(XNAME_PREFIX) + "   ";  // FILE-OBJECT-NAME
  uint32_t index = 1;
  for (uint32_t k = 1; k <= kImsSearchEntries; ++k) {
    if (str(SCREEN_OBJECT_ENTRY.entry(k, kScreenObjectEntry).part(1, 8)) == wanted) {
      index = k;
      break;
    }
  }
  lk().setNum(PUT_OBJECT_INDEX, index);
  const Field entry = SCREEN_OBJECT_ENTRY.entry(index, kScreenObjectEntry);
  const bool own = str(entry.part(1, 8)) == str(OBJECT_PREFIX) + "   ";
  filledRequest("M +%", str(entry.part(18, 4)), own ? "CNAME-MSG-LENGTH" : "JNAME-MSG-LENGTH");
  if (lk().ch(IMS_INSERT_SW) == 'X') filledRequest("M !%!", trimmed(str(entry.part(30, 8))), "WNAME-TPXX-MOD-DEST");
}

// The transaction code of the next input, when the layout gives one; its
// quotes become the generated program's.
void VKS5::writeTransactionCode() {
  lk().set(BASE_NAME_BLOCK, "CNAME-TRAN-CD");  // OPERAND-1
  lk().set(OPERAND_2, "=");
  lk().set(PREPARED_OPERAND_3, "SPACES");
  call("VKVAX         ");
  std::string code = str(TRAN_CODE_VALUE);
  for (char& c : code)
    if (c == '"' || c == '\'') c = '!';
  lk().set(TRAN_CODE_VALUE, code);
  lk().set(BASE_NAME_BLOCK, code);
  lk().set(OPERAND_2, "CNAME-TRAN-CD");
  lk().set(SENTENCE_END, '.');
  call("VKV1          ");
}

void VKS5::writeCursor() {
  if (str(UNIT_NAME)[2] != 'C' || lk().blank(MAP_NAME)) return;
  if (!lk().blank(CURSOR_SUBSCRIPT)) {
    if (str(MAP_NAME).find('(') != std::string::npos) {
      lk().clear(CURSOR_SUBSCRIPT);
    } else {
      std::string subscript = str(CURSOR_SUBSCRIPT);
      for (char& c : subscript)
        if (c == 'L' || c == 'I' || c == 'K') c = '1';
      lk().set(CURSOR_SUBSCRIPT, subscript);
    }
  }
  const bool subscripted = !lk().blank(CURSOR_SUBSCRIPT);
  request("ISCNAME-CRSR");
  request("NDWNAME-TPXX-ANY-ERROR", "EQSPACES");
  const std::string mapL = suffixed(str(MAP_NAME), "-L");
  // The length item is named as the map's record declares its fields: with
  // the map's prefix, or, when the object's "LN" record asks for names
  // without prefix, qualified by the record "<prefix>-C30". The qualified
  // form ends its sentence on the OF line only (one period).
  const bool qualified = lk().ch(NAME_MODE_SW) == 'X';
  const std::string target = qualified ? mapL : filled("CNAME-%", mapL);
  if (subscripted || qualified) {
    request("M WNAME-IC", target);
  } else {
    requestEnded("M WNAME-IC", target);
  }
  if (qualified) filledRequest(subscripted ? "9XOF %-C30" : "9XOF %-C30.", str(OBJECT_PREFIX));
  if (subscripted) {
    std::string line = str(CURSOR_SUBSCRIPT);
    const std::size_t at = line.find(") ");
    if (at != std::string::npos) line.replace(at, 2, ").");
    lk().set(TEMPLATE_LINE, line);
    call("VKIO    PJLGAZ");
    lk().clear(CURSOR_SUBSCRIPT);
  }
}

// The write itself: each statement is handed over once.
void VKS5::writeSend() {
  const bool scratchpad = lk().is(PROGRAM_STYLE, "SCRATCHPAD");
  const bool cics = tpKindIs("CICS");
  if (cics && scratchpad) {
    lk().set(COMMENT_LINE, "SCRATCHPAD IN EFFECT");
    lk().set(COMMENT_STYLE, '2');
    lk().clear(STATEMENT_TARGET);
    call("VKT1A         ");
    lk().clear(STATEMENT_LINE);
    // The scratch-pad names of the map set and map, whole.
    if (!lk().blank(MAPSET_NAME)) request("M " + quotedName(str(MAPSET_NAME)), "SPDMAPSN");
    if (!lk().blank(MAP_NAME_8)) request("M " + quotedName(str(MAP_NAME_8)), "SPDMAPN");
    return;
  }
  if ((cics && lk().is(PROGRAM_STYLE, "AUTO")) || (tpKindIs("IMS") && lk().ch(AUTO_WRITE_SW) == 'X')) {
    lk().move(STATEMENT_TARGET, OBJECT_PREFIX);
    request("DOG-WRITE");
    lk().set(SENTENCE_END, '.');
    request("DOZ1-EOJ");
    return;
  }
  lk().move(STATEMENT_TARGET, fourMonitors() ? UNIT_NAME : JNAME_PREFIX);
  lk().set(SENTENCE_END, '.');
  request("DOG-WRITE");
}

}  // namespace vrx
