// EVALUATE ("EV"), WHEN ("WN") and END-EVALUATE ("EE"), with the subject
// and object continuation lines, and the attention-key form: an EVALUATE of
// "PFKEY" whose WHENs name keys, written through the EIB attention
// identifier under CICS and through the program's own key fields under IMS.
// The nesting depth, each level's indentation and the outermost EVALUATE's
// sentence end live across statements.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

// Fields of the EVALUATE state kept in the common records.
const Field EVALUATE_OUTER_SWITCH = AREA_OVERRIDE_SW;
const Field SAVED_EVALUATE_LEVEL = AREA_OVERRIDE_CODE;  // the put-line request takes it as the indentation

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

bool VKT9::isCics() const { return lk().is(TP_MONITOR_OPTION, vkt9::kCicsMonitor); }
bool VKT9::isIms() const { return lk().is(TP_MONITOR_OPTION, vkt9::kImsMonitor); }

// A key word: the CLEAR and ENTER words, or PF/PA, a digit, and a digit or
// a space.
bool VKT9::isKeyWord(std::string_view operand) {
  for (std::string_view word : {"PFCLEAR", "CLEAR", "DFHCLEAR", "PFENTER", "ENTER", "DFHENTER"})
    if (equalsPadded(operand, word)) return true;
  const std::string_view head = operand.substr(0, 2);
  return (head == "PF" || head == "PA") && operand[2] >= '0' && operand[2] <= '9' &&
         ((operand[3] >= '0' && operand[3] <= '9') || operand[3] == ' ');
}

// Put a template at the indentation of the current EVALUATE level.
void VKT9::putAtEvaluateLevel(std::string_view text) {
  lk().move(LINE_AREA_CODE, SAVED_EVALUATE_LEVEL);
  putTemplate(text);
}

// The program's key fields of an IMS screen: "<prefix>-NSA-PFK-DELIM".
std::string VKT9::imsKeyField(std::string_view suffix) const {
  return std::string(trimRight(lk().text(WNAME_PREFIX))) + std::string(suffix);
}

// The subject lines of an attention-key EVALUATE: under CICS the subject
// becomes the EIB attention identifier (nothing written), under IMS the
// program's key delimiter and key number are the subjects.
void VKT9::pfkeySubjectLine() {
  const GenLinkage& r = lk();
  if (isCics()) {
    const Field operand = r.is(STATEMENT_OPERAND_1, vkt9::kPfKeyWord) ? STATEMENT_OPERAND_1 : STATEMENT_OPERAND_2;
    if (r.is(operand, vkt9::kPfKeyWord)) r.set(operand, vkt9::kAttentionId);
  } else if (isIms()) {
    r.set(OPERAND_SLOT_1, imsKeyField(vkt9::kPfKeyDelimiter));
    r.set(OPERAND_SLOT_2, vkt9::kEqual);
    r.set(OPERAND_SLOT_3, vkt9::kPfKeyMark);
    putAtEvaluateLevel(vkt9::kSubjectLineThree);
    r.set(OPERAND_SLOT_1, imsKeyField(vkt9::kPfKeyNumber));
    putAtEvaluateLevel(vkt9::kSubjectAlso);
  }
}

// "EV PFKEY": the EVALUATE line of the attention key.
void VKT9::evaluatePfkey() {
  const GenLinkage& r = lk();
  r.set(EVALUATE_SWITCH, 'X');
  r.setNum(EVALUATE_DEPTH, (r.num(EVALUATE_DEPTH) + 1) % 100);
  if (isIms()) {
    r.set(OPERAND_SLOT_1, imsKeyField(vkt9::kPfKeyDelimiter));
    r.set(OPERAND_SLOT_2, vkt9::kEqual);
    r.set(OPERAND_SLOT_3, vkt9::kPfKeyMark);
    putAtEvaluateLevel(vkt9::kEvaluateThree);
    r.set(OPERAND_SLOT_1, imsKeyField(vkt9::kPfKeyNumber));
    putAtEvaluateLevel(vkt9::kSubjectAlso);
    if (!r.blank(STATEMENT_OPERAND_2)) {
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
      putAtEvaluateLevel(vkt9::kSubjectLine);
    }
    return;
  }
  if (isCics()) r.set(STATEMENT_OPERAND_1, vkt9::kAttentionId);
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  if (r.blank(STATEMENT_OPERAND_2)) {
    putAtEvaluateLevel(vkt9::kEvaluate);
    return;
  }
  services_.normaliseRelation();
  r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
  putAtEvaluateLevel(vkt9::kEvaluateTwo);
}

// The subject line, of an EVALUATE statement or of a continuation line:
// the operand, and the second one (a relation word normalised) when there
// is one.
void VKT9::subjectLine(std::string_view one, std::string_view two) {
  const GenLinkage& r = lk();
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  if (r.blank(STATEMENT_OPERAND_2)) {
    putAtEvaluateLevel(one);
  } else if (!r.is(STATEMENT_OPERAND_2, vkt9::kPfKeyWord)) {
    services_.normaliseRelation();
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    putAtEvaluateLevel(two);
  } else if (isCics()) {
    pfkeySubjectLine();
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
    putAtEvaluateLevel(two);
  } else {
    putAtEvaluateLevel(one);
    pfkeySubjectLine();
  }
}

// The key of a WHEN: the CICS attention identifier's name, or under IMS
// the test of the program's key fields. Returns false when the statement
// is dropped (a CLEAR or PA key under IMS). `form` chooses the templates:
// 0 the WHEN statement, 1 a continuation line with the key first, 2 one
// with the key second.
bool VKT9::keyLine(int form) {
  const GenLinkage& r = lk();
  const Field keyOperand = form == 2 ? STATEMENT_OPERAND_2 : STATEMENT_OPERAND_1;
  const std::string key(trimRight(r.text(keyOperand)));
  const bool clear = key == "PFCLEAR" || key == "CLEAR" || key == "DFHCLEAR";
  const bool enter = key == "PFENTER" || key == "ENTER" || key == "DFHENTER";
  const bool paKey = !clear && !enter && key.substr(0, 2) == "PA";
  const std::string number(trimRight(r.text(KEY_WORK).substr(2, 2)));
  // Every WHEN line stands at its WHEN's indentation (a further object on
  // a continuation line too); only the IMS ENTER key in operand 2 stays
  // where the line before it left the level.
  auto putLine = [&](std::string_view text) {
    if (!(form == 2 && isIms() && enter)) services_.nextWhenIndent();  // alias WHEN-LEVEL
    putAtEvaluateLevel(text);
  };
  if (isIms()) {
    if (clear || paKey) {
      putTemplate(vkt9::kForcedError);
      putTemplate(vkt9::kImsKeyError);
      putTemplate(vkt9::kCheckEvaluate);
      r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias RUN-ERROR-CODE
      r.clear(OPERAND_SLOT_1);
      r.clear(OPERAND_SLOT_2);
      return false;
    }
    const std::string twoDigits = number.size() == 1 ? "0" + number : number;
    if (form == 2) {
      r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
      if (enter) {
        putLine(vkt9::kEnterLineSecond);
      } else {
        r.set(OPERAND_SLOT_2, twoDigits);
        putLine(vkt9::kPfKeyLineSecond);
      }
      return true;
    }
    const bool second = !r.blank(STATEMENT_OPERAND_2);
    if (second) {
      services_.normaliseRelation();
    }
    if (enter) {
      r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
      putLine(form == 0 ? (second ? vkt9::kWhenEnterTwo : vkt9::kWhenEnter)
                        : (second ? vkt9::kEnterLineTwo : vkt9::kEnterLine));
    } else {
      r.set(OPERAND_SLOT_1, twoDigits);
      r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
      putLine(form == 0 ? (second ? vkt9::kWhenPfKeyTwo : vkt9::kWhenPfKey)
                        : (second ? vkt9::kPfKeyLineTwo : vkt9::kPfKeyLine));
    }
    return true;
  }
  // Outside IMS the keys take their CICS names, whatever the monitor.
  if (clear) {
    r.set(keyOperand, vkt9::kClearKey);
  } else if (enter) {
    r.set(keyOperand, vkt9::kEnterKey);
  } else {
    r.set(KEY_AID_NAME, (key.substr(0, 2) == "PA" ? std::string("DFHPA") : std::string("DFHPF")) +
                            std::string(r.text(KEY_WORK).substr(2, 2)));
    r.move(keyOperand, KEY_AID_NAME);
  }
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  if (form != 2 && r.blank(STATEMENT_OPERAND_2)) {
    putLine(form == 0 ? vkt9::kWhen : vkt9::kKeyLine);
    return true;
  }
  if (form != 2) services_.normaliseRelation();
  r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
  putLine(form == 0 ? vkt9::kWhenTwo : form == 1 ? vkt9::kKeyLineTwo : vkt9::kKeyLineSecond);
  return true;
}

// Raise the level of the statements after a WHEN, never beyond "9".
void VKT9::raiseEvaluateLevel() {
  const int level = digit(lk().ch(SAVED_EVALUATE_LEVEL));
  if (level < 9) lk().set(SAVED_EVALUATE_LEVEL, static_cast<char>('0' + level + 1));
}

// The continuation lines of an EVALUATE subject and of a WHEN object; a
// statement with a code ends either list.
VKT9::Go VKT9::evaluateContinuation() {
  const GenLinkage& r = lk();
  const bool continuation = r.blank(STATEMENT_CODE);
  if (r.is(EVALUATE_SWITCH, "X") && !continuation) r.clear(EVALUATE_SWITCH);
  if (r.is(EVALUATE_SWITCH, "X")) {
    if (r.is(STATEMENT_OPERAND_1, vkt9::kPfKeyWord)) {
      if (isIms()) {
        pfkeySubjectLine();
        if (r.blank(STATEMENT_OPERAND_2)) return Go::End;
        services_.normaliseRelation();
        r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_2);
        putAtEvaluateLevel(vkt9::kSubjectLine);
        return Go::End;
      }
      if (isCics()) pfkeySubjectLine();
    }
    subjectLine(vkt9::kSubjectLine, vkt9::kSubjectLineTwo);
    return Go::End;
  }
  if (r.is(WHEN_SWITCH, "X") && !continuation) r.clear(WHEN_SWITCH);
  if (!r.is(WHEN_SWITCH, "X")) return Go::On;
  r.move(KEY_WORK, STATEMENT_OPERAND_1.part(1, 4));
  if (isKeyWord(r.text(STATEMENT_OPERAND_1))) {
    if (keyLine(1)) raiseEvaluateLevel();
    return Go::End;
  }
  r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
  if (r.blank(STATEMENT_OPERAND_2)) {
    putAtEvaluateLevel(vkt9::kWhenLine);
    return Go::End;
  }
  services_.normaliseRelation();
  r.move(KEY_WORK, STATEMENT_OPERAND_2.part(1, 4));
  if (isKeyWord(r.text(STATEMENT_OPERAND_2))) {
    r.clear(OPERAND_SLOT_1);
    if (keyLine(2)) raiseEvaluateLevel();
    return Go::End;
  }
  r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
  putAtEvaluateLevel(vkt9::kWhenLineTwo);
  return Go::End;
}

VKT9::Go VKT9::evaluateStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "EV") {
    // The outermost EVALUATE takes over the sentence end of its statement.
    if (evaluateOuterLevel_ == '0') {
      r.set(EVALUATE_OUTER_SWITCH, 'X');
      evaluateSavedEnd_ = r.ch(SENTENCE_END);
      r.clear(SENTENCE_END);
      r.move(SAVED_EVALUATE_LEVEL, LINE_AREA_CODE);
      evaluateOuterLevel_ = r.ch(LINE_AREA_CODE);
    }
    if (r.is(STATEMENT_OPERAND_1, vkt9::kPfKeyWord)) {
      evaluatePfkey();
      return Go::End;
    }
    r.set(EVALUATE_SWITCH, 'X');
    r.setNum(EVALUATE_DEPTH, (r.num(EVALUATE_DEPTH) + 1) % 100);
    subjectLine(vkt9::kEvaluate, vkt9::kEvaluateTwo);
    return Go::End;
  }
  if (code == "WN") {
    r.set(WHEN_SWITCH, 'X');
    r.move(KEY_WORK, STATEMENT_OPERAND_1.part(1, 4));
    if (isKeyWord(r.text(STATEMENT_OPERAND_1))) {
      if (keyLine(0)) raiseEvaluateLevel();
      return Go::End;
    }
    r.move(OPERAND_SLOT_1, STATEMENT_OPERAND_1);
    std::string_view text = vkt9::kWhen;
    if (!r.blank(STATEMENT_OPERAND_2)) {
      services_.normaliseRelation();
      r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
      text = vkt9::kWhenTwo;
    }
    services_.nextWhenIndent();  // alias WHEN-LEVEL
    putAtEvaluateLevel(text);
    raiseEvaluateLevel();
    return Go::End;
  }
  // "EE"
  r.set(SAVED_EVALUATE_LEVEL, static_cast<char>('0' + std::max(digit(r.ch(SAVED_EVALUATE_LEVEL)) - 2, 0)));
  r.move(LINE_AREA_CODE, SAVED_EVALUATE_LEVEL);
  writeEndEvaluate();
  const long long depth = r.num(EVALUATE_DEPTH);
  if (depth >= 1 && depth <= static_cast<long long>(services_.whenLevelIndent.size()))
    services_.whenLevelIndent[static_cast<std::size_t>(depth - 1)] = '0';
  // An END-EVALUATE without its EVALUATE leaves the depth at "00".
  if (depth > 0) r.setNum(EVALUATE_DEPTH, depth - 1);
  if (r.num(EVALUATE_DEPTH) == 0) {
    r.set(SENTENCE_END, evaluateSavedEnd_);
    r.set(LINE_AREA_CODE, evaluateOuterLevel_ == '0' ? '2' : evaluateOuterLevel_);
    evaluateOuterLevel_ = '0';
    r.clear(EVALUATE_OUTER_SWITCH);
  }
  return Go::End;
}

// END-EVALUATE, with the period when the look-ahead finds that the
// construct ends the sentence.
void VKT9::writeEndEvaluate() {
  const GenLinkage& r = lk();
  services_.evaluateEndLookahead();  // alias LOOK-AHEAD-SCOPE-END
  if (r.is(KEEP_PERIODS_SW, "Y")) {  // alias SCOPE-END-SWITCH
    putTemplate(vkt9::kEndEvaluatePeriod);
    evaluateSavedEnd_ = '.';
    r.clear(KEEP_PERIODS_SW);
  } else {
    putTemplate(vkt9::kEndEvaluate);
  }
}

}  // namespace vrx
