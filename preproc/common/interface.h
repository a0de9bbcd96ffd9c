// What every source preprocessor shares: its three parameters, the line
// codes, the input files it reads line by line, the file-name derivation and
// the fatal stop.
//
// The checker loads a preprocessor library by name and calls its program
// with PP-FUNCTION (1 byte), PP-LINE (80 bytes) and PP-RESPONSE (5 bytes):
// first with function X'00' and the name of the file under check, then once
// per line wanted. Every return blanks columns 73-75 of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>
#include <utility>
#include <vector>

#include "common/linkage.h"
#include "platform/files/files.h"

namespace vrx::pp {

inline constexpr std::size_t kLineWidth = 80;

// PP-LINE-CODE values.
inline constexpr char kCodeSpace = ' ';
inline constexpr char kCode1 = '\x01';
inline constexpr char kCode2 = '\x02';
inline constexpr char kEndOfSource = '\x00';

// The three parameters of one call.
class PpCall {
 public:
  explicit PpCall(Params params);
  bool firstCall() const { return function_[0] == '\x00'; }
  std::string_view line() const { return view(line_); }
  void setLine(std::string_view text) const { moveText(line_, text); }
  void setFirstStatus() const { response_[0] = '\x00'; }  // PP-FIRST-STATUS
  void setLineCode(char code) const { response_[2] = code; }
  void setColumn(int column) const { response_[4] = static_cast<char>(column); }
  // Columns 73-75 are blank in every line handed back.
  void blankIdentification() const;

 private:
  Area function_, line_, response_;
};

// A line-sequential input file of 80-byte records, read one request at a
// time (READ-INPUT-LINE): the first request opens the file and reads
// nothing, each later one reads a record; at the end the file is closed and
// the next request opens it again.
class InputFile {
 public:
  // `openError` is the console line of the fatal stop when it cannot be
  // opened.
  explicit InputFile(std::string openError);

  void setName(std::string_view name) { name_ = padded(name, kLineWidth); }
  void setOpenError(std::string openError) { openError_ = std::move(openError); }
  // The last request read a record (its status begins with "0").
  bool readRecord() const { return status_[0] == '0'; }
  const std::string& name() const { return name_; }

  void readRequest();
  // The end flag from the file status: "00" gives blanks, "10" and "E "
  // give "E ", any other status stands.
  void takeEndFlag();
  bool atEnd() const { return endFlag_[0] != ' ' || endFlag_[1] != ' '; }
  const std::string& currentLine() const { return currentLine_; }
  bool isOpen() const { return openFlag_ == '1'; }
  void close();  // the close entry's work

 private:
  std::string openError_;
  std::string name_ = std::string(kLineWidth, ' ');
  std::optional<std::vector<std::string>> records_;  // the open file's records
  std::size_t next_ = 0;
  char status_[2] = {' ', ' '};
  char openFlag_ = ' ';
  char endFlag_[2] = {' ', ' '};
  std::string currentLine_ = std::string(kLineWidth, ' ');
};

// REPLACE-EXTENSION: the 80-character name with everything after the first
// full stop of its file-name part replaced by the suffix. A name without a
// full stop there stays as it is; every "@" in the name becomes a blank.
std::string replaceExtension(std::string_view name, std::string_view suffix);

// The CICS library call that VRXP1 and VRXP3 add after the PROCEDURE
// DIVISION USING header, at column 20. It is a sentence of its own (its
// period): a SECTION header follows the procedure header in every
// generated CICS program, and an unended statement would break it.
std::string cicsLibraryCallLine();

// Where the CICS library call goes, followed line by line: after the whole
// PROCEDURE DIVISION USING header (the header ends at the first period of
// the program text, columns 8-72, from "PROCEDURE DIVISION USING" on),
// before the first program text that follows it; when that text is
// DECLARATIVES, after the END DECLARATIVES line instead, since nothing may
// stand between the header and DECLARATIVES.
class LibraryCallPlace {
 public:
  enum class Place { None, AfterThisLine, BeforeThisLine };
  Place next(std::string_view line);

 private:
  enum class State { Idle, InHeader, AfterHeader, InDeclaratives };
  State state_ = State::Idle;
};

// FIND-STATEMENT-COLUMN: 8 plus the blanks from column 8 up to the first
// non-blank character (columns 8-80); 81 for a line blank from column 8.
int findStatementColumn(std::string_view line);

// A fatal preprocessor error: one console line, and the whole check ends.
// The checker sees a non-zero status (the return code, else 1); the run
// time that loaded the preprocessor calls its close entries on the way out.
[[noreturn]] void fatalStop(std::string_view message, int16_t returnCode);

}  // namespace vrx::pp
