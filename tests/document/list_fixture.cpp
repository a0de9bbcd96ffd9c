/*
 * Replaces the sorted listings' input with records a test supplies, and builds those records
 * column by column. The preparation step files them to the work files; the listing and index steps
 * then run the base program's code, with optional hooks around it or in its place. Expected lines
 * are laid out by column, to be set against the manual lines that follow a heading.
 */
#include "tests/document/list_fixture.h"

namespace vrx::document::test {

void ListRun::whereUsedPreparation() {
  for (const auto& r : references) {
    jljamRecord = r;
    writeWorkOutput(jljam);
  }
  for (const auto& r : jljahRecords) {
    jljahRecord = r;
    writeWorkOutput(jljah);
  }
}

void ListRun::whereUsedListing() {
  // A negative value leaves the page length alone. With the counter at 10 and 3 lines left, the
  // page length becomes 13.
  if (linesLeftOnPage >= 0) pageLength = lineCounter + linesLeftOnPage;
  if (beforeList) beforeList(*this);
  Vrxac::whereUsedListing();
  if (afterList) afterList(*this);
}

void ListRun::indexChapter() {
  if (atIndex) {
    atIndex(*this);
    return;
  }
  Vrxac::indexChapter();
}

std::string definitionRef(std::string_view name, std::string_view object, std::string_view kind,
                          std::string_view attribute1, std::string_view attribute2, char sortClass) {
  Text<135> r;
  r.put(1, name);
  r.setCol(26, sortClass);
  r.put(27, object);
  r.put(32, kind);
  r.put(39, attribute1);
  r.put(46, attribute2);
  return r.str();
}

std::string codedRef(std::string_view name, std::string_view object, std::string_view kind, char position,
                     std::string_view other, std::string_view op, std::string_view qualifier) {
  Text<135> r(definitionRef(name, object, kind));
  r.put(69, other);
  r.put(99, op);
  r.setCol(101, position);
  r.put(102, qualifier);
  return r.str();
}

std::string statementRef(std::string_view name, std::string_view object, char usage, std::string_view text) {
  Text<135> r(definitionRef(name, object, "X4"));
  r.setCol(69, usage);
  r.put(70, text);
  return r.str();
}

std::string indexRecord(std::string_view term1, std::string_view term2, std::string_view term3, int page,
                        char type) {
  Text<200> r;
  r.setCol(1, type);
  r.put(2, term1);
  r.put(52, term2);
  r.put(102, term3);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", page);
  r.put(152, digits);
  return r.str();
}

// Pads with blanks only as far as needed and overwrites what is there: on an empty text, column 5
// with "AB" gives four blanks and AB.
Cols& Cols::at(std::size_t column, std::string_view s) {
  if (text.size() < column - 1 + s.size()) text.resize(column - 1 + s.size(), ' ');
  text.replace(column - 1, s.size(), s);
  return *this;
}

// Skips lines until the heading has matched `occurrence` times, then collects everything to the
// end of the manual, later headings included. With too few matches the result is empty.
std::vector<std::string> ListFixture::after(std::string_view heading, int occurrence) const {
  // a manual record is a space and the line
  std::vector<std::string> out;
  int seen = 0;
  for (const auto& l : manual()) {
    if (seen < occurrence) {
      if (l.size() > 1 && std::string_view(l).substr(1) == heading) ++seen;
      continue;
    }
    std::string line = l.empty() ? l : l.substr(1);
    if (line.find('\r') != std::string::npos) line = line.substr(0, line.find('\r'));
    out.push_back(std::string(trimRight(line)));
  }
  return out;
}

}  // namespace vrx::document::test
