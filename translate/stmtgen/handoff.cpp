// Statements handed to the verb and file generators: the operands are put
// where each generator expects them, and a few kinds call it twice (a
// second target) or fill in a fixed operand. The PERFORM with its open
// condition, the operands kept for later statements, and the
// figurative-operand step of the one-letter MOVE and test codes.
#include <string>

#include "common/records.h"
#include "translate/shared/file_statements.h"
#include "translate/shared/statement_codes.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field GO_TO_TARGET = PARAGRAPH_OPERAND;
const Field GO_TO_MODE = LOOP_JUMP_SWITCH;
const Field GO_TO_PATTERN = LOOP_LABEL;
const Field GO_TO_PATTERN_SAVE = SAVED_LOOP_LABEL;
const Field NAME_QUALIFIER = STATEMENT_TARGET;
const Field SQL_WORK_NAME = SELECT_NAME;
const Field SEARCH_KEY_SWITCH = X4_FILE_ORDER_SW;
const Field LOOP_PERFORM_SWITCH = PERFORMING_FORM_SW;
const Field LOOP_END_MARK = LOOP_RESTATED_MARK;
// The remembered test of a TH statement: operand (30), relation (2) and
// value (30).
const Field REMEMBERED_TEST_LINE = CONDITION_HOLD_LINE;

bool isConnector(std::string_view code) {
  return code == "OR" || code == "ND" || code == "A#" || code == "O#";
}

std::string_view figurativeValue(char c) {
  switch (c) {
    case 'S':
      return "SPACES";
    case 'Z':
      return "ZEROS";
    case 'Q':
      return "QUOTES";
    case 'H':
      return "HIGH-VALUES";
    case 'L':
      return "LOW-VALUES";
    case 'E':
      return "!E !";
    default:
      return {};
  }
}

}  // namespace

// The call step pads the name to the call name's 14 characters in place.
void StatementGenerator::callProgram(std::string_view program) { call(program); }

void StatementGenerator::editMoveStatement() { callProgram("VKWVX"); }
void StatementGenerator::addStatement() { callProgram("VKV2"); }
void StatementGenerator::subtractStatement() { callProgram("VKV3"); }
void StatementGenerator::multiplyStatement() { callProgram("VKV4"); }
void StatementGenerator::divideStatement() { callProgram("VKV5"); }
void StatementGenerator::inspectStatement() { callProgram("VKV9"); }
void StatementGenerator::elseStatement() { callProgram("VKVPX"); }

void StatementGenerator::paragraphStatement() {
  lk().move(GO_TO_TARGET, BASE_NAME_BLOCK.part(1, 30));
  callProgram("VKT7");
}

void StatementGenerator::goToStatement() {
  lk().move(GO_TO_TARGET, BASE_NAME_BLOCK.part(1, 30));
  callProgram("VKV7");
}

// XL (GO TO the loop's END), XT (EXIT), SL (the START of a named loop).
void StatementGenerator::jumpStatement() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code == "XL") {
    r.set(GO_TO_TARGET, "END");
    r.set(GO_TO_MODE, 'R');
    callProgram("VKV7");
  } else if (code == "XT") {
    r.set(GO_TO_TARGET, "EXIT");
    callProgram("VKV7");
  } else {
    r.move(GO_TO_PATTERN_SAVE, GO_TO_PATTERN);
    // Without an open label there is nothing to patch: the jump is the
    // forced error of a loop jump outside the report lines' loops.
    if (!r.blank(GO_TO_PATTERN)) {
      r.set(GO_TO_PATTERN.part(9, 1), r.ch(STATEMENT_OPERAND_1));
      r.set(GO_TO_PATTERN.part(11, 3), r.text(STATEMENT_OPERAND_2).substr(0, 3));
    }
    r.set(GO_TO_TARGET, "START");
    r.set(GO_TO_MODE, 'R');
    callProgram("VKV7");
    r.move(GO_TO_PATTERN, GO_TO_PATTERN_SAVE.part(1, GO_TO_PATTERN.len));
  }
}

void StatementGenerator::conditionStatement() {
  lk().clear(SENTENCE_END);
  keyCondition();
  callProgram("VKVAX");
}

void StatementGenerator::furtherCondition() {
  const GenLinkage& r = lk();
  if (r.blank(BASE_NAME_BLOCK)) r.set(BASE_NAME_BLOCK, "IT");
  keyCondition();
  callProgram("VKVAX");
}

void StatementGenerator::spaceCondition() {
  const GenLinkage& r = lk();
  r.set(OPERAND_2, "= ");
  r.set(PREPARED_OPERAND_3, "SPACE OR !$!");
  callProgram("VKVAX");
}

// A test on a figurative value or a class; operand 2 names the connector
// of the conditions that follow.
void StatementGenerator::conditionNameTest() {
  const GenLinkage& r = lk();
  figurativeOperands();
  callProgram("VKVAX");
  r.move(CONDITION_CONTEXT, OPERAND_2_COPY.part(1, 2));
}

void StatementGenerator::reportPerform() {
  const GenLinkage& r = lk();
  r.set(TEMPLATE_LINE, "H-REPORT-%");
  r.move(OPERAND_SLOT_1, BASE_NAME_BLOCK);
  call("VKRK5         ");
  r.move(BASE_NAME_BLOCK, TEMPLATE_LINE.part(1, BASE_NAME_BLOCK.len));
  r.clear(OPERAND_2);
  callProgram("VKV8");
}

// "?S" names the file the next "?G" positions. Its SELECT entry stands in
// FILE-CONTROL already: one written here would stand in the procedure.
void StatementGenerator::selectStatement() {
  lk().move(SQL_WORK_NAME, BASE_NAME_BLOCK.part(1, 30));
}

void StatementGenerator::fileStatement() {
  const std::string_view code = lk().text(STATEMENT_CODE);
  if (code == "OF")
    callProgram("VKWAX");
  else if (code == "RR" || code == "?R")
    shared::recordStatement(*this, false);
  else if (code == "WR")
    shared::recordStatement(*this, true);
  else if (code == "WS")
    callProgram("VKWKX");
  else if (code == "RS")
    callProgram("VKWLX");
  else
    callProgram("VKWBX");
}

// "M?": a MOVE of the value the code names, to operand 1 and, when given,
// to operand 2 (only the second MOVE carries the sentence end). "MF" is
// the screen statement of the IDMS-DC row further down.
void StatementGenerator::figurativeMove() {
  const GenLinkage& r = lk();
  // MF is the IDMS-DC map's pad character (its own row under IDMS-DC):
  // elsewhere it would be lost without a word.
  if (r.is(STATEMENT_CODE, "MF")) {
    services_.forcedError(statementNotForKindError("MF"));
    return;
  }
  if (!r.blank(OPERAND_2_COPY)) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
    figurativeOperands();
    callProgram("VKV1");
    r.move(SENTENCE_END, SAVED_SENTENCE_END);
    r.move(OPERAND_1_COPY, OPERAND_2_COPY);
  }
  figurativeOperands();
  callProgram("VKV1");
}

// "+n", "-n": ADD or SUBTRACT the digit to operand 1, then to operand 2.
void StatementGenerator::digitArithmetic() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string_view program = code[0] == '+' ? "VKV2" : "VKV3";
  r.move(OPERAND_2, BASE_NAME_BLOCK.part(1, OPERAND_2.len));
  r.set(BASE_NAME_BLOCK, code.substr(1, 1));
  if (r.blank(OPERAND_2_COPY)) {
    callProgram(program);
    return;
  }
  r.move(SAVED_SENTENCE_END, SENTENCE_END);
  r.clear(SENTENCE_END);
  callProgram(program);
  r.move(SENTENCE_END, SAVED_SENTENCE_END);
  r.move(OPERAND_2, OPERAND_2_COPY);
  callProgram(program);
}

// EM, LA, TA, LB, TB: operands kept for later statements; nothing written.
void StatementGenerator::memoStatement() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code == "EM") {
    r.move(ERROR_MESSAGE_FIELD, BASE_NAME_BLOCK.part(1, 30));
    r.move(ERROR_MESSAGE_PARAGRAPH, OPERAND_2.part(1, 30));
    return;
  }
  const Field target = code == "LA"   ? QUALIFIER_LA
                       : code == "TA" ? QUALIFIER_TA
                       : code == "LB" ? QUALIFIER_LB
                                      : QUALIFIER_TB;
  r.move(target, BASE_NAME_BLOCK.part(1, 10));
}

void StatementGenerator::searchKeySwitch() { lk().set(SEARCH_KEY_SWITCH, 'X'); }

// ES: the condition context and the remembered test end with the sentence.
void StatementGenerator::endOfSentence() {
  const GenLinkage& r = lk();
  r.clear(CONDITION_CONTEXT);
  r.clear(REMEMBERED_TEST_LINE);
}

// The qualifier a file family left is joined to the next PERFORM or
// section name, once.
void StatementGenerator::joinNameQualifier() {
  const GenLinkage& r = lk();
  if (r.blank(NAME_QUALIFIER)) return;
  const std::string name = std::string(trimRight(r.text(STATEMENT_OPERAND_1))) + "-" +
                           std::string(trimRight(r.text(NAME_QUALIFIER)));
  r.set(TEXT_WORK, name);
  call("VKRKX         ");
  r.set(STATEMENT_OPERAND_1, r.text(TEXT_WORK).substr(0, STATEMENT_OPERAND_1.len));
  r.set(BASE_NAME_BLOCK, r.text(TEXT_WORK).substr(0, BASE_NAME_BLOCK.len));
  r.clear(NAME_QUALIFIER);
}

// A loop statement ("4 ", DW, DU, DI) performs its loop paragraph: the
// section of its own named after the paragraph and the loop's number (the
// DO count the statement loop has just raised, nested loops included).
// The loop's lines up to its ED are passed over by the statement loop
// (LOOP-END-MARK) and written in that section.
void StatementGenerator::loopStatement() {
  const GenLinkage& r = lk();
  r.move(LOOP_PARAGRAPH_NUMBER, LOOP_COUNT);
  const bool traced = r.is(OUTPUT_MODE, "G");
  if (traced) r.set(LOOP_PERFORM_SWITCH, 'X');
  generateComposed("DO" + std::string(r.text(PARAGRAPH_NAME)));
  if (traced) r.clear(LOOP_PERFORM_SWITCH);
  r.set(LOOP_END_MARK, "XX");
}

// DO: a PERFORM through VKV8; a DO whose condition goes on in the lines
// after it opens the condition list.
void StatementGenerator::performStatement() {
  const GenLinkage& r = lk();
  if (!r.blank(STATEMENT_OPERAND_2)) {
    services_.peekConditionEnd();
    services_.applyConditionEnd();
  } else {
    services_.doNextCode = {'\xff', '\xff'};
  }
  doSavedIndent_ = r.ch(LINE_AREA_CODE);
  joinNameQualifier();
  callProgram("VKV8");
  if (services_.doNextCode == std::array<char, 2>{' ', ' '} && innerStatementSwitch_ == 'N')
    r.set(DO_CONDITION_SW, 'X');
}

// The open condition of a PERFORM: a blank-coded line is a further phrase
// for VKV8; connectors are conditions two levels deeper; any other code
// ends the list.
bool StatementGenerator::doConditionPrelude() {
  const GenLinkage& r = lk();
  if (!r.is(DO_CONDITION_SW, "X")) return false;
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "  ") {
    prepareOperands();
    services_.peekConditionEnd();
    callProgram("VKV8");
    return true;
  }
  if (isConnector(code)) {
    const char c = r.ch(LINE_AREA_CODE);
    const int level = (c >= '0' && c <= '9' ? c - '0' : 2) + 2;
    r.set(LINE_AREA_CODE, static_cast<char>('0' + std::min(level, 9)));
    return false;  // generated by the condition rows with IT for a blank operand
  }
  r.set(LINE_AREA_CODE, doSavedIndent_);
  r.clear(DO_CONDITION_END);
  r.clear(DO_CONDITION_SW);
  if (code == "ES") {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  return false;
}

// The value that the code's second character names, as the operands of
// the MOVE or condition generator.
void StatementGenerator::figurativeOperands() {
  const GenLinkage& r = lk();
  r.clear(BASE_NAME_BLOCK);
  r.clear(OPERAND_2);
  r.clear(PREPARED_OPERAND_3);
  const std::string code(r.text(STATEMENT_CODE));
  if (r.is(TP_MONITOR_OPTION, "IMS.") && (code == "MP" || code == "MA")) return;
  const char value = code[1];
  r.set(TEMPLATE_LINE, "!#!");
  r.set(OPERAND_SLOT_1, value);
  call("VKRK5         ");
  r.move(BASE_NAME_BLOCK, TEMPLATE_LINE.part(1, BASE_NAME_BLOCK.len));
  r.move(OPERAND_2, OPERAND_1_COPY);
  if (const std::string_view word = figurativeValue(value); !word.empty())
    r.set(BASE_NAME_BLOCK, word);
  else if (value >= '0' && value <= '9')
    r.set(BASE_NAME_BLOCK, value);
  const char verb = code[0];
  if (verb == 'I' || verb == 'N') {
    r.move(PREPARED_OPERAND_3, BASE_NAME_BLOCK.part(1, PREPARED_OPERAND_3.len));
    r.move(BASE_NAME_BLOCK, OPERAND_1_COPY);
    r.set(OPERAND_2, verb == 'I' ? "=" : "NE");
  }
  for (std::string_view c : {"IN", "I-", "IM", "I+", "IP", "IA", "NN", "N-", "NM", "N+", "NP", "NA"}) {
    if (code != c) continue;
    r.move(BASE_NAME_BLOCK, OPERAND_1_COPY);
    r.clear(PREPARED_OPERAND_3);
    r.set(OPERAND_2, verb == 'I' ? std::string_view(code).substr(1, 1) : std::string_view(code));
  }
}

}  // namespace vrx
