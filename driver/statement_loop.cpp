// The generated procedure's body: the designer's statements (JLJAB kind X3
// of the program) handed one by one to VKVXY, with the statement counts,
// the optional listing line, skipped DO blocks, the sentence end decided by
// looking ahead, the FROM line of AK and SK statements, and RT statements
// that expand another routine's statements in their place.
#include <cassert>
#include <cstring>

#include "common/records.h"
#include "services/design_skim.h"
#include "driver/procedure_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

// A statement code, its two characters kept apart from the records: the
// programs called for the statement rewrite STATEMENT-LINE and JLGAD's
// record area.
struct StatementCode {
  char c[2];
  explicit StatementCode(std::string_view text) : c{text[0], text[1]} {}
  bool operator==(const char (&code)[3]) const { return c[0] == code[0] && c[1] == code[1]; }
  std::string_view view() const { return {c, 2}; }
};

bool isDoCode(StatementCode code) { return code == "4 " || code == "DW" || code == "DU" || code == "DI"; }

bool isCommentCode(StatementCode code) { return code == "* " || code == "**" || code == "*D" || code == "*E"; }

// A constant as long as its field.
template <std::size_t N>
void putConstant(const GenLinkage& lk, const Field& to, const char (&value)[N]) {
  assert(to.len == N - 1);
  std::memcpy(lk.bytes(to).data(), value, N - 1);
}

// JLJAD's control block says its last request found a record, and a read
// of it would do no more than hand the record out: no trace is written and
// no language converts its texts. Such a request leaves the file just after
// the record in the area (no step but VKIO's writes the area's key).
bool jljadRestsOnFoundRecord(const GenLinkage& lk) {
  return lk.ch(JLGAD_OPEN_SW) == '1' && lk.blank(JLGAD_FOUND_SW) && lk.blank(JLGAD_RESULT) &&
         lk.blank(JLGAD_STATUS) && lk.ch(DEBUG_WORD) != 'D' &&
         (lk.blank(LANGUAGE_WORD) || lk.is(LANGUAGE_WORD, "ENGLISH"));
}

// Digit fields never go below zero: a stray "ED" outside a block leaves the
// depth at zero.
void addTo(const GenLinkage& lk, const Field& f, long long by) {
  const long long v = lk.num(f) + by;
  lk.setNum(f, v < 0 ? 0 : v);
}

}  // namespace

void GenerationRun::procedureStatementLoop() {
  lk().clear(INCLUDE_STACK);
  lk().setNum(INCLUDE_DEPTH, 0);
  lk().clear(LOOP_RESTATED_MARK);
  lk().setNum(LOOP_AUX_COUNT, 0);
  lk().setNum(LOOP_COUNT, 0);
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "X3", lk().num(START_SEQUENCE));
  lk().set(JLGAB_START_SW, '1');
  lk().set(CONDITION_DEPTH, "00");
  lk().set(CONDITION_DEPTH_2, "00");
  // The environment does not change during the walk: read once.
  const std::string seqDeviceSite = siteValue(Site::SeqDevice);

  const bool seqDeviceSet = !seqDeviceSite.empty();

  // What follows a statement record: the next record read on, a get that
  // positions (START-SW "1", left by an RT statement or its end), or the
  // end of the step.
  enum class Step { ReadOn, Position, End };
  const auto following = [&] { return lk().ch(JLGAB_START_SW) == '1' ? Step::Position : Step::ReadOn; };
  // The record the get handed out, in JLGAB's record area.
  const auto statementRecord = [&]() -> Step {
    lk().set(GENERATION_MODE, 'X');
    lk().set(RECORD_SOURCE_CODE, 'B');
    lk().set(JLGAB_START_SW, 'N');
    if (!lk().blank(JLGAB_FOUND_SW)) {
      callProgram("VKT9");
      return statementGroupEnds() ? Step::End : following();
    }
    if (seqDeviceSet && siteValueIs(lk(), seqDeviceSite)) {
      const std::string_view text = lk().text(JLGAB_TEXT);
      if (text.substr(0, 2) == "SC")
        lk().set(SITE_SECTION_SKIP_SW, equalsPadded(text.substr(32, 34), "S") ? 'X' : ' ');
      if (lk().ch(SITE_SECTION_SKIP_SW) == 'X') return following();
    }
    // five-digit counters: the high-order digit is lost, as an ADD would
    addOnePacked(lk().bytes(CODED_LINES_TOTAL));
    addOnePacked(lk().bytes(CODED_LINES_PROC));
    if (lk().ch(LIST_STATEMENTS_SW) == 'Y' && lk().ch(JLGAB_TEXT) != '*') listStatement();

    lk().set(STATEMENT_LINE, lk().text(JLGAB_TEXT).substr(0, 64));
    const StatementCode code(lk().text(STATEMENT_CODE));
    if (code == "ED") addTo(lk(), LOOP_AUX_COUNT, -1);
    if (isDoCode(code)) {
      lk().setNum(LOOP_COUNT, (lk().num(LOOP_COUNT) + 1) % 100);
      if (lk().blank(LOOP_RESTATED_MARK))
        lk().setNum(LOOP_AUX_COUNT, 1);
      else
        lk().setNum(LOOP_AUX_COUNT, (lk().num(LOOP_AUX_COUNT) + 1) % 100);
    }
    if (!lk().blank(LOOP_RESTATED_MARK)) {
      if (code == "ED" && lk().num(LOOP_AUX_COUNT) < 1) {
        lk().clear(LOOP_RESTATED_MARK);
        lk().setNum(LOOP_AUX_COUNT, 0);
      }
      return following();
    }
    if (code == "SC" && lk().num(INCLUDE_DEPTH) != 0 &&
        !equalsPadded(padded(lk().text(STATEMENT_OPERAND_1), 40), lk().text(OPERAND_2)))
      return statementGroupEnds() ? Step::End : following();
    if (code == "RT") {
      startExpansion();
      return following();
    }

    bool lookAhead = true;
    if (lk().is(CONDITION_DEPTH, "00")) {
      lk().set(SENTENCE_END, '.');
      lookAhead = code == "* " || code == "**";
    }
    if (lookAhead) sentenceLookAhead(code.view());
    lk().clear(FROM_NAME);
    if (code == "AK" || code == "SK") fromLookAhead();
    // The frame wrote the main line of a sort program (or of the display
    // set) as M1-MAINLINE: a designer's section of the same name would be
    // a second one, which no compiler takes.
    if (code == "SC" && frameMainLine_ && equalsPadded(lk().text(STATEMENT_OPERAND_1), "M1-MAINLINE")) {
      const DesignRecordInHand section('B', lk().text(JLGAB_RECORD_KEY));
      forcedError("SC M1-MAINLINE: NAME OF THE MAIN LINE THE FRAME WRITES");
    }
    call("VKVXY         ");
    lk().set(JLGAB_START_SW, 'N');
    return following();
  };

  // A positioning is a get of its own; the records read on are handed out
  // by VKIO's skim, which leaves VKIO as the gets would (the record in its
  // area before anything of the statement runs).
  Step step = Step::Position;
  while (step != Step::End) {
    if (step == Step::Position) {
      call("VKIO    GJLGAB");
      step = statementRecord();
      continue;
    }
    skimDesignRecords(
        lk(), DesignFile::Jljab, returnCode_,
        [&](SkimmedRecord& r) {
          r.settle();
          step = statementRecord();
          return step == Step::ReadOn;
        },
        [this] { call("VKIO    GJLGAB"); });
  }
}

// The statement as a comment line "* " and its first 66 characters, put
// from column 7 with the name references left as they are.
void GenerationRun::listStatement() {
  lk().move(TEMPLATE_SAVE, TEMPLATE_LINE);
  lk().set(TEMPLATE_LINE, "* %");
  lk().set(OPERAND_SLOT_1, lk().text(JLGAB_TEXT).substr(0, 66));
  lk().move(SAVED_LINE_AREA_CODE, LINE_AREA_CODE);
  lk().set(LINE_AREA_CODE, '0');
  lk().set(PUT_CONTROL_SW, '@');
  putTemplate();
  lk().set(PUT_CONTROL_SW, ' ');
  lk().move(TEMPLATE_LINE, TEMPLATE_SAVE);
  lk().move(LINE_AREA_CODE, SAVED_LINE_AREA_CODE);
}

// An RT statement: its record key goes on the include stack and the
// reading goes on with the routine it names. The stack holds ten; an RT
// nested deeper (a routine that includes itself) is told on the print file
// and passed over, so such a design still ends.
void GenerationRun::startExpansion() {
  const long long depth = lk().num(INCLUDE_DEPTH);
  if (depth >= kIncludeCapacity) {
    display("RT " + std::string(trimRight(lk().text(STATEMENT_OPERAND_1).substr(0, 8))) +
            " NOT EXPANDED - RT NESTED MORE THAN 10 DEEP");
    return;
  }
  lk().setNum(INCLUDE_DEPTH, depth + 1);
  lk().move(INCLUDE_STACK.part(static_cast<uint32_t>(depth) * 14 + 1, 14), JLGAB_RECORD_KEY);

  setDesignKey(JLGAB_KEY, 'M', lk().text(STATEMENT_OPERAND_1).substr(0, 8), "X3");
  lk().set(JLGAB_START_SW, '1');
  lk().set(OPERAND_2, lk().text(STATEMENT_OPERAND_2));
  if (lk().blank(STATEMENT_OPERAND_2)) return;
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) {
      putPacked(lk().bytes(JLGAB_KEY.part(12, 3)), 99999);
      lk().set(JLGAB_START_SW, '1');
      return;
    }
    lk().set(STATEMENT_LINE, lk().text(JLGAB_TEXT).substr(0, 64));
    if (lk().is(STATEMENT_CODE, "SC") &&
        equalsPadded(padded(lk().text(STATEMENT_OPERAND_1), 40), lk().text(OPERAND_2))) {
      lk().move(JLGAB_KEY.part(12, 3), JLGAB_RECORD_KEY.part(12, 3));
      lk().set(JLGAB_START_SW, '1');
      return;
    }
    lk().set(JLGAB_START_SW, 'N');
  }
}

// The end of a statement group: the program's own statements end the step
// (closing an open sentence); an expansion's end reads its RT record again
// so that the statement after it follows. True when the step ends.
bool GenerationRun::statementGroupEnds() {
  const long long depth = lk().num(INCLUDE_DEPTH);
  if (depth == 0) {
    if (!lk().is(CONDITION_DEPTH, "00")) {
      lk().set(SENTENCE_END, '.');
      statement("ES");
    }
    lk().set(GENERATION_MODE, ' ');
    return true;
  }
  lk().move(JLGAB_KEY, INCLUDE_STACK.part(static_cast<uint32_t>(depth - 1) * 14 + 1, 14));
  lk().setNum(INCLUDE_DEPTH, depth - 1);
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  return false;
}

// Where the statement's sentence ends inside an open condition: the next
// statement past comment lines (for a DO statement, past its block) says.
void GenerationRun::sentenceLookAhead(std::string_view codeText) {
  const StatementCode code(codeText);
  lk().move(STATEMENT_DO_COUNT, LOOP_COUNT);
  long long level = lk().num(LOOP_AUX_COUNT);
  lk().setNum(LOOKAHEAD_LEVEL, level);
  lk().move(STATEMENT_SKIP_SW, LOOP_RESTATED_MARK);
  lk().set(CURRENT_DO_CODE, codeText);
  positionAtStatementRecord();
  lk().clear(FIRST_NEXT_CODE);
  const long long doLevel = lk().num(LOOP_AUX_COUNT);
  const bool doCode = isDoCode(code), commentCode = code == "* " || code == "**";
  for (;;) {
    fetchStep();
    const bool delivered = lk().blank(JLGAD_FOUND_SW);
    const StatementCode next(lk().text(JLGAD_TEXT));
    if (delivered && doCode) {
      if (next == "ED") {
        level = level > 0 ? level - 1 : 0;
        lk().setNum(LOOKAHEAD_LEVEL, level);
        continue;
      }
      if (isDoCode(next)) lk().setNum(LOOKAHEAD_LEVEL, level = (level + 1) % 100);
      if (level >= doLevel) continue;
    }
    lk().set(NEXT_STATEMENT_CODE, next.view());
    if (lk().blank(FIRST_NEXT_CODE)) lk().set(FIRST_NEXT_CODE, next.view());
    if (commentCode) return;
    if (delivered && (isCommentCode(next) || next == "  ")) continue;
    if (lk().is(CONDITION_DEPTH, "00")) return;
    const bool sentenceEnds = !delivered || next == "SC" || next == "PG" || next == "ES" || next == "RT";
    const bool elseFollows = next == "EL" || next == "EN" || next == "E-" || next == "EE" || next == "WN";
    lk().set(SENTENCE_END, sentenceEnds || (code == "GO" && !elseFollows) ? '.' : ' ');
    return;
  }
}

// VKV0B for the statement in hand: JLJAD's keys kept and JLJAD positioned
// at the JLJAB record. The statement before mostly put JLJAD back on this
// very record (its look-ahead or its continuation check did): the
// positioning would read the record again and leave the file where it
// stands. The keys and JLJAD's control block are then set as VKV0B and its
// request leave them, and the request is not made.
void GenerationRun::positionAtStatementRecord() {
  const GenLinkage& r = lk();
  const std::string_view held = r.text(JLGAD_RECORD);
  // A record of type L and kind R1 may be one the request passes over.
  const bool passedOver = held[1] == 'L' && held[10] == 'R' && held[11] == '1';
  if (r.ch(RECORD_SOURCE_CODE) != 'B' || !jljadRestsOnFoundRecord(r) || held != r.text(JLGAB_RECORD) || passedOver) {
    call("VKV0B         ");
    return;
  }
  moveKey(r, SAVED_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  moveKey(r, SAVED_JLGAD_KEY, JLGAD_KEY);
  moveKey(r, JLGAD_KEY, JLGAB_RECORD_KEY);
  r.set(JLGAD_START_SW, '1');
  // What the request leaves: its function string, the switch every call of
  // VKIO blanks, the key found, and the record counted at the positioning
  // and again as found (the counter wraps as the binary field does).
  putConstant(r, FUNCTION_CODE, "GJLGAD");
  r.set(SPEED_TABLE_SW, ' ');
  putConstant(r, KEY_NOT_FOUND_SW, "00000000000");
  r.setNum(JLGAD_READ_COUNT, (r.num(JLGAD_READ_COUNT) + 2) % (1LL << 32));
}

// The FROM line of an AK or SK statement: a blank-code line whose operand 1
// is FROM, comment lines passed over; its operand 2 becomes FROM-NAME.
void GenerationRun::fromLookAhead() {
  const Field code = JLGAD_TEXT.part(1, 2);
  const Field operand1 = JLGAD_TEXT.part(3, 30);
  const Field operand2 = JLGAD_TEXT.part(33, 34);
  auto delivered = [&] { return lk().blank(JLGAD_FOUND_SW); };
  auto comment = [&] { return isCommentCode(StatementCode(lk().text(code))); };
  auto fromLine = [&] {
    return lk().blank(code) && lk().is(operand1, "FROM") && delivered() && !lk().blank(operand2);
  };
  callProgram("VKV0B");
  fetchStep();
  if (fromLine()) {
    lk().set(FROM_NAME, lk().text(operand2).substr(0, 30));
    callProgram("VKV0D");
    return;
  }
  if (!comment() || !delivered()) {
    callProgram("VKV0D");
    return;
  }
  while (!lk().is(operand1, "FROM") && delivered() && (lk().blank(code) || comment()))
    fetchStep();
  if (fromLine()) lk().set(FROM_NAME, lk().text(operand2).substr(0, 30));
  callProgram("VKV0D");
}

}  // namespace vrx
