// The out-of-line DO-loop paragraphs: after a paragraph is closed, its
// statement records are read again and each DO gets a paragraph of its
// own (header, loop control, body, the jump back, EXIT paragraph), all
// written by composing statements and dispatching them.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/shared/layout_statements.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

bool isDoKind(std::string_view code) { return code == "4 " || code == "DW" || code == "DU" || code == "DI"; }

// A statement of code, operand 1 (30) and the rest.
std::string statement(std::string_view code, std::string_view operand1, std::string_view rest = {}) {
  return (std::string(code) + padded(trimRight(operand1), 30) + std::string(trimRight(rest))).substr(0, 64);
}

// The sequence part (packed, 3 bytes) of a 14-character request key.
Field sequenceOf(const Field& key) { return Field{key.rec, key.off + 11, 3, Enc::Packed}; }

}  // namespace

void VKT9::queue(int n, std::string_view text) {
  lk().set(STATEMENT_QUEUE.part(1, 66).entry(static_cast<uint32_t>(n), 66), text);  // alias QUEUED-STATEMENT
}

void VKT9::dispatchText(std::string_view text) {
  lk().set(STATEMENT_LINE, text);
  dispatchStatement();
}

// GENERATE-LOOP-PARAGRAPHS
void VKT9::generateLoopParagraphs() {
  const GenLinkage& r = lk();
  if (r.is(LOOP_STYLE_CODE, "F") || r.is(LOOP_STYLE_CODE, "P")) r.set(GENERATION_MODE, 'X');
  if (!r.is(GENERATION_MODE, "X")) return;
  r.move(GENERATOR_JLGAB_RECORD_KEY, JLGAB_RECORD_KEY);
  r.move(GENERATOR_JLGAB_KEY, JLGAB_KEY);
  r.move(GENERATOR_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  r.move(GENERATOR_JLGAD_KEY, JLGAD_KEY);
  r.set(LOOP_GENERATION_BUSY, 'X');
  r.set(PARAGRAPH_OPEN, '0');
  r.set(LOOP_NUMBER, "00");
  r.set(LOOP_AUX_COUNT, "00");
  r.move(SAVED_PARAGRAPH_NAME, PARAGRAPH_NAME);
  r.move(JLGAB_KEY, SECTION_SOURCE_KEY);
  r.move(LOOP_GROUP, JLGAB_KEY.part(10, 2));
  r.move(NEXT_LOOP_GROUP, JLGAB_KEY.part(10, 2));
  r.set(JLGAB_START_SW, '1');
  const bool traced = r.is(OUTPUT_MODE, "G");
  for (;;) {
    call("VKIO    GJLGAB");
    r.set(JLGAB_START_SW, 'N');
    r.move(STATEMENT_LINE, JLGAB_TEXT.part(1, 64));
    if (!r.blank(JLGAB_FOUND_SW)) {
      if (!nextLoopGroup()) break;
      continue;
    }
    if (r.num(LOOP_COUNT) < 1) break;
    const std::string code(r.text(STATEMENT_CODE));
    if (!isDoKind(code)) continue;

    r.setNum(LOOP_COUNT, r.num(LOOP_COUNT) - 1);
    r.set(LOOP_CODE, code);
    r.move(LOOP_VARIABLE, STATEMENT_OPERAND_1);
    r.move(LOOP_START, STATEMENT_OPERAND_2);
    r.setNum(LOOP_NUMBER, r.num(LOOP_NUMBER) + 1);
    r.move(LOOP_PARAGRAPH_NUMBER, LOOP_NUMBER);
    // The header: the section handler joins the number to the name.
    r.set(STATEMENT_LINE, statement("SC", r.text(SAVED_PARAGRAPH_NAME)));
    if (traced) r.set(X4_STOP_SW, 'X');  // alias GENERATED-STATEMENT-MARK
    dispatchStatement();
    if (traced) r.clear(X4_STOP_SW);
    if (code == "4 ") {
      if (r.blank(LOOP_START)) r.set(LOOP_START, "1");
      queue(1, statement("M ", r.text(LOOP_START), r.text(LOOP_VARIABLE)));
      queue(2, vkt9::kLoopStart);
      services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
    }
    r.move(STATEMENT_LINE, JLGAB_TEXT.part(1, 64));
    r.move(LOOP_TEST_OPERAND, STATEMENT_OPERAND_1);
    r.set(STATEMENT_CODE, "IF");
    r.set(RECORD_SOURCE_CODE, 'B');
    call("VKV0B         ");
    call("VKV0C         ");
    if (code == "4 ")
      countedLoopControl();
    else
      dispatchStatement();  // the loop condition
    if (traced) {
      r.set(X4_STOP_SW, 'X');
      r.set(X4_SOURCE_SW, 'D');  // alias BLOCK-END-MARK
    }
    while (r.blank(JLGAD_FOUND_SW) &&
           (r.is(JLGAD_TEXT.part(1, 2), "ND") || r.is(JLGAD_TEXT.part(1, 2), "OR"))) {
      dispatchText(r.text(JLGAD_TEXT.part(1, 64)));
      call("VKV0C         ");
    }
    if (code == "DW" || code == "DI") {
      dispatchText(vkt9::kNextSentence);
      r.set(STATEMENT_LINE, vkt9::kExitJump);
      services_.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
    } else if (code == "DU" || code == "4 ") {
      // A loop until the condition holds leaves as soon as it holds: the
      // jump to the exit is the condition's own statement. Without it the
      // body stood inside the IF and ran only while the condition held.
      // A counted loop's condition is its switch, set once the variable
      // passed the limit: without the jump its body ran only then, and
      // the loop never ended.
      r.set(STATEMENT_LINE, vkt9::kExitJump);
      services_.closeStatement();
    }
    if (code == "DI") {
      r.setNum(DI_PENDING_COUNT, r.num(DI_PENDING_COUNT) + 1);
      dispatchText(vkt9::kCaseOfSelector);
    }
    if (traced) r.clear(X4_STOP_SW);
    translateLoopBody();
    r.set(RECORD_SOURCE_CODE, 'B');
    if (code == "4 ") {
      dispatchText(statement("+ ", r.text(LOOP_STEP), r.text(LOOP_VARIABLE)));
      dispatchText(vkt9::kCountedLoopEnd);
    } else if (code == "DW" || code == "DU") {
      if (traced) r.set(X4_STOP_SW, 'X');
      dispatchText(vkt9::kConditionLoopEnd);
      if (traced && r.is(LOOP_COUNT, "00")) r.clear(X4_STOP_SW);
    }
    closeParagraph();
    if (traced) r.clear(X4_STOP_SW);
    r.set(JLGAB_START_SW, 'N');
  }
  // Both readers back where they were.
  putReaderBack(false, r.text(GENERATOR_JLGAB_RECORD_KEY), r.text(GENERATOR_JLGAB_KEY), 'N');
  putReaderBack(true, r.text(GENERATOR_JLGAD_RECORD_KEY), r.text(GENERATOR_JLGAD_KEY), 'N');
  r.clear(LOOP_GENERATION_BUSY);
  r.set(LOOP_COUNT, "00");
  r.set(LOOP_NUMBER, "00");
  r.set(LOOP_AUX_COUNT, "00");
  r.clear(LOOP_RESTATED_MARK);
  r.move(PARAGRAPH_NAME, SAVED_PARAGRAPH_NAME);
}

// The paragraph's statement groups in their order: GB, X3, GA; PB, PA;
// X3, GA. False when none is left.
bool VKT9::nextLoopGroup() {
  const GenLinkage& r = lk();
  std::string_view group;
  bool keepNext = false;
  if (r.is(LOOP_GROUP, "GB")) {
    r.set(NEXT_LOOP_GROUP, "GB");
    group = "X3";
    keepNext = true;
  } else if (r.is(NEXT_LOOP_GROUP, "GB") || r.is(NEXT_LOOP_GROUP, "X3")) {
    group = "GA";
  } else if (r.is(NEXT_LOOP_GROUP, "PB")) {
    group = "PA";
  } else {
    return false;
  }
  r.set(JLGAB_KEY.part(10, 2), group);
  r.setNum(sequenceOf(JLGAB_KEY), 0);
  r.set(JLGAB_START_SW, '1');
  r.set(LOOP_GROUP, group);
  if (!keepNext) r.clear(NEXT_LOOP_GROUP);
  return true;
}

// A counted loop: limit and step from the TO and BY records, the test that
// ends the loop, the step.
void VKT9::countedLoopControl() {
  const GenLinkage& r = lk();
  r.set(LOOP_LIMIT, vkt9::kDefaultLimit);
  r.set(LOOP_STEP, vkt9::kDefaultStep);
  for (;;) {
    const bool to = r.is(JLGAD_TEXT.part(1, 2), "TO");
    if (!to && !r.is(JLGAD_TEXT.part(1, 2), "BY")) break;
    // A TO or BY line without its operand would leave the test or the
    // step without a name: the default stays, and the line is reported.
    if (r.blank(JLGAD_TEXT.part(3, 30)))
      services_.forcedError(to ? "TO OF A COUNTED LOOP NAMES NO LIMIT" : "BY OF A COUNTED LOOP NAMES NO STEP");
    else
      r.move(to ? LOOP_LIMIT : LOOP_STEP, JLGAD_TEXT.part(3, 30));
    call("VKV0C         ");
  }
  const std::string operand(r.text(LOOP_TEST_OPERAND)), limit(r.text(LOOP_LIMIT)), step(r.text(LOOP_STEP));
  auto test = [&](std::string_view relation) {
    return statement("IF", operand, std::string(relation) + limit);
  };
  const std::string stepDown = statement("- ", step, "IT");
  auto endOfTests = [&] {
    services_.emitQueue();
    r.set(STATEMENT_LINE, vkt9::kClearLoopSwitch);
    services_.closeStatement();
  };
  queue(1, vkt9::kSetLoopSwitch);
  if ((step[0] >= '0' && step[0] <= '9') || step[0] == '+') {
    queue(2, test("GT"));
    queue(3, stepDown);
    endOfTests();
  } else {
    // A step of unknown sign: one test for each direction.
    queue(2, statement("IF", step, vkt9::kBelowZero));
    queue(3, test("LT"));
    queue(4, stepDown);
    endOfTests();
    dispatchText(statement("IF", step, vkt9::kAboveZero));
    queue(1, test("GT"));
    queue(2, stepDown);
    endOfTests();
  }
  dispatchText(vkt9::kTestLoopSwitch);
}

// TRANSLATE-LOOP-BODY: the statements of the loop's own level up to its
// ED; a loop directly inside becomes a DO of its own paragraph.
void VKT9::translateLoopBody() {
  const GenLinkage& r = lk();
  r.set(RECORD_SOURCE_CODE, 'D');
  r.move(BODY_LOOP_NUMBER, LOOP_NUMBER);
  r.set(STATEMENT_LEVEL, "01");  // alias LOOP-DEPTH
  for (;;) {
    if (!r.blank(JLGAD_FOUND_SW)) return;
    if (r.is(OUTPUT_MODE, "G")) r.move(X4_DESIGN_RECORD, JLGAD_RECORD);  // alias SECOND-OUTPUT-RECORD
    r.move(STATEMENT_LINE, JLGAD_TEXT.part(1, 64));
    call("VKV0B         ");
    const std::string code(r.text(STATEMENT_CODE));
    bool nested = false;
    if (code == "ED") r.setNum(STATEMENT_LEVEL, std::max(0LL, r.num(STATEMENT_LEVEL) - 1));
    if (isDoKind(code)) {
      r.setNum(BODY_LOOP_NUMBER, (r.num(BODY_LOOP_NUMBER) + 1) % 100);
      r.setNum(STATEMENT_LEVEL, (r.num(STATEMENT_LEVEL) + 1) % 100);
      r.set(CURRENT_DO_CODE, code);
      if (r.is(STATEMENT_LEVEL, "02")) {
        r.set(TEMPLATE_LINE, vkt9::kNestedLoop);
        r.move(OPERAND_SLOT_1, SAVED_PARAGRAPH_NAME);
        r.move(OPERAND_SLOT_2, BODY_LOOP_NUMBER);
        call("VKRK5A        ");
        r.move(STATEMENT_LINE, TEMPLATE_LINE.part(1, 64));
        nestedDoSwitch_ = 'X';
        nested = true;
      }
    }
    if (!nested) {
      const long long depth = r.num(STATEMENT_LEVEL);
      if (depth < 1) return;  // the loop's own ED
      if (depth > 1) {        // inside a nested loop: its own paragraph carries it
        call("VKV0D         ");
        readNextBodyRecord();
        continue;
      }
    }
    lookAheadInBody();
    dispatchBodyStatement();
    readNextBodyRecord();
  }
}

// The next statement of the same level decides whether this one ends the
// sentence inside an open conditional block.
void VKT9::lookAheadInBody() {
  const GenLinkage& r = lk();
  const long long depth = r.num(STATEMENT_LEVEL);
  long long lookAheadDepth = depth;
  if (nestedDoSwitch_ == 'X')
    nestedDoSwitch_ = ' ';
  else if (!r.blank(STATEMENT_CODE))
    r.move(CURRENT_DO_CODE, STATEMENT_CODE);
  const bool overLoop = isDoKind(r.text(CURRENT_DO_CODE));
  bool groupEnd = false;
  for (;;) {
    call("VKV0C         ");
    if (!r.blank(JLGAD_FOUND_SW)) {
      groupEnd = true;
      break;
    }
    const std::string code(r.text(JLGAD_TEXT.part(1, 2)));
    if (overLoop) {
      if (code == "ED") {
        lookAheadDepth = std::max(0LL, lookAheadDepth - 1);
        continue;
      }
      if (isDoKind(code)) ++lookAheadDepth;
      if (lookAheadDepth >= depth) continue;
    }
    r.set(NEXT_STATEMENT_CODE, code);  // alias NEXT-RECORD-CODE
    if (codeMatches("* *D*E  **TOBY", code)) continue;
    break;
  }
  r.setNum(LOOK_AHEAD_DEPTH, lookAheadDepth % 100);
  if (r.is(CONDITION_DEPTH, "00")) return;
  if (groupEnd) {
    r.set(SENTENCE_END, '.');
    return;
  }
  const std::string next(r.text(NEXT_STATEMENT_CODE));
  // The loop's own "ED" ends the body: an IF still open there closes before
  // the jump back, which belongs to the loop and not to the IF.
  r.set(SENTENCE_END, codeMatches("SCPGESRTED", next) ? '.' : ' ');
  if (!codeMatches("ELENE-EEWN", next) && r.is(STATEMENT_CODE, "GO")) r.set(SENTENCE_END, '.');
}

// One body statement dispatched with the JLJAD reader kept around it, so
// that handlers reading ahead never disturb the body walk.
void VKT9::dispatchBodyStatement() {
  const GenLinkage& r = lk();
  call("VKV0D         ");
  const std::string searchKey(r.text(JLGAD_KEY)), recordKey(r.text(JLGAD_RECORD_KEY));
  const char restart = r.ch(JLGAD_START_SW);
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "XQ" || code == "D$" || code == "C$") {
    // The SQL text, the DL/I text and a COPY's lines follow in JLJAB, read
    // from the statement's own key; the body walk passes over the text up
    // to its "QQ" record.
    if (code != "C$") textPending_ = true;
    const std::string abSearch(r.text(JLGAB_KEY)), abRecord(r.text(JLGAB_RECORD_KEY));
    const char abRestart = r.ch(JLGAB_START_SW);
    r.move(JLGAB_KEY, JLGAD_RECORD_KEY);
    r.set(JLGAB_START_SW, '1');
    call("VKIO    GJLGAB");
    dispatchStatement();
    putReaderBack(false, abRecord, abSearch, abRestart);
  } else if (code == "SA" || code == "PS" || r.is(CURRENT_DO_CODE, "SA")) {
    const char mode = r.ch(BLOCK_GENERATION_SW);  // alias SA-MODE
    r.set(BLOCK_GENERATION_SW, 'D');
    dispatchStatement();
    r.set(BLOCK_GENERATION_SW, mode);
  } else {
    dispatchStatement();
  }
  putReaderBack(true, recordKey, searchKey, restart);
  r.set(RECORD_SOURCE_CODE, 'D');
}

// A design reader (JLJAD or JLJAB) put back: the record at `recordKey`
// read again, then its request key and start switch given back, so the
// next read brings the record after it.
void VKT9::putReaderBack(bool jljad, std::string_view recordKey, std::string_view requestKey, char startSw) {
  shared::putReaderBack(*this, jljad, recordKey, requestKey, startSw);
}

// The next body record: the SQL text after "XQ" and the DL/I text after
// "D$", up to its "QQ" record, and TO and BY records, are passed over.
void VKT9::readNextBodyRecord() {
  const GenLinkage& r = lk();
  for (;;) {
    r.set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
    if (!r.blank(JLGAD_FOUND_SW)) return;
    const std::string code(r.text(JLGAD_TEXT.part(1, 2)));
    if (textPending_) {
      if (code == "QQ") textPending_ = false;
      continue;
    }
    if (code == "TO" || code == "BY") continue;
    return;
  }
}

}  // namespace vrx
