// Small paragraphs performed from many places of the generation: handing
// statements to VKVXY, the record-fetch step, the prefix word of a name,
// the domain-field test, and the record-description steps of the file
// section (record name, line-number table, FILLER items).
#include "common/field_classes.h"
#include "common/name_word.h"
#include "common/records.h"
#include "driver/vrxag.h"

namespace vrx {

void GenerationRun::translateSentence() {
  lk().set(SENTENCE_END, '.');
  callProgram("VKVXY");
  lk().set(STATEMENT_LINE, "ES");
  callProgram("VKVXY");
}

void GenerationRun::translateQueue() {
  if (!lk().blank(PENDING_COMMENT_SW)) {
    callProgram("VKT1A");
    lk().clear(PENDING_COMMENT_SW);
  }
  constexpr uint32_t kEntry = 66;
  lk().setNum(QUEUE_SUB, 0);
  for (;;) {
    const auto sub = static_cast<uint32_t>(lk().num(QUEUE_SUB)) + 1;
    lk().setNum(QUEUE_SUB, sub);
    if (sub > STATEMENT_QUEUE.len / kEntry) break;
    const Field entry{Rec::Statement, STATEMENT_QUEUE.off + (sub - 1) * kEntry, kEntry, Enc::Text};
    if (lk().blank(entry)) break;
    lk().set(STATEMENT_LINE, lk().text(entry).substr(0, STATEMENT_LINE.len));
    callProgram("VKVXY");
  }
  lk().clear(STATEMENT_QUEUE);
}

void GenerationRun::fetchStep() { call("VKV0C         "); }

// A word whose characters 2-5 are NAME stands for the prefix of the class
// its first letter names.
void GenerationRun::nameWordFixup() { substituteNameWord(lk()); }

void GenerationRun::domainFieldCheck() {
  const std::string_view name = lk().text(FLD_VALUE);
  const std::size_t length = trimRight(name).size();
  lk().setNum(FIELD_NAME_LENGTH, static_cast<long long>(length));
  lk().set(DOMAIN_FIELD_SW, isMeasuredClass(lk().text(FIELD_CLASS_WORD)) ? 'X' : ' ');
}

// RECORD-NAME-STEP: the level-01 line of a record, named by the J prefix
// and the record's text (or R000).
void GenerationRun::recordNameStep() {
  recordNameLine_.assign(49, ' ');
  recordTextWork_.assign(34, ' ');
  const std::string_view text = lk().text(JLGAD_TEXT).substr(2, 30);
  const bool lowValues = text.find_first_not_of('\0') == std::string_view::npos;
  if (!isBlank(text) && !lowValues) recordTextWork_ = padded(text, 34);
  recordNameSw_ = 'Y';
  lk().set(CONTENTS_LEVEL, '3');
  lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
  lk().move(W_TEST_NAME, JNAME_PREFIX);
  recordNameLine_ =
      padded(isBlank(recordTextWork_) ? std::string("%-R000") : "%-" + recordTextWork_.substr(0, 28), 49);
  lk().set(TEMPLATE_LINE, recordNameLine_);
  callProgram("VKT4A");
  lk().setNum(RECORD_ITEM_COUNT, 0);
}

// LINE-NUMBER-STEP: the table of files whose records carry line numbers.
// It has room for ten files; an eleventh is told on the print file and
// left out.
void GenerationRun::lineNumberStep() {
  const bool level01 = recordLevel == "01";
  long long count = lk().num(LINE_NUMBER_COUNT);
  if (level01) {
    lineNumberRecordDropped_ = count >= kLineNumberCapacity;
    if (lineNumberRecordDropped_) {
      display("LINE-NUMBER TABLE FULL - ONLY THE FIRST 10 RECORDS ARE KEPT");
      return;
    }
    lk().setNum(LINE_NUMBER_COUNT, ++count);
  }
  // Items of a record left out of the table, or before any record, have
  // no entry to mark.
  if (lineNumberRecordDropped_ || count < 1) return;
  const Field entry = LINE_NUMBER_ENTRY.entry(static_cast<uint32_t>(count), LINE_NUMBER_ENTRY.len);
  if (level01) lk().set(entry.part(1, 5), lk().text(GNAME_PREFIX));
  if (lk().is(ITEM_LEVEL, "M1")) lk().set(entry.part(6, 1), 'N');
  if (!level01) return;

  const std::string savedRecordKey(lk().text(JLGAD_RECORD_KEY));
  const std::string savedKey(lk().text(JLGAD_KEY));
  setDesignKey(JLGAD_KEY, 'K', lk().text(GNAME_PREFIX), "LN");
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  const bool yes = lk().blank(JLGAD_FOUND_SW) && (lk().is(JLGAD_TEXT, "YES") || lk().is(JLGAD_TEXT, "Y"));
  lk().set(entry.part(13, 1), yes ? 'X' : ' ');
  lk().set(JLGAD_KEY, savedRecordKey);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().set(JLGAD_KEY, savedKey);
}

// FILLER-STEP: one FILLER item of at most 999 characters; the rest stays in
// FILLER-LENGTH for the caller's next call.
void GenerationRun::fillerStep() {
  lk().set(ITEM_LEVEL_NAME, "10FILLER");
  lk().set(FIELD_CLASS_WORD, "X000");
  if (fillerLength > 999) {
    lk().set(FIELD_CLASS_WORD, "X999");
    fillerLength -= 999;
    callProgram("VKT5");
    return;
  }
  if (fillerLength == 0) return;
  std::string cls = "X000";
  putDigits(std::span<char>(cls).subspan(1, 3), fillerLength % 1000);
  lk().set(FIELD_CLASS_WORD, cls);
  fillerLength = 0;
  callProgram("VKT5");
}

}  // namespace vrx
