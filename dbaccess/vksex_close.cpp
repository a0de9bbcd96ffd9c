// VKSEX's close of the access section: the system-routine blocks that fit
// the TP monitor, the data base and the file organisation, the designer's
// error-routine and exit-routine lines, the unit's remaining statements
// (VKT9) and the reset of the PCB number.
#include <string>

#include "dbaccess/vksex.h"

namespace vrx {

void VKSEX::closeSection() {
  const bool onlineSw = online();
  if (tv() && onlineSw && monitor("CICS.")) {
    lk().set(MEMBER_WORDS, "CICS");
    block("XP344");
  } else if (tv() && onlineSw && monitor("IMS.")) {
    lk().clear(MEMBER_WORDS);
    block("XP344");
  } else if (isDataBaseType("SYBASE.")) {
    lk().set(MEMBER_WORDS, "SYBASE");
    block("XP344");
  } else if (tv()) {
    lk().set(MEMBER_WORDS, "TSO");
    block("XP344");
  }
  lk().clear(MEMBER_WORDS);

  unitRunCodeLookup();
  const long long index = lk().num(TABLE_INDEX);
  lk().clear(JLGAT_CURRENT_4);  // UNIT-RUN-CODE
  if (index > 0) lk().set(JLGAT_CURRENT_4, lk().text(FILE_OPTION_TABLE.part((index - 1) * 7 + 6, 2)));
  if (notRunSw_ == 'X') lk().set(MEMBER_WORDS, "NOTRUN");

  const bool vsam = kind("VS") || kind("VI") || kind("RS") || kind("RR");
  const bool indexed = vsam || kind("IS") || kind("IR");
  block(kind("APPC") ? "XP908" : indexed ? "XP507" : "XP505");
  lk().clear(MEMBER_WORDS);

  lk().set(MISC2_VALUE,  // BLOCK-TEXT-1
           lk().blank(RECORD_AREA_NAME) ? lk().text(GNAME_PREFIX) : lk().text(RECORD_AREA_NAME));
  if (vsam) lk().set(GEN_REQUEST_WORD_2, "VSAM");
  if (kind("VI") && lk().is(VSAM_INDEX_WORD, "NO")) lk().set(MEMBER_WORDS, "VINO");
  if (indexed) {
    if (onlineSw && !monitor("ISPF.")) {
      block("XP881");
    } else {
      lk().set(MEMBER_WORDS, lk().text(GEN_REQUEST_WORD_2));
      lk().clear(GEN_REQUEST_WORD_2);
      block("XP882");
    }
    lk().clear(MEMBER_WORDS);
  }
  recordTypeMoves();

  designerLines("GA", "XT500", "950");
  designerLines("PA", "XT505", "990");

  lk().clear(MEMBER_WORDS);
  if (!kind("APPC")) {
    lk().set(JLGAT_CURRENT_2, kind("VS") && onlineSw ? "VS" : "OTHER");  // GEN-REQUEST-WORD-3
    block("XP893");
    lk().clear(MEMBER_WORDS);
    lk().clear(GEN_REQUEST_WORD_2);
    lk().clear(JLGAT_CURRENT_2);
  }
  closeIncludedCode();
}

// The end every section shares, also that of a section of included code:
// the unit's remaining statements and the reset of the PCB number.
void VKSEX::closeIncludedCode() {
  callProgram("VKT9");
  lk().set(PCB_NUMBER_SW, ' ');
  lk().set(PCB_NUMBER, "00000");
}

}  // namespace vrx
