// The unit steps through the real record, item and comment writers: the
// working storage they write for units of every kind passes the COBOL
// checker.
#include <fstream>

#include "platform/process/process.h"
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

// The fixture runs VKR8 with its record writers VKT5, VKT4A and VKT1A in use, gathers the COBOL
// lines they leave in the source, and has cobc judge them inside a small program frame. A test
// sets its options, unit records and design records first, then calls runVkr8(), and only then
// asks written() or expectValidCobol(), because the first of these reads the source and fixes what
// both will see.
class UnitStorageCobcTest : public DatagenTest {
 protected:
  UnitStorageCobcTest() {
    for (const char* name : {"VKT5", "VKT4A", "VKT1A"}) useReal(name);
    // This differs from the ABCDE prefix in one letter, so an expected name such as ABJDE-CDA or
    // ABCDE-PURGE-FLAG also shows which prefix the item was written with.
    lk().set(J_FAMILY_PREFIX, "ABJDE");
  }
  // The generated lines inside a program frame, through cobc.
  void expectValidCobol() {
    const std::vector<std::string>& texts = generated();
    // The frame alone would satisfy the checker, so a run that generated nothing has to fail here.
    // The assertion leaves only this helper, not the calling test.
    ASSERT_FALSE(texts.empty());
    const std::string path = dir.file("UNITS.CBL");
    {
      // The inner block closes the stream, which flushes the file before cobc opens it.
      std::ofstream out(path);
      out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. UNITS.\n       DATA DIVISION.\n"
             "       WORKING-STORAGE SECTION.\n";
      // Six blanks fill the sequence area of fixed-format COBOL, so the first character of a
      // generated line falls in column 7, the indicator column.
      for (const std::string& t : texts) out << "      " << t << "\n";
      out << "       PROCEDURE DIVISION.\n           GOBACK.\n";
    }
    std::string listing;
    for (const std::string& t : texts) listing += t + "\n";
    // The syntax check builds no program; a non-zero exit prints all the generated lines with the
    // failure.
    EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << listing;
  }
  bool written(std::string_view text) {
    for (const std::string& t : generated())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // The generated source, read once (reading closes it).
  const std::vector<std::string>& generated() {
    // The flag, not an empty vector, tells whether the source was read, so an empty result is not
    // read again either.
    if (!read_) texts_ = source.texts(lk());
    read_ = true;
    return texts_;
  }

 private:
  bool read_ = false;
  std::vector<std::string> texts_;
};

TEST_F(UnitStorageCobcTest, TpAndBatchUnits) {
  lk().set(SYSTEM_OPTION, "DOS.");  // OS-OPTION: the CDA constant and the data-set name
  lk().set(COMPANION_WRITTEN_SW, 'X');
  unitRecord("A2", 0, "CICS1", {"VS", "CICS", "", "CICS SCREEN"});
  unitRecord("A2", 1, "IMS01", {"VS", "IMS", "", "IMS SCREEN"});
  unitRecord("A2", 2, "VSM01", {"VS", "", "", "VSAM FILE"});
  unitRecord("B2", 0, "TAB01", {"TABLE", "", "", "TABLE"});
  unitRecord("B2", 1, "QUE01", {"QUEUE", "", "", "QUEUE"});
  unitRecord("C2", 0, "IDX01", {"VI", "", "", "INDEX"});
  design.design('M', kProgram, "R8", 0, "MODA1");
  design.design('G', "IMS01", "O5", 0, "3270P");
  // A browse key whose switch name fits 30 characters with the prefix (a
  // longer one goes through the name store).
  design.design('G', "VSM01", "R1", 0, padded("CUST-NO", 32) + "*");
  design.design('G', "TAB01", "P3", 0, "800");
  design.design('G', "TAB01", "Q1", 0, "250");
  design.design('G', "QUE01", "P3", 0, "00120");
  layout('G', "TAB01", {line("05", "ROW-ENTRY", "X010")});
  lk().set(ACCESS_QUALIFIER, "NO");
  // The layouts' items through the real item writer, and the stored
  // message-area members of the CICS and IMS units.
  useReal("VKU8");
  useReal("VKX6");
  design.catalogueEntry("XP111", {line("01", "TP-MESSAGE-AREA"), line("05", "TP-MESSAGE", "X080")});
  design.catalogueEntry("XT455", {line("05", "MESSAGE-AREA"), line("10", "MESSAGE-TEXT", "X080")});
  runVkr8();
  // Valid COBOL alone would not show that each unit's items were written, so the names are looked
  // for before the checker runs.
  for (std::string_view text : {"ABCDEC", "ABCDE-MODA1-MOD-SW", "ABCDE-PURGE-FLAG", "ABJDE-CDA",
                                "ABJDE-BROWSE-SW-CUST-NO", "ABJDE-SPILL-FIRST", "ABJDE-WORK",
                                "ABCDE-MAIN-KEY", "STATUS-CODE"})
    EXPECT_TRUE(written(text)) << text;
  expectValidCobol();
}

TEST_F(UnitStorageCobcTest, TableViewWithCursors) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  unitRecord("A2", 0, kPrefix, {"TV", "", "DB2", "VIEW"});
  // The name is padded to 32 characters, which puts the marker in the 33rd.
  design.design('G', kPrefix, "R1", 0, padded("CUST-CURSOR", 32) + "*CURSOR");
  design.design('G', kPrefix, "R1", 1, padded("PLAN-CURSOR", 32) + "*EXPERT");
  runVkr8();
  for (std::string_view text : {"ABCDE-ROLLBACK", "ABCDE-CUST-CURSOR-ROWS", "ABCDE-PLAN-CURSOR", "ABCDE-FIND-STATUS"})
    EXPECT_TRUE(written(text)) << text;
  expectValidCobol();
}

TEST_F(UnitStorageCobcTest, IdmsQueueScratchAndStorageUnits) {
  lk().set(TP_OPTION, "IDMS.");
  unitRecord("A2", 0, "QUE01", {"QUEUE", "", "", "QUEUE"});
  unitRecord("A2", 1, "SCR01", {"SCRATCH", "", "", "SCRATCH"});
  unitRecord("A2", 2, "STG01", {"STORE", "", "", "STORAGE"});
  design.design('G', "QUE01", "Q6", 0, "ORDER-QUEUE");
  runVkr8();
  // Each of the three unit kinds has its own identifier item: QID for the queue, SCRID for
  // scratch, STGID for storage.
  for (std::string_view text : {"ABJDE-QID", "ABJDE-SCRID", "ABJDE-STGID"}) EXPECT_TRUE(written(text)) << text;
  expectValidCobol();
}

TEST_F(UnitStorageCobcTest, OracleConnectionRecords) {
  lk().set(DATABASE_OPTION, "ORACLE.");
  unitRecord("A2", 0, "REL01", {"DB", "", "ORACLE", "ORDERS", 'L'});
  design.design('M', kProgram, "DB", 0, padded("SALESDB", 32) + "SALES DATABASE");
  design.design('M', kProgram, "DB", 1, padded("STOCKDB", 32) + "STOCK DATABASE");
  runVkr8();
  // The names use the first five letters of each database: SALESDB gives SALES and, with J as
  // third letter, SAJES; STOCKDB gives STOCK and STJCK.
  for (std::string_view text : {"01  SALESC.", "SAJES-CONNECT-SW", "SALES-USER-ID", "STJCK-CONNECT-SW", "STOCK-SERVER-DATABASE"})
    EXPECT_TRUE(written(text)) << text;
  expectValidCobol();
}

TEST_F(UnitStorageCobcTest, ImsScreenWorkArea) {
  useReal("VKX6");
  lk().set(TP_OPTION, "IMS.");
  lk().set(IMS_SCREEN_SW, 'X');
  lk().set(W_FAMILY_PREFIX, "ABWDE");
  lk().set(PRESET_AREA_LENGTH, "00000");
  lk().set(SCREEN_AREA_LENGTH, "0000");
  lk().set(screenEntryName(1), "SCRN1");
  lk().set(screenEntrySize(1), "1200");
  design.catalogueEntry("XT400", {line("05", "INPUT-AREA"), line("10", "LL", "B004"),
                                  line("10", "TRAN-CODE", "X008"), line("10", "SCREEN-IN")});
  design.catalogueEntry("XT401", {line("05", "OUTPUT-AREA"), line("10", "LL", "B004")});
  design.catalogueEntry("XT402", {line("05", "SPA-AREA"), line("10", "SPA-GROUP")});
  runVkr8();
  // The screen size of 1200 appears as two pictures, 999 + 201.
  for (std::string_view text : {"ABWDE-NSA-SCREEN", "ABWDE-TRAN-CODE", "PIC X(999)", "PIC X(201)"})
    EXPECT_TRUE(written(text)) << text;
  expectValidCobol();
}

}  // namespace
}  // namespace vrx::test
