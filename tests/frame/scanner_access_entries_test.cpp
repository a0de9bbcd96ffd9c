// VKR1E: the access table entries of access statements: functions stored,
// option words, the IDMS logical record, the FROM line, RL statements.
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// The constructor only queues two files, ABFIL read sequentially and ABTAB as a table. Each test
// calls design.write itself, after adding any records of its own. The access table count starts at
// 1, so the first access a test scans lands in entry 2, and at(1, ...) reads the work entry in
// front of the table.
class AccessEntries : public ScannerTest {
 protected:
  AccessEntries() {
    readingUnder('M', "X3");
    lk().set(DATABASE_OPTION, "VSAM.");
    file("ABFIL", "SEQ");
    file("ABTAB", "TABLE");
  }
};

// Shows that the stored function depends on the statement code and on the access kind of the file:
// GT becomes FN on the sequential ABFIL but stays GT on the table ABTAB.
TEST_F(AccessEntries, FunctionsStored) {
  design.write(lk());
  struct Case {
    const char* code;
    const char* file;
    const char* function;
  };
  const Case cases[] = {{"PT", "ABFIL", "AK"}, {"GT", "ABFIL", "FN"}, {"GT", "ABTAB", "GT"},
                        {"FK", "ABFIL", "FK"}, {"GM", "ABFIL", "FN"}};
  // Matches the starting table count. The ++n in the assertion expects exactly one new entry per
  // case, so the five cases fill entries 2 to 6.
  uint32_t n = 1;
  for (const Case& c : cases) {
    scan(c.code, c.file, std::string("OBJ-") + c.code);
    ASSERT_EQ(count(), ++n) << c.code << c.file;
    EXPECT_EQ(at(n, ACCESS_ENTRY_KIND), c.function) << c.code << c.file;  // ACCESS-FUNCTION
    EXPECT_EQ(at(n, ACCESS_OBJECT), std::string("OBJ-") + c.code);
  }
  // Entry 4 comes from the third case, the GT on ABTAB.
  EXPECT_EQ(at(4, ACCESS_ENTRY_TYPE), "TB") << "a table access";
  scan("CV", "ABFIL", "SOMEONE");
  scan("PT", "ABFIL", "MESSAGE");
  EXPECT_EQ(count(), 6) << "CV and MESSAGE puts are not stored";
}

// Any statement whose operand 2 is the message or NSA area builds the work
// entry of an access (the put-message step reads it), access code or not;
// only an access code is stored.
TEST_F(AccessEntries, MessageAndNsaOperandsBuildTheWorkEntryOfAnyCode) {
  design.write(lk());
  for (const char* operand2 : {"MESSAGE", "NSA"}) {
    // Blanks the work entry so that the values checked below can come only from this scan and not
    // from the operand tried before.
    lk().clear(ACCESS_ENTRY);
    scan("MV", "ABFIL", operand2);
    EXPECT_EQ(at(1, ACCESS_ENTRY_KIND), "MV") << operand2;
    EXPECT_EQ(at(1, ACCESS_ENTRY_NAME), "ABFIL") << operand2;
    EXPECT_EQ(at(1, ACCESS_OBJECT), operand2);
  }
  lk().clear(ACCESS_ENTRY);
  scan("MV", "ABFIL", "MESSAGES");
  EXPECT_EQ(at(1, ACCESS_ENTRY_KIND), "") << "an operand that only starts as MESSAGE";
  // Still the starting value after three MV statements: building the work entry does not by itself
  // add to the table.
  EXPECT_EQ(count(), 1);
}

// The option word follows the five-character file name and three blanks in operand 1. Each scan
// adds one entry, so the expected numbers run from 2 to 5.
TEST_F(AccessEntries, OptionWords) {
  design.write(lk());
  scan("FK", "ABFIL   NO", "X");
  EXPECT_EQ(at(2, ACCESS_OPTION_WORD), "NO");
  scan("FK", "ABFIL   FINDCURR", "X");
  EXPECT_EQ(at(3, ACCESS_OPTION_WORD), "") << "an IDMS word outside IDMS";
  lk().set(DATABASE_OPTION, "IDMS.");
  scan("FK", "ABFIL   FINDCURR", "Y");
  EXPECT_EQ(at(4, ACCESS_OPTION_WORD), "FINDCURR");
  // NOTE begins with the accepted word NO but yields a blank option, so the word has to match as a
  // whole. The object Y also differs from that of entry 3, whose option word is blank as well.
  scan("FK", "ABFIL   NOTE", "Y");
  EXPECT_EQ(at(5, ACCESS_OPTION_WORD), "");
}

// The two scans differ only in the sequence number of the record they come from, 4 and then 9. The
// source key does not take part in the comparison, so the second scan adds nothing and entry 2
// keeps the key of record 4.
TEST_F(AccessEntries, IdenticalAccessesInTwoRecordsAreOneEntry) {
  design.write(lk());
  setDesignKey(lk(), JLGAB_RECORD_KEY, 'M', "ABXPR", "X3", 4);
  // Copied into a string because the key field is overwritten with record 9 before the comparison.
  const std::string first(lk().text(JLGAB_RECORD_KEY));
  scan("AK", "ABFIL", "REC-A");
  setDesignKey(lk(), JLGAB_RECORD_KEY, 'M', "ABXPR", "X3", 9);
  scan("AK", "ABFIL", "REC-A");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(lk().text(ACCESS_SOURCE_KEY.entry(2, kEntry)), first);
}

// The scanner has to read one design record ahead to see the FROM line, then put the caller's read
// position back. The test therefore checks both the stored record name and what the next ordinary
// read returns.
TEST_F(AccessEntries, FromLineAfterASequentialRead) {
  design.design('M', "ABXPR", "X3", 0, "AKABFIL                         REC-A")
      .design('M', "ABXPR", "X3", 1, "  FROM                          ABWPR-SOURCE")
      .design('M', "ABXPR", "X3", 2, "ES");
  design.write(lk());
  // The caller stands on its record 0.
  setDesignKey(lk(), JLGAD_KEY, 'M', "ABXPR", "X3", 0);
  // Start switch 1 positions on the key just set and reads record 0; N makes the following reads
  // go on from there.
  lk().set(JLGAD_START_SW, '1');
  vkio("GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().move(JLGAB_RECORD_KEY, JLGAD_RECORD_KEY);
  scan("AK", "ABFIL", "REC-A");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(lk().ch(FROM_RECORD_SW), 'X');
  EXPECT_EQ(at(2, ACCESS_RECORD_NAME), "ABWPR-SOURCE");
  // Had the look-ahead moved the caller's position, this read would return the ES record instead
  // of the FROM line.
  vkio("GJLGAD");
  EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "  FROM                          ABWPR-SOURCE")
      << "the caller reads on after its own record";
}

// The R2 record carries its L in column 33, behind 32 blanks. The FK on that group sets the
// logical record switch and stores where the statement stood.
TEST_F(AccessEntries, LogicalRecordUnderIdms) {
  design.design('L', "ABLRC", "A1", 0, "LOGICAL")
      .design('L', "ABLRC", "R2", 0, std::string(32, ' ') + "L");
  design.write(lk());
  // Replaces the VSAM option set by the fixture.
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(SCAN_RECORD_TYPE, "M");
  lk().set(SCAN_RECORD_NAME, "ABXPR");
  lk().set(SCAN_RECORD_SEQ_5, "00012");
  scan("FK", "ABLRC", "X");
  EXPECT_EQ(lk().ch(LOGICAL_RECORD_USED_SW), 'X');
  // Record name followed by the five-digit sequence: ABXPR and 00012.
  EXPECT_EQ(at(2, ACCESS_ORIGIN), "ABXPR00012");
  EXPECT_EQ(at(2, ACCESS_ORIGIN_TYPE), "M");
}

// RL is stored as LK and replaces function, name and object only. The work entry is not blanked
// between statements, so the NO of the FK before it is carried into entry 3.
TEST_F(AccessEntries, RlKeepsTheRestOfTheWorkEntry) {
  design.write(lk());
  scan("FK", "ABFIL   NO", "X");
  scan("RL", "ABREL", "REL-OBJECT");
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(at(3, ACCESS_ENTRY_KIND), "LK");
  EXPECT_EQ(at(3, ACCESS_ENTRY_NAME), "ABREL");
  EXPECT_EQ(at(3, ACCESS_OBJECT), "REL-OBJECT");
  EXPECT_EQ(at(3, ACCESS_OPTION_WORD), "NO") << "left from the statement before";
}

}  // namespace
}  // namespace vrx::test
