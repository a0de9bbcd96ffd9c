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
  // The generated texts without comment and separator lines.
  std::vector<std::string> statementTexts() {
    std::vector<std::string> out;
    for (const auto& line : written())
      if (line.second.find_first_not_of("*- ") != std::string::npos && line.second[0] != '*')
        out.push_back(line.second);
    return out;
  }
  // Every statement the dispatcher translates for `statement`, the
  // statement itself first.
  std::vector<std::string> composed(const std::string& statement) {
    std::vector<std::string> seen;
    vkt9.onDispatch([&](const GenLinkage& l) { seen.push_back(std::string(trimRight(l.text(STATEMENT_LINE)))); });
    dispatch(statement);
    vkt9.onDispatch({});
    return seen;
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

// A layout line: level, name, edit type (characters 33-39), the clause
// mark at 48-49.
inline std::string layoutField(std::string_view level, std::string_view name, std::string_view editType = {},
                               std::string_view mark = {}) {
  return padded(level, 2) + padded(name, 30) + padded(editType, 7) + std::string(8, ' ') + padded(mark, 2);
}

// Two record layouts for the statements that pair their fields: the
// source CUSTREC and the target ORDRREC (kind "L", group "X3"), with a
// next record's layout behind them; VKWPX positions the two walks on them
// and sets their ranges.
class Vkt9Layouts : public Vkt9Block {
 protected:
  void layouts(const std::vector<std::string>& source, const std::vector<std::string>& target) {
    for (std::size_t i = 0; i < source.size(); ++i)
      design.design('L', "CUSTREC", "X3", static_cast<long long>(i), source[i]);
    for (std::size_t i = 0; i < target.size(); ++i)
      design.design('L', "ORDRREC", "X3", static_cast<long long>(i), target[i]);
    design.design('L', "ZZZZREC", "X3", 0, layoutField("05", "AMOUNT", "9007"));
    writeDesign();
    const long long sourceLast = static_cast<long long>(source.size()) - 1;
    const long long targetLast = static_cast<long long>(target.size()) - 1;
    standIns.push_back(std::make_unique<StandIn>("VKWPX", [sourceLast, targetLast](Params p) {
      GenLinkage l(p);
      l.set(JLGAB_KEY, designKeyOf('L', "CUSTREC", "X3", 0));
      l.set(JLGAB_START_SW, "1");
      l.set(JLGAD_KEY, designKeyOf('L', "ORDRREC", "X3", 0));
      l.set(JLGAD_START_SW, "1");
      l.setNum(FIELD_RANGE_FROM, 0);
      l.setNum(FIELD_RANGE_TO, sourceLast);
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off, 3, Enc::Packed}, 0);
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off + 3, 3, Enc::Packed}, targetLast);
      l.clear(OPERAND_1_NAME_MODE);
      l.clear(OPERAND_2_NAME_MODE);
      return int16_t{0};
    }));
    standIns.push_back(std::make_unique<StandIn>("VKWSX"));
  }
};

}  // namespace vrx::test
