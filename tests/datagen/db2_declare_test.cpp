// The DB2 table declaration that closes a table-view unit: creator, table
// name, object and DDL type, the explain table, and the column list with
// its SQL types and null clauses.
#include <fstream>

#include "platform/process/process.h"
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

class Db2DeclareTest : public DatagenTest {
 protected:
  Db2DeclareTest() { lk().set(CURRENT_ACCESS_CODE, "TV"); }
  // The table-view unit of the program prefix, its item lines under key
  // class "L".
  void table(const std::vector<std::string>& lines) {
    unitRecord("A2", 0, kPrefix, {"TV", "", "DB2", "ORDERS TABLE", 'L'});
    layout('L', kPrefix, lines);
  }
  // P00700 has no decimals and no null marker follows it, so the one column comes out as
  // DECIMAL(007) and NOT NULL.
  void defaultTable() { table({line("05", "ORDER-ROW"), line("10", "ORDER-NO", "P00700")}); }
  // A generated line's text (from column 7) for a text starting at
  // `column`.
  static std::string at(std::size_t column, std::string_view text) {
    // Generated texts start at column 7, so column 18 means 11 leading blanks. The column must be
    // 7 or more because the subtraction is unsigned.
    return std::string(column - 7, ' ') + std::string(text);
  }
  // A line of the column list: "(" or blank, the column name, the type or
  // null clause.
  static std::string column(char open, std::string_view name, std::string_view type) {
    // The parenthesis stands in column 20, the name in 21 to 38, and the type or null clause
    // starts in column 42 after three blanks.
    return std::string(
        trimRight(at(20, std::string(1, open) + padded(name, 18) + "   " + std::string(type))));
  }
  // The generated lines after the unit's own 01 line (a table view gets
  // it before its records).
  std::vector<std::string> generated() {
    // Only an exact match at the front is dropped, so a run whose first line differs keeps all its
    // lines.
    std::vector<std::string> texts = source.texts(lk());
    if (!texts.empty() && texts.front() == " 01  ABCDE.") texts.erase(texts.begin());
    return texts;
  }
  // The comment texts after the unit's heading.
  std::vector<std::string> comments() const {
    // Just the first heading is dropped, which fits runs of a single unit. Tests with several
    // units filter headings() by text instead.
    std::vector<std::string> all = headings();
    if (!all.empty()) all.erase(all.begin());
    return all;
  }
};

// Covers the three null clauses: no marker gives NOT NULL, *N leaves the clause empty so that only
// the comma stays, and *F gives NOT NULL WITH DEFAULT. A marker applies to the column before it.
// The last clause ends in the closing parenthesis instead of a comma. Hyphens in names become
// underscores, and the 05 group without a picture is no column.
TEST_F(Db2DeclareTest, ColumnListWithTypesAndNullClauses) {
  table({line("05", "ORDER-ROW"), line("10", "ORDER-NO", "P00700"), line("10", "ORDER-DATE", "YRMMDD"),
         line("*N"), line("10", "AMOUNT", "P00702"), line("*F")});
  runVkr8();
  EXPECT_EQ(comments(), (std::vector<std::string>{"ABCDE TABLE DECLARE", "TARVO SQL DDL TYPE = CREATE"}));
  EXPECT_EQ(generated(),
            (std::vector<std::string>{at(18, "EXEC SQL"), at(20, "DECLARE ABCDE_TBL TABLE"),
                                      column('(', "ORDER_NO", "DECIMAL(007)"), column(' ', "", "NOT NULL,"),
                                      column(' ', "ORDER_DATE", "DATE"), column(' ', "", ","),
                                      column(' ', "AMOUNT", "DECIMAL(007,02)"),
                                      column(' ', "", "NOT NULL WITH DEFAULT)"), at(18, "END-EXEC.")}));
  EXPECT_EQ(lk().text(FD_TEXT_SUPPRESS_SW), " ");
  // A table entry is 35 characters: five for the unit prefix, then 30 for the table name, here
  // ABCDE followed by ABCDE_TBL.
  EXPECT_EQ(trimRight(lk().text(TV_TABLE.part(1, 35))), "ABCDEABCDE_TBL");
}

TEST_F(Db2DeclareTest, SqlTypesOfColumns) {
  struct Case {
    std::string picture, type;
  };
  // A picture code is a kind character, three digits of length and, for decimals, two more digits:
  // N00502 gives DECIMAL(005,02). Zero decimals are left out, as 900300 shows. For B and C the
  // length chooses the type: B004 is SMALLINT, B009 INTEGER.
  const std::vector<Case> cases{
      {"HHMMSS", "TIME"},
      {"HHMM", "TIME"},
      {"TSTAMP", "TIMESTAMP"},
      {"C001", "FLOAT(4)"},
      {"C008", "FLOAT"},
      {"G010", "GRAPHIC(010)"},
      {"H020", "VARGRAPHIC(020)"},
      {"B004", "SMALLINT"},
      {"B009", "INTEGER"},
      {"K005", "INTEGER"},
      {"N00502", "DECIMAL(005,02)"},
      {"900300", "DECIMAL(003)"},
      {"V120", "VARCHAR(120)"},
      {"X010", "CHAR(010)"},
  };
  std::vector<std::string> lines{line("05", "ROW")};
  for (std::size_t i = 0; i < cases.size(); ++i)
    lines.push_back(line("10", "COL-" + std::to_string(i), cases[i].picture));
  table(lines);
  runVkr8();
  std::vector<std::string> types;
  // COL_ picks the rows that name a column and passes over the null-clause rows between them. The
  // type starts 35 characters in: 13 blanks up to column 20, then parenthesis, name and gap, 22
  // together.
  for (const std::string& t : generated())
    if (t.find("COL_") != std::string::npos) types.push_back(std::string(trim(t.substr(13 + 22))));
  // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(types.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(types[i], cases[i].type) << cases[i].picture;
}

TEST_F(Db2DeclareTest, DanishProgramsWriteABlankAfterTheDecimalComma) {
  lk().set(LANGUAGE_WORD, "DANISH");
  table({line("05", "ROW"), line("10", "AMOUNT", "P00702")});
  runVkr8();
  const std::vector<std::string> texts = generated();
  ASSERT_GE(texts.size(), 3u);
  // Index 2 is the first column row, after EXEC SQL and the DECLARE line.
  EXPECT_EQ(texts[2], column('(', "AMOUNT", "DECIMAL(007, 02)"));
}

TEST_F(Db2DeclareTest, ProgramsWithAB5RecordWriteABlankAfterTheDecimalComma) {
  // The B5 record belongs to the program, under class M, and brings the blank without any language
  // word being set.
  design.design('M', kProgram, "B5", 0, "Y");
  table({line("05", "ROW"), line("10", "AMOUNT", "P00702")});
  runVkr8();
  const std::vector<std::string> texts = generated();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[2], column('(', "AMOUNT", "DECIMAL(007, 02)"));
}

// ORDER-NO takes the name from its 67 line, and of *F and *N the later one counts, leaving a bare
// comma. FILLER, the item without a picture and the one with an OCCURS clause are left out. LATE
// is a column although it stands at level 05, so the level does not decide.
TEST_F(Db2DeclareTest, MarkersRenameAndTheLastNullMarkerWins) {
  table({line("05", "ROW"), line("10", "ORDER-NO", "P00700"), line("67", "ORDER-NUMBER"), line("*F"),
         line("PI"), line("*N"), line("10", "FILLER", "X005"), line("10", "GROUP-ITEM"),
         line("10", "TAB", "X005", "        OC00003"), line("05", "LATE", "X002")});
  runVkr8();
  const std::vector<std::string> texts = generated();
  // Cuts off EXEC SQL and DECLARE in front and END-EXEC behind, leaving the column rows.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end() - 1),
            (std::vector<std::string>{column('(', "ORDER_NUMBER", "DECIMAL(007)"), column(' ', "", ","),
                                      column(' ', "LATE", "CHAR(002)"), column(' ', "", "NOT NULL)")}));
}

// The closing parenthesis is part of the last column's null clause, so with FILLER as the only
// item none is written.
TEST_F(Db2DeclareTest, UnitWithoutColumnsGetsTheOpeningParenthesisAlone) {
  table({line("05", "ROW"), line("10", "FILLER", "X005")});
  runVkr8();
  const std::vector<std::string> texts = generated();
  EXPECT_EQ(texts, (std::vector<std::string>{at(18, "EXEC SQL"), at(20, "DECLARE ABCDE_TBL TABLE"),
                                             at(20, "("), at(18, "END-EXEC.")}));
}

TEST_F(Db2DeclareTest, CreatorObjectTypeAndTableName) {
  struct Case {
    std::string unit, t1, r2, r3;
    std::vector<std::string> comments;
    std::string declare;
  };
  // T1 holds the creator and R2 the object word, both optional; the table name in R2 starts at
  // position 33. An unknown object word falls back to TABLE and an unknown DDL type to CREATE. For
  // UNIT2 the creator and its point take 10 of the 30 characters, so 20 of the name remain.
  const std::vector<Case> cases{
      {"UNIT0",
       "",
       "",
       "",
       {"UNIT0 TABLE DECLARE", "TARVO SQL DDL TYPE = CREATE"},
       "DECLARE UNIT0_TBL TABLE"},
      {"UNIT1",
       "PROD",
       "",
       "ALTER",
       {"UNIT1 TABLE DECLARE", "TARVO SQL DDL TYPE = ALTER"},
       "DECLARE PROD.UNIT1_TBL TABLE"},
      // Creator and name are cut at 30 characters together.
      {"UNIT2",
       "CREATOR99",
       "TABLE" + std::string(27, ' ') + "T234567890123456789012345",
       "",
       {"UNIT2 TABLE DECLARE", "TARVO SQL DDL TYPE = CREATE"},
       "DECLARE CREATOR99.T2345678901234567890 TABLE"},
      {"UNIT3",
       "",
       "VIEW " + std::string(27, ' ') + "ORDER-LINES",
       "OTHER",
       {"UNIT3 VIEW  DECLARE", "TARVO SQL DDL TYPE = CREATE"},
       "DECLARE ORDER_LINES TABLE"},
      {"UNIT4",
       "",
       "SOMETH",
       "",
       {"UNIT4 TABLE DECLARE", "TARVO SQL DDL TYPE = CREATE"},
       "DECLARE UNIT4_TBL TABLE"},
      // The table-view table holds five units: the sixth unit's name
      // replaces the fifth's.
      {"UNIT5",
       "",
       "",
       "",
       {"UNIT5 TABLE DECLARE", "TARVO SQL DDL TYPE = CREATE"},
       "DECLARE UNIT5_TBL TABLE"},
  };
  // Each unit is the program prefix while it is worked.
  auto resolve = after_["VKRGX"];
  // The earlier hook is captured by value; a reference to the map entry would make the new hook
  // call itself without end.
  after_["VKRGX"] = [resolve](const GenLinkage& l) {
    resolve(l);
    l.set(PROGRAM_PREFIX, l.text(JLJAB_RECORD_DATA).substr(0, 5));
  };
  long long seq = 0;
  for (const Case& c : cases) {
    unitRecord("A2", seq++, c.unit, {"TV", "", "DB2", "TABLE", 'L'});
    layout('L', c.unit, {line("05", "ROW"), line("10", "COL", "X001")});
    // Empty fields write no record at all, so these cases test the defaults for a missing record.
    if (!c.t1.empty()) design.design('L', c.unit, "T1", 0, std::string(32, ' ') + c.t1);
    if (!c.r2.empty()) design.design('L', c.unit, "R2", 0, c.r2);
    if (!c.r3.empty()) design.design('L', c.unit, "R3", 0, c.r3);
  }
  runVkr8();
  std::vector<std::string> comments, declares, expectedComments, expectedDeclares;
  for (const std::string& h : headings())
    if (h.find("DECLARE") != std::string::npos || h.find("DDL TYPE") != std::string::npos)
      comments.push_back(h);
  for (const std::string& t : generated())
    if (t.find("DECLARE") != std::string::npos) declares.push_back(t);
  for (const Case& c : cases) {
    expectedComments.insert(expectedComments.end(), c.comments.begin(), c.comments.end());
    expectedDeclares.push_back(at(20, c.declare));
  }
  EXPECT_EQ(comments, expectedComments);
  EXPECT_EQ(declares, expectedDeclares);
  EXPECT_EQ(lk().text(TV_TABLE_COUNT), "05");
  std::vector<std::string> entries;
  for (uint32_t n = 1; n <= 5; ++n)
    entries.push_back(std::string(trimRight(lk().text(TV_TABLE.entry(n, 35)))));
  // The fifth entry keeps the prefix UNIT4 while its table name is now UNIT5_TBL: only the name
  // part is overwritten once the table is full.
  EXPECT_EQ(entries, (std::vector<std::string>{"UNIT0UNIT0_TBL", "UNIT1PROD.UNIT1_TBL",
                                               "UNIT2CREATOR99.T2345678901234567890", "UNIT3ORDER_LINES",
                                               "UNIT4UNIT5_TBL"}));
}

// A table unit whose layout stands under class "G" (the unit start takes
// the first class that holds one): its name, creator, DDL type and columns
// are read there, not under "L" alone.
TEST_F(Db2DeclareTest, UnitUnderAnotherKeyClassTakesItsLinesFromThere) {
  // Key kind 'G' here and class 'G' on the records below have to agree.
  unitRecord("A2", 0, kPrefix, {"TV", "", "DB2", "ORDERS TABLE", 'G'});
  layout('G', kPrefix, {line("05", "ORDER-ROW"), line("10", "ORDER-NO", "P00700")});
  design.design('G', kPrefix, "T1", 0, std::string(32, ' ') + "PROD");
  design.design('G', kPrefix, "R2", 0, "TABLE" + std::string(27, ' ') + "ORDERS");
  design.design('G', kPrefix, "R3", 0, "ALTER");
  runVkr8();
  EXPECT_EQ(comments(), (std::vector<std::string>{"ABCDE TABLE DECLARE", "TARVO SQL DDL TYPE = ALTER"}));
  EXPECT_EQ(generated(), (std::vector<std::string>{at(18, "EXEC SQL"), at(20, "DECLARE PROD.ORDERS TABLE"),
                                                   column('(', "ORDER_NO", "DECIMAL(007)"),
                                                   column(' ', "", "NOT NULL)"), at(18, "END-EXEC.")}));
}

TEST_F(Db2DeclareTest, ProgramCreatorWhenTheUnitHasNone) {
  defaultTable();
  // This T1 stands under the program's class M, and the unit has none under L, so the creator
  // OWNER comes from the program.
  design.design('M', kProgram, "T1", 0, std::string(32, ' ') + "OWNER");
  runVkr8();
  const std::vector<std::string> texts = generated();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1], at(20, "DECLARE OWNER.ABCDE_TBL TABLE"));
}

// DROP still reaches the DDL type comment, but no EXEC SQL block is written.
TEST_F(Db2DeclareTest, DropGivesTheCommentsOnly) {
  defaultTable();
  design.design('L', kPrefix, "R3", 0, "DROP");
  runVkr8();
  EXPECT_EQ(comments(), (std::vector<std::string>{"ABCDE TABLE DECLARE", "TARVO SQL DDL TYPE = DROP"}));
  EXPECT_TRUE(generated().empty());
}

TEST_F(Db2DeclareTest, AdhocUnitDeclaresNothingOfItsOwn) {
  defaultTable();
  design.design('L', kPrefix, "R2", 0, "ADHOC");
  runVkr8();
  EXPECT_TRUE(comments().empty());
  EXPECT_TRUE(generated().empty());
  // The suppress switch must be blank again even when the unit declares nothing, just as after a
  // normal declaration.
  EXPECT_EQ(lk().text(FD_TEXT_SUPPRESS_SW), " ");
}

TEST_F(Db2DeclareTest, AdhocUnitsDeclareTheTablesTheyListOnce) {
  auto resolve = after_["VKRGX"];
  after_["VKRGX"] = [resolve](const GenLinkage& l) {
    resolve(l);
    l.set(PROGRAM_PREFIX, l.text(JLJAB_RECORD_DATA).substr(0, 5));
  };
  long long seq = 0;
  for (std::string unit : {"ADHC1", "ADHC2", "PLAIN"}) {
    unitRecord("A2", seq++, unit, {"TV", "", "DB2", "TABLE", 'L'});
    layout('L', unit, {line("05", "ROW"), line("10", "COL", "X001")});
  }
  design.design('L', "ADHC1", "R2", 0, "ADHOC");
  design.design('L', "ADHC2", "R2", 0, "ADHOC");
  // PLAIN lists tables too, but is no ad hoc unit.
  design.design('L', "PLAIN", "R2", 0, "TABLE");
  design.design('L', "PLAIN", "R5", 0, "TABP1");
  // MOD01 is one of the module's own tables.
  design.design('M', kProgram, "C2", 0, "MOD01");
  // TAB02 is in both lists and is declared only for ADHC1. MOD01 is skipped because of its C2
  // record, which leaves TAB01, TAB02 and TAB03.
  const std::vector<std::string> first{"TAB01", "MOD01", "TAB02"}, second{"TAB02", "TAB03"};
  for (std::size_t i = 0; i < first.size(); ++i)
    design.design('L', "ADHC1", "R5", static_cast<long long>(i), first[i]);
  for (std::size_t i = 0; i < second.size(); ++i)
    design.design('L', "ADHC2", "R5", static_cast<long long>(i), second[i]);
  runVkr8();
  std::vector<std::string> declared;
  for (const std::string& h : headings())
    if (h.find(" DECLARE") != std::string::npos) declared.push_back(h);
  EXPECT_EQ(declared, (std::vector<std::string>{"TAB01 TABLE DECLARE", "TAB02 TABLE DECLARE",
                                                "TAB03 TABLE DECLARE", "PLAIN TABLE DECLARE"}));
}

TEST_F(Db2DeclareTest, ExplainTableComesFirst) {
  lk().set(EXPLAIN_OPTION, "EXPLAIN");
  defaultTable();
  design.design('L', kPrefix, "T1", 0, std::string(32, ' ') + "PROD");
  runVkr8();
  EXPECT_EQ(comments(), (std::vector<std::string>{"TARVO EXPLAIN TABLE DECLARE", "ABCDE TABLE DECLARE",
                                                  "TARVO SQL DDL TYPE = CREATE"}));
  const std::vector<Call> members = callsOf("VKX7");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].trimmed(MEMBER_ID), "XP646");
  EXPECT_EQ(members[0].text(TV_SW_1), "Y");
  // The creator from the unit's T1 record also qualifies the explain table.
  EXPECT_EQ(members[0].trimmed(TEMPLATE_LINE), "CREATE TABLE PROD.PLAN_TABLE");
  const std::vector<std::string> texts = generated();
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{at(18, "EXEC SQL"), at(20, "DECLARE PROD.PLAN_TABLE TABLE"),
                                      at(18, "END-EXEC."), at(18, "EXEC SQL")}));
}

TEST_F(Db2DeclareTest, DeclarationPassesCobc) {
  for (const char* name : {"VKT5", "VKT4A", "VKT1A"}) useReal(name);
  lk().set(J_FAMILY_PREFIX, "ABJDE");
  table({line("05", "ORDER-ROW"), line("10", "ORDER-NO", "P00700"), line("10", "ORDER-DATE", "YRMMDD"),
         line("*N"), line("10", "NOTE", "V120"), line("10", "AMOUNT", "P00702"), line("*F")});
  runVkr8();
  const std::vector<std::string> texts = generated();
  ASSERT_FALSE(texts.empty());
  // cobc checks the data items; the embedded SQL is the precompiler's, so
  // the EXEC SQL statement goes into the check as comment lines.
  const std::string path = dir.file("DECL.CBL");
  std::string listing;
  {
    // The inner block closes the stream, so the file is complete on disk before cobc reads it.
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. DECL.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n";
    // The flag is set before a line is written and cleared after it, so the EXEC SQL and END-EXEC
    // lines become comments too. The asterisk lands in column 7; other lines get six blanks, which
    // puts their text back in its own column.
    bool sql = false;
    for (const std::string& t : texts) {
      if (t.find("EXEC SQL") != std::string::npos) sql = true;
      out << (sql ? "      *" : "      ") << t << "\n";
      if (t.find("END-EXEC") != std::string::npos) sql = false;
      listing += t + "\n";
    }
    out << "       PROCEDURE DIVISION.\n           GOBACK.\n";
  }
  // The SQL rows spell the name with underscores, so this hyphenated name can only come from the
  // data items. It proves that cobc has more than comment lines to check.
  EXPECT_NE(listing.find("ORDER-DATE-FULL"), std::string::npos) << listing;
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << listing;
}

}  // namespace
}  // namespace vrx::test
