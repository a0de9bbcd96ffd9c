/*
 * Replays a prepared file to the checker: the first call derives the file's name from the checked
 * name and opens it, and each later call hands back one record with its line code. The X4 state is
 * carried from line to line, so the records must be taken in order. The end is told by a blank
 * line and the end-of-source code.
 */
#include "preproc/common/check_file_replay.h"

namespace vrx::pp {

namespace {
constexpr std::string_view kEibfnCondition = "AND EIBFN NOT = DFHRETURNFN";
}

std::string eibfnGuardLine() {
  std::string line(12, ' ');
  // The new line still holds the condition searched for, so replacing it again gives the same
  // text.
  line += "AND EIBFN NOT = DFHRETURNFN AND EIBFN NOT = '";
  line += "\x10\x02'";
  return padded(line, kLineWidth);
}

CheckFileReplay::CheckFileReplay(std::string_view suffix, Variant variant)
    : suffix_(suffix), variant_(variant) {
  (void)wsBegins_;
  (void)wsEnds_;
}

int16_t CheckFileReplay::enter(Params params) {
  const PpCall call(params);
  if (call.firstCall())
    firstCall(call);
  else
    nextLine(call);
  call.blankIdentification();
  return 0;
}

void CheckFileReplay::firstCall(const PpCall& call) {
  checkFile_.setName(replaceExtension(call.line(), suffix_));
  checkFile_.readRequest();  // opens the file, reads nothing
  call.setFirstStatus();
}

void CheckFileReplay::nextLine(const PpCall& call) {
  checkFile_.readRequest();
  checkFile_.takeEndFlag();
  // Taken before this line is classified, so it is the column the earlier calls left in the state.
  call.setColumn(x4_.statementColumn);
  if (checkFile_.atEnd()) {
    call.setLine({});
    call.setLineCode(kEndOfSource);
    return;
  }
  const std::string& line = checkFile_.currentLine();
  if (isX4Line(line)) {
    call.setLineCode(classifyX4Line(line, x4_));
    call.setLine(line);
  } else {
    passCheckLine(call);
  }
  // Runs last because it searches the line just handed over; line code and column stay as set.
  if (variant_ == Variant::EibfnGuard) replaceGuardedLine(call);
}

void CheckFileReplay::passCheckLine(const PpCall& call) {
  const std::string& line = checkFile_.currentLine();
  if (isEndStorageMarker(line)) x4_.endStorageSeen = true;
  call.setLine(line);
  call.setLineCode(kCode1);
  x4_.statementColumn = 0;
}

void CheckFileReplay::replaceGuardedLine(const PpCall& call) const {
  if (call.line().find(kEibfnCondition) != std::string_view::npos) call.setLine(eibfnGuardLine());
}

int16_t CheckFileReplay::closeEntry() {
  checkFile_.close();
  return 0;
}

}  // namespace vrx::pp
