// EVALUATE (EV), WHEN (WN) and END-EVALUATE (EE) with the blank-coded
// lines that continue a subject or object list, and the attention-key forms
// of the subject PFKEY and of key names as WHEN objects (EIBAID and the DFH
// names under CICS, the two NSA key fields under IMS).
#include <string>

#include "common/records.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

// Second names for fields of the shared record: a write through one changes the same storage that
// other code reads under the right-hand name. The two switches for open subject and object lists
// are set here and cleared in openStatements at the first line that has a code, which is what ends
// a list.
const Field EVALUATE_SUBJECTS_OPEN = EVALUATE_SWITCH;
const Field EVALUATE_OPEN = AREA_OVERRIDE_SW;
const Field WHEN_OBJECTS_OPEN = WHEN_SWITCH;
const Field EVALUATE_INDENT = AREA_OVERRIDE_CODE;
const Field SENTENCE_ENDS_SWITCH = KEEP_PERIODS_SW;
// Positions count from 1, so for KEY-WORK "PF12" this is "12", and for "PF3 " it is "3 " with a
// trailing blank.
const Field KEY_NUMBER = KEY_WORK.part(3, 2);

// Nine blanks, the length of "EVALUATE ", so that further subjects stand under the first one.
constexpr std::string_view kNine = "         ";

bool isClearWord(std::string_view op) {
  return equalsPadded(op, "PFCLEAR") || equalsPadded(op, "CLEAR") || equalsPadded(op, "DFHCLEAR");
}
bool isEnterWord(std::string_view op) {
  return equalsPadded(op, "PFENTER") || equalsPadded(op, "ENTER") || equalsPadded(op, "DFHENTER");
}
bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// A key name as a WHEN object: a CLEAR or ENTER word, or PF/PA followed by
// one or two digits.
bool isKeyName(std::string_view op) {
  // The words are tested first because they have no digits to check. After that "PF3 " and "PF12"
  // pass, while "PFKEY" fails at its third character. Characters after the fourth are not looked
  // at.
  if (isClearWord(op) || isEnterWord(op)) return true;
  if (op.size() < 4) return false;
  const std::string_view head = op.substr(0, 2);
  return (head == "PF" || head == "PA") && isDigitChar(op[2]) && (isDigitChar(op[3]) || op[3] == ' ');
}

}  // namespace

void StatementGenerator::evaluateFamily() {
  const std::string_view code = lk().text(STATEMENT_CODE);
  if (code == "EV")
    evaluateLine();
  else if (code == "WN")
    whenLine();
  else
    endEvaluateLine();
}

// LINE-AREA-CODE keeps the EVALUATE's indent after the call, so later lines written with a plain
// put stand there too until something changes it.
void StatementGenerator::putAtEvaluateIndent(std::string_view text) {
  lk().move(LINE_AREA_CODE, EVALUATE_INDENT);
  put(text);
}

// One level deeper for the statements under a WHEN; one digit, at most 9.
void StatementGenerator::raiseEvaluateIndent() {
  const GenLinkage& r = lk();
  const char c = r.ch(EVALUATE_INDENT);
  // A field that holds no digit counts as level 2, so one level deeper is '3'.
  if (!isDigitChar(c))
    r.set(EVALUATE_INDENT, '3');
  else if (c != '9')
    r.set(EVALUATE_INDENT, static_cast<char>(c + 1));
}

void StatementGenerator::evaluateLine() {
  const GenLinkage& r = lk();
  // A savedIndent_ of '0' means that no EVALUATE is open. Only the outermost one saves the
  // sentence end and the indent, and endEvaluateLine gives them back when the depth returns to 0;
  // a nested EV leaves the saved values alone.
  if (savedIndent_ == '0') {
    r.set(EVALUATE_OPEN, 'X');
    savedEvaluateSentenceEnd_ = r.ch(SENTENCE_END);
    r.clear(SENTENCE_END);
    r.move(EVALUATE_INDENT, LINE_AREA_CODE);
    savedIndent_ = r.ch(LINE_AREA_CODE);
    // '0' is the mark for "none open" and must not be saved as a real indent, or a nested EV would
    // be taken for an outermost one.
    if (savedIndent_ == '0' || savedIndent_ == ' ') savedIndent_ = '2';
  }
  // evaluateKey raises the depth and opens the subject list itself, so this branch has to leave
  // before the same steps below; otherwise the level would be counted twice.
  if (r.is(STATEMENT_OPERAND_1, "PFKEY")) {
    evaluateKey();
    return;
  }
  r.set(EVALUATE_SUBJECTS_OPEN, 'X');
  r.setNum(EVALUATE_DEPTH, std::min<long long>(r.num(EVALUATE_DEPTH) + 1, 99));
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  std::string_view text = "EVALUATE %";
  if (!r.blank(STATEMENT_OPERAND_2)) {
    if (!r.is(STATEMENT_OPERAND_2, "PFKEY")) {
      services_.normaliseRelation();
    } else if (r.is(TP_MONITOR_OPTION, "CICS.")) {
      // Operand 1 is not PFKEY at this point, so keySubject changes operand 2 to EIBAID, and the
      // move below picks up the new name.
      keySubject();
    } else {
      putAtEvaluateIndent(text);
      keySubject();
      return;
    }
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    text = "EVALUATE % ?";
  }
  putAtEvaluateIndent(text);
}

// A blank-coded line after EV: further subjects.
void StatementGenerator::subjectContinuation() {
  const GenLinkage& r = lk();
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS.");
  if (r.is(STATEMENT_OPERAND_1, "PFKEY")) {
    // The key takes two subject lines of its own under IMS, so operand 2 cannot share a line with
    // it and follows on a separate one through slot 1.
    if (r.is(TP_MONITOR_OPTION, "IMS.")) {
      keySubject();
      if (r.blank(STATEMENT_OPERAND_2)) return;
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
      putAtEvaluateIndent(std::string(kNine) + "%");
      return;
    }
    if (cics) keySubject();
  }
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  std::string text = std::string(kNine) + "%";
  if (!r.blank(STATEMENT_OPERAND_2)) {
    if (!r.is(STATEMENT_OPERAND_2, "PFKEY")) {
      services_.normaliseRelation();
    } else if (cics) {
      // keySubject replaces one operand per call and looks at operand 1 first. With PFKEY in both,
      // the call above has already turned operand 1 into EIBAID, so this one reaches operand 2.
      keySubject();
    } else {
      putAtEvaluateIndent(text);
      keySubject();
      return;
    }
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    text += " ?";
  }
  putAtEvaluateIndent(text);
}

void StatementGenerator::whenLine() {
  const GenLinkage& r = lk();
  r.set(WHEN_OBJECTS_OPEN, 'X');
  // Loaded before the key test because whenKey, aidName and imsKeyRefused take the key's kind and
  // number from KEY-WORK, not from the operand.
  r.move(KEY_WORK, STATEMENT_OPERAND_1.part(1, 4));
  if (isKeyName(r.text(STATEMENT_OPERAND_1))) {
    whenKey(WhenForm::When);
    return;
  }
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  std::string_view text = "WHEN %";
  if (!r.blank(STATEMENT_OPERAND_2)) {
    services_.normaliseRelation();
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    text = "WHEN % ?";
  }
  services_.nextWhenIndent();
  put(text);
  // Raised only after the WHEN line is written, so that just the lines after it go deeper, for
  // example from '3' to '4'.
  raiseEvaluateIndent();
}

// A blank-coded line after WN: further objects.
void StatementGenerator::objectContinuation() {
  const GenLinkage& r = lk();
  r.move(KEY_WORK, STATEMENT_OPERAND_1.part(1, 4));
  if (isKeyName(r.text(STATEMENT_OPERAND_1))) {
    whenKey(WhenForm::Continued);
    return;
  }
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  std::string_view text = " %";
  if (!r.blank(STATEMENT_OPERAND_2)) {
    services_.normaliseRelation();
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    text = " % ?";
    if (isKeyName(r.text(STATEMENT_OPERAND_2))) {
      // The key's number is that of operand 2.
      r.move(KEY_WORK, STATEMENT_OPERAND_2.part(1, 4));
      whenKeySecond();
      return;
    }
  }
  putAtEvaluateIndent(text);
}

// Steps the indent back by two, not below 0 ('4' becomes '2'), writes the END-EVALUATE there, then
// lowers the depth. endEvaluate must run before the restore below, since it may change the saved
// sentence end to a period.
void StatementGenerator::endEvaluateLine() {
  const GenLinkage& r = lk();
  const char c = r.ch(EVALUATE_INDENT);
  const int indent = isDigitChar(c) ? c - '0' : 2;
  r.set(EVALUATE_INDENT, static_cast<char>('0' + std::max(indent - 2, 0)));
  r.move(LINE_AREA_CODE, EVALUATE_INDENT);
  endEvaluate();
  const long long depth = r.num(EVALUATE_DEPTH);
  // The depth can reach 99, so it is checked against the table's size before it serves as an
  // index; depth 1 uses entry 0.
  if (depth >= 1 && depth <= static_cast<long long>(services_.whenLevelIndent.size()))
    services_.whenLevelIndent[static_cast<std::size_t>(depth - 1)] = '0';
  r.setNum(EVALUATE_DEPTH, std::max<long long>(depth - 1, 0));
  if (r.num(EVALUATE_DEPTH) == 0) {
    r.set(SENTENCE_END, savedEvaluateSentenceEnd_);
    r.set(LINE_AREA_CODE, savedIndent_ == '0' ? '2' : savedIndent_);
    // Marks that no EVALUATE is open, so the next EV saves its surroundings afresh.
    savedIndent_ = '0';
    r.clear(EVALUATE_OPEN);
  }
}

// --- attention keys ---

void StatementGenerator::imsSubjectLines(std::string_view firstTemplate) {
  const GenLinkage& r = lk();
  // Slot 1 serves twice: it brings the prefix to the call, then takes the finished name from the
  // template line for the put that follows.
  auto prefixed = [&](std::string_view name) {
    r.set(TEMPLATE_LINE, name);
    r.move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKRK5         ");
    r.move(OPERAND_SLOT_1, TEMPLATE_LINE.part(1, 72));
  };
  prefixed("#####-NSA-PFK-DELIM");
  r.set(OPERAND_SLOT_2, "=");
  r.set(OPERAND_SLOT_3, "'|?'");
  put(firstTemplate);
  prefixed("#####-NSA-PFK-NO");
  put(std::string(kNine) + "ALSO %");
}

void StatementGenerator::evaluateKey() {
  const GenLinkage& r = lk();
  r.set(EVALUATE_SUBJECTS_OPEN, 'X');
  r.setNum(EVALUATE_DEPTH, std::min<long long>(r.num(EVALUATE_DEPTH) + 1, 99));
  if (r.is(TP_MONITOR_OPTION, "CICS.")) {
    r.set(STATEMENT_OPERAND_1, "EIBAID");
    r.set(OPERAND_SLOT_1, "EIBAID");
    std::string_view text = "EVALUATE %";
    if (!r.blank(STATEMENT_OPERAND_2)) {
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
      text = "EVALUATE % ?";
    }
    putAtEvaluateIndent(text);
  } else if (r.is(TP_MONITOR_OPTION, "IMS.")) {
    imsSubjectLines("EVALUATE % ? ?");
    if (!r.blank(STATEMENT_OPERAND_2)) {
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
      putAtEvaluateIndent(std::string(kNine) + "%");
    }
  } else {
    // No attention keys under other monitors: the subject itself.
    r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
    putAtEvaluateIndent("EVALUATE %");
  }
}

void StatementGenerator::keySubject() {
  const GenLinkage& r = lk();
  if (r.is(TP_MONITOR_OPTION, "CICS.")) {
    if (r.is(STATEMENT_OPERAND_1, "PFKEY"))
      r.set(STATEMENT_OPERAND_1, "EIBAID");
    else if (r.is(STATEMENT_OPERAND_2, "PFKEY"))
      r.set(STATEMENT_OPERAND_2, "EIBAID");
  } else if (r.is(TP_MONITOR_OPTION, "IMS.")) {
    imsSubjectLines(std::string(kNine) + "% ? ?");
  }
}

// The CICS name of a key: DFHCLEAR, DFHENTER, DFHPFn, DFHPAn (the number
// from KEY-WORK).
std::string StatementGenerator::aidName(std::string_view operand) const {
  if (isClearWord(operand)) return "DFHCLEAR";
  if (isEnterWord(operand)) return "DFHENTER";
  const GenLinkage& r = lk();
  return std::string(r.text(KEY_WORK).substr(0, 2) == "PA" ? "DFHPA" : "DFHPF") +
         std::string(trimRight(r.text(KEY_NUMBER)));
}

// CLEAR and the PA keys have no place in an IMS program: the error lines
// take the place of the WHEN line.
bool StatementGenerator::imsKeyRefused(std::string_view operand) {
  const GenLinkage& r = lk();
  // CLEAR words need their own test because "PFCLEAR" begins with PF, not PA. On a refusal the
  // callers return at once, so the indent is not raised for a WHEN that was never written.
  if (!isClearWord(operand) && (r.text(KEY_WORK).substr(0, 2) != "PA" || isEnterWord(operand))) return false;
  r.setNum(RETURN_CODE_OVERRIDE, 4000);
  put("FORCED COBOL ERROR");
  put("CLEAR OR PA KEY CODED IN IMS PROGRAM");
  put("CHECK EVALUATE SYNTAX");
  r.clear(STATEMENT_LINE);
  return true;
}

void StatementGenerator::whenKey(WhenForm form) {
  const GenLinkage& r = lk();
  const bool when = form == WhenForm::When;
  const std::string op1(r.text(STATEMENT_OPERAND_1));
  std::string text;
  // Every monitor except IMS takes this branch, so the DFH names are written for those other than
  // CICS as well.
  if (!r.is(TP_MONITOR_OPTION, "IMS.")) {
    r.set(STATEMENT_OPERAND_1, aidName(op1));
    r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
    text = when ? "WHEN %" : "%";
    if (!r.blank(STATEMENT_OPERAND_2)) {
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
      text += " ?";
    }
  } else {
    if (imsKeyRefused(op1)) return;
    const std::string head = when ? "WHEN " : "";
    if (isEnterWord(op1)) {
      text = head + "FALSE ALSO ANY";
      if (!r.blank(STATEMENT_OPERAND_2)) {
        services_.normaliseRelation();
        r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
        text += " %";
      }
    } else {
      // Pads a single digit to two. The digit is copied to position 4 before '0' overwrites
      // position 3, so "PF3 " becomes "PF03" and KEY-NUMBER reads "03"; in the other order the
      // digit would be lost.
      if (r.text(KEY_WORK)[3] == ' ') {
        r.set(KEY_WORK.part(4, 1), r.text(KEY_WORK)[2]);
        r.set(KEY_WORK.part(3, 1), '0');
      }
      r.move(OPERAND_SLOT_1, KEY_NUMBER);
      text = head + "TRUE ALSO !%!";
      if (!r.blank(STATEMENT_OPERAND_2)) {
        services_.normaliseRelation();
        r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
        text += " ?";
      }
    }
  }
  services_.nextWhenIndent();
  put(text);
  raiseEvaluateIndent();
}

// A key in operand 2 of a further WHEN object; operand 1 is in slot 1.
void StatementGenerator::whenKeySecond() {
  const GenLinkage& r = lk();
  const std::string op2(r.text(STATEMENT_OPERAND_2));
  if (!r.is(TP_MONITOR_OPTION, "IMS.")) {
    r.set(STATEMENT_OPERAND_2, aidName(op2));
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    services_.nextWhenIndent();
    put("% ?");
    raiseEvaluateIndent();
    return;
  }
  if (imsKeyRefused(op2)) return;
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  if (isEnterWord(op2)) {
    // The ENTER form has no key number, so slot 2 is emptied of the operand that
    // objectContinuation put there.
    r.clear(OPERAND_SLOT_2);
    put("% FALSE ALSO ANY");
  } else {
    if (r.text(KEY_WORK)[3] == ' ') {
      r.set(KEY_WORK.part(4, 1), r.text(KEY_WORK)[2]);
      r.set(KEY_WORK.part(3, 1), '0');
    }
    r.move(OPERAND_SLOT_2, KEY_NUMBER);
    services_.nextWhenIndent();
    put("% TRUE ALSO !?!");
  }
  raiseEvaluateIndent();
}

void StatementGenerator::endEvaluate() {
  const GenLinkage& r = lk();
  // The look-ahead has to come before the test, which relies on the switch it leaves.
  services_.evaluateEndLookahead();
  if (r.is(SENTENCE_ENDS_SWITCH, "Y")) {
    put("END-EVALUATE.");
    // endEvaluateLine moves this into SENTENCE-END once the outermost EVALUATE is closed.
    savedEvaluateSentenceEnd_ = '.';
    r.clear(SENTENCE_ENDS_SWITCH);
  } else {
    put("END-EVALUATE");
  }
}

}  // namespace vrx
