// The file handler: indexed, relative, record-sequential and line-sequential
// files with the two-character file statuses of standard COBOL.
//
//   "00" success           "02" success, duplicate key follows (not used)
//   "10" end of file       "21" key out of sequence (sequential write)
//   "22" duplicate key     "23" no record for the key
//   "30" permanent error   "34" out of space / record too long
//   "35" file missing      "37" no permission for the mode
//   "39" file does not fit its record length
//   "41" already open      "42" close of a file not open
//   "43" rewrite/delete without a current record
//   "46" read next without a valid position
//   "47" read of a file not open for input   "48" write not open for output
//   "49" rewrite/delete not open for input-output
//
// File forms on disk (what tests and the design import write):
// - indexed, relative and record sequential: fixed-length records, each
//   followed by a newline, in key (record-number) order. A reader cuts
//   records by length, not by newline, so packed bytes are safe. A file
//   whose size is not a multiple of record length + 1 opens with "39".
// - line sequential: one record per line, trailing blanks dropped on write,
//   padded with blanks to the record length on read.
// - print output (line sequential written with advancing): a record written
//   after advancing n lines is preceded by n - 1 empty lines; after a page
//   advance it begins with a form feed; with a zero advance (overprint) the
//   newline ending the line before becomes a carriage return, so the record
//   is printed over that line.
// Files opened for output, input-output or extend are written to a
// temporary file beside the original and moved over it on close, so an
// interrupted run never leaves a half-written file.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace vrx::files {

struct Status {
  char code[2] = {'0', '0'};
  constexpr Status() = default;
  constexpr Status(char a, char b) : code{a, b} {}
  std::string_view text() const { return {code, 2}; }
  char cls() const { return code[0]; }
  bool ok() const { return code[0] == '0'; }
  bool atEnd() const { return code[0] == '1'; }
  bool failed() const { return code[0] >= '3'; }  // "3x", "4x", "9x"
  bool operator==(std::string_view s) const { return text() == s; }
};

enum class Org { LineSequential, Sequential, Relative, Indexed };
enum class OpenMode { Input, Output, InputOutput, Extend };

struct KeySpec {
  std::size_t offset = 0;
  std::size_t length = 0;
};

class File {
 public:
  File(Org org, std::size_t recordLength, KeySpec key = {});
  ~File();  // an open file is closed (and moved into place)
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  Status open(const std::string& path, OpenMode mode);
  Status close();
  bool isOpen() const { return open_; }
  const std::string& path() const { return path_; }
  std::size_t recordLength() const { return recordLength_; }

  // Next record in key (or file) order from the current position.
  Status readNext(std::span<char> record);
  // An indexed file open for input holds its records in key order in
  // memory: the records READ NEXT would read from the position on, looked
  // at in place without reading them (none when the open is of another
  // kind or has no position). `passOver(n)` then leaves the open as n READ
  // NEXT that read the first n of them would have left it: the n-th its
  // current record, the next READ NEXT reading the one after it.
  class RecordsAhead {
   public:
    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const { return {data_ + order_[i], length_}; }

   private:
    friend class File;
    const char* data_ = nullptr;
    const std::uint32_t* order_ = nullptr;
    std::size_t count_ = 0, length_ = 0;
  };
  RecordsAhead recordsAhead() const;
  void passOver(std::size_t n);
  // A READ NEXT of such an open that has a record to read, the record
  // looked at in place, not copied: the open left as the read leaves it.
  // Null, and nothing done, when there is none to read (or no snapshot).
  const char* readNextHeld();
  // Steps at every open, close, START, read, pass-over, write, rewrite and
  // delete of this file: one who keeps the records ahead sees by it
  // whether anyone else has moved the file since.
  std::uint64_t moves() const { return moves_; }
  // Indexed: position at the first key not less than `key` (key length).
  // Relative: `key` holds the record number as digits. A START that finds
  // nothing leaves no position ("23"; the next readNext gives "46").
  Status start(std::string_view key);
  // A START and the READ NEXT after it, the open left as the two leave it:
  // the statuses of both. After a START of the snapshot that found its
  // record, the read takes that record without the read's own tests.
  struct StartRead {
    Status started, read;
  };
  StartRead startAndRead(std::string_view key, std::span<char> record);
  // The same for a key the snapshot holds (a key of the key's full length):
  // the open left as the START and READ NEXT leave it, the record read
  // looked at in place, not copied. Null, and nothing done, when the open
  // reads no snapshot or holds no record of exactly that key.
  const char* startAndReadHeld(std::string_view key);
  // Indexed: random read of the record whose key equals the key field of
  // `record`; relative: of record number `relativeKey`.
  Status readKey(std::span<char> record);
  // Indexed: insert ("22" on a duplicate); sequential: append; relative:
  // write at `relativeKey`, or after the highest record when it is 0.
  Status write(std::span<const char> record);
  Status rewrite(std::span<const char> record);
  Status remove(std::string_view key);
  // Relative files: the record number of the last read or the next write.
  long relativeKey = 0;

  // Print output on a line-sequential file.
  Status writeAdvancing(std::span<const char> record, int lines);
  // A line-sequential write after one line of a record whose text ends at
  // `textEnd` at the latest (it is blank from there on): the trailing
  // blanks are looked for from there, not from the record's end. The
  // generated source is written this way, a line at a time: once the open
  // has written a line, a line that fits the block goes into it here.
  Status writeLine(std::span<const char> record, std::size_t textEnd) {
    if (putInBlock(record, textEnd)) return Status{};
    return writeLineOutOfBlock(record, textEnd);
  }
  // The write above when it goes into the block: false, and nothing
  // written, when it does not (no line written yet, a record too long, no
  // room).
  bool putInBlock(std::span<const char> record, std::size_t textEnd) {
    // One compare tells whether the block is in use and takes a record of
    // this size (an empty record, whose size less one wraps, never does).
    if (record.size() - 1 >= blockRecordLength_) return false;
    LineBlock* b = lineBlock_;
    // The block holds a line once the open has written one: the newline
    // of the last line is held, and goes in before this one.
    assert(b != nullptr && b->newlineHeld && b->used <= LineBlock::kSize);
    // An eighty-column record (the generated source's) goes into the
    // block whole, a copy of a size known here, when the room allows:
    // only its text counts as written, and the next line or the block's
    // write goes over or leaves the rest. Its room is known first.
    const bool whole = record.size() == kWholeCopy;
    // Taken once: the copies below could write it, for all the compiler
    // knows, and would have it read again.
    const std::size_t used = b->used;
    if (whole && used >= LineBlock::kSize - kWholeCopy) return false;
    const std::size_t end = textEnd < record.size() ? textEnd : record.size();
    // Most callers know the text's own end: a look at its last character
    // spares the scan for trailing blanks.
    const std::size_t n = end != 0 && record[end - 1] != ' ' ? end : textLength(record.data(), end);
    char* to = b->data + used;
    if (whole) {
      *to = '\n';
      std::memcpy(to + 1, record.data(), kWholeCopy);
    } else if (n < LineBlock::kSize - used) {
      *to = '\n';
      std::memcpy(to + 1, record.data(), n);
    } else {
      return false;
    }
    b->used = used + 1 + n;
    return true;
  }
  static constexpr std::size_t kWholeCopy = 80;

  // The block a line-sequential output gathers its lines in before they go
  // to the file: the lines in `used` bytes, the last line's newline held
  // back (an overprint puts a carriage return in its place).
  struct LineBlock {
    static constexpr std::size_t kSize = 1 << 16;
    char* data = nullptr;
    std::size_t used = 0;
    bool newlineHeld = false;
  };
  Status writeAfterPage(std::span<const char> record);

  struct Impl;

 private:
  Org org_;
  std::size_t recordLength_;
  KeySpec key_;
  bool open_ = false;
  OpenMode mode_ = OpenMode::Input;
  std::string path_;
  std::uint64_t moves_ = 0;
  std::unique_ptr<Impl> impl_;
  // The text of a line-sequential record, its trailing blanks off, after
  // `lines` lines (0: over the line before).
  Status putLine(std::string_view text, int lines);
  Status writeLineOutOfBlock(std::span<const char> record, std::size_t textEnd);
  // The first `size` characters of `text` less their trailing blanks, eight
  // at a time: a short loop, since most lines need no scan at all (the
  // sixteen-a-step `trimmedLength`, for long blank tails, costs 2 M more
  // instructions in 300,000 lines here).
  static std::size_t textLength(const char* text, std::size_t size) {
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
    static_assert(std::endian::native == std::endian::little);
#pragma GCC unroll 1
    for (; size >= 8; size -= 8) {
      std::uint64_t w;
      std::memcpy(&w, text + size - 8, 8);
      // The last character that is not blank is the word's highest byte
      // that differs.
      if (w != kEightBlanks) return size - static_cast<std::size_t>(std::countl_zero(w ^ kEightBlanks) / 8);
    }
    while (size != 0 && text[size - 1] == ' ') --size;
    return size;
  }
  // The open's block once it has written a line (the write then needs no
  // more tests than the room), else null.
  LineBlock* lineBlock_ = nullptr;
  // The record length while the block is in use, else 0.
  std::size_t blockRecordLength_ = 0;
};

// For files whose status no program tests (control cards, generated
// source, print file): a status of "3" or above is the run time's
// file-error report: a message naming the file, the operation and the
// status on the console, the close entries of every loaded program, and the
// end of the process with exit status 2. Returns `s` otherwise.
Status checked(const File& file, std::string_view operation, Status s);
Status checked(std::string_view fileName, std::string_view operation, Status s);

// Write a whole indexed (or record-sequential) file from records, in key
// order; for tests and the design import. Returns "00" or a failure status.
Status writeIndexedFile(const std::string& path, std::size_t recordLength, KeySpec key,
                        const std::vector<std::string>& records);
// Read every record of a fixed-length record file.
Status readFixedFile(const std::string& path, std::size_t recordLength,
                     std::vector<std::string>& records);
// Read every line of a line-sequential file as text (no padding).
std::vector<std::string> readLines(const std::string& path);

// A run ended by SIGTERM, SIGINT or SIGHUP removes the temporary files of
// its open outputs (the files keep what they held before the run), then
// ends by the same signal. Installed by the commands that run a generation.
void removeTemporariesOnSignals();

}  // namespace vrx::files
