// The DATA DEFINITION report: numbered statement lines, definition texts,
// sizes and record positions, clause lines, the DB2 column form, the
// where-used entries of the names and the field definition cards; the
// data elements' where-used entries, the section object list and the
// column headings.
#include <functional>

#include "platform/files/files.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// A decoded statement, as the parser leaves it.
struct Statement {
  // Tests fill this with designated initialisers, which C++ accepts only in declaration order, so
  // moving a field breaks the calls. Fields left out stay empty or blank.
  std::string level{}, name{}, typeLength{}, shortName{}, picture{}, occurs{}, value{};
  char valueKind = ' ', mark = ' ', redefines = ' ';
  std::string valueCode{}, dependingOn{}, occursRange{};
  std::string text{};  // the statement's own text; by default level, name and type
};

// Gives the tests direct access to the report: the hook runs in place of the billing chapter,
// between two marker lines, and feeds statements one at a time through define(). The where-used
// steps are overridden so that entries are caught for comparison instead of being listed, and data
// elements are registered only on request. State carries over from one define() to the next, which
// is what the position tests rely on; newObject() clears it.
struct DefinitionRun : Vrxac {
  std::function<void(DefinitionRun&)> hook;
  bool registerElements = false;
  void billingChapter() override {
    printArea("*BEGIN*");
    if (hook) hook(*this);
    printArea("*END*");
  }
  std::vector<std::string> listed;  // the where-used entries when the list would print
  void whereUsedListing() override { listed = filed(); }
  // Skipped by default, so that entries of data elements do not mix with those a test files
  // through define().
  void whereUsedPreparation() override {
    if (registerElements) Vrxac::whereUsedPreparation();
  }
  // Assigns every field, the empty ones included, so that nothing of the previous statement
  // remains, and prints only when all are set.
  void define(const Statement& s) {
    definitionLevel = s.level;
    definitionName = s.name;
    definitionAttribute1 = s.typeLength;
    definitionAttribute2 = s.shortName;
    pictureText = s.picture;
    definitionOccurs = s.occurs;
    definitionValue = s.value;
    valueKind = s.valueKind;
    definitionMark = s.mark;
    redefinesFlag = s.redefines;
    valueClauseCode = s.valueCode;
    dependingOn = s.dependingOn;
    occursRange = s.occursRange;
    Text<66> text(s.text);
    // Without a text of its own the statement is laid out as in a source record: level in columns
    // 1-2, name from 3, type from 33. For level 05, name F and type X002 that is "05F" and, from
    // column 33, "X002".
    if (s.text.empty()) {
      text.put(1, s.level);
      text.put(3, s.name);
      text.put(33, s.typeLength);
    }
    jljad.record[1] = 'K';
    // The whole fixed-length text is copied, blanks too, so a short statement leaves no end of a
    // longer one behind it.
    std::copy(text.c.begin(), text.c.end(), jljad.record.begin() + 15);
    printDataDefinition();
  }
  // a new object's statements
  void newObject() {
    // Line numbers, open levels, occurs factors, column form and positions all carry over between
    // statements. Without this reset a report would not begin at number 1 and position 1.
    ddLineNumber = 0;
    levelCount = 0;
    for (auto& slot : occursSlots) {
      slot.level.clear();
      slot.factor = 0;
    }
    db2ColumnFlag = ' ';
    fieldStart = fieldEnd = 0;
  }
  // the where-used entries filed so far
  std::vector<std::string> filed() {
    // With the file not open nothing has been filed, so there is nothing to close or read.
    // Otherwise the file gets its 'C' request first, and a test therefore calls this after its
    // last define().
    if (jljam.openSwitch != '1') return {};
    jljam.request = 'C';
    writeWorkOutput(jljam);
    return files::readLines(workPath("JLJAM"));
  }
  std::string workFile(std::string_view name) const { return workPath(name); }
};

// A main line: number, level, name, definition text, positions, storage
// kind, mark, clause code and text.
std::string mainLine(int number, std::string_view level, std::string_view name, std::string_view usage = {},
                     int start = -1, int end = -1, std::string_view kind = {}, std::string_view code = {},
                     std::string_view text = {}) {
  Cols c;
  // The name has the 24 columns 9-32, directly before the definition text at 33, so a longer name
  // is cut.
  c.at(1, zeroSuppressed(number, 3)).at(4, ".").at(6, level).at(9, name.substr(0, std::min<std::size_t>(24, name.size())));
  if (!usage.empty()) c.at(33, usage);
  // A negative start stands for a line without positions, such as a group. The end is not checked,
  // so a field of size 0 can be expected as 53-52.
  if (start >= 0) c.at(43, zeroSuppressed(start, 3)).at(46, "-").at(47, zeroSuppressed(end, 3));
  if (!kind.empty()) c.at(51, kind);
  if (!code.empty()) c.at(61, code);
  if (!text.empty()) c.at(64, text);
  return std::string(trimRight(c.text));
}
// Further clauses of a statement use the clause columns 61 and 64 of the main line and leave the
// rest blank, without a number.
std::string clauseLine(std::string_view code, std::string_view text) {
  return std::string(trimRight(Cols{}.at(61, code).at(64, text).text));
}

class DataDefinition : public ListFixture {
 protected:
  std::vector<std::string> report(DefinitionRun& p, std::function<void(DefinitionRun&)> hook) {
    // The test's hook is copied into the wrapper, so p.hook stays valid after this method returns.
    // The reset comes first, so each report starts as a new object.
    p.hook = [hook](DefinitionRun& r) {
      r.newObject();
      hook(r);
    };
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    return lines;
  }
  // The where-used option is at index 12, which is column 13 of the card.
  static std::string card(char whereUsed = '0') {
    std::string c(80, ' ');
    c.replace(0, 8, "$LIBRARY");
    c[12] = whereUsed;
    return c;
  }
};

TEST_F(DataDefinition, DefinitionTextsSizesAndPositionsOfABatchRecord) {
  cards = {card()};
  DefinitionRun p;
  const auto lines = report(p, [](DefinitionRun& r) {
    r.define({.level = "01", .name = "ORDER-RECORD"});
    r.define({.level = "05", .name = "ORDER-NAME", .typeLength = "X030"});
    // Seven digits and two decimals make nine; with the sign, packed two to a byte, they take 5
    // positions, 31-35.
    r.define({.level = "05", .name = "ORDER-AMOUNT", .typeLength = "P00702"});
    // Six packed digits take 4 positions here. The next test sets another manufacturer and gets 3
    // for the same type.
    r.define({.level = "05", .name = "ORDER-COUNT", .typeLength = "Q006"});
    r.define({.level = "05", .name = "ORDER-BIN", .typeLength = "B005"});
    r.define({.level = "05", .name = "ORDER-SSN", .typeLength = "SSN"});
    // An unknown type has size 0: its end, 52, lies before its start, 53, and the next field
    // starts at 53 as well.
    r.define({.level = "05", .name = "ORDER-ODD", .typeLength = "WIDGET"});  // not in the edit types
    r.define({.level = "05", .name = "ORDER-DATE", .typeLength = "MMDDYY"});
    // The picture does not change the size, which comes from the type; it only adds the PI clause
    // to the line.
    r.define({.level = "05", .name = "ORDER-CODE", .typeLength = "X004", .picture = "X(4)"});
  });
  const std::vector<std::string> expected = {
      mainLine(1, "01", "ORDER-RECORD"),
      mainLine(2, "05", "ORDER-NAME", "X, 30", 1, 30, "ALPHANUM"),
      mainLine(3, "05", "ORDER-AMOUNT", "P,  7, 2", 31, 35, "SIGN PAC"),
      mainLine(4, "05", "ORDER-COUNT", "Q,  6", 36, 39, "UNSI PAC"),
      mainLine(5, "05", "ORDER-BIN", "B,  5", 40, 43, "BINARY"),
      mainLine(6, "05", "ORDER-SSN", "SSN", 44, 52, "BIN SYNC"),
      mainLine(7, "05", "ORDER-ODD", "WIDGET", 53, 52),
      mainLine(8, "05", "ORDER-DATE", "MMDDYY", 53, 58),
      mainLine(9, "05", "ORDER-CODE", "X,  4", 59, 62, "ALPHANUM", "PI", "X(4)"),
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(DataDefinition, SizesOfATpProgramAndOfOtherComputers) {
  cards = {card()};
  DefinitionRun p;
  std::vector<int> sizes;
  report(p, [&](DefinitionRun& r) {
    // A monitor makes some display fields longer: 9005 takes 6 positions instead of 5, 900502
    // takes 9, and SSN takes 11 where the batch record has 9. Packed sizes follow the digits: P007
    // needs 4 bytes, and P008 with its sign needs four and a half, so 5.
    r.programTpMonitor = "CICS";
    for (std::string_view t : {"9005", "900502", "SSN", "P007", "P008"}) {
      r.define({.level = "05", .name = "F", .typeLength = std::string(t)});
      sizes.push_back(r.fieldSize);
    }
    // The monitor is cleared first, so that the sizes below depend on the manufacturer alone.
    r.programTpMonitor = "";
    r.manufacturer = "UNISYS.";
    for (std::string_view t : {"Q006", "U007", "9005", "B004", "B009", "B010", "S012"}) {
      r.define({.level = "05", .name = "F", .typeLength = std::string(t)});
      sizes.push_back(r.fieldSize);
    }
  });
  // The first five sizes belong to the monitor and the last seven to the manufacturer. There U007
  // rounds up from three and a half bytes to 4, and the binary sizes go in steps: B004 takes 2,
  // B009 takes 4 and B010 takes 8.
  EXPECT_EQ(sizes, (std::vector<int>{6, 9, 11, 4, 5, 3, 4, 5, 2, 4, 8, 8}));
}

TEST_F(DataDefinition, OccursGroupsMultiplyAndRedefinitionsGoBack) {
  cards = {card()};
  DefinitionRun p;
  std::vector<std::pair<int, int>> positions;
  report(p, [&](DefinitionRun& r) {
    // Positions are read right after each statement, because the next one overwrites them.
    auto field = [&](Statement s) {
      r.define(s);
      positions.emplace_back(r.fieldStart, r.fieldEnd);
    };
    field({.level = "01", .name = "REC"});
    field({.level = "05", .name = "TABLE", .occurs = "10"});
    field({.level = "10", .name = "ROW", .occurs = "3"});
    // Each enclosing group multiplies the size: 2 * 3 * 10 = 60. The groups themselves take no
    // positions, so the field starts at 1.
    field({.level = "15", .name = "CELL", .typeLength = "X002"});  // 60 positions
    field({.level = "05", .name = "NEXT", .typeLength = "X001"});  // both groups left
    // A redefinition starts where the field before it started, at 61, not after it. It is the
    // longer of the two, and the following field continues from its end, 64.
    field({.level = "05", .name = "AGAIN", .typeLength = "X004", .redefines = 'X'});
    // The factor of an elementary field counts for that field only: 2 * 5 gives 65-74, and the
    // next field is again one position long.
    field({.level = "05", .name = "LIST", .typeLength = "X002", .occurs = "5"});
    field({.level = "05", .name = "AFTER", .typeLength = "X001"});
    field({.level = "01", .name = "NEW", .typeLength = "0"});  // type 0 starts over
    field({.level = "05", .name = "FIRST", .typeLength = "X003"});
  });
  const std::vector<std::pair<int, int>> expected = {{0, 0},   {0, 0},   {0, 0},   {1, 60}, {61, 61},
                                                     {61, 64}, {65, 74}, {75, 75}, {0, 0},  {1, 3}};
  EXPECT_EQ(positions, expected);
}

// Three nested factors multiply to 2 * 2 * 2 = 8. If the fourth counted as well, the size would be
// 56.
TEST_F(DataDefinition, FourthNestedOccursDoesNotMultiply) {
  cards = {card()};
  DefinitionRun p;
  int size = 0;
  report(p, [&](DefinitionRun& r) {
    r.define({.level = "05", .name = "A", .occurs = "2"});
    r.define({.level = "10", .name = "B", .occurs = "2"});
    r.define({.level = "15", .name = "C", .occurs = "2"});
    r.define({.level = "20", .name = "D", .occurs = "7"});
    r.define({.level = "25", .name = "E", .typeLength = "X001"});
    size = r.fieldSize;
  });
  EXPECT_EQ(size, 8);
}

TEST_F(DataDefinition, CommentsNumbersPagesAndClauseLines) {
  cards = {card()};
  DefinitionRun p;
  int pagesBefore = 0, pagesAfter = 0;
  const auto lines = report(p, [&](DefinitionRun& r) {
    r.define({.level = "* ", .text = "* A COMMENT"});
    // This comment takes a line number, while the "*" comment above prints without one, so the
    // first field is number 2.
    r.define({.level = "1 ", .text = "1 A NUMBERED COMMENT"});
    // As the first field it has nothing to go back to and starts at 1. The picture stays on the
    // main line; the redefinition and then the value follow on lines of their own.
    r.define({.level = "10", .name = "CODE", .typeLength = "X001", .picture = "X", .value = "'A'",
              .valueKind = ' ', .redefines = 'X', .valueCode = "VA"});
    r.define({.level = "10", .name = "PLAIN", .typeLength = "X001", .mark = 'M'});
    r.define({.level = "10", .name = "ITEMS", .typeLength = "X001", .occurs = "00005", .dependingOn = "COUNT"});
    // The range text takes the place of the plain count 00005 in the OC clause. A group shows no
    // positions, whereas the elementary field above spans 3-7.
    r.define({.level = "10", .name = "GROUP", .occurs = "00005", .dependingOn = "COUNT", .occursRange = "1 TO 5 TIMES"});
    pagesBefore = r.pageCounter;
    r.define({.level = "EJ", .text = "EJ"});
    pagesAfter = r.pageCounter;
  });
  std::vector<std::string> expected = {
      "     * A COMMENT",
      "  1. 1 A NUMBERED COMMENT",
      mainLine(2, "10", "CODE", "X,  1", 1, 1, "ALPHANUM", "PI", "X"),
      clauseLine("RE", "(REDEFINES)"),
      clauseLine("VA", "'A'"),
  };
  // Padding to 59 characters puts the mark in column 60, just before the clause code.
  std::string plain = mainLine(3, "10", "PLAIN", "X,  1", 2, 2, "ALPHANUM");
  plain.resize(59, ' ');
  expected.push_back(plain + "M");
  expected.push_back(mainLine(4, "10", "ITEMS", "X,  1", 3, 7, "ALPHANUM", "OC", "00005"));
  expected.push_back(clauseLine("", "DEPENDING ON"));
  expected.push_back(mainLine(5, "10", "GROUP", "", -1, -1, "", "OC", "1 TO 5 TIMES"));
  expected.push_back(clauseLine("", "DEPENDING ON"));
  // The new page can add heading lines after the statements, so there may be more lines than
  // expected and only the leading ones are compared.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(pagesAfter, pagesBefore + 1) << "EJ starts a new page";
}

TEST_F(DataDefinition, Db2TablesPrintInColumnForm) {
  cards = {card()};
  DefinitionRun p;
  std::vector<int> ends;
  const auto lines = report(p, [&](DefinitionRun& r) {
    r.databaseMethod = "DB2.";
    r.jljab.record[1] = 'L';
    // This statement and the next print no numbered line. Together they lead to one block of a
    // rule and two default lines, and numbering starts at 1 with the group after them.
    r.define({.level = "67", .name = "CONTROL"});
    r.define({.level = "*N", .text = "*N"});
    r.define({.level = "05", .name = "C"});  // does not switch to the column form
    r.define({.level = "10", .name = "NAME-COL", .typeLength = "X030"});
    // The two extra positions make the size 12, so the field covers 31-42. Definition texts still
    // have commas and positions at this point.
    r.define({.level = "10", .name = "TEXT-COL", .typeLength = "V010"});
    ends.push_back(r.fieldEnd);
    // From this group on the column form applies: a second block of default lines appears,
    // positions are dropped, and P00702 prints as "P   7  2" instead of "P,  7, 2". Line numbers
    // run on.
    r.define({.level = "05", .name = "COLUMNS"});
    r.define({.level = "10", .name = "AMOUNT", .typeLength = "P00702"});
    r.define({.level = "10", .name = "SMALL", .typeLength = "B004"});
    r.define({.level = "10", .name = "BIG", .typeLength = "B008"});
    r.define({.level = "10", .name = "CODE", .typeLength = "X030"});  // its zero stays
  });
  const std::string rule(78, '-');
  const std::vector<std::string> expected = {
      rule,
      " DEFAULT COLUMN NAME  = DATA_NAME",
      " DEFAULT COLUMN VALUE = NOT NULL",
      mainLine(1, "05", "C"),
      mainLine(2, "10", "NAME-COL", "X, 30", 1, 30, "CHAR"),
      mainLine(3, "10", "TEXT-COL", "V, 10", 31, 42, "VAR CHAR"),  // two more positions
      rule,
      " DEFAULT COLUMN NAME  = DATA_NAME",
      " DEFAULT COLUMN VALUE = NOT NULL",
      mainLine(4, "05", "COLUMNS"),
      mainLine(5, "10", "AMOUNT", "P   7  2", -1, -1, "DECIMAL"),
      mainLine(6, "10", "SMALL", "B   4", -1, -1, "SMAL INT"),
      mainLine(7, "10", "BIG", "B   8", -1, -1, "INTEGER"),
      mainLine(8, "10", "CODE", "X  30", -1, -1, "CHAR"),
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(DataDefinition, NamesAndShortNamesAreRegisteredUnderTheStandardList) {
  struct Case {
    char option;
    char shortNames;
    std::vector<std::string> filed;
  };
  // Option 1 files one entry for each name, and 'N' adds a second one under "*" and the short
  // name. Options 0 and 2 file nothing, even with 'N'. Names are cut at 25 characters, and FILLER
  // is left out.
  const Case cases[] = {
      {'1', 'N',
       {definitionRef("ORDER-RECORD", "ORDPG", "DE", "", "", ' '),
        definitionRef("A-VERY-LONG-DATA-NAME-OF-", "ORDPG", "DE", "X030", "ORDNM", ' '),
        definitionRef("*ORDNM", "ORDPG", "DE", "X030", "ORDNM", ' ')}},
      {'1', ' ',
       {definitionRef("ORDER-RECORD", "ORDPG", "DE", "", "", ' '),
        definitionRef("A-VERY-LONG-DATA-NAME-OF-", "ORDPG", "DE", "X030", "ORDNM", ' ')}},
      {'0', 'N', {}},
      {'2', 'N', {}},
  };
  for (const auto& c : cases) {
    cards = {card(c.option)};
    DefinitionRun p;
    std::vector<std::string> filed;
    report(p, [&](DefinitionRun& r) {
      r.xrefShortName = std::string(1, c.shortNames);
      // Entries name this object as the place of use, so it must be set before the first
      // statement.
      r.whereUsedObject = "ORDPG";
      r.define({.level = "01", .name = "ORDER-RECORD"});
      r.define({.level = "05", .name = "FILLER", .typeLength = "X002"});
      r.define({.level = "05", .name = "88-LEVEL-NAME"});  // names of a group that begin with digits are not
      r.define({.level = "05", .name = "A-VERY-LONG-DATA-NAME-OF-THIRTY", .typeLength = "X030", .shortName = "ORDNM"});
      filed = r.filed();
    });
    // Both sides are padded to the same length, so a difference in trailing blanks does not count.
    for (auto& f : filed) f.resize(135, ' ');
    std::vector<std::string> expected = c.filed;
    for (auto& e : expected) e.resize(135, ' ');
    EXPECT_EQ(filed, expected) << "option " << c.option << " short names [" << c.shortNames << "]";
  }
}

TEST_F(DataDefinition, FieldCardsOfElementaryFields) {
  cards = {card()};
  DefinitionRun p;
  std::vector<std::string> cardsWritten;
  report(p, [&](DefinitionRun& r) {
    // Switches on the writing of field cards for the statements that follow.
    r.dictionarySwitch2 = 'X';
    r.define({.level = "01", .name = "ORDER-RECORD"});  // a group: no cards
    r.define({.level = "05", .name = "ORDER-NAME", .typeLength = "X030"});
    r.define({.level = "05", .name = "ORDER-AMOUNT", .typeLength = "P00702", .picture = "S9(5)V99",
              .value = "ZERO AND A VALUE LONGER THAN TWENTY-SIX"});
    r.define({.level = "05", .name = "ORDER-BIN", .typeLength = "B004"});
    r.define({.level = "05", .name = "ORDER-SYNC", .typeLength = "S004"});
    r.define({.level = "05", .name = "FILLER", .typeLength = "X002"});
    // The file gets its 'C' request before it is read, so that the cards of the last field are
    // there.
    r.jljcl.request = 'C';
    r.writeJljcl();
    cardsWritten = files::readLines(r.workFile("JLJCL"));
  });
  // Padding keeps substr within the line when a short card such as the end card comes back without
  // its trailing blanks.
  for (auto& c : cardsWritten) c.resize(80, ' ');
  // Four fields with four cards each make 16; the group and FILLER write none. The cards of field
  // n, counted from 0, are therefore at 4n to 4n + 3.
  ASSERT_EQ(cardsWritten.size(), 16u);
  // Turns inclusive columns counted from 1 into a substr call: columns 46 to 71 become offset 45
  // and length 26.
  auto col = [](const std::string& c, std::size_t from, std::size_t to) { return c.substr(from - 1, to - from + 1); };
  // the name, format, COBOL and end cards of each field
  EXPECT_EQ(col(cardsWritten[0], 1, 7), "DBDFFLD");
  EXPECT_EQ(col(cardsWritten[0], 21, 51), padded("ORDER-NAME", 31));
  EXPECT_EQ(col(cardsWritten[1], 1, 9), "BFAX00030");
  EXPECT_EQ(col(cardsWritten[2], 1, 6), "CBLD  ");
  EXPECT_EQ(std::string(trimRight(cardsWritten[3])), "DBDFEND");
  // The length on the format card is the digit count, 7 + 2 = 9, and not the 5 bytes of the packed
  // field.
  EXPECT_EQ(col(cardsWritten[5], 1, 9), "BFAP00009");
  EXPECT_EQ(col(cardsWritten[6], 1, 6), "CBL3L ");
  EXPECT_EQ(col(cardsWritten[6], 11, 40), padded("S9(5)V99", 30));
  EXPECT_EQ(col(cardsWritten[6], 46, 71), "ZERO AND A VALUE LONGER TH");
  EXPECT_EQ(col(cardsWritten[10], 1, 4), "CBL0");
  EXPECT_EQ(col(cardsWritten[14], 1, 4), "CBL?");
}

TEST_F(DataDefinition, DataElementsAreRegisteredWithTheirFormatAndShortName) {
  // Both options must give the same entries, so data elements are registered whatever the
  // where-used option says.
  for (char option : {'0', '1'}) {
    design.push_back(designRecord('Z', "ORDNO", "A1", 0, "ORDER-NUMBER"));
    // The format is put together from three records: X from the first, 030 and 00 from the next
    // two, then the S in column 7, giving X03000S. An element with only the first record, as
    // below, gets just "P".
    design.push_back(designRecord('Z', "ORDNO", "D1", 0, "X     S"));
    design.push_back(designRecord('Z', "ORDNO", "D2", 0, "030"));
    design.push_back(designRecord('Z', "ORDNO", "D3", 0, "00"));
    design.push_back(designRecord('Z', "ORDNO", "H1", 0, "ORDNOSH"));
    design.push_back(designRecord('Z', "PRICE", "A1", 0, "ORDER-PRICE"));
    design.push_back(designRecord('Z', "PRICE", "D1", 0, "P"));
    design.push_back(designRecord('Z', "PRICE", "B1", 0, "NOT A TITLE"));
    std::sort(design.begin(), design.end());
    cards = {card(option)};
    DefinitionRun p;
    p.registerElements = true;
    std::vector<std::string> filed;
    report(p, [&](DefinitionRun& r) { filed = r.filed(); });
    // The entries may still be in the file when the hook runs, or have been caught by the
    // overridden listing; the test accepts either place.
    if (filed.empty()) filed = p.listed;  // the list took them
    for (auto& f : filed) f.resize(135, ' ');
    std::vector<std::string> expected = {definitionRef("ORDER-NUMBER", "ORDNO", "DD", "X03000S", "ORDNOSH"),
                                         definitionRef("ORDER-PRICE", "PRICE", "DD", "P", "", '3')};
    for (auto& e : expected) e.resize(135, ' ');
    EXPECT_EQ(filed, expected) << "option " << option;
    // Clearing also removes the records every run needs, so they are added again before the next
    // option.
    design.clear();
    addOverhead();
  }
}

TEST_F(DataDefinition, SectionObjectListTitlesReferencesAndSelection) {
  design.push_back(designRecord('O', "RULE1", "A1", 0, "FIRST RULE"));
  // The reference column is eight wide, 13-20, so the last character of this name is cut.
  design.push_back(designRecord('O', "RULE1", "C1", 0, "USERNAME1"));
  design.push_back(designRecord('O', "RULE2", "A1", 0, ""));
  design.push_back(designRecord('O', "RULE2", "A1", 1, "SECOND TITLE RECORD"));
  design.push_back(designRecord('M', "RULE2", "A1", 0, ""));
  design.push_back(designRecord('O', "RULE3", "A1", 0, ""));
  design.push_back(designRecord('Q', "RULE3", "A1", 0, ""));
  design.push_back(designRecord('O', "RULE4", "A1", 0, ""));
  design.push_back(designRecord('F', "RULE4", "A1", 0, ""));
  // When a rule has a blank title, the title of another object with the same name is used. The
  // blank F record does not stop the search from reaching this one.
  design.push_back(designRecord('K', "RULE4", "A1", 0, "TITLE OF THE FILE"));
  design.push_back(designRecord('W', "TASK1", "A1", 0, "A TASK"));
  design.push_back(designRecord('W', "TASK1", "C1", 0, "NOTSHOWN"));
  std::sort(design.begin(), design.end());
  cards = {card()};
  DefinitionRun p;
  const auto lines = report(p, [](DefinitionRun& r) {
    // The design has no record of kind P, so its turn must add no line at all.
    for (char kind : {'O', 'W', 'P'}) {
      r.jljad.setKey(kind, "", "");
      r.chapterIndexByCatalogue();
    }
  });
  auto entry = [](std::string_view name, std::string_view ref, std::string_view title) {
    Cols c;
    c.at(5, name).at(11, "-");
    if (!ref.empty()) c.at(13, ref).at(21, " - ");
    c.at(24, title);
    return std::string(trimRight(c.text));
  };
  // Each title record gives a line, so RULE2 appears twice. A blank title becomes UNTITLED for
  // RULE3, but stays blank for RULE2.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       entry("RULE1", "USERNAME", "FIRST RULE"),
                       entry("RULE2", "", ""),  // the program of that name has a blank title too
                       entry("RULE2", "", "SECOND TITLE RECORD"),
                       entry("RULE3", "", "UNTITLED"),
                       entry("RULE4", "", "TITLE OF THE FILE"),
                       entry("TASK1", "", "A TASK"),  // tasks show no reference
                   }));
}

TEST_F(DataDefinition, SectionObjectListKeepsToSelectionAndMembersAndTurnsThePage) {
  for (std::string_view name : {"RULE1", "RULE2", "RULE3"})
    design.push_back(designRecord('O', name, "A1", 0, std::string("TITLE OF ") + std::string(name)));
  design.push_back(designRecord('O', "RULE1", "X0", 0, "SYS01"));
  design.push_back(designRecord('O', "RULE2", "X0", 0, "SYS02"));
  std::sort(design.begin(), design.end());
  cards = {card()};
  DefinitionRun p;
  const auto lines = report(p, [&](DefinitionRun& r) {
    // the run's selection code and a member list of RULE1 and RULE2
    r.systemSelection = "SYS01";
    r.controlCard.putField(16, 20, "PROG1");
    // Members start at index 1, so the count of 3 is one past the last index in use.
    r.namedCount = 3;
    r.namedPrograms[1] = "RULE1";
    r.namedPrograms[2] = "RULE2";
    r.jljad.setKey('O', "", "");
    r.chapterIndexByCatalogue();
    // none of them: every object, and a full page turns before a line
    r.systemSelection.clear();
    // The member names stay in place; blanking columns 16-20 of the card is enough to stop their
    // use, so RULE3 is listed too.
    r.controlCard.putField(16, 20, "");
    r.printArea("*ALL*");
    // Leaves room for about one more line, so that the page has to turn while the three rules are
    // being listed.
    r.pageLength = r.lineCounter + 1;
    r.jljad.setKey('O', "", "");
    r.chapterIndexByCatalogue();
  });
  auto entry = [](std::string_view name) {
    return std::string(trimRight(Cols{}.at(5, name).at(11, "-").at(24, "TITLE OF ").at(33, name).text));
  };
  const auto split = std::find(lines.begin(), lines.end(), "*ALL*");
  ASSERT_NE(split, lines.end());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), split), (std::vector<std::string>{entry("RULE1")}));
  std::vector<std::string> listed;
  bool turned = false;
  for (auto it = split + 1; it != lines.end(); ++it) {
    if (it->find("TITLE:") != std::string::npos) turned = true;
    // (the rules' own pages of Section VIII follow; their headings are not list lines)
    if (it->find("TITLE OF RULE") != std::string::npos && it->rfind("    ", 0) == 0) listed.push_back(*it);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{entry("RULE1"), entry("RULE2"), entry("RULE3")}));
  EXPECT_TRUE(turned) << "a page heading before the list went on";
}

TEST_F(DataDefinition, ColumnHeadings) {
  // The where-used heading alone depends on the option: nothing for 0, one line and a blank for 1,
  // two lines and a blank for 2. The headings before and after it stay the same, which also shows
  // that it adds no stray blank line.
  for (char option : {'0', '1', '2'}) {
    cards = {card(option)};
    DefinitionRun p;
    const auto lines = report(p, [](DefinitionRun& r) {
      r.dataDefinitionHeading();
      r.whereUsedHeadings();
      r.timeReportHeading();
    });
    std::vector<std::string> expected = {
        Cols{}.at(2, "NO. LEV DATA NAME").at(25, "DATA DEFINITION START/END ADDITIONAL INFORMATION").text, ""};
    if (option == '1') {
      expected.push_back(
          Cols{}.at(2, "NO. TYPE DATA NAME").at(39, "PRODUCT USE/LEN").at(57, "SHORT NM ERRORS").text);
      expected.push_back("");
    } else if (option == '2') {
      expected.push_back(Cols{}.at(3, "NO. DATA NAME").text);
      expected.push_back(Cols{}.at(7, "PRODUCT TITLE").at(49, "USAGE/DEFINITION").text);
      expected.push_back("");
    }
    for (const std::string& l : {Cols{}.at(18, "TASK LIST TIME REPORTING SUMMARY").text, std::string(),
                                 Cols{}.at(17, "DESIGN").at(26, "DEVELOPMENT/TEST").at(44, "MAINTENANCE/MISC.").text})
      expected.push_back(l);
    expected.push_back("");
    EXPECT_EQ(lines, expected) << "option " << option;
  }
}

}  // namespace
}  // namespace vrx::document::test
