// X4 statement lines: lines that carry "X4" in columns 1-2. After the
// end-of-storage marker line, an X4 line that is not a comment and has a
// blank column 3 goes back with code 2 and its statement column is reported
// on the next call; any other X4 line goes back with code space.
#pragma once

#include <string_view>

namespace vrx::pp {

struct X4State {
  bool endStorageSeen = false;  // END-STORAGE-SEEN: never reset
  char x4Comment = ' ';         // X4-COMMENT, blank between lines
  int statementColumn = 0;      // STATEMENT-COLUMN for the next call
};

inline bool isX4Line(std::string_view line) { return line.substr(0, 2) == "X4"; }

// "XXXXX-END-STORAGE. " in columns 12-30.
bool isEndStorageMarker(std::string_view line);

// What code 2 asks of an X4 line besides the marker and the comment test:
// a blank column 3, or (the lines of the CICS product's preprocessor, whose
// mark may stand in columns 73-74) no "X" in column 75.
enum class X4Rule { Column3Blank, Column75NotX };

// CLASSIFY-X4-LINE: the line code of an X4 line; sets the statement column.
char classifyX4Line(std::string_view line, X4State& state, X4Rule rule = X4Rule::Column3Blank);

}  // namespace vrx::pp
