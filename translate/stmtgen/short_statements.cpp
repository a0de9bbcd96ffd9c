// Short statement families: DISPLAY through the generated program's
// display routine (DS), DISPLAY, DISPLAY UPON, STOP and the message to the
// operator (DB), APPLY (AP), the default of a non-numeric field to zero (DN,
// DX), the error-message moves (SM, RM) and the tests on IDMS sets and
// indicator fields (IY, IR, NY, NR and "I" followed by X'9B').
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/records.h"
#include "translate/shared/attribute_statements.h"
#include "translate/shared/block_statements.h"
#include "translate/shared/literal_operand.h"
#include "translate/shared/statement_lines.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field DISPLAY_STATEMENT_COUNT = DISPLAY_COUNT;
const Field X1_DISPLAY_PERFORM_SWITCH = JLKXX_CALL_COPY;
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;
const Field BLOCK_OPERAND = HOLD_FIELD_MARK;
const Field MESSAGE_FIELD = ERROR_MESSAGE_FIELD;
const Field MESSAGE_PARAGRAPH = ERROR_MESSAGE_PARAGRAPH;

}  // namespace

// The statement is not generated: a MOVE or DISPLAY of the cut literal would
// not compile.
bool StatementGenerator::displayLiteralCutOff() {
  const GenLinkage& r = lk();
  if (!literalCutOff(r.text(OPERAND_1_COPY))) return false;
  services_.forcedError(cutLiteralError(r.text(STATEMENT_CODE), r.text(OPERAND_1_COPY)));
  return true;
}

// A composed statement has no operand slots of its own (a slot left filled
// would make the statement procedure take TEMPLATE-LINE instead). Families
// that compose statements may be reached again from them; the nesting is
// bounded.
void StatementGenerator::generateComposed(std::string_view line) {
  const GenLinkage& r = lk();
  if (composedDepth_ >= kComposedDepthLimit) {
    services_.forcedError("STATEMENT " + std::string(line.substr(0, std::min<std::size_t>(2, line.size()))) +
                          " NOT GENERATED");
    return;
  }
  ++composedDepth_;
  std::array<char, STATEMENT_LINE.len> outer;
  std::memcpy(outer.data(), r.bytes(STATEMENT_LINE).data(), outer.size());
  clearOperandSlots();
  r.set(STATEMENT_LINE, line);
  generateStatement();
  r.set(STATEMENT_LINE, std::string_view(outer.data(), outer.size()));
  --composedDepth_;
}

void StatementGenerator::translateStatement() {
  if (composedDepth_ >= kComposedDepthLimit) {
    services_.forcedError("STATEMENT " + std::string(lk().text(STATEMENT_CODE)) + " NOT GENERATED");
    return;
  }
  ++composedDepth_;
  generateStatement();
  --composedDepth_;
}

void StatementGenerator::clearOperandSlots() { shared::clearOperandSlots(lk()); }

void StatementGenerator::emitComposedQueue() {
  clearOperandSlots();
  services_.emitQueue();
}

void StatementGenerator::displayStatement() {
  const GenLinkage& r = lk();
  if (displayLiteralCutOff()) return;
  if (r.is(STATEMENT_CODE, "DB")) {
    displayUpon();
    return;
  }
  r.setNum(DISPLAY_STATEMENT_COUNT, (r.num(DISPLAY_STATEMENT_COUNT) + 1) % 100000);
  if (!r.is(X1_DISPLAY_PERFORM_SWITCH, "Y") && !r.is(ONLINE_PROGRAM_SWITCH, "X")) {
    generateComposed(r.is(DIALECT_OPTION, "COBOL-II.") ? "MZWNAME-TALLY" : "MZTALLY");
    return;
  }
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char sentenceEnd = r.ch(SENTENCE_END);
  if (nested) r.clear(SENTENCE_END);
  r.set(OPERAND_2, "XX-DISPLAY");
  callProgram("VKV1");
  if (r.is(OPERAND_2_COPY, "ERASE")) generateComposed("MXWNAME-DISPLAY-ERASE");
  if (nested) r.set(SENTENCE_END, sentenceEnd);
  generateComposed("DOX1-DISPLAY");
}

void StatementGenerator::displayUpon() {
  const GenLinkage& r = lk();
  const std::string item(trimRight(r.text(OPERAND_1_COPY)));
  const std::string device(trimRight(r.text(OPERAND_2_COPY)));
  const bool period = r.is(SENTENCE_END, ".");
  if (device == "STOP") {
    putWith(period ? "STOP %." : "STOP %", item);
    return;
  }
  if (device == "MTO") {
    r.move(BLOCK_OPERAND, OPERAND_1_COPY);
    r.set(MEMBER_NAME, "XT300");
    shared::statementBlock(*this, trimRight("DB " + item));
    return;
  }
  r.set(TEMPLATE_LINE, device.empty() ? "DISPLAY %?" : "DISPLAY % UPON ??");
  r.set(OPERAND_SLOT_1, item);
  r.set(OPERAND_SLOT_2, device);
  call("VKRK5A        ");
  std::string line(r.text(TEMPLATE_LINE));
  std::replace(line.begin(), line.end(), '?', period ? '.' : ' ');
  put(line);
}

// APPLY operand 1 TO operand 2: the smaller amount is used up by the other.
void StatementGenerator::applyStatement() {
  const GenLinkage& r = lk();
  const std::string first(trimRight(r.text(OPERAND_1_COPY)));
  const std::string second(trimRight(r.text(OPERAND_2_COPY)));
  r.set(TEMPLATE_LINE, "APPLY % TO ?");
  r.set(OPERAND_SLOT_1, first);
  r.set(OPERAND_SLOT_2, second);
  call("VKRK5A        ");
  r.set(COMMENT_LINE, r.text(TEMPLATE_LINE).substr(0, COMMENT_LINE.len));
  call("VKT1A         ");
  auto operands = [&](std::string_view a, std::string_view b) {
    r.set(BASE_NAME_BLOCK, a);
    r.set(OPERAND_2, b);
    r.clear(PREPARED_OPERAND_3);
  };
  r.clear(SENTENCE_END);
  operands(first, "NG");
  r.set(PREPARED_OPERAND_3, second);
  callProgram("VKVAX");
  operands(first, second);
  callProgram("VKV3");
  operands("ZERO", first);
  callProgram("VKV1");
  callProgram("VKVPX");
  operands(second, first);
  callProgram("VKV3");
  r.set(SENTENCE_END, '.');
  operands("ZERO", second);
  callProgram("VKV1");
  operands(first, second);
}

// DN, DX: IF operand 1 NOT NUMERIC, MOVE ZERO TO it, closing the sentence.
void StatementGenerator::defaultToZero() {
  const GenLinkage& r = lk();
  std::string line(r.text(STATEMENT_LINE));
  line.replace(0, 2, "NN");
  generateComposed(line);
  r.set(SENTENCE_END, '.');
  generateComposed("MZIT");
}

void StatementGenerator::messageStatement() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code == "RH") {
    clearOperandSlots();
    shared::markFieldInError(*this, true);
    return;
  }
  r.move(OPERAND_2, MESSAGE_FIELD);
  if (code == "SM") {
    callProgram("VKV1");
    return;
  }
  // RM: the MOVE of the message, then the PERFORM of the message
  // paragraph, which takes the sentence end.
  const bool perform = !r.blank(MESSAGE_PARAGRAPH);
  // Operand 2 goes to the second message field when the program has one.
  const bool second = !r.blank(OPERAND_2_COPY) && !r.blank(ERROR_DATA_FIELD);  // alias SECOND-MESSAGE-FIELD
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  const char sentenceEnd = r.ch(SENTENCE_END);
  if (nested && (perform || second)) r.clear(SENTENCE_END);
  callProgram("VKV1");
  if (second) {
    if (nested && !perform) r.set(SENTENCE_END, sentenceEnd);
    r.move(BASE_NAME_BLOCK, OPERAND_2_COPY);
    r.move(OPERAND_2, ERROR_DATA_FIELD);
    callProgram("VKV1");
  }
  if (!perform) return;
  if (nested) r.set(SENTENCE_END, sentenceEnd);
  r.move(BASE_NAME_BLOCK, MESSAGE_PARAGRAPH);
  r.clear(OPERAND_2);
  callProgram("VKV8");
}

// Tests on IDMS sets and indicator fields open a condition.
void StatementGenerator::idmsSetTest() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  std::string_view text = "IF % MEMBER";
  if (code == "NY")
    text = "IF % IS NOT EMPTY";
  else if (code == "NR")
    text = "IF NOT % MEMBER";
  else if (code == "I\x9B")
    text = "IF % IS EMPTY";
  else if (code == "IY")
    text = "IF % = !Y!";
  putWith(text, trimRight(r.text(STATEMENT_OPERAND_1)));
  r.clear(SENTENCE_END);
  shiftIndent(+1);
  r.setNum(CONDITION_DEPTH_2, std::min<long long>(r.num(CONDITION_DEPTH_2) + 1, 99));
  r.setNum(CONDITION_DEPTH, std::min<long long>(r.num(CONDITION_DEPTH) + 1, 99));
}

}  // namespace vrx
