// The verb hand-over: the steps before the verb table (connector, WV list,
// extended operand), the verbs handed to their generators, and the
// one-line statements ON, SET ... TO TRUE, CONTINUE and the paragraph
// statement.
#include <string>

#include "common/records.h"
#include "translate/shared/continued_operands.h"
#include "translate/shared/short_statements.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

VKT9::Go VKT9::verbPreparation() {
  const GenLinkage& r = lk();
  r.move(STATEMENT_CODE_COPY, STATEMENT_CODE);  // alias VERB-STATEMENT-CODE
  const std::string code(r.text(STATEMENT_CODE));
  // The condition generator keeps its connector only across conditions.
  if ((code[0] != 'I' && code[0] != 'N') || codeMatches("IDICNCNTNYNRIYIRI\x9b", code))
    r.clear(CONDITION_CONTEXT);  // alias PREVIOUS-CONNECTOR
  // A WV statement and the lines that continue it reach no verb.
  if (code == "WV") r.set(WHERE_LIST_SW, 'X');  // alias WV-SWITCH
  if (r.is(WHERE_LIST_SW, "X") && !codeMatches("NDORWV  ", code)) r.clear(WHERE_LIST_SW);
  if (r.is(WHERE_LIST_SW, "X")) return Go::End;
  r.clear(STATEMENT_DONE_SW);                                        // alias EXTENDED-DONE-SWITCH
  if ((r.is(GENERATION_MODE, "X") || r.is(GENERATION_MODE, "Y")) &&  // alias EXTENDED-OPERAND-FLAG
      codeMatches("M IF+ - / X ORND/NP$+L-L/LXEA#O#", code)) {
    extendedOperandStep();
    if (!r.blank(STATEMENT_DONE_SW)) {
      r.clear(STATEMENT_DONE_SW);
      return Go::End;
    }
  }
  return Go::On;
}

// A statement whose operands go on in continuation lines is written whole
// (STATEMENT-DONE-SWITCH "X"); without one it goes on to its verb.
void VKT9::extendedOperandStep() {
  if (!ownLinesFollow_) shared::continuedOperandList(*this);
}

VKT9::Go VKT9::callVerb(std::string_view program) {
  call(padded(program, 14));
  return Go::End;
}

VKT9::Go VKT9::moveVerb() { return callVerb("VKV1"); }
VKT9::Go VKT9::editMoveVerb() { return callVerb("VKWVX"); }
VKT9::Go VKT9::addVerb() { return callVerb("VKV2"); }
VKT9::Go VKT9::subtractVerb() { return callVerb("VKV3"); }
VKT9::Go VKT9::multiplyVerb() { return callVerb("VKV4"); }
VKT9::Go VKT9::divideVerb() { return callVerb("VKV5"); }

// "O$": the ON line never carries the sentence end.
VKT9::Go VKT9::onStatement() {
  if (shared::onStatementRefused(*this)) return Go::End;
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, vkt9::kOn);
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  r.move(SAVED_SENTENCE_END, SENTENCE_END);
  r.clear(SENTENCE_END);
  call("VKIO    PJLGAZ");
  r.move(SENTENCE_END, SAVED_SENTENCE_END);
  return Go::End;
}

// "SE": the sentence end stands in the template.
VKT9::Go VKT9::setTrueStatement() {
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, r.blank(SENTENCE_END) ? vkt9::kSetTrue : vkt9::kSetTruePeriod);
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  call("VKIO    PJLGAZ");
  return Go::End;
}

VKT9::Go VKT9::continueStatement() {
  putTemplate(vkt9::kContinue);
  return Go::End;
}

VKT9::Go VKT9::paragraphStatement() {
  lk().move(PARAGRAPH_OPERAND, BASE_NAME_BLOCK.part(1, 30));
  call("VKT7          ");
  return Go::End;
}

}  // namespace vrx
