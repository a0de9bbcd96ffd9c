#include "frame/scanner/vkr1e.h"

#include <cctype>

#include "common/design_key.h"

namespace vrx {

VRX_PROGRAM(VKR1E, VKR1E);

namespace {
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void VKR1E::mainLine() {
  returnCode_ = 0;
  if (moduleDigitCode()) return;
  conversationFileLookup();
  if (!pendingConversation()) return;
  ssaPathsAndSetSearches();
  imsMessageStatements();
  featureAndQueueStatements();

  messageBlockCForm();
  // The message step may replace operand 2; its first 21 characters come
  // back and the rest is blank, whatever it held before.
  lk().set(OPERAND_2_SAVE, lk().text(STATEMENT_OPERAND_2).substr(0, OPERAND_2_SAVE.len));
  messageForms();
  lk().set(STATEMENT_OPERAND_2, lk().text(OPERAND_2_SAVE));

  if (!accessEntry()) return;
  highLevelQualification();
  deviceClassAndFromLookup();
  storeAccessEntry();
  tableLookupEntry();
  featureSwitchesAndDateFormats();
  paragraphNames();
  const std::string_view code = lk().text(STATEMENT_CODE);
  if (digit(code[0]) && digit(code[1])) lk().set(RT_RECORD_SW, 'X');
  returnCode_ = 0;
}

// A two-digit code among a module's X3 records concerns nothing here.
bool VKR1E::moduleDigitCode() const {
  const char type = lk().ch(keyType(JLGAD_KEY));
  const std::string_view code = lk().text(STATEMENT_CODE);
  return (type == 'G' || type == 'I' || type == 'K' || type == 'L') && lk().is(keyKind(JLGAD_KEY), "X3") &&
         digit(code[0]) && digit(code[1]);
}

VKR1E::LookedUp VKR1E::lookUpDesignRecord(char type, std::string_view name, std::string_view kind,
                                          bool clearOperand) {
  lk().set(LOOKUP_RECORD_KEY_SAVE, lk().text(JLGAD_RECORD_KEY));
  lk().set(LOOKUP_READ_KEY_SAVE, lk().text(JLGAD_KEY));
  const char startSw = lk().ch(JLGAD_START_SW);

  // Sequence zero starts the read at the group's first record.
  setDesignKey(lk(), JLGAD_KEY, type, name, kind, 0);
  lk().set(JLGAD_START_SW, '1');
  if (clearOperand) lk().clear(OPERAND_SLOT_1.part(1, 30));
  call("VKIO    GJLGAD");
  LookedUp got;
  got.found = lk().blank(JLGAD_FOUND_SW);
  got.kind = lk().text(keyKind(JLGAD_RECORD_KEY));
  got.text = lk().text(JLGAD_TEXT).substr(0, 66);

  // Reading the caller's record again leaves the file just after it.
  lk().set(JLGAD_KEY, lk().text(LOOKUP_RECORD_KEY_SAVE));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_KEY, lk().text(LOOKUP_READ_KEY_SAVE));
  lk().set(JLGAD_START_SW, startSw);
  return got;
}

}  // namespace vrx
