// Fixture of the statement generator and verb generator tests: the design
// files and the generated source of one test, stored blocks written as
// JLJAT records, and the generated lines read back with their columns.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {

// A statement line: code, operand 1 (positions 3-32), operand 2 (33-62).
inline std::string statementLine(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {}) {
  return padded(code, 2) + padded(op1, 30) + padded(op2, 32);
}

class GeneratorTest : public VkioFilesTest {
 protected:
  GeneratorTest() {
    // The generators live in VKIO's library, loaded before any is called.
    EXPECT_TRUE(loader::loadLibrary("VKIO"));
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(LINE_AREA_CODE, '2');
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().set(EVALUATE_DEPTH, "00");
  }
  // Stored blocks: each code with its lines, numbered from line 0.
  void blocks(const std::vector<std::pair<std::string, std::vector<std::string>>>& list) {
    std::vector<std::string> records;
    for (const auto& [code, lines] : list) {
      int n = 0;
      for (const std::string& line : lines) records.push_back(designRecord(designKey('1', code, "A3", n++), line));
    }
    std::sort(records.begin(), records.end());
    writeDesign("JLJAT.FIL", records);
  }
  int16_t generateBlock(std::string_view code) {
    lk().set(MEMBER_NAME, code);
    return callProgram("VKX7");
  }
  // The generated source, closed once: each line from column 1. Lines put
  // after the close are not seen.
  const std::vector<std::string>& source() {
    if (!closed_) {
      lk().set(JLGAZ_CLOSE_SW, 'C');
      vkio("WJLJAZ");
      lk().set(JLGAZ_CLOSE_SW, ' ');
      source_ = files::readLines(dir.file("PROG.CBL"));
      closed_ = true;
    }
    return source_;
  }
  // The texts of the generated lines from column 7, blanks around them off.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const std::string& line : source()) out.push_back(std::string(trim(std::string_view(line).substr(6))));
    return out;
  }
  static std::size_t firstColumn(const std::string& line) {
    const auto p = line.find_first_not_of(' ', 6);
    return p == std::string::npos ? 0 : p + 1;
  }

 private:
  bool closed_ = false;
  std::vector<std::string> source_;
};

}  // namespace vrx::test
