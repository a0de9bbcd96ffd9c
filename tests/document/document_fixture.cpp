/*
 * Builds a small design in memory, writes it to a scratch directory and runs the generator over it
 * through three parameter areas. `run` calls `prepare` first, so records, cards and file names
 * have to be set before it; the message and manual readers are for afterwards, as they read back
 * what the run wrote. The program loader's state is shared between tests, so the fixture resets it
 * before and after each one.
 */
#include "tests/document/document_fixture.h"

#include <algorithm>

#include "common/numeric.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"

namespace vrx::document::test {

// Offset 0 stays blank and the key fills offsets 1 to 14: kind at 1, name from 2, code from 10,
// packed sequence from 12. `prepare` passes {1, 14} as the key, so the two must change together.
std::string designRecord(char kind, std::string_view name, std::string_view code, int sequence,
                         std::string_view text) {
  std::string r(kDesignRecordLength, ' ');
  r[1] = kind;
  moveText(std::span<char>(r.data() + 2, 8), name);
  moveText(std::span<char>(r.data() + 10, 2), code);
  putPacked(std::span<char>(r.data() + 12, 3), sequence);
  moveText(std::span<char>(r.data() + 15, 69), text);
  return r;
}

DocumentFixture::DocumentFixture() { loader::resetInstances(); }

// This body runs before the `DocumentDesign` base is destroyed, so the scratch directory still
// exists while the close entries run.
DocumentFixture::~DocumentFixture() {
  loader::callCloseEntries();
  loader::resetInstances();
  loader::clearTestPrograms();
}

void DocumentDesign::addOverhead(std::string_view title) {
  design.push_back(designRecord('A', "OVERHEAD", "A1", 0, "OVERHEAD"));
  design.push_back(designRecord('A', "OVERHEAD", "A2", 0, "01"));
  design.push_back(designRecord('A', "OVERHEAD", "A3", 0, title));
  design.push_back(designRecord('A', "OVERHEAD", "A4", 0, "FIELD"));
  design.push_back(designRecord('A', "OVERHEAD", "A5", 0, "F4"));
  design.push_back(designRecord('A', "OVERHEAD", "A6", 0, "F5"));
  design.push_back(designRecord('A', "OVERHEAD", "A7", 0, "F6"));
  design.push_back(designRecord('A', "OVERHEAD", "A8", 0, "0203004005"));
  design.push_back(designRecord('C', "COVER", "A1", 0, "COVER PAGE"));
  design.push_back(designRecord('C', "COVER", "A3", 0, "WELCOME"));
}

void DocumentDesign::prepare() {
  if (writeDesign) {
    ASSERT_TRUE(files::writeIndexedFile(path("JLJAB.DAT"), kDesignRecordLength, {1, 14}, design).ok());
    ASSERT_TRUE(files::writeIndexedFile(path("JLJAT.DAT"), kDesignRecordLength, {1, 14}, texts).ok());
  }
  {
    files::File f(files::Org::LineSequential, 80);
    ASSERT_TRUE(f.open(path("CARDS.TXT"), files::OpenMode::Output).ok());
    for (const auto& c : cards) f.write(std::string_view(c));
    f.close();
  }
  area1.assign(32, ' ');
  area2.assign(88, ' ');
  area3.assign(2402, ' ');
  moveText(area2, path(manualName));
  // Entries count from 1 in slots of 60 after two leading characters: entry 6 starts at 2 + 60 * 5
  // = 302, and entry 40 ends exactly at the area's 2402.
  auto entry = [&](int k, const std::string& name) {
    moveText(std::span<char>(area3.data() + 2 + 60 * (k - 1), 60), name);
  };
  entry(6, path("JLJAB.DAT"));
  entry(40, path("JLJAT.DAT"));
  entry(24, path(statisticsName));
  entry(8, path("JLJBR.DAT"));
  entry(10, path("JLJRO.DAT"));
  entry(35, path("CARDS.TXT"));
}

// A program passed in outlives the call, so a test can check its members afterwards; `fresh` is
// gone on return.
int16_t DocumentDesign::run(Vrxac* program) {
  prepare();
  Vrxac fresh;
  Vrxac& p = program ? *program : fresh;
  std::vector<Area> areas{Area(area1), Area(area2), Area(area3)};
  const int16_t rc = p.enter(Params(areas));
  p.closeEntry();
  return rc;
}

namespace {
std::vector<std::string> trimmedLines(const std::string& file) {
  std::vector<std::string> lines = files::readLines(file);
  for (auto& l : lines) l = std::string(trimRight(l));
  return lines;
}
}  // namespace

std::vector<std::string> DocumentDesign::messages() const { return trimmedLines(path("JLJA3.DAT")); }
std::vector<std::string> DocumentDesign::manual() const { return trimmedLines(path(manualName)); }

bool hasLine(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace vrx::document::test
