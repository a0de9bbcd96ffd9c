// VKV7: the GO TO generator. Writes GO TO to a full paragraph name, to a
// paragraph of the current section given by its short number or "START"
// (the section name, a hyphen and the number), or, in the loop-jump mode,
// to the innermost loop's label with the word given (with no label open,
// a forced error). The line has its
// blanks removed by the put-line function, so the target's parts join;
// inside an open EVALUATE it carries no period. Called by name by the
// statement programs; returns the return code of the last program it
// called.
#include "common/records.h"
#include "common/sentence_state.h"
#include "verbs/verb_steps.h"

namespace vrx {

namespace {

// Columns of PERFORM-LINE (1-based, width).
const Field kVerb = PERFORM_LINE.part(1, 6);
const Field kTargetName = PERFORM_LINE.part(15, 30);
const Field kPattern = PERFORM_LINE.part(15, 13);
const Field kHyphen = PERFORM_LINE.part(46, 1);
const Field kTargetWord = PERFORM_LINE.part(66, 5);
const Field kEnd = PERFORM_LINE.part(102, 1);
const Field kTarget = PARAGRAPH_OPERAND;  // alias GO-TO-TARGET
const Field kSection = PARAGRAPH_NAME;    // alias SECTION-NAME

}  // namespace

class VKV7 final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (r.is(LOOP_JUMP_SWITCH, "R") && r.blank(LOOP_LABEL)) {
      // The loop jumps (XL, SL) go to a label of the report lines' loops;
      // outside them no label is open, and "GO TO -END" is no name.
      const std::string word(trimRight(r.text(kTarget).substr(0, 5)));
      r.clear(LOOP_JUMP_SWITCH);
      r.clear(kTarget);
      forcedError("GO TO " + word + ": NO LOOP LABEL IS OPEN");
      return;
    }
    r.setNum(GO_COUNT, (r.num(GO_COUNT) + 1) % 100000);  // alias GO-TO-STATEMENT-COUNT
    r.set(LINE_SOURCE_SW, 'K');                          // alias PUT-LINE-MODE
    r.set(FIRST_OPERAND_ONLY_SW, 'X');
    call("VKVXX         ");

    r.clear(PERFORM_LINE);
    r.set(kVerb, "GO~TO~");
    const std::string_view word = r.text(kTarget).substr(0, 5);
    if (r.is(LOOP_JUMP_SWITCH, "R")) {  // alias GO-TO-MODE
      r.clear(LOOP_JUMP_SWITCH);
      r.set(kPattern, r.text(LOOP_LABEL));  // alias GO-TO-PATTERN
      r.set(kHyphen, "-");
      r.set(kTargetWord, word);
    } else if (r.text(kTarget)[4] != ' ' && !r.is(kTarget, "START")) {
      r.move(kTargetName, kTarget);
    } else {
      r.move(kTargetName, kSection);
      r.set(kHyphen, "-");
      r.set(kTargetWord, word);
    }

    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    if (r.num(EVALUATE_DEPTH) >= 1) r.clear(SENTENCE_END);
    r.move(kEnd, SENTENCE_END);
    r.set(TEXT_WORK, r.text(PERFORM_LINE));
    put();
    r.move(SENTENCE_END, SAVED_SENTENCE_END);
    r.clear(kTarget);
    closeSentenceWhenEnded(r);
  }
};

VRX_PROGRAM(VKV7, VKV7);

}  // namespace vrx
