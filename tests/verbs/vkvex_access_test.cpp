// VKVEX, the end of every access statement: the moves into the data-access
// block (routine, dial file, IDMS command and names, FSA name, set name),
// the search-key work moves of a DL/I path call, the PERFORM of the unit's
// access paragraph with the table switches, the statement end, and the
// FIND ALL loop of a relational table.
#include <string>
#include <vector>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"
#include "tests/verbs/vkvex_fixture.h"
#include "verbs/vkvex/vkvex.h"

namespace vrx::test {
namespace {

class VkvexAccessTest : public VkvexStatementTest {
 protected:
  VkvexAccessTest()
      : vkrgx("VKRGX",
              [this](Params p) {
                GenLinkage l(p);
                l.set(ACCESS_KIND, access);
                l.set(FILE_KEYS_SW, keyed ? "X" : " ");
                l.set(SLOT_A_NAME, keyName);
                l.set(GNAME_PREFIX, l.text(JLGAB_TEXT).substr(0, 5));
                l.set(keyType(JLGAD_KEY), 'G');  // the group's type letter
                return int16_t{0};
              }),
        vkrgx5("VKRGX5", [](Params p) {
          GenLinkage(p).set(GROUP_NAME, "CUST-NAME-SORT");
          return int16_t{0};
        }) {
    loadGeneratorLibraries();
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(JNAME_PREFIX, "ABJPG");
    lk().set(GEN_PROGRAM_NAME, "PROG");
    lk().setNum(MOVE_COUNT, 0);
    lk().setNum(PERFORM_COUNT, 0);
    lk().set(ACCESS_POINT_NUMBER, "0000");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    lk().set(COMMENT_LINE, std::string(62, 'X'));
    for (uint32_t n = 2; n <= 50; ++n) lk().set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
  }
  // The program's file list (CUSTF, CUSTREC) and further design records.
  void design(std::vector<std::string> records = {}) {
    records.push_back(designRecord(designKey('M', "PROG", "A2", 0), "CUSTF"));
    records.push_back(designRecord(designKey('M', "PROG", "A2", 1), "CUSTREC"));
    records.push_back(designRecord(designKey('M', "PROG", "X3", 0), "M STATEMENT"));
    records.push_back(designRecord(designKey('Z', "ZZZZ", "ZZ", 0), ""));
    std::sort(records.begin(), records.end());
    writeDesign("JLJAB.FIL", records);
    // The statement's own record is current, as the translator leaves it.
    lk().set(JLGAD_KEY, designKey('M', "PROG", "X3", 0));
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
  }
  Lines performs() {
    Lines out;
    for (const std::string& t : statements())
      if (t.rfind("PERFORM", 0) == 0) out.push_back(t);
    return out;
  }
  std::string access = "VI";
  bool keyed = false;
  std::string keyName;
  StandIn vkrgx, vkrgx5;
};

// A keyed file hands its paragraph the routine and the resolved key name
// as set; with a second operand that operand is the set.
TEST_F(VkvexAccessTest, KeyedFileRoutineAndSetName) {
  design();
  keyed = true;
  keyName = "CUSTF-CUST-KEY";
  statement("FK", "CUSTF");
  statement("AK", "CUSTF", "CUSTF-NAME-KEY");
  EXPECT_EQ(statements(), (Lines{"MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"FK\" TO DMSXX-ROUTINE.",
                                 "MOVE \"CUSTF-CUST-KEY      \" TO DMSXX-SET-NAME.", "PERFORM G-ACC-CUSTF.",
                                 "MOVE 0002 TO ABWPG-DL1-FAILURE.", "MOVE \"AK\" TO DMSXX-ROUTINE.",
                                 "MOVE \"CUSTF-NAME-KEY      \" TO DMSXX-SET-NAME.", "PERFORM G-ACC-CUSTF."}));
}

// The keyed functions leave the first five characters of their file for
// the relational-key statement that may follow; the others leave what was
// there.
TEST_F(VkvexAccessTest, KeyedFunctionsLeaveTheirFilesPrefix) {
  design();
  struct Case {
    std::string code, prefix;
  };
  const Case cases[] = {{"FK", "CUSTF"}, {"FN", "CUSTF"}, {"LK", "CUSTF"}, {"LN", "CUSTF"}, {"FG", "CUSTF"},
                        {"LG", "CUSTF"}, {"ET", "CUSTF"}, {"RB", "CUSTF"}, {"AK", "OTHER"}, {"FF", "OTHER"},
                        {"LF", "OTHER"}, {"DK", "OTHER"}, {"GT", "OTHER"}};
  for (const Case& c : cases) {
    lk().set(ACCESS_KEY_PREFIX, "OTHER");
    statement(c.code, "CUSTF");
    EXPECT_EQ(lk().text(ACCESS_KEY_PREFIX), c.prefix) << c.code;
  }
  // FD and PO are keyed too (as FIND FIELD and FIND POSITION under DL/I).
  lk().set(DATABASE_OPTION, "DL1.");
  for (const char* code : {"FD", "PO"}) {
    lk().set(ACCESS_KEY_PREFIX, "OTHER");
    statement(code, "CUSTREC");
    EXPECT_EQ(lk().text(ACCESS_KEY_PREFIX), "CUSTR") << code;
  }
}

// Without a second operand the unit's R1 record names the set, else the
// first operand; the prefix comes from the unit-prefix table, else from
// the operand. The key record is the segment's (or the file's) whatever
// kind the last design read named, as the access section finds it.
TEST_F(VkvexAccessTest, SetNameFromKeyRecordOrOperandAndPrefixFromTable) {
  design({designRecord(designKey('L', "CUSTREC", "R1", 0), "CUSTREC-BY-NUMBER")});
  access = "DB";
  lk().set(DATABASE_OPTION, "DL1.");
  lk().set(JLGAD_KEY, designKey('M', "ABXPG", "X3", 0));
  statement("FN", "CUSTF");
  lk().set(vkvex::kUnitPrefixTable.part(1, 13), "CUSTREC ABXYZ");
  statement("FN", "CUSTREC");
  EXPECT_EQ(statements(), (Lines{"MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"FN\" TO DMSXX-ROUTINE.",
                                 "MOVE \"CUSTF               \" TO DMSXX-SET-NAME.", "PERFORM G-ACC-CUSTF.",
                                 "MOVE 0002 TO ABWPG-DL1-FAILURE.", "MOVE \"FN\" TO DMSXX-ROUTINE.",
                                 "MOVE \"CUSTREC-BY-NUMBER   \" TO DMSXX-SET-NAME.", "PERFORM G-ACC-ABXYZ."}));
}

// Under IDMS: the qualifier word as command, the whole "<record> NO" as
// set; a logical record moves its LRF name and sort field and no set.
TEST_F(VkvexAccessTest, IdmsCommandLogicalRecordAndSortField) {
  design();
  access = "DB";
  lk().set(DATABASE_OPTION, "IDMS.");
  statement("FK", "CUSTREC NO", "CUSTREC");
  lk().set(LOGICAL_RECORD_SW, 'L');
  statement("LX", "CUSTREC", "CUST-LR");
  EXPECT_EQ(statements(),
            (Lines{"MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"FK\" TO DMSXX-ROUTINE.",
                   "MOVE \"NO                  \" TO DMSXX-COMMAND.",
                   "MOVE \"CUSTREC NO          \" TO DMSXX-SET-NAME.", "PERFORM G-ACC-CUSTR.",
                   "MOVE 0002 TO ABWPG-DL1-FAILURE.", "MOVE \"LX\" TO DMSXX-ROUTINE.",
                   "MOVE \"                    \" TO DMSXX-COMMAND.",
                   "MOVE \"CUST-LR             \" TO DMSXX-LRF-NAME.",
                   "MOVE \"CUST-NAME-SORT      \" TO DMSXX-SORT-FIELD.", "PERFORM G-ACC-CUSTR."}));
}

// GX under IDMS: the site's block XP600 first, with the index set the
// record's G1 entries name and the statement's second operand, then the
// statement's own access; elsewhere GX is a FIND NEXT without the block.
TEST_F(VkvexAccessTest, GenericIndexBlockUnderIdms) {
  design();
  blocks({{"XP600", {statementLine("2@", "MISC2"), statementLine("M ", "!%!", "DMSXX-INDEX-SET"),
                     statementLine("2@", "MISC3"), statementLine("M ", "!%!", "DMSXX-INDEX-KEY")}}});
  access = "DB";
  lk().set(DATABASE_OPTION, "IDMS.");
  statement("GX", "CUSTREC", "CUST-NAME");
  lk().set(DATABASE_OPTION, "DL1.");
  statement("GX", "CUSTREC", "CUST-NAME");
  const Lines lines = statements();
  ASSERT_GE(lines.size(), 4u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "MOVE \"CUST-NAME-SORT\" TO DMSXX-INDEX-SET.");
  EXPECT_EQ(lines[1], "MOVE \"CUST-NAME\" TO DMSXX-INDEX-KEY.");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MOVE \"GX\" TO DMSXX-ROUTINE."), lines.end())
      << ::testing::PrintToString(lines);
  // the block once, for the IDMS statement only
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "MOVE \"CUST-NAME-SORT\" TO DMSXX-INDEX-SET."), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MOVE \"FN\" TO DMSXX-ROUTINE."), lines.end());
}

// A design without the block is told so in the program; the access is
// written all the same.
TEST_F(VkvexAccessTest, GenericIndexWithoutItsBlockIsReported) {
  design();
  access = "DB";
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  statement("GX", "CUSTREC", "CUST-NAME");
  const Lines lines = statements();
  ASSERT_GE(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "FORCED COBOL ERROR");
  EXPECT_EQ(lines[1], "GX CUSTREC: STORED BLOCK XP600 WRITES NO LINE");
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MOVE \"GX\" TO DMSXX-ROUTINE."), lines.end())
      << ::testing::PrintToString(lines);
}

// IDMS ready: the quoted file goes to the dial file before the routine.
TEST_F(VkvexAccessTest, IdmsReadyMovesTheDialFile) {
  design();
  access = "DB";
  lk().set(DATABASE_OPTION, "IDMS.");
  statement("RY", "CUSTREC", "CUSTREC");
  const Lines s = statements();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[1], "MOVE \"CUSTREC\" TO DMSXX-IFDIAL-FILE.");
  EXPECT_EQ(s[2].substr(0, 30), "MOVE \"XX\" TO DMSXX-ROUTINE.");
}

// The paragraph performed by the kind of unit, its monitor and companions.
TEST_F(VkvexAccessTest, AccessParagraphByUnitKind) {
  design();
  struct Case {
    std::string access;
    bool keyed;
    std::string tp, companions, code, op2, perform;
  };
  const std::vector<Case> cases = {
      {"TABLE", false, "", "", "FK", "", "PERFORM W1-SEARCH-CUSTF."},
      {"VI", true, "", "", "AK", "", "PERFORM G-ACC-CUSTF."},
      {"VS", true, "CICS. ", "X", "AK", "", "PERFORM G-ACC-CUSTF."},
      {"TPS", false, "", "", "AK", "", "PERFORM G-PUT-CUSTF."},
      {"TPS", false, "", "", "FN", "", "PERFORM G-GET-CUSTF."},
      {"TPS", false, "CICS. ", "X", "DK", "", "PERFORM G-PUT-CUSTF."},
      {"TPS", false, "ISPF. ", "X", "FK", "", "PERFORM G-GET-CUSTF."},
      {"TPS", false, "IMS.  ", "X", "AK", "", "PERFORM G-ACC-CUSTF."},
      {"TPS", false, "", "", "AK", "BYNAME", "PERFORM G-ACC-CUSTF."},
      {"DB", false, "CICS. ", "X", "AK", "", "PERFORM G-ACC-CUSTF."},
  };
  for (const Case& c : cases) {
    access = c.access;
    keyed = c.keyed;
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(TP_PROGRAM_SW, c.companions);
    statement(c.code, "CUSTF", c.op2);
  }
  Lines expected;
  for (const Case& c : cases) expected.push_back(c.perform);
  EXPECT_EQ(performs(), expected);
}

// A table unit under CICS with companions: both switches are set, so the
// page-control PERFORM replaces the table routine of VRGWT.
TEST_F(VkvexAccessTest, TableSwitchesGiveThePageControlPerform) {
  design({designRecord(designKey('M', "PROG", "A2", 2), "VRGWT")});
  access = "TABLE";
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  lk().set(TP_PROGRAM_SW, 'X');
  statement("FK", "VRGWT");
  EXPECT_EQ(lk().text(PAGE_CONTROL_SW), "X");
  EXPECT_EQ(lk().text(MESSAGE_PERFORM_SW), "X");
  EXPECT_EQ(performs(), (Lines{"PERFORM W1-PAGE-CONTROL-VRGWT."}));
}

// Inside a block ended by a paragraph the access statement ends the
// sentence; the statement's own design record is current afterwards.
TEST_F(VkvexAccessTest, SentenceEndAndDesignRecordAfterTheStatement) {
  design();
  access = "DB";
  lk().set(CONDITION_DEPTH, "01");
  lk().set(NEXT_STATEMENT_CODE, "PG");
  statement("FK", "CUSTF", "", ' ');
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKey('M', "PROG", "X3", 0));
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
}

// An access of a batch program's file whose kind names no access method
// has nothing to generate: the program says so (code 4000, print file)
// and performs no paragraph.
TEST_F(VkvexAccessTest, AccessOfAFileOfNoKnownKindIsAForcedError) {
  design();
  access = "VSAM";
  statement("LK", "CUSTF");
  EXPECT_EQ(statements(),
            (Lines{"FORCED COBOL ERROR", "LK CUSTF: ACCESS KIND VSAM NOT KNOWN", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// A file named by columns 1-8 of an entry that also carries columns 9-16
// is no file of the program.
TEST_F(VkvexAccessTest, ShortNameOfAnEntryWithALongNameIsAProductError) {
  design({designRecord(designKey('M', "PROG", "A2", 2), "CUSTX   CUSTLONG")});
  keyed = true;
  statement("FK", "CUSTX");
  statement("FK", "CUSTLONG");
  const Lines s = statements();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0], "FORCED COBOL ERROR - CHECK TARVO SYNTAX.");
  EXPECT_EQ(s.back(), "PERFORM G-ACC-CUSTL.");
}

// The path table and key records of a DL/I path call: slot CUSTS has a
// key record, slot ORDRS none and one replacement character.
class VkvexPathCallTest : public VkvexAccessTest {
 protected:
  void SetUp() override {
    design({designRecord(designKey('L', "CUSTS", "R1", 0), "CUST-NO")});
    access = "DB";
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(SP_LIST_OPEN, 'X');
    lk().set(ACCESS_TYPE_LETTER, 'L');
    lk().set(LEVEL_WORK, "05");
    lk().setNum(SSA_ITEM_COUNT, 2);
    const Field row = PATH_GROUP.entry(2, 212);
    lk().set(row.part(2, 9), "CUSTS    ");
    lk().set(row.part(16, 9), "ORDRSX   ");
  }
};

TEST_F(VkvexPathCallTest, KeyFieldsAroundThePerform) {
  statement("FK", "CUSTF", "CUSTSEG");
  const Lines s = statements();
  const Lines expected = {"MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"FK\" TO DMSXX-ROUTINE.",
                          "MOVE \"CUSTSEG             \" TO DMSXX-SET-NAME.",
                          "MOVE CUJTS-CCF-CUST-NO TO CUJTS-WORK5.", "INSPECT CUJTS-CCF-CUST-NO",
                          "REPLACING FIRST \"-\" BY \"D\".", "MOVE ORJRS-CCF TO ORJRS-WORK5.", "INSPECT ORJRS-CCF",
                          "REPLACING FIRST \"-\" BY \"D\".", "INSPECT ORJRS-CCF", "REPLACING FIRST \"-\" BY \"X\".",
                          "PERFORM G-ACC-CUSTF.", "MOVE CUJTS-WORK5 TO CUJTS-CCF-CUST-NO.",
                          "MOVE ORJRS-WORK5 TO ORJRS-CCF.", "MOVE SPACES TO DMSXX-ACCESS-NBR."};
  // The path call's identification comes first.
  ASSERT_GT(s.size(), 1u);
  EXPECT_EQ(Lines(s.begin() + 1, s.end()), expected);
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKey('M', "PROG", "X3", 0));
}

// Under the older dialect the key INSPECTs are EXAMINEs, whose clause line
// is the phrase alone, whatever the operand area holds after the copy.
TEST_F(VkvexPathCallTest, ExamineLinesHoldThePhraseAlone) {
  lk().set(DIALECT_OPTION, "OS-COBOL.");
  const Field afterCopy = OPERAND_3_COPY;  // the translator's copy of a third operand
  lk().set(afterCopy, "  3");
  statement("FK", "CUSTF", "CUSTSEG");
  Lines clauses;
  for (const std::string& t : statements())
    if (t.find("REPLACING") != std::string::npos) clauses.push_back(t);
  EXPECT_EQ(clauses, (Lines{"REPLACING FIRST \"-\" BY \"D\".", "REPLACING FIRST \"-\" BY \"D\".",
                            "REPLACING FIRST \"-\" BY \"X\"."}));
  EXPECT_EQ(trimRight(lk().text(afterCopy)), "  3");  // put back after the statement
}

// ADD KEY: the "D" only for the first key, then each slot's key value;
// STORE KEY: no "D" at all, the replacement characters still.
TEST_F(VkvexPathCallTest, AddAndStoreKeyInspectsAndKeyValues) {
  statement("AK", "CUSTF", "CUSTSEG");
  statement("SK", "CUSTF", "CUSTSEG");
  Lines inspects, values;
  for (const std::string& t : statements()) {
    if (t.rfind("REPLACING", 0) == 0) inspects.push_back(t);
    if (t.find("-05.") != std::string::npos) values.push_back(t);
  }
  EXPECT_EQ(inspects, (Lines{"REPLACING FIRST \"-\" BY \"D\".", "REPLACING FIRST \"-\" BY \"X\".",
                             "REPLACING FIRST \"-\" BY \"X\"."}));
  EXPECT_EQ(values, (Lines{"MOVE CUSTS TO ABWPG-CUSTS-05.", "MOVE ORDRS TO ABWPG-ORDRS-05.",
                           "MOVE CUSTS TO ABWPG-CUSTS-05.", "MOVE ORDRS TO ABWPG-ORDRS-05."}));
}

// A path call with the access-table key converted: the key field is moved
// back after the slots' own moves, and the characters end there.
TEST_F(VkvexPathCallTest, KeyWorkConversionIsRestoredAfterAPathCall) {
  lk().set(SCAN_PENDING_CODE, "A");
  statement("FK", "CUSTF", "CUSTSEG");
  const Lines s = statements();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(Lines(s.end() - 3, s.end()), (Lines{"MOVE ORJRS-WORK5 TO ORJRS-CCF.",
                                                 "MOVE ABJPG-WORK5 TO ABJPG-CCF-CUSTSEG.",
                                                 "MOVE SPACES TO DMSXX-ACCESS-NBR."}));
  EXPECT_TRUE(lk().blank(SCAN_PENDING_CODE));
}

// No key moves: under HLPI, for a segment number outside the table, and
// with developer keys but no key entry for the segment.
TEST_F(VkvexPathCallTest, NoKeyMoves) {
  struct Case {
    std::string db;
    long long segment;
    char developerKeys;
  };
  for (const Case& c : {Case{"HLPI.", 2, ' '}, Case{"DL1.", 21, ' '}, Case{"DL1.", 0, ' '}, Case{"DL1.", 2, 'X'}}) {
    lk().set(DATABASE_OPTION, c.db);
    lk().setNum(SSA_ITEM_COUNT, c.segment);
    lk().set(X4_FILE_ORDER_SW, c.developerKeys);
    statement("FK", "CUSTF", "CUSTSEG");
  }
  for (const std::string& t : statements()) {
    EXPECT_EQ(t.find("WORK5"), std::string::npos) << t;
    EXPECT_EQ(t.find("INSPECT"), std::string::npos) << t;
  }
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKey('M', "PROG", "X3", 0));
}

// Developer keys: the key field name comes from the key description
// table; a name beginning "/" passes its slot over.
TEST_F(VkvexPathCallTest, DeveloperKeysNameTheKeyField) {
  lk().set(X4_FILE_ORDER_SW, 'X');
  const Field entry = LEVEL_LIST.entry(3, 600);
  lk().setNum(Field{entry.rec, entry.off + 38, 2, Enc::Binary}, 2);
  lk().set(entry.part(1, 8), "K1");
  lk().set(entry.part(9, 30), "CUST-NUMBER");
  lk().set(entry.part(41, 8), "K2");
  lk().set(entry.part(49, 30), "/SKIP");
  statement("FK", "CUSTF", "CUSTSEG");
  Lines moves;
  for (const std::string& t : statements())
    if (t.find("WORK5") != std::string::npos) moves.push_back(t);
  EXPECT_EQ(moves, (Lines{"MOVE CUJTS-CCF-CUST-NUMBER TO CUJTS-WORK5.", "MOVE CUJTS-WORK5 TO CUJTS-CCF-CUST-NUMBER."}));
}

// The access-table key field: moved to its work field, its dashes turned
// into the replacement characters, moved back after the PERFORM; the
// statement end leaves the unit's prefix, not the replacement characters.
TEST_F(VkvexAccessTest, KeyWorkConversionAndRestore) {
  design();
  access = "DB";
  lk().set(DATABASE_OPTION, "DL1.");
  lk().set(SCAN_PENDING_CODE, "AB");
  statement("FK", "CUSTF", "CUSTSEG");
  EXPECT_EQ(statements(),
            (Lines{"MOVE 0001 TO ABWPG-DL1-FAILURE.", "MOVE \"FK\" TO DMSXX-ROUTINE.",
                   "MOVE \"CUSTSEG             \" TO DMSXX-SET-NAME.", "MOVE ABJPG-CCF-CUSTSEG TO ABJPG-WORK5.",
                   "INSPECT ABJPG-CCF-CUSTSEG", "REPLACING FIRST \"-\" BY \"A\".", "INSPECT ABJPG-CCF-CUSTSEG",
                   "REPLACING FIRST \"-\" BY \"B\".", "PERFORM G-ACC-CUSTF.",
                   "MOVE ABJPG-WORK5 TO ABJPG-CCF-CUSTSEG."}));
  EXPECT_TRUE(lk().blank(SCAN_PENDING_CODE));
  EXPECT_EQ(lk().text(GNAME_PREFIX), "CUSTF");  // as the file look-up resolved it
}

// FIND ALL, END ALL and EXIT ALL of a relational table: the two stored
// blocks, and the exit closes the FIND ALL's cursor and goes back to its
// loop start.
TEST_F(VkvexAccessTest, FindAllLoop) {
  design({designRecord(designKey('M', "PROG", "A2", 2), "CUSTT")});
  blocks({{"XP641", {statementLine("M ", "'FA'", "DMSXX-ROUTINE")}},
          {"XP643", {statementLine("M ", "'EA'", "DMSXX-ROUTINE")}}});
  access = "TV";
  lk().set(ACCESS_KIND_WORD, "TV");
  lk().set(ACCESS_POINT_NUMBER, "0006");
  statement("FA", "CUSTT", "CUSTOMER");
  EXPECT_EQ(lk().text(vkvex::kFindAllNumber), "0008");
  EXPECT_EQ(lk().text(vkvex::kFindAllCursorName).substr(1), padded("CUSTOMER", 18));
  EXPECT_EQ(lk().text(vkvex::kFindAllGPrefix), "CUSTT");
  statement("XA", "CUSTT", "CUSTOMER");
  EXPECT_EQ(lk().text(STATEMENT_CODE), "XA");  // the GO TO's code is not left behind
  statement("EA", "CUSTT", "CUSTOMER");
  EXPECT_EQ(statements(), (Lines{"MOVE 'FA' TO DMSXX-ROUTINE.", "MOVE \"CLOSE\" TO CUSTT-CUSTOMER.",
                                 "GO TO FIND-ALL-0008-START.", "MOVE 'EA' TO DMSXX-ROUTINE."}));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// FIND FIELD under DL/I with field search arguments: the name of the file
// record after the current "FD" record goes to DMSXX-FSA-NAME.
TEST_F(VkvexAccessTest, FindFieldMovesTheFsaName) {
  design({designRecord(designKey('M', "PROG", "F1", 0), "FDCUSTF"),
          designRecord(designKey('M', "PROG", "F1", 1), "  CUSTF-FSA-NAME")});
  lk().set(JLGAB_KEY, designKey('M', "PROG", "F1", 0));
  lk().set(JLGAB_START_SW, '1');
  vkio("GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  access = "DB";
  lk().set(DATABASE_OPTION, "DL1.");
  lk().set(FSA_SW, 'X');
  statement("FD", "CUSTF", "CUSTSEG");
  const Lines s = statements();
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(Lines(s.begin() + 1, s.begin() + 4),
            (Lines{"MOVE \"FD\" TO DMSXX-ROUTINE.", "MOVE \"CUSTF-FSA-NAME      \" TO DMSXX-FSA-NAME.",
                   "MOVE \"CUSTSEG             \" TO DMSXX-SET-NAME."}));
}

// The IDMS record's R2 option marks a logical-record view ("L"): its key
// records are searched for the set marked "*".
TEST_F(VkvexAccessTest, StarredSetOfALogicalRecordView) {
  design({designRecord(designKey('L', "CUSTREC", "R2", 0), std::string(32, ' ') + "L"),
          designRecord(designKey('L', "CUSTREC", "R1", 0), padded("OTHER-SET", 32) + "*"),
          designRecord(designKey('L', "CUSTREC", "R1", 1), padded("CUST-SET", 32) + "*")});
  access = "DB";
  lk().set(DATABASE_OPTION, "IDMS.");
  statement("FK", "CUSTREC", "CUST-SET");
  EXPECT_EQ(lk().text(DESIGN_LINES_SW), "YES");
  statement("FK", "CUSTREC", "NO-SUCH-SET");
  EXPECT_TRUE(lk().blank(DESIGN_LINES_SW));
}

// EXIT ALL inside a block: no period on its MOVE and GO TO; a path call
// writes the separator only under comment option "0" or "1".
TEST_F(VkvexAccessTest, ExitAllInsideABlockAndThePathCallSeparator) {
  design({designRecord(designKey('M', "PROG", "A2", 2), "CUSTT")});
  access = "TV";
  lk().set(ACCESS_KIND_WORD, "TV");
  lk().set(vkvex::kFindAllNumber, "0012");
  lk().set(vkvex::kFindAllGPrefix, "CUSTT");
  lk().set(vkvex::kFindAllCursorName, "-CUSTOMER");
  lk().set(CONDITION_DEPTH, "01");
  lk().set(NEXT_STATEMENT_CODE, "M ");
  statement("XA", "CUSTT", "CUSTOMER", ' ');
  EXPECT_EQ(statements(), (Lines{"MOVE \"CLOSE\" TO CUSTT-CUSTOMER", "GO TO FIND-ALL-0012-START"}));
}

TEST_F(VkvexAccessTest, PathCallSeparatorByCommentOption) {
  design();
  access = "DB";
  lk().set(SP_LIST_OPEN, 'X');
  lk().set(OPTION_DIGIT_1, '2');
  statement("FK", "CUSTF", "CUSTSEG");
  lk().set(OPTION_DIGIT_1, '1');
  statement("FK", "CUSTF", "CUSTSEG");
  Lines separators;
  for (const std::string& t : texts())
    if (t.rfind("*--", 0) == 0 || t.find("-----") != std::string::npos) separators.push_back(t);
  EXPECT_EQ(separators.size(), 1u);
  EXPECT_EQ(statements().back(), "MOVE SPACES TO DMSXX-ACCESS-NBR.");
}

}  // namespace
}  // namespace vrx::test
