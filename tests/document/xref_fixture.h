// Test support for the cross-reference scan: a run of VRXAC with the
// extended where-used list, a scripted data-definition parser and later
// statement families, and the JLJAM records the scan filed, in order.
#pragma once

#include <functional>
#include <map>

#include "tests/document/document_fixture.h"

namespace vrx::document::test {

// What the data-definition parser leaves for a line text.
struct Definition {
  std::string level, name, attribute1, attribute2, clause, picture;
  std::vector<std::string> table;  // the definitions the line stands for
};

class ScanRun : public Vrxac {
 public:
  std::map<std::string, Definition> definitions;  // by line text, trailing blanks dropped
  std::function<void(ScanRun&)> family;           // in place of the families after the data-access verbs
  std::function<void(ScanRun&)> atListing;        // runs after the scan
  std::vector<std::string> filed;                 // JLJAM records, 135 characters
  std::vector<int> accessTokenIndex;              // TOKEN-INDEX handed to the data-access handler
  std::vector<std::string> keptRecordWords;       // T2 of the lines KEEP-RECORD-WORD saw

  void parseDataDefinition() override;
  void bindFamily() override {
    if (family) family(*this);
  }
  void dataAccessStatement() override { accessTokenIndex.push_back(tokenIndex); }
  void keepRecordWord() override { keptRecordWords.push_back(std::string(trimRight(token(2).view()))); }
  void whereUsedListing() override;
  // the data elements' entries are not the scan's
  void whereUsedPreparation() override {}
};

// A control card with the extended list and the given columns.
std::string scanCard(std::initializer_list<std::pair<int, std::string_view>> columns = {});

// An old-format coded line: code, operand 1 and operand 2 (or, for a
// condition, subject, operator and compared operand) in their columns.
std::string codedLine(std::string_view code, std::string_view operand1, std::string_view operand2 = {});
std::string conditionText(std::string_view code, std::string_view subject, std::string_view relation,
                          std::string_view compared);

// Columns 1-based, trailing blanks kept.
inline std::string cols(const std::string& r, std::size_t from, std::size_t to) {
  return r.substr(from - 1, to - from + 1);
}
// A coded-line entry as "name|object|kind|position|other|operator|qualifier",
// the texts without their trailing blanks.
std::string codedEntry(const std::string& r);

class ScanFixture : public DocumentFixture {
 protected:
  ScanFixture() {
    addOverhead();
    cards = {scanCard()};
  }
  void line(char kind, std::string_view name, std::string_view code, int sequence, std::string_view text) {
    design.push_back(designRecord(kind, name, code, sequence, text));
  }
  // An object's catalogue header.
  void object(char kind, std::string_view name) { line(kind, name, "A1", 0, "TITLE"); }
  // Records must be in key order for the indexed file.
  void sortDesign() { std::sort(design.begin(), design.end()); }
  std::vector<std::string> scan(ScanRun& p) {
    sortDesign();
    run(&p);
    return p.filed;
  }
};

}  // namespace vrx::document::test
