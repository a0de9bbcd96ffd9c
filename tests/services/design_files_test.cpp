// The open-and-read requests of the design work files and the control cards.
#include <filesystem>
#include <fstream>

#include "platform/console/console.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

// Drives VKIO through its read requests and checks the outcome in the linkage fields. A test
// writes its files, puts a start switch and a key into the linkage, issues the request and looks
// at status, result, record, counters and switches. Start switch "1" positions, "N" reads on from
// the last record and "C" closes, so the order of requests matters. Lines VKIO prints are checked
// through printed(), which also runs the close entries and therefore comes after the requests
// whose lines it must show.
class DesignFiles : public VkioFilesTest {
 protected:
  // The four keys ascend from a1 to b2: owner PROG1 sorts before PROG2, and the packed sequence
  // orders records within an owner and kind. The expected results of reading on rest on this
  // order.
  const std::string a1 = designRecord(designKey('M', "PROG1", "A2", 1), "A2 FIRST");
  const std::string a2 = designRecord(designKey('M', "PROG1", "A2", 2), "A2 SECOND");
  const std::string b1 = designRecord(designKey('M', "PROG2", "B1", 1), "B1 FIRST");
  const std::string b2 = designRecord(designKey('M', "PROG2", "B1", 2), "B1 SECOND");
};

// A positioning reads the first record at or after the key. Owner "AAAAA" or blanks accept
// whatever that is; another owner needs an exact match. With sequence 3 under PROG1 the search
// passes a2 and lands on b1, so the result is NF although b1 is delivered.
TEST_F(DesignFiles, PositioningAcceptsTheNextRecordOnlyForTheOpenOwners) {
  writeDesign("JLJAB.FIL", {a1, a2, b1});
  const std::string sentinel(84, '*');
  struct Case {
    std::string key;
    std::string result;
    std::string record;  // what JLGAB-RECORD holds afterwards
  };
  const Case cases[] = {
      {designKey('M', "AAAAA", "  ", 0), "  ", a1},  // "AAAAA" + 3 blanks: next at or after
      {designKey('M', "", "  ", 0), "  ", a1},       // eight blanks: the same
      {designKey('M', "PROG1", "A2", 2), "  ", a2},  // exact key
      {designKey('M', "PROG1", "A2", 3), "NF", b1},  // other owner, no exact key: the record read
      {designKey('M', "PROG1", "A1", 0), "NF", a1},
      {designKey('Z', "PROG9", "ZZ", 9), "NF", sentinel},  // past the last key: unchanged
  };
  for (const auto& c : cases) {
    // Refilled before each request, so a record left untouched can be told from one that was read
    // again.
    lk().set(JLGAB_RECORD, sentinel);
    position(JLGAB_START_SW, JLGAB_KEY, c.key, "RJLJAB");
    EXPECT_EQ(lk().text(JLGAB_RESULT), c.result) << c.record;
    EXPECT_EQ(lk().text(JLGAB_STATUS), c.result) << c.record;
    EXPECT_EQ(lk().text(JLGAB_RECORD), c.record);
    EXPECT_EQ(lk().text(KEY_NOT_FOUND_SW), c.result == "NF" ? "00000000001" : "00000000000");
    EXPECT_EQ(lk().text(JLGAB_OPEN_SW), "1");
  }
  // Six positionings share one open, because a key that is not found leaves the file open.
  EXPECT_EQ(lk().num(JLGAB_OPEN_COUNT), 1);
  EXPECT_TRUE(printed().empty());
}

// The read counter belongs to one opening of the file. Positioning adds 2 and three reads add 3,
// which gives the 5 shown at the close; reaching the end adds nothing. The positioning after it
// opens the file again and the counter stands at 2, not 7.
TEST_F(DesignFiles, ReadOnToTheEndClosesCountsAndReopens) {
  writeDesign("JLJAB.FIL", {a1, a2, b1, b2});
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAB");
  ASSERT_EQ(lk().text(JLGAB_RESULT), "  ");
  EXPECT_EQ(lk().num(JLGAB_READ_COUNT), 2);  // a found positioning counts twice
  for (const auto& expected : {a2, b1, b2}) {
    readOn(JLGAB_START_SW, "RJLJAB");
    EXPECT_EQ(lk().text(JLGAB_STATUS), "00");
    EXPECT_EQ(lk().text(JLGAB_RECORD), expected);
  }
  // The read past b2 closes the file by itself, without a "C" request, and leaves b2 in the record
  // area.
  readOn(JLGAB_START_SW, "RJLJAB");
  EXPECT_EQ(lk().text(JLGAB_STATUS), "E ");
  EXPECT_EQ(lk().text(JLGAB_OPEN_SW), "0");
  EXPECT_EQ(lk().text(JLGAB_RECORD), b2);
  EXPECT_EQ(lk().text(CLOSED_FILE_COUNT), "        5");

  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG2", "B1", 1), "RJLJAB");
  EXPECT_EQ(lk().num(JLGAB_OPEN_COUNT), 2);
  EXPECT_EQ(lk().text(JLGAB_OPEN_SW), "1");
  EXPECT_EQ(lk().text(JLGAB_RECORD), b1);
  EXPECT_EQ(lk().num(JLGAB_READ_COUNT), 2);
}

// JLJAD reads the same JLJAB.FIL but has its own switches, key, status and record. A close reports
// "E " just as an end of file does, so the status alone does not tell the two apart.
TEST_F(DesignFiles, CloseRequestReadsNothing) {
  writeDesign("JLJAB.FIL", {a1, a2});
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAD");
  lk().set(JLGAD_START_SW, 'C');
  vkio("RJLJAD");
  EXPECT_EQ(lk().text(JLGAD_STATUS), "E ");
  EXPECT_EQ(lk().text(JLGAD_OPEN_SW), "0");
  EXPECT_EQ(lk().text(JLGAD_RECORD), a1);
  EXPECT_EQ(lk().text(CLOSED_FILE_COUNT), std::string(9, ' '));  // JLJAD does not set it
}

// Both requests read one physical file, each with its own place in it. Had they shared a place,
// reading on from JLJAD's b1 would have met the end instead of a2.
TEST_F(DesignFiles, JljabAndJljadMoveIndependently) {
  writeDesign("JLJAB.FIL", {a1, a2, b1});
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAB");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG2", "B1", 1), "RJLJAD");
  readOn(JLGAB_START_SW, "RJLJAB");
  EXPECT_EQ(lk().text(JLGAB_RECORD), a2);
  EXPECT_EQ(lk().text(JLGAD_RECORD), b1);
}

TEST_F(DesignFiles, JljarNeedsItsExactKey) {
  // 1 + 37 + 52 gives the 90 characters of a JLJAR record, with the key at offset 1.
  auto jlgar = [](std::string_view key, std::string_view text) { return " " + padded(key, 37) + padded(text, 52); };
  writeDesign("JLJAR.FIL", {jlgar("AAAAA   X", "ONE"), jlgar("B", "TWO")}, 90, {1, 37});
  // The padded key sorts just before "AAAAA   X", so the search lands on that record and delivers
  // it, yet reports NF because the keys differ in their ninth character.
  position(JLGAR_START_SW, JLGAR_KEY, padded("AAAAA", 37), "RJLJAR");
  EXPECT_EQ(lk().text(JLGAR_STATUS), "NF");  // no owner rule on JLJAR
  EXPECT_EQ(lk().text(JLGAR_RECORD), jlgar("AAAAA   X", "ONE"));
  position(JLGAR_START_SW, JLGAR_KEY, padded("B", 37), "RJLJAR");
  EXPECT_EQ(lk().text(JLGAR_STATUS), "  ");
}

// The kind inside the key is replaced before the search, and the new key stays in the caller's key
// field. A request for X3 therefore finds the X4 record and leaves X4 in JLJX4_KEY, while a kind
// such as A2 passes unchanged.
TEST_F(DesignFiles, Jljx4KindsArePositionedUnderTheirOutputKinds) {
  const std::pair<std::string, std::string> kinds[] = {
      {"X3", "X4"}, {"PC", "PA"}, {"PD", "PB"}, {"GC", "GA"}, {"GD", "GB"}, {"A2", "A2"}};
  // Two more characters follow the usual 14, which makes the key 16 long and the record 1 + 16 +
  // 69 = 86.
  auto x4Key = [](std::string_view kind) { return designKey('M', "PROG1", kind, 1) + "AB"; };
  std::vector<std::string> records;
  // Only output kinds are stored, in ascending key order. A request for PC can succeed only if it
  // was turned into PA first.
  for (const auto& k : {"A2", "GA", "GB", "PA", "PB", "X4"})
    records.push_back(" " + x4Key(k) + padded(std::string("TEXT ") + k, 69));
  writeDesign("JLJX4.FIL", records, 86, {1, 16});
  for (const auto& [from, to] : kinds) {
    position(JLJX4_START_SW, JLJX4_KEY, x4Key(from), "RJLJX4");
    EXPECT_EQ(lk().text(JLJX4_KEY), x4Key(to)) << from;
    EXPECT_EQ(lk().text(JLJX4_RESULT), "  ") << from;
    EXPECT_EQ(lk().text(JLJX4_FOUND_SW), " ") << from;
    EXPECT_EQ(lk().text(JLJX4_RECORD).substr(1, 16), x4Key(to)) << from;
  }
}

// A JLJAB file that cannot be opened stops the request and triggers the abort, which closes other
// open files. JLJAT is opened first so that there is something for the abort to close.
TEST_F(DesignFiles, MissingJljabPrintsTwoLinesAndAborts) {
  writeDesign("JLJAT.FIL", {a1});
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAT");
  ASSERT_EQ(lk().text(JLGAT_RESULT), "  ");
  // A marker VKIO does not leave here itself, so the "00" expected below must have been written
  // after this point.
  lk().set(JLGAT_STATUS, "XX");
  const std::string before(lk().text(JLGAB_RECORD));

  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAB");
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJAB OPEN ERROR", " 35"}));
  EXPECT_EQ(lk().text(JLGAB_STATUS), "35");
  EXPECT_EQ(lk().text(JLGAB_RECORD), before);  // the request went no further
  // the open is not reported as found to the get requests
  EXPECT_EQ(lk().text(JLGAB_RESULT), "NF");
  EXPECT_EQ(lk().text(JLGAB_FOUND_SW), "X");
  // the abort closed JLJAT and kept its open switch
  EXPECT_EQ(lk().text(JLGAT_STATUS), "00");
  EXPECT_EQ(lk().text(JLGAT_OPEN_SW), "1");
  EXPECT_EQ(lk().text(PRINT_OPEN_SW), "1");

  // Requests on the files the abort closed report a status, no run-time error.
  readOn(JLGAT_START_SW, "RJLJAT");
  EXPECT_TRUE(files::Status(lk().text(JLGAT_STATUS)[0], lk().text(JLGAT_STATUS)[1]).failed());
  lk().set(MESSAGE_LINE, "AFTER THE ABORT");
  // The print file was closed by printed() above. The new line must be added after the two error
  // lines, not replace them.
  vkio("X1DISP");
  EXPECT_EQ(loader::callCloseEntries(), 0);
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJAB OPEN ERROR", " 35", " AFTER THE ABORT"}));
  // every file closed under its own name: no temporary file left beside it
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path().filename() == "JLJAT.FIL" || entry.path().filename() == "PRINT.LST")
        << entry.path();
}

// The same abort reached through JLJAD: the message carries the name of the request, JLJAD,
// although the missing file is JLJAB.FIL.
TEST_F(DesignFiles, AbortWithOnlyJljatOpen) {
  writeDesign("JLJAT.FIL", {a1});
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAT");
  lk().set(JLGAT_STATUS, "XX");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAD");
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJAD OPEN ERROR", " 35"}));
  EXPECT_EQ(lk().text(JLGAT_STATUS), "00");
  EXPECT_EQ(lk().text(JLGAD_RESULT), "NF");
}

// Unlike JLJAB, a missing JLJX4 does not abort. The error lines are printed once, the kind in the
// key is still replaced, and other files stay usable.
TEST_F(DesignFiles, MissingJljx4PrintsTwoLinesAndGoesOn) {
  writeDesign("JLJAT.FIL", {a1});
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAT");
  lk().set(JLJX4_RECORD, std::string(86, '*'));
  // Owner "AAAAA" would accept any next record, so NF here comes from having no record at all and
  // not from a key mismatch.
  position(JLJX4_START_SW, JLJX4_KEY, designKey('M', "AAAAA", "X3", 1) + "AB", "RJLJX4");
  EXPECT_EQ(lk().text(JLJX4_STATUS), "NF");
  EXPECT_EQ(lk().text(JLJX4_RESULT), "NF");  // nothing was read, so nothing was found
  EXPECT_EQ(lk().text(JLJX4_RECORD), std::string(86, '*'));
  // Offset 9 skips the type (1) and the owner (8) to reach the two characters of the kind.
  EXPECT_EQ(lk().text(JLJX4_KEY).substr(9, 2), "X4");  // the request went on
  EXPECT_EQ(lk().text(JLGAT_STATUS), "  ");            // no abort: JLJAT stays open
  readOn(JLGAT_START_SW, "RJLJAT");
  // JLJAT holds a single record, so reading on gives its normal end; a file closed by an abort
  // would give a failure status instead.
  EXPECT_EQ(lk().text(JLGAT_STATUS), "E ");
  // later requests do not print again
  position(JLJX4_START_SW, JLJX4_KEY, designKey('M', "AAAAA", "X3", 1) + "AB", "RJLJX4");
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJX4 OPEN ERROR", " 35"}));
}

// Damaged, wrongly sized and missing files all fail at the open, with a message and a status line
// each. One failure does not keep the next request from trying its own file.
TEST_F(DesignFiles, BrokenFilesGiveAFailureStatus) {
  writeDesign("JLJAB.FIL", {a1, a2});
  // Leaves 125 bytes, fewer than the 168 that two records of 84 characters need.
  std::filesystem::resize_file(dir.file("JLJAB.FIL"), 84 + 1 + 40);  // truncated
  writeDesign("JLJAR.FIL", {a1}, 84, {1, 14});                        // 84 where 90 belong
  struct Case {
    std::string_view request;
    Field startSw, status;
    std::string_view message;
  };
  const Case cases[] = {
      {"RJLJAB", JLGAB_START_SW, JLGAB_STATUS, " JLJAB OPEN ERROR"},
      {"RJLJAR", JLGAR_START_SW, JLGAR_STATUS, " JLJAR OPEN ERROR - STATUS ="},
      {"RJLJAT", JLGAT_START_SW, JLGAT_STATUS, " JLJAT OPEN ERROR"},  // missing
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    lk().set(c.startSw, '1');
    vkio(c.request);
    EXPECT_TRUE(files::Status(lk().text(c.status)[0], lk().text(c.status)[1]).failed()) << c.request;
    expected.push_back(std::string(c.message));
    // The second line is built from the status field, so the test ties the print to the reported
    // status without fixing the code.
    expected.push_back(" " + std::string(lk().text(c.status)));
  }
  EXPECT_EQ(printed(), expected);
}

// JLJEX has no separate key field: the first three characters of its record area serve as the key.
// While the switch stays "1", each request finds again the record it last delivered, and a blank
// switch is needed to move on. Its end is reported as "10"; "E " comes with the "C" request, which
// also blanks the start switch.
TEST_F(DesignFiles, NameStoresPositionByTheirBufferAndCloseOnC) {
  const std::string ex1 = "AAA" + std::string(3603, '1');
  const std::string ex2 = "BBB" + std::string(3603, '2');
  writeDesign("JLJEX.FIL", {ex1, ex2}, 3606, {0, 3});
  lk().set(JLGEX_START_SW, '1');  // low values: the first record
  vkio("RJLJEX");
  EXPECT_EQ(lk().text(JLGEX_STATUS), "00");
  EXPECT_EQ(lk().text(JLGEX_RECORD), ex1);
  vkio("RJLJEX");  // START-SW stays "1": positioned at the record last read
  EXPECT_EQ(lk().text(JLGEX_RECORD), ex1);
  lk().set(JLGEX_START_SW, ' ');
  vkio("RJLJEX");
  EXPECT_EQ(lk().text(JLGEX_RECORD), ex2);
  vkio("RJLJEX");
  EXPECT_EQ(lk().text(JLGEX_STATUS), "10");
  lk().set(JLGEX_START_SW, 'C');
  vkio("RJLJEX");
  EXPECT_EQ(lk().text(JLGEX_STATUS), "E ");
  EXPECT_EQ(lk().text(JLGEX_END), "E ");
  EXPECT_EQ(lk().text(JLGEX_OPEN_SW), "0");
  EXPECT_EQ(lk().text(JLGEX_START_SW), " ");
  EXPECT_EQ(lk().num(JLGEX_OPEN_COUNT), 1);

  // The folder does not exist, so this open fails even if the request were ready to create the
  // file.
  lk().set(PATH_JLJXR, dir.file("NO-FOLDER/JLJXR.FIL"));
  vkio("RJLJXR");  // JLJXR cannot be opened: two lines and the abort
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJXR OPEN ERROR", " 35"}));
  EXPECT_EQ(lk().text(JLGXR_END), "NF");
}

// DEBUG3 traces JLJAB alone, DEBUG4 traces JLJAB and JLJAT, and DEBUG2 neither. A positioning
// gives one trace line although it raises the read counter by 2.
TEST_F(DesignFiles, TraceShowsEachRecordReadUnderItsDebugWord) {
  writeDesign("JLJAB.FIL", {a1});
  writeDesign("JLJAT.FIL", {a1});
  struct Case {
    std::string_view word;
    bool jljab, jljat;
  };
  for (const Case c : {Case{"DEBUG3", true, false}, Case{"DEBUG4", true, true}, Case{"DEBUG2", false, false}}) {
    lk().set(DEBUG_WORD, c.word);
    console::Capture capture;
    position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAB");
    EXPECT_EQ(capture.lines().size(), c.jljab ? 1u : 0u) << c.word;
    if (c.jljab) {
      EXPECT_EQ(capture.lines()[0], "INPUT " + a1);
    }
    // Drops the JLJAB line, so the next size check counts JLJAT output alone.
    capture.clear();
    position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "A2", 1), "RJLJAT");
    EXPECT_EQ(capture.lines().size(), c.jljat ? 1u : 0u) << c.word;
  }
}

// XP-RECORD-SW is set anew for each record read, while XP-PCB-SW stays on once set. The first two
// positionings read the same record, so the filled-in owner name is the sole difference between a
// blank switch and "X".
TEST_F(DesignFiles, XpRecordsOfJljatSetTheXpSwitches) {
  const std::string xp = designRecord(designKey('M', "XP861", "A1", 1), designText("  ", "JNAME-PCB"));
  const std::string other = designRecord(designKey('M', "XP864", "A1", 1), designText("  ", "JNAME-PCB"));
  writeDesign("JLJAT.FIL", {xp, other});
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "XP861", "A1", 1), "RJLJAT");
  EXPECT_EQ(lk().text(XP_RECORD_SW), " ");  // no name filled in
  lk().set(XP_OWNER_NAME, "PCBNAME");
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "XP861", "A1", 1), "RJLJAT");
  EXPECT_EQ(lk().text(XP_RECORD_SW), "X");
  EXPECT_EQ(lk().text(XP_PCB_SW), "X");
  readOn(JLGAT_START_SW, "RJLJAT");  // XP864: the switch is reset, XP-PCB-SW kept
  EXPECT_EQ(lk().text(XP_RECORD_SW), " ");
  EXPECT_EQ(lk().text(XP_PCB_SW), "X");
}

// Conversion works on the record area, not on the file: after SWEDISH has delivered 9,999.99,
// ENGLISH still gets 9.999,99 from the same record.
TEST_F(DesignFiles, CommaLanguagesConvertTheRecordsRead) {
  const std::string pic = designRecord(designKey('M', "PROG1", "D1", 1), designText("PI", "9.999,99"));
  writeDesign("JLJAB.FIL", {pic});
  struct Case {
    std::string_view language;
    std::string_view textA;
  };
  const Case cases[] = {{"RUSSIAN", "9,999.99"}, {"RUSSIA", "9,999.99"}, {"FRENCH", "9,999.99"},
                        {"SWEDISH", "9,999.99"}, {"ENGLISH", "9.999,99"}, {"", "9.999,99"}};
  for (const auto& c : cases) {
    lk().set(LANGUAGE_WORD, c.language);
    position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "D1", 1), "RJLJAB");
    // Offset 2 steps over the statement code to the 30 characters of text A.
    EXPECT_EQ(lk().text(JLGAB_TEXT).substr(2, 30), padded(c.textA, 30)) << c.language;
  }
  // a positioning that reads nothing leaves the record as it was
  lk().set(LANGUAGE_WORD, "GERMAN");
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "D1", 1), "RJLJAB");
  // Type Z lies past the last key, so nothing is read. For code PI the conversion is its own
  // inverse: run again on the old record, it would turn 9,999.99 back into 9.999,99.
  position(JLGAB_START_SW, JLGAB_KEY, designKey('Z', "", "", 0), "RJLJAB");
  EXPECT_EQ(lk().text(JLGAB_TEXT).substr(2, 30), padded("9,999.99", 30));
}

// JLJUX has no path of its own. It is derived from the JLJAT path by replacing the first
// "JLJAT.FIL" with "JLJUX.FIL", and a path without that text is used as it stands.
TEST_F(DesignFiles, JljuxLivesBesideJljat) {
  const std::string key = padded("UXKEY", 50);
  const std::string ux = " " + key + padded("UX TEXT", 80);
  std::filesystem::create_directories(dir.path() / "JLJAT.FIL-D");
  std::filesystem::create_directories(dir.path() / "JLJUX.FIL-D");
  struct Case {
    std::string jljat, jljux;  // the JLJAT path and the file JLJUX is read from
  };
  const Case cases[] = {
      {"JLJAT.FIL", "JLJUX.FIL"},
      {"DESIGN.DAT", "DESIGN.DAT"},                    // no "JLJAT.FIL": the JLJAT path itself
      {"JLJAT.FIL-D/JLJAT.FIL", "JLJUX.FIL-D/JLJAT.FIL"},  // only the first is replaced
  };
  for (const auto& c : cases) {
    // Starts each case with fresh instances and a blank open switch, so the file is opened under
    // the path set for this case.
    loader::resetInstances();
    lk().clear(JLGUX_OPEN_SW);
    writeDesign(c.jljux, {ux}, 131, {1, 50});
    lk().set(PATH_JLJAT, dir.file(c.jljat));
    position(JLGUX_START_SW, JLGUX_KEY, key, "GJLGUX");
    EXPECT_EQ(lk().text(JLGUX_RECORD), ux) << c.jljat;
    EXPECT_EQ(lk().text(JLGUX_RESULT), "  ") << c.jljat;
    EXPECT_EQ(lk().num(JLGUX_READ_COUNT), 2);
    readOn(JLGUX_START_SW, "GJLGUX");  // its end closes it and shows the count
    EXPECT_EQ(lk().text(JLGUX_OPEN_SW), "0");
    EXPECT_EQ(lk().text(CLOSED_FILE_COUNT), "        2");
    // Keeps a later case from finding this file by mistake, and leaves no JLJUX.FIL for the
    // missing-file check after the loop.
    std::filesystem::remove(dir.file(c.jljux));
  }
  lk().set(PATH_JLJAT, dir.file("JLJAT.FIL"));  // no JLJUX.FIL now
  position(JLGUX_START_SW, JLGUX_KEY, key, "GJLGUX");
  EXPECT_EQ(lk().text(JLGUX_STATUS), "35");
  EXPECT_EQ(lk().text(JLGUX_RESULT), "NF");
  EXPECT_EQ(lk().text(JLGUX_FOUND_SW), "X");
  EXPECT_EQ(printed(), (std::vector<std::string>{" JLJUX OPEN ERROR", " 35"}));
}

// Two cards need three requests: the third meets the end, sets the end switch and keeps the last
// card. A leading asterisk card also supplies the debug word, here "DEBUG4 " in seven characters.
TEST_F(DesignFiles, ControlCardsAreReadToTheirEnd) {
  {
    // The enclosing block ends the stream's life, so both cards are on disk before VKIO opens the
    // file.
    std::ofstream out(dir.file("JLLXX.FIL"));
    out << "*DEBUG4 FIRST CARD\nSECOND\n";
  }
  vkio("RJLLXX");
  EXPECT_EQ(lk().text(CONTROL_CARD), padded("*DEBUG4 FIRST CARD", 81));
  EXPECT_EQ(lk().text(DEBUG_WORD), "DEBUG4 ");
  vkio("RJLLXX");
  vkio("RJLLXX");
  EXPECT_EQ(lk().text(JLLXX_EOF), "E ");
  EXPECT_EQ(lk().text(CONTROL_CARD), padded("SECOND", 81));
  lk().set(JLLXX_CLOSE_SW, 'C');
  vkio("RJLLXX");
  vkio("RJLLXX");  // a second close is no error
  // The open switch keeps "1" after a close, unlike those of the design files, which go to "0".
  EXPECT_EQ(lk().text(JLLXX_OPEN_SW), "1");
}

// An empty file opens normally; the first request is already the end and must not blank the card
// area.
TEST_F(DesignFiles, EmptyControlCardFileIsAtItsEndAtOnce) {
  { std::ofstream out(dir.file("JLLXX.FIL")); }
  lk().set(CONTROL_CARD, "KEPT");
  vkio("RJLLXX");
  EXPECT_EQ(lk().text(JLLXX_EOF), "E ");
  EXPECT_EQ(lk().text(CONTROL_CARD), padded("KEPT", 81));
}

// Without control cards the process exits with code 2 instead of returning a status. EXPECT_EXIT
// runs the request in a child process, so the test program itself goes on.
TEST_F(DesignFiles, MissingControlCardFileEndsTheRun) {
  EXPECT_EXIT(vkio("RJLLXX"), ::testing::ExitedWithCode(2),
              "VRX FILE ERROR: OPEN of .*JLLXX\\.FIL ended with status 35");
}

}  // namespace
}  // namespace vrx::test
