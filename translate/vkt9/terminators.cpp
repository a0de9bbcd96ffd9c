// The scope step of the main line: a construct that continuation lines
// keep open (CALL ... USING, INITIALIZE, STRING, UNSTRING, SET, a CICS
// command) is closed by the next statement with a code of its own, before
// that statement is translated; and the comment and eject lines.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

const Field SCOPE_END_SWITCH = KEEP_PERIODS_SW;

bool isCommentCode(std::string_view code) { return code == "**" || code == " *" || code == "* "; }

}  // namespace

// The owed END-CALL: with the period when the look-ahead finds the
// sentence ends here, without it inside an EVALUATE whose END-EVALUATE
// takes the period.
VKT9::Go VKT9::callEnd() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_CODE) || !r.is(END_CALL_PENDING, "X")) return Go::On;
  r.clear(END_CALL_PENDING);
  services_.evaluateEndLookahead();                      // alias LOOK-AHEAD-SCOPE-END
  char& sentenceEndSeen = services_.evaluateKeepSwitch;  // alias SENTENCE-END-SEEN
  if (!r.is(EVALUATE_SWITCH, "X") && r.is(SCOPE_END_SWITCH, "Y") && sentenceEndSeen != 'K') {
    putTemplate(vkt9::kEndCallOpen);
    r.clear(SCOPE_END_SWITCH);
  } else if (r.is(SCOPE_END_SWITCH, "Y") || r.is(SCOPE_END_SWITCH, "K")) {
    putTemplate(vkt9::kEndCall);
    r.clear(SCOPE_END_SWITCH);
    r.clear(EVALUATE_SWITCH);
    sentenceEndSeen = ' ';
  } else {
    r.clear(EVALUATE_SWITCH);
    putTemplate(vkt9::kEndCallOpen);
  }
  return Go::On;
}

// "* " and "**" become comment lines, "*E" and "EJ" go to their line
// writers; "*D" is dropped.
VKT9::Go VKT9::commentLines() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "* " || code == "**") {
    r.move(TEMPLATE_LINE, STATEMENT_LINE.part(3, 62));
    call("VKT1          ");
  } else if (code == "*E") {
    call("VKT1B         ");
  } else if (code == "EJ") {
    call("VKT1C         ");
  }
  return Go::End;
}

// After a comment line the look-ahead decides whether the open construct
// ends the sentence here.
bool VKT9::scopeEndAfterComment() {
  const GenLinkage& r = lk();
  if (!isCommentCode(r.text(STATEMENT_CODE))) return false;
  services_.evaluateEndLookahead();
  if (!r.is(SCOPE_END_SWITCH, "Y")) return false;
  r.clear(SCOPE_END_SWITCH);
  return true;
}

// The ends of INITIALIZE, STRING, UNSTRING, SET, a CICS command's
// END-EXEC and LENGTH, in that order; the statement then goes on.
VKT9::Go VKT9::constructEnds() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_CODE)) return Go::On;
  const std::string code(r.text(STATEMENT_CODE));
  const bool cobolTwo = r.is(DIALECT_OPTION, vkt9::kCobolTwo);  // alias COBOL-DIALECT
  auto closingPeriod = [&](bool sectionToo) {
    if (code == "ES" || code == "PG" || (sectionToo && code == "SC"))
      call("VKWXX         ");
    else if (scopeEndAfterComment())
      call("VKWXX         ");
  };
  if (r.is(INITIALIZE_SWITCH, "X")) {
    r.clear(INITIALIZE_SWITCH);
    if (open_.periodWritten == 'X')
      open_.periodWritten = ' ';
    else
      closingPeriod(true);
  }
  // Without the scope terminators a period ends the construct, at the
  // sentence's end or at sentence level.
  auto periodOnly = [&] {
    if (r.is(SCOPE_END_SWITCH, "Y") || r.is(CONDITION_DEPTH, "00")) {  // alias NESTING-LEVEL
      putTemplate(vkt9::kPeriod);
      r.clear(SCOPE_END_SWITCH);
    }
  };
  if (r.is(END_STRING_PENDING, "X")) {
    r.clear(END_STRING_PENDING);
    r.clear(SCOPE_END_SWITCH);
    services_.evaluateEndLookahead();
    if (!cobolTwo) {
      periodOnly();
    } else if (r.is(SCOPE_END_SWITCH, "Y")) {
      // END-EVALUATE follows and takes the period.
      putTemplate(code == "EE" ? vkt9::kEndStringOpen : vkt9::kEndString);
      r.clear(SCOPE_END_SWITCH);
    } else {
      putTemplate(vkt9::kEndStringOpen);
    }
  }
  if (r.is(END_UNSTRING_PENDING, "X")) {
    r.clear(END_UNSTRING_PENDING);
    services_.evaluateEndLookahead();
    if (!cobolTwo) {
      periodOnly();
    } else if (r.is(SCOPE_END_SWITCH, "Y")) {
      putTemplate(vkt9::kEndUnstring);
      r.clear(SCOPE_END_SWITCH);
    } else if (r.is(AREA_OVERRIDE_SW, "X") || r.is(WHEN_SWITCH, "X") ||  // alias EVALUATE-OUTER-SWITCH
               r.num(CONDITION_DEPTH) >= 1) {
      putTemplate(vkt9::kEndUnstringOpen);
    } else {
      putTemplate(vkt9::kEndUnstring);
      r.clear(SCOPE_END_SWITCH);
    }
  }
  if (open_.setSwitch == 'X') {
    open_.setSwitch = ' ';
    open_.addressPending = ' ';
    closingPeriod(false);
  }
  if (open_.endExecPeriod == 'X') {
    open_.endExecPeriod = ' ';
    closingPeriod(true);
  }
  if (open_.lengthPending == 'X') open_.lengthPending = ' ';
  return Go::On;
}

}  // namespace vrx
