// Conversation verbs: PUT, GET and FREE of a conversation partner (an item
// whose K/P1 design record names APPC, EHLLAPI, CPI-C or NPIPE) become the
// conversation forms "PA", "GA", "HA"; and a conversation verb that waits
// for its continuation line is completed by the statement that arrives.
#include <cstring>
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field LOOKUP_NAME_WORK{Rec::Operand, 3387, 30, Enc::Text};

Field sequenceOf(const Field& key) { return Field{key.rec, key.off + 11, 3, Enc::Packed}; }

bool isWaitWord(const GenLinkage& r, const Field& f) {
  for (std::string_view w : {"INVITE", "LAST", "CONFIRM", "WAITX"})
    if (r.is(f, w)) return true;
  return false;
}
}  // namespace

VKT9::Go VKT9::conversationRecoding() {
  const GenLinkage& r = lk();
  const std::string keptKey(r.text(JLGAD_RECORD_KEY)), keptRequest(r.text(JLGAD_KEY));
  const char keptFirst = r.ch(JLGAD_START_SW);
  r.set(JLGAD_KEY.part(1, 1), 'K');
  r.move(JLGAD_KEY.part(2, 8), STATEMENT_OPERAND_1.part(1, 8));
  r.set(JLGAD_KEY.part(10, 2), "P1");
  r.setNum(sequenceOf(JLGAD_KEY), 0);
  r.set(JLGAD_START_SW, '1');
  r.clear(LOOKUP_NAME_WORK);
  call("VKIO    GJLGAD");
  bool partner = false;
  if (r.blank(JLGAD_FOUND_SW))
    for (std::string_view kind : {"APPC", "EHLLAPI", "CPI-C", "NPIPE"})
      if (r.is(JLGAD_TEXT, kind)) partner = true;
  // The record that was current before the look-up is read again.
  r.set(JLGAD_KEY, keptKey);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_KEY, keptRequest);
  r.set(JLGAD_START_SW, keptFirst);
  if (partner) {
    const std::string code(r.text(STATEMENT_CODE));
    r.set(STATEMENT_CODE, code == "FR" ? "HA" : code == "PT" ? "PA" : "GA");
  }
  return Go::On;
}

// The waiting verb handed to VKVEX with what it has, the arriving
// statement kept aside whole and given back to go on down the main line.
void VKT9::completeWithoutLine(bool cv) {
  const GenLinkage& r = lk();
  const std::string saved(r.text(STATEMENT_LINE));  // alias SAVED-STATEMENT
  r.clear(STATEMENT_LINE);
  conversationPending_ = ' ';
  if (cv) {
    r.move(STATEMENT_OPERAND_1, CONVERSATION_ID);
  } else {
    r.clear(CONVERSATION_VERB_OPTION.part(11, 10));
    r.clear(CONVERSATION_OBJECT_SHORT);
    r.clear(CONVERSATION_OBJECT_1);
  }
  r.move(STATEMENT_CODE, CONVERSATION_CODE);
  call("VKVEX         ");
  r.set(STATEMENT_LINE, saved);
}

VKT9::Go VKT9::conversationCompletion() {
  const GenLinkage& r = lk();
  if (conversationPending_ != 'X') return Go::On;
  const bool cv = r.is(CONVERSATION_CODE, "CV");
  // A statement with a code is no continuation line: the verb is complete
  // with what it has and the statement is translated as it stands.
  if (!r.blank(STATEMENT_CODE)) {
    completeWithoutLine(cv);
    return Go::On;
  }
  if (cv) {
    if (r.blank(CONVERSATION_OBJECT_1)) {
      r.move(CONVERSATION_OBJECT_1, STATEMENT_OPERAND_1);
      if (!r.blank(STATEMENT_OPERAND_2)) return Go::Leave;  // a further line follows
    } else {
      r.move(CONVERSATION_OBJECT_2, STATEMENT_OPERAND_1);
    }
    conversationPending_ = ' ';
    r.move(STATEMENT_OPERAND_1, CONVERSATION_ID);
    r.move(STATEMENT_CODE, CONVERSATION_CODE);
    call("VKVEX         ");
    return Go::End;
  }
  r.move(STATEMENT_CODE, CONVERSATION_CODE);
  conversationPending_ = ' ';
  const Field object = isWaitWord(r, STATEMENT_OPERAND_1) ? STATEMENT_OPERAND_2 : STATEMENT_OPERAND_1;
  if (isWaitWord(r, STATEMENT_OPERAND_1))
    r.move(CONVERSATION_VERB_OPTION.part(11, 10), STATEMENT_OPERAND_1.part(1, 10));
  else
    r.clear(CONVERSATION_VERB_OPTION.part(11, 10));
  r.move(CONVERSATION_OBJECT_SHORT, object.part(1, 6));
  r.move(CONVERSATION_OBJECT_1, object);
  call("VKVEX         ");
  return Go::End;
}

}  // namespace vrx
