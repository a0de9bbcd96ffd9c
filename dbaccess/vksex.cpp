// VKSEX main line: the object prologue and section head, the first-call
// logic, the loop over the access table and the close of the section; the
// choice of the statement kind of one access entry.
#include "dbaccess/vksex.h"

namespace vrx {

void VKSEX::run() {
  abort_ = false;
  objectPrologue();
  if (!sectionHead()) return;  // included code closed the section
  if (!tv()) firstCallLogic();
  statusResets();
  accessTableLoop();
}

bool VKSEX::isFileKind() const {
  for (std::string_view k : {"VI", "VS", "RR", "RS", "IR", "IS", "GS", "GI"})
    if (kind(k)) return true;
  return false;
}

bool VKSEX::chooseStatement(bool fromTestThree) {
  const std::string code = entryText(access_entry::kAccessCode);
  if (!fromTestThree) {
    const bool dli = isDataBaseType("DL1.") || isDataBaseType("HLPI.");
    if ((!isFileKind() && dli) || (hlpiSubtype() && !tv())) {
      const bool noMoves = code == "DK" ||
                           (code == "SK" && lk().ch(entryField(access_entry::kNsaSw)) != 'X') ||
                           lk().is(XP_OWNER_NAME, "NOSSA");  // SEGMENT-PCB-WORD
      if (!noMoves) dliKeyMoves();
      if (abort_) return false;  // a hierarchy error ended the call
      // KEY-OPTION := the segment word up to its "/".
      const std::string_view segment = lk().text(XP_OWNER_NAME);
      lk().set(OPERAND_2_SAVE, segment.substr(0, segment.find('/')));
    }
    if (isDataBaseType("IDMS.") && !isFileKind()) {
      if (!idmsVerb()) return false;
      clauseLines();
      return true;
    }
  }
  if (sqlEntry()) return sqlStatement();
  verbWords();
  if (kind("APPC")) {
    conversationVerb();
  } else if (isFileKind()) {
    fileAccess();
  } else {
    if (!dliWorkMoves()) return false;
    dliCall();  // the DL/I call or the EXEC DLI command, through the clause lines
  }
  return true;
}

bool VKSEX::sqlEntry() const {
  const bool sqlType = isDataBaseType("DB2.") || isDataBaseType("DLIDB2.") || isDataBaseType("HLPIDB2.") ||
                       isDataBaseType("ORACLE.") || isDataBaseType("SYBASE.");
  const bool sqlKind = lk().is(DATABASE_KIND, "DB2") || lk().is(DATABASE_KIND, "DLIDB2") ||
                       lk().is(DATABASE_KIND, "ORACLE") || lk().is(DATABASE_KIND, "SYBASE");
  return sqlType && sqlKind && (tv() || lk().is(ACCESS_KIND_WORD_2, "TV"));
}

// The first pass writes the cursor entries ("FN", "FA") and the codes
// without a statement ("CC", "CO"), and defers the others; the second pass
// writes the deferred ones. Decided before the entry's comment and test,
// so that a deferred entry leaves no test without its statement behind.
bool VKSEX::sqlEntryInThisPass() {
  if (!sqlEntry()) return true;
  const bool firstPassEntry = codeIs({"FN", "FA", "CC", "CO"});
  if (passFlag_ != '2' && !firstPassEntry) {
    passFlag_ = '1';
    return false;
  }
  return passFlag_ != '2' || !firstPassEntry;
}

bool VKSEX::repeatForNextPcb() {
  if (!isDataBaseType("IDMS.") && lk().num(PCB_NUMBER) > 0 && lk().ch(PCB_NUMBER_SW) == 'X') {
    const long long next = lk().num(PCB_SUBSCRIPT) + 1;
    if (next <= lk().num(PCB_NUMBER) && next <= 99) {
      lk().setNum(PCB_SUBSCRIPT, next);
      return true;
    }
  }
  lk().set(LINE_AREA_CODE, '2');  // INDENT-LEVEL
  return false;
}

VRX_PROGRAM(VKSEX, VKSEX);

}  // namespace vrx
