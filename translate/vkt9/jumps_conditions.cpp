// The statements of the dispatch's second half that close the scopes of
// a sentence (END-PERFORM, END-IF, the section end), end it early (NEXT
// SENTENCE), jump (GO TO and the loop jumps) and hand condition lines to
// the condition generator.
#include <string>

#include "common/records.h"
#include "translate/shared/key_conditions.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

// "U$" and "E-": one scope fewer, the indentation after it, and the line
// with the period when the sentence ends here.
VKT9::Go VKT9::scopeTerminator() {
  const GenLinkage& r = lk();
  const bool endIf = r.is(STATEMENT_CODE, "E-");
  const long long level = r.num(CONDITION_DEPTH);  // alias NESTING-LEVEL
  if (endIf || level >= 1) {
    // An unsigned two-digit field: "00" less one is "01".
    const long long lower = level >= 1 ? level - 1 : 1;
    r.setNum(CONDITION_DEPTH, lower);
    r.set(LINE_AREA_CODE, static_cast<char>(lower >= 6 ? '7' : '0' + lower % 10 + 2));  // alias INDENT-LEVEL
  }
  services_.setSentenceEnd();  // alias SET-TERMINATOR-PERIOD
  const bool period = r.is(SENTENCE_END, ".");
  if (endIf)
    putTemplate(period ? vkt9::kEndIfPeriod : vkt9::kEndIf);
  else
    putTemplate(period ? vkt9::kEndPerformPeriod : vkt9::kEndPerform);
  return Go::End;
}

// "ES": the condition state of the section is given up.
VKT9::Go VKT9::sectionEnd() {
  const GenLinkage& r = lk();
  r.clear(CONDITION_HOLD_LINE);
  r.clear(CONDITION_CONTEXT);  // alias PREVIOUS-CONNECTOR
  return Go::End;
}

// "PS": NEXT SENTENCE, with the period before the end of the group, and
// the ELSE of the true branch unless the design writes its own.
VKT9::Go VKT9::nextSentence() {
  services_.peekStatementEnd();                                   // alias LOOK-AHEAD-NEXT-SENTENCE
  const std::string following(services_.nextCodeWork.data(), 2);  // alias FOLLOWING-STATEMENT-CODE
  putTemplate(following == "ES" ? vkt9::kNextSentencePeriod : vkt9::kNextSentenceLine);
  if (following != "EL" && following != "E-" && following != "ES") call("VKVPX         ");
  services_.nextCodeWork = {' ', ' '};
  return Go::End;
}

// "GO": the target as the operand names it; VKV7 qualifies a short one by
// the paragraph name.
VKT9::Go VKT9::goTo() {
  const GenLinkage& r = lk();
  r.move(PARAGRAPH_OPERAND, BASE_NAME_BLOCK.part(1, 30));  // alias VERB-OPERAND-1
  call("VKV7          ");
  return Go::End;
}

// "XL" to the end of the innermost loop, "XT" to the paragraph's EXIT.
VKT9::Go VKT9::loopJump() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "XL")) {
    r.set(PARAGRAPH_OPERAND, vkt9::kJumpEnd);
    r.set(LOOP_JUMP_SWITCH, 'R');
  } else {
    r.set(PARAGRAPH_OPERAND, vkt9::kExit);
  }
  call("VKV7          ");
  return Go::End;
}

// "SL": to the START of a loop whose label differs from the innermost one
// in character 9 (from operand 1) and characters 11-13 (from operand 2).
VKT9::Go VKT9::loopStartJump() {
  const GenLinkage& r = lk();
  r.move(SAVED_LOOP_LABEL, LOOP_LABEL);
  // Without an open label there is nothing to patch: VKV7 reports the jump.
  if (!r.blank(LOOP_LABEL)) {
    r.move(LOOP_LABEL.part(9, 1), BASE_NAME_BLOCK.part(1, 1));
    r.move(LOOP_LABEL.part(11, 3), OPERAND_2.part(1, 3));  // alias VERB-OPERAND-2
  }
  r.set(PARAGRAPH_OPERAND, vkt9::kJumpStart);
  r.set(LOOP_JUMP_SWITCH, 'R');
  call("VKV7          ");
  r.move(LOOP_LABEL, SAVED_LOOP_LABEL.part(1, 13));
  return Go::End;
}

// "IF", "P$": a condition never ends the sentence.
VKT9::Go VKT9::condition() {
  lk().clear(SENTENCE_END);
  attentionKeyConversion();
  call("VKVAX         ");
  return Go::End;
}

// "OR", "ND", "A#", "O#": a connector without a subject tests IT.
VKT9::Go VKT9::connector() {
  const GenLinkage& r = lk();
  if (r.blank(BASE_NAME_BLOCK)) r.set(BASE_NAME_BLOCK, "IT");
  attentionKeyConversion();
  call("VKVAX         ");
  return Go::End;
}

// An attention-key subject becomes the TP monitor's test, as in the
// statement generator.
void VKT9::attentionKeyConversion() { shared::keyCondition(*this); }

}  // namespace vrx
