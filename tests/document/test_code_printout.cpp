// The code printout of a program: the native printout of its X3 lines or,
// when it has X4 lines, the enriched printout; the X2 lines ahead of both,
// the syntax banners, the keyword and operand columns of the statements it
// recognises, the data-definition lines and the column header on new pages.
#include <algorithm>
#include <functional>

#include "common/numeric.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Runs the printout inside a whole program run: the billing chapter becomes a call of
// codePrintout() for PROGA between two marker lines, so a test can cut that part out of the
// report. The decoder is replaced too and hands over the lines of expansion, which keeps the "DD"
// tests independent of real decoding. contents and decoded have their values only after the run.
struct CodeRun : Vrxac {
  std::function<void(CodeRun&)> before;  // in the chapter, before the printout
  std::vector<std::string> contents;
  std::vector<Text<66>> expansion;       // what the decoder leaves for a "DD" line
  Text<7> typeLength{"X  010 "};
  int decoded = 0;
  void parseDataDefinition() override {
    ++decoded;
    tableDefinitions = expansion;
    tableDefinitionCount = static_cast<int>(expansion.size());
    // The index returns to 0 so that reading starts at the first expansion line. An empty
    // expansion gives a count of 0, and then the statement's own line prints.
    tableDefinitionIndex = 0;
    definitionAttribute1 = typeLength;
  }
  void billingChapter() override {
    // The hook runs ahead of the begin mark, so anything it prints stays out of the compared
    // lines.
    if (before) before(*this);
    printArea("*BEGIN*");
    formKind = 'M';
    formObject = "PROGA";
    codePrintout();
    printArea("*END*");
    // The work file gets its 'C' request before it is read back, so that the printout's entries
    // are in it by then.
    jljag.request = 'C';
    writeWorkOutput(jljag);
    contents = files::readLines(workPath("JLJAG"));
  }
};

std::string card(char trim = '0') {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[48] = trim;
  return c;
}

// A code record: 66 characters of code and the line number after them.
std::string codeRecord(std::string_view code, int sequence, std::string_view text, int number) {
  std::string t(69, ' ');
  // Both sides of the replacement have the same length, so t stays at 69 characters: longer text
  // is cut at 66 and shorter text keeps its trailing blanks.
  t.replace(0, std::min<std::size_t>(66, text.size()), text.substr(0, 66));
  // Three packed bytes hold five digits and a sign, hence the five-digit numbers such as 00010 in
  // the expected lines.
  putPacked(std::span<char>(t.data() + 66, 3), number);
  return designRecord('M', "PROGA", code, sequence, t);
}

// A code text: its columns 1-2, 3-32 and 33-66.
std::string statement(std::string_view code, std::string_view operand, std::string_view rest = {}) {
  Text<66> t;
  t.put(1, code);
  t.put(3, operand);
  t.put(33, rest);
  return t.str();
}

// An expected printout line.
std::string line(std::string_view typeKind, std::string_view code, std::string_view number,
                 std::string_view keyword = {}, std::string_view operand = {}) {
  // The 66 code characters fill columns 9-74 and the number follows directly at 75. The keyword
  // has the nine columns 83-91, and the operand begins at 92.
  Cols c;
  c.at(1, typeKind).at(9, code).at(75, number).at(83, keyword);
  if (!operand.empty()) c.at(92, operand);
  return std::string(trimRight(c.text));
}

const std::string kDivider(202, '-');  // the print line's width
// The rule in the column header, by which printout() finds where the header is.
const std::string kRule(80, '-');

class CodePrintout : public ListFixture {
 protected:
  CodePrintout() {
    design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A"));
    cards = {card()};
  }
  // The printout's lines after its column header, up to the end mark.
  std::vector<std::string> printout(CodeRun& p) {
    // Tests append records in the order that reads best, but the program needs them in key order,
    // so they are sorted before each run.
    std::sort(design.begin(), design.end());
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    const auto header = std::find(lines.begin(), lines.end(), kRule);
    // The rule and the two lines after it belong to the header. With no rule or fewer than three
    // lines left, header + 3 would pass the end, so the result is empty.
    if (header == lines.end() || lines.end() - header < 3) return {};
    return std::vector<std::string>(header + 3, lines.end());
  }
  // Reads the entry title from columns 2-51 and the subtitle from 52-101. An entry that matches
  // must be at least 51 characters long, or the second substr throws.
  std::vector<std::string> contentsTitles(const CodeRun& p) {
    std::vector<std::string> out;
    for (const auto& c : p.contents)
      if (trimRight(c.substr(1, 50)) == "PROGRAM CHAPTER")
        out.push_back(std::string(trimRight(c.substr(51, 50))));
    return out;
  }
};

// The eight leading blanks are part of the banner's code text, so the words begin in print column
// 17, not 9.
const std::string kNative = "        THE FOLLOWING CODE IS IN NATIVE TARVO SYNTAX";
const std::string kEnriched = "        THE FOLLOWING CODE IS IN ENRICHED SYNTAX";

TEST_F(CodePrintout, NativeStatementsBannersAndColumns) {
  design.push_back(codeRecord("X2", 0, "PROGRAM-ID. PROGA.", 1));
  // The words after the banner mark start in column 38. The line still counts as a banner, and
  // nothing of them is printed.
  design.push_back(codeRecord("X2", 1, std::string(". TARVO") + std::string(30, ' ') + "BEYOND 32", 2));
  design.push_back(codeRecord("X3", 0, ". TARVO", 3));  // its banner is still the last line: skipped
  design.push_back(codeRecord("X3", 1, statement("SC", "MAIN-LINE"), 10));
  // With "1 " in columns 1-2, the letter in column 3 selects the keyword and the operand comes
  // from column 33. "D" gives DETAIL; the unknown "Q" below gives no keyword but keeps its operand
  // and its divider.
  design.push_back(codeRecord("X3", 2, statement("1 ", "D", "DETAIL-LINE"), 20));
  design.push_back(codeRecord("X3", 3, statement("1 ", "Q", "ODD-LINE"), 30));
  design.push_back(codeRecord("X3", 4, statement("DO", "PARA-A"), 40));
  // Under this monitor a "10" statement is plain code: no divider, keyword or operand. The next
  // test has the opposite case.
  design.push_back(codeRecord("X3", 5, statement("10", "LINE-TEN"), 50));
  design.push_back(codeRecord("X3", 6, statement("CD", "SUBPROG"), 60));
  // This banner prints without type, kind and number, unlike the banner among the X2 lines, which
  // carries MX2 and 00000.
  design.push_back(codeRecord("X3", 7, ". ENRICH", 70));
  design.push_back(codeRecord("X3", 8, ". ENRICH", 71));  // repeated: skipped
  design.push_back(codeRecord("X3", 9, statement("NT", "NEXTONE"), 80));
  CodeRun p;
  p.before = [](CodeRun& r) {
    // contentsTitles() picks out entries by this title, so it must be set before the printout
    // files its own.
    r.indexTitle = "PROGRAM CHAPTER";
    r.programTpMonitor = "IDMSDC";  // no monitor of numbered lines
  };
  const auto got = printout(p);
  const std::vector<std::string> want = {
      // X2 lines: type and kind, the "00000" the line starts with
      line("MX2", "PROGRAM-ID. PROGA.", "00000"),
      line("MX2", kNative, "00000"),
      kDivider,
      line("MX3", statement("SC", "MAIN-LINE"), "00010", "SECTION", "MAIN-LINE"),
      kDivider,
      line("MX3", statement("1 ", "D", "DETAIL-LINE"), "00020", "DETAIL", "DETAIL-LINE"),
      kDivider,
      line("MX3", statement("1 ", "Q", "ODD-LINE"), "00030", "", "ODD-LINE"),
      line("MX3", statement("DO", "PARA-A"), "00040", "PERFORM", "PARA-A"),
      line("MX3", statement("10", "LINE-TEN"), "00050"),
      line("MX3", statement("CD", "SUBPROG"), "00060", "CALL", "SUBPROG"),
      line("", kEnriched, ""),
      line("MX3", statement("NT", "NEXTONE"), "00080", "NEXT TASK", "NEXTONE"),
  };
  EXPECT_EQ(got, want);
  // every ". TARVO" of the X2 lines is reported, printed or not
  const auto m = messages();
  EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const std::string& l) { return trimLeft(l) == "2 TARVO"; }), 1)
      << ::testing::PrintToString(m);
  EXPECT_EQ(contentsTitles(p), (std::vector<std::string>{"", "X3 PRINTOUT"}))
      << "the chapter opening's entry and the printout's";
}

TEST_F(CodePrintout, TheTpMonitorNumbersItsLines) {
  design.push_back(codeRecord("X3", 0, statement("10", "LINE-TEN"), 50));
  for (const char* monitor : {"IMS", "CICS", "E/1", "TP"}) {
    loader::resetInstances();
    CodeRun p;
    // The capture by reference is sound because printout() calls the hook within the same turn of
    // the loop.
    p.before = [&](CodeRun& r) { r.programTpMonitor = monitor; };
    EXPECT_EQ(printout(p), (std::vector<std::string>{kDivider, line("MX3", statement("10", "LINE-TEN"), "00050",
                                                                      "LINE", "LINE-TEN")}))
        << monitor;
  }
}

// One X4 line is enough to drop the X3 lines altogether: NATIVE-PARA is in the design but not in
// the expected lines. The X2 lines still come first.
TEST_F(CodePrintout, AnyX4LineMakesTheEnrichedPrintout) {
  design.push_back(codeRecord("X2", 0, ". TARVO", 1));
  design.push_back(codeRecord("X2", 1, "COPY LINE", 2));
  design.push_back(codeRecord("X3", 0, statement("DO", "NATIVE-PARA"), 5));
  struct Case {
    std::string text, keywordArea;  // columns 83-125
    int dividers = 0;
  };
  // These 16 characters and the longest ending, "USING CALL (FIND ALL START)" with 27, fill the 43
  // columns 83-125 exactly.
  const std::string db2 = "TARVO DB2 RDBMS ";
  auto kw = [](std::string_view k, std::string_view op = {}) {
    std::string s(k);
    // Padding to nine puts the operand in column 92. PARAGRAPH and NEXT TASK are nine long
    // themselves, so their operand follows with no blank between.
    s.resize(9, ' ');
    return std::string(trimRight(s + std::string(op)));
  };
  // Pairs of near-equal texts fix the limits of the recognition: EXIT ALL is a database call and
  // EXIT a keyword, while EXECUTE needs SQL after it and EXEC takes any word. The "SC" line that
  // also holds the word SECTION gets two dividers, where either sign alone gives one.
  const Case cases[] = {
      {"MAIN-LINE SECTION.", kw("SECTION", "MAIN-LINE"), 1},
      {"SECTION MAIN-LINE", kw("SECTION", "MAIN-LINE"), 1},
      {"SC  SECTION X", kw("SECTION", "SC"), 2},
      {"PARAGRAPH PARA-A", kw("PARAGRAPH", "PARA-A")},
      {"PERFORM PARA-B", kw("PERFORM", "PARA-B")},
      {"GOTO PARA-C", kw("GO TO", "PARA-C")},
      {"GO TO PARA-C", ""},
      {"EXIT ALL", db2 + "USING CALL (EXIT)"},
      {"EXIT", kw("EXIT")},
      {"NEXT TASK TASKB", kw("NEXT TASK", "TASKB")},
      {"NEXT TASK TASKB.   ", kw("NEXT TASK")},  // the space after the period is an empty last word
      {"DYMANIC CALL SUBA", kw("CALL", "SUBA")},
      {"DYNAMIC CALL SUBA", ""},
      {"STATIC CALL SUBB", kw("CALL", "SUBB")},
      {"STATIC SUBC", kw("CALL", "SUBC")},
      {"FIND ALL ORDERS", db2 + "USING CALL (FIND ALL START)"},
      {"READ ORDERS", ""},
      {"EXEC ANYTHING", db2 + "DIRECT CALL (START)"},
      {"EXECUTE SQL", db2 + "DIRECT CALL (START)"},
      {"EXECUTE OTHER", ""},
      {"END SQL", db2 + "DIRECT CALL (END)"},
      {"END ALL", db2 + "USING CALL (FIND ALL END)"},
      {"PERFORM A, B", kw("PERFORM", "A")},
      {"", ""},
      {statement("1 ", "H", "HEAD-LINE"), kw("HEADING", "HEAD-LINE"), 1},
  };
  int seq = 0;
  for (const auto& c : cases) {
    // The numbers from 100 up must not show: the expected X4 lines have neither type and kind nor
    // a line number.
    design.push_back(codeRecord("X4", seq, c.text, 100 + seq));
    ++seq;
  }
  CodeRun p;
  p.before = [](CodeRun& r) { r.indexTitle = "PROGRAM CHAPTER"; };
  const auto got = printout(p);
  std::vector<std::string> want = {
      line("", kNative, "00000"),  // the line's first "00000" is still there
      line("", "COPY LINE", "00000"),
  };
  for (const auto& c : cases) {
    for (int d = 0; d < c.dividers; ++d) want.push_back(kDivider);
    Cols l;
    l.at(9, c.text);
    if (!c.keywordArea.empty()) l.at(83, c.keywordArea);
    want.push_back(std::string(trimRight(l.text)));
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(contentsTitles(p), (std::vector<std::string>{"", "X4 PRINTOUT"}));
}

TEST_F(CodePrintout, DataDefinitionLines) {
  design.push_back(codeRecord("X3", 0, statement("05", "CUSTOMER-NAME", "DD     REST"), 7));
  design.push_back(codeRecord("X3", 1, statement("DO", "PARA"), 8));
  {
    CodeRun p;  // an empty expansion: the element's line with "DD"
    // Code column n prints in column n + 8. The type therefore covers columns 41-47, where the
    // statement had "DD" and five blanks, and REST moves from 40 to 48. The name starts at 9
    // without its level, and "DD" replaces the number 00007.
    Cols c;
    c.at(1, "MX3").at(9, "CUSTOMER-NAME").at(41, "X  010").at(48, "REST").at(75, "DD");
    const auto got = printout(p);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::string(trimRight(c.text)));
    // Only the "DD" statement reaches the decoder; the DO statement after it does not.
    EXPECT_EQ(p.decoded, 1);
  }
  {
    loader::resetInstances();
    CodeRun p;  // an expansion: its lines instead of the statement's
    // Expansion lines pass through the same keyword step as ordinary ones, so the "10" line gets
    // its divider and LINE under CICS while the "05" line gets neither.
    p.expansion = {Text<66>(statement("05", "NAME-FIRST")), Text<66>(statement("10", "NAME-LAST"))};
    p.before = [](CodeRun& r) { r.programTpMonitor = "CICS"; };
    const auto got = printout(p);
    const std::vector<std::string> want = {
        line("MX3", statement("05", "NAME-FIRST"), "DD"),
        kDivider,
        line("MX3", statement("10", "NAME-LAST"), "DD", "LINE", "NAME-LAST"),
        line("MX3", statement("DO", "PARA"), "00008", "PERFORM", "PARA"),
    };
    EXPECT_EQ(got, want);
  }
}

// Works on the raw lines, because printout() would cut off the first of the headers that are
// counted here. Six statements at three to a page need at least two headers.
TEST_F(CodePrintout, ANewPageRepeatsTheColumnHeader) {
  for (int i = 0; i < 6; ++i) design.push_back(codeRecord("X3", i, statement("DO", "PARA-" + std::to_string(i)), i));
  CodeRun p;
  p.before = [](CodeRun& r) { r.pageLength = 11; };  // the heading and header leave room for 3 lines
  std::sort(design.begin(), design.end());
  run(&p);
  auto lines = after("*BEGIN*");
  lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
  // The header line that shows column numbers, each written at its own column, serves as the mark
  // to count.
  Text<80> ruler;
  ruler.put(1, "1");
  ruler.put(9, "9");
  ruler.put(11, "11");
  ruler.put(41, "41");
  ruler.put(56, "56");
  const std::string r(trimRight(ruler.view()));
  EXPECT_GE(std::count(lines.begin(), lines.end(), r), 2);
  EXPECT_EQ(p.codePrintoutSwitch, ' ');
}

}  // namespace
}  // namespace vrx::document::test
