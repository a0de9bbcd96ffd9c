// Fixture of the statement-family tests of VKX7 and VKVXY: the generator
// fixture with the frame's VKX4 and VKX5 recorded, single statements given
// to VKVXY, and the generated lines checked by cobc inside a small program.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {

using Lines = std::vector<std::string>;

class StmtGenTest : public GeneratorTest {
 protected:
  StmtGenTest() {
    // The file statement generators and VKWXX are VRXAG's.
    EXPECT_TRUE(loader::loadLibrary("VRXAG"));
    lk().setNum(MOVE_COUNT, 0);
    lk().setNum(PERFORM_COUNT, 0);
    lk().set(GENERATION_MODE, 'X');
  }
  // One statement through VKVXY with the sentence end given.
  void statement(const std::string& line, char sentenceEnd = '.') {
    lk().set(SENTENCE_END, sentenceEnd);
    lk().set(STATEMENT_LINE, line);
    callProgram("VKVXY");
  }
  // Design statements as a caller hands them to VKVXY one by one, each
  // read from JLJAD first, so that the look-ahead sees the lines after it
  // (continuation lines included). The sentence end is "." at sentence
  // level, blank inside a condition.
  void procedure(const std::vector<std::string>& lines) {
    std::vector<std::string> records;
    int n = 0;
    for (const std::string& line : lines)
      records.push_back(designRecord(designKey('D', "PROC0", "P1", n++), line));
    writeDesign("JLJAB.FIL", records);  // the file GJLGAD reads
    lk().set(JLGAD_START_SW, '1');
    lk().set(JLGAD_KEY, designKey('D', "PROC0", "P1", 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      vkio("GJLGAD");
      lk().set(JLGAD_START_SW, 'N');
      if (!lk().blank(JLGAD_FOUND_SW)) break;
      lk().set(RECORD_SOURCE_CODE, 'D');
      lk().set(BLOCK_GENERATION_SW, 'D');
      statement(std::string(lk().text(JLGAD_TEXT).substr(0, 64)), lk().is(CONDITION_DEPTH, "00") ? '.' : ' ');
    }
  }
  // The generated lines in the procedure of a program with these data
  // items pass cobc -fsyntax-only.
  bool compiles(const std::string& workingStorage, const std::string& after = "           GOBACK.\n") {
    const std::string path = dir.file("CHECK.CBL");
    {
      std::ofstream out(path);
      out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
             "       WORKING-STORAGE SECTION.\n"
          << workingStorage << "       PROCEDURE DIVISION.\n       MAIN SECTION.\n       MAIN-START.\n";
      for (const std::string& line : source()) out << line << "\n";
      out << after;
    }
    return process::run({"/usr/bin/cobc", "-fsyntax-only", path}) == 0;
  }
  StandIn vkx4{"VKX4"};
  StandIn vkx5{"VKX5"};
};

}  // namespace vrx::test
