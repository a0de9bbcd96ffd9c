// Fixture of the line-writer tests: fresh records with the options a run
// has after the driver's checks (all comments, the default eject line, the
// comment open and close lines, an OS target), the design files and the
// generated source of the test.
#pragma once

#include <string>
#include <vector>

#include "tests/support/generated_lines.h"

namespace vrx::test {

class LineWritersTest : public GenTest {
 protected:
  LineWritersTest() {
    loadGeneratorLibraries();
    lk().set(OPTION_DIGIT_1, "0");
    lk().set(OPTION_DIGIT_2, "0");
    lk().set(EJECT_OPTION, "     EJECT");
    lk().set(ASTERISK_LINE, std::string(80, '*'));
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(LINE_AREA_CODE, "2");
  }
  std::vector<SourceLine> lines() { return source.lines(lk()); }
  std::vector<std::string> texts() { return source.texts(lk()); }
  // Columns 7-72 of every line, blank-padded: where each character stands.
  std::vector<std::string> area() {
    std::vector<std::string> out;
    for (const SourceLine& l : lines()) out.push_back(std::string(trimRight(l.columns(7, 72))));
    return out;
  }
  // Text of a line given from column 7.
  static std::string at(std::size_t column, std::string_view text) {
    return std::string(column - 7, ' ') + std::string(text);
  }
  void pendComment(uint32_t n, std::string_view text) { lk().set(COMMENT_LINE.entry(n, 62), text); }

  DesignFiles design{dir};
  GeneratedSource source{dir, lk()};
};

// The box lines in columns 7-70: "*" in column 7 and 42 fill characters
// in columns 29-70; a boxed text takes columns 30-70.
inline std::string boxRule(char fill) { return "*" + std::string(21, ' ') + std::string(42, fill); }
inline std::string boxText(std::string_view text) {
  return std::string(trimRight("*" + std::string(22, ' ') + padded(text, 41)));
}
inline const std::string kBannerRule = "*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";

}  // namespace vrx::test
