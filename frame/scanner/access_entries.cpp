// VKR1E: the access work entry of each access statement, its look-ups
// (the IDMS logical record, the FROM line of a sequential read, the PCB
// name line of a DL/I FD) and its entry in the access table (VKRRX).
#include <algorithm>
#include <array>
#include <bitset>

#include "common/design_key.h"
#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
constexpr std::array<std::string_view, 14> kIdmsOptionWords = {
    "POINTER", "GET", "DBKEY", "CURR", "EMPTY", "NOTEMPTY", "MEM", "NOTMEM", "PERMANEN",
    "SELECTIV", "ALL", "SEQ", "EXCLUSIV", "FINDCURR"};
bool messageOrNsa(std::string_view operand) {
  return equalsPadded(operand, "MESSAGE") || equalsPadded(operand, "NSA");
}
}  // namespace

bool VKR1E::accessCode(std::string_view code) {
  if (code.size() != 2) return false;
  // A set of the two-character codes: every statement is tested several
  // times over.
  static const std::bitset<65536> codes = [] {
    std::bitset<65536> set;
    for (std::size_t i = 0; i < kAccessCodes.size(); i += 2)
      set.set(static_cast<unsigned char>(kAccessCodes[i]) << 8 | static_cast<unsigned char>(kAccessCodes[i + 1]));
    return set;
  }();
  return codes.test(static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]));
}
bool VKR1E::storedAccessCode(std::string_view code) { return code != "CV" && accessCode(code); }
bool VKR1E::paragraphAccessCode(std::string_view code) {
  return code != "SO" && code != "SX" && storedAccessCode(code);
}

bool VKR1E::accessEntry() {
  if (!accessCode(code()) && !messageOrNsa(op2())) return true;
  lk().set(XNAME_PREFIX, op1(5));  // GNAME-SAVE
  call("VKRGX4");
  lk().clear(ACCESS_ENTRY);

  if (hlpiDataBase() && equalsPadded(op1(), lk().text(HLPI_QUAL_FIELD)) &&
      equalsPadded(op2(), lk().text(HLPI_QUAL_VALUE))) {
    lk().move(ACCESS_QUAL_OPERATOR, HLPI_QUAL_OPERATOR);
    lk().move(ACCESS_QUAL_FIELD, HLPI_QUAL_FIELD);
    lk().move(ACCESS_QUAL_VALUE, HLPI_QUAL_VALUE);
    lk().clear(HLPI_QUAL_OPERATOR);
    lk().clear(HLPI_QUAL_FIELD);
    lk().clear(HLPI_QUAL_VALUE);
  }
  lk().set(ACCESS_ENTRY_KIND, code());     // ACCESS-FUNCTION
  lk().set(ACCESS_ENTRY_NAME, op1(5));     // ACCESS-NAME
  lk().set(RECORD_USE_TEXT, op1());
  lk().set(ACCESS_SOURCE_KEY, lk().text(JLGAB_RECORD_KEY));

  if (!conversationStatements()) return false;

  const std::string kind(lk().text(ACCESS_KIND));  // ACCESS-KIND-WORD
  lk().set(ACCESS_OBJECT, op2(20));
  lk().set(ACCESS_ENTRY_TYPE, "DB");  // ACCESS-ENTRY-KIND
  lk().set(ACCESS_KIND_CODE, kind.substr(0, 2));
  if (!lk().blank(SCAN_PENDING_CODE) && lk().text(SCAN_PENDING_OWNER) == lk().text(SCAN_RECORD_NAME))
    lk().move(ACCESS_PCB_CODE, SCAN_PENDING_CODE);
  if (equalsPadded(kind, "TV") || equalsPadded(kind, "MS") || equalsPadded(kind, "DE")) {
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    lk().set(ACCESS_KIND_CODE, "DB");
  }
  if (lk().ch(SP_LIST_OPEN) == 'X') lk().move(ACCESS_SOURCE_KEY, SSA_PATH_KEY);  // SSA-PATH-SW
  if (equalsPadded(kind, "TABLE") || equalsPadded(kind, "LINKT")) {
    lk().set(ACCESS_ENTRY_TYPE, "TB");
    lk().move(ACCESS_OPTION_WORD, PICTURE_CODE_WORK);  // DATE-FORMAT: the table name
  } else {
    lk().clear(ACCESS_OPTION_WORD);
  }
  lk().set(ACCESS_SSA_SW, lk().ch(SP_LIST_OPEN));
  lk().set(ACCESS_SET_SEARCH_SW, lk().ch(X4_FILE_ORDER_SW));  // SET-SEARCH-SW
  lk().clear(ACCESS_ORIGIN);
  lk().setNum(ACCESS_SET_SEARCH_COUNT, 0);
  if (!lk().blank(SP_LIST_OPEN) || !lk().blank(X4_FILE_ORDER_SW)) {
    lk().set(ACCESS_ORIGIN, std::string(lk().text(SCAN_RECORD_TYPE)) + std::string(lk().text(SCAN_RECORD_NAME)) +
                                std::string(lk().text(SCAN_RECORD_SEQ_4)));
    lk().setNum(ACCESS_SET_SEARCH_COUNT, lk().num(SET_SEARCH_COUNT));
  }
  const std::string_view optionWord = lk().text(RECORD_USE_TEXT).substr(8, 8);
  if (equalsPadded(optionWord, "NO")) lk().set(ACCESS_OPTION_WORD, optionWord);
  if (idms())
    for (std::string_view w : kIdmsOptionWords)
      if (equalsPadded(optionWord, w)) lk().set(ACCESS_OPTION_WORD, optionWord);

  logicalRecordLookUp();
  if (idms() && logicalRecord_ == 'L') {
    lk().move(SCAN_IDMS_RECORD_SEQ, SCAN_RECORD_SEQ_5);
    lk().move(ACCESS_ORIGIN_TYPE, SCAN_RECORD_TYPE);
    lk().move(SCAN_IDMS_RECORD_NAME, SCAN_RECORD_NAME);
    lk().set(ACCESS_ORIGIN,
             std::string(lk().text(SCAN_IDMS_RECORD_NAME)) + std::string(lk().text(SCAN_IDMS_RECORD_SEQ)));
  }
  if (idms() && codeIs("FX", "LX", "GX")) {
    call("VKRGX5");
    lk().move(ACCESS_RECORD_NAME, GROUP_NAME);  // IDMS-RECORD-RESULT
  }
  return true;
}

void VKR1E::logicalRecordLookUp() {
  const LookedUp got = lookUpDesignRecord('L', op1(8), "R2", false);
  if (got.found && got.kind == "R2" && got.text[32] == 'L' && isBlank(std::string_view(got.text).substr(33))) {
    lk().set(LOGICAL_RECORD_USED_SW, 'X');  // LOGICAL-RECORD-SW
    logicalRecord_ = 'L';
  } else {
    logicalRecord_ = ' ';
  }
}

// The line after an AK or SK of a sequential or indexed file may name the
// record it reads FROM.
void VKR1E::fromLineLookUp() {
  lk().set(LOOKUP_RECORD_KEY_SAVE, lk().text(JLGAD_RECORD_KEY));
  lk().set(LOOKUP_READ_KEY_SAVE, lk().text(JLGAD_KEY));
  const char startSw = lk().ch(JLGAD_START_SW);
  lk().set(JLGAD_KEY, lk().text(JLGAB_RECORD_KEY));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  const std::string_view text = lk().text(JLGAD_TEXT);
  if (lk().blank(JLGAD_FOUND_SW) && isBlank(text.substr(0, 2)) && equalsPadded(text.substr(2, 30), "FROM") &&
      !isBlank(text.substr(32, 34))) {
    lk().set(FROM_RECORD_SW, 'X');
    lk().set(ACCESS_RECORD_NAME, text.substr(32, 30));
  }
  lk().set(JLGAD_KEY, lk().text(LOOKUP_RECORD_KEY_SAVE));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_KEY, lk().text(LOOKUP_READ_KEY_SAVE));
  lk().set(JLGAD_START_SW, startSw);
}

void VKR1E::deviceClassAndFromLookup() {
  // Only AK and SK look for a FROM line: the kind is tested for them alone.
  if (codeIs("AK", "SK")) {
    const std::string_view kind = lk().text(ACCESS_KIND);  // ACCESS-KIND-WORD
    bool sequentialOrIndexed = false;
    for (std::string_view k : {"SEQ", "TAPE", "CARD", "DSKET", "PM", "IN", "IS", "IW", "ID", "RR", "RS", "VI", "VS"})
      if (equalsPadded(kind, k)) sequentialOrIndexed = true;
    if (sequentialOrIndexed) fromLineLookUp();
  }

  if (lk().is(DATABASE_OPTION, "DL1.") && lk().ch(FSA_SW) == 'X' && code() == "FD") {  // DB-LINK-MS-SW
    call("VKIO    GJLGAB");
    if (lk().blank(JLGAB_STATUS) && lk().blank(JLGAB_TEXT.part(1, 2))) {  // JLJAB-FILE-STATUS
      lk().clear(JLGAB_FOUND_SW);                                          // JLGAB-END-SW
      lk().set(FILE_RECORD_NAME, lk().text(JLGAB_TEXT.part(3, 30)));     // DLI-PCB-NAME-WORD
      lk().set(Field{ACCESS_VERB_WORD.rec, ACCESS_VERB_WORD.off, 30, Enc::Text}, lk().text(JLGAB_TEXT.part(3, 30)));
    }
  }
}

void VKR1E::storeAccessEntry() {
  if (storedAccessCode(code()) && !messageOrNsa(op2())) {
    lk().clear(SP_LIST_OPEN);      // SSA-PATH-SW
    lk().clear(X4_FILE_ORDER_SW);  // SET-SEARCH-SW
    if (codeIs("GT", "GM") && !lk().is(ACCESS_KIND, "TABLE"))
      lk().set(ACCESS_ENTRY_KIND, "FN");  // ACCESS-FUNCTION
    else if (codeIs("PT", "PM"))
      lk().set(ACCESS_ENTRY_KIND, "AK");
    else if (code() == "FA" && lk().is(ACCESS_KIND, "TV"))
      lk().set(ACCESS_ENTRY_KIND, "FN");
    call("VKRRX");
  }
  if (code() == "RL") {
    lk().set(ACCESS_ENTRY_KIND, "LK");
    lk().set(ACCESS_ENTRY_NAME, op1(5));
    lk().set(ACCESS_OBJECT, op2(20));
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    call("VKRRX");
  }
}

// LT and LU read the general table TBGMB by its key: their statements
// hand the access generator "FK TBGMB". The table's access section takes
// that read as it takes a designer's own FK; without it the section reads
// nothing and leaves the status of a found entry. A table the design does
// not describe (a data-base or file unit without its access kind) gets no
// entry.
void VKR1E::tableLookupEntry() {
  if (!codeIs("LT", "LU")) return;
  const auto described = [this](char type) {
    const LookedUp table = lookUpDesignRecord(type, "TBGMB", "P1", false);
    return table.found && table.kind == "P1";
  };
  if (!described('L') && !described('G')) return;
  const std::string line(lk().text(STATEMENT_LINE));
  lk().set(STATEMENT_LINE, "FKTBGMB");
  if (accessEntry()) storeAccessEntry();
  lk().set(STATEMENT_LINE, line);
}

}  // namespace vrx
