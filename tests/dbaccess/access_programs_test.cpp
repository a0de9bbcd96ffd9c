// The access generator's small programs: the generic key name look-up
// (VKSEX3), the access keyword word (VKSEX8A) and the SQL WHERE clause
// builder (VKSEX9C).
#include <string>
#include <vector>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

// Fields are fixed width and padded with blanks, so names are trimmed before they are compared;
// short codes are compared at full width.
std::string trimmed(std::string_view s) { return std::string(trimRight(s)); }

// Shared setup for the three programs. The base class's `dir` exists before `design` and `source`
// are built from it, and a test may override any value set here before its call.
class AccessPrograms : public GenTest {
 protected:
  AccessPrograms() {
    loadGeneratorLibraries();
    lk().set(GNAME_PREFIX, "ABG01");
    lk().set(JNAME_PREFIX, "ABJ01");
    lk().set(XNAME_PREFIX, "CUSTF");  // FILE-OBJECT-NAME
    lk().set(ACCESS_TYPE_LETTER, "L");
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
  }
  DesignFiles design{dir};
  GeneratedSource source{dir, lk()};
};

// --- VKSEX3 ---

TEST_F(AccessPrograms, KeyNameOfAnOnlineFile) {
  // A key's group is a header, with the name in columns 1-32 and "*" in 33, then its field
  // records. OTHERKEY stands first so that taking the first group would give OTHER-FIELD.
  design.design('L', "CUSTF", "R1", 0, padded("OTHERKEY", 32) + "*");
  design.design('L', "CUSTF", "R1", 1, "OTHER-FIELD");
  design.design('L', "CUSTF", "R1", 2, padded("CUSTKEY", 32) + "*");
  design.design('L', "CUSTF", "R1", 3, "CUST-NUMBER");
  design.write(lk());
  lk().set(OPERAND_2_SAVE, "CUSTKEY");  // KEY-OPTION
  lk().set(TP_PROGRAM_SW, "X");
  // Preset to "N" so that the "Y" below can only come from the call.
  lk().set(KEY_NAME_FOUND_SW, "N");
  callProgram("VKSEX3");
  EXPECT_EQ(lk().text(KEY_NAME_FOUND_SW), "Y");
  // The unit prefix, a hyphen and the record after the matching header: ABG01 + CUST-NUMBER.
  EXPECT_EQ(trimmed(lk().text(RECORD_NAME)), "ABG01-CUST-NUMBER");  // NAME-REG-NAME
  EXPECT_EQ(lk().text(RECORD_PREFIX), "ABG01");                      // NAME-REG-PREFIX
  EXPECT_EQ(trimmed(lk().text(KEY_DATA_NAME)), "R@@@@C");
  EXPECT_EQ(lk().text(KEY_PART_COUNT), "0");
  EXPECT_TRUE(lk().blank(W_QUALIFY_OFF_SW));  // no "LN" record
}

TEST_F(AccessPrograms, KeyRecordLastOfItsGroupIsNotFound) {
  // A header with no record behind it has no field to name, so the key counts as not found
  // although its name matches.
  design.design('L', "CUSTF", "R1", 0, padded("CUSTKEY", 32) + "*");
  design.write(lk());
  lk().set(OPERAND_2_SAVE, "CUSTKEY");
  lk().set(KEY_NAME_FOUND_SW, "N");
  callProgram("VKSEX3");
  EXPECT_EQ(lk().text(KEY_NAME_FOUND_SW), "N");
}

TEST_F(AccessPrograms, NameModeFromTheLnRecord) {
  // All three objects go into one design file before the first call. YESNO shows that the whole
  // word must match, not just its start.
  for (auto [object, text, mode] : {std::tuple{"CUSTA", "Y", "X"}, std::tuple{"CUSTB", "YES", "X"},
                                    std::tuple{"CUSTC", "YESNO", " "}})
    design.design('L', object, "LN", 0, text);
  design.write(lk());
  for (auto [object, text, mode] : {std::tuple{"CUSTA", "Y", "X"}, std::tuple{"CUSTB", "YES", "X"},
                                    std::tuple{"CUSTC", "YESNO", " "}}) {
    lk().set(XNAME_PREFIX, object);
    callProgram("VKSEX3");
    EXPECT_EQ(lk().text(W_QUALIFY_OFF_SW), mode) << text;  // NAME-MODE-SW
  }
}

TEST_F(AccessPrograms, WorkRecordNamesTheKeyThroughTheSecondRegister) {
  design.design('L', "CUSTF", "R1", 0, padded("CUSTKEY", 32) + "*");
  design.design('L', "CUSTF", "R1", 1, "CUST-NUMBER");
  design.write(lk());
  lk().set(OPERAND_2_SAVE, "CUSTKEY");
  // With this switch on, the field name stands without the ABG01 prefix and the qualifier goes to
  // SECOND_NAME.
  lk().set(WSCPY_SW, "X");  // WORK-RECORD-SW
  lk().set(RECORD_QUALIFIER, "CUSTOMER-RECORD");
  callProgram("VKSEX3");
  EXPECT_EQ(trimmed(lk().text(RECORD_NAME)), "CUST-NUMBER");
  EXPECT_EQ(trimmed(lk().text(SECOND_NAME)), "CUSTOMER-RECORD");
  EXPECT_EQ(trimmed(lk().text(KEY_DATA_NAME)), "R@@@@D");
}

// --- VKSEX8A ---

TEST_F(AccessPrograms, KeywordPhraseOfTheEntrysCode) {
  const Field word = SUBSCRIPT_JOIN_AREA.part(61, 30);
  for (auto [code, phrase] : {std::pair{"FG", "FIND GENERIC"}, std::pair{"PJ", "PUT JOURNAL"},
                              std::pair{"FK", "INVALID"}, std::pair{"RY", "READY"}}) {
    // Fills all 30 characters, so a short phrase such as READY passes only if the rest of the
    // field is blanked.
    lk().set(word, "A LONGER EARLIER WORD, THIRTY ");
    // Entries are 193 bytes long and count from 1, so entry 3 starts 386 bytes in; CONTENTS_SUB
    // must name the same entry.
    lk().set(ACCESS_ENTRY.entry(3, 193).part(1, 2), code);
    lk().setNum(CONTENTS_SUB, 3);  // ACCESS-ENTRY-NUMBER
    EXPECT_EQ(callProgram("VKSEX8A"), 0);
    EXPECT_EQ(lk().text(word), padded(phrase, 30)) << code;
  }
}

// --- VKSEX9C ---

TEST_F(AccessPrograms, WhereClauseFromTheSelectionRecords) {
  // Each record holds a name in 32 columns, a two-character operator or the "* " header mark, then
  // the operand. IGNORED belongs to another statement and must not appear.
  design.design('L', "CUSTF", "SQ", 0, padded("OTHER-STMT", 32) + "* ");
  design.design('L', "CUSTF", "SQ", 1, padded("IGNORED", 32) + "EQ" + "X");
  design.design('L', "CUSTF", "SQ", 2, padded("CUST-STMT", 32) + "* ");
  design.design('L', "CUSTF", "SQ", 3, padded("CITY", 32) + "GE" + "'BERLIN'");
  // A connector has no name: "ND" becomes a line with AND alone.
  design.design('L', "CUSTF", "SQ", 4, padded("", 32) + "ND");
  // This operator is copied as it stands, while GE becomes >=. The unquoted operand becomes the
  // host variable :ABG01-CUST-NAME; the quoted 'BERLIN' stays a literal.
  design.design('L', "CUSTF", "SQ", 5, padded("NAME", 32) + "\xAA=" + "CUST-NAME");
  design.design('L', "CUSTF", "SQ", 6, padded("END", 32) + "* ");
  design.design('L', "CUSTF", "SQ", 7, padded("AFTER", 32) + "EQ" + "X");
  design.write(lk());
  // Starts at sequence 0, ahead of the wanted header at 2, so the program has to skip the first
  // statement.
  setDesignKey(lk(), JLGAD_KEY, 'L', "CUSTF", "SQ", 0);
  lk().set(JLGAD_START_SW, '1');
  lk().set(SQL_NAME_SAVE, "CUST-STMT");
  lk().set(LINE_AREA_CODE, "3");
  callProgram("VKSEX9C");
  // The caller's indentation must be the same after the call.
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  std::vector<std::string> texts;
  for (const std::string& t : source.texts(lk())) texts.push_back(std::string(trimLeft(t)));
  EXPECT_EQ(texts, (std::vector<std::string>{"WHERE", "CITY >=", "'BERLIN'", "AND", "NAME \xAA=",
                                             ":ABG01-CUST-NAME"}));
}

TEST_F(AccessPrograms, WhereClauseWithoutItsHeaderWritesNothing) {
  design.design('L', "CUSTF", "SQ", 0, padded("OTHER-STMT", 32) + "* ");
  // This condition follows the wrong header; not even a lone WHERE may be written for it.
  design.design('L', "CUSTF", "SQ", 1, padded("CITY", 32) + "EQ" + "X");
  design.write(lk());
  setDesignKey(lk(), JLGAD_KEY, 'L', "CUSTF", "SQ", 0);
  lk().set(JLGAD_START_SW, '1');
  lk().set(SQL_NAME_SAVE, "CUST-STMT");
  lk().set(LINE_AREA_CODE, "3");
  callProgram("VKSEX9C");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  EXPECT_TRUE(source.texts(lk()).empty());
}

}  // namespace
}  // namespace vrx::test
