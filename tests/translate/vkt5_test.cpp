// VKT5: one data description entry per call, its clauses each on a line of
// their own, and the scopes that span items.
#include <fstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Drives VKT5 one item at a time and compares the COBOL data description lines it writes with the
// expected text. Tests put options into the linkage, call item() and then read what has been
// written so far, so line numbers run on across the calls of a test. Scopes, names by level, the
// running length and options not yet used up also live on between calls, which makes the order of
// the item() calls part of what is tested.
class DataDescription : public GeneratorTest {
 protected:
  DataDescription() { lk().setNum(ITEM_LENGTH, 0); }  // RECORD-LENGTH, cleared by the caller
  struct Item {
    std::string_view level, name, cls, value = {}, prefix = "CUSTM";
  };
  // Sets all five fields on every call, so an omitted value or prefix goes over as its default and
  // not as the last item's. Other options, such as POSITION_CODE or FIELD_I_OCCURS, must be in the
  // linkage before this call.
  void item(const Item& i) {
    lk().set(ITEM_LEVEL, i.level);
    lk().set(FLD_VALUE, i.name);
    lk().set(FIELD_CLASS_WORD, i.cls);
    lk().set(W_TEST_NAME, i.prefix);
    lk().set(ITEM_VALUE, i.value);
    callProgram("VKT5");
  }
  // The generated lines from column 8, blanks at their ends off.
  Lines lines() {
    Lines out;
    for (const std::string& line : source())
      out.push_back(std::string(trimRight(std::string_view(line).substr(7))));
    return out;
  }
  // Column (1-based) of `word` in generated line n (0-based).
  std::size_t column(std::size_t n, std::string_view word) {
    const auto p = source().at(n).find(word);
    return p == std::string::npos ? 0 : p + 1;
  }
};

TEST_F(DataDescription, NumericItemGetsItsAlphanumericView) {
  // N00702 is class N with 007 integer digits and 02 decimals, hence PIC 9(7)V9(2). The item moves
  // down from level 05 to 06 to make room for the "-X" group above it.
  item({"05", "AMOUNT", "N00702"});
  ASSERT_EQ(lines(), (Lines{"    05 CUSTM-AMOUNT-X.",
                            "    06 CUSTM-AMOUNT                            PIC 9(7)V9(2)."}));
  EXPECT_EQ(column(0, "05"), 12u);
  EXPECT_EQ(column(0, "CUSTM"), 15u);
  EXPECT_EQ(column(1, "PIC"), 55u);
  EXPECT_EQ(lk().text(NAME_BY_LEVEL.entry(5, 30)), padded("CUSTM-AMOUNT-X", 30));
  EXPECT_EQ(lk().text(NAME_BY_LEVEL.entry(6, 30)), padded("CUSTM-AMOUNT", 30));
  EXPECT_EQ(lk().text(ITEM_LEVEL), "05");  // put back after the entry
}

TEST_F(DataDescription, PicturesLevelsAndUsages) {
  struct Case {
    std::string_view level, name, cls, line;
  };
  // For class X all the digits are the length, whether three (080) or five (01500). For class 9
  // the last two of five digits are decimals, so 900004 has no integer digits and becomes SV9(4).
  const Case cases[] = {
      {"01", "RECORD", "", "01  CUSTM-RECORD."},
      {"05", "TEXT", "X01500", "    05 CUSTM-TEXT                              PIC X(1500)."},
      {"05", "TEXT", "X080", "    05 CUSTM-TEXT                              PIC X(80)."},
      {"05", "TEXT", "X999", "    05 CUSTM-TEXT                              PIC X(999)."},
      {"10", "RATE", "900004", "       10 CUSTM-RATE                           PIC SV9(4)."},
      {"15", "RATE", "X010", "          15 CUSTM-RATE                        PIC X(10)."},
      {"20", "RATE", "A010", "             20 CUSTM-RATE                     PIC A(10)."},
      {"05", "KANJI", "G010", "    05 CUSTM-KANJI                             PIC G(10)"},
      {"05", "PTR", "O", "    05 CUSTM-PTR"},
  };
  lk().set(NO_ALTERNATE_VIEW_SW, 'N');
  for (const Case& c : cases) {
    item({c.level, c.name, c.cls});
  }
  const Lines got = lines();
  // Seven cases give one line and the last two give two, 7 + 2 * 2 = 11. Cases 0 to 7 therefore
  // match got by index, and the pointer's lines are 9 and 10.
  ASSERT_EQ(got.size(), 11u) << ::testing::PrintToString(got);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(got[i], std::string(cases[i].line)) << i;
  EXPECT_EQ(trim(got[8]), "DISPLAY-1.");
  EXPECT_EQ(got[9], cases[8].line);
  EXPECT_EQ(trim(got[10]), "USAGE POINTER.");
}

TEST_F(DataDescription, UsageOfTheHostTargets) {
  struct Case {
    std::string_view system, cls, usage;
  };
  const Case cases[] = {
      {"OS.", "P00702", "COMPUTATIONAL-3."},
      {"", "Q005", "COMPUTATIONAL-3."},
      {"OS/2.", "P00702", "COMP-2."},
      {"OS.", "B004", "COMPUTATIONAL."},
      {"OS.", "5004", "COMP-5."},
      {"OS.", "S004", "COMP SYNC."},
      {"OS.", "C001", "COMPUTATIONAL-1."},
      {"OS.", "C002", "COMPUTATIONAL-2."},
      {"OS.", "I", "USAGE INDEX."},
  };
  for (const Case& c : cases) {
    lk().set(SYSTEM_OPTION, c.system);
    item({"05", "ITEM", c.cls});
  }
  const Lines got = lines();
  ASSERT_EQ(got.size(), 2 * std::size(cases));
  // An entry takes two lines here with the usage on the second, so case i has it at 2 * i + 1.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(trim(got[2 * i + 1]), cases[i].usage) << i;
  EXPECT_EQ(got[0], "    05 CUSTM-ITEM                              PIC S9(7)V9(2)");
}

TEST_F(DataDescription, ValuesByTheirLength) {
  // The quotes count towards the length. 9 characters fit behind VALUE, 25 go on their own line
  // from column 20, 55 from column 12, and 66 exceed the 61 columns from 12 to 72 and are split.
  const std::string medium = "'" + std::string(23, 'M') + "'";   // 25 characters
  const std::string longer = "'" + std::string(53, 'L') + "'";   // 55
  const std::string longest = "'" + std::string(64, 'Z') + "'";  // 66
  item({"05", "A", "X009", "'1234567'"});
  item({"05", "B", "X023", medium});
  item({"05", "C", "X053", longer});
  item({"05", "D", "X064", longest});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 12u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[1], "                                    VALUE     '1234567'.");
  EXPECT_EQ(column(1, "VALUE"), 44u);
  EXPECT_EQ(trim(got[3]), "VALUE");
  EXPECT_EQ(got[4], "            " + medium + ".");
  EXPECT_EQ(column(4, "'"), 20u);
  EXPECT_EQ(trim(got[6]), "VALUE");
  EXPECT_EQ(got[7], "    " + longer + ".");
  EXPECT_EQ(column(7, "'"), 12u);
  // The value fills columns 12-72; the rest goes on after a quotation mark
  // on a continuation line, nothing of it lost.
  EXPECT_EQ(source()[10].substr(11), longest.substr(0, 61));
  // Index 6 is column 7, where fixed-format COBOL expects the hyphen of a continued literal. Five
  // of the 66 characters are left for this line.
  EXPECT_EQ(source()[11][6], '-');
  EXPECT_EQ(trim(std::string_view(source()[11]).substr(7)), "'" + longest.substr(61) + ".");
}

TEST_F(DataDescription, SignedValuesAndDefaults) {
  item({"05", "COUNT", "B00400", "5"});
  item({"05", "TOTAL", "9005", "12"});
  // From here an item without a value gets one by its class: SPACE for X, ZERO for S.
  lk().set(DEPENDING_NAME_SW, 'X');  // DEFAULT-VALUE-SWITCH
  item({"05", "NAME", "X010"});
  item({"05", "QTY", "S004"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 11u) << ::testing::PrintToString(got);
  EXPECT_EQ(trim(got[1]), "VALUE     +5");
  EXPECT_EQ(trim(got[5]), "VALUE     +12.");
  EXPECT_EQ(trim(got[7]), "VALUE     SPACE.");
  EXPECT_EQ(trim(got[9]), "VALUE     ZERO");
}

TEST_F(DataDescription, SuffixScopeOfAGroup) {
  // A blank and a letter as the class word give no picture but a suffix for the names below the
  // group. FILLER stays as it is, and the next 05 item ends the scope.
  item({"05", "GROUP", " A"});
  item({"10", "NAME", "X010"});
  item({"10", "FILLER", "X002"});
  item({"05", "OTHER", "X001"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], "    05 CUSTM-GROUP.");
  EXPECT_EQ(got[1], "       10 CUSTM-NAME-A                         PIC X(10).");
  EXPECT_EQ(got[2], "       10 FILLER                               PIC X(2).");
  EXPECT_EQ(got[3], "    05 CUSTM-OTHER                             PIC X(1).");
}

TEST_F(DataDescription, RedefinitionNamesTheItemBefore) {
  item({"05", "FIRST", "X010"});
  lk().set(POSITION_CODE, "RO");  // ITEM-CLAUSE
  item({"05", "SECOND", "X010"});
  // THIRD still names FIRST although SECOND came in between: SECOND is itself a redefinition, so
  // the name must outlast its entry.
  lk().set(POSITION_CODE, "RE");
  item({"05", "THIRD", "N010"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 6u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[1], "    05 CUSTM-SECOND REDEFINES");
  EXPECT_EQ(trim(got[2]), "CUSTM-FIRST                             PIC X(10).");
  EXPECT_EQ(column(2, "CUSTM"), 15u);
  // A numeric item: its "-X" group redefines, the item lies under it.
  EXPECT_EQ(got[3], "    05 CUSTM-THIRD-X REDEFINES");
  EXPECT_EQ(trim(got[4]), "CUSTM-FIRST.");
  EXPECT_EQ(got[5], "    06 CUSTM-THIRD                             PIC 9(10).");
  EXPECT_TRUE(lk().blank(POSITION_CODE));
}

TEST_F(DataDescription, ConditionNamesAndTheSkip) {
  item({"05", "STATE", "X001"});
  item({"88", "OPEN", "", "'O'"});
  // The switch holds for one call: SKIPPED writes nothing and the switch is blank again. CLOSED is
  // then written, but under "8C" its entry stays open, without a period after the value.
  lk().set(EDIT_COMPANION_SW, 'X');  // SKIP-CONDITION-SWITCH
  item({"88", "SKIPPED", "", "'S'"});
  EXPECT_TRUE(lk().blank(EDIT_COMPANION_SW));
  lk().set(POSITION_CODE, "8C");
  item({"88", "CLOSED", "", "'C'"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 5u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[1], "    88 CUSTM-OPEN");
  EXPECT_EQ(trim(got[2]), "VALUE     'O'.");
  EXPECT_EQ(got[3], "    88 CUSTM-CLOSED");
  EXPECT_EQ(trim(got[4]), "VALUE     'C'");
}

TEST_F(DataDescription, OccursIndexedByAndDependingOn) {
  // Index names go in without a prefix and come out as CUSTM-IX1 and CUSTM-IX2, whereas the
  // DEPENDING ON name further down is given with its prefix and written unchanged.
  lk().set(INDEXED_BY_NAMES.entry(1, 30), "IX1");
  lk().set(INDEXED_BY_NAMES.entry(2, 30), "IX2");
  lk().set(FIELD_I_OCCURS, "00012");
  item({"05", "TABLE", ""});
  EXPECT_TRUE(lk().blank(INDEXED_BY_NAMES.entry(1, 30)));
  item({"10", "ENTRY", "X005", "'NO'"});  // no VALUE inside the OCCURS scope
  lk().set(FIELD_I_OCCURS, "00050");
  lk().set(W_QUALIFY_NAME, "CUSTM-COUNT");  // DEPENDING-ON-NAME
  item({"05", "LINE", "X010"});
  EXPECT_TRUE(lk().blank(W_QUALIFY_NAME));
  lk().set(FIELD_I_OCCURS, "00050");
  // Without a minimum the range starts at 1, as in the LINE item before; this one makes it 2 TO
  // 00050.
  lk().set(OCCURS_MINIMUM, "2");
  lk().set(W_QUALIFY_NAME, "CUSTM-COUNT");
  item({"05", "LINE", "X010"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 14u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0], "    05 CUSTM-TABLE");
  EXPECT_EQ(trim(got[1]), "OCCURS    00012");
  EXPECT_EQ(trim(got[2]), "INDEXED BY");
  EXPECT_EQ(trim(got[3]), "CUSTM-IX1");
  EXPECT_EQ(trim(got[4]), "CUSTM-IX2.");
  EXPECT_EQ(got[5], "       10 CUSTM-ENTRY                          PIC X(5).");
  EXPECT_EQ(trim(got[7]), "OCCURS 1 TO  00050");
  EXPECT_EQ(trim(got[8]), "DEPENDING ON");
  EXPECT_EQ(trim(got[9]), "CUSTM-COUNT.");
  EXPECT_EQ(trim(got[11]), "OCCURS 2 TO 00050");
  EXPECT_EQ(trim(got[13]), "CUSTM-COUNT.");
}

TEST_F(DataDescription, DependingOnOfAGroupEndsWithIt) {
  lk().set(FIELD_I_OCCURS, "00010");
  lk().set(W_QUALIFY_NAME, "CUSTM-COUNT");
  item({"05", "LINES", ""});
  item({"10", "LINE", "X010"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 5u) << ::testing::PrintToString(got);
  EXPECT_EQ(trim(got[3]), "CUSTM-COUNT.");
  EXPECT_EQ(got[4], "       10 CUSTM-LINE                           PIC X(10).");
}

TEST_F(DataDescription, HeldOptionsStayPending) {
  lk().set(SIGN_OPTION, "SLS");
  // While the hold is on, AMOUNT is written without a sign clause and SIGN_OPTION keeps its SLS.
  // Once the hold is cleared, the next AMOUNT gets the clause.
  lk().set(OPTION_HOLD_SW, 'X');
  item({"05", "AMOUNT", "9005"});
  EXPECT_EQ(lk().text(SIGN_OPTION), "SLS ");
  lk().clear(OPTION_HOLD_SW);
  item({"05", "AMOUNT", "9005"});
  lk().set(JUSTIFY_BLANK_OPTION, "JR");
  item({"05", "NAME", "X005"});
  const Lines got = lines();
  ASSERT_EQ(got.size(), 7u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[1].substr(got[1].find("PIC")), "PIC S9(5).");
  EXPECT_EQ(got[3].substr(got[3].find("PIC")), "PIC S9(5)");
  EXPECT_EQ(trim(got[4]), "SIGN IS LEADING SEPARATE.");
  EXPECT_EQ(trim(got[6]), "JUSTIFIED RIGHT.");
  EXPECT_TRUE(lk().blank(SIGN_OPTION));
  EXPECT_TRUE(lk().blank(JUSTIFY_BLANK_OPTION));
}

TEST_F(DataDescription, RecordLengthCountsStorageBytes) {
  lk().set(VERB_COUNT_SW, 'T');  // STATISTICS-OPTION
  lk().set(NO_ALTERNATE_VIEW_SW, 'N');
  item({"05", "A", "X01500"});  // the length the picture shows
  item({"05", "B", "P00702"});  // 9 digits packed: 5 bytes
  item({"05", "C", "B004"});    // binary under 5 digits: 2
  item({"05", "D", "G010"});    // double-byte: 20
  // Nothing resets the sum between the calls, so it grows from the constructor's 0 to 1527. Nine
  // packed digits and a sign make ten half bytes, hence 5.
  EXPECT_EQ(lk().num(ITEM_LENGTH), 1500 + 5 + 2 + 20);
}

// The entries of one layout make valid COBOL working storage.
TEST_F(DataDescription, LayoutPassesTheChecker) {
  item({"01", "RECORD", ""});
  item({"05", "AMOUNT", "N00702", "12.5"});
  item({"05", "NAME", "X030", "SPACES"});
  item({"05", "STATE", "X001", "'O'"});
  item({"88", "OPEN", "", "'O'"});
  lk().set(POSITION_CODE, "RO");
  item({"05", "CODES", "X001"});
  lk().set(FIELD_I_OCCURS, "00012");
  lk().set(INDEXED_BY_NAMES.entry(1, 30), "IX");
  item({"05", "TABLE", ""});
  item({"10", "ENTRY", "X005"});
  item({"05", "COUNT", "B00400", "0"});
  item({"05", "TOTAL", "P00902", "ZERO"});
  item({"05", "TEXT", "X080", "'A MEDIUM LONG VALUE TEXT'"});
  item({"05", "LONGEST", "X070", "'" + std::string(64, 'L') + "'"});
  lk().set(SIGN_OPTION, "STS");
  item({"05", "SIGNED", "9005"});
  lk().set(FIELD_I_OCCURS, "00020");
  // This is the COUNT item above under its generated name. The table comes last in the record
  // because standard COBOL allows only subordinate items after a DEPENDING ON table.
  lk().set(W_QUALIFY_NAME, "CUSTM-COUNT");
  item({"05", "LINE", "X010"});
  const std::string path = dir.file("CHECK.CBL");
  {
    // The inner block closes the stream, so the text is on file before cobc opens it. The lines
    // are written whole and not through lines(), since fixed format needs columns 1 to 7.
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n";
    for (const std::string& line : source()) out << line << "\n";
    out << "       PROCEDURE DIVISION.\n           GOBACK.\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(lines());
}

// This dialect with the type word BOOLEAN gives the whole entry on one line: the level is 01
// although 05 was passed, the name takes WNAME_PREFIX instead of CUSTM, and X001 leads to COMP-1
// and no picture.
TEST_F(DataDescription, BooleanEntryOfMbpCobol) {
  lk().set(DIALECT_OPTION, "MBP-COBOL.");
  lk().set(PICTURE_CODE_WORK, "BOOLEAN");  // the item's type word
  lk().set(WNAME_PREFIX, "ABWXY");
  item({"05", "DONE", "X001", "0"});
  EXPECT_EQ(texts(), Lines{"01  ABWXY-DONE VALUE 0 COMP-1."});
  EXPECT_EQ(firstColumn(source()[0]), 8u);
}

TEST_F(DataDescription, EjectAndLevelsThatWriteNothing) {
  // Must exist before the EJ item, as it counts the calls to VKT1C. EJ leads to one such call and
  // no line, and levels 67 and A5 add no line either.
  StandIn eject("VKT1C");
  item({"EJ", "", ""});
  EXPECT_EQ(eject.calls, 1);
  item({"67", "NAME", "X001"});
  item({"A5", "NAME", "X001"});
  EXPECT_TRUE(source().empty());
}

}  // namespace
}  // namespace vrx::test
