// INITIALIZE ("II") and SET ("SA") over a statement with a code and its
// continuation lines (REPLACING class DATA BY value; TO, UP BY, DOWN BY,
// ADDRESS OF). A line carries the closing period itself when the statement
// after it ends the sentence; INITIALIZE notes that so the scope step
// writes no second period.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

bool lookAheadEndsSentence(StatementServices& services) {
  services.peekPeriod();  // alias LOOK-AHEAD-PERIOD
  return services.lookAheadEnd == '.';
}

}  // namespace

VKT9::Go VKT9::initializeStatements() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "II")) {
    r.set(INITIALIZE_SWITCH, 'X');
    std::string_view text = vkt9::kInitializeTwo;
    if (r.blank(STATEMENT_OPERAND_2)) {
      text = vkt9::kInitialize;
      if (lookAheadEndsSentence(services_)) {
        open_.periodWritten = 'X';
        text = vkt9::kInitializePeriod;
      }
    }
    putPhrase(text, text);
    return Go::End;
  }
  if (!r.blank(STATEMENT_CODE) || !r.is(INITIALIZE_SWITCH, "X")) return Go::On;
  if (r.is(STATEMENT_OPERAND_1, "DATABY")) r.set(STATEMENT_OPERAND_1, "DATA BY");
  std::string_view text = vkt9::kPhrase;
  if (!r.blank(STATEMENT_OPERAND_2)) {
    text = vkt9::kPhraseTwo;
    if (lookAheadEndsSentence(services_) && r.is(STATEMENT_OPERAND_1, "DATA BY")) {
      text = vkt9::kPhraseTwoPeriod;
      open_.periodWritten = 'X';
    }
  }
  putPhrase(text, text);
  return Go::End;
}

VKT9::Go VKT9::setStatements() {
  const GenLinkage& r = lk();
  auto isAddress = [&](const Field& f) { return r.is(f, "ADDRESS") || r.is(f, "ADR"); };
  if (r.is(STATEMENT_CODE, "SA")) {
    open_.setSwitch = 'X';
    std::string_view text = vkt9::kSetTwo;
    if (r.blank(STATEMENT_OPERAND_2)) text = lookAheadEndsSentence(services_) ? vkt9::kSetPeriod : vkt9::kSet;
    if (isAddress(STATEMENT_OPERAND_1)) {
      open_.addressPending = 'X';
      r.set(STATEMENT_OPERAND_1, vkt9::kAddressOf);
    }
    putPhrase(text, text);
    return Go::End;
  }
  const bool continuation = r.blank(STATEMENT_CODE) && open_.setSwitch == 'X';
  if (continuation && r.is(STATEMENT_OPERAND_1, "TO")) open_.addressPending = ' ';
  // Every statement that comes this far: a second operand ADDRESS or ADR.
  if (isAddress(STATEMENT_OPERAND_2)) r.set(STATEMENT_OPERAND_2, vkt9::kAddressOf);
  if (!continuation) return Go::On;
  if (r.is(STATEMENT_OPERAND_1, "UPBY")) r.set(STATEMENT_OPERAND_1, "UP BY");
  if (r.is(STATEMENT_OPERAND_1, "DOWNBY")) r.set(STATEMENT_OPERAND_1, "DOWN BY");
  // The items of SET ADDRESS OF, one line each.
  if (open_.addressPending == 'X') {
    r.set(OPERAND_SLOT_1, vkt9::kAddressOf);
    r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_1);
    putTemplate(vkt9::kPhraseTwo);
    if (!r.blank(STATEMENT_OPERAND_2)) {
      r.set(OPERAND_SLOT_1, vkt9::kAddressOf);
      r.move(OPERAND_SLOT_2, STATEMENT_OPERAND_2);
      putTemplate(vkt9::kPhraseTwo);
    }
    return Go::End;
  }
  const bool period = lookAheadEndsSentence(services_);
  std::string_view text;
  if (r.blank(STATEMENT_OPERAND_2)) {
    text = period ? vkt9::kPhrasePeriod : vkt9::kPhrase;
  } else {
    const bool phrase = r.is(STATEMENT_OPERAND_1, "TO") || r.is(STATEMENT_OPERAND_1, "UP BY") ||
                        r.is(STATEMENT_OPERAND_1, "DOWN BY");
    text = phrase && period ? vkt9::kPhraseTwoPeriod : vkt9::kPhraseTwo;
  }
  putPhrase(text, text);
  return Go::End;
}

}  // namespace vrx
