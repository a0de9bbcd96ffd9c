// Test support for the statement families of the cross-reference scan: a
// scan run with the program's own families (the data-access handler, the
// chain from the BIND family on, the record-word step), and the free-form
// entries it filed as "NAME U" (data name and usage code).
#pragma once

#include "tests/document/xref_fixture.h"

namespace vrx::document::test {

class ChainRun : public ScanRun {
 public:
  void bindFamily() override { Vrxac::bindFamily(); }
  void dataAccessStatement() override { Vrxac::dataAccessStatement(); }
  void keepRecordWord() override { Vrxac::keepRecordWord(); }
};

using Entries = std::vector<std::string>;

// A free-form entry as "NAME U".
inline std::string usageEntry(const std::string& r) {
  return std::string(trimRight(cols(r, 1, 25))) + " " + cols(r, 69, 69);
}

class ChainFixture : public ScanFixture {
 protected:
  // Scans the X4 lines of one object "ABCDEF" and gives the entries filed.
  std::vector<std::string> records(const std::vector<std::string>& lines) {
    object('M', "ABCDEF");
    for (std::size_t i = 0; i < lines.size(); ++i) line('M', "ABCDEF", "X4", static_cast<int>(i), lines[i]);
    ChainRun p;
    return scan(p);
  }
  Entries entries(const std::vector<std::string>& lines) {
    Entries out;
    for (const auto& r : records(lines)) out.push_back(usageEntry(r));
    return out;
  }
  // Scans the case lines (single-spaced, each written once) in one run and
  // checks the entries of each, found by the statement text they carry.
  void expectCases(const std::vector<std::pair<std::string, Entries>>& cases) {
    std::vector<std::string> lines;
    for (const auto& c : cases) lines.push_back(c.first);
    const auto filed = records(lines);
    for (const auto& [text, expected] : cases) {
      Entries got;
      for (const auto& r : filed)
        if (trimRight(cols(r, 70, 135)) == text) got.push_back(usageEntry(r));
      EXPECT_EQ(got, expected) << text;
    }
  }
};

using Cases = std::vector<std::pair<std::string, Entries>>;

}  // namespace vrx::document::test
