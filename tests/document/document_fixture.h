// Test support for the documentation generator: a scratch design (JLJAB,
// JLJAT, control cards), the three parameters, and a run of VRXAC with the
// lines it left in the message file and the manual.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/vrxac.h"
#include "tests/support/records_fixture.h"

namespace vrx::document::test {

// One design record: position 1 blank, the key (kind, name, code, a packed
// sequence) and the text.
std::string designRecord(char kind, std::string_view name, std::string_view code, int sequence,
                         std::string_view text = {});

// A scratch design and the files of one run.
struct DocumentDesign {
  vrx::test::TempDir dir;
  std::vector<std::string> design;  // JLJAB records
  std::vector<std::string> texts;   // JLJAT records
  std::vector<std::string> cards;   // control-card lines
  bool writeDesign = true;

  // Overhead, one cover object and a title; the common small design.
  void addOverhead(std::string_view title = "PAYROLL SYSTEM");
  // Store the areas and write the files.
  void prepare();
  // Run `program` (a fresh Vrxac unless given) and call its close entry.
  int16_t run(Vrxac* program = nullptr);

  std::string path(const std::string& name) const { return dir.file(name); }
  std::vector<std::string> messages() const;  // message records, trailing blanks dropped
  std::vector<std::string> manual() const;    // manual file lines

  std::string manualName = "MANUAL.PRN";
  std::string statisticsName = "JLJAS.DAT";
  std::vector<char> area1, area2, area3;
};

// Fresh program instances for every test.
struct DocumentFixture : ::testing::Test, DocumentDesign {
  DocumentFixture();
  ~DocumentFixture() override;
};

// The manual lines of the page that holds `text`, and tests on them.
bool hasLine(const std::vector<std::string>& lines, std::string_view line);

}  // namespace vrx::document::test
