// ACCEPT STATUS ("AS"), the get and put message statements with their
// PERFORM of the get or put paragraph, the report PERFORM ("RP"), and the
// conversation and message statements handed to the message and TP
// statement generator VKVEX with the conversation fields it reads.
#include <algorithm>
#include <iterator>
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "translate/shared/file_statements.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

const Field SS_SWITCH = X4_FILE_ORDER_SW;

bool oneOf(const GenLinkage& r, const Field& f, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (r.is(f, w)) return true;
  return false;
}

}  // namespace

void VKT9::closeSpList() {
  lk().clear(SP_LIST_OPEN);
  lk().clear(SS_SWITCH);
}

// The MOVE of the status list (or SPACES) to DMSXX-ACCEPT-STATUSES.
void VKT9::moveStatusList() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_OPERAND_1)) {
    r.set(BASE_NAME_BLOCK, vkt9::kSpaces);
  } else {
    r.set(TEXT_WORK, r.text(STATEMENT_OPERAND_1));  // alias NAME-WORK
    r.set(ENCLOSE_PAIR, "\"\"");
    r.setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH: the whole work field
    call("VKRK4         ");
    r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, 45));
  }
  r.set(OPERAND_2, vkt9::kAcceptStatuses);
  call("VKV1          ");
}

VKT9::Go VKT9::acceptStatus() {
  const GenLinkage& r = lk();
  if (r.is(DATABASE_OPTION, "IDMS.")) {  // alias DATA-BASE-KIND
    moveStatusList();
    return Go::End;
  }
  moveText(statusListWork_, r.text(STATEMENT_OPERAND_1));
  bool list = true;
  for (std::size_t p = 3; p <= 27; p += 3)
    if (statusListWork_[p - 1] != '/' && statusListWork_[p - 1] != ' ') list = false;
  if (list) {
    moveStatusList();
    return Go::End;
  }
  sqlStatusMoves();
  return Go::On;
}

// One MOVE a listed code into DMSXX-DB2-ACCEPT-STATUS (signed codes) or
// DMSXX-ACCEPT-STATUS, as the statement generator writes them; the entry
// width (wider under ORACLE and SYBASE) is the routine's own choice.
void VKT9::sqlStatusMoves() { shared::acceptStatusList(*this); }

VKT9::Go VKT9::getPutMessage() {
  const GenLinkage& r = lk();
  const bool get = r.is(STATEMENT_CODE, "GT") || r.is(STATEMENT_CODE, "GM");
  call("VKVEX         ");
  if (get) {
    if (!r.is(GET_PUT_PERFORM_SW, "X")) return Go::End;
    r.set(GET_NAME_WORK, std::string(vkt9::kGetParagraph) + std::string(r.text(BASE_NAME_BLOCK).substr(0, 8)));
    r.move(BASE_NAME_BLOCK, GET_NAME_WORK);
    r.clear(OPERAND_2);
    call("VKV8          ");
    r.clear(GET_PUT_PERFORM_SW);
    return Go::End;
  }
  if (r.blank(GET_PUT_PERFORM_SW)) return Go::End;
  r.clear(GET_PUT_PERFORM_SW);
  r.clear(OPERAND_2);
  r.set(PUT_NAME_WORK, vkt9::kPutParagraph);
  r.move(PUT_NAME_WORK.part(16, 30), BASE_NAME_BLOCK.part(1, 30));
  r.move(TEXT_WORK, PUT_NAME_WORK.part(1, 150));
  call("VKRKX         ");
  r.move(BASE_NAME_BLOCK, TEXT_WORK.part(1, 45));
  call("VKV8          ");
  return Go::End;
}

VKT9::Go VKT9::reportPerform() {
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, vkt9::kReportParagraph);
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  r.move(BASE_NAME_BLOCK, TEMPLATE_LINE.part(1, 45));
  r.clear(OPERAND_2);
  call("VKV8          ");
  return Go::End;
}

VKT9::Go VKT9::conversationStart() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "RI")) {
    const Field option = CONVERSATION_VERB_OPTION.part(1, 10);
    if (r.blank(STATEMENT_OPERAND_2))
      r.set(option, vkt9::kDynamic);
    else
      r.move(option, STATEMENT_OPERAND_2.part(1, 10));
  }
  closeSpList();
  call("VKVEX         ");
  return Go::End;
}

VKT9::Go VKT9::appcVerb() {
  const GenLinkage& r = lk();
  if (!oneOf(r, STATEMENT_OPERAND_1, {"PREPARE", "ERROR", "ABEND", "SIGNAL", "CONFIRMATION"})) return Go::On;
  r.move(CONVERSATION_VERB_OPTION, STATEMENT_OPERAND_1.part(1, 20));
  r.move(CONVERSATION_OBJECT_SHORT, STATEMENT_OPERAND_2.part(1, 6));
  r.move(CONVERSATION_OBJECT_1, STATEMENT_OPERAND_2);
  closeSpList();
  call("VKVEX         ");
  return Go::End;
}

// Send and receive: with an option word the verb waits for the next
// statement, which completes it; the statement stays where it is.
VKT9::Go VKT9::sendReceive() {
  const GenLinkage& r = lk();
  r.move(CONVERSATION_CODE, STATEMENT_CODE);
  if (oneOf(r, STATEMENT_OPERAND_2, {"INVITE", "LAST", "CONFIRM", "WAITX"})) {
    r.move(CONVERSATION_VERB_OPTION.part(1, 10), STATEMENT_OPERAND_2.part(1, 10));
    conversationPending_ = 'X';
    closeSpList();
    return Go::Leave;
  }
  r.move(CONVERSATION_OBJECT_SHORT, STATEMENT_OPERAND_2.part(1, 6));
  r.move(CONVERSATION_OBJECT_1, STATEMENT_OPERAND_2);
  call("VKVEX         ");
  return Go::End;
}

VKT9::Go VKT9::conversationVerb() {
  const GenLinkage& r = lk();
  r.set(CONVERSATION_CODE, "CV");
  r.clear(CONVERSATION_VERB_OPTION);
  r.clear(CONVERSATION_OBJECT_1);
  r.clear(CONVERSATION_OBJECT_2);
  if (!r.blank(STATEMENT_OPERAND_2)) {
    r.move(CONVERSATION_ID, STATEMENT_OPERAND_1.part(1, 5));
    r.move(CONVERSATION_ID_FLAG, STATEMENT_OPERAND_2.part(1, 1));
    conversationPending_ = 'X';
    closeSpList();
    return Go::Leave;
  }
  call("VKVEX         ");
  return Go::End;
}

// "ET" ends a transaction in two ways. On a unit with an access section
// (a data base, a keyed, relational or conversation file) it is the access
// statement END TRANSACTION of the access generator; on anything else (a
// sequential file, a name of the design's own) it leaves the transaction
// state that "BT" enters, further down the table: the access generator
// has no statement for a file without an access method.
VKT9::Go VKT9::messageStatement() {
  if (lk().is(STATEMENT_CODE, "ET") && !unitWithAccessSection(lk().text(STATEMENT_OPERAND_1).substr(0, 8)))
    return Go::On;
  call("VKVEX         ");
  closeSpList();
  return Go::End;
}

// The unit's access kind (its P1 record under G, I, K or L) is one that
// has an access section: none of the plain file kinds. A name that is no
// unit has none. The JLJAD reading position is put back.
bool VKT9::unitWithAccessSection(std::string_view name) {
  const GenLinkage& r = lk();
  static constexpr std::string_view kPlainFileKinds[] = {"SEQ",     "TAPE",  "CARD",   "DSKET", "REMOTE",
                                                         "PRINTER", "TRANS", "DIRECT", "SEQSC", "SEQNC"};
  const std::string searchKey(r.text(JLGAD_KEY)), recordKey(r.text(JLGAD_RECORD_KEY));
  const char start = r.ch(JLGAD_START_SW);
  bool access = false;
  for (const char type : {'G', 'I', 'K', 'L'}) {
    setDesignKey(r, JLGAD_KEY, type, name, "P1", 0);
    r.set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    if (!r.blank(JLGAD_FOUND_SW) || r.text(keyOwner(JLGAD_RECORD_KEY)).substr(0, name.size()) != name ||
        r.ch(keyType(JLGAD_RECORD_KEY)) != type || !r.is(keyKind(JLGAD_RECORD_KEY), "P1"))
      continue;
    const std::string kind(trimRight(r.text(JLGAD_TEXT).substr(0, 7)));
    access = !kind.empty() && std::find(std::begin(kPlainFileKinds), std::end(kPlainFileKinds), kind) ==
                                  std::end(kPlainFileKinds);
    break;
  }
  r.set(JLGAD_KEY, recordKey);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_KEY, searchKey);
  r.set(JLGAD_START_SW, start);
  return access;
}

}  // namespace vrx
