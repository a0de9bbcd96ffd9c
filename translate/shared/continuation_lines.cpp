/*
 * Steps through the lines after a statement without losing the caller's place. For stored blocks
 * and loop bodies the constructor saves the reading position and the destructor puts it back,
 * while the procedure's own statements are read on through GeneratorSupport. follows() has to
 * return true before each read(), since read() hands out the line found there.
 */
#include "translate/shared/continuation_lines.h"

#include "common/records.h"

namespace vrx::shared {

ContinuationLines::ContinuationLines(StatementHost& host)
    : host_(host), r_(host.records()), source_(r_.ch(RECORD_SOURCE_CODE)), support_(host) {
  if (procedure()) return;
  host_.callByName("VKV0B         ");
  if (source_ == 'D') lastKey_ = r_.text(JLGAD_RECORD_KEY);
}

ContinuationLines::~ContinuationLines() {
  if (!procedure()) host_.callByName("VKV0D         ");
}

bool ContinuationLines::follows() {
  if (procedure()) return support_.continuationFollows();
  const bool block = source_ == 'T';
  if (block && !blockContinuationFollows(host_)) return false;
  if (!block) {
    // Back on the line last used: a look-up may have moved the reader.
    r_.set(JLGAD_KEY, lastKey_);
    r_.set(JLGAD_START_SW, '1');
    host_.callByName("VKIO    GJLGAD");
    r_.set(JLGAD_START_SW, 'N');
  }
  host_.callByName("VKV0C         ");
  const Field text = (block ? JLGAT_TEXT : JLGAD_TEXT).part(1, 66);
  if (!r_.blank(block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW)) return false;
  if (!block && r_.is(JLGAD_RESULT, "E ")) return false;
  held_ = r_.text(text);
  if (!r_.blank(text.part(1, 2))) return false;
  // Moved on only for an accepted line, so a further try after a false result starts from the same
  // line.
  if (!block) lastKey_ = r_.text(JLGAD_RECORD_KEY);
  return true;
}

std::string ContinuationLines::read() {
  if (procedure()) {
    support_.readContinuationLine();
    held_ = r_.text(JLGAB_TEXT.part(1, 66));
  }
  r_.set(STATEMENT_LINE, std::string_view(held_).substr(0, 64));
  return held_;
}

bool blockContinuationFollows(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string blockKey(r.text(JLGAT_KEY)), current(r.text(JLGAT_RECORD_KEY));
  r.set(JLGAT_START_SW, 'N');
  host.callByName("VKIO    GJLGAT");
  const Field text = JLGAT_TEXT.part(1, 66);
  const bool follows = r.blank(JLGAT_FOUND_SW) && r.blank(text.part(1, 2)) && !r.blank(text);
  // The look ahead moved the reader on; a positioned read with the current record's key brings it
  // back before the caller's own key is restored.
  r.set(JLGAT_KEY, current);
  r.set(JLGAT_START_SW, '1');
  host.callByName("VKIO    GJLGAT");
  r.set(JLGAT_KEY, blockKey);
  r.set(JLGAT_START_SW, 'N');
  return follows;
}

}  // namespace vrx::shared
