// VKV2: the ADD generator. Writes the COBOL ADD for the statement codes "+"
// (ADD source TO target), "+R" (ROUNDED), "+L" (ADD LENGTH OF) and "+M"
// (ADD LENGTH OF ... ROUNDED) from PREPARED-OPERAND-1 and -2, in the fixed
// columns of the MOVE generator, squeezed by the put-line function (mode
// "J"). Under COBOL II the statement is closed with END-ADD, and a look
// ahead in the design statements decides whether END-ADD ends the
// sentence. Counts ADD-STATEMENT-COUNT. Returns the return code of the last
// program it called.
#include <string>

#include "common/records.h"
#include "common/sentence_state.h"
#include "platform/loader/gen_program.h"
#include "verbs/verb_steps.h"

namespace vrx {

namespace {

// Columns of VERB-LINE (1-based, width).
const Field kVerb = VERB_LINE.part(1, 10);
const Field kSource = VERB_LINE.part(11, 31);
const Field kTo = VERB_LINE.part(42, 10);
const Field kTarget = VERB_LINE.part(52, 31);
const Field kRounded = VERB_LINE.part(83, 16);
const Field kEnd = VERB_LINE.part(99, 1);
// Columns of LENGTH-STATEMENT-LINE.
const Field kLengthHead = LENGTH_STATEMENT_LINE.part(1, 20);
const Field kLengthSource = LENGTH_STATEMENT_LINE.part(21, 30);
const Field kLengthTo = LENGTH_STATEMENT_LINE.part(51, 6);
const Field kLengthTarget = LENGTH_STATEMENT_LINE.part(57, 30);
const Field kLengthRounded = LENGTH_STATEMENT_LINE.part(87, 8);

constexpr Field kRoundedPhrase = PICTURE_CODE_WORK;  // ROUNDED-PHRASE
constexpr Field kSentenceEnds = KEEP_PERIODS_SW;     // SENTENCE-ENDS-SWITCH
constexpr Field kStatementSource = RECORD_SOURCE_CODE;
constexpr Field kReadCode = JLGAD_TEXT.part(1, 2);  // statement code of the JLJAD record read
// A look-ahead walks the statements of one sentence; no design holds more.
constexpr long kLookAheadLimit = 100000;

bool endsTheSentence(std::string_view code) {
  return code == "ES" || code == "SC" || code == "PG" || code == "EA";
}
// Comment lines, blank lines and further plain ADDs are passed over.
bool passedOver(std::string_view code) {
  return code == "  " || code == "**" || code == " *" || code == "* " || code == "+ " || code == "EE" ||
         code == "EZ";
}

}  // namespace

class VKV2 final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (!r.blank(SUBSCRIPT_2) && r.text(OPERAND_2).substr(0, 5) != "TBTXX")
      joinSubscript(SUBSCRIPT_2, OPERAND_2);
    const std::string_view source = r.text(BASE_NAME_BLOCK);
    if (!r.blank(SUBSCRIPT_1) && source.substr(0, 5) != "TBTXX" && (source[5] == '-' || source[5] == '@'))
      joinSubscript(SUBSCRIPT_1, BASE_NAME_BLOCK);
    r.setNum(ADD_COUNT, (r.num(ADD_COUNT) + 1) % 100000);
    call("VKVXX         ");
    const bool cobol2 = r.is(DIALECT_OPTION, "COBOL-II.");
    if (r.is(STATEMENT_CODE, "+L") || r.is(STATEMENT_CODE, "+M")) {
      r.clear(LENGTH_STATEMENT_LINE);
      r.set(kLengthHead, "ADD LENGTH OF");
      r.set(kLengthSource, r.text(BASE_NAME_BLOCK).substr(0, 30));
      r.set(kLengthTo, " TO");
      r.set(kLengthTarget, r.text(OPERAND_2).substr(0, 30));
      if (r.is(STATEMENT_CODE, "+M")) r.set(kLengthRounded, " ROUNDED");
      writeLine(r.text(LENGTH_STATEMENT_LINE));
    } else {
      r.clear(VERB_LINE);
      r.set(kVerb, "ADD");
      r.set(kSource, r.text(BASE_NAME_BLOCK).substr(0, 31));
      r.set(kTo, "TO");
      r.set(kRoundedPhrase, r.is(STATEMENT_CODE, "+R") ? " ROUNDED" : "");
      if (r.num(FIELD_NAME_LENGTH) >= 43) {
        writeLine(r.text(VERB_LINE));
        r.clear(VERB_LINE);
        r.set(kVerb, "~~~~");
        r.set(kSource, r.text(OPERAND_2).substr(0, 31));
      } else {
        r.set(kTarget, r.text(OPERAND_2).substr(0, 31));
      }
      r.set(kRounded, r.text(kRoundedPhrase));
      r.set(kEnd, cobol2 ? ' ' : r.ch(SENTENCE_END));
      writeLine(r.text(VERB_LINE));
    }
    if (cobol2) endAdd();
    closeSentenceWhenEnded(r);
  }

 private:
  void endAdd() {
    const GenLinkage& r = lk();
    const bool nested = !r.is(CONDITION_DEPTH, "00");
    const bool ends = !r.blank(SENTENCE_END);
    std::string line = !nested && ends ? "END-ADD." : "END-ADD";
    if (!r.is(kStatementSource, "T")) {
      lookAhead();
      if (r.is(kSentenceEnds, "Y")) {
        line = nested ? "END-ADD" : "END-ADD.";
        r.clear(kSentenceEnds);
      }
    }
    r.set(TEMPLATE_LINE, line);
    call("VKIO    PJLGAZ");
    if (nested && ends) {
      r.set(LINE_AREA_CODE, '2');
      r.set(TEMPLATE_LINE, "END-IF.");
      call("VKIO    PJLGAZ");
    }
  }

  // Whether the next statement that is neither a comment nor a plain ADD
  // ends the sentence (or the design statements end).
  void lookAhead() {
    const GenLinkage& r = lk();
    if (endsTheSentence(r.text(STATEMENT_CODE))) {
      r.set(kSentenceEnds, 'Y');
      return;
    }
    r.clear(kSentenceEnds);
    call("VKV0B         ");
    for (long reads = 0; r.blank(JLGAD_FOUND_SW) && passedOver(r.text(kReadCode)) &&
                         withinBound(reads, kLookAheadLimit, "RECORDS READ", JLGAD_RECORD_KEY);
         ++reads) {
      call("VKV0C         ");
      if (endsTheSentence(r.text(kReadCode)) || r.is(JLGAD_RESULT, "E ") || !r.blank(JLGAD_FOUND_SW))
        r.set(kSentenceEnds, 'Y');
    }
    call("VKV0D         ");
  }

  void writeLine(std::string_view text) {
    lk().set(TEXT_WORK, text);
    lk().set(LINE_SOURCE_SW, 'J');
    call("VKIO    PJLGAZ");
  }
};

VRX_PROGRAM(VKV2, VKV2);

}  // namespace vrx
