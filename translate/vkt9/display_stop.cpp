// DISPLAY and STOP ("DB") and the routine display ("DS"): a DISPLAY line,
// optionally UPON a device, a STOP line, or the operator message block
// "XT300"; the routine display moves the operand to XX-DISPLAY and
// performs X1-DISPLAY, or, in a program without the display routine, only
// clears TALLY.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/literal_operand.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field DISPLAY_ROUTINE_SWITCH = JLKXX_CALL_COPY;
const Field LINK_SWITCH = TP_PROGRAM_SW;
const Field STORED_BLOCK_NAME = MEMBER_NAME;
const Field STORED_BLOCK_OPERAND = HOLD_FIELD_MARK;  // BASE-NAME
}  // namespace

VKT9::Go VKT9::displayStatements() {
  const GenLinkage& r = lk();
  const bool sentenceEnd = r.is(SENTENCE_END, ".");
  // A literal cut off at the end of its operand would not compile.
  if (literalCutOff(r.text(OPERAND_1_COPY))) {
    forcedError(cutLiteralError(r.text(STATEMENT_CODE), r.text(OPERAND_1_COPY)));
    return Go::End;
  }
  if (r.is(STATEMENT_CODE, "DB")) {
    r.move(OPERAND_SLOT_1, OPERAND_1_COPY);  // alias SAVED-OPERAND-1
    if (r.is(OPERAND_2_COPY, "STOP")) {
      putTemplate(sentenceEnd ? vkt9::kStopPeriod : vkt9::kStop);
      return Go::End;
    }
    if (r.is(OPERAND_2_COPY, "MTO")) {
      r.move(STORED_BLOCK_OPERAND, OPERAND_1_COPY);
      r.set(STORED_BLOCK_NAME, vkt9::kOperatorMessageBlock);
      shared::statementBlock(*this, trimRight("DB " + std::string(trimRight(r.text(OPERAND_1_COPY)))));
      return Go::End;
    }
    if (r.blank(OPERAND_2_COPY)) {
      r.set(TEMPLATE_LINE, vkt9::kDisplay);
    } else {
      r.set(TEMPLATE_LINE, vkt9::kDisplayUpon);
      r.move(OPERAND_SLOT_2, OPERAND_2_COPY);
    }
    call("VKRK5A        ");
    // The last "?" stands where the sentence end goes.
    std::span<char> line = r.bytes(TEMPLATE_LINE);
    std::replace(line.begin(), line.end(), '?', sentenceEnd ? '.' : ' ');
    call("VKIO    PJLGAZ");
    return Go::End;
  }
  // "DS"
  r.setNum(DISPLAY_COUNT, r.num(DISPLAY_COUNT) + 1);  // alias STAT-COUNTER-13
  if (!r.is(DISPLAY_ROUTINE_SWITCH, "Y") && !r.is(LINK_SWITCH, "X")) {
    dispatchText(r.is(DIALECT_OPTION, vkt9::kCobolTwo) ? vkt9::kClearWTally : vkt9::kClearTally);
    return Go::End;
  }
  const bool nested = !r.is(CONDITION_DEPTH, "00");  // alias NESTING-LEVEL
  if (nested) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  const bool erase = r.is(OPERAND_2_COPY, "ERASE");
  r.set(OPERAND_2, vkt9::kDisplayField);
  call("VKV1          ");
  if (erase) dispatchText(vkt9::kSetDisplayErase);
  if (nested) r.move(SENTENCE_END, SAVED_SENTENCE_END);
  dispatchText(vkt9::kPerformDisplay);
  return Go::End;
}

// "B0": the leading blanks of a field become zeros.
VKT9::Go VKT9::leadingBlanksToZeros() {
  const GenLinkage& r = lk();
  r.setNum(EXAMINE_COUNT, r.num(EXAMINE_COUNT) + 1);  // alias STAT-COUNTER-10
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);            // alias VERB-OPERAND-1
  putTemplate(r.is(DIALECT_OPTION, vkt9::kCobolTwo) ? vkt9::kInspect : vkt9::kExamine);
  const bool sentenceEnd = r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";");
  putTemplate(sentenceEnd ? vkt9::kLeadingZerosPeriod : vkt9::kLeadingZeros);
  if (sentenceEnd) {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  return Go::End;
}

}  // namespace vrx
