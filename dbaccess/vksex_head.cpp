// VKSEX's object prologue and section head: what the design says of the
// access object (record name, logical record, PCB number), then the
// section header, the blocks before the first access, the designer's start
// and end lines and the moves that name the data base.
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"
#include "platform/console/console.h"

namespace vrx {

namespace {
// An "R4" chain longer than this names itself in a circle.
constexpr int kChainLimit = 100;
}  // namespace

// Kind and name of the object's own design records.
void VKSEX::objectKey(std::string_view type) {
  setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), lk().text(XNAME_PREFIX), type, 0);
}

bool VKSEX::readFirst(std::string_view type) {
  lk().set(ATTRIBUTE_CODE, type);  // G9X-RECORD-TYPE
  callProgram("VKIO    G9X");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

bool VKSEX::readNext() {
  callProgram("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

void VKSEX::objectPrologue() {
  // FILE-NAME-WORK: the select name, else the record prefix.
  const std::string_view select = lk().text(SELECT_NAME);
  fileNameWork_ = isBlank(select) ? padded(lk().text(JNAME_PREFIX), 8) : std::string(select.substr(0, 8));
  recordTypes();

  const bool dliType = isDataBaseType("IMS.") || isDataBaseType("DL1.") || isDataBaseType("HLPI.") || hlpiSubtype();
  if (dliType && lk().ch(IDMS_SCHEMA_SW) == 'X' && lk().ch(IDMS_RECORD_SW) == 'X')  // DB-ACCESS-SW, DB-SECTION-SW
    lk().set(DISPLAY_SET_SW, 'X');                                                // DLI-OBJECT-SW

  if (firstObjectSw_ != 'X') {
    buildAlternateNames();
    firstObjectSw_ = 'X';
  }
  recordNameChain();

  if (isDataBaseType("IDMS.")) {
    objectKey("C1");
    lk().set(IDMS_SCHEMA_WORD, readFirst("C1") ? lk().text(JLGAD_TEXT).substr(0, 11) : std::string_view{});
  }

  objectKey("R2");
  if (lk().blank(SEGMENT_NAME_WORK)) lk().set(SEGMENT_NAME_WORK, lk().text(GNAME_PREFIX));
  lk().set(SEGMENT_PREFIX_WORD, lk().text(SEGMENT_NAME_WORK));
  if (readFirst("R2")) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    const std::string_view head = text.substr(0, 32);
    if (equalsPadded(head, "TABLE") || equalsPadded(head, "VIEW") || equalsPadded(head, "JOIN") ||
        equalsPadded(head, "ADHOC")) {
      lk().clear(LOGICAL_RECORD_SW);
    } else {
      lk().set(LOGICAL_RECORD_SW, text[32]);
      lk().set(RECORD_NAME_WORK, text.substr(0, 20));
    }
  }

  if (isDataBaseType("DL1.") || isDataBaseType("HLPI.") || hlpiSubtype()) pcbNumber();
}

// The object's record name: the "R4" record that names OBJECT-RECORD-NAME,
// followed from group to group until a record names its own group.
void VKSEX::recordNameChain() {
  std::string keyName = padded(lk().text(XNAME_PREFIX), 8);
  const auto find = [&](const std::string& name) {
    setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), name, "R4", 0);
    lk().set(JLGAD_START_SW, '1');
    while (readNext()) {
      lk().clear(OBJECT_RECORD_NAME);
      prefixTableLookup(lk().is(RNAME_PREFIX, lk().text(XNAME_PREFIX)));
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (text.substr(32, 5) == lk().text(OBJECT_RECORD_NAME) && isBlank(text.substr(37, 29))) return true;
    }
    return false;
  };
  if (!find(keyName)) {
    lk().set(R4_FOUND_SW, 'Y');
    lk().set(SEGMENT_NAME_WORK, lk().text(GNAME_PREFIX));
    return;
  }
  lk().set(R4_FOUND_SW, 'N');
  for (int hop = 0;; ++hop) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 8) == keyName && isBlank(text.substr(8, 24))) {
      lk().set(SEGMENT_NAME_WORK, keyName.substr(0, 5));
      lk().set(R4_FOUND_SW, 'Y');
      return;
    }
    if (hop == kChainLimit) {
      // A chain that comes back to a group would never end.
      console::display("     W  A  R  N  I  N  G");
      console::display("R4 RECORD CHAIN DOES NOT END - " + keyName);
      lk().set(COMMENT_LINE, "R4 RECORD CHAIN DOES NOT END - " + keyName);
      callProgram("VKT1A");
      lk().set(SEGMENT_NAME_WORK, keyName.substr(0, 5));
      return;
    }
    keyName = std::string(text.substr(0, 8));
    if (!find(keyName)) {
      lk().set(SEGMENT_NAME_WORK, keyName.substr(0, 5));
      return;
    }
  }
}

// The PCB number of a DL/I object: its segment prefix in the program's
// object lists and "R8" records.
void VKSEX::pcbNumber() {
  lk().move(SAVED_DESIGN_KEY, JLGAD_KEY);
  lk().move(SAVED_DESIGN_KEY_2, JLGAD_RECORD_KEY);
  lk().clear(SELECTION_FOUND_SW);
  for (std::string_view list : {"A2", "B2", "C2"}) {
    if (!lk().blank(SELECTION_FOUND_SW)) break;
    setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), list, 0);
    segmentOwnerLookup();
  }
  const std::string saved(lk().text(SAVED_DESIGN_KEY));
  restoreDesignKey(std::string(lk().text(SAVED_DESIGN_KEY_2)));
  lk().set(JLGAD_KEY, saved);

  lk().set(PCB_NUMBER_SW, ' ');
  lk().set(PCB_NUMBER, "00000");
  setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "R8", 0);
  lk().set(JLGAD_START_SW, '1');
  while (readNext()) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 5) != lk().text(SEGMENT_PREFIX_WORD) || !isBlank(text.substr(5, 27))) continue;
    lk().set(NUMBER_WORK, text.substr(32, 5));
    callProgram("VKR8IA");
    const std::string_view number = lk().text(NUMBER_WORK);
    // A number with inner blanks is no number.
    if (allDigits(number) && number > "00000") {
      lk().set(PCB_NUMBER_SW, 'X');
      lk().set(PCB_NUMBER, number);
    }
    break;
  }
  lk().set(JLGAD_KEY, saved);
}

bool VKSEX::sectionHead() {
  const bool appc = kind("APPC");
  lk().set(TEMPLATE_LINE, appc ? "G-ACC-APPC-#####" : "G-ACC-#####");
  lk().set(OPERAND_SLOT_1, lk().text(GNAME_PREFIX));
  callProgram("VKRK5");
  lk().set(PARA_PARENT, lk().text(TEMPLATE_LINE).substr(0, 25));  // SECTION-NAME-SAVE
  for (std::string_view errors : {"G-ACCESS-ERRORS", "G-ACC-ERRORS"}) {
    lk().set(BASE_NAME_BLOCK, errors);  // OPERAND-1
    callProgram("VKRSX");
  }

  lk().clear(INCLUDED_CODE_SW);
  for (std::string_view type : {"PR", "PW"}) {
    objectKey(type);
    if (readFirst(type)) {
      lk().set(INCLUDED_CODE_SW, 'X');
      callProgram("VKRIX");
    }
  }
  if (lk().ch(INCLUDED_CODE_SW) == 'X') {
    closeIncludedCode();
    return false;
  }

  lk().set(STATEMENT_TARGET, lk().text(GNAME_PREFIX));  // STATEMENT-QUALIFIER := UNIT-NAME
  statement("SC", appc ? "G-ACC-APPC" : "G-ACC");
  lk().set(MEMBER_NAME, tv() ? "XC203" : "XC200");  // GEN-REQUEST-CODE
  callProgram("VKX8");

  if (isDataBaseType("ORACLE.") || isDataBaseType("SYBASE.")) {
    objectKey("DB");
    if (readFirst("DB") && !isBlank(lk().text(JLGAD_TEXT).substr(0, 32))) {
      std::string level(lk().text(JLGAD_TEXT).substr(0, 5));
      lk().set(MISC_VALUE, level);  // OPEN-DIRECTION
      level[2] = 'J';
      lk().set(PROGRAM_PREFIX_COPY, level);  // LEVEL-SEGMENT
      lk().set(MISC1_VALUE, level);          // XV-WORD
      lk().clear(MEMBER_WORDS);
      block("RD011");
    }
  }
  if (tv()) {
    const bool online = lk().ch(TP_PROGRAM_SW) == 'X';
    if (online && lk().is(TP_MONITOR_OPTION, "CICS."))
      lk().set(MEMBER_WORDS, "CICS");
    else if (online && lk().is(TP_MONITOR_OPTION, "IMS."))
      lk().clear(MEMBER_WORDS);
    else if (isDataBaseType("SYBASE."))
      lk().set(MEMBER_WORDS, "SYBASE");
    else
      lk().set(MEMBER_WORDS, "TSO");
    block("XP244");
    lk().clear(MEMBER_WORDS);
  }

  designerLines("GB", "XT500", "110");
  designerLines("PB", "XT505", "120");

  lk().set(TEMPLATE_LINE, "M " + padded("!#####!", 30) + "  DMSXX-DATA-BASE");
  lk().set(STATEMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_LINE.len));
  lk().set(OPERAND_SLOT_1, lk().text(GNAME_PREFIX));
  callProgram("VKVXY");
  const std::string kindWord =
      std::string(1, lk().ch(QUOTE_OPEN)) + std::string(lk().text(ACCESS_KIND).substr(0, 2)) + lk().ch(QUOTE_CLOSE);
  statement("M ", kindWord, "  ", "DMSXX-DATA-BASE-TYPE");
  return true;
}

void VKSEX::block(std::string_view code) {
  lk().set(MEMBER_NAME, code);  // GEN-REQUEST-CODE
  callProgram("VKX7");
}

void VKSEX::statementBlock(std::string_view code, std::string_view what) {
  const long long linesBefore = lk().num(JLGAZ_LINE_COUNT);
  block(code);
  if (lk().num(JLGAZ_LINE_COUNT) == linesBefore)
    forcedError(std::string(what) + ": STORED BLOCK " + std::string(code) + " WRITES NO LINE");
}

// The designer's own lines of a group, behind a GO TO that passes over them
// and before their label.
void VKSEX::designerLines(std::string_view type, std::string_view blockCode, std::string_view label) {
  lk().clear(LABEL_PENDING_SW);
  objectKey(type);
  lk().set(JLGAD_START_SW, '1');
  while (readNext()) {
    if (lk().ch(LABEL_PENDING_SW) != 'X') {
      const std::string record(lk().text(JLGAD_RECORD));
      block(blockCode);
      lk().set(STATEMENT_LINE, "GO" + std::string(label));
      statementAndEnd();
      lk().set(LABEL_PENDING_SW, 'X');
      lk().set(JLGAD_RECORD, record);  // the line to hand on, whatever the blocks read
    }
    lk().set(DESIGN_GROUP_TYPE, type);
    lk().set(RECORD_SOURCE_CODE, 'D');  // RECORD-SOURCE
    callProgram("VKVXZ");
  }
  if (lk().ch(LABEL_PENDING_SW) == 'X') {
    lk().set(STATEMENT_LINE, "PG" + std::string(label));
    callProgram("VKVXY");
    lk().clear(LABEL_PENDING_SW);
  }
}

}  // namespace vrx
