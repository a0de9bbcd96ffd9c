/*
 * Feeds the scan scripted data definitions and collects what it files, with builders for the cards
 * and coded lines tests put in. A line's text picks its definition, whose fields are copied into
 * the scan's own state. After the scan, the listing step runs the test's hook, then reads the work
 * file back into the filed records.
 */
#include "tests/document/xref_fixture.h"

#include "platform/files/files.h"

namespace vrx::document::test {

void ScanRun::parseDataDefinition() {
  const std::string text(trimRight(jljad.text().substr(0, 66)));
  const auto it = definitions.find(text);
  if (it == definitions.end()) {
    definitionLevel.clear();  // no definition: a coded line
    return;
  }
  const Definition& d = it->second;
  definitionLevel = d.level;
  definitionName = d.name;
  definitionAttribute1 = d.attribute1;
  definitionAttribute2 = d.attribute2;
  definitionClause = d.clause;
  pictureText = d.picture;
  parserCarryOver = 'D';
  // A definition without a table leaves the earlier table and its count as they were.
  if (!d.table.empty()) {
    tableDefinitions.clear();
    for (const auto& t : d.table) tableDefinitions.emplace_back(t);
    tableDefinitionCount = static_cast<int>(d.table.size());
  }
}

void ScanRun::whereUsedListing() {
  if (atListing) atListing(*this);
  // With the switch not '1', nothing is read and the filed list stays empty.
  if (jljam.openSwitch != '1') return;
  jljam.request = 'C';
  writeWorkOutput(jljam);
  for (const auto& l : files::readLines(workPath("JLJAM"))) filed.push_back(padded(l, 135));
}

std::string scanCard(std::initializer_list<std::pair<int, std::string_view>> columns) {
  std::string c(80, ' ');
  c[0] = '$';
  c.replace(1, 7, "LIBRARY");
  c[12] = '2';
  // Applied last, so a caller's column can override the defaults; column 13 replaces the '2'.
  for (const auto& [col, text] : columns) c.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return c;
}

std::string codedLine(std::string_view code, std::string_view operand1, std::string_view operand2) {
  return padded(code, 2) + padded(operand1, 30) + padded(operand2, 30);
}

std::string conditionText(std::string_view code, std::string_view subject, std::string_view relation,
                          std::string_view compared) {
  return padded(code, 2) + padded(subject, 30) + padded(relation, 2) + padded(compared, 30);
}

std::string codedEntry(const std::string& r) {
  auto t = [&](std::size_t from, std::size_t to) { return std::string(trimRight(cols(r, from, to))); };
  // Column 101 comes fourth, ahead of columns 69-98, so the result is not in column order.
  return t(1, 25) + "|" + t(27, 31) + "|" + t(32, 33) + "|" + t(101, 101) + "|" + t(69, 98) + "|" +
         t(99, 100) + "|" + t(102, 106);
}

}  // namespace vrx::document::test
