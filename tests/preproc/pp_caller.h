// The checker's side of the preprocessor calls, for the preprocessors'
// tests: the first call with the checked file's name, then one line per
// call, each reply with its line code and column.
#pragma once

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/loader/loader.h"

namespace vrx::test {

inline constexpr char kCodeSpace = ' ', kCode1 = '\x01', kCode2 = '\x02', kEnd = '\x00';

// The lines of a line-sequential file.
inline void writeFile(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

// `text` starting at `column`.
inline std::string col(std::size_t column, std::string_view text) {
  return std::string(column - 1, ' ') + std::string(text);
}

struct Reply {
  char code;
  int column;
  std::string line;
};

class Preprocessor {
 public:
  explicit Preprocessor(const char* name) : program_(loader::find(name)) {}
  Program* program() const { return program_; }

  int16_t first(std::string_view name) {
    function_[0] = '\x00';
    line_ = padded(name, 80);
    return call();
  }
  Reply next() {
    function_[0] = '\x01';
    lastReturn = call();
    return {response_[2], static_cast<unsigned char>(response_[4]), line_};
  }
  std::array<char, 5> response_{'a', 'b', 'c', 'd', 'e'};
  std::string line_;
  int16_t lastReturn = 0;

 private:
  int16_t call() {
    const std::array<Area, 3> params{Area(function_), Area(line_.data(), line_.size()), Area(response_)};
    return program_->enter(params);
  }
  std::array<char, 1> function_{};
  Program* program_;
};

}  // namespace vrx::test
