/*
 * Classifies X4 lines one at a time against state the caller keeps; code 2 is possible only once
 * the caller has set endStorageSeen after a marker match.
 */
#include "preproc/common/x4_lines.h"

#include "common/text.h"
#include "preproc/common/interface.h"

namespace vrx::pp {

bool isEndStorageMarker(std::string_view line) {
  // The size test goes first: substr throws if a line is shorter than 11 characters.
  return line.size() >= 30 && line.substr(11, 19) == "XXXXX-END-STORAGE. ";
}

char classifyX4Line(std::string_view rawLine, X4State& state, X4Rule rule) {
  const std::string line = padded(rawLine, kLineWidth);
  // Comment test over columns 8-73; an all-blank stretch leaves the flag.
  const auto first = line.find_first_not_of(' ', 7);
  if (first != std::string::npos && first < 73) state.x4Comment = line[first] == '*' ? 'X' : ' ';
  char code = kCodeSpace;
  const bool marked = rule == X4Rule::Column3Blank ? line.substr(0, 3) == "X4 " : line[74] != 'X';
  if (state.endStorageSeen && state.x4Comment == ' ' && marked) {
    code = kCode2;
    state.statementColumn = findStatementColumn(line);
  } else {
    state.statementColumn = 0;
  }
  // Without this reset, a following line blank in columns 8-73 would inherit 'X' and lose code 2.
  state.x4Comment = ' ';
  return code;
}

}  // namespace vrx::pp
