// Test support for the sorted listings: a run of VRXAC whose where-used
// work file holds the given records, with the index fed straight to its
// line printer, and the manual lines of a chapter.
#pragma once

#include <functional>

#include "tests/document/document_fixture.h"

namespace vrx::document::test {

class ListRun : public Vrxac {
 public:
  std::vector<std::string> references;       // filed to JLJAM, as they stand, before the listing
  std::vector<std::string> jljahRecords;     // filed to JLJAH before the listing
  std::vector<std::string> jljahSeen;        // what the JLJAH printer was handed, 55 characters
  int linesLeftOnPage = -1;                  // when set, the page fills after so many lines of the list
  std::function<void(ListRun&)> atIndex;     // in place of the index chapter when set
  std::function<void(ListRun&)> afterList;   // after the where-used listing
  std::function<void(ListRun&)> beforeList;  // before it

  void crossReferenceScan() override {}  // the records come from `references`
  void chapterPreface() override {}      // the chapter openings' pages and entries are not listed here
  // nor the chapters that follow the lists
  void billingChapter() override {}
  void statusReportChapter() override {}
  void whereUsedPreparation() override;
  void whereUsedListing() override;
  void indexChapter() override;
  void jljahListingEntry() override { jljahSeen.push_back(std::string(jljahRecord.view().substr(0, 55))); }
};

// Where-used records of 135 characters: a definition, a coded design
// line's reference and a free-form statement's.
std::string definitionRef(std::string_view name, std::string_view object, std::string_view kind = "DE",
                          std::string_view attribute1 = {}, std::string_view attribute2 = {},
                          char sortClass = ' ');
std::string codedRef(std::string_view name, std::string_view object, std::string_view kind, char position,
                     std::string_view other = {}, std::string_view op = {}, std::string_view qualifier = {});
std::string statementRef(std::string_view name, std::string_view object, char usage, std::string_view text);

// An index record: type, three terms and a page number.
std::string indexRecord(std::string_view term1, std::string_view term2, std::string_view term3, int page,
                        char type = ' ');

// A line as its columns give it (column 1 is the first character).
struct Cols {
  std::string text;
  Cols& at(std::size_t column, std::string_view s);
};

class ListFixture : public DocumentFixture {
 protected:
  ListFixture() { addOverhead(); }
  // The manual lines, as their columns give them, after the `occurrence`th
  // heading line `heading` (the first line is the one the heading's
  // overprint leaves, blank).
  std::vector<std::string> after(std::string_view heading, int occurrence = 1) const;
};

}  // namespace vrx::document::test
