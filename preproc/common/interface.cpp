/*
 * Gives the preprocessors their view of a call's parameters, line-by-line input, and helpers for
 * names, columns and the CICS library call. An InputFile is named first, then opened by one
 * request and read by the next ones, with takeEndFlag after a request before atEnd is asked.
 * LibraryCallPlace remembers where it is in the program, so it must see the lines in order.
 */
#include "preproc/common/interface.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/line_records.h"
#include "platform/process/paths.h"

namespace vrx::pp {

PpCall::PpCall(Params params) {
  // The response needs five bytes because setColumn writes the fifth.
  assert(params.size() >= 3 && params[0].size() >= 1 && params[1].size() >= kLineWidth &&
         params[2].size() >= 5);
  function_ = params[0];
  line_ = params[1].subspan(0, kLineWidth);
  response_ = params[2];
}

void PpCall::blankIdentification() const { fillBlanks(line_.subspan(72, 3)); }

InputFile::InputFile(std::string openError) : openError_(std::move(openError)) {}

void InputFile::readRequest() {
  if (openFlag_ != '1') {
    openFlag_ = '1';
    // Blanks mark a request that only opened the file: readRecord is false, and takeEndFlag sees
    // no end.
    status_[0] = status_[1] = ' ';
    // A name ends at its first blank; a drive letter maps to its folder.
    const std::string_view name = view(std::span<const char>(name_.data(), name_.size()));
    const auto host = paths::hostPath(name.substr(0, name.find(' ')));
    // The file is read whole at the open: a source of 65,000 lines is read
    // in one go, not a call per line.
    records_ = host ? files::readRecords(*host, kLineWidth) : std::nullopt;
    next_ = 0;
    if (records_) return;
    fatalStop(openError_, 0);
  }
  if (next_ < records_->size()) {
    status_[0] = status_[1] = '0';
    currentLine_ = (*records_)[next_++];
    return;
  }
  // The end: the file is closed, and the next request opens it again.
  status_[0] = 'E', status_[1] = ' ';
  records_.reset();
  endFlag_[0] = 'E', endFlag_[1] = ' ';
  openFlag_ = '0';
}

// A request sets the end flag at the end but does not clear it; without this call a file opened
// again would still count as ended.
void InputFile::takeEndFlag() {
  const std::string_view s(status_, 2);
  if (s == "00" || s == "  ") {
    endFlag_[0] = endFlag_[1] = ' ';
  } else if (s == "10" || s == "E ") {
    endFlag_[0] = 'E', endFlag_[1] = ' ';
  } else {
    endFlag_[0] = status_[0], endFlag_[1] = status_[1];
  }
}

void InputFile::close() {
  if (openFlag_ != '1') return;
  records_.reset();
  openFlag_ = '0';
}

std::string replaceExtension(std::string_view rawName, std::string_view suffix) {
  std::string name = padded(rawName, kLineWidth);
  // Only the file-name part: a full stop in a folder name is no extension.
  const std::size_t stop = name.find('.', paths::fileNameStart(trimRight(name)));
  // With suffix "$$$", "PAY.CBL" becomes "PAY." and a run of "@" up to column 80; the first three
  // turn into "$$$" and the rest into blanks, giving "PAY.$$$". A full stop in column 78 or later
  // leaves fewer than three "@", so no suffix is put in.
  if (stop != std::string::npos)
    for (std::size_t i = stop + 1; i < kLineWidth; ++i) name[i] = '@';
  const std::size_t run = name.find("@@@");
  if (run != std::string::npos && run < 78) name.replace(run, 3, suffix.substr(0, 3));
  for (char& c : name)
    if (c == '@') c = ' ';
  return name;
}

int findStatementColumn(std::string_view rawLine) {
  const std::string line = padded(rawLine, kLineWidth);
  int column = 8;
  for (std::size_t i = 7; i < kLineWidth && line[i] == ' '; ++i) ++column;
  return column;
}

[[noreturn]] void fatalStop(std::string_view message, int16_t returnCode) {
  console::display(message);
  std::exit(returnCode != 0 ? returnCode : 1);
}

std::string cicsLibraryCallLine() {
  std::string line(kLineWidth, ' ');
  // The text is 19 characters long, the same as the blanks it replaces (columns 20-38), so the
  // line stays 80 wide.
  line.replace(19, 19, "CALL 'DFHCICS.LBR'.");
  return line;
}

LibraryCallPlace::Place LibraryCallPlace::next(std::string_view line) {
  if (line.size() > 6 && (line[6] == '*' || line[6] == '/')) return Place::None;
  const std::string_view text = line.size() > 7 ? line.substr(7, std::min<std::size_t>(line.size(), 72) - 7) : "";
  switch (state_) {
    case State::Idle: {
      const std::size_t header = text.find("PROCEDURE DIVISION USING");
      if (header == std::string_view::npos) return Place::None;
      // "PROCEDURE DIVISION USING A." ends the header at once; without the period the state waits
      // for a later line that has one.
      state_ = text.find('.', header) == std::string_view::npos ? State::InHeader : State::AfterHeader;
      return Place::None;
    }
    case State::InHeader:
      if (text.find('.') != std::string_view::npos) state_ = State::AfterHeader;
      return Place::None;
    case State::AfterHeader: {
      const std::string_view words = trim(text);
      // Blank lines do not count as program text, so the wait goes on past them.
      if (words.empty()) return Place::None;
      if (words.substr(0, 12) == "DECLARATIVES") {
        state_ = State::InDeclaratives;
        return Place::None;
      }
      // Back to Idle, so that a later program's header in the same source gets a place of its own.
      state_ = State::Idle;
      return Place::BeforeThisLine;
    }
    case State::InDeclaratives:
      if (text.find("END DECLARATIVES") == std::string_view::npos) return Place::None;
      state_ = State::Idle;
      return Place::AfterThisLine;
  }
  return Place::None;
}

}  // namespace vrx::pp
