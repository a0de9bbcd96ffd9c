// INITIALIZE (II), STRING (SG), UNSTRING (UN) and SET (SA): an opening
// line, one indented line per blank-coded continuation line with its
// keywords completed, and the closing when the next statement with a code
// arrives (END-STRING, END-UNSTRING, a period line or nothing). The same
// prelude closes an open CALL with END-CALL and writes the period a queue
// statement owes its sentence.
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

const Field STRING_OPEN = END_STRING_PENDING;
const Field UNSTRING_OPEN = END_UNSTRING_PENDING;
const Field INITIALIZE_OPEN = INITIALIZE_SWITCH;
const Field OPEN_CALL_SWITCH = END_CALL_PENDING;
const Field SENTENCE_ENDS_SWITCH = KEEP_PERIODS_SW;
const Field EVALUATE_SUBJECTS_OPEN = EVALUATE_SWITCH;
const Field EVALUATE_OPEN = AREA_OVERRIDE_SW;
const Field WHEN_OBJECTS_OPEN = WHEN_SWITCH;

bool isCommentCode(std::string_view code) { return code == "**" || code == " *" || code == "* "; }

// A keyword of a continuation line completed: `from` becomes `to`.
bool complete(const GenLinkage& r, const Field& operand, std::string_view from, std::string_view to) {
  if (!r.is(operand, from)) return false;
  r.set(operand, to);
  return true;
}

}  // namespace

void StatementGenerator::openStatementFamily() {
  const std::string_view code = lk().text(STATEMENT_CODE);
  if (code == "II")
    initializeLine();
  else if (code == "SG")
    stringLine();
  else if (code == "UN")
    unstringLine();
  else
    setLine();
}

void StatementGenerator::initializeLine() {
  const GenLinkage& r = lk();
  r.set(INITIALIZE_OPEN, 'X');
  std::string_view text = "INITIALIZE % ?";
  if (r.blank(STATEMENT_OPERAND_2)) {
    services_.peekPeriod();
    text = "INITIALIZE %";
    if (services_.lookAheadEnd == '.') {
      text = "INITIALIZE %.";
      periodWritten_ = 'X';
    }
  }
  putWith(text, r.text(STATEMENT_OPERAND_1), r.text(STATEMENT_OPERAND_2));
}

void StatementGenerator::stringLine() {
  const GenLinkage& r = lk();
  r.set(STRING_OPEN, 'X');
  putWith(r.blank(STATEMENT_OPERAND_2) ? "STRING %" : "STRING % ?", r.text(STATEMENT_OPERAND_1),
          r.text(STATEMENT_OPERAND_2));
}

void StatementGenerator::unstringLine() {
  const GenLinkage& r = lk();
  r.set(UNSTRING_OPEN, 'X');
  complete(r, STATEMENT_OPERAND_2, "DELIMITED", "DELIMITED BY");
  putWith(r.blank(STATEMENT_OPERAND_2) ? "UNSTRING %" : "UNSTRING % ?", r.text(STATEMENT_OPERAND_1),
          r.text(STATEMENT_OPERAND_2));
}

void StatementGenerator::setLine() {
  const GenLinkage& r = lk();
  setOpen_ = 'X';
  std::string_view text = "SET % ?";
  if (r.blank(STATEMENT_OPERAND_2)) {
    services_.peekPeriod();
    text = services_.lookAheadEnd == '.' ? "SET %." : "SET %";
  }
  if (complete(r, STATEMENT_OPERAND_1, "ADDRESS", "ADDRESS OF") ||
      complete(r, STATEMENT_OPERAND_1, "ADR", "ADDRESS OF"))
    addressOfOpen_ = 'X';
  putWith(text, r.text(STATEMENT_OPERAND_1), r.text(STATEMENT_OPERAND_2));
}

// A blank-coded line while one of the four is open: its next phrase.
bool StatementGenerator::openStatementContinuation() {
  const GenLinkage& r = lk();
  const Field op1 = STATEMENT_OPERAND_1, op2 = STATEMENT_OPERAND_2;
  const bool twoOperands = !r.blank(op2);
  if (r.is(INITIALIZE_OPEN, "X")) {
    complete(r, op1, "DATABY", "DATA BY");
    std::string_view text = "    %";
    if (twoOperands) {
      services_.peekPeriod();
      text = "    % ?";
      if (r.is(op1, "DATA BY") && services_.lookAheadEnd == '.') {
        text = "    % ?.";
        periodWritten_ = 'X';
      }
    }
    putWith(text, r.text(op1), r.text(op2));
    return true;
  }
  if (r.is(STRING_OPEN, "X")) {
    complete(r, op1, "DELIMITED", "DELIMITED BY") || complete(r, op1, "POINTER", "WITH POINTER");
    putWith(twoOperands ? "    % ?" : "    %", r.text(op1), r.text(op2));
    return true;
  }
  if (r.is(UNSTRING_OPEN, "X")) {
    for (const Field& op : {op1, op2}) {
      complete(r, op, "DELIMITER", "DELIMITER IN") || complete(r, op, "COUNT", "COUNT IN") ||
          complete(r, op, "TALLYING", "TALLYING IN") || complete(r, op, "POINTER", "WITH POINTER");
    }
    putWith(twoOperands ? "    % ?" : "    %", r.text(op1), r.text(op2));
    return true;
  }
  if (setOpen_ == 'X') {
    if (r.is(op1, "TO")) addressOfOpen_ = ' ';
    complete(r, op2, "ADDRESS", "ADDRESS OF") || complete(r, op2, "ADR", "ADDRESS OF");
    complete(r, op1, "UPBY", "UP BY") || complete(r, op1, "DOWNBY", "DOWN BY");
    if (addressOfOpen_ == 'X') {
      putWith("    % ?", "ADDRESS OF", r.text(op1));
      if (twoOperands) putWith("    % ?", "ADDRESS OF", r.text(op2));
      return true;
    }
    services_.peekPeriod();
    const bool period = services_.lookAheadEnd == '.';
    std::string_view text;
    if (!twoOperands)
      text = period ? "    %." : "    %";
    else if (period && (r.is(op1, "TO") || r.is(op1, "UP BY") || r.is(op1, "DOWN BY")))
      text = "    % ?.";
    else
      text = "    % ?";
    putWith(text, r.text(op1), r.text(op2));
    return true;
  }
  return false;
}

// The END-CALL of an open C2 call, at the first line with a code.
void StatementGenerator::closeOpenCall() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_CODE) || !r.is(OPEN_CALL_SWITCH, "X")) return;
  r.clear(OPEN_CALL_SWITCH);
  services_.evaluateEndLookahead();
  char& keep = services_.evaluateKeepSwitch;
  if (!r.is(EVALUATE_SUBJECTS_OPEN, "X") && r.is(SENTENCE_ENDS_SWITCH, "Y") && keep != 'K') {
    put("END-CALL");
    r.clear(SENTENCE_ENDS_SWITCH);
  } else if (r.is(SENTENCE_ENDS_SWITCH, "Y") || r.is(SENTENCE_ENDS_SWITCH, "K")) {
    put("END-CALL.");
    r.clear(SENTENCE_ENDS_SWITCH);
    r.clear(EVALUATE_SUBJECTS_OPEN);
    keep = ' ';
  } else {
    put("END-CALL");
    r.clear(EVALUATE_SUBJECTS_OPEN);
  }
}

// A period line when the statement that closes the construct ends the
// sentence: ES, PG (and SC), or a comment after which the sentence ends.
void StatementGenerator::closingPeriod(bool sectionToo) {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (code == "ES" || code == "PG" || (sectionToo && code == "SC")) {
    call("VKWXX         ");
  } else if (isCommentCode(code)) {
    services_.evaluateEndLookahead();
    if (r.is(SENTENCE_ENDS_SWITCH, "Y")) {
      r.clear(SENTENCE_ENDS_SWITCH);
      call("VKWXX         ");
    }
  }
}

// Without the COBOL II scope ends a period line ends the construct at the
// sentence's end or at sentence level.
void StatementGenerator::periodOnly() {
  const GenLinkage& r = lk();
  if (r.is(SENTENCE_ENDS_SWITCH, "Y") || r.is(CONDITION_DEPTH, "00")) put(".");
}

// The first line with a code closes what the lines before left open.
void StatementGenerator::closeOpenStatements() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  const bool cobolTwo = r.is(DIALECT_OPTION, "COBOL-II.");
  if (r.is(INITIALIZE_OPEN, "X")) {
    r.clear(INITIALIZE_OPEN);
    if (periodWritten_ == 'X')
      periodWritten_ = ' ';
    else
      closingPeriod(true);
  }
  if (r.is(STRING_OPEN, "X")) {
    r.clear(STRING_OPEN);
    r.clear(SENTENCE_ENDS_SWITCH);
    services_.evaluateEndLookahead();
    if (!cobolTwo)
      periodOnly();
    else if (r.is(SENTENCE_ENDS_SWITCH, "Y"))
      put(code == "EE" ? "END-STRING" : "END-STRING.");
    else
      put("END-STRING");
    r.clear(SENTENCE_ENDS_SWITCH);
  }
  if (r.is(UNSTRING_OPEN, "X")) {
    r.clear(UNSTRING_OPEN);
    services_.evaluateEndLookahead();
    if (!cobolTwo)
      periodOnly();
    else if (r.is(SENTENCE_ENDS_SWITCH, "Y"))
      put("END-UNSTRING.");
    else if (r.is(EVALUATE_OPEN, "X") || r.is(WHEN_OBJECTS_OPEN, "X") || r.num(CONDITION_DEPTH) >= 1)
      put("END-UNSTRING");
    else
      put("END-UNSTRING.");
    r.clear(SENTENCE_ENDS_SWITCH);
  }
  if (setOpen_ == 'X') {
    setOpen_ = ' ';
    addressOfOpen_ = ' ';
    closingPeriod(false);
  }
  if (execPeriodSwitch_ == 'X') {
    execPeriodSwitch_ = ' ';
    closingPeriod(true);
  }
}

// Step 11 of the statement procedure: continuation lines of the open
// statements, or their closing at the first line with a code.
bool StatementGenerator::openStatements() {
  const GenLinkage& r = lk();
  if (doConditionPrelude()) return true;
  if (r.blank(STATEMENT_CODE)) {
    if (r.is(EVALUATE_SUBJECTS_OPEN, "X")) {
      subjectContinuation();
      return true;
    }
    if (r.is(WHEN_OBJECTS_OPEN, "X")) {
      objectContinuation();
      return true;
    }
    return openStatementContinuation();
  }
  r.clear(EVALUATE_SUBJECTS_OPEN);
  r.clear(WHEN_OBJECTS_OPEN);
  closeOpenStatements();
  return false;
}

}  // namespace vrx
