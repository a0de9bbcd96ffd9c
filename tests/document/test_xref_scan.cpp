// The cross-reference scan: object selection by document code, which
// objects and lines the scan takes, redirection, the entry columns and
// the context names of generated paragraphs.
#include "tests/document/xref_fixture.h"

namespace vrx::document::test {
namespace {

using Entries = std::vector<std::string>;

Entries coded(const Entries& filed) {
  Entries out;
  for (const auto& r : filed) out.push_back(codedEntry(r));
  return out;
}

class DocumentCode : public ScanFixture {};

TEST_F(DocumentCode, SelectionRecordsDecideWhetherAnObjectBelongsToTheDocument) {
  auto selection = [&](char kind, std::string_view name, int sequence, std::string_view code,
                       std::string_view rest = {}) {
    line(kind, name, "X0", sequence, padded(code, 5) + std::string(rest));
  };
  object('M', "NOSEL");
  object('M', "OTHER");
  selection('M', "OTHER", 0, "CODEB");
  object('M', "DIRTY");
  selection('M', "DIRTY", 0, "CODEA", "  X");
  object('M', "SECOND");
  selection('M', "SECOND", 0, "CODEB");
  selection('M', "SECOND", 1, "CODEA");
  object('M', "EXTRA");
  selection('M', "EXTRA", 0, "CODEE");
  object('M', "SAME");
  selection('M', "SAME", 0, "CODEB");
  object('C', "SAME");
  selection('C', "SAME", 0, "CODEA");

  struct Case {
    char kind;
    std::string name, extraCodes;
    char selected;
  };
  const std::string extras = padded("CODEX", 65) + "CODEE";  // the fifteenth entry
  const Case cases[] = {
      {'M', "NOSEL", "", 'X'},
      {'M', "OTHER", "", ' '},
      {'M', "DIRTY", "", ' '},
      {'M', "SECOND", "", 'X'},
      {'M', "EXTRA", extras, 'X'},
      {'M', "EXTRA", "", ' '},
      {'M', "SAME", "", ' '},
      {'C', "SAME", "", 'X'},
      // blank extra entries are compared as they stand: a blank code never matches a set one
      {'M', "OTHER", extras, ' '},
  };
  std::vector<std::pair<std::string, char>> got;
  ScanRun p;
  p.atListing = [&](ScanRun& s) {
    for (const auto& c : cases) {
      s.systemSelection = "CODEA";
      s.extraLine1 = c.extraCodes;
      s.jljab.record = designRecord(c.kind, c.name, "A1", 0, "TITLE");
      s.jljaf.key[0] = c.kind;
      s.checkObjectSelected();
      got.emplace_back(std::string(1, c.kind) + c.name + (c.extraCodes.empty() ? "" : " with extra codes"),
                       s.objectSelectedFlag);
    }
  };
  scan(p);
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].second, cases[i].selected) << got[i].first;
}

class Scan : public ScanFixture {};

TEST_F(Scan, OnlyCatalogueHeadersOfKindsBeforeNStartAnObject) {
  const std::string statement = codedLine("MV", "TOTAL-A", "TOTAL-B");
  for (char kind : {'M', 'N', 'P', 'Z'}) {
    const std::string name = std::string(1, kind) + "PROG";
    object(kind, name);
    line(kind, name, "X3", 0, statement);
  }
  // lines of an object without a header are never scanned
  line('K', "NOHEAD", "X3", 0, statement);
  // the header and selection records themselves are not coded lines
  object('L', "CODES");
  design.back() = designRecord('L', "CODES", "A1", 0, codedLine("MV", "IN-A1"));
  line('L', "CODES", "X0", 0, codedLine("MV", "IN-X0"));
  ScanRun p;
  EXPECT_EQ(coded(scan(p)), (Entries{"TOTAL-A|MPROG|MV|A|TOTAL-B||IT", "TOTAL-B|MPROG|MV|B|TOTAL-A||IT"}));
}

TEST_F(Scan, NamedProgramScansOnlyTheObjectsOfItsList) {
  const std::string statement = codedLine("MV", "TOTAL-A");
  object('K', "KFILE");
  line('K', "KFILE", "X3", 0, statement);
  object('K', "OTHER");
  line('K', "OTHER", "X3", 0, statement);
  object('M', "PROGA");
  line('M', "PROGA", "A2", 0, "KFILE");
  line('M', "PROGA", "X3", 0, statement);
  cards = {scanCard({{16, "PROGA"}})};
  ScanRun p;
  const Entries got = coded(scan(p));
  EXPECT_EQ(got, (Entries{"TOTAL-A|KFILE|MV|A|||IT", "TOTAL-A|PROGA|MV|A|||IT"}));
}

TEST_F(Scan, DocumentCodeLeavesOutObjectsOfOtherDocuments) {
  const std::string statement = codedLine("MV", "TOTAL-A");
  object('M', "INDOC");
  line('M', "INDOC", "X0", 0, "CA");
  line('M', "INDOC", "X3", 0, statement);
  object('M', "OUTDOC");
  line('M', "OUTDOC", "X0", 0, "CB");
  line('M', "OUTDOC", "X3", 0, statement);
  cards = {scanCard({{16, "CA"}})};
  ScanRun p;
  EXPECT_EQ(coded(scan(p)), (Entries{"TOTAL-A|INDOC|MV|A|||IT"}));
}

TEST_F(Scan, RedirectedObjectIsScannedUnderTheLinesItNames) {
  // coded lines: the entries carry the catalogue object
  object('K', "SHAREDCD");
  line('K', "SHAREDCD", "X3", 0, codedLine("MV", "TOTAL-A"));
  object('M', "PROGX");
  line('M', "PROGX", "PX", 0, "SHAREDCD");
  line('M', "PROGX", "X3", 0, codedLine("MV", "OWN-LINE"));
  // free-form lines: they hand on the redirected object
  object('G', "SHAREDFF");
  line('G', "SHAREDFF", "X4", 0, "DISPLAY TOTAL-B");
  object('M', "PROGY");
  line('M', "PROGY", "PX", 0, "SHAREDFF");
  // a redirection to no object skips the object
  object('M', "PROGZ");
  line('M', "PROGZ", "PX", 0, "NOWHERE");
  line('M', "PROGZ", "X3", 0, codedLine("MV", "LOST"));
  ScanRun p;
  Entries handedOn;
  p.family = [&](ScanRun& s) {
    handedOn.push_back(std::string(trimRight(cols(s.referenceRecord.str(), 27, 33))));
  };
  EXPECT_EQ(coded(scan(p)), (Entries{"TOTAL-A|SHARE|MV|A|||IT", "TOTAL-A|PROGX|MV|A|||IT"}));
  EXPECT_EQ(handedOn, (Entries{"SHAREX4", "SHAREX4"}));
}

TEST_F(Scan, EntryColumnsOfCodedLinesAndDefinitions) {
  object('M', "ABCDEFGH");
  line('M', "ABCDEFGH", "X3", 0, "01ORDER-RECORD");
  line('M', "ABCDEFGH", "X3", 1, codedLine("SC", "MAIN-LINE"));
  line('M', "ABCDEFGH", "X3", 2, conditionText("IF", "ABE01-AMOUNT", "GT", "LIMIT"));
  ScanRun p;
  p.definitions["01ORDER-RECORD"] = {"01", "ORDER-RECORD", "X(10)", "SHORT", "PI", "X(10)", {}};
  const Entries got = scan(p);
  ASSERT_EQ(got.size(), 3u);
  const std::string& de = got[0];
  EXPECT_EQ(cols(de, 1, 25), padded("ORDER-RECORD", 25));
  EXPECT_EQ(cols(de, 27, 38), "ABCDEDE00000");
  EXPECT_EQ(cols(de, 39, 55), "X(10)  SHORT   PI");
  EXPECT_EQ(cols(de, 56, 72), padded("X(10)", 17));
  EXPECT_EQ(cols(de, 73, 135), std::string(63, ' '));
  const std::string& subject = got[1];
  EXPECT_EQ(cols(subject, 1, 38), padded("AMOUNT", 25) + "2ABCDEIF00000");
  EXPECT_EQ(cols(subject, 39, 68), padded("MAIN-LINE", 30));
  EXPECT_EQ(cols(subject, 69, 106), padded("LIMIT", 30) + "GTAABE01");
  EXPECT_EQ(codedEntry(got[2]), "LIMIT|ABCDE|IF|C|ABE01-AMOUNT|GT|IT");
}

TEST_F(Scan, GeneratedParagraphNamesBecomeTheContext) {
  struct Case {
    char kind;
    std::string name, code;          // the record code of every line
    std::vector<std::string> lines;  // in order
    std::string context;             // of the last line's entry
  };
  const std::string mv = codedLine("MV", "TOTAL-A");
  const std::string section = codedLine("SC", "S1");
  const Case cases[] = {
      {'M', "ABCDE", "GA", {mv}, "G-GET-ABCDE"},
      {'L', "ABCDE", "GA", {mv}, "G-ACC-ABCDE"},
      {'M', "ABCDE", "PA", {mv}, "G-PUT-ABCDE"},
      {'M', "ABC", "GB", {mv}, "G-GET-ABC"},
      // after a section a paragraph "H" names the next statement with a name,
      // also a GA one
      {'M', "ABCDE", "GA", {section, codedLine("PG", "H"), mv}, "H-HEAD-ABCDE"},
      {'M', "ABCDE", "X3", {section, codedLine("PG", "D"), codedLine("MV", "", "X"), mv}, "H-REPORT-ABCDE"},
      {'M', "ABCDE", "X3", {codedLine("1 ", "F", "T"), mv}, "H-ABCDE-LT"},
      // "C" keeps the line-kind letter of the line before
      {'M', "ABCDE", "X3", {codedLine("1 ", "X", "T"), codedLine("1 ", "F", "C"), mv}, "H-ABCDE-LT"},
      // before a section a paragraph line names the context itself
      {'M', "ABCDE", "X3", {codedLine("PG", "H"), mv}, "H"},
      // the generated name stays after its line
      {'M', "ABCDE", "X3", {section, codedLine("PG", "H"), mv, mv}, "H-HEAD-ABCDE"},
  };
  for (const auto& c : cases) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {scanCard()};
    d.design.push_back(designRecord(c.kind, c.name, "A1", 0, "TITLE"));
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      d.design.push_back(designRecord(c.kind, c.name, c.code, static_cast<int>(i), c.lines[i]));
    std::sort(d.design.begin(), d.design.end());
    ScanRun p;
    d.run(&p);
    ASSERT_FALSE(p.filed.empty()) << c.context;
    EXPECT_EQ(cols(p.filed.back(), 39, 68), padded(c.context, 30)) << c.context;
  }
}

}  // namespace
}  // namespace vrx::document::test
