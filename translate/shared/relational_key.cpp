#include "translate/shared/relational_key.h"

#include <string>

#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

void relationalKey(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  const std::string record(r.text(BASE_NAME_BLOCK.part(1, 30)));  // alias VERB-OPERAND-1
  const std::string key(r.text(OPERAND_2.part(1, 30)));           // alias VERB-OPERAND-2
  r.set(RL_OPERANDS, record + key);

  // "RELATIONAL - record (key)": the access comment's form, its fixed
  // marks between the slots, the blank runs squeezed to one. Built in the
  // work line with the whole word slot, which in the access comment's own
  // bytes would keep the end of the last access's function text.
  std::string comment(54, ' ');
  comment.replace(0, 10, "RELATIONAL");
  comment[21] = '-';
  comment.replace(23, 8, record.substr(0, 8));
  comment[32] = '(';
  comment.replace(33, 20, key.substr(0, 20));
  comment[53] = ')';
  r.set(TEXT_WORK, comment);  // alias NAME-WORK
  r.setNum(SQUEEZE_LIMIT, static_cast<long long>(comment.size()));
  host.callByName("VKRJX         ");
  boxedComment(host, r.text(TEXT_WORK.part(1, 62)));

  // The key of the last keyed access moved to the record's key, then the
  // lock on the key. Inside an open condition the sentence's period waits
  // for the lock: on the key move it would end the condition, and the
  // lock would run whatever the condition said.
  const std::string keyName = std::string(trimRight(r.text(OPERAND_1_COPY.part(1, 5)))) + "-KEY";
  constexpr uint32_t kEntry = 66;
  const Field queue = STATEMENT_QUEUE.part(1, kEntry);
  const std::string move = statementLine("MC", r.text(ACCESS_KEY_PREFIX), keyName);
  const std::string lock = "LK" + std::string(r.text(RL_OPERANDS));
  r.clear(STATEMENT_QUEUE);
  if (r.is(CONDITION_DEPTH, "00")) {  // alias IF-DEPTH
    r.set(queue.entry(1, kEntry), move);
    r.set(queue.entry(2, kEntry), lock);
    services.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
  } else {
    const char sentenceEnd = r.ch(SENTENCE_END);
    r.set(queue.entry(1, kEntry), move);
    r.clear(SENTENCE_END);
    services.emitQueue();
    r.set(queue.entry(1, kEntry), lock);
    r.set(SENTENCE_END, sentenceEnd);
    services.emitQueue();
  }
  closeStatementComment(host);
}

}  // namespace vrx::shared
