// VKR1E: the statements of an APPC/CPI-C conversation. A file or partner
// whose P1 record says "APPC" is a conversation; its file statements are
// renamed (FR to HA, PT to PA, GT to GA) and each conversation access is
// entered in the access table with its verb, partner and conversation
// name, also when these stand on the continuation lines after it.
#include <array>

#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
const std::initializer_list<std::string_view> kPendingVerbs = {"INVITE", "LAST", "CONFIRM", "WAITX"};
}  // namespace

void VKR1E::conversationKind(std::string_view name, bool rename) {
  const LookedUp got = lookUpDesignRecord('K', name.substr(0, 8), "P1", false);
  if (!got.found || !equalsPadded(got.text, "APPC")) return;
  lk().set(ACCESS_KIND, got.text.substr(0, 7));  // ACCESS-KIND-WORD
  lk().set(APPC_SW, 'X');
  if (!rename) return;
  if (code() == "FR") lk().set(STATEMENT_CODE, "HA");
  if (code() == "PT") lk().set(STATEMENT_CODE, "PA");
  if (code() == "GT") lk().set(STATEMENT_CODE, "GA");
}

void VKR1E::conversationFileLookup() {
  if (codeIs("PT", "GT", "FR", "CV"))
    conversationKind(op1(8), true);
  else if (code() == "UE")
    conversationKind(op2(8), false);
}

// The entry of the statement that set a pending switch still stands in
// the work entry; this statement completes and stores it.
bool VKR1E::pendingConversation() {
  if (!appc()) return true;
  if (pendingVerb_) {
    pendingVerb_ = false;
    lk().set(ACCESS_ENTRY_TYPE, "DB");  // ACCESS-ENTRY-KIND
    if (lk().blank(STATEMENT_CODE)) {
      if (oneOfPadded(op1(), kPendingVerbs)) {
        lk().set(ACCESS_VERB_OPERAND, op1(15));
        lk().set(ACCESS_OBJECT, op2(20));
      } else {
        lk().set(ACCESS_OBJECT, op1(20));
      }
    }
    call("VKRRX");
  }
  if (pendingSend_) {
    pendingSend_ = false;
    lk().set(ACCESS_OBJECT, op1(20));
    if (equalsPadded(op2(), "RECEIVING")) {
      pendingReceive_ = true;
      return false;
    }
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    call("VKRRX");
  }
  if (pendingReceive_) {
    pendingReceive_ = false;
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    lk().set(ACCESS_QUAL_VALUE, op1(20));
    call("VKRRX");
  }
  return true;
}

// After the work entry's common fields are built; false ends the call.
bool VKR1E::conversationStatements() {
  if (code() == "UE" && appc()) {
    pendingVerb_ = false;
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    if (oneOfPadded(op1(), {"PREPARE", "ERROR", "ABEND", "SIGNAL", "CONFIRMATION"})) {
      lk().set(ACCESS_VERB_WORD, op1(15));
      lk().set(ACCESS_ENTRY_NAME, op2(5));  // ACCESS-NAME
      lk().set(CONVERSATION_VERB_NAME, op2(12));
    }
    return true;
  }
  if (codeIs("PA", "GA") && appc()) {
    if (oneOfPadded(op2(), kPendingVerbs)) {
      lk().set(ACCESS_VERB_WORD, op2(15));
      pendingVerb_ = true;
      return false;
    }
    if (isBlank(op2())) return true;
    lk().set(ACCESS_OBJECT, op2(20));
    lk().set(ACCESS_ENTRY_TYPE, "DB");
    call("VKRRX");
    return false;
  }
  if (code() == "CV" && appc()) {
    if (isBlank(op2())) {
      lk().set(ACCESS_ENTRY_TYPE, "DB");
      call("VKRRX");
      return false;
    }
    if (equalsPadded(op2(), "SENDING")) {
      pendingSend_ = true;
      return false;
    }
    if (equalsPadded(op2(), "RECEIVING")) {
      pendingReceive_ = true;
      return false;
    }
    return true;
  }
  if (code() == "SX") {
    lk().set(FILE_OPTION_SW, 'X');  // SX-RECORD-SW
    return false;
  }
  return true;
}

}  // namespace vrx
