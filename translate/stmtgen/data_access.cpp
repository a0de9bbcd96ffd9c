// Data-base, checkpoint and conversation statements: the IMS checkpoint,
// restart and rollback, the search-key list of a DL/I access, the get and
// put of messages with the PERFORM of their paragraph, the conversation
// verbs (a verb with an option word waits for the line after it), and the
// access codes that the message and data-access generator VKVEX writes.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "common/text.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field PATH_CALL_SWITCH = SP_LIST_OPEN;
const Field SEARCH_KEY_SWITCH = X4_FILE_ORDER_SW;
const Field STATEMENT_KEY_LIST = STATUS_LIST;  // 15 entries of 9 (5 + 4)
const Field KEY_LIST_COUNT = COMMENT_LINE_INDEX;
const Field INDEX_SET_NAME = GROUP_NAME;
const Field CONVERSATION_OPTION_1 = CONVERSATION_VERB_OPTION.part(1, 10);
const Field CONVERSATION_OPTION_2 = CONVERSATION_VERB_OPTION.part(11, 10);
const Field CONVERSATION_DATA_CODE = CONVERSATION_OBJECT_SHORT;
const Field CONVERSATION_AREA_1 = CONVERSATION_OBJECT_1;
const Field CONVERSATION_AREA_2 = CONVERSATION_OBJECT_2;
const Field CONVERSE_FILE = CONVERSATION_ID;
const Field CONVERSE_DIRECTION = CONVERSATION_ID_FLAG;
constexpr uint32_t kKeyEntries = 15;
constexpr uint32_t kKeyEntryWidth = 9;

bool isOptionWord(std::string_view text) { return oneOfPadded(text, {"INVITE", "LAST", "CONFIRM", "WAIT"}); }

// The prepared fields of a verb kept while it waits for its next line.
const Field kVerbContext[] = {STATEMENT_LINE, BASE_NAME_BLOCK, OPERAND_2, OPERAND_1_COPY, OPERAND_2_COPY};

}  // namespace

// PT, GT and FR on a conversation partner (its P1 record names the product)
// become the conversation verbs PA, GA and HA. The reading position of
// JLJAD is put back.
void StatementGenerator::conversationVerbCheck() {
  const GenLinkage& r = lk();
  const std::string searchKey(r.text(JLGAD_KEY)), recordKey(r.text(JLGAD_RECORD_KEY));
  const char start = r.ch(JLGAD_START_SW);
  setDesignKey(r, JLGAD_KEY, 'K', r.text(STATEMENT_OPERAND_1).substr(0, 8), "P1", 0);
  r.clear(INDEX_SET_NAME);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  if (r.blank(JLGAD_FOUND_SW) && oneOfPadded(r.text(JLGAD_TEXT), {"APPC", "EHLLAPI", "CPI-C", "NPIPE"})) {
    const std::string_view code = r.text(STATEMENT_CODE);
    r.set(STATEMENT_CODE, code == "PT" ? "PA" : code == "GT" ? "GA" : "HA");
  }
  r.set(JLGAD_KEY, recordKey);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_KEY, searchKey);
  r.set(JLGAD_START_SW, start);
}

// The line after a waiting conversation verb. A blank-coded line gives
// the verb its options or areas; a line with a code has the verb generated
// with what it has, and is then generated itself (true: go on with it).
StatementGenerator::PendingLine StatementGenerator::pendingConversationLine() {
  const GenLinkage& r = lk();
  const bool coded = !r.blank(STATEMENT_CODE);
  if (r.is(CONVERSATION_CODE, "CV")) {
    if (coded) {
      generatePendingVerb(true);
      return PendingLine::GoOn;
    }
    if (r.blank(CONVERSATION_AREA_1)) {
      r.move(CONVERSATION_AREA_1, STATEMENT_OPERAND_1);
      if (!r.blank(STATEMENT_OPERAND_2)) return PendingLine::Wait;
    } else {
      r.move(CONVERSATION_AREA_2, STATEMENT_OPERAND_1);
    }
    generatePendingVerb(false);
    return PendingLine::Done;
  }
  if (coded) {
    r.clear(CONVERSATION_OPTION_2);
    r.clear(CONVERSATION_DATA_CODE);
    r.clear(CONVERSATION_AREA_1);
    r.clear(CONVERSATION_AREA_2);
    generatePendingVerb(true);
    return PendingLine::GoOn;
  }
  const Field& data = isOptionWord(r.text(STATEMENT_OPERAND_1)) ? STATEMENT_OPERAND_2 : STATEMENT_OPERAND_1;
  if (isOptionWord(r.text(STATEMENT_OPERAND_1)))
    r.move(CONVERSATION_OPTION_2, STATEMENT_OPERAND_1);
  else
    r.clear(CONVERSATION_OPTION_2);
  r.move(CONVERSATION_DATA_CODE, data);
  r.move(CONVERSATION_AREA_1, data);
  generatePendingVerb(false);
  return PendingLine::Done;
}

// The waiting verb through VKVEX, with the operands it was given; with
// `keepLine` the arriving line is put back afterwards, whole.
void StatementGenerator::generatePendingVerb(bool keepLine) {
  const GenLinkage& r = lk();
  const std::string arriving(r.text(STATEMENT_LINE));
  for (std::size_t n = 0; n < std::size(kVerbContext); ++n) r.set(kVerbContext[n], pendingVerbContext_[n]);
  r.move(STATEMENT_CODE, CONVERSATION_CODE);
  conversationPending_ = ' ';
  call("VKVEX         ");
  if (keepLine) r.set(STATEMENT_LINE, arriving);
}

void StatementGenerator::waitForNextLine() {
  const GenLinkage& r = lk();
  for (std::size_t n = 0; n < std::size(kVerbContext); ++n) pendingVerbContext_[n] = r.text(kVerbContext[n]);
  conversationPending_ = 'X';
  r.clear(PATH_CALL_SWITCH);
  r.clear(SEARCH_KEY_SWITCH);
  leaveWithoutEnd_ = true;
}

void StatementGenerator::conversationStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "RI" || code == "CG") {
    if (code == "RI") {
      if (r.blank(STATEMENT_OPERAND_2))
        r.set(CONVERSATION_OPTION_1, "DYNAMIC");
      else
        r.move(CONVERSATION_OPTION_1, STATEMENT_OPERAND_2);
    }
    r.clear(PATH_CALL_SWITCH);
    r.clear(SEARCH_KEY_SWITCH);
    call("VKVEX         ");
    return;
  }
  if (code == "UE") {
    if (!oneOfPadded(r.text(STATEMENT_OPERAND_1), {"PREPARE", "ERROR", "ABEND", "SIGNAL", "CONFIRMATION"})) {
      services_.statementNotGenerated();  // no verb of that name
      return;
    }
    r.move(CONVERSATION_VERB_OPTION, STATEMENT_OPERAND_1);
    r.move(CONVERSATION_DATA_CODE, STATEMENT_OPERAND_2);
    r.move(CONVERSATION_AREA_1, STATEMENT_OPERAND_2);
    r.clear(PATH_CALL_SWITCH);
    r.clear(SEARCH_KEY_SWITCH);
    call("VKVEX         ");
    return;
  }
  r.set(CONVERSATION_CODE, code);
  if (code == "CV") {
    r.clear(CONVERSATION_VERB_OPTION);
    r.clear(CONVERSATION_AREA_1);
    r.clear(CONVERSATION_AREA_2);
    if (!r.blank(STATEMENT_OPERAND_2)) {
      r.move(CONVERSE_FILE, STATEMENT_OPERAND_1);
      r.move(CONVERSE_DIRECTION, STATEMENT_OPERAND_2);
      waitForNextLine();
      return;
    }
    call("VKVEX         ");
    return;
  }
  if (isOptionWord(r.text(STATEMENT_OPERAND_2))) {
    r.move(CONVERSATION_OPTION_1, STATEMENT_OPERAND_2);
    waitForNextLine();
    return;
  }
  r.move(CONVERSATION_DATA_CODE, STATEMENT_OPERAND_2);
  r.move(CONVERSATION_AREA_1, STATEMENT_OPERAND_2);
  call("VKVEX         ");
}

// GT, GM, PT, PM: the get or put, and the PERFORM of the object's get or
// put paragraph when VKVEX asks for it.
void StatementGenerator::getPutMessage() {
  const GenLinkage& r = lk();
  const bool get = r.is(STATEMENT_CODE, "GT") || r.is(STATEMENT_CODE, "GM");
  const std::string object(trimRight(r.text(OPERAND_1_COPY)));
  call("VKVEX         ");
  if (get) {
    if (!r.is(GET_PUT_PERFORM_SW, "X")) return;
    r.set(BASE_NAME_BLOCK, "G-GET-" + object.substr(0, std::min<std::size_t>(8, object.size())));
  } else {
    if (r.blank(GET_PUT_PERFORM_SW)) return;
    r.set(TEXT_WORK, "G-PUT-" + object);
    call("VKRKX         ");
    r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, 45));
  }
  r.clear(GET_PUT_PERFORM_SW);
  r.clear(OPERAND_2);
  callProgram("VKV8");
}

// The access codes: VKVEX; the path call and the developer's search keys
// belong to this statement only.
void StatementGenerator::accessStatement() {
  call("VKVEX         ");
  lk().clear(PATH_CALL_SWITCH);
  lk().clear(SEARCH_KEY_SWITCH);
}

// 1C, 1R, 1B under IMS: the PERFORM of the program's checkpoint, restart
// or rollback routine.
void StatementGenerator::imsCheckpoint() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "1C")) {
    r.set(BASE_NAME_BLOCK, "X9-CHECKPOINT");
    r.clear(OPERAND_2);
    callProgram("VKV8");
    return;
  }
  generateComposed(r.is(STATEMENT_CODE, "1R") ? "DOX9-RESTART" : "DOX9-ROLLBACK");
}

// SP begins the search-key list of the access that follows; each
// blank-coded line after it adds an entry, fifteen at most. Nothing is
// written.
void StatementGenerator::searchKeyList() {
  const GenLinkage& r = lk();
  r.set(PATH_CALL_SWITCH, 'X');
  spListSwitch_ = 'Y';
  r.setNum(KEY_LIST_COUNT, 1);
  r.clear(STATEMENT_KEY_LIST);
  searchKeyEntryAt(1);
}

void StatementGenerator::searchKeyEntry() {
  const GenLinkage& r = lk();
  const long long n = r.num(KEY_LIST_COUNT) + 1;
  r.setNum(KEY_LIST_COUNT, n);
  if (n <= kKeyEntries) searchKeyEntryAt(static_cast<uint32_t>(n));
}

void StatementGenerator::searchKeyEntryAt(uint32_t n) {
  const GenLinkage& r = lk();
  const Field entry = STATEMENT_KEY_LIST.part(1, kKeyEntryWidth).entry(n, kKeyEntryWidth);
  r.move(entry.part(1, 5), OPERAND_1_COPY.part(1, 5));
  r.move(entry.part(6, 4), OPERAND_2_COPY.part(1, 4));
}

}  // namespace vrx
