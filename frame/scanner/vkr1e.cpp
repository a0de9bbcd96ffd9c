#include "frame/scanner/vkr1e.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "common/design_key.h"

namespace vrx {

VRX_PROGRAM(VKR1E, VKR1E);

namespace {
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The steps that act on some statement codes alone, and the codes each acts
// on: every statement passes the scan, and most codes concern none of them.
// A step passed over here would have done nothing for the code; each step
// still makes its own tests.
enum Step : std::uint16_t {
  kConversationFile = 1 << 0,  // conversationFileLookup
  kSsaPathItems = 1 << 1,      // ssaPathsAndSetSearches: SP, SS and continuation lines
  kImsMessages = 1 << 2,       // imsMessageStatements
  kFeatureQueue = 1 << 3,      // featureAndQueueStatements
  kMessageCForm = 1 << 4,      // messageBlockCForm
  kMessageForms = 1 << 5,      // messageForms
  kDeviceClass = 1 << 6,       // deviceClassAndFromLookup
  kStoreAccess = 1 << 7,       // storeAccessEntry
  kTableLookup = 1 << 8,       // tableLookupEntry
  kAccessCode = 1 << 9,        // accessEntry and storeAccessEntry: the access codes
  kFeatureCode = 1 << 10,      // featureSwitchesAndDateFormats: its statement kinds
  kNamingCode = 1 << 11,       // paragraphNames: sections, paragraphs, loops, titles (and the access codes)
};
struct StepCodes {
  Step step;
  std::string_view codes;  // two characters a code
};
constexpr StepCodes kStepCodes[] = {
    {kConversationFile, "PTGTFRCVUE"},
    {kSsaPathItems, "SPSS  "},
    {kImsMessages, "GTGMPTPMNT"},
    {kFeatureQueue, "CNASGXRQWQUQDQSQ"},
    {kMessageCForm, "PTPMPA"},
    {kMessageForms, "PTPMGT"},
    {kDeviceClass, "AKSKFD"},
    {kStoreAccess, "RL"},
    {kAccessCode, VKR1E::kAccessCodes},
    {kFeatureCode, "ACTMTNTZ?X1C1R1BDO"},
    {kNamingCode, "DO4 DWDUDI1 SCPGRPLTLU1CEMMDID+D-DTICBGTPTPMGMBTETED"},
    {kTableLookup, "LTLU"},
};
constexpr std::size_t codeIndex(char first, char second) {
  return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 | static_cast<unsigned char>(second);
}
constexpr bool wholeCodes() {
  for (const StepCodes& s : kStepCodes)
    if (s.codes.size() % 2 != 0) return false;
  return true;
}
static_assert(wholeCodes(), "each step's codes are two characters each");
constexpr std::array<std::uint16_t, 65536> kSteps = [] {
  std::array<std::uint16_t, 65536> steps{};
  for (const StepCodes& s : kStepCodes)
    for (std::size_t i = 0; i + 1 < s.codes.size(); i += 2) steps[codeIndex(s.codes[i], s.codes[i + 1])] |= s.step;
  return steps;
}();
}  // namespace

void VKR1E::mainLine() {
  returnCode_ = 0;
  heldAsked_ = false;
  // Whether the statement takes the steps every statement takes alone, as
  // the quiet test found it when nothing was settled after it.
  bool stepsOnly = false;
  if (SkimmedRecord* unsettled = frame::unsettledStatement) {
    frame::unsettledStatement = nullptr;
    if (!quietStatement(stepsOnly)) {
      unsettled->settle();
      stepsOnly = false;
    }
  }
  if (!stepsOnly) {
    if (moduleDigitCode()) return;
    stepsOnly = everyStatementStepsOnly();
  }
  const char* const codeAt = lk().bytes(STATEMENT_CODE).data();
  // Most statements: nothing then changes the code, and only the steps
  // every statement takes run, in their order.
  if (stepsOnly) {
    aroundMessageForms(false);
    highLevelQualification();
    featureSwitchesAndDateFormats(false);
    paragraphNames(false);
    if (digit(codeAt[0]) && digit(codeAt[1])) lk().set(RT_RECORD_SW, 'X');
    returnCode_ = 0;
    return;
  }
  // The steps the code in STATEMENT-CODE may need, asked before each step,
  // as a step may change the code (a conversation's renamed statements).
  const auto mayAct = [codeAt](std::uint16_t step) { return (kSteps[codeIndex(codeAt[0], codeAt[1])] & step) != 0; };
  if (mayAct(kConversationFile)) conversationFileLookup();
  if (!pendingConversation()) return;
  // Any other code only ends the continuation lines of an SP or SS.
  if (mayAct(kSsaPathItems) || pathContinuation_ == 'Y' || setSearchContinuation_ == 'Y') ssaPathsAndSetSearches();
  if (mayAct(kImsMessages)) imsMessageStatements();
  if (mayAct(kFeatureQueue)) featureAndQueueStatements();

  if (mayAct(kMessageCForm)) messageBlockCForm();
  aroundMessageForms(mayAct(kMessageForms));

  // An access entry is built for an access code, or for any code whose
  // operand 2 is "MESSAGE" or "NSA".
  const char op2First = lk().ch(STATEMENT_OPERAND_2);
  if ((mayAct(kAccessCode) || op2First == 'M' || op2First == 'N') && !accessEntry()) return;
  highLevelQualification();
  if (mayAct(kDeviceClass)) deviceClassAndFromLookup();
  if (mayAct(kStoreAccess | kAccessCode)) storeAccessEntry();
  if (mayAct(kTableLookup)) tableLookupEntry();
  featureSwitchesAndDateFormats(mayAct(kFeatureCode));
  paragraphNames(mayAct(kNamingCode | kAccessCode));
  const std::string_view code = lk().text(STATEMENT_CODE);
  if (digit(code[0]) && digit(code[1])) lk().set(RT_RECORD_SW, 'X');
  returnCode_ = 0;
}

// The message step (when `messageStep`) may replace operand 2: around
// it, the first 21 characters are kept in OPERAND-2-SAVE and come back,
// the rest blank, whatever it held before. Every statement's operand 2
// goes through this, whether the step runs or not.
void VKR1E::aroundMessageForms(bool messageStep) {
  moveApart(OPERAND_2_SAVE, STATEMENT_OPERAND_2.part(1, OPERAND_2_SAVE.len));
  if (messageStep) messageForms();
  moveApart(STATEMENT_OPERAND_2, OPERAND_2_SAVE);
}

// A statement the scan takes without calling a program or looking at
// JLJAB: a module's digit code, or a code no code-bound step concerns, with
// no conversation (APPC), no SSA path or set search continued, no
// "MESSAGE" or "NSA" operand 2, and a parent paragraph that is the name
// held (or above level 1, where none is built). What the steps then do
// depends on the statement and the common records alone.
bool VKR1E::quietStatement(bool& stepsOnly) const {
  if (moduleDigitCode()) return true;
  if (!everyStatementStepsOnly()) return false;
  stepsOnly = true;
  if (lk().num(LOOP_AUX_COUNT) > 1) return true;
  heldAsked_ = builtNameHeld(true);
  return heldAsked_;
}

// A code no code-bound step concerns, and none of the steps bound to no
// code to run: no conversation (APPC), no SSA path or set search
// continued, no "MESSAGE" or "NSA" operand 2.
bool VKR1E::everyStatementStepsOnly() const {
  const char* const codeAt = lk().bytes(STATEMENT_CODE).data();
  if (kSteps[codeIndex(codeAt[0], codeAt[1])] != 0 || appc()) return false;
  if (pathContinuation_ == 'Y' || setSearchContinuation_ == 'Y') return false;
  const char op2First = lk().ch(STATEMENT_OPERAND_2);
  return op2First != 'M' && op2First != 'N';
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
