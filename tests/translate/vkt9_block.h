// A design block for the statement translator's tests: the statements of
// one group, dispatched one by one as the statement loop hands them over
// (both readers on the record, so the look-ahead services read the next
// one), and the cobc check of the generated lines wrapped in a small
// program.
#pragma once

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

inline std::string st(std::string_view code, std::string_view op1 = {}, std::string_view rest = {}) {
  return std::string(trimRight(std::string(code) + padded(op1, 30) + std::string(rest)));
}

class Vkt9Block : public Vkt9Test {
 protected:
  // The statements of one design group (JLJAB, read also as JLJAD).
  void statements(const std::vector<std::string>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
      design.design('M', "PROG1", "GB", static_cast<long long>(i), records[i]);
    writeDesign();
    count_ = static_cast<int>(records.size());
  }
  void dispatchRecord(int sequence) {
    for (const auto& [key, startSw, request] :
         {std::tuple{JLGAB_KEY, JLGAB_START_SW, "GJLGAB"}, std::tuple{JLGAD_KEY, JLGAD_START_SW, "GJLGAD"}}) {
      lk().set(key, designKeyOf('M', "PROG1", "GB", sequence));
      lk().set(startSw, "1");
      vkio(request);
      lk().set(startSw, "N");
    }
    lk().set(RECORD_SOURCE_CODE, "D");
    dispatch(lk().text(JLGAD_TEXT.part(1, 64)));
  }
  // The whole group in order, from `from` up to (not including) `to`.
  void dispatchAll(int from = 0, int to = -1) {
    for (int i = from; i < (to < 0 ? count_ : to); ++i) dispatchRecord(i);
  }
  // The generated lines inside a program with the given data items; true
  // when cobc finds no syntax error.
  bool compiles(const std::string& workingStorage) {
    const std::string path = dir.file("CHECK.CBL");
    {
      std::ofstream out(path);
      out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
             "       WORKING-STORAGE SECTION.\n"
          << workingStorage << "       PROCEDURE DIVISION.\n       MAIN-PARA.\n";
      for (const SourceLine& l : source.lines(lk())) out << l.raw.substr(0, 72) << "\n";
      out << "           GOBACK.\n";
    }
    return process::run({"/usr/bin/cobc", "-fsyntax-only", path}) == 0;
  }

 private:
  int count_ = 0;
};

}  // namespace vrx::test
