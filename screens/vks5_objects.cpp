// VKS5: the passes over the program's design objects and the frame of each
// object's receive section (G-GET-): head, designer-line groups, design
// options of the object, and the end statements by monitor.
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "common/design_key.h"
#include "screens/vks5.h"

namespace vrx {

namespace {
constexpr uint32_t kScreenObjectEntry = 93;
constexpr uint32_t kImsSearchEntries = 20;
constexpr uint32_t kClearEntries = 99;
constexpr uint32_t kMessageFieldEntry = 38;
constexpr uint32_t kMessageFieldEntries = 15;

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

bool oneOf(std::string_view value, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string withClass(std::string prefix, char letter) {
  prefix.resize(5, ' ');
  prefix[2] = letter;
  return prefix;
}
}  // namespace

bool VKS5::tpKindIs(std::string_view kind) const { return lk().is(FILE_TP_WORD, kind); }  // OBJECT-TP-KIND

bool VKS5::fourMonitors() const {
  return tpKindIs("CICS") || tpKindIs("IMS") || tpKindIs("ISPF") || tpKindIs("IDMSDC");
}

uint32_t VKS5::segmentCount() const {
  const long long stored = lk().num(SCREEN_OBJECT_INDEX);
  const auto index = static_cast<uint32_t>(stored >= 1 && stored <= kClearEntries ? stored : 1);
  const std::string digits = str(SCREEN_OBJECT_ENTRY.entry(index, kScreenObjectEntry).part(48, 2));
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
      !std::isdigit(static_cast<unsigned char>(digits[1]))) {
    return 0;
  }
  return static_cast<uint32_t>((digits[0] - '0') * 10 + (digits[1] - '0'));
}

// --- the pass ---

void VKS5::runPass(std::string_view type) {
  lk().set(DOMAIN_WORK_MODE, 'P');  // GET-PUT-MODE
  lk().set(keyKind(JLGAB_KEY), type);
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    if (!lk().blank(JLGAB_FOUND_SW)) break;  // JLGAB-END-SW
    runObject(type);
  }
  if (type == "D2") return;
  // Every ISPF panel's receive section performs its G-RESET section, and
  // a program with a panel runs online: the clear sections are written
  // for every ISPF program, online or not, so that no perform is left
  // without its section.
  if (lk().is(TP_MONITOR_OPTION, "ISPF. ") && lk().blank(CLEAR_DONE_SW)) {
    lk().set(CLEAR_DONE_SW, 'Y');
    for (uint32_t k = 1; k <= kClearEntries; ++k) {
      if (lk().blank(SCREEN_OBJECT_ENTRY.entry(k, kScreenObjectEntry).part(1, 8))) break;
      writeClearSections(k);
    }
  }
}

void VKS5::runObject(std::string_view type) {
  if (type != "D2" && str(JLGAB_TEXT)[0] == ' ') return;
  call("VKRGX         ");
  const std::string kind = trimmed(str(ACCESS_KIND));  // FILE-ACCESS-KIND
  if (type == "D2") {
    lk().set(keyType(JLGAD_KEY), 'F');
    lk().set(ACCESS_TYPE_LETTER, 'F');  // OBJECT-KIND
  } else {
    if (oneOf(kind,
              {"SORT", "RECORD", "TABLE", "LINK", "TPS", "QUEUE", "HV", "RECA", "LINKA", "LINKT", "LINK01",
               "SCRATCH", "STORAGE", "LINE", "SCRTCH", "STORE", "CPI-C", "NPIPE", "EHLLAPI"})) {
      return;
    }
    if (oneOf(kind, {"DB", "DBU", "FP", "VI", "VS", "GI", "RS", "RR", "LIST", "IR", "IS", "GS", "DBL", "TV",
                     "APPC"})) {
      lk().move(OBJECT_RECORD_NAME, RECORD_USE_TEXT.part(23, 5));  // STATEMENT-AREA 867-871
      call("VKSEX         ");
      return;
    }
    bool receive = true;
    // Only an IMS object whose entry marks its layout takes its fields
    // from the layout field table; the switch is never left from the
    // object before.
    lk().clear(DOMAIN_ITEMS_SW);  // DOMAIN-LAYOUT-SW
    if (tpKindIs("IMS")) {
      receive = receivesImsObject(type);
    } else if (type == "B2") {
      receive = false;
    }
    if (receive) writeReceiveSection();
  }

  lk().move(OBJECT_PREFIX_COPY, CNAME_PREFIX);
  if (type == "C2") writeXvBlocks();
  if (type != "A2" && !oneOf(kind, {"DB", "DBU", "DBL", "LIST", "TV", "CPI-C", "NPIPE", "EHLLAPI"})) {
    writeSendSection();
  }
  lk().clear(FIELD_DESIGN_LINES_OFF);
}

// An IMS object receives when its screen-object entry marks it as input; one
// without an entry receives in every pass but "B2".
bool VKS5::receivesImsObject(std::string_view type) {
  const std::string wanted = str(XNAME_PREFIX) + "   ";  // FILE-OBJECT-NAME
  for (uint32_t k = 1; k <= kImsSearchEntries; ++k) {
    const Field entry = SCREEN_OBJECT_ENTRY.entry(k, kScreenObjectEntry);
    if (str(entry.part(1, 8)) != wanted) continue;
    lk().setNum(SCREEN_OBJECT_INDEX, k);
    lk().set(DOMAIN_ITEMS_SW, str(entry.part(47, 1)) == "X" ? 'X' : ' ');  // DOMAIN-LAYOUT-SW
    return str(entry.part(46, 1)) == "X";
  }
  lk().setNum(SCREEN_OBJECT_INDEX, 1);
  return type != "B2";
}

void VKS5::writeXvBlocks() {
  struct Xv {
    const char* code;
    const Field& prefix;
    const Field& direction;
    const Field& word;
    const Field* name;
  };
  const Xv blocks[] = {
      {"XV230", RC_CODE_1, RC_CODE_1, PASS_MODULE_CODE, nullptr},
      {"XV235", RD_CODE_1, RD_CODE_1, PASS_MODULE_CODE, nullptr},
      {"XV240", RC_CODE_1, PASS_MODULE_CODE, RC_CODE_1, &RC_CODE_2},
      {"XV250", RD_CODE_1, PASS_MODULE_CODE, RD_CODE_1, &RD_CODE_2},
  };
  for (const Xv& xv : blocks) {
    if (lk().blank(xv.prefix)) continue;
    lk().set(BNAME_VALUE, withClass(str(xv.prefix), 'J'));  // NAME-PREFIX
    lk().move(MISC_VALUE, xv.direction);                    // OPEN-DIRECTION
    lk().move(MISC1_VALUE, xv.word);                        // XV-WORD
    if (xv.name != nullptr) lk().move(MISC2_VALUE, *xv.name);
    block(xv.code);
  }
}

// Oracle and Sybase programs: one access section per "DB" record.
void VKS5::runDatabasePass() {
  lk().set(keyKind(JLGAB_KEY), "DB");
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    const std::string text = str(JLGAB_TEXT);
    if (isBlank(text.substr(0, 32))) continue;
    lk().set(TEMPLATE_LINE, "**G-ACC-##### FOR ?");
    lk().set(OPERAND_SLOT_1, text.substr(0, 32));
    lk().set(OPERAND_SLOT_2, text.substr(32, 34));
    call("VKRK5A        ");
    request(str(TEMPLATE_LINE).substr(0, 64));
    lk().set(GNAME_PREFIX, text.substr(0, 5));  // UNIT-NAME
    lk().set(JNAME_PREFIX, withClass(text.substr(0, 5), 'J'));
    lk().move(STATEMENT_TARGET, GNAME_PREFIX);
    request("SCG-ACC");
    lk().set(MEMBER_WORDS, lk().is(DATABASE_OPTION, "ORACLE.") ? "ORACLE" : "SYBASE");
    block("RD010");
    lk().clear(MEMBER_WORDS);
    // The qualifier belongs to this section only; left set, it would be
    // joined to the next section and perform names of the run.
    lk().clear(STATEMENT_TARGET);
  }
}

// --- the G-GET frame ---

bool VKS5::firstDesignRecord(std::string_view type) {
  setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), str(GNAME_PREFIX), type, 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

void VKS5::translateDesignGroup(std::string_view type) {
  if (firstDesignRecord(type)) translateRecords(type);
}

void VKS5::translateRecords(std::string_view type) {
  for (bool found = true; found;) {
    lk().set(DESIGN_GROUP_TYPE, type);
    lk().set(RECORD_SOURCE_CODE, 'D');
    lk().set(BLOCK_GENERATION_SW, 'D');  // DESIGN-LINE-SW-2
    call("VKVXZ         ");
    lk().set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
    found = lk().blank(JLGAD_FOUND_SW);
  }
}

void VKS5::writeReceiveSection() {
  if (beginReceive()) {
    readDesignOptions();
    writeErrorResets();
    if (lk().is(PROGRAM_STYLE, "SCRATCHPAD")) request("M TERMINAL-INPUT-AREA", "TOA");
    writeVerifyCounters();
    writeSegmentStart();
    receiveFields();
  }
  endReceive();
}

bool VKS5::beginReceive() {
  // The object's C prefix is its own before the first request that names it.
  lk().move(CNAME_PREFIX, GNAME_PREFIX);  // OBJECT-PREFIX := UNIT-NAME
  lk().clear(FAMILY_WORD_OFF_SW);
  lk().move(STATEMENT_TARGET, GNAME_PREFIX);
  request("SCG-GET");
  if (!tpKindIs("CICS") && !tpKindIs("IDMSDC")) request("MSJNAME-STATUS");

  // Designer lines before the receive: the set name is kept around them.
  if (firstDesignRecord("GB")) {
    request("M DMSXX-SET-NAME", "DMSXX-HOLD-SET-NAME");
    translateRecords("GB");
    request("M DMSXX-HOLD-SET-NAME", "DMSXX-SET-NAME");
  }

  if (!lk().blank(RC_CODE_1) || !lk().blank(RD_CODE_1)) {  // XV-PREFIX-1, -2
    lk().move(MISC_VALUE, RC_CODE_1);
    lk().move(MISC1_VALUE, RC_CODE_1);
    block("XV200");
  }

  const bool scratchpad = lk().is(PROGRAM_STYLE, "SCRATCHPAD");
  if (tpKindIs("CICS") && scratchpad) {
    lk().set(COMMENT_LINE, "SCRATCHPAD IN EFFECT");
    lk().set(COMMENT_STYLE, '2');
    lk().clear(STATEMENT_TARGET);
    call("VKT1A         ");
  } else {
    lk().move(STATEMENT_TARGET, fourMonitors() ? GNAME_PREFIX : JNAME_PREFIX);
    request("DOG-READ");
  }
  if (tpKindIs("ISPF")) {
    lk().move(STATEMENT_TARGET, GNAME_PREFIX);
    request("DOG-RESET");
    request("MZWNAME-ISPF-CPOS");
  }
  if (fourMonitors()) return true;

  request("M JNAME-STATUS", "GNAME-STATUS");
  const std::string kind = trimmed(str(ACCESS_KIND));
  if (oneOf(kind, {"SEQ", "CARD", "SEQSC", "SEQNC"}) && lk().is(PERIOD_OPTION, "PER")) {
    pend("IFGNAME-STATUS", "EQ!00!");
    pend("MSIT");
    pend("MSJNAME-STATUS");
    pend("EL");
    pend("IFGNAME-STATUS", "EQ!10!");
    flush();
    requestEnded("M !E !", "IT");
  }
  return false;
}

void VKS5::readDesignOptions() {
  lk().set(W_QUALIFY_OFF_SW, ' ');  // NAME-MODE-SW
  if (firstDesignRecord("LN") && (lk().is(JLGAD_TEXT, "YES") || lk().is(JLGAD_TEXT, "Y"))) {
    lk().set(W_QUALIFY_OFF_SW, 'X');
  }
  if (lk().is(TP_MONITOR_OPTION, "CICS. ")) {
    lk().set(HEX80_SW, ' ');  // DATAONLY-SW
    if (firstDesignRecord("T4") && lk().is(JLGAD_TEXT, "Y")) lk().set(HEX80_SW, 'X');
  }
  setFillCharacter();
}

void VKS5::setFillCharacter() {
  lk().set(FILL_CHARACTER, ' ');
  if (!firstDesignRecord("O7")) return;
  const std::string text = str(JLGAD_TEXT);
  if (lk().is(JLGAD_TEXT, "PT") || lk().is(JLGAD_TEXT, "NONE")) return;
  if (lk().is(JLGAD_TEXT, "NULL")) {
    lk().set(FILL_CHARACTER, '\0');
    return;
  }
  if (text.compare(0, 3, "HEX") == 0 && hexDigit(text[3]) >= 0 && hexDigit(text[4]) >= 0) {
    lk().set(FILL_CHARACTER, static_cast<char>(hexDigit(text[3]) * 16 + hexDigit(text[4])));
    return;
  }
  lk().set(FILL_CHARACTER, text[0] == '?' ? '`' : text[0]);
}

void VKS5::writeErrorResets() {
  pend("MSWNAME-TPXX-ANY-ERROR");
  pend("MSGNAME-PSEUDO-ERROR-FIELDS");
  flush();
  if (!tpKindIs("IMS")) return;
  pend("IFCNAME-STATUS", "= !NF!");
  pend("ORCNAME-STATUS", "= !E !");
  flush();
  requestEnded("GO900");
}

void VKS5::writeVerifyCounters() {
  if (tpKindIs("ISPF")) {
    pend("MZI");
    pend("MZWNAME-VERIFY-COUNT");
    flush();
  } else {
    request("MZL", "WNAME-VERIFY-COUNT");
    request("MZI", "K");
  }
  const bool spa = tpKindIs("IMS") && lk().ch(IMS_PSEUDO_SW) == 'X';  // SPA-SW
  lk().set(MEMBER_WORDS, lk().is(DATA_WORD_DIGITS, "000") ? "" : "DATA");
  if (spa) block("XP380");
  lk().set(MEMBER_WORDS, lk().ch(PFK_SW) == 'X' ? "PFK" : "");
  if (spa) block("XP381");
}

void VKS5::writeSegmentStart() {
  if (!tpKindIs("IMS") || segmentCount() < 2) return;
  request("N1CNAME-XMSG-IN");
  lk().set(SEGN_VALUE, str(CNAME_PREFIX) + "-SEG02");  // SEGMENT-NAME
  lk().set(TEMPLATE_LINE, "GOG-GET-%");
  lk().move(OPERAND_SLOT_1, SEGN_VALUE);
  endSentence();
}

void VKS5::endReceive() {
  lk().clear(MEMBER_WORDS);
  const std::string owner = str(CNAME_PREFIX) + "   ";
  bool matched = false;
  for (uint16_t n = 1; n <= kMessageFieldEntries; ++n) {
    if (str(PY_TABLE.entry(n, kMessageFieldEntry).part(31, 8)) != owner) continue;
    messageEntry_ = n;
    matched = true;
    break;
  }
  // Only the object's own entry is rewritten for the name register.
  if (matched && fourMonitors() && !lk().is(PROGRAM_STYLE, "SCRATCHPAD") &&
      lk().ch(W_QUALIFY_OFF_SW) == 'X') {
    const Field name = PY_TABLE.entry(messageEntry_, kMessageFieldEntry).part(1, 30);
    lk().move(RECORD_PREFIX, CNAME_PREFIX);  // NAME-REG-PREFIX
    lk().set(RECORD_NAME, str(name).substr(6, 24));
    lk().set(name, "A@@@@@");
  }
  writeEndStatements(messageEntry_, matched);

  if (tpKindIs("IMS")) request("PG900");
  translateDesignGroup("GA");

  if (oneOf(str(DESIGN_GROUP_TYPE), {"GA", "GB", "X3"})) lk().set(GENERATION_MODE, 'X');  // DESIGN-EXIT-SW
  const std::string accessKind = str(ACCESS_KIND);
  const std::string unit = str(GNAME_PREFIX);
  const char objectKind = lk().ch(ACCESS_TYPE_LETTER);
  call("VKT9          ");
  lk().clear(GENERATION_MODE);
  lk().clear(STATEMENT_TARGET);
  lk().set(ACCESS_KIND, accessKind);
  lk().set(GNAME_PREFIX, unit);
  lk().set(ACCESS_TYPE_LETTER, objectKind);
}

// The look-ahead code (OPERAND-AREA 1122) is the next line of whatever was
// translated last: a stored block of the previous section that ends with
// "ES" leaves "ES" there. The put of the message reads it to end its
// sentence, which would put the PERFORM Z1-EOJ after it outside the error
// test. These statements are VKS5's own and end their sentence where VKS5
// says: the code is kept aside while they are written.
void VKS5::writeEndStatements(uint32_t entry, bool matched) {
  const std::string lookAhead = str(NEXT_STATEMENT_CODE);
  lk().clear(NEXT_STATEMENT_CODE);
  writeEndRequests(entry, matched);
  lk().set(NEXT_STATEMENT_CODE, lookAhead);
}

void VKS5::writeEndRequests(uint32_t entry, bool matched) {
  const Field name = PY_TABLE.entry(std::max<uint32_t>(entry, 1), kMessageFieldEntry).part(1, 30);
  const bool valid = matched && !lk().blank(name);
  const std::string target = str(name);
  const bool option = !lk().blank(ERROR_MESSAGE_OPTION);
  const bool imsAccess = lk().ch(WS_COPY_SW) == 'X';  // IMS-ACCESS-SW

  if (tpKindIs("IMS")) {
    request("NSWNAME-TPXX-ANY-ERROR");
    if (segmentCount() >= 2) {
      if (valid && option) {
        setErrorFieldMessage(target);
        pend(str(STATEMENT_LINE));
        pend("H*" + target);
        flush();
      }
      writePtStep();
      if (!imsAccess) {
        requestEnded("DOZ1-EOJ");
        return;
      }
      lk().set(BASE_NAME_BLOCK, "!X!");
      lk().set(OPERAND_2, "CNAME-STATUS");
      call("VKV1          ");
    } else if (!imsAccess) {
      if (valid && option) {
        setErrorFieldMessage(target);
        pend(str(STATEMENT_LINE));
        pend("PTCNAME");
        flush();
      } else {
        request("PTCNAME");
      }
      requestEnded("DOZ1-EOJ");
      return;
    } else {
      if (valid && option) {
        setErrorFieldMessage(target);
        pend(str(STATEMENT_LINE));
      }
      pend("PTCNAME");
      pend("M !X!", "CNAME-STATUS");
      flush();
    }
    lk().set(TEMPLATE_LINE, "GOG-GET-%-EXIT");
    lk().set(OPERAND_SLOT_1, "CNAME");
    endSentence();
    return;
  }
  if (!fourMonitors() || lk().is(PROGRAM_STYLE, "SCRATCHPAD")) return;
  request("NSWNAME-TPXX-ANY-ERROR");
  if (valid) {
    setErrorFieldMessage(target);
    call("VKVXY         ");
  }
  request("PT" + str(GNAME_PREFIX), "DATA");
  requestEnded("DOZ1-EOJ");
}

// "PTCNAME" for the first segment, "PMCNAME" for each further one, with the
// look-ahead code kept out of the way.
void VKS5::writePtStep() {
  lk().move(PT_CODE_SAVE, NEXT_STATEMENT_CODE);
  lk().clear(NEXT_STATEMENT_CODE);
  request("PTCNAME");
  for (uint32_t s = 2; s <= segmentCount(); ++s) request("PMCNAME");
  lk().move(NEXT_STATEMENT_CODE, PT_CODE_SAVE);
}

}  // namespace vrx
