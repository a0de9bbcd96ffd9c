// Statements the generator writes from its own templates: the character-set
// conversion (C1, C3, C4), SET ... TO TRUE, CONTINUE, END-PERFORM, END-IF,
// NEXT SENTENCE, COMMIT, the ON phrase and the free COBOL line.
#include <string>

#include "common/records.h"
#include "translate/shared/convert.h"
#include "translate/shared/short_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field FREE_LINE_SWITCH = FAMILY_WORD_ONCE_SW;

}  // namespace

void StatementGenerator::put(std::string_view text) {
  lk().set(TEMPLATE_LINE, text);
  call("VKIO    PJLGAZ");
}

void StatementGenerator::putWith(std::string_view text, std::string_view slot1, std::string_view slot2) {
  const GenLinkage& r = lk();
  r.set(OPERAND_SLOT_1, slot1.substr(0, std::min<std::size_t>(slot1.size(), OPERAND_SLOT_1.len)));
  r.set(OPERAND_SLOT_2, slot2.substr(0, std::min<std::size_t>(slot2.size(), OPERAND_SLOT_2.len)));
  put(text);
}

// C1 (to ASCII), C3 (to EBCDIC), C4 (to upper-case EBCDIC): the item and
// its length go to the generated program's conversion routine and back.
void StatementGenerator::conversionStatement() {
  const GenLinkage& r = lk();
  const char kind = r.text(STATEMENT_CODE)[1];
  const std::string item(r.text(STATEMENT_OPERAND_1));
  r.set(OPERAND_SLOT_2, kind == '1' ? "ASCII" : kind == '3' ? "EBCDIC" : "UPPERCASE EBCDIC");
  r.set(TEMPLATE_LINE, "CONVERT % TO ?");
  r.set(OPERAND_SLOT_1, item);
  call("VKRK5A        ");
  r.set(COMMENT_LINE.part(1, 62), r.text(TEMPLATE_LINE).substr(0, 62));
  r.setNum(HELD_COMMENT_COUNT, 1);
  call("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  shared::conversionLines(*this);
}

void StatementGenerator::setTrueStatement() {
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, r.blank(SENTENCE_END) ? "SET % TO TRUE" : "SET % TO TRUE.");
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  call("VKIO    PJLGAZ");
}

void StatementGenerator::continueStatement() { put("CONTINUE"); }

void StatementGenerator::endPerformStatement() { scopeEnd("END-PERFORM"); }
void StatementGenerator::endIfStatement() { scopeEnd("END-IF"); }

// END-PERFORM and END-IF close one level of the open conditions.
void StatementGenerator::scopeEnd(std::string_view word) {
  const GenLinkage& r = lk();
  const long long depth = r.num(CONDITION_DEPTH);
  if (depth >= 1) {
    r.setNum(CONDITION_DEPTH, depth - 1);
    r.set(LINE_AREA_CODE, depth - 1 >= 6 ? '7' : static_cast<char>('0' + (depth - 1) % 10 + 2));
  }
  services_.setSentenceEnd();
  put(r.is(SENTENCE_END, ".") ? std::string(word) + "." : std::string(word));
}

void StatementGenerator::nextSentenceStatement() {
  services_.peekStatementEnd();
  const std::string next(services_.nextCodeWork.data(), 2);
  put(next == "ES" ? "NEXT SENTENCE." : "NEXT SENTENCE");
  if (next != "EL" && next != "E-" && next != "ES") call("VKVPX         ");
  services_.nextCodeWork = {' ', ' '};
}

void StatementGenerator::commitStatement() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_OPERAND_1))
    put(shared::commitTemplate(r));
  else
    putWith(shared::commitTemplate(r), r.text(STATEMENT_OPERAND_1));
}

// The ON line never carries the sentence end.
void StatementGenerator::onStatement() {
  if (shared::onStatementRefused(*this)) return;
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, "ON %");
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  const char sentenceEnd = r.ch(SENTENCE_END);
  r.clear(SENTENCE_END);
  call("VKIO    PJLGAZ");
  r.set(SENTENCE_END, sentenceEnd);
}

// "9X": the designer's COBOL text; when it should end the sentence inside
// an open condition and has no period of its own, a period line follows.
void StatementGenerator::freeLineStatement() {
  const GenLinkage& r = lk();
  r.set(FREE_LINE_SWITCH, 'Y');
  r.move(TEMPLATE_LINE, STATEMENT_LINE.part(3, 62));
  call("VKIO    PJLGAZ");
  if (!r.is(SENTENCE_END, ".") || r.is(CONDITION_DEPTH, "00")) return;
  if (!services_.lineEndsWithPeriod()) call("VKWXX         ");
}

}  // namespace vrx
