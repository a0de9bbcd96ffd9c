// Where-used entries of data definitions, table definitions and
// old-format coded lines.
#include "tests/document/xref_fixture.h"

namespace vrx::document::test {
namespace {

using Entries = std::vector<std::string>;

class Definitions : public ScanFixture {};

// Each case is one object whose only line below its header is found in p.definitions by its text,
// so the number of filed entries shows the outcome directly. FILLER and a blank name are left out,
// but FILLER is compared whole: FILLER-A is filed. Level 10 is left out only for kind G; the same
// SCREEN-FIELD under kind M gives one entry.
TEST_F(Definitions, WhichDefinitionsAreFiled) {
  struct Case {
    char kind;
    Definition definition;
    bool filed;
  };
  const Case cases[] = {
      {'M', {"05", "FILLER", "X(4)", "", "", "", {}}, false},
      {'M', {"05", "", "X(4)", "", "", "", {}}, false},
      {'M', {"05", "FILLER-A", "X(4)", "", "", "", {}}, true},
      {'G', {"10", "SCREEN-FIELD", "X(4)", "", "", "", {}}, false},
      {'M', {"10", "SCREEN-FIELD", "X(4)", "", "", "", {}}, true},
      {'G', {"B ", "BLANK-LEVEL", "X(4)", "", "", "", {}}, true},
      {'G', {"D ", "D-LEVEL", "X(4)", "", "", "", {}}, true},
  };
  for (const auto& c : cases) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {scanCard()};
    d.design.push_back(designRecord(c.kind, "OBJ", "A1", 0, "TITLE"));
    d.design.push_back(designRecord(c.kind, "OBJ", "X3", 0, "DEFINITION LINE"));
    // The case's records were appended behind the overhead ones, so the design has to be put back
    // in order before the scan runs over it.
    std::sort(d.design.begin(), d.design.end());
    ScanRun p;
    p.definitions["DEFINITION LINE"] = c.definition;
    d.run(&p);
    EXPECT_EQ(p.filed.size(), c.filed ? 1u : 0u) << c.kind << " " << c.definition.level << c.definition.name;
    // The carry-over must be blank after every case, whether or not the definition was filed.
    EXPECT_EQ(p.parserCarryOver, ' ');
  }
}

TEST_F(Definitions, ConditionNameIsFiledAsACondition) {
  object('M', "PROGA");
  line('M', "PROGA", "X3", 0, "88 LINE");
  ScanRun p;
  // The picture S9(3) must not reach the entry: the columns that open with the picture for an
  // ordinary definition read "AS COND" at level 88.
  p.definitions["88 LINE"] = {"88", "END-OF-FILE", "S9(3)", "", "VA", "", {}};
  const auto filed = scan(p);
  ASSERT_EQ(filed.size(), 1u);
  // the entry's first attribute is "88"; the extended list files that as a condition
  EXPECT_EQ(cols(filed[0], 39, 45), "AS COND");
}

// A filed member's number is the sequence of the DD line plus the member's place in the table, and
// members left out still use up a number. With DD LINE at 12, FIRST gets 12, the FILLER takes 13
// unseen, THIRD gets 14 and SCREEN 15. The group itself and the comment line file nothing.
TEST_F(Definitions, TableDefinitionsCarryTheirOwnSequenceNumbers) {
  object('K', "KFILE");
  line('K', "KFILE", "X3", 0, "* COMMENT");
  line('K', "KFILE", "X3", 12, "DD LINE");
  object('G', "GSCRN");
  line('G', "GSCRN", "X3", 0, "DD LINE");
  ScanRun p;
  p.definitions["DD LINE"] = {"05", "GROUP", "", "", "", "", {"FIRST", "SKIPPED", "THIRD", "SCREEN"}};
  p.definitions["FIRST"] = {"10", "FIRST-ITEM", "X(2)", "", "", "", {}};
  p.definitions["SKIPPED"] = {"10", "FILLER", "X(2)", "", "", "", {}};
  p.definitions["THIRD"] = {"15", "THIRD-ITEM", "9(2)", "", "", "", {}};
  p.definitions["SCREEN"] = {"10", "SCREEN-ITEM", "9(2)", "", "", "", {}};
  const auto filed = scan(p);
  Entries got;
  // Columns 27 to 38 join the object name, the code DD and the five-digit number, as in
  // KFILEDD00012. GSCRN comes out ahead of KFILE although it was added later, because kind G sorts
  // before K.
  for (const auto& r : filed) got.push_back(std::string(trimRight(cols(r, 1, 25))) + " " + cols(r, 27, 38));
  EXPECT_EQ(got, (Entries{"THIRD-ITEM GSCRNDD00002",  // level 10 is left out in a screen
                          "FIRST-ITEM KFILEDD00012", "THIRD-ITEM KFILEDD00014", "SCREEN-ITEM KFILEDD00015"}));
  // Count and index must both be back at zero once the last table is used up.
  EXPECT_EQ(p.tableDefinitionCount, 0);
  EXPECT_EQ(p.tableDefinitionIndex, 0);
}

class CodedLines : public ScanFixture {};

// The code decides which operands are filed: MV takes both, EM only the first, AD only the second
// and EX neither. Position A or B tells which operand held the name, and the entry carries the
// whole text of the opposite operand, so each of the three names of the first MV shows "TOTAL-A
// TOTAL-B".
TEST_F(CodedLines, OperandNamesAreFiledLastToFirstWithTheirPosition) {
  object('M', "PROGA");
  line('M', "PROGA", "X3", 0, codedLine("MV", "NAME-A NAME-B NAME-C", "TOTAL-A TOTAL-B"));
  line('M', "PROGA", "X3", 1, codedLine("EM", "NAME-D", "TOTAL-C"));
  line('M', "PROGA", "X3", 2, codedLine("EX", "", "TOTAL-D"));
  line('M', "PROGA", "X3", 3, codedLine("AD", "", "TOTAL-E"));
  // ignored codes file nothing
  line('M', "PROGA", "X3", 4, codedLine("DO", "NAME-X"));
  line('M', "PROGA", "X3", 5, codedLine("* ", "NAME-X"));
  ScanRun p;
  Entries got;
  for (const auto& r : scan(p)) got.push_back(codedEntry(r));
  const std::string op1 = "NAME-A NAME-B NAME-C", op2 = "TOTAL-A TOTAL-B";
  EXPECT_EQ(got, (Entries{
                     "NAME-C|PROGA|MV|A|" + op2 + "||IT",
                     "NAME-B|PROGA|MV|A|" + op2 + "||IT",
                     "NAME-A|PROGA|MV|A|" + op2 + "||IT",
                     "TOTAL-B|PROGA|MV|B|" + op1 + "||IT",
                     "TOTAL-A|PROGA|MV|B|" + op1 + "||IT",
                     "NAME-D|PROGA|EM|A|TOTAL-C||IT",
                     "TOTAL-E|PROGA|AD|B|||IT",
                 }));
}

// Names compared against are filed under position C, last to first, after the subject under A. IT
// resolves to the last subject, not to the last name seen: LIMIT is filed before the OR line, yet
// that line still gives SUBJ-A. The entry for LIMIT keeps the word IT as its opposite operand,
// since only the filed name is resolved. ZERO is no data name and gets no C entry.
TEST_F(CodedLines, ConditionsFileSubjectAndComparedOperand) {
  object('M', "PROGA");
  line('M', "PROGA", "X3", 0, conditionText("IF", "SUBJ-A", "EQ", "COMP-A COMP-B"));
  line('M', "PROGA", "X3", 1, conditionText("NE", "IT", "GT", "LIMIT"));
  line('M', "PROGA", "X3", 2, conditionText("OR", "IT", "LT", "ZERO"));
  ScanRun p;
  Entries got;
  for (const auto& r : scan(p)) got.push_back(codedEntry(r));
  EXPECT_EQ(got, (Entries{
                     "SUBJ-A|PROGA|IF|A|COMP-A COMP-B|EQ|IT",
                     "COMP-B|PROGA|IF|C|SUBJ-A|EQ|IT",
                     "COMP-A|PROGA|IF|C|SUBJ-A|EQ|IT",
                     // IT is the last subject; the subject IT does not replace it
                     "SUBJ-A|PROGA|NE|A|LIMIT|GT|IT",
                     "LIMIT|PROGA|NE|C|IT|GT|IT",
                     "SUBJ-A|PROGA|OR|A|ZERO|LT|IT",
                 }));
}

// A single X4 line turns off the coded lines of the whole object, even those ahead of it: the MV
// at sequence 1 files nothing although the X4 line comes later. Definitions among the X3 lines are
// still filed, here with code DE.
TEST_F(CodedLines, AnObjectWithFreeFormLinesFilesOnlyItsDefinitions) {
  object('M', "PROGA");
  line('M', "PROGA", "X3", 0, "01 RECORD LINE");
  line('M', "PROGA", "X3", 1, codedLine("MV", "NAME-A", "TOTAL-A"));
  line('M', "PROGA", "X4", 0, "THEN");
  ScanRun p;
  p.definitions["01 RECORD LINE"] = {"01", "ORDER-RECORD", "", "", "", "", {}};
  const auto filed = scan(p);
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(cols(filed[0], 1, 33), padded("ORDER-RECORD", 26) + "PROGADE");
}

// Names past the fifth are lost, not shifted in: filing starts at N5 and runs back to N1, so N6
// and N7 get no entry.
TEST_F(CodedLines, SevenNamesInAnOperandFileTheFirstFiveLastToFirst) {
  object('M', "PROGA");
  line('M', "PROGA", "X3", 0, codedLine("MV", "N1 N2 N3 N4 N5 N6 N7"));
  ScanRun p;
  Entries got;
  for (const auto& r : scan(p)) got.push_back(std::string(trimRight(cols(r, 1, 25))));
  EXPECT_EQ(got, (Entries{"N5", "N4", "N3", "N2", "N1"}));
}

}  // namespace
}  // namespace vrx::document::test
