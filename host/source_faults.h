// Faults no generated program may hold when its run ends with 0: a literal
// left open at the end of its line with no continuation line after it, and
// a MOVE without its source ("MOVE TO"). `vrx generate` looks for them in
// the program after the run, as the last check before it says the program
// was generated: a stray quote mark in a design text that no step
// reported would give one. The source is read in the fixed form: column 7
// the indicator ("*" and "/" comments, "-" a continuation line), columns
// 8-72 the text. Header only: the tests and fuzz targets use it too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vrx::host {

struct SourceFault {
  std::size_t line = 0;  // 1-based
  std::string what;
};

// A MOVE word (at the line's start or after a blank or period) followed by
// blanks and the word TO: a MOVE without its source. `code` may be a piece
// of a line between literals: `afterLiteral` when one stands before it (a
// MOVE at its start follows the literal, not a blank), `beforeLiteral`
// when one follows it (a TO at its end runs into the literal).
inline bool moveWithoutSource(std::string_view code, bool afterLiteral = false, bool beforeLiteral = false) {
  for (std::size_t at = code.find("MOVE"); at != std::string_view::npos; at = code.find("MOVE", at + 1)) {
    if (at > 0 ? code[at - 1] != ' ' && code[at - 1] != '.' : afterLiteral) continue;
    std::size_t next = at + 4;
    if (next >= code.size() || code[next] != ' ') continue;
    while (next < code.size() && code[next] == ' ') ++next;
    if (code.compare(next, 2, "TO") == 0 && (next + 2 == code.size() ? !beforeLiteral : code[next + 2] == ' '))
      return true;
  }
  return false;
}

// The lines of a file, read in blocks: each line (without its newline) is
// a view into the block, good until the next call. The last line needs no
// newline; a file that ends with one has no empty line after it.
class LineReader {
 public:
  // Read through stdio into a block of its own, left unset until read
  // into: no stream (and no locale) is set up, and nothing is cleared.
  explicit LineReader(const std::string& path)
      : in_(std::fopen(path.c_str(), "rb")), block_(new char[kBlock]), size_(kBlock) {
    atEnd_ = in_ == nullptr;
  }
  ~LineReader() {
    if (in_) std::fclose(in_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The lines given stand in the block up to blockEnd(), until the next
  // refill: a search over the block finds what a run of lines holds.
  const char* blockEnd() const { return block_.get() + to_; }
  std::uint64_t refills() const { return refills_; }

  bool next(std::string_view& line) {
    for (;;) {
      const char* start = block_.get() + from_;
      if (const void* nl = std::memchr(start, '\n', to_ - from_)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
        line = std::string_view(start, length);
        from_ += length + 1;
        return true;
      }
      if (atEnd_) {
        if (from_ == to_) return false;
        line = std::string_view(start, to_ - from_);
        from_ = to_;
        return true;
      }
      // The part line goes to the block's start; a line longer than the
      // block makes it larger.
      std::memmove(block_.get(), start, to_ - from_);
      to_ -= from_;
      from_ = 0;
      if (to_ == size_) {
        std::unique_ptr<char[]> larger(new char[size_ * 2]);
        std::memcpy(larger.get(), block_.get(), to_);
        block_ = std::move(larger);
        size_ *= 2;
      }
      ++refills_;
      const std::size_t room = size_ - to_;
      const std::size_t got = std::fread(block_.get() + to_, 1, room, in_);
      to_ += got;
      // A short read is the file's end (a read error ends it as well).
      if (got < room) atEnd_ = true;
    }
  }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::FILE* in_;
  std::unique_ptr<char[]> block_;
  std::size_t size_;
  std::size_t from_ = 0, to_ = 0;
  std::uint64_t refills_ = 0;
  bool atEnd_ = false;
};

// The next place in a LineReader's block where a word stands, looked for
// once over the block rather than once a line: most lines of a program
// hold no quote, no "MOVE" and no forced error, and need no other look.
class NextInBlock {
 public:
  // The first place of the word in [from, end), else end.
  using Finder = const char* (*)(const char* from, const char* end);
  explicit NextInBlock(Finder find) : find_(find) {}

  // Whether `line`, the reader's last, holds a place of the word.
  bool holds(const LineReader& reader, std::string_view line) {
    const char* const from = line.data();
    // A refilled block, or a place passed, is searched again from here.
    if (reader.refills() != refills_ || at_ < from) {
      refills_ = reader.refills();
      at_ = find_(from, reader.blockEnd());
    }
    return at_ < from + line.size();
  }

  static const char* quote(const char* from, const char* end) {
    const void* at = std::memchr(from, '\'', static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  }
  // "MOVE" is looked for by its V, the least common of its letters.
  static const char* move(const char* from, const char* end) {
    if (end - from < 4) return end;
    for (const char* v = from + 2; v < end - 1; ++v) {
      v = static_cast<const char*>(std::memchr(v, 'V', static_cast<std::size_t>(end - 1 - v)));
      if (!v) break;
      if (v[-2] == 'M' && v[-1] == 'O' && v[1] == 'E') return v - 2;
    }
    return end;
  }

 private:
  Finder find_;
  std::uint64_t refills_ = ~std::uint64_t{0};
  const char* at_ = nullptr;
};

// The check line by line, for a reader that reads the program for more
// than this: each line once, in order, from the first. The first fault
// found stays; the lines after it are not looked at.
class SourceFaultScan {
 public:
  void line(std::string_view raw, std::size_t number) {
    if (fault_) return;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const char indicator = raw.size() > 6 ? raw[6] : ' ';
    if (indicator == '*' || indicator == '/') return;
    const std::string_view text = raw.size() > 7 ? raw.substr(7, 65) : std::string_view();
    if (open_ && indicator != '-') {
      fault_ = SourceFault{openedAt_, "a literal is not closed"};
      return;
    }
    std::size_t from = 0;
    if (open_) {
      // the continued literal starts again after the first quote
      from = text.find('\'');
      if (from == std::string_view::npos) {
        fault_ = SourceFault{openedAt_, "a literal is not closed"};
        return;
      }
      ++from;
    } else if (text.find('\'') == std::string_view::npos) {
      // most lines hold no literal: the line is its own code
      if (moveWithoutSource(text)) fault_ = SourceFault{number, "a MOVE has no source"};
      return;
    }
    // From quote to quote: each piece of code between literals is looked
    // at where it stands, the literals parting the pieces.
    bool moveFault = false, afterLiteral = false;
    for (std::size_t i = from; i <= text.size();) {
      std::size_t quote = text.find('\'', i);
      if (quote == std::string_view::npos) quote = text.size();
      if (!open_) {
        moveFault = moveFault || moveWithoutSource(text.substr(i, quote - i), afterLiteral, quote != text.size());
        afterLiteral = true;  // the quote ending this piece opens a literal
      }
      if (quote == text.size()) break;
      open_ = !open_;
      i = quote + 1;
    }
    if (open_) openedAt_ = number;
    if (moveFault) fault_ = SourceFault{number, "a MOVE has no source"};
  }

  bool found() const { return fault_.has_value(); }
  // A line with no quote and no "MOVE" in it changes nothing, unless it
  // follows a literal left open.
  bool literalOpen() const { return open_; }

  // After the last line: the first fault, or the literal still open.
  std::optional<SourceFault> result() const {
    if (!fault_ && open_) return SourceFault{openedAt_, "a literal is not closed"};
    return fault_;
  }

 private:
  std::size_t openedAt_ = 0;
  bool open_ = false;  // a literal is open at the end of the line before
  std::optional<SourceFault> fault_;
};

inline std::optional<SourceFault> sourceFault(const std::string& path) {
  LineReader lines(path);
  SourceFaultScan scan;
  std::string_view raw;
  for (std::size_t number = 1; !scan.found() && lines.next(raw); ++number) scan.line(raw, number);
  return scan.result();
}

}  // namespace vrx::host
