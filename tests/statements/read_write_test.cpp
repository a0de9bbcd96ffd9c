// The READ/WRITE/REWRITE/DELETE generator (VKWCX) and the WRITE generator
// with the sequence-check call (VKWDX): statement areas, clauses, status
// moves, the record-type chain of a file with several record layouts, and
// a cobc check of the generated statements.
#include <cstdlib>
#include <fstream>

#include "platform/process/process.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// The record area and the generated source carry over from one statement to the next within a
// test. A test that runs several statements therefore compares their joined output and has to
// reset the fields that an earlier row changed.
class ReadWrite : public LineWritersTest {
 protected:
  // The select name equals the J prefix here and no FD entry of the unit exists, so the statements
  // name the compact area ABGFL-C. Tests that want another area change the select name, set an
  // area name or add the FD entry.
  ReadWrite() {
    lk().set(OPTION_DIGIT_1, "4");
    lk().set(GNAME_PREFIX, "ABGFL");  // UNIT-NAME
    lk().set(JNAME_PREFIX, "ABJFL");  // J-CLASS-PREFIX
    lk().set(SELECT_NAME, "ABJFL");
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(RECORD_FORMAT, "F");
    lk().set(DIALECT_OPTION, "ANS COBOL.");
    lk().set(RECORD_SOURCE_CODE, "D");
    // The environment belongs to the whole process, so a value inherited from the shell could
    // bring the sequence-check call into tests that do not expect it.
    unsetenv("VRX_SITE_VALUE_1");
  }
  // The value is cleared here and not at the end of a test body, because a failed ASSERT leaves
  // the body early while the destructor still runs.
  ~ReadWrite() override { unsetenv("VRX_SITE_VALUE_1"); }
  // The access table's FD entry of the unit, its record area `area`.
  void fdEntry(std::string_view area) {
    // Entries are 193 characters long and counted from 1. The unit goes into the second one, so
    // the search has to step over an entry that is not its own. The area name takes positions 172
    // to 191 of the entry.
    const Field entry = ACCESS_ENTRY.entry(2, 193);
    lk().set(entry.part(1, 2), "FD");
    lk().set(entry.part(3, 5), "ABGFL");
    lk().set(entry.part(172, 20), area);
  }
  // The design records are written before each call, so records a test has added since the fixture
  // was built are there when the generator reads them. The kind is the file's access kind; the
  // keyword is the operation asked for, and the two can differ, as with kind RR and keyword ID.
  void statement(std::string_view program, std::string_view kind, std::string_view keyword, std::string_view end = ".") {
    design.write(lk());
    lk().set(ACCESS_KIND, kind);
    lk().set(OPERAND_2, keyword);
    lk().set(SENTENCE_END, end);
    callProgram(program);
  }
  // Drops the indentation, for tests that care about the words and their order; area() or
  // firstColumn() is used where the column matters. It returns the lines of every statement run so
  // far.
  std::vector<std::string> trimmed() {
    std::vector<std::string> out;
    for (const SourceLine& l : lines()) out.push_back(std::string(trim(l.text())));
    return out;
  }
};

TEST_F(ReadWrite, ReadOfASequentialFile) {
  // The read is entered inside one open condition and with a blank sentence end. The period after
  // the status move closes both, which is why the depth is expected back at 00 and the sentence
  // end as a period.
  lk().set(CONDITION_DEPTH, "01");
  statement("VKWCX", "SEQ", "SEQ", " ");
  EXPECT_EQ(area(), (std::vector<std::string>{at(12, "READ ABJFL INTO ABGFL-C"), at(12, "AT END"),
                                              at(16, "MOVE 'E ' TO ABJFL-STATUS.")}));
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_EQ(lk().text(OPERAND_2), padded("SEQ", 40));  // the keyword is kept
}

TEST_F(ReadWrite, StatementsByKeyword) {
  struct Case {
    const char* keyword;
    const char* format;
    std::vector<std::string> expected;
  };
  // The kind stays RR in all rows, so the differences come from the keyword and the format. The
  // keyword picks the verb, NEXT, the clause and the status value; the format picks the record
  // name of a write, ABJFL-R for F and ABJFL-V for V or U.
  const Case cases[] = {
      {"PM", "F", {"READ ABJFL", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}},
      {"IN", "F", {"READ ABJFL NEXT INTO ABGFL-REC", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}},
      {"RR", "F", {"READ ABJFL NEXT INTO ABGFL-REC", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
      {"IW", "F", {"WRITE ABJFL-R FROM ABGFL-REC", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
      {"IW", "V", {"WRITE ABJFL-V FROM ABGFL-REC", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
      {"IR", "U", {"REWRITE ABJFL-V FROM ABGFL-REC", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
      {"ID", "F", {"DELETE ABJFL", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
  };
  // With this entry the area is ABGFL-REC; without one the same statements would name ABGFL-C.
  fdEntry("REC");
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    lk().set(RECORD_FORMAT, c.format);
    statement("VKWCX", "RR", c.keyword);
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  EXPECT_EQ(trimmed(), expected);
}

// The access code of the entry VKRGX2 reached: with no FD entry of the
// unit the search ends at entry 200, whose "FK" or "LK" drops the NEXT.
TEST_F(ReadWrite, AccessCodeFkOrLkSuppressesNext) {
  // No FD entry of the unit may be set in this test, or the search would stop there and not reach
  // entry 200. XX is the control row: the same statement with a code that keeps the NEXT.
  for (const char* code : {"FK", "LK", "XX"}) {
    lk().set(ACCESS_ENTRY_KIND.entry(200, 193), code);
    statement("VKWCX", "RR", "RR");
  }
  const std::vector<std::string> got = trimmed();
  // Each read gives three lines, so the statements begin at 0, 3 and 6. The assertion stops the
  // test before a shorter result is indexed past its end.
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[0], "READ ABJFL INTO ABGFL-C");
  EXPECT_EQ(got[3], "READ ABJFL INTO ABGFL-C");
  EXPECT_EQ(got[6], "READ ABJFL NEXT INTO ABGFL-C");
}

TEST_F(ReadWrite, KeyedVsamFileGetsALonePeriod) {
  // The switch replaces the clause and the move together. An RS write without it gets INVALID KEY
  // and a move of zeros, as WriteClauseAndMoveByAccessKind shows; here a period on its own line
  // ends the sentence instead.
  lk().set(FILE_KEYS_SW, "X");
  statement("VKWCX", "VI", "VI", " ");
  statement("VKWDX", "RS", "RS", " ");
  EXPECT_EQ(area(), (std::vector<std::string>{at(12, "READ ABJFL NEXT INTO ABGFL-C"), at(12, "."),
                                              at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(12, ".")}));
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
}

TEST_F(ReadWrite, ReadWithAKey) {
  // With a key part and a key name the read ends in the KEY IS phrase, which takes the period
  // although the caller passed a blank sentence end. No AT END or INVALID KEY clause follows.
  lk().set(KEY_PART_COUNT, "1");
  lk().set(KEY_DATA_NAME, "ABJFL-CUSTNO");
  statement("VKWCX", "IS", "IS", " ");
  EXPECT_EQ(area(), (std::vector<std::string>{at(12, "READ ABJFL INTO ABGFL-C"), at(16, "KEY IS ABJFL-CUSTNO.")}));
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

TEST_F(ReadWrite, NamedArea) {
  struct Case {
    const char* program;
    const char* keyword;
    const char* select;
    const char* areaName;
    const char* workRecord;
    std::vector<std::string> expected;
  };
  // The FD entry's REC is present in every row, so the rows show what overrides it: an area name
  // gives ABGFL-LAYOUT and a work record gives ABWPG-WORK. A select name that differs from the J
  // prefix changes the file a READ names, but a WRITE still names the record ABJFL-R.
  const Case cases[] = {
      {"VKWCX", "SEQ", "ABJFL-FILE", "", "",
       {"READ ABJFL-FILE INTO ABGFL-REC", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}},
      {"VKWCX", "SEQ", "ABJFL", "ABGFL-LAYOUT", "", {"READ ABJFL INTO ABGFL-LAYOUT", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}},
      {"VKWCX", "SEQ", "ABJFL", "", "ABWPG-WORK", {"READ ABJFL INTO ABWPG-WORK", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}},
      // DELETE names the file whatever record options it has.
      {"VKWCX", "ID", "ABJFL", "ABGFL-LAYOUT", "", {"DELETE ABJFL", "INVALID KEY", "MOVE 'NF' TO ABJFL-STATUS."}},
      {"VKWDX", "", "ABJFL-FILE", "", "", {"WRITE ABJFL-R FROM ABGFL-REC", "INVALID KEY", "MOVE 'IK' TO ABJFL-STATUS."}},
  };
  fdEntry("REC");
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // All four fields are set on each turn, blank ones included, because a value left by the row
    // before, such as ABGFL-LAYOUT, would otherwise still choose the area.
    lk().set(SELECT_NAME, c.select);
    lk().set(RECORD_AREA_NAME, c.areaName);
    lk().set(WSCPY_SW, *c.workRecord ? "X" : " ");  // WORK-RECORD-SW
    lk().set(WSCPY_VALUE, c.workRecord);            // WORK-RECORD-NAME
    statement(c.program, "RR", c.keyword);
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  const std::vector<SourceLine> got = lines();
  std::vector<std::string> texts;
  for (const SourceLine& l : got) texts.push_back(std::string(trim(l.text())));
  EXPECT_EQ(texts, expected);
  // The clause one level under the statement, the move one more.
  ASSERT_GE(got.size(), 3u);
  // A named area indents further than the compact one: 12, 16 and 20 here, against 12, 12 and 16
  // in ReadOfASequentialFile.
  EXPECT_EQ(got[0].firstColumn(), 12u);
  EXPECT_EQ(got[1].firstColumn(), 16u);
  EXPECT_EQ(got[2].firstColumn(), 20u);
}

TEST_F(ReadWrite, WriteClauseAndMoveByAccessKind) {
  struct Case {
    const char* kind;
    const char* dialect;
    std::vector<std::string> expected;
  };
  // Clause and move are chosen separately: TAPE and TRANS have a move but no INVALID KEY, and SEQ
  // has neither. The dialect counts too. An RR write under ANS COBOL gets INVALID KEY and 'IK', as
  // in NamedArea, while under MBP-COBOL it gets only the move of zeros.
  const Case cases[] = {
      {"SEQ", "ANS COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C.")}},
      // The program's own tally only where working storage declares it.
      {"RS", "ANS COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(12, "INVALID KEY"), at(16, "MOVE ZEROS TO TALLY.")}},
      {"TAPE", "COBOL-II.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(16, "MOVE ZEROS TO ABWPG-TALLY.")}},
      {"TAPE", "ANS COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(16, "MOVE ZEROS TO TALLY.")}},
      {"TRANS", "ANS COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(16, "MOVE 'IK' TO ABJFL-STATUS.")}},
      {"VI", "ANS COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(12, "INVALID KEY"), at(16, "MOVE 'IK' TO ABJFL-STATUS.")}},
      {"RR", "MBP-COBOL.", {at(12, "WRITE ABJFL-R FROM ABGFL-C"), at(16, "MOVE ZEROS TO ABWPG-TALLY.")}},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    lk().set(DIALECT_OPTION, c.dialect);
    // The depth is set again for each row because the statement before has brought it down to 00;
    // without this the check below would hold even if the generator left the field alone.
    lk().set(CONDITION_DEPTH, "01");
    statement("VKWDX", c.kind, c.kind, " ");
    EXPECT_EQ(lk().text(CONDITION_DEPTH), "00") << c.kind;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2") << c.kind;
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  EXPECT_EQ(area(), expected);
}

TEST_F(ReadWrite, SequenceCheckCallBeforeTheWrite) {
  setenv("VRX_SITE_VALUE_1", "CHECK SITE", 1);
  // The site option and the environment value are set to the same text, and with that the SEQSC
  // and SEQNC writes are preceded by the call.
  lk().set(SITE_OPTION, "CHECK SITE");
  lk().set(SELECT_NAME, "ABJFL-FILE");  // the named area calls VKWEX
  for (const char* kind : {"SEQSC", "SEQNC", "SEQ"}) statement("VKWDX", kind, kind, " ");
  const std::vector<std::string> got = trimmed();
  const std::vector<std::string> call = {"CALL 'VE000600' USING", "ABWPG-SEQ-CHECK", "ABGFL-C", "ABJFL"};
  ASSERT_GE(got.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 4), call);
  EXPECT_EQ(got[4], "WRITE ABJFL-R FROM ABGFL-C");
  EXPECT_EQ(got[8], "ABWPG-NOSEQ-CHECK");
  EXPECT_EQ(got.back(), "WRITE ABJFL-R FROM ABGFL-C.");  // a SEQ file gets no call
  EXPECT_EQ(std::count(got.begin(), got.end(), "CALL 'VE000600' USING"), 2);
}

TEST_F(ReadWrite, SequenceCheckOfTheCompactAreaGoesToTheStatementGenerator) {
  setenv("VRX_SITE_VALUE_1", "CHECK SITE", 1);
  lk().set(SITE_OPTION, "CHECK SITE");
  // The recorder takes the place of VKVXY, so the CALL line and its first argument do not appear
  // in the output. Only the two arguments that VKWDX writes itself, the area and the file, come
  // before the WRITE.
  CallRecorder vkvxy({"VKVXY"});
  statement("VKWDX", "SEQSC", "SEQSC", ".");
  ASSERT_EQ(vkvxy.calls().size(), 1u);
  EXPECT_EQ(vkvxy.calls()[0].code, "CA");
  EXPECT_EQ(vkvxy.calls()[0].operand1, padded("VE000600", 30));
  // The caller asked for a period, yet the call is made with a blank: a period there would cut the
  // arguments off from their CALL. The period comes back on the last line of the write.
  EXPECT_EQ(vkvxy.calls()[0].sentenceEnd, " ");  // the arguments follow the call
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"ABGFL-C", "ABJFL", "WRITE ABJFL-R FROM ABGFL-C", "INVALID KEY",
                                                 "MOVE 'IK' TO ABJFL-STATUS."}));
}

// A file of variable format with two record layouts: the X3 records of
// its unit, the file table entry.
class RecordTypes : public ReadWrite {
 protected:
  RecordTypes() {
    lk().set(RECORD_FORMAT, "V");
    lk().set(RECORD_HEADER_SW, "X");  // RECORD-TYPE-FILES-SW
    // The unit stands in the second entry, behind another unit, so finding it takes a real search
    // of the table.
    lk().set(LINE_NUMBER_ENTRY.entry(1, 13), "ABGXX");
    lk().set(LINE_NUMBER_ENTRY.entry(2, 13), "ABGFL");
    lk().setNum(LINE_NUMBER_COUNT, 2);  // a count left by the data-structure pass
    // An MR record opens a type and names it; the MKEY and VALUE records after it give its
    // conditions, with their text from position 33. The MR without a name becomes R001, and WNAME
    // in a value is replaced by the program's prefix, giving ABWPG-CODE-B. NOKEYS has nothing to
    // test and is not counted, so two types remain.
    const char* x3[] = {
        "01ABGFL-RECORD",
        "MRTYPEA",
        "  MKEY                          REC-CODE",
        "  VALUE                         'A'",
        "  MKEY                          REC-KIND",
        "  VA                            7",
        "M2A01",
        "**",
        "MR",
        "  MKEY                          REC-CODE",
        "  VALUE                         WNAME-CODE-B",
        "M2",
        "MRNOKEYS",
        "M2",
    };
    long long seq = 0;
    for (const char* t : x3) design.design('K', "ABGFL", "X3", seq++, t);
  }
};

TEST_F(RecordTypes, ReadOfASequentialFileMovesTheRecordToItsType) {
  // The recorder takes the place of VKVXY, so the expected lines hold only what VKWCX and the type
  // chain write; the call itself is checked by its code at the end.
  CallRecorder vkvxy({"VKVXY"});
  statement("VKWCX", "SEQ", "SEQ", " ");
  // The READ has no INTO because the type is known only once the record is in: the chain tests the
  // keys in ABJFL-C and then moves the record to the area of its type. A record that matches no
  // type is moved whole by the last ELSE.
  const std::vector<std::string> expected = {
      "READ ABJFL",
      "AT END",
      "MOVE 'E ' TO ABJFL-STATUS.",
      "IF ABJFL-REC-CODE OF ABJFL-C = 'A'",
      "AND ABJFL-REC-KIND OF ABJFL-C = 7",
      "MOVE ABJFL-TYPEA TO ABGFL-TYPEA",
      "ELSE",
      "IF ABJFL-REC-CODE OF ABJFL-C = ABWPG-CODE-B",
      "MOVE ABJFL-R001 TO ABGFL-R001",
      "ELSE",
      "MOVE ABJFL-V TO ABGFL.",
  };
  EXPECT_EQ(trimmed(), expected);
  EXPECT_EQ(lk().num(RECORD_TYPE_COUNT), 2);
  EXPECT_EQ(lk().num(LINE_NUMBER_COUNT), 2);  // FILE-TABLE-INDEX: the entry found
  ASSERT_EQ(vkvxy.calls().size(), 1u);
  EXPECT_EQ(vkvxy.calls()[0].code, "ES");
}

TEST_F(RecordTypes, WriteOfEachTypeFromItsArea) {
  statement("VKWDX", "VI", "VI", " ");
  // The keys are tested in ABGFL-C, the area the record is written from, since nothing has been
  // read. Each branch repeats its own INVALID KEY and move without a period, because a period
  // would end the whole nested IF; only the last branch closes the sentence.
  const std::vector<std::string> expected = {
      "IF ABGFL-REC-CODE OF ABGFL-C = 'A'",
      "AND ABGFL-REC-KIND OF ABGFL-C = 7",
      "WRITE ABJFL-TYPEA FROM ABGFL-TYPEA",
      "INVALID KEY",
      "MOVE 'IK' TO ABJFL-STATUS",
      "ELSE",
      "IF ABGFL-REC-CODE OF ABGFL-C = ABWPG-CODE-B",
      "WRITE ABJFL-R001 FROM ABGFL-R001",
      "INVALID KEY",
      "MOVE 'IK' TO ABJFL-STATUS",
      "ELSE",
      "WRITE ABJFL-V FROM ABGFL-C",
      "INVALID KEY",
      "MOVE 'IK' TO ABJFL-STATUS.",
  };
  EXPECT_EQ(trimmed(), expected);
}

// "MBP-COBOL." as the dialect option gives it: a write of each type moves
// zeros, as the last one does.
TEST_F(RecordTypes, WriteUnderMbpCobolMovesZeros) {
  lk().set(DIALECT_OPTION, "MBP-COBOL.");
  statement("VKWDX", "VI", "VI", " ");
  const std::vector<std::string> got = trimmed();
  // The count compares whole lines without a period, so the two it finds are the moves of TYPEA
  // and R001 and not the one that ends the sentence.
  EXPECT_EQ(std::count(got.begin(), got.end(), "MOVE ZEROS TO ABJFL-STATUS"), 2) << ::testing::PrintToString(got);
  EXPECT_EQ(std::count(got.begin(), got.end(), "MOVE 'IK' TO ABJFL-STATUS"), 0);
}

TEST_F(RecordTypes, TypesStayLoadedForTheNextStatement) {
  statement("VKWCX", "SEQ", "SEQ", " ");
  // The second read of the unit finds its types in the load cache: the
  // read keeps INTO, and the design position of the caller is untouched.
  lk().set(JLGAD_KEY, designKeyOf('K', "ABGXX", "GB", 0));
  statement("VKWCX", "SEQ", "SEQ", " ");
  const std::vector<std::string> got = trimmed();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "READ ABJFL");
  // The first line is already shown to be the READ without INTO, so this single match is the
  // second statement. Both statements still write the chain, hence the count of 2 at the end.
  EXPECT_EQ(std::count(got.begin(), got.end(), "READ ABJFL INTO ABGFL-C"), 1);
  EXPECT_EQ(lk().text(JLGAD_KEY), designKeyOf('K', "ABGXX", "GB", 0));
  EXPECT_EQ(std::count(got.begin(), got.end(), "MOVE ABJFL-TYPEA TO ABGFL-TYPEA"), 2);
}

TEST_F(RecordTypes, UnitWithoutLayoutsOrOutsideTheTable) {
  // Neither entry names ABGFL now. Although the record-type switch is on and the unit has X3
  // records, the read falls back to the plain form with INTO and no chain follows.
  lk().set(LINE_NUMBER_ENTRY.entry(2, 13), "ABGOT");  // the file is not in the table
  statement("VKWCX", "SEQ", "SEQ", " ");
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"READ ABJFL INTO ABGFL-C", "AT END", "MOVE 'E ' TO ABJFL-STATUS."}));
}

TEST_F(RecordTypes, AtMostFiveKeysOfAType) {
  design.design('K', "ABGSX", "X3", 0, "01ABGSX-RECORD");
  design.design('K', "ABGSX", "X3", 1, "MRSIX");
  long long seq = 2;
  // The padding brings the name and the value to position 33, as in the fixture's records: 6 + 26
  // and 7 + 25 characters come before them. The six pairs take sequence numbers 2 to 13.
  for (int k = 1; k <= 6; ++k) {
    design.design('K', "ABGSX", "X3", seq++, "  MKEY" + std::string(26, ' ') + "K" + std::to_string(k));
    design.design('K', "ABGSX", "X3", seq++, "  VALUE" + std::string(25, ' ') + std::to_string(k));
  }
  design.design('K', "ABGSX", "X3", seq++, "M2S01");
  lk().set(LINE_NUMBER_ENTRY.entry(1, 13), "ABGSX");
  lk().set(GNAME_PREFIX, "ABGSX");
  statement("VKWDX", "VI", "VI", " ");
  const std::vector<std::string> got = trimmed();
  ASSERT_GE(got.size(), 6u);
  EXPECT_EQ(got[0], "IF ABGSX-K1 OF ABGSX-C = 1");
  EXPECT_EQ(got[4], "AND ABGSX-K5 OF ABGSX-C = 5");
  EXPECT_EQ(got[5], "WRITE ABJFL-SIX FROM ABGSX-SIX");
}

TEST_F(RecordTypes, OneX3RecordLoadsNoTypeAndABlankValueTestsAConditionName) {
  design.design('K', "ABGON", "X3", 0, "MRONLY");
  design.design('K', "ABGCN", "X3", 0, "01ABGCN-RECORD");
  design.design('K', "ABGCN", "X3", 1, "MRFLAGGED");
  design.design('K', "ABGCN", "X3", 2, "  MKEY                          IS-FLAGGED");
  design.design('K', "ABGCN", "X3", 3, "M2F01");
  lk().set(LINE_NUMBER_ENTRY.entry(1, 13), "ABGON");
  // The entry lies beyond the count of 2 that the fixture sets, and the unit is still expected to
  // be found, so that count does not limit the search.
  lk().set(LINE_NUMBER_ENTRY.entry(3, 13), "ABGCN");
  CallRecorder vkvxy({"VKVXY"});
  lk().set(GNAME_PREFIX, "ABGON");
  statement("VKWCX", "SEQ", "SEQ", " ");
  EXPECT_EQ(lk().num(RECORD_TYPE_COUNT), 0);
  lk().set(GNAME_PREFIX, "ABGCN");
  statement("VKWDX", "SEQ", "SEQ", " ");
  EXPECT_EQ(trimmed(), (std::vector<std::string>{
                           // no type: the read without INTO, its status, the record moved whole
                           "READ ABJFL", "AT END", "MOVE 'E ' TO ABJFL-STATUS.", "MOVE ABJFL-V TO ABGON.",
                           // a key without value is tested as a condition name; a SEQ write moves nothing
                           "IF ABGCN-IS-FLAGGED OF ABGCN-C", "WRITE ABJFL-FLAGGED FROM ABGCN-FLAGGED", "ELSE",
                           "WRITE ABJFL-V FROM ABGCN-C."}));
  EXPECT_EQ(vkvxy.calls().size(), 1u);
}

// The record-type chains of a read and a write compile: every IF keeps
// its ELSE branches.
TEST_F(RecordTypes, ChainsPassTheCompilersSyntaxCheck) {
  // Both chains go into one paragraph one after the other, so the read's chain has to end its
  // sentence with a period or the write would become part of its last ELSE.
  statement("VKWCX", "SEQ", "SEQ", " ");
  statement("VKWDX", "RR", "RR", ".");
  // The key fields have the same names under ABJFL-C and ABGFL-C as in the generated conditions,
  // which qualify them with OF. The three 01 records under the FD share one record area, as COBOL
  // defines it.
  std::vector<std::string> program = {
      "       IDENTIFICATION DIVISION.",
      "       PROGRAM-ID. ABXPR.",
      "       ENVIRONMENT DIVISION.",
      "       INPUT-OUTPUT SECTION.",
      "       FILE-CONTROL.",
      "           SELECT ABJFL ASSIGN TO ABJFL ORGANIZATION IS RELATIVE",
      "               ACCESS IS SEQUENTIAL.",
      "       DATA DIVISION.",
      "       FILE SECTION.",
      "       FD  ABJFL.",
      "       01  ABJFL-V                  PIC X(80).",
      "       01  ABJFL-TYPEA              PIC X(80).",
      "       01  ABJFL-R001               PIC X(80).",
      "       WORKING-STORAGE SECTION.",
      "       01  ABJFL-C.",
      "           05  ABJFL-REC-CODE       PIC X.",
      "           05  ABJFL-REC-KIND       PIC 9.",
      "       01  ABGFL-C.",
      "           05  ABGFL-REC-CODE       PIC X.",
      "           05  ABGFL-REC-KIND       PIC 9.",
      "       01  ABGFL.",
      "           05  ABGFL-TYPEA          PIC X(80).",
      "           05  ABGFL-R001           PIC X(80).",
      "       01  ABWPG-CODE-B             PIC X.",
      "       01  ABJFL-STATUS             PIC XX.",
      "       PROCEDURE DIVISION.",
      "       A-PARA.",
  };
  // The raw lines keep their leading columns, which the compiler needs to read the source in fixed
  // format.
  for (const SourceLine& l : lines()) program.push_back(l.raw);
  program.push_back("           STOP RUN.");
  const std::string path = dir.file("CHAINS.CBL");
  {
    // The inner block closes the stream, so the file is completely written before the compiler
    // opens it.
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0);
}

// The statements compile inside a small program with the files, records
// and fields they name.
TEST_F(ReadWrite, GeneratedStatementsPassTheCompilersSyntaxCheck) {
  statement("VKWCX", "SEQ", "SEQ");
  statement("VKWDX", "SEQ", "SEQ");
  // The unit, the J prefix and the select name are changed together, because a statement takes
  // names from all three; leaving one behind would mix two files in one statement.
  lk().set(GNAME_PREFIX, "ABGRR");
  lk().set(JNAME_PREFIX, "ABJRR");
  lk().set(SELECT_NAME, "ABJRR");
  statement("VKWDX", "RR", "RR");
  statement("VKWCX", "RR", "ID");
  // The key switch is turned on only for the last file. It stays on once set, and the earlier
  // statements would lose their clauses to a lone period.
  lk().set(FILE_KEYS_SW, "X");
  lk().set(GNAME_PREFIX, "ABGVI");
  lk().set(JNAME_PREFIX, "ABJVI");
  lk().set(SELECT_NAME, "ABJVI");
  statement("VKWCX", "VI", "VI");
  // Each SELECT suits the statements made for its file: dynamic access lets ABJRR be deleted by
  // its relative key, and lets ABJVI be read with NEXT. ABJVI has a FILE STATUS, and its read
  // carries neither AT END nor INVALID KEY.
  std::vector<std::string> program = {
      "       IDENTIFICATION DIVISION.",
      "       PROGRAM-ID. ABXPR.",
      "       ENVIRONMENT DIVISION.",
      "       INPUT-OUTPUT SECTION.",
      "       FILE-CONTROL.",
      "           SELECT ABJFL ASSIGN TO UT-S-ABJFL.",
      "           SELECT ABJRR ASSIGN TO ABJRR ORGANIZATION IS RELATIVE",
      "               ACCESS IS DYNAMIC RELATIVE KEY IS ABJRR-COUNT.",
      "           SELECT ABJVI ASSIGN TO ABJVI ORGANIZATION IS INDEXED",
      "               ACCESS IS DYNAMIC RECORD KEY IS ABJVI-KEY",
      "               FILE STATUS ABJVI-STATUS.",
      "       DATA DIVISION.",
      "       FILE SECTION.",
      "       FD  ABJFL.",
      "       01  ABJFL-R                  PIC X(80).",
      "       FD  ABJRR.",
      "       01  ABJRR-R                  PIC X(80).",
      "       FD  ABJVI.",
      "       01  ABJVI-R.",
      "           05  ABJVI-KEY            PIC X(5).",
      "           05  FILLER               PIC X(75).",
      "       WORKING-STORAGE SECTION.",
      "       01  ABGFL-C                  PIC X(80).",
      "       01  ABGRR-C                  PIC X(80).",
      "       01  ABGVI-C                  PIC X(80).",
      "       01  ABJFL-STATUS             PIC XX.",
      "       01  ABJRR-STATUS             PIC XX.",
      "       01  ABJVI-STATUS             PIC XX.",
      "       01  ABJRR-COUNT              PIC 9(8).",
      "       PROCEDURE DIVISION.",
      "       A-PARA.",
  };
  for (const SourceLine& l : lines()) program.push_back(l.raw);
  program.push_back("           STOP RUN.");
  const std::string path = dir.file("FILEIO.CBL");
  {
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0);
}

}  // namespace
}  // namespace vrx::test
