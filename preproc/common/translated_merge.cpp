/*
 * Merges the program under check with its translated copy, the work file, and hands the checker
 * the translated lines with codes that tell unchanged, statement and added lines apart. Each call
 * reads a line of both files, unless the check line is held, and compares them. A difference means
 * the work file has an added line, so the check line waits until a work line matches it. At an
 * EXEC statement the check file is moved past the statement in one go, while the work file's lines
 * for it are handed back over the following calls.
 */
#include "preproc/common/translated_merge.h"

#include <algorithm>
#include <cstdlib>

#include "common/text.h"
#include "preproc/common/check_file_replay.h"

namespace vrx::pp {

namespace {
constexpr std::string_view kEibfnCondition = "AND EIBFN NOT = DFHRETURNFN";
constexpr std::string_view kEndMarker = "*--END-EXEC";

bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// "IDENTIFICATION DIVISION." starting in Area A (columns 8-11) and nothing
// else up to column 72: a header in column 9, 10 or 11 is as valid as one in
// column 8. Columns 73-80 are the identification area, which holds the
// program's sequence or identification number in numbered sources and which
// no compiler reads.
bool isIdentificationLine(std::string_view line) {
  constexpr std::string_view kHeader = "IDENTIFICATION DIVISION.";
  std::size_t at = 7;
  while (at < 11 && at < line.size() && line[at] == ' ') ++at;
  if (at == 11 || line.size() < at + kHeader.size() || line.substr(at, kHeader.size()) != kHeader) return false;
  const std::size_t after = at + kHeader.size();
  return isBlank(line.substr(after, std::max(std::min<std::size_t>(line.size(), 72), after) - after));
}

int occurrences(std::string_view line, std::string_view text) {
  int n = 0;
  for (auto at = line.find(text); at != std::string_view::npos; at = line.find(text, at + text.size())) ++n;
  return n;
}
}  // namespace

TranslatedMerge::TranslatedMerge(Variant variant) : variant_(variant) {
  (void)wsBegins_;
  (void)wsEnds_;
}

int16_t TranslatedMerge::enter(Params params) {
  const PpCall call(params);
  if (call.firstCall()) {
    firstCall(call);
  } else {
    readCheckLine();
    chooseLine(call);
    // Set after chooseLine, which works out the column for this line.
    call.setColumn(statementColumn_);
    if (workFile_.atEnd()) {
      call.setLine({});
      call.setLineCode(kEndOfSource);
    }
  }
  call.blankIdentification();
  return returnCode_;
}

int16_t TranslatedMerge::closeEntry() {
  checkFile_.close();
  workFile_.close();
  return returnCode_;
}

void TranslatedMerge::firstCall(const PpCall& call) {
  checkFile_.setName(call.line());
  buildWorkFileName(call.line());
  readCheckLine();  // both requests only open their file
  readWorkLine();
  call.setFirstStatus();
  execSkipped_ = false;
  sqlcaPassed_ = false;
}

void TranslatedMerge::buildWorkFileName(std::string_view checkedName) {
  const char* cobwrk = std::getenv("COBWRK");
  // A missing COBWRK does not stop the run: the default folder is used, and -1 is returned by
  // every call and by the close entry.
  returnCode_ = cobwrk ? 0 : -1;
  std::string directory = padded(cobwrk ? cobwrk : "", 81);
  if (directory[0] == ' ') directory = padded("C:\\USERQTR\\WRK", 81);
  std::string name = directory.substr(0, directory.find(' '));
  // With COBWRK "D:\WRK" and checked name "PAY.SRC" the name is "D:\WRK\PAY.SRC", and the work
  // file "D:\WRK\PAY.CBL".
  if (name.size() < kLineWidth) name += '\\' + std::string(checkedName.substr(0, checkedName.find(' ')));
  workFile_.setName(replaceExtension(name.substr(0, kLineWidth), "CBL"));
  if (variant_ == Variant::EndExec) workFile_.setOpenError("ERROR OPENING " + workFile_.name());
}

void TranslatedMerge::readCheckLine() {
  // The check line stays while added lines are handed back and while a translated statement is
  // under way; reading on here would lose the line that the work file has yet to reach.
  if (holdCheck_ || execSkipped_) return;
  checkFile_.readRequest();
  if (checkFile_.readRecord()) checkLine_ = checkFile_.currentLine();
}

void TranslatedMerge::readWorkLine() {
  workFile_.readRequest();
  workFile_.takeEndFlag();
  if (workFile_.readRecord()) {
    workLine_ = workFile_.currentLine();
    if (isIdentificationLine(workLine_)) idFound_ = true;
  }
  if (workFile_.atEnd() && !idFound_) fatalStop("IDENTIFICATION DIVISION NOT FOUND", returnCode_);
}

void TranslatedMerge::handBack(const PpCall& call, const std::string& line, char code) {
  call.setLine(line);
  call.setLineCode(code);
  handedBack_ = true;
}

void TranslatedMerge::chooseLine(const PpCall& call) {
  handedBack_ = false;
  // The SQL communication area include goes through as written.
  if (contains(checkLine_, "EXEC SQL INCLUDE SQLCA END-EXEC") && checkLine_[6] != '*') {
    statementColumn_ = findStatementColumn(checkLine_);
    handBack(call, checkLine_, kCode2);
    sqlcaPassed_ = true;
    return;
  }
  readWorkLine();
  if (workFile_.atEnd()) return;
  // Nothing before the work file's identification line is handed back.
  while (!idFound_ && !isIdentificationLine(workLine_) && !workFile_.atEnd()) readWorkLine();
  // These three even out differences the translation makes in lines that stand for each other.
  // They must run before the comparison, which would otherwise take such a line for an added one
  // and hold the check line.
  fixCopyLines();
  fixSectionHeaders();
  fixProcedureHeader();

  // Compared from column 8, because a translated statement's lines differ from the original in
  // column 7, where they have "*".
  if (checkLine_.compare(7, std::string::npos, workLine_, 7, std::string::npos) == 0) {
    holdCheck_ = false;
    execSkipped_ = false;
    statementColumn_ = 0;
    // Kept for translatedStatement, which looks for a marker line only when the statement is not
    // EXEC SQL.
    execSqlCount_ = occurrences(checkLine_, "EXEC SQL");
    const bool exec = contains(checkLine_, "EXEC CICS") ||
                      (variant_ == Variant::EndExec && execSqlCount_ != 0 && procedureSeen_);
    // An EXEC in a comment line is not translated, so it passes as an unchanged line.
    if (!exec || checkLine_[6] == '*') {
      call.setLine(workLine_);  // an unchanged line
      call.setLineCode(kCodeSpace);
      statementColumn_ = 0;
    } else {
      statementColumn_ = findStatementColumn(checkLine_);
      execSkipped_ = false;
      endExecSeen_ = false;
      while (!execSkipped_) skipExecStatement();
    }
  } else {
    holdCheck_ = true;
  }
  if (execSkipped_) {
    translatedStatement(call);
    if (handedBack_) return;
  }
  // The first work line after the include gets code 1 even when it equals the check line.
  if (sqlcaPassed_) {
    sqlcaPassed_ = false;
    handBack(call, workLine_, kCode1);
    return;
  }
  if (holdCheck_) {
    call.setLine(workLine_);  // an added line
    call.setLineCode(kCode1);
    statementColumn_ = 0;
  }
  // Reached only by unchanged and added lines; those given to handBack have returned before this.
  if (contains(call.line(), kEibfnCondition)) call.setLine(eibfnGuardLine());
}

// Hands back one line of a translated statement. For the work lines "* EXEC CICS RETURN", "*
// END-EXEC", "*--END-EXEC" and a CALL, the first two get code 2, the marker is passed over, and
// the CALL gets code 1 and ends the statement. The Marker variant goes by the marker line; the
// EndExec variant goes by the END-EXEC line and ends the statement on the request after it.
void TranslatedMerge::translatedStatement(const PpCall& call) {
  if (variant_ == Variant::Marker) {
    if (contains(workLine_, kEndMarker)) {
      execSkipped_ = false;
      readWorkLine();
      handBack(call, workLine_, kCode1);
      holdCheck_ = true;
    } else {
      handBack(call, workLine_, kCode2);
    }
    return;
  }
  if (endExecSeen_) {
    execSkipped_ = false;
    // An EXEC SQL statement ends without a marker line.
    if (execSqlCount_ < 1 && contains(workLine_, kEndMarker)) readWorkLine();
    handBack(call, workLine_, kCode1);
    // The check file already stands on the line after the statement, so that line is held until
    // the work file comes to it.
    holdCheck_ = true;
    return;
  }
  if (contains(workLine_, "END-EXEC")) endExecSeen_ = true;
  handBack(call, workLine_, kCode2);
}

// Moves the check file past the EXEC statement: after the statement's live
// END-EXEC line the next line is read. A check file that holds no further
// live END-EXEC ends the skip at its end.
void TranslatedMerge::skipExecStatement() {
  checkFile_.readRequest();
  checkFile_.takeEndFlag();
  if (checkFile_.atEnd()) {
    // Needed to end the caller's loop: a further request would open the file again and start from
    // its first line.
    execSkipped_ = true;
    return;
  }
  if (!checkFile_.readRecord()) return;  // the request only opened the file
  checkLine_ = checkFile_.currentLine();
  if (contains(checkLine_, "END-EXEC") && checkLine_[6] != '*') {
    checkFile_.readRequest();
    if (checkFile_.readRecord()) checkLine_ = checkFile_.currentLine();
    execSkipped_ = true;
  }
}

// The work file has these COPY lines commented out. Taking the check line with "*" in column 7
// makes the two equal from column 8 on, so the line passes as an unchanged comment.
void TranslatedMerge::fixCopyLines() {
  for (std::string_view member : {"DFHBMSCA", "DFHAID"})
    if (contains(checkLine_, "COPY") && contains(checkLine_, member) && contains(workLine_, "COPY") &&
        contains(workLine_, member)) {
      workLine_ = checkLine_;
      workLine_[6] = '*';
    }
}

// Takes over the check file's header when it starts in column 8 with nothing after it, so that a
// header spaced differently in the work file still matches. A commented work header is left alone.
void TranslatedMerge::fixSectionHeaders() {
  if (contains(workLine_, "LINKAGE SECTION")) {
    if (workLine_[6] == '*') return;
    if (checkLine_.substr(7, 16) == "LINKAGE SECTION." && isBlank(checkLine_.substr(23)))
      workLine_ = checkLine_;
  }
  if (contains(workLine_, "WORKING-STORAGE SECTION") && workLine_[6] != '*' &&
      checkLine_.substr(7, 24) == "WORKING-STORAGE SECTION." && isBlank(checkLine_.substr(31)))
    workLine_ = checkLine_;
}

void TranslatedMerge::fixProcedureHeader() {
  if (!contains(workLine_, "PROCEDURE DIVISION") || workLine_[6] == '*') return;
  // Set before the comparison, since EXEC SQL counts as a statement to skip only from the
  // procedure division on.
  if (variant_ == Variant::EndExec) procedureSeen_ = true;
  // Here the work line wins: the translated header, with its changed USING phrase, must reach the
  // checker, and copying it to the check line makes the two match.
  if (contains(checkLine_, "PROCEDURE DIVISION")) checkLine_ = workLine_;
}

}  // namespace vrx::pp
