// The get-next requests (GJLGAB, GJLGAD, GJLGAR, GJLGAT, GJLGUX, GJLGXR),
// G5X and G9X, and the JLJAS requests.
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

// Each test writes a small design file, fills in the common fields a request reads (start switch,
// key, path), calls VKIO and checks what it leaves in those same fields. START-SW "1" positions at
// the key and "N" reads on, so the order of the calls decides which record comes next. Two answers
// are kept apart: the result says whether a record was read ("  ") or the end was reached ("E "),
// and the found switch says whether that record belongs to the key. The fields outlive a request,
// so tests that run several cases set or clear again what the case before could have left.
class GetNext : public VkioFilesTest {
 protected:
  // The path is set before the test body runs, so JLJAS is written inside the test's directory.
  // The open failure test puts another path over it.
  GetNext() { lk().set(PATH_JLJAS, dir.file("JLJAS.FIL")); }
  // The four records rise in key order: a1 and a2 differ only in sequence, b1 is another kind of
  // the same owner, and c1 has the kind and sequence of a1 under another owner.
  const std::string a1 = designRecord(designKey('M', "PROG1", "A2", 1), "A2 FIRST");
  const std::string a2 = designRecord(designKey('M', "PROG1", "A2", 2), "A2 SECOND");
  const std::string b1 = designRecord(designKey('M', "PROG1", "B1", 0), "B1 FIRST");
  const std::string c1 = designRecord(designKey('M', "PROG2", "A2", 1), "A2 OTHER OWNER");
};

TEST_F(GetNext, ResultsFoundSwitchAndBlankedDataForJljabAndJljad) {
  writeDesign("JLJAB.FIL", {a1, a2, c1});
  struct File {
    const char* request;
    Field startSw, key, result, foundSw, record;
  };
  // Both requests read the one JLJAB.FIL written above, each through its own switches, key and
  // record area.
  const File fileCases[] = {
      {"GJLGAB", JLGAB_START_SW, JLGAB_KEY, JLGAB_RESULT, JLGAB_FOUND_SW, JLGAB_RECORD},
      {"GJLGAD", JLGAD_START_SW, JLGAD_KEY, JLGAD_RESULT, JLGAD_FOUND_SW, JLGAD_RECORD},
  };
  for (const File& f : fileCases) {
    position(f.startSw, f.key, designKey('M', "PROG1", "A2", 1), f.request);
    EXPECT_EQ(lk().text(f.result), "  ") << f.request;
    EXPECT_EQ(lk().text(f.foundSw), " ") << f.request;
    EXPECT_EQ(lk().text(f.record), a1) << f.request;
    readOn(f.startSw, f.request);
    EXPECT_EQ(lk().text(f.record), a2) << f.request;
    EXPECT_EQ(lk().text(f.foundSw), " ") << f.request;
    // a record of another owner is read, but does not belong to the key
    readOn(f.startSw, f.request);
    EXPECT_EQ(lk().text(f.result), "  ") << f.request;
    EXPECT_EQ(lk().text(f.foundSw), "X") << f.request;
    // The record area holds c1 although it is not the key's, so a caller has to test the found
    // switch before it uses the area.
    EXPECT_EQ(lk().text(f.record), c1) << f.request;
    // at the end: "E ", and the kind and data positions blank
    readOn(f.startSw, f.request);
    EXPECT_EQ(lk().text(f.result), "E ") << f.request;
    EXPECT_EQ(lk().text(f.foundSw), "X") << f.request;
    // Offsets 10-11 (kind) and 15-80 (66 characters of data) are blanked. Type, owner, the three
    // sequence digits at 12-14 and the part from 81 on still come from c1, the last record read.
    EXPECT_EQ(lk().text(f.record), c1.substr(0, 10) + std::string(2, ' ') + c1.substr(12, 3) +
                                       std::string(66, ' ') + c1.substr(81))
        << f.request;
  }
}

TEST_F(GetNext, NokeyRecordsArePassedOver) {
  const std::string nokey = designRecord(designKey('L', "FILE1", "R1", 1), "NOKEY");
  const std::string key2 = designRecord(designKey('L', "FILE1", "R1", 2), "KEY-A");
  writeDesign("JLJAB.FIL", {nokey, key2});
  // The key is that of the NOKEY record itself, sequence 1. The request goes on to sequence 2 and
  // still reports a plain read.
  position(JLGAB_START_SW, JLGAB_KEY, designKey('L', "FILE1", "R1", 1), "GJLGAB");
  EXPECT_EQ(lk().text(JLGAB_RECORD), key2);
  EXPECT_EQ(lk().text(JLGAB_RESULT), "  ");
}

// A get whose open failed never reads as found: the run must stop at "no
// input", not go on over a file that is not open.
TEST_F(GetNext, FailedOpenNeverLeavesFound) {
  struct Case {
    const char* request;
    Field startSw, key, result, foundSw;
    const char* message;
  };
  const Case cases[] = {
      {"GJLGAB", JLGAB_START_SW, JLGAB_KEY, JLGAB_RESULT, JLGAB_FOUND_SW, "JLJAB OPEN ERROR"},
      {"GJLGAD", JLGAD_START_SW, JLGAD_KEY, JLGAD_RESULT, JLGAD_FOUND_SW, "JLJAD OPEN ERROR"},
      {"GJLGAT", JLGAT_START_SW, JLGAT_KEY, JLGAT_RESULT, JLGAT_FOUND_SW, "JLJAT OPEN ERROR"},
  };
  for (const Case& c : cases) {
    // Result and found switch start out as a successful read leaves them, so the checks hold only
    // if the failing request overwrites both. The test writes no design file for the requests to
    // open.
    lk().set(c.result, "  ");
    lk().clear(c.foundSw);
    position(c.startSw, c.key, designKey('M', "AAAAA", "  ", 0), c.request);
    EXPECT_NE(lk().text(c.result), "  ") << c.request;
    EXPECT_EQ(lk().text(c.foundSw), "X") << c.request;
    // The message is counted from the end of the print because each case adds its lines to those
    // of the cases before; one more line follows it.
    EXPECT_EQ(printed().at(printed().size() - 2), " " + std::string(c.message)) << c.request;
  }
  lk().set(JLGAR_RESULT, "  ");
  position(JLGAR_START_SW, JLGAR_KEY, "", "GJLGAR");
  EXPECT_NE(lk().text(JLGAR_RESULT), "  ");
}

TEST_F(GetNext, JljatConditionRecordsFilterTheRecordsAfterThem) {
  auto rec = [](int seq, std::string_view text) {
    return designRecord(designKey('M', "PROG1", "X3", seq), text);
  };
  // "@1DB2" limits the records after it to a current value of DB2, and the bare "@1" lifts that
  // limit again. With "DL1." sequence 2 is therefore skipped, while sequence 4 is handed out in
  // both cases.
  writeDesign("JLJAT.FIL",
              {rec(1, "@1DB2"), rec(2, "M ONLY-DB2"), rec(3, "@1"), rec(4, "M ALWAYS"), rec(5, "@@CICS.")});
  struct Case {
    const char* current2;
    std::vector<std::string> texts;  // records handed out, in order
  };
  const Case cases[] = {
      {"DB2", {"M ONLY-DB2", "M ALWAYS"}},
      {"DL1.", {"M ALWAYS"}},
  };
  for (const Case& c : cases) {
    lk().set(JLGAT_CURRENT_2, c.current2);
    // The condition is kept in the common record from request to request, so each case starts by
    // clearing it.
    lk().clear(JLGAT_CONDITION_2);
    lk().set(JLGAT_START_SW, '1');
    lk().set(JLGAT_KEY, designKey('M', "PROG1", "X3", 1));
    std::vector<std::string> got;
    // Five requests are more than either case needs: "DB2" stops at its third and "DL1." at its
    // second. The limit keeps a request that never reports the end from looping forever.
    for (int i = 0; i < 5; ++i) {
      vkio("GJLGAT");
      if (!lk().blank(JLGAT_FOUND_SW)) break;
      got.emplace_back(trimRight(lk().text(JLGAT_TEXT)));
      lk().set(JLGAT_START_SW, 'N');
    }
    EXPECT_EQ(got, c.texts) << c.current2;
    // the last condition record set condition 1 and was not handed out
    EXPECT_EQ(lk().text(JLGAT_RESULT), "E ");
  }
}

// JLJUX: 131-character records, key positions 2-51.
std::string uxRecord(std::string_view key, std::string_view codes = "", std::string_view text = "") {
  return " " + padded(key, 31) + padded(codes, 8) + padded(text, 91);
}

TEST_F(GetNext, JljuxStarsMatchAnyKeyCharacter) {
  writeDesign("JLJUX.FIL", {uxRecord("AAAAA"), uxRecord("ABC*E"), uxRecord("ABCDF")}, 131, {1, 50});
  struct Case {
    const char* key;
    const char* found;  // for the record "ABC*E"
  };
  const Case cases[] = {
      {"ABCAE", " "},
      {"ABCXE", " "},  // "*" matches any character
      {"ABDAE", "X"},
      {"ABCAF", "X"},  // the other characters must be equal
  };
  for (const Case& c : cases) {
    // Positioning at "AAAAA" and changing the key afterwards brings "ABC*E" up as the next record.
    // Positioning at "ABCAE" itself would pass it, because "*" sorts before "A".
    position(JLGUX_START_SW, JLGUX_KEY, "AAAAA", "GJLGUX");
    lk().set(JLGUX_KEY, c.key);
    readOn(JLGUX_START_SW, "GJLGUX");
    EXPECT_EQ(lk().text(JLGUX_RECORD).substr(1, 5), "ABC*E") << c.key;
    EXPECT_EQ(lk().text(JLGUX_FOUND_SW), c.found) << c.key;
    EXPECT_EQ(lk().text(JLGUX_TARGET_SW), " ") << c.key;  // blank target words mark nothing
  }
  // without a "*" the record's key must equal the key
  for (const char* key : {"ABCDF", "ABCDE"}) {
    position(JLGUX_START_SW, JLGUX_KEY, key, "GJLGUX");
    EXPECT_EQ(lk().text(JLGUX_RECORD).substr(1, 5), "ABCDF") << key;
    EXPECT_EQ(lk().text(JLGUX_FOUND_SW), std::string_view(key) == "ABCDF" ? " " : "X") << key;
  }
}

// The target rule: a record is for another target when a TP-monitor,
// database or system word is neither "*", blank nor the generation's own.
TEST_F(GetNext, JljuxRecordsForAnotherTargetAreMarked) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(DATABASE_OPTION, "DB2.");
  lk().set(SYSTEM_OPTION, "OS.");
  struct Case {
    char tpProgram;
    const char* codes;  // record positions 33-40: TP, database, system
    const char* tp;     // the words those codes stand for
    const char* db;
    const char* os;
    const char* marked;
  };
  // One foreign word is enough for the mark: in the last row "*" and "DB2." fit, but "DOS." is not
  // "OS.". With TP_PROGRAM_SW blank the TP rule turns round: "NONE" fits and "CICS." is marked,
  // although CICS. is the generation's own monitor.
  const Case cases[] = {
      {'X', "C2O", "CICS. ", "DB2.", "OS.", " "},
      {'X', "**", "*", "*", "", " "},
      {'X', "I", "IMS.  ", "*", "", "X"},
      {'X', "N", "NONE  ", "*", "", "X"},  // NONE is for programs under no TP monitor
      {' ', "N", "NONE  ", "*", "", " "},
      {' ', "C", "CICS. ", "*", "", "X"},
      {'X', "*1", "*", "DL1.", "", "X"},
      {'X', "*2D", "*", "DB2.", "DOS.", "X"},
  };
  std::vector<std::string> records;
  // Each case gets a record of its own, KEY0 to KEY7, already in key order. The 8 in both loops is
  // the number of rows above, so a row added there is not run until both are raised.
  for (int i = 0; i < 8; ++i) records.push_back(uxRecord("KEY" + std::to_string(i), cases[i].codes));
  writeDesign("JLJUX.FIL", records, 131, {1, 50});
  for (int i = 0; i < 8; ++i) {
    const Case& c = cases[i];
    lk().set(TP_PROGRAM_SW, c.tpProgram);
    lk().set(UX_TP_MONITOR_WORD, c.tp);
    lk().set(UX_DATABASE_WORD, c.db);
    lk().set(UX_SYSTEM_WORD, c.os);
    position(JLGUX_START_SW, JLGUX_KEY, "KEY" + std::to_string(i), "GJLGUX");
    // A record for another target still counts as found; the mark is a separate answer in its own
    // switch.
    ASSERT_EQ(lk().text(JLGUX_FOUND_SW), " ") << c.codes;
    EXPECT_EQ(lk().text(JLGUX_TARGET_SW), c.marked) << c.codes << " " << c.tpProgram;
  }
}

TEST_F(GetNext, JljxrIsReadInKeyOrderAndClosedAtItsEnd) {
  // The whole 71-character record is the key.
  ASSERT_EQ(files::writeIndexedFile(dir.file("JLJXR.FIL"), 71, {0, 71},
                                    {padded("CNAME-A", 71), padded("CNAME-B", 71)})
                .text(),
            "00");
  // The starting key goes into the record area itself, where the record read then replaces it. "C"
  // is no full key, so the read starts at the first record not below it, "CNAME-A".
  lk().set(JLGXR_RECORD, "C");
  lk().set(JLGXR_START_SW, '1');
  vkio("GJLGXR");
  EXPECT_EQ(lk().text(JLGXR_END), "  ");
  EXPECT_EQ(lk().text(JLGXR_RECORD), padded("CNAME-A", 71));
  lk().set(JLGXR_START_SW, 'N');
  vkio("GJLGXR");
  EXPECT_EQ(lk().text(JLGXR_RECORD), padded("CNAME-B", 71));
  vkio("GJLGXR");
  EXPECT_EQ(lk().text(JLGXR_END), "E ");
  EXPECT_EQ(lk().text(JLGXR_OPEN_SW), "0");
  EXPECT_TRUE(lk().blank(JLGXR_RECORD));
}

TEST_F(GetNext, G5xAndG9xPositionAtTheFirstRecordOfAKind) {
  writeDesign("JLJAB.FIL", {a1, a2, b1});
  struct Case {
    const char* request;
    Field key, result, foundSw, record;
  };
  const Case cases[] = {
      {"G5X   ", JLGAB_KEY, JLGAB_RESULT, JLGAB_FOUND_SW, JLGAB_RECORD},
      {"G9X   ", JLGAD_KEY, JLGAD_RESULT, JLGAD_FOUND_SW, JLGAD_RECORD},
  };
  for (const Case& c : cases) {
    // The key is filled with a kind and sequence that fit no record, so finding b1 shows that the
    // request builds its own key from ATTRIBUTE_CODE and starts at the lowest sequence.
    lk().set(c.key, designKey('M', "PROG1", "ZZ", 7));
    lk().set(JLGAD_KIND_SAVE, "XX");
    lk().set(ATTRIBUTE_CODE, "B1");
    vkio(c.request);
    EXPECT_EQ(lk().text(c.result), "  ") << c.request;
    EXPECT_EQ(lk().text(c.foundSw), " ") << c.request;
    EXPECT_EQ(lk().text(c.record), b1) << c.request;
    vkio(c.request);  // again: the first record again
    EXPECT_EQ(lk().text(c.record), b1) << c.request;
    // "C9" sorts after b1, the last record of the file, so there is no record left to read and the
    // result is not blank either.
    lk().set(ATTRIBUTE_CODE, "C9");  // a kind the program does not have
    vkio(c.request);
    EXPECT_EQ(lk().text(c.foundSw), "X") << c.request;
    EXPECT_NE(lk().text(c.result), "  ") << c.request;
  }
  // The field is filled before each case but looked at only here, so this shows what G9X, the last
  // one, leaves.
  EXPECT_TRUE(lk().blank(JLGAD_KIND_SAVE));
}

std::string asRecord(std::string_view key, std::string_view text) {
  // 1 + 24 + 59 makes the 84 characters the file is read back with below.
  return " " + padded(key, 24) + padded(text, 59);
}

TEST_F(GetNext, JljasWritesRefusesDuplicatesAndClosesOnC) {
  for (const char* request : {"WJLJAS", "PJLGAS"}) {
    // The pass before ends with the file open again. A new instance, no file, cleared switches and
    // a zero open count let the second request start as the first did.
    loader::resetInstances();
    std::filesystem::remove(dir.file("JLJAS.FIL"));
    lk().clear(JLGAS_OPEN_SW);
    lk().clear(JLGAS_CLOSE_SW);
    lk().setNum(JLGAS_OPEN_COUNT, 0);
    lk().set(JLGAS_RECORD, asRecord("KEY-1", "FIRST"));
    vkio(request);
    EXPECT_EQ(lk().text(KEY_NOT_FOUND_SW), "00000000000") << request;
    lk().set(JLGAS_RECORD, asRecord("KEY-1", "SECOND"));
    vkio(request);
    EXPECT_EQ(lk().text(KEY_NOT_FOUND_SW), "00000000001") << request;
    EXPECT_EQ(lk().text(JLGAS_STATUS), "22") << request;
    // With "C" the request closes and does not write: the record area still holds the refused
    // "SECOND", and the file read back has only "FIRST".
    lk().set(JLGAS_CLOSE_SW, 'C');
    vkio(request);
    EXPECT_EQ(lk().text(JLGAS_STATUS), "E ") << request;
    EXPECT_EQ(lk().text(JLGAS_OPEN_SW), "0") << request;
    std::vector<std::string> records;
    ASSERT_EQ(files::readFixedFile(dir.file("JLJAS.FIL"), 84, records).text(), "00");
    EXPECT_EQ(records, std::vector<std::string>{asRecord("KEY-1", "FIRST")}) << request;
    // Left at "C", the switch would turn the next request into another close.
    lk().clear(JLGAS_CLOSE_SW);
    lk().set(JLGAS_RECORD, asRecord("KEY-2", "THIRD"));
    vkio(request);
    EXPECT_EQ(lk().num(JLGAS_OPEN_COUNT), 2) << request;
    // KEY-1 was written before the close, so a count of 1 means that counting starts again with
    // each open.
    EXPECT_EQ(lk().num(JLGAS_WRITE_COUNT), 1) << request;
  }
}

TEST_F(GetNext, JljasOpenFailurePrintsItsMessageAndStatus) {
  // The directory "missing" does not exist, so the file cannot be created; 35 is the COBOL file
  // status for a file not found at open.
  lk().set(PATH_JLJAS, dir.file("missing/JLJAS.FIL"));
  lk().set(JLGAS_RECORD, asRecord("KEY-1", "FIRST"));
  vkio("WJLJAS");
  const auto lines = printed();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " JLJAS OPEN ERROR - STATUS =");
  EXPECT_EQ(lines[1], " 35");
}

}  // namespace
}  // namespace vrx::test
