// VKV8: the PERFORM generator. From PREPARED-OPERAND-1 (the paragraph) and
// PREPARED-OPERAND-2 (blank, a repeat count, VARYING, TEST or the last
// paragraph of a THRU range) it writes one PERFORM line in fixed columns,
// squeezed by the put-line function. A PERFORM of X1-DISPLAY becomes the
// call of the display program when one is named; while the condition of an
// open DO loop is generated (DO-CONDITION-SWITCH "X") it writes a condition
// line instead. Called by name by the statement programs and by VKV1;
// returns the return code of the last program it called.
#include <algorithm>
#include <cctype>

#include "common/records.h"
#include "common/sentence_state.h"
#include "common/relation_words.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

// Columns of PERFORM-LINE (1-based, width).
const Field kVerbColumns = PERFORM_LINE.part(1, 7);
const Field kParagraphColumns = PERFORM_LINE.part(15, 31);
const Field kRelationColumns = PERFORM_LINE.part(46, 20);
const Field kCountColumns = PERFORM_LINE.part(66, 5);
const Field kTimesColumns = PERFORM_LINE.part(71, 5);
const Field kThruColumns = PERFORM_LINE.part(66, 36);
const Field kRightColumns = PERFORM_LINE.part(71, 31);
const Field kEndColumn = PERFORM_LINE.part(102, 1);

// One to three digits followed by a blank; a leading blank counts too.
bool isRepeatCount(std::string_view operand) {
  if (isBlank(operand)) return false;
  std::size_t k = 0;
  while (k < 3 && (std::isdigit(static_cast<unsigned char>(operand[k])) || (k == 0 && operand[k] == ' '))) ++k;
  return k >= 1 && operand[k] == ' ';
}

}  // namespace

class VKV8 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    if (r.is(DO_CONDITION_SW, "X")) {
      conditionLine();
      endOfStatement();
      return;
    }
    if (r.is(BASE_NAME_BLOCK, "X1-DISPLAY")) {
      if (!r.blank(JLKXX_PROGRAM)) {
        displayCall();
        return;
      }
      if (!r.is(JLKXX_CALL_COPY, "Y")) return;
    }
    r.setNum(PERFORM_COUNT, (r.num(PERFORM_COUNT) + 1) % 100000);
    pageControl();
    performLine();
    endOfStatement();
  }

 private:
  void put() { call("VKIO    PJLGAZ"); }
  void shiftIndent(int by) {
    const char c = lk().ch(LINE_AREA_CODE);
    const int level = (c >= '0' && c <= '9') ? c - '0' : 2;
    lk().set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level + by, 0, 9)));
  }

  // The display program is called by name in place of PERFORM X1-DISPLAY.
  void displayCall() {
    const GenLinkage& r = lk();
    const bool nested = !r.is(CONDITION_DEPTH, "00");
    if (nested) {
      r.move(SAVED_SENTENCE_END, SENTENCE_END);
      r.clear(SENTENCE_END);
    }
    r.set(OPERAND_SLOT_1, r.text(JLKXX_PROGRAM));
    r.set(TEMPLATE_LINE, "CALL !%! USING");
    call("VKRK5         ");
    put();
    r.set(INDENT_CAP_SW, 'X');
    shiftIndent(+1);
    r.set(TEMPLATE_LINE, "XX-DISPLAY-ALL");
    put();
    if (nested) {
      r.set(TEMPLATE_LINE, "JLKXX-OP-CODE");
      put();
      r.move(SENTENCE_END, SAVED_SENTENCE_END);
    } else {
      r.set(SENTENCE_END, '.');
      r.set(TEMPLATE_LINE, "JLKXX-OP-CODE.");
      put();
    }
    shiftIndent(-1);
  }

  void pageControl() {
    const GenLinkage& r = lk();
    if (r.blank(PAGE_CONTROL_SW) || !r.is(ACCESS_KIND, "TABLE") || r.text(BASE_NAME_BLOCK).substr(0, 3) != "W1-" ||
        !r.is(MESSAGE_PERFORM_SW, "X") || !r.is(OPERAND_1_COPY, "VRGWT"))
      return;
    r.set(TEMPLATE_LINE, "W1-PAGE-CONTROL-#####");
    r.set(OPERAND_SLOT_1, "GNAME");
    call("VKRK5         ");
    r.set(BASE_NAME_BLOCK, r.text(TEMPLATE_LINE).substr(0, 45));
  }

  void performLine() {
    const GenLinkage& r = lk();
    r.set(LINE_SOURCE_SW, 'J');
    r.set(FIRST_OPERAND_ONLY_SW, 'X');
    call("VKVXX         ");
    r.clear(PERFORM_LINE);
    r.set(kVerbColumns, "PERFORM");
    r.set(kParagraphColumns, r.text(BASE_NAME_BLOCK).substr(0, 31));

    const char savedEnd = r.ch(SENTENCE_END);
    if (r.num(EVALUATE_DEPTH) >= 1) r.clear(SENTENCE_END);
    if (r.is(MULTI_STATEMENT_SW, "X") && !r.is(CONDITION_DEPTH, "00")) {
      const std::string_view next = r.text(NEXT_STATEMENT_CODE);
      if (next == "SC" || next == "PG" || next == "ES" || next == "RT") r.set(SENTENCE_END, '.');
    }
    r.move(kEndColumn, SENTENCE_END);
    if (r.is(SENTENCE_END, ".")) {
      for (char& c : r.bytes(kParagraphColumns))
        if (c == '.') c = ' ';
    }

    const std::string_view second = r.text(OPERAND_2);
    if (isRepeatCount(second)) {
      r.set(kCountColumns, second.substr(0, 5));
      r.set(kTimesColumns, "TIMES");
    } else if (isBlank(second)) {
      // PERFORM paragraph
    } else if (r.is(OPERAND_2, "VARYING") || r.is(OPERAND_2, "TEST")) {
      r.set(kRightColumns, trimRight(second));
    } else {
      r.set(kThruColumns, "THRU " + std::string(second.substr(0, 31)));
    }
    writeLine();
    r.set(SENTENCE_END, savedEnd);
  }

  // The condition of an open DO: left operand, relation word, right operand.
  void conditionLine() {
    const GenLinkage& r = lk();
    r.clear(PERFORM_LINE);
    r.move(kEndColumn, DO_CONDITION_END);
    shiftIndent(+1);
    r.set(LINE_SOURCE_SW, 'J');
    r.set(kParagraphColumns, r.text(BASE_NAME_BLOCK).substr(0, 31));
    r.set(STATEMENT_LINE.part(33, 32), r.text(OPERAND_2).substr(0, 32));
    const std::string_view word = cobolRelation(r.text(STATEMENT_RELATION));
    if (!word.empty()) {
      r.set(kRelationColumns, word);
      r.move(OPERAND_2, CONDITION_OPERAND_2);
    }
    r.set(kRightColumns, r.text(OPERAND_2).substr(0, 31));
    writeLine();
    shiftIndent(-1);
  }

  void writeLine() {
    const GenLinkage& r = lk();
    r.set(TEXT_WORK, r.text(PERFORM_LINE));
    const long long savedLength = r.num(SQUEEZE_LIMIT);
    r.setNum(SQUEEZE_LIMIT, 102);
    put();
    r.setNum(SQUEEZE_LIMIT, savedLength);
  }

  void endOfStatement() { closeSentenceWhenEnded(lk()); }
};

VRX_PROGRAM(VKV8, VKV8);

}  // namespace vrx
