// Fixture of the statement scanner's tests: a statement in STATEMENT-LINE,
// the type and kind under which VKR1 reads it, the design records the
// scanner's look-ups find, and the access table it fills.
#pragma once

#include "common/design_key.h"
#include "frame/scanner/vkr1e.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {

class ScannerTest : public FrameTest {
 protected:
  static constexpr uint32_t kEntry = 193;

  ScannerTest() { lk().setNum(ACCESS_TABLE_COUNT, 1); }

  void statement(std::string_view code, std::string_view operand1, std::string_view operand2 = {}) {
    lk().set(STATEMENT_LINE, std::string(code) + padded(operand1, 30) + std::string(operand2));
  }
  void readingUnder(char type, std::string_view kind) { setDesignKey(lk(), JLGAD_KEY, type, "ABXMOD", kind, 0); }
  // One statement through the scanner, its code left as the scanner left it.
  void scan(std::string_view code, std::string_view operand1, std::string_view operand2 = {}) {
    statement(code, operand1, operand2);
    callProgram("VKR1E");
  }
  // A file (group of type G) with its access kind on its P1 record.
  void file(std::string_view name, std::string_view accessKind) {
    design.design('G', name, "A1", 0, "FILE").design('G', name, "P1", 0, accessKind);
  }
  long long count() { return lk().num(ACCESS_TABLE_COUNT); }
  // Field f of access-table entry n (f names the work entry's field).
  std::string at(uint32_t n, const Field& f) { return std::string(trimRight(lk().text(f.entry(n, kEntry)))); }
  // The console messages, without the print line's control column.
  std::vector<std::string> messages() {
    std::vector<std::string> found;
    for (const std::string& l : printed()) found.push_back(l.empty() ? l : l.substr(1));
    return found;
  }
};

}  // namespace vrx::test
