// Faults no generated program may hold when its run ends with 0: a literal
// left open at the end of its line with no continuation line after it, and
// a MOVE without its source ("MOVE TO"). `vrx generate` looks for them in
// the program after the run, as the last check before it says the program
// was generated: a stray quote mark in a design text that no step
// reported would give one. The source is read in the fixed form: column 7
// the indicator ("*" and "/" comments, "-" a continuation line), columns
// 8-72 the text. Header only: the tests and fuzz targets use it too.
#pragma once

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace vrx::host {

struct SourceFault {
  std::size_t line = 0;  // 1-based
  std::string what;
};

// A MOVE word (at the line's start or after a blank or period) followed by
// blanks and the word TO: a MOVE without its source.
inline bool moveWithoutSource(std::string_view code) {
  for (std::size_t at = code.find("MOVE"); at != std::string_view::npos; at = code.find("MOVE", at + 1)) {
    if (at > 0 && code[at - 1] != ' ' && code[at - 1] != '.') continue;
    std::size_t next = at + 4;
    if (next >= code.size() || code[next] != ' ') continue;
    while (next < code.size() && code[next] == ' ') ++next;
    if (code.compare(next, 2, "TO") == 0 && (next + 2 == code.size() || code[next + 2] == ' ')) return true;
  }
  return false;
}

inline std::optional<SourceFault> sourceFault(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string raw;
  std::size_t number = 0, openedAt = 0;
  bool open = false;  // a literal is open at the end of the line before
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const char indicator = raw.size() > 6 ? raw[6] : ' ';
    if (indicator == '*' || indicator == '/') continue;
    const std::string_view text = raw.size() > 7 ? std::string_view(raw).substr(7, 65) : std::string_view();
    if (open && indicator != '-') return SourceFault{openedAt, "a literal is not closed"};
    std::size_t from = 0;
    if (open) {
      // the continued literal starts again after the first quote
      from = text.find('\'');
      if (from == std::string_view::npos) return SourceFault{openedAt, "a literal is not closed"};
      ++from;
    } else if (text.find('\'') == std::string_view::npos) {
      // most lines hold no literal: the line is its own code
      if (moveWithoutSource(text)) return SourceFault{number, "a MOVE has no source"};
      continue;
    }
    std::string code;  // the line with each literal as "L"
    for (std::size_t i = from; i < text.size(); ++i) {
      if (text[i] == '\'') {
        open = !open;
        if (open) code += 'L';
      } else if (!open) {
        code += text[i];
      }
    }
    if (open) openedAt = number;
    if (moveWithoutSource(code)) return SourceFault{number, "a MOVE has no source"};
  }
  if (open) return SourceFault{openedAt, "a literal is not closed"};
  return std::nullopt;
}

}  // namespace vrx::host
