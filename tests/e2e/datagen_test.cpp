// The data structures in a whole generation: vrx on a small batch design
// whose one file unit has a record layout (a record header, items and an
// "8C" text line) runs through, and the text line stands in working
// storage; and vrx on a batch design with an input file whose layout opens
// with its group "C": the unit's own record holds the layout's items, the
// program compiles with its READ ... INTO <G>-C and a MOVE to a field; and
// vrx on a CICS screen, a DB2 table view and a DL/I data base: the records
// the other generators name (pseudo fields, flag records, null indicators,
// segment search arguments, path areas) stand in working storage.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/datagen/batch-x3";
const std::string kInputFixture = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/datagen/batch-input";

TEST(DataStructureGeneration, RecordLayoutTextLineStandsInWorkingStorage) {
  TempDir dir;
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  ASSERT_EQ(process::run({vrx, "import", kFixture, dir.file("design")}), 0);
  ASSERT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/ABXDG.CBL"))) {
    EXPECT_TRUE(l.size() >= 6 && allDigits(l.substr(0, 6))) << l;
    lines.emplace_back(l.size() > 6 ? trim(l.substr(6)) : "");
  }
  const auto storage = std::find(lines.begin(), lines.end(), "WORKING-STORAGE SECTION.");
  const auto text = std::find(lines.begin(), lines.end(), "THIS TEXT LINE COMES FROM THE RECORD LAYOUT");
  const auto procedure = std::find(lines.begin(), lines.end(), "PROCEDURE DIVISION.");
  ASSERT_NE(storage, lines.end());
  ASSERT_NE(text, lines.end());
  ASSERT_NE(procedure, lines.end());
  EXPECT_LT(storage, text);
  EXPECT_LT(text, procedure);
}

// The input design, its JLJAB text changed by `edit`, generated into
// `dir`; the generated lines from column 7, trimmed.
std::vector<std::string> generateInput(const TempDir& dir, void (*edit)(std::string&) = nullptr) {
  fs::create_directories(dir.path() / "text");
  for (const auto& e : fs::directory_iterator(kInputFixture))
    fs::copy_file(e.path(), dir.path() / "text" / e.path().filename());
  if (edit) {
    std::string jljab;
    for (const std::string& l : files::readLines(dir.file("text/JLJAB.TXT"))) jljab += l + "\n";
    edit(jljab);
    std::ofstream(dir.file("text/JLJAB.TXT"), std::ios::trunc) << jljab;
  }
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", dir.file("text"), dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/ABXDI.CBL")))
    lines.emplace_back(l.size() > 6 ? trim(l.substr(6)) : "");
  return lines;
}

TEST(DataStructureGeneration, InputFileRecordHoldsTheLayoutAndCompiles) {
  TempDir dir;
  const std::vector<std::string> lines = generateInput(dir);
  // After the unit control record: the unit's own record, the layout's
  // group C at level 02, the numeric field under its own name and picture,
  // the VALUE and the OCCURS of the fields that have them.
  const std::vector<std::string> order = {"01  ABGCUC.",
                                          "01  ABGCU.",
                                          "02 ABGCU-C.",
                                          "10 ABGCU-CUST-NAME                      PIC X(20)",
                                          "VALUE     'ABC'.",
                                          "11 ABGCU-AMOUNT                         PIC S9(9)V9(2)",
                                          "11 ABGCU-MONTH-TOTAL                    PIC 9(5)",
                                          "OCCURS    012.",
                                          "READ ABJCU INTO ABGCU-C",
                                          "MOVE ZEROS TO ABGCU-AMOUNT."};
  auto at = lines.begin();
  for (const std::string& text : order) {
    at = std::find(at, lines.end(), text);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << text;
  }
  for (const std::string& l : lines) EXPECT_EQ(l.find("AMOUNT-Z"), std::string::npos) << l;
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", dir.file("design/ABXDI.CBL")}), 0);
}

TEST(DataStructureGeneration, LayoutOpeningWithARecordHeaderHasNoUnitRecordLine) {
  TempDir dir;
  const std::vector<std::string> lines = generateInput(dir, [](std::string& jljab) {
    const std::size_t at = jljab.find(" GCUSIN   X30000005C");
    ASSERT_NE(at, std::string::npos);
    jljab.replace(at, 20, " GCUSIN   X300000M1");
  });
  EXPECT_NE(std::find(lines.begin(), lines.end(), "01  ABGCUC."), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "01  ABGCU."), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "01  ABGCU-R001."), lines.end());
}


// A fixture generated into `dir`; the generated lines from column 7,
// trimmed.
std::vector<std::string> generateFixture(const TempDir& dir, std::string_view fixture, std::string_view program) {
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  const std::string text = std::string(VRX_SOURCE_DIR) + "/tests/fixtures/datagen/" + std::string(fixture);
  EXPECT_EQ(process::run({vrx, "import", text, dir.file("design")}), 0);
  EXPECT_EQ(process::run({vrx, "generate", dir.file("design")}), 0);
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/" + std::string(program) + ".CBL")))
    lines.emplace_back(l.size() > 6 ? trim(l.substr(6)) : "");
  return lines;
}

void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  auto at = lines.begin();
  for (const std::string& text : expected) {
    at = std::find(at, lines.end(), text);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << text;
  }
}

TEST(DataStructureGeneration, CicsScreenGetsItsPseudoAndFlagRecords) {
  TempDir dir;
  const std::vector<std::string> lines = generateFixture(dir, "cics-screen", "ABXCS");
  expectInOrder(lines, {"15 ABCSC-CUST-NAME-L                 PIC S9(4)",
                        "15 ABCSC-CUST-NAME-F                 PIC X(1)",
                        "01  ABCSC-PSEUDO-FIELDS.",
                        "16 ABCSC-AMOUNT                      PIC 9(5)",
                        "01  ABCSC-PSEUDO-ERROR-FIELDS.",
                        "10 ABCSC-CUST-NAME-E                    PIC X(1)",
                        "10 ABCSC-AMOUNT-E                       PIC X(1)",
                        "01  ABCSC-DATAONLY-EDIT-FLAGS.",
                        "10 ABCSC-AMOUNT-M                       PIC X(1)",
                        "*                      MOVE AN 'X' TO FILL CHAR CNTL FLAG",
                        "*                      TO BYPASS GENERATED FILL CHAR LOGIC",
                        "01  ABCSC-FILL-CHAR-CNTL-FLAGS.",
                        "10 ABCSC-AMOUNT-K                       PIC X(1)",
                        "PROCEDURE DIVISION."});
}

TEST(DataStructureGeneration, Db2ViewGetsItsNullIndicators) {
  TempDir dir;
  const std::vector<std::string> lines = generateFixture(dir, "db2-view", "ABXDB");
  expectInOrder(lines, {"01  ABGVW.", "DECLARE ABGVW_TBL TABLE", "01  ABGVW-NULL-INDICATORS.",
                        "05 ABGVW-ORDER-ROW-NI.", "10 ABGVW-ORDER-DATE-NI                  PIC S9(4)",
                        "10 ABGVW-NO-NULL-VARIABLES              PIC S9(4)", "VALUE     +0001",
                        "PROCEDURE DIVISION."});
}

TEST(DataStructureGeneration, DliDataBaseGetsItsSsaAndPathAreas) {
  TempDir dir;
  const std::vector<std::string> lines = generateFixture(dir, "dli-paths", "ABXDL");
  expectInOrder(lines, {"* SSA FOR ORDKEY", "01  ABJOR-SSA-ORDKEY.",
                        "03 ABJOR-SGN-ORDKEY                        PIC X(8)", "VALUE     'ORDSEG'.",
                        "03 ABJOR-FLN-ORDKEY                        PIC X(8)", "VALUE     'ORDNO'.",
                        "03 ABJOR-VAL-ORDKEY.", "*                      REPRESENTS USER CODED VARIABLE",
                        "11 ABJOR-VAL-ORDKEY-001                 PIC 9(6)",
                        "03 ABJOR-EQQ-ORDKEY                        PIC X(1)", "01  ABGOR.",
                        "01  ABWDL-NSA.", "10 FILLER                               PIC X(100).",
                        "01  ABWDL-PATH-01 REDEFINES ABWDL-NSA.", "10 ABWDL-ABGOR-01.",
                        "15 FILLER                            PIC X(100).", "PROCEDURE DIVISION."});
}

}  // namespace
}  // namespace vrx::test
