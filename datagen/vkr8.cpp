// VKR8's entry and main line: the once-per-run "B5" test, the three unit
// passes, and the program-wide members after them. Every call goes through
// the call step of GenProgram (CALL-PROGRAM): a non-blank function string
// moves into FUNCTION-CODE and is blanked, and the callee's return code is
// the one VKR8 hands back.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

void VKR8::run() {
  firstCallTest();
  lk().clear(VALUE_UNIT_LIST);
  multiRecordNames_.assign(122, ' ');
  if (lk().is(COMPANION_WRITTEN_SW, "X") && lk().is(TP_OPTION, "CICS.")) multipleRecordScan();
  lk().set(XREF_USAGE_WORD, "RECORD");

  lk().set(JLJAB_KEY_TYPE, "A2");
  unitPass();
  if (lk().is(JLLXY_RECORD_SW, "X")) {
    lk().set(XREF_NAME, "JLLXY");
    lk().set(XREF_KIND, '3');
    lk().set(DEPENDING_NAME_SW, 'X');
    expandMember("XP101", "VKX6");
  }
  lk().set(JLJAB_KEY_TYPE, "B2");
  unitPass();
  lk().set(JLJAB_KEY_TYPE, "C2");
  unitPass();

  lk().set(DOMAIN_WORK_MODE, ' ');
  // RD002 closes what RD001 opened, once per run: a later call (the frame
  // call) must not expand it a second time.
  if (relationalMemberState_ == 'N' &&
      (lk().is(DATABASE_OPTION, "ORACLE.") || lk().is(DATABASE_OPTION, "SYBASE."))) {
    relationalMemberState_ = 'D';
    expandMember("RD002", "VKX7");
  }
  // The screen companions of this call's passes count too.
  if (lk().is(COMPANION_WRITTEN_SW, "X") && lk().is(TP_OPTION, "CICS.")) writeHoldAreas();
  if (lk().is(CONVERSATION_OPTION, "SCRATCHPAD")) {
    lk().clear(EXTERNAL_SW);  // UNIT-MARK-SW
    return;
  }
  const bool ims = lk().is(TP_OPTION, "IMS.");
  // The RS option's message loop (G-ACC-IMS-DC) clears the screen work area
  // and receives each message into it, so an IMS program with that loop
  // needs the area even when no statement of its own gets a message.
  const bool messageLoop = lk().is(WS_COPY_SW, "X");  // IMS-ACCESS-SW
  if ((lk().is(COMPANION_WRITTEN_SW, "X") && ims && lk().blank(SCREEN_EXTRA_SW)) ||
      ((lk().is(IMS_SCREEN_SW, "X") || messageLoop) && ims))
    imsScreenWorkArea();
  printFileRecords();
  if (lk().is(DISPLAY_SET_RECORD_SW, "Y") && !lk().is(DISPLAY_OPTION, "%DISPLAY") && lk().blank(COMPANION_WRITTEN_SW))
    displaySet();
  lk().clear(UNIT_MARK_SW);
  if ((lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.")) &&
      lk().is(SSA_TABLE_USED_SW, "X"))  // PATH-AREA-SW
    pathAreas();
}

// The program's kind "M" record of type "B5", asked for on the first call
// of the run only.
void VKR8::firstCallTest() {
  if (firstCallSw_ != 'N') return;
  firstCallSw_ = 'Y';
  lk().set(JLJAD_KEY_KIND, 'M');
  lk().move(JLJAD_KEY_NAME, GEN_PROGRAM_NAME);
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(POSITION_CODE_GW, "B5");
  callVkio("G9X");
  b5OptionSw_ = lk().blank(JLGAD_FOUND_SW) ? 'Y' : 'N';
}

void VKR8::callVkio(std::string_view function) {
  std::string name = "VKIO    ";
  name += function;
  call(name);
}

void VKR8::expandMember(std::string_view id, std::string_view program) {
  lk().set(MEMBER_NAME, id);  // MEMBER-ID
  call(program);
}

VRX_PROGRAM(VKR8, VKR8);

}  // namespace vrx
