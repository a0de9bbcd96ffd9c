// The where-used list from its sorted work records: the standard list with
// its consistency marks, the extended list with titles and usage words,
// the pages they fill, and the sort that orders them.
#include <algorithm>

#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Column 13 chooses the list: '1' gives the standard one and '2' the extended one.
std::string card(char option) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[12] = option;
  return c;
}

// A standard-list line: count (0 for a name's later lines), kind, name,
// object, both attributes and the two marks.
std::string standardLine(int count, std::string_view kind, std::string_view name, std::string_view object,
                         std::string_view attribute1, std::string_view attribute2 = {},
                         std::string_view marks = {}) {
  // The number takes four columns and ". " two more, so the kind starts in column 7. A later line
  // of the same name leaves columns 1-39 blank. The marks start in column 68, so a single "*"
  // stands for a first attribute that disagrees.
  Cols l;
  if (count > 0) {
    l.at(1, zeroSuppressed(count, 4) + ". ").at(7, kind).at(10, name);
  }
  l.at(40, object).at(50, attribute1).at(59, attribute2).at(68, marks);
  return std::string(trimRight(l.text));
}

const std::string kStandardHeading =
    " NO. TYPE DATA NAME                   PRODUCT USE/LEN   SHORT NM ERRORS";

class WhereUsedList : public ListFixture {};

// Each name's definitions are compared with its reference, the first attribute given. N agrees
// with U and 9 with P when the length is the same, but N does not agree with P: DUE's N00500 is
// marked against P00500. For AMOUNT both X00702 and SHORT2 differ from the reference, hence two
// marks. COST is number 3 because CAPTION takes no number.
TEST_F(WhereUsedList, StandardListMarksDefinitionsThatDisagree) {
  cards = {card('1')};
  ListRun p;
  // filed last to first: the sort puts them in order
  p.references = {
      definitionRef("DUE", "OBJ04", "DE", "N00500"),
      definitionRef("DUE", "OBJ03", "DE", "900500"),
      definitionRef("DUE", "OBJ02", "DE", "P00500"),
      definitionRef("DUE", "OBJ01", "DE", ""),
      definitionRef("COST", "OBJ03", "DE", "AMTP"),
      definitionRef("COST", "OBJ02", "DE", "AMTQ"),
      definitionRef("COST", "OBJ01", "DE", "AMT"),
      definitionRef("CAPTION", "OBJ01", "VA", "X00010"),  // not listed, not counted
      definitionRef("BIRTH", "OBJ02", "DD", "MMDDYYP"),
      definitionRef("BIRTH", "OBJ01", "DD", "MMDDYY"),
      definitionRef("AMOUNT", "OBJ03", "DE", "X00702", "SHORT2"),
      definitionRef("AMOUNT", "OBJ02", "DE", "U00702", "SHORT1"),
      definitionRef("AMOUNT", "OBJ01", "DE", "N00702", "SHORT1"),
  };
  run(&p);
  const std::vector<std::string> expected = {
      "",
      kStandardHeading,
      "",
      standardLine(1, "DE", "AMOUNT", "OBJ01", "N00702", "SHORT1"),
      standardLine(0, "", "", "OBJ02", "U00702", "SHORT1"),  // N and U with the same length
      standardLine(0, "", "", "OBJ03", "X00702", "SHORT2", "**"),
      standardLine(2, "DD", "BIRTH", "OBJ01", "MMDDYY"),
      standardLine(0, "", "", "OBJ02", "MMDDYYP"),  // one date family
      standardLine(3, "DE", "COST", "OBJ01", "AMT"),
      standardLine(0, "", "", "OBJ02", "AMTQ", "", "*"),  // only the "P" form is an amount
      standardLine(0, "", "", "OBJ03", "AMTP"),
      standardLine(4, "DE", "DUE", "OBJ01", ""),
      standardLine(0, "", "", "OBJ02", "P00500"),  // the first one given becomes the reference
      standardLine(0, "", "", "OBJ03", "900500"),  // 9 and P with the same length
      standardLine(0, "", "", "OBJ04", "N00500", "", "*"),
  };
  const auto lines = after(". WHERE-USED LIST");
  ASSERT_GE(lines.size(), expected.size());
  // Just the start of the list is compared, since the lines after it belong to whatever the run
  // prints next.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
            expected);
  // the list's first page is filed once in the index
  const auto index = after(". INDEX");
  EXPECT_EQ(std::count_if(index.begin(), index.end(),
                          [](const std::string& l) { return l.rfind("WHERE-USED LIST .", 0) == 0; }),
            1);
}

// Each record settles one level of the order. ALPHA comes first in spite of its class '9', so the
// name outranks the class. AAAAA comes last because its class '2' follows '1', so the class
// outranks the object. B1 and B2 agree in all of these and are filed in reverse, so what follows
// the object decides.
TEST_F(WhereUsedList, RecordsSortByNameUsageClassObjectAndContext) {
  cards = {card('1')};
  ListRun p;
  p.references = {
      definitionRef("KEY", "AAAAA", "DE", "A1", "", '2'),
      definitionRef("KEY", "MMMMM", "DE", "B2", "", '1'),
      definitionRef("KEY", "ZZZZZ", "DE", "Z9", "", '1'),
      definitionRef("KEY", "MMMMM", "DE", "B1", "", '1'),
      definitionRef("ALPHA", "QQQQQ", "DE", "Q1", "", '9'),
  };
  run(&p);
  std::vector<std::string> got;
  const auto lines = after(". WHERE-USED LIST");
  // The first three lines are the heading and the blank lines around it. The loop has to stop at
  // the next page's title, because substr() throws on a line shorter than 39 characters. Columns
  // 40-59 hold the object and the first attribute.
  for (std::size_t i = 3; i < lines.size() && lines[i].find("TITLE:") == std::string::npos; ++i)
    got.push_back(std::string(trimRight(lines[i].substr(39, 20))));
  EXPECT_EQ(got, (std::vector<std::string>{"QQQQQ     Q1", "MMMMM     B1", "MMMMM     B2", "ZZZZZ     Z9",
                                           "AAAAA     A1"}));
}

TEST_F(WhereUsedList, WithTheIndexMarkerBlankedTheFirstRecordPrintsABlankLine) {
  cards = {card('1')};
  ListRun p;
  p.references = {definitionRef("AMOUNT", "OBJ01", "DE", "N00702")};
  // With the mark blanked before the list starts, the record's line moves from index 3 to index 4
  // behind an additional blank line.
  p.beforeList = [](ListRun& r) { r.tocMark = ' '; };
  run(&p);
  const auto lines = after(". WHERE-USED LIST");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], standardLine(1, "DE", "AMOUNT", "OBJ01", "N00702"));
}

// JLJAM must not appear in any message, which shows that the sort did not run. The headings print
// all the same, so an empty list still has its page.
TEST_F(WhereUsedList, AnEmptyWorkFileGivesNoSortAndNoLines) {
  cards = {card('1')};
  ListRun p;
  run(&p);
  for (const auto& m : messages()) EXPECT_EQ(m.find("JLJAM"), std::string::npos) << m;
  const auto lines = after(". WHERE-USED LIST");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], kStandardHeading);
  EXPECT_EQ(lines[2], "");
  // nothing but later pages' headings follow
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_TRUE(isBlank(lines[i]) || lines[i].find("TITLE:") != std::string::npos ||
                lines[i].find("SECTION:") != std::string::npos || lines[i].rfind(" .", 0) == 0)
        << lines[i];
}

TEST_F(WhereUsedList, StandardListRepeatsTheNameLineOnANewPage) {
  cards = {card('1')};
  ListRun p;
  p.linesLeftOnPage = 2;
  // The two lines left take OBJ01 and OBJ02, so OBJ03 opens the next page. The name keeps its
  // number 1 there. Against N00702 the X00702 of OBJ03 would be marked, but on the new page it is
  // itself the reference, and neither it nor OBJ04 gets a mark.
  p.references = {
      definitionRef("AMOUNT", "OBJ01", "DE", "N00702"),
      definitionRef("AMOUNT", "OBJ02", "DE", "N00702"),
      definitionRef("AMOUNT", "OBJ03", "DE", "X00702"),
      definitionRef("AMOUNT", "OBJ04", "DE", "X00702"),
  };
  run(&p);
  const auto first = after(". WHERE-USED LIST");
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[3], standardLine(1, "DE", "AMOUNT", "OBJ01", "N00702"));
  EXPECT_EQ(first[4], standardLine(0, "", "", "OBJ02", "N00702"));
  // the next page starts with the headings and the numbered name line,
  // whose attributes the later references are compared with
  const auto second = after(". WHERE-USED LIST", 2);
  ASSERT_GE(second.size(), 5u);
  EXPECT_EQ(second[1], kStandardHeading);
  EXPECT_EQ(second[3], standardLine(1, "DE", "AMOUNT", "OBJ03", "X00702"));
  EXPECT_EQ(second[4], standardLine(0, "", "", "OBJ04", "X00702"));
}

// Supplies titles for two objects under different kinds, F and M, so the title search has to look
// under more than one kind. REPTA's title is longer than its column, and NOOBJ is left without a
// title on purpose.
class ExtendedList : public ListFixture {
 protected:
  ExtendedList() {
    cards = {card('2')};
    design.push_back(designRecord('F', "REPTA", "A1", 0, "WEEKLY REPORT OF THE PAYMENTS OF THE MONTH"));
    design.push_back(designRecord('M', "PROGA", "A1", 0, "PAYROLL PROGRAM"));
    std::sort(design.begin(), design.end());
  }
  // Builds one reference line. An object of "." stands for the same object as on the line before
  // and takes neither name nor title. The title starts in column 15 and the usage word in column
  // 50, which leaves room for the 34 characters that REPTA's title is cut to.
  static std::string usage(std::string_view object, std::string_view title, std::string_view word,
                           std::initializer_list<std::pair<std::size_t, std::string_view>> fields = {}) {
    Cols l;
    if (object == ".")
      l.at(12, ".");
    else
      l.at(7, object).at(13, "- ").at(15, title);
    l.at(50, word);
    for (const auto& [column, text] : fields) l.at(column, text);
    return std::string(trimRight(l.text));
  }
};

// The fourth argument of codedRef tells which side of the operation the name is on, and the line
// is laid out to match. For the IF with 'B', LIMIT comes first and the name's own context ABC01
// after GT; with 'A', the context Q1 comes first and LIMIT after LT. Statement references print
// their text on a line of its own from column 21.
TEST_F(ExtendedList, ReferencesShowTheObjectsTitleAndWhatTheyDoToTheName) {
  ListRun p;
  // the usage class of column 26 keeps the references in this order
  std::vector<std::string> refs = {
      definitionRef("AMOUNT", "PROGA", "DE", "N00702"),
      codedRef("AMOUNT", "PROGA", "MV", 'A', "TOTAL", "", "ABE01"),
      codedRef("AMOUNT", "REPTA", "IF", 'B', "LIMIT", "GT", "ABC01"),
      codedRef("AMOUNT", "REPTA", "IF", 'A', "LIMIT", "LT", "Q1"),
      codedRef("AMOUNT", "REPTA", "M1", 'A', "", "", "Q2"),
      codedRef("AMOUNT", "REPTA", "NT", 'B', "X", "", "Q3"),
      codedRef("AMOUNT", "NOOBJ", "GT", 'A', "", "", "Q4"),
      statementRef("AMOUNT", "NOOBJ", 'U', "ADD 1 TO AMOUNT"),
      statementRef("AMOUNT", "NOOBJ", 'Z', "DISPLAY AMOUNT"),
  };
  // Column 26 gets '1' to '9' for the nine references, so the sort keeps them as listed here.
  // BALANCE is added after the loop and needs no such digit, because its name already sorts behind
  // AMOUNT.
  for (std::size_t i = 0; i < refs.size(); ++i) refs[i][25] = static_cast<char>('1' + i);
  refs.push_back(statementRef("BALANCE", "PROGA", 'T', "IF BALANCE > 0"));
  p.references = refs;
  run(&p);
  const std::vector<std::string> expected = {
      "",
      "  NO. DATA NAME",
      "      PRODUCT TITLE                             USAGE/DEFINITION",
      "",
      "",
      "   1. AMOUNT",
      "",
      usage("PROGA", "PAYROLL PROGRAM", "DEFINED", {{58, "N00702"}}),
      usage(".", "", "USED", {{70, "MV"}, {73, "ABE01"}, {79, "TOTAL"}}),
      usage("REPTA", "WEEKLY REPORT OF THE PAYMENTS OF T", "TESTED",
            {{70, "IF"}, {73, "LIMIT"}, {104, "GT"}, {107, "ABC01"}}),
      usage(".", "", "TESTED", {{70, "IF"}, {73, "Q1"}, {79, "LT"}, {82, "LIMIT"}}),
      usage(".", "", "ALTERED", {{70, "M1"}, {73, "Q2"}}),
      usage(".", "", "ALTERED", {{70, "NT"}, {73, "X"}, {104, "Q3"}}),
      usage("NOOBJ", "", "ALTERED", {{70, "GT"}, {73, "Q4"}}),  // no title under any kind
      usage(".", "", "USED"),
      Cols{}.at(21, "ADD 1 TO AMOUNT").text,
      std::string(trimRight(usage(".", "", ""))),  // a usage code of its own: no word
      Cols{}.at(21, "DISPLAY AMOUNT").text,
      "",
      "   2. BALANCE",
      "",
      usage("PROGA", "PAYROLL PROGRAM", "TESTED"),  // a new name shows its first object again
      Cols{}.at(21, "IF BALANCE > 0").text,
  };
  const auto lines = after(". EXTENDED WHERE-USED");
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
            expected);
}

// Here the extended list differs from the standard one: the next page goes from its headings
// straight to the reference, without the numbered name line. The reference still shows its object
// and title in full, not as ".".
TEST_F(ExtendedList, ANameLineThatFillsThePageIsNotRepeated) {
  ListRun p;
  p.linesLeftOnPage = 2;
  p.references = {definitionRef("AMOUNT", "PROGA", "DE", "N00702")};
  run(&p);
  const auto first = after(". EXTENDED WHERE-USED");
  ASSERT_GE(first.size(), 7u);
  EXPECT_EQ(first[5], "   1. AMOUNT");
  EXPECT_NE(first[7].find("TITLE:"), std::string::npos);
  const auto next = after(". EXTENDED WHERE-USED", 2);
  const std::vector<std::string> expected = {
      "",
      "  NO. DATA NAME",
      "      PRODUCT TITLE                             USAGE/DEFINITION",
      "",
      usage("PROGA", "PAYROLL PROGRAM", "DEFINED", {{58, "N00702"}}),
  };
  ASSERT_GE(next.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(next.begin(), next.begin() + static_cast<long>(expected.size())),
            expected);
}

class JljahSort : public ListFixture {};

// The receiver learns of the end by a last record of 55 high-value characters, so three records
// give four calls and one record gives two. An empty file gives none, not even the closing one.
TEST_F(JljahSort, ThePrinterGetsTheRecordsInKeyOrderAndThenAllHighValues) {
  cards = {card('1')};
  const std::string high(55, '\xff');
  struct Case {
    std::vector<std::string> records, seen;
  };
  // The key fills the first 13 characters and the record is padded to 55, the same length as the
  // high-value record.
  auto rec = [](std::string_view key, std::string_view rest) {
    return padded(padded(key, 13) + std::string(rest), 55);
  };
  const Case cases[] = {
      {{rec("KEY-C", "THIRD"), rec("KEY-A", "FIRST"), rec("KEY-B", "SECOND")},
       {rec("KEY-A", "FIRST"), rec("KEY-B", "SECOND"), rec("KEY-C", "THIRD"), high}},
      {{rec("ONLY", "ONE")}, {rec("ONLY", "ONE"), high}},
      {{}, {}},  // an empty work file: no sort, no call
  };
  for (const auto& c : cases) {
    // All cases run inside one test, so the fixture is set up just once and the loaded instances
    // have to be reset before each run.
    loader::resetInstances();
    ListRun p;
    p.jljahRecords = c.records;
    p.afterList = [](ListRun& r) { r.sortJljahRecords(); };
    run(&p);
    EXPECT_EQ(p.jljahSeen, c.seen);
    const auto m = messages();
    if (c.records.empty()) {
      for (const auto& l : m) EXPECT_EQ(l.find("JLJAH"), std::string::npos) << l;
    } else {
      // The count is edited to ten positions, so three records give nine blanks and a 3. The file
      // must be closed as output before it is opened for input, and the two messages have to
      // follow each other directly.
      const auto closed =
          std::find(m.begin(), m.end(),
                    " JLJAH CLOSED - COUNT" + zeroSuppressed(static_cast<long long>(c.records.size()), 10));
      ASSERT_NE(closed, m.end());
      ASSERT_NE(closed + 1, m.end());
      EXPECT_EQ(closed[1], " JLJAH OPEN FOR INPUT");
    }
  }
}

}  // namespace
}  // namespace vrx::document::test
