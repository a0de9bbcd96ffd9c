// The shared emission and look-ahead services of the statement programs.
// Every read-ahead saves the key of the current record first and ends by
// reading that record again with the start switch "1", so the next normal
// read delivers the statement after the current one.
#include "translate/statement_services.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "platform/loader/gen_program.h"
#include "common/relation_words.h"

namespace vrx {

namespace {

// An entry is 66 characters wide and entries are counted from 1, here and in the source-item table
// below.
constexpr int kQueueEntries = 10;
constexpr int kQueueEntryWidth = 66;
constexpr int kWhenLevels = 20;
// A look-ahead walks the statements of one sentence; no design holds more.
constexpr long kLookAheadLimit = 100000;
// At this value whenCount goes back to 0, so the following WHEN counts as 1 again and restarts the
// indent table.
constexpr uint32_t kWhenCountWrap = 16'777'216;
// Entries 1 to 199 hold items. Entry 200 is kept for the clause record of item 199, or is blank.
constexpr int kSourceEntries = 200;
constexpr int kSourceEntryWidth = 69;
constexpr int kNameParts = 100;  // entries of a JLJEX record

const Field JLGAB_SEQUENCE = JLGAB_RECORD.part(13, 3);
const Field JLGAB_STATEMENT = JLGAB_TEXT.part(1, 66);
const Field DESIGN_LINE_TEXT_66 = JLGAD_TEXT.part(1, 66);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

StatementServices::StatementServices(StatementHost& host) : host_(host) {
  savedKey.fill(' ');
  clearAtOperands();
}

// resolveAtOperand() stores only the parts it finds, so without this a qualifier, a subscript or
// the "X" for too many subscripts would carry over from an earlier operand.
void StatementServices::clearAtOperands() {
  resolvedName.fill(' ');
  for (auto& q : resolvedQualifier) q.fill(' ');
  for (auto& operand : resolvedSubscript)
    for (auto& s : operand) s.fill(' ');
  tooManySubscripts.fill(' ');
}

// --- emission services ---

void StatementServices::emitQueue() {
  // The switch is cleared after the call, so VKT1A runs once for a queue and not again for the
  // next one.
  if (!lk().blank(QUEUE_COMMENT_SW)) {
    call("VKT1A         ");
    lk().clear(QUEUE_COMMENT_SW);
  }
  // Ten entries at most: the position after entry 10 is STATEMENT-LINE.
  for (int n = 1; n <= kQueueEntries; ++n) {
    // The loop counts in its own n and sets QUEUE-INDEX afresh each round, so a nested statement
    // that changes the field cannot disturb the walk.
    lk().setNum(QUEUE_INDEX, n);
    const Field entry = Field{Rec::Statement, STATEMENT_QUEUE.off, kQueueEntryWidth}.entry(n, kQueueEntryWidth);
    // The first blank entry ends the queue. Entries after a gap are not generated, and the clear
    // at the end drops them too.
    if (lk().blank(entry)) break;
    lk().set(STATEMENT_LINE, lk().text(entry).substr(0, 64));
    host_.translateStatement();
  }
  lk().clear(STATEMENT_QUEUE);
}

// Works on the statement already in STATEMENT-LINE. That one goes out first with the period set;
// only then is the line overwritten by "ES" and generated as a second statement.
void StatementServices::closeStatement() {
  lk().set(SENTENCE_END, '.');
  host_.translateStatement();
  lk().set(STATEMENT_LINE, "ES");
  host_.translateStatement();
}

void StatementServices::normaliseRelation() {
  // A word without a COBOL relation comes back empty, and the operand then stays as written.
  const std::string_view word = cobolRelation(lk().text(STATEMENT_OPERAND_2));
  if (!word.empty()) lk().set(STATEMENT_OPERAND_2, word);
}

// Gives the WHENs of one EVALUATE depth the same indent digit. With "2" in AREA-OVERRIDE-CODE, the
// first WHEN at depth 1 stores and sets "3"; later ones at depth 1 get "3" back whatever the code
// has become meanwhile. "0" in the table means no digit has been chosen yet, and a code that is
// not a digit counts as 0, giving "1".
void StatementServices::nextWhenIndent() {
  if (++whenCount == kWhenCountWrap) whenCount = 0;
  // A count of 1 marks a fresh start: the digits remembered for the depths are dropped.
  if (whenCount == 1) whenLevelIndent.fill('0');
  const long long depth = lk().num(EVALUATE_DEPTH);
  if (depth == 0) return;
  // Deeper than the table reaches: the digit in force stays and nothing is
  // remembered.
  if (depth > kWhenLevels) return;
  char& level = whenLevelIndent[static_cast<std::size_t>(depth - 1)];
  if (level == '0') {
    const char current = lk().ch(AREA_OVERRIDE_CODE);
    const int digit = isDigit(current) ? current - '0' : 0;
    // One digit: the first WHEN of an EVALUATE nested past "9" keeps "9".
    level = static_cast<char>('0' + std::min(digit + 1, 9));
    lk().set(AREA_OVERRIDE_CODE, level);
  } else {
    lk().set(AREA_OVERRIDE_CODE, level);
  }
}

void StatementServices::keyRelation() {
  const Field relation = STATEMENT_OPERAND_2.part(1, 2);
  // Only the first two characters are replaced. Anything other than "NT", blanks included, becomes
  // "EQ".
  lk().set(relation, lk().is(relation, "NT") ? "NE" : "EQ");
}

void StatementServices::parenthesiseOperand() {
  // The count is the number of passes: "002" sends the operand through VKRK4 twice, each pass
  // working on the result of the one before. Only the first 30 characters of TEXT-WORK are taken
  // back.
  long long remaining = readDigits(std::string_view(parenCount.data(), 3));
  for (; remaining > 0; --remaining) {
    putDigits(parenCount, remaining - 1);
    lk().set(TEXT_WORK, lk().text(STATEMENT_OPERAND_1));
    lk().set(ENCLOSE_PAIR, "( ");
    call("VKRK4         ");
    lk().set(STATEMENT_OPERAND_1, lk().text(TEXT_WORK).substr(0, 30));
  }
  putDigits(parenCount, 0);
  lk().clear(OPEN_PARENTHESIS_FLAG);
}

// --- forced errors ---

void StatementServices::forcedError(std::string_view what) {
  // The writer gets a callback, so the programs it calls run through this object's host.
  writeForcedError(lk(), what, [this](std::string_view name) { call(name); });
}

void StatementServices::statementNotGenerated() {
  forcedError("STATEMENT " + std::string(lk().text(STATEMENT_CODE)) + " NOT GENERATED");
}

// --- look-ahead services ---

bool StatementServices::fromStoredBlock() const { return lk().is(BLOCK_GENERATION_SW, "T"); }
bool StatementServices::fromJljad() const { return lk().is(BLOCK_GENERATION_SW, "D"); }

// Reads on to the next statement and gives its first two characters; false means no record
// follows, and code is then not set. The code is a view of the record area, so callers must use or
// copy it before reposition() reads over it. There is one savedKey, so each look-ahead must be
// finished by reposition() before another begins.
bool StatementServices::readNextStatement(bool skipComments, std::string_view& code) {
  // Remembered for reposition(), which must go back in the same record type that was read here.
  lookAheadInJljad_ = fromJljad();
  const Field recordKey = lookAheadInJljad_ ? JLGAD_RECORD_KEY : JLGAB_RECORD_KEY;
  const Field startSw = lookAheadInJljad_ ? JLGAD_START_SW : JLGAB_START_SW;
  const Field endSw = lookAheadInJljad_ ? JLGAD_FOUND_SW : JLGAB_FOUND_SW;
  const Field line = lookAheadInJljad_ ? JLGAD_TEXT : JLGAB_TEXT;
  std::memcpy(savedKey.data(), lk().bytes(recordKey).data(), savedKey.size());
  for (;;) {
    lk().set(startSw, 'N');
    call(lookAheadInJljad_ ? "VKIO    GJLGAD" : "VKIO    GJLGAB");
    if (!lk().blank(endSw)) return false;
    code = lk().text(line).substr(0, 2);
    if (!(skipComments && code == "* ")) return true;
  }
}

void StatementServices::reposition() {
  // Relies on savedKey and lookAheadInJljad_ from the same look-ahead. loadSourceTable() reads
  // ahead on its own and sets both itself.
  const Field startKey = lookAheadInJljad_ ? JLGAD_KEY : JLGAB_KEY;
  const Field startSw = lookAheadInJljad_ ? JLGAD_START_SW : JLGAB_START_SW;
  lk().set(startKey, std::string_view(savedKey.data(), savedKey.size()));
  lk().set(startSw, '1');
  call(lookAheadInJljad_ ? "VKIO    GJLGAD" : "VKIO    GJLGAB");
  lk().set(startSw, 'N');
}

// Only ever sets the period and never removes one. A closing code gives it at any condition depth,
// any other code only at depth "00".
void StatementServices::setSentenceEnd() {
  if (oneOfPadded(lk().text(NEXT_STATEMENT_CODE), {"ES", "SC", "PG", "EA"})) lk().set(SENTENCE_END, '.');
  if (lk().is(CONDITION_DEPTH, "00")) lk().set(SENTENCE_END, '.');
}

// Leaves its answer in KEEP-PERIODS-SW: "Y", "K" or blank. A statement that is itself a closing
// code is answered without reading. Otherwise VKV0B, VKV0C and VKV0D run in that order, and VKV0D
// is reached even when the read limit stops the loop.
void StatementServices::evaluateEndLookahead() {
  const GenLinkage& r = lk();
  if (oneOfPadded(r.text(STATEMENT_CODE), {"ES", "SC", "PG", "EA"})) {
    r.set(KEEP_PERIODS_SW, 'Y');
    evaluateKeepSwitch = 'K';
    return;
  }
  r.clear(KEEP_PERIODS_SW);
  call("VKV0B         ");
  // The continuation lines come from the statement's own source: JLJAT for
  // a stored block, JLJAD otherwise.
  const bool block = r.is(RECORD_SOURCE_CODE, "T");
  const Field line = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  // The outermost EVALUATE is judged by condition depth, a nested one by what follows it.
  const bool outermost = r.is(AREA_OVERRIDE_SW, "X") && r.num(EVALUATE_DEPTH) < 2;
  // Tests the record in hand, then reads and judges the next. The first record that is not a
  // continuation, comment, "EE" or "EZ" line is therefore still judged before the loop ends.
  for (long reads = 0; r.blank(endSw) && oneOfPadded(r.text(line).substr(0, 2), {"  ", "**", " *", "* ", "EE", "EZ"});
       ++reads) {
    if (reads == kLookAheadLimit) {
      forcedError("BOUND " + std::to_string(kLookAheadLimit) + " RECORDS READ AT " +
                  std::string(trimRight(r.text(block ? JLGAT_RECORD_KEY : JLGAD_RECORD_KEY))));
      break;
    }
    call("VKV0C         ");
    const std::string_view code = r.text(line).substr(0, 2);
    const bool atEnd = r.is(JLGAD_RESULT, "E ") || !r.blank(endSw);
    if (oneOfPadded(code, {"ES", "SC", "PG", "EA"}) || atEnd) {
      if (outermost) {
        // "ES" closes the sentence even inside an open condition; the other closing codes, and the
        // end of the records, need depth "00".
        if (r.is(CONDITION_DEPTH, "00") || code == "ES") r.set(KEEP_PERIODS_SW, 'Y');
      } else if (code == "SC" || code == "99" || atEnd) {
        r.set(KEEP_PERIODS_SW, 'K');
      }
    } else if (outermost && r.is(CONDITION_DEPTH, "00")) {
      r.set(KEEP_PERIODS_SW, 'Y');
    }
  }
  call("VKV0D         ");
}

void StatementServices::peekStatementEnd() {
  // In a stored block nothing is read ahead, and the next code is given as blanks.
  if (fromStoredBlock()) {
    nextCodeWork = {' ', ' '};
    return;
  }
  std::string_view code;
  const bool follows = readNextStatement(true, code);
  if (follows)
    std::memcpy(nextCodeWork.data(), code.data(), 2);
  else
    nextCodeWork = {'E', 'S'};
  reposition();
}

// Comment lines are not skipped here, so one at depth "00" brings a period like any other
// statement. With "SC" next the period comes at depth "01" too; with "MV" next it comes only at
// "00".
void StatementServices::peekPeriod() {
  lookAheadEnd = ' ';
  const bool ifDepthZero = lk().is(CONDITION_DEPTH, "00");
  std::string_view code;
  if (!readNextStatement(false, code)) {
    if (ifDepthZero) lookAheadEnd = '.';
  } else if (code == "  ") {
    // a continuation line: the statement goes on
  } else if (!lookAheadInJljad_ && (code == "ES" || code == "E-")) {
    // a scope end in JLJAB: no period here, even at depth "00"
  } else if (code == "PG" || code == "SC" || ifDepthZero) {
    lookAheadEnd = '.';
  }
  reposition();
}

void StatementServices::peekConditionEnd() {
  if (fromStoredBlock()) {
    // Zero bytes are not blanks, so applyConditionEnd() leaves SENTENCE-END alone for a stored
    // block.
    doNextCode = {'\0', '\0'};
    return;
  }
  lk().clear(DO_CONDITION_END);
  const bool ifDepthZero = lk().is(CONDITION_DEPTH, "00");
  std::string_view code;
  const bool follows = readNextStatement(true, code);
  if (follows) {
    std::memcpy(doNextCode.data(), code.data(), 2);
    // These codes carry the condition on, so no period may be set before them, not even at depth
    // "00".
    if (!oneOfPadded(code, {"  ", "OR", "ND", "A#", "O#"}) &&
        (code == "PG" || code == "SC" || ifDepthZero || code == "ES"))
      lk().set(DO_CONDITION_END, '.');
  } else if (ifDepthZero) {
    lk().set(DO_CONDITION_END, '.');
  }
  reposition();
}

void StatementServices::applyConditionEnd() {
  // A blank next code leaves DO-CONDITION-END blank in peekConditionEnd(), so this move normally
  // takes away a period set too early.
  if (doNextCode[0] == ' ' && doNextCode[1] == ' ') lk().move(SENTENCE_END, DO_CONDITION_END);
}

// Judges one column for lineEndsWithPeriod(): a blank leaves the position so the scan goes on, a
// period sets the flag, and any other character or a position outside the line sets 0, which stops
// the scan.
void StatementServices::testLinePeriod() {
  const long long position = lk().num(SCAN_POSITION);
  if (position < 1 || position > static_cast<long long>(TEMPLATE_LINE.len)) {
    lk().setNum(SCAN_POSITION, 0);
    return;
  }
  const char c = lk().text(TEMPLATE_LINE)[static_cast<std::size_t>(position - 1)];
  if (c == ' ') return;
  if (c == '.')
    lineEndsWithPeriodFlag = 'Y';
  else
    lk().setNum(SCAN_POSITION, 0);
}

bool StatementServices::lineEndsWithPeriod() {
  // Scans from the right. With "MOVE A TO B." in columns 1 to 12, columns 132 to 13 are stepped
  // over and SCAN-POSITION stays at 12. A blank line runs down to 0 and gives false.
  lk().setNum(SCAN_POSITION, 132);
  lineEndsWithPeriodFlag = 'N';
  while (lk().num(SCAN_POSITION) >= 1 && lineEndsWithPeriodFlag != 'Y') {
    testLinePeriod();
    if (lineEndsWithPeriodFlag == 'Y' || lk().num(SCAN_POSITION) == 0) break;
    lk().setNum(SCAN_POSITION, lk().num(SCAN_POSITION) - 1);
  }
  return lineEndsWithPeriodFlag == 'Y';
}

// --- source-item table ---

namespace {
Field sourceEntry(int index) { return SOURCE_ITEM_ENTRY.entry(static_cast<uint32_t>(index), kSourceEntryWidth); }
}  // namespace

void StatementServices::storeSourceEntry(int index, std::string_view line, std::string_view sequence) {
  const Field entry = sourceEntry(index);
  lk().set(entry.part(1, 66), line);
  lk().set(entry.part(67, 3), sequence);
}

void StatementServices::blankSourceEntry(int index) {
  const Field entry = sourceEntry(index);
  lk().clear(entry.part(1, 66));
  // The sequence is a packed number, so it gets a packed zero rather than spaces. The blank text
  // before it is what fetchSourceItem() takes as the end of the items.
  putPacked(lk().bytes(entry.part(67, 3)), 0);
}

// Loads the items in portions of up to 199. SOURCE-TABLE-OVERFLOW "X" tells the next call to read
// on from where this one stopped; without it the start switch stays as the caller set it.
void StatementServices::loadSourceTable() {
  const GenLinkage& r = lk();
  int index = 1;
  r.setNum(R8_NAME_COUNT, index);
  fillBlanks(r.record(Rec::NameTable).subspan(SOURCE_ITEM_ENTRY.off, kSourceEntries * kSourceEntryWidth));
  if (r.is(SOURCE_TABLE_OVERFLOW, "X")) r.set(JLGAB_START_SW, 'N');
  for (;;) {
    // The next record whose line is not blank.
    bool follows;
    do {
      call("VKIO    GJLGAB");
      r.set(JLGAB_START_SW, 'N');
      follows = r.blank(JLGAB_FOUND_SW);
    } while (follows && r.blank(JLGAB_STATEMENT));
    if (!follows) {
      r.clear(SOURCE_TABLE_OVERFLOW);
      blankSourceEntry(index);
      break;
    }
    storeSourceEntry(index, r.text(JLGAB_STATEMENT), r.text(JLGAB_SEQUENCE));
    ++index;
    r.setNum(R8_NAME_COUNT, index);
    if (index < kSourceEntries) continue;
    // Entry 200 holds the clause record of the item stored last, or nothing.
    r.set(SOURCE_TABLE_OVERFLOW, 'X');
    const std::string_view code = r.text(JLGAB_STATEMENT).substr(0, 2);
    // Only an item with a level number can have a clause record to keep with it: after "05" the
    // next record is looked at, after "88" it is not.
    const bool levelNumber = isDigit(code[0]) && isDigit(code[1]) && code != "88" && code != "66" && code != "67";
    if (!levelNumber) {
      blankSourceEntry(kSourceEntries);
      break;
    }
    lookAheadInJljad_ = false;
    std::memcpy(savedKey.data(), r.bytes(JLGAB_RECORD_KEY).data(), savedKey.size());
    call("VKIO    GJLGAB");
    if (!r.blank(JLGAB_FOUND_SW)) {
      // Nothing is left to load, so the next call must not read on.
      r.clear(SOURCE_TABLE_OVERFLOW);
      blankSourceEntry(kSourceEntries);
      reposition();
    } else if (oneOfPadded(r.text(JLGAB_STATEMENT).substr(0, 2), {"OC", "OD", "RO"})) {
      // The clause record is used up here and there is no repositioning, so the next portion
      // starts after it. Any other record is given back by reposition() and becomes the first item
      // of the next portion.
      storeSourceEntry(kSourceEntries, r.text(JLGAB_STATEMENT), r.text(JLGAB_SEQUENCE));
    } else {
      blankSourceEntry(kSourceEntries);
      reposition();
    }
    break;
  }
  // Zero stands before the first item: the caller must set the count to 1 before fetching. The
  // found switch is cleared so that the end met while loading is not taken for the end of the
  // items.
  r.setNum(R8_NAME_COUNT, 0);
  r.clear(JLGAB_FOUND_SW);
}

// Stands in for a read of JLGAB, filling the same text, sequence and found switch from the table.
// It does not advance R8-NAME-COUNT; that is left to the caller.
void StatementServices::fetchSourceItem() {
  const GenLinkage& r = lk();
  const long long index = r.num(R8_NAME_COUNT);
  if (index < 1 || index >= kSourceEntries || r.blank(sourceEntry(static_cast<int>(index)).part(1, 66))) {
    r.set(JLGAB_FOUND_SW, 'X');
    r.setNum(R8_NAME_COUNT, 0);
    return;
  }
  const Field entry = sourceEntry(static_cast<int>(index));
  r.clear(JLGAB_FOUND_SW);
  r.move(JLGAB_STATEMENT, entry.part(1, 66));
  r.move(JLGAB_SEQUENCE, entry.part(67, 3));
}

// --- "@" operands ---

void StatementServices::resolveAtOperand() {
  // Takes the parts in fixed order: one "R", then an optional "Q", then up to three "S". With R,
  // Q, S in parts 3 to 5, namePartIndex ends at "006", just after the last part used.
  const GenLinkage& r = lk();
  // The entry the reference names (characters 10-12 of the "@" name), unless
  // the caller chose one.
  long long index = readDigits(std::string_view(namePartIndex.data(), 3));
  const std::string reference(r.text(JLGAR_KEY).substr(1, 12));  // GTNAME overwrites it
  call("VKIO    GTNAME");
  const std::string_view entryNumber = std::string_view(reference).substr(9, 3);
  if (index == 0 && allDigits(entryNumber)) index = readDigits(entryNumber);
  auto entryAt = [&](long long n) {
    return NAME_PART_ENTRY.entry(static_cast<uint32_t>(n + 1), NAME_PART_ENTRY.len);
  };
  // A number outside 1 to 100 gives a blank, which matches no kind, so the walk stops there.
  auto kind = [&](long long n) { return n >= 1 && n <= kNameParts ? r.ch(entryAt(n)) : ' '; };
  auto textOf = [&](long long n) { return r.text(entryAt(n)).substr(1, 30); };
  auto advance = [&] {
    ++index;
    putDigits(namePartIndex, index);
  };
  // Without a name part nothing is stored and namePartIndex keeps its value.
  if (kind(index) != 'R') return;
  moveText(resolvedName, textOf(index));
  advance();
  // Which operand the qualifier and subscripts belong to.
  int which = -1;
  // Operand 1 wins when both copies start with "@". When neither does, qualifier and subscripts
  // are stepped over without being stored.
  if (r.ch(OPERAND_1_COPY) == '@')
    which = 0;
  else if (r.ch(OPERAND_2_COPY) == '@')
    which = 1;
  if (kind(index) == 'Q') {
    if (which >= 0) moveText(resolvedQualifier[static_cast<std::size_t>(which)], textOf(index));
    advance();
  }
  for (int s = 0; s < 3; ++s) {
    if (kind(index) != 'S') return;
    if (which >= 0)
      moveText(resolvedSubscript[static_cast<std::size_t>(which)][static_cast<std::size_t>(s)], textOf(index));
    advance();
  }
  // A fourth subscript is only flagged; it is neither stored nor stepped over.
  if (kind(index) == 'S' && which >= 0) tooManySubscripts[static_cast<std::size_t>(which)] = 'X';
}

}  // namespace vrx
