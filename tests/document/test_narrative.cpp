// Narrative texts: filling and justification, the dot commands, margins
// and outline numbers, boxes, tables, pages, vocabulary and index entries,
// block letters. Texts are design records; a probe chapter prints them
// between two marker lines and the lines in between are checked by column.
#include <functional>

#include "platform/files/files.h"
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// Print column n of a manual line (the record holds a space before the line).
std::string cols(const std::string& line, std::size_t from, std::size_t to) {
  std::string s = line.size() > from ? line.substr(from, to - from + 1) : std::string();
  s.resize(to - from + 1, ' ');
  return s;
}

// The first non-blank and the last non-blank print column of a line.
std::size_t firstColumn(const std::string& line) { return line.find_first_not_of(' '); }
std::size_t lastColumn(const std::string& line) { return line.find_last_not_of(' '); }

std::string card(std::initializer_list<std::pair<std::size_t, char>> columns) {
  std::string c = "$LIBRARY";
  c.resize(80, ' ');
  for (auto [col, ch] : columns) c[col - 1] = ch;
  return c;
}

struct Probe : Vrxac {
  std::function<void(Probe&)> body;
  void chapterPreface() override {}  // the chapter openings' pages are not under test
  void indexChapter() override {
    printText("<<<");
    if (body) body(*this);
    printText(">>>");
  }
  // Print the stored text of object `name`.
  void text(std::string_view name) {
    jljad.setKey('8', name, "A3");
    textBlock();
  }
  std::vector<std::string> contents() {
    jljag.request = 'C';
    writeWorkOutput(jljag);
    return files::readLines(workPath("JLJAG"));
  }
};

// The manual lines a probe printed between its markers.
std::vector<std::string> between(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const auto& l : lines) {
    if (l == " >>>") break;
    if (in) out.push_back(l);
    if (l == " <<<") in = true;
  }
  return out;
}

// A run of a fresh design on `cards` whose object TEXT holds `text`.
std::vector<std::string> printed(const std::vector<std::string>& cards,
                                 const std::vector<std::string>& text) {
  DocumentDesign d;
  d.addOverhead();
  d.cards = cards;
  int seq = 0;
  for (const auto& l : text) d.design.push_back(designRecord('8', "TEXT", "A3", seq++, l));
  Probe p;
  p.body = [](Probe& q) { q.text("TEXT"); };
  d.run(&p);
  return between(d.manual());
}

class Narrative : public DocumentFixture {
 protected:
  void SetUp() override {
    addOverhead();
    cards = {"$LIBRARY"};
  }
  void store(std::string_view name, const std::vector<std::string>& lines) {
    int seq = 0;
    for (const auto& l : lines) design.push_back(designRecord('8', name, "A3", seq++, l));
  }
  // The manual lines the probe printed between its markers.
  std::vector<std::string> printed() { return between(manual()); }
  // Store one text, print it, return its lines.
  std::vector<std::string> print(const std::vector<std::string>& lines) {
    store("TEXT", lines);
    probe.body = [](Probe& p) { p.text("TEXT"); };
    run(&probe);
    return printed();
  }
  Probe probe;
};

TEST_F(Narrative, FillsBetweenTheMarginsAndJustifiesFullLines) {
  const std::vector<std::string> words = {"ALPHA BRAVO CHARL DELTA ECHOS FOXTR",
                                          "GOLFS HOTEL INDIA JULIE KILOS LIMAS"};
  struct Case {
    std::string layout;
    std::string first, second;
  };
  const Case cases[] = {
      {".J", "ALPHA  BRAVO  CHARL  DELTA  ECHOS  FOXTR GOLFS HOTEL INDIA JULIE", "KILOS LIMAS"},
      {".F", "ALPHA BRAVO CHARL DELTA ECHOS FOXTR GOLFS HOTEL INDIA JULIE", "KILOS LIMAS"},
      {"", "ALPHA  BRAVO  CHARL  DELTA  ECHOS  FOXTR GOLFS HOTEL INDIA JULIE", "KILOS LIMAS"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> text;
    if (!c.layout.empty()) text.push_back(c.layout);
    text.insert(text.end(), words.begin(), words.end());
    const auto lines = vrx::document::test::printed({"$LIBRARY"}, text);
    ASSERT_EQ(lines.size(), 2u) << c.layout;
    EXPECT_EQ(lines[0], "   " + c.first) << c.layout;
    EXPECT_EQ(lines[1], "   " + c.second) << c.layout << ": a paragraph's last line is not spread";
  }
}

TEST_F(Narrative, WordsThatDoNotFitTheLine) {
  const std::string a53(53, 'A'), b11(11, 'B'), a45(45, 'A');
  struct Case {
    std::string name;
    std::vector<std::string> text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a line of one word with free columns is not spread",
       {std::string(40, 'X') + " " + std::string(30, 'Y').substr(0, 25)},
       {"   " + std::string(40, 'X'), "   " + std::string(25, 'Y')}},
      {"a stored line of 66 hyphens prints unchanged from column 1, before the paragraph it interrupts",
       {"WORDS BEFORE", std::string(66, '-'), "AFTER"},
       {" " + std::string(66, '-'), "   WORDS BEFORE AFTER"}},
      {"a word from column 66 into the next stored line moves to the next line whole",
       {a45 + std::string(10, ' ') + "HYPERTEXTUA", "LIZATION IS LONG"},
       {"   " + a45, "   HYPERTEXTUALIZATION IS LONG"}},
      {"a word one column past the line at a paragraph end gets a line of its own",
       {a53 + "  " + b11, "", "NEXT"},
       {"   " + a53, "   " + b11, "", "   NEXT"}},
      {"with margins wider than a stored line only its 66 characters are looked at",
       {".M003100", std::string(66, 'Q'), "AFTER"},
       {"", " " + std::string(66, 'Q'), "   AFTER"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> text = {".J"};
    text.insert(text.end(), c.text.begin(), c.text.end());
    EXPECT_EQ(vrx::document::test::printed({"$LIBRARY"}, text), c.lines) << c.name;
  }
}

TEST_F(Narrative, NarrowMarginsFillTwentyColumnsAndPrintOnlyTheirOwn) {
  // 40 with 50 is refused; indents reach it
  const auto lines = print({".M040050", ".M030050", ".MI  010", "ABCDEFGHIJ KLMNOPQRS TUVWX"});
  std::vector<std::string> text;
  for (const auto& l : lines)
    if (!l.empty()) text.push_back(l);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(firstColumn(text[0]), 40u);
  EXPECT_EQ(cols(text[0], 40, 49), "ABCDEFGHIJ") << "KLMNOPQRS stands in positions 12-20, not shown";
  EXPECT_EQ(lastColumn(text[0]), 49u);
  EXPECT_EQ(cols(text[1], 40, 44), "TUVWX");
  EXPECT_EQ(lines.size(), 5u) << "three blank lines of the .M commands and two text lines";
  EXPECT_EQ(probe.leftMargin, 3) << "the end of a text puts the margins back";
  EXPECT_EQ(probe.rightMargin, 66);
  EXPECT_TRUE(probe.fillMode.is(".J"));
}

TEST_F(Narrative, TheNextTextStartsAtTheDefaultsInJustifiedLayout) {
  for (char narrow : {' ', 'H'}) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {card({{11, narrow}})};
    int seq = 0;
    for (std::string l : {".F", ".M010040", "FIRST TEXT"})
      d.design.push_back(designRecord('8', "ONE", "A3", seq++, l));
    seq = 0;
    const std::string words = "WORDS WORDS WORDS WORDS WORDS WORDS";
    d.design.push_back(designRecord('8', "TWO", "A3", seq++, words));
    d.design.push_back(designRecord('8', "TWO", "A3", seq++, words));
    Probe p;
    p.body = [](Probe& q) {
      q.text("ONE");
      q.printText("<<<");
      q.text("TWO");
    };
    d.run(&p);
    std::vector<std::string> lines, all = d.manual();
    bool in = false;
    int markers = 0;
    for (const auto& l : all) {
      if (l == " >>>") break;
      if (in && markers == 2) lines.push_back(l);
      if (l == " <<<") {
        in = true;
        ++markers;
      }
    }
    ASSERT_GE(lines.size(), 2u);
    const std::size_t right = narrow == 'H' ? 61 : 66;
    EXPECT_EQ(firstColumn(lines[0]), 3u) << narrow;
    EXPECT_EQ(lastColumn(lines[0]), right) << narrow << ": a full line ends at the right margin";
  }
}

TEST_F(Narrative, PageBreakWithBlankPage) {
  const auto lines = print({".V", "BEFORE", ".PP", "AFTER"});
  std::size_t blank = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "   THIS PAGE INTENTIONALLY LEFT BLANK") blank = i;
  ASSERT_LT(blank, lines.size());
  auto pageStartBefore = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (lines[i].find("PAGE:") != std::string::npos && lines[i][0] == '\f') return true;
    return false;
  };
  std::size_t after = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "   AFTER") after = i;
  EXPECT_TRUE(pageStartBefore(0, blank)) << "the blank-page text has a page of its own";
  EXPECT_TRUE(pageStartBefore(blank, after)) << "and the text goes on on the next page";
}

TEST_F(Narrative, PageBlockLandsOnOnePageWithItsContentsEntries) {
  std::vector<std::string> text = {".V", ".S45", ".PB"};
  for (int i = 1; i <= 12; ++i) text.push_back("HELD LINE " + std::to_string(i));
  text.insert(text.end(), {"= BLOCK ENTRY=IN THE BLOCK", ".S02", "LAST HELD", ".PE", "AFTER"});
  store("TEXT", text);
  std::vector<std::string> entries;
  int pageBefore = 0;
  probe.body = [&](Probe& p) {
    p.chapterPage();
    pageBefore = p.pageCounter;
    p.text("TEXT");
    entries = p.contents();
  };
  run(&probe);
  const auto lines = printed();
  std::size_t first = 0, last = 0, heading = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "   HELD LINE 1") first = i;
    if (lines[i] == "   LAST HELD") last = i;
    if (lines[i].find("PAGE:") != std::string::npos) heading = i;
  }
  ASSERT_GT(first, 0u);
  EXPECT_LT(heading, first) << "the block did not fit: it starts a new page";
  EXPECT_EQ(last - first, 14u) << "held lines and blank lines print together, the contents line is no line";
  EXPECT_EQ(lines[last - 1], "");
  EXPECT_EQ(lines[last - 2], "");
  std::string entry;
  for (const auto& e : entries)
    if (cols(" " + e, 2, 12) == "BLOCK ENTRY") entry = " " + e;
  ASSERT_FALSE(entry.empty()) << ::testing::PrintToString(entries) << ::testing::PrintToString(lines);
  EXPECT_EQ(cols(entry, 52, 63), "IN THE BLOCK");
  const std::string page = std::to_string(pageBefore + 1);
  EXPECT_EQ(cols(entry, 152, 156), std::string(5 - page.size(), '0') + page) << "the page the block lands on";
}

TEST_F(Narrative, AHeldContentsEntryKeepsItsThreeTitles) {
  std::vector<std::string> entries;
  probe.body = [&](Probe& p) {
    p.chapterPage();
    p.bookCapture = 'X';  // a page block is open
    p.formIndexEntry("FIRST TITLE", "SECOND TITLE", "THIRD TITLE");
    p.endPageBlock();
    entries = p.contents();
  };
  run(&probe);
  std::string entry;
  for (const auto& e : entries)
    if (cols(" " + e, 2, 12) == "FIRST TITLE") entry = " " + e;
  ASSERT_FALSE(entry.empty());
  EXPECT_EQ(cols(entry, 52, 63), "SECOND TITLE");
  EXPECT_EQ(cols(entry, 102, 112), "THIRD TITLE");
}

TEST_F(Narrative, TextsFromTheStoredTextsAndFromATable) {
  // a stored text longer than a page, with footnotes read at every page foot
  texts.push_back(designRecord('1', "XA075", "A3", 0, "FOOTNOTES"));
  texts.push_back(designRecord('1', "XA075", "A3", 1, "FOOT"));
  texts.push_back(designRecord('1', "PREFACE", "A3", 0, ".V"));
  for (int i = 1; i <= 70; ++i)
    texts.push_back(designRecord('1', "PREFACE", "A3", i, "PREFACE " + std::to_string(i)));
  store("TEXT", {"DESIGN TEXT"});
  bool tableCleared = false;
  probe.body = [&](Probe& p) {
    p.narrativeTableSwitch = 'E';
    p.jljat.setKey('1', "PREFACE", "A3");
    p.jljat.request = '1';
    p.textBlock();
    p.text("TEXT");
    // the last design read has ended its text: the table is read all the same
    p.narrativeTableSwitch = 'X';
    p.narrativeTable[0] = "TABLE ONE";
    p.narrativeTable[1] = "TABLE TWO";
    p.narrativeTableCount = 2;
    p.narrativeTableIndex = 0;
    p.textBlock();
    tableCleared = p.narrativeTable[0].blank() && p.narrativeTableSwitch == ' ' && p.narrativeTableCount == 0;
  };
  run(&probe);
  std::vector<std::string> text;
  for (const auto& l : printed())
    if (l.rfind("   PREFACE ", 0) == 0 || l.rfind("   DESIGN", 0) == 0 || l.rfind("   TABLE", 0) == 0)
      text.push_back(l);
  ASSERT_EQ(text.size(), 72u) << "the page foot does not end the stored text";
  for (int i = 1; i <= 70; ++i)
    EXPECT_EQ(text[static_cast<std::size_t>(i - 1)], "   PREFACE " + std::to_string(i));
  EXPECT_EQ(text[70], "   DESIGN TEXT");
  EXPECT_EQ(text[71], "   TABLE ONE TABLE TWO");
  EXPECT_TRUE(tableCleared);
}

TEST_F(Narrative, WithABlankContentsMarkerIndentedLinesAreText) {
  cards = {"$LIBRARY", "U X"};
  const auto lines = print({"FIRST", " INDENTED WORDS"});
  EXPECT_EQ(lines, (std::vector<std::string>{"   FIRST  INDENTED WORDS"}));
}

TEST_F(Narrative, WithABlankContentsMarkerVocabularyWordsAddNoLines) {
  std::string vocabulary = "$LIBRARY";
  vocabulary.resize(80, ' ');
  vocabulary[59] = 'V';
  cards = {vocabulary, "U X"};
  const auto lines = print({"THREE SHORT WORDS"});
  EXPECT_EQ(lines, (std::vector<std::string>{"   THREE SHORT WORDS"}));
}

TEST_F(Narrative, AnOverfullPageBlockReportsAndKeepsEighty) {
  std::vector<std::string> text = {".V", ".PB"};
  for (int i = 1; i <= 81; ++i) text.push_back("HELD " + std::to_string(i));
  text.push_back(".PE");
  const auto lines = print(text);
  int held = 0;
  for (const auto& l : lines)
    if (l.rfind("   HELD ", 0) == 0 || l.rfind("\f   HELD ", 0) == 0) ++held;
  EXPECT_EQ(held, 80);
  const auto m = messages();
  EXPECT_TRUE(hasLine(m, " PAGE BLOCK OVERFLOW"));
  EXPECT_TRUE(hasLine(m, "   HELD 81"));
  EXPECT_EQ(std::count(m.begin(), m.end(), " PAGE BLOCK OVERFLOW"), 1);
}

TEST_F(Narrative, SpacingCommandWritesBlankLines) {
  const auto lines = print({".V", "ONE", ".S03", "TWO", ".S00", "THREE"});
  EXPECT_EQ(lines, (std::vector<std::string>{"   ONE", "", "", "", "   TWO", "   THREE"}));
}

TEST_F(Narrative, SpacingToTheFootOfThePage) {
  store("TEXT", {".V", "FIRST", ".SB", "LAST LINE", "NEXT"});
  probe.body = [](Probe& p) {
    p.chapterPage();
    p.text("TEXT");
  };
  run(&probe);
  const auto lines = printed();
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "   LAST LINE") last = i;
  ASSERT_GT(last, 0u);
  ASSERT_LT(last + 1, lines.size());
  EXPECT_EQ(lines[last + 1].substr(0, 9), "\f  TITLE:") << "the next line starts a page";
  EXPECT_EQ(lines.back(), "   NEXT");
}

TEST_F(Narrative, RulesBoxesAndTables) {
  const auto lines = print({".L", ".E", "FILLED WORDS", "", ".V", "VERBATIM", ".B", "CENTRED", ".J", ".E",
                            ".C|; 20 40", "ONE;TWO;THREE", ".C", "AFTER"});
  const std::string rule(64, '-');
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "   " + rule);
  // the box: both rules and every line in between carry the sides
  std::size_t i = 1;
  EXPECT_EQ(lines[i], "  ]" + rule + "]");
  for (++i; i < lines.size() && lines[i] != "  ]" + rule + "]"; ++i) {
    EXPECT_EQ(cols(lines[i], 2, 2), "]") << lines[i];
    EXPECT_EQ(cols(lines[i], 67, 67), "]") << lines[i];
  }
  ASSERT_LT(i, lines.size());
  EXPECT_EQ(cols(lines[2], 3, 14), "FILLED WORDS");
  EXPECT_EQ(cols(lines[4], 3, 10), "VERBATIM");
  EXPECT_EQ(cols(lines[5], 31, 37), "CENTRED");
  // the table: a rule, one row, a rule
  ASSERT_GE(lines.size(), i + 4);
  EXPECT_EQ(lines[i + 1], "   " + rule);
  const std::string row = lines[i + 2];
  EXPECT_EQ(cols(row, 3, 3), "|");
  EXPECT_EQ(cols(row, 4, 6), "ONE");
  EXPECT_EQ(cols(row, 22, 25), "|TWO") << "row position 20 is print column 22";
  EXPECT_EQ(cols(row, 42, 47), "|THREE");
  EXPECT_EQ(cols(row, 66, 66), "|") << "the border at LINE-WIDTH";
  EXPECT_EQ(lines[i + 3], "   " + rule);
  EXPECT_EQ(lines[i + 4], "   AFTER");
}

TEST_F(Narrative, MarginCommands) {
  const auto lines =
      print({".V", ".M", "AT THREE", ".M010020", "STILL THREE", ".MI", "INDENTED", ".ME", "BACK"});
  EXPECT_EQ(lines, (std::vector<std::string>{"", "   AT THREE", "", "   STILL THREE", "", "       INDENTED",
                                             "", "   BACK"}));
}

TEST_F(Narrative, OutlineNumbersInTheGutter) {
  struct Case {
    std::string definition;
    int uses;
    std::size_t from, to;
    std::string last;
  };
  const Case cases[] = {
      {".M010066R01% ", 1, 8, 9, "I "},   {".M010066R01% ", 3, 6, 9, "III "},
      {".M010066R01$ ", 26, 8, 9, "Z "},  {".M010066R01$ ", 27, 8, 9, "? "},
      {".M010066R01#.", 12, 7, 9, "12 "}, {".M010066R01% ", 31, 8, 9, "? "},
  };
  for (const auto& c : cases) {
    const std::string mark(1, c.definition[11]);
    std::vector<std::string> text = {".V", c.definition};
    for (int u = 1; u <= c.uses; ++u) {
      if (u > 1) text.push_back(".MR" + mark);
      text.push_back("HEADING " + std::to_string(u));
    }
    std::string last;
    for (const auto& l : vrx::document::test::printed({"$LIBRARY"}, text))
      if (l.find("HEADING " + std::to_string(c.uses)) != std::string::npos) last = l;
    ASSERT_FALSE(last.empty()) << c.definition << c.uses;
    EXPECT_EQ(cols(last, c.from, c.to), c.last) << c.definition << " use " << c.uses;
    EXPECT_EQ(cols(last, 1, c.from - 1), std::string(c.from - 1, ' ')) << c.definition << " use " << c.uses;
    EXPECT_EQ(cols(last, 10, 17), "HEADING ") << "the text stays at the left margin";
  }
}

TEST_F(Narrative, CentredRightAlignedUnderlinedAndPairedLines) {
  const auto lines = print({".B", "ABCDEFGHIJ", ".V", "  HELLO", ".U", ".J", ".V", ".U", ".T", "LEFT SIDE",
                            "RIGHT SIDE", ".R", "RIGHT", ".U"});
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], std::string(29, ' ') + "ABCDEFGHIJ") << "columns 29-38";
  EXPECT_EQ(lines[1], "     HELLO");
  EXPECT_EQ(lines[2], "     -----") << "under the verbatim text";
  EXPECT_EQ(lines[3], "") << "after a command line the extent is empty";
  EXPECT_EQ(cols(lines[4], 1, 9), "LEFT SIDE");
  EXPECT_EQ(cols(lines[4], 10, 80), std::string(71, ' '));
  EXPECT_EQ(cols(lines[4], 81, 90), "RIGHT SIDE");
  EXPECT_EQ(lines[5], std::string(62, ' ') + "RIGHT");
  EXPECT_EQ(lines[6], std::string(62, ' ') + "-----") << "from the first character to the right margin";
}

TEST_F(Narrative, BlankRightAlignedLinePrintsNothing) {
  probe.body = [](Probe& p) {
    p.chartLine.clear();
    p.printRightAlignedLine();
  };
  run(&probe);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Narrative, UnderlineOfAWideRightAlignedLineStaysInItsLine) {
  const auto lines = print({".M003132", ".R", "X", ".U"});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lastColumn(lines[1]), 132u);
  EXPECT_EQ(lines[2], std::string(132, ' ').replace(132, 1, "-"));
}

TEST_F(Narrative, ConditionalTextCommentsAndMarkCodes) {
  struct Case {
    std::string card, list, codes;
    bool printed;
  };
  const Case cases[] = {
      {"$LIBRARY       AB", "", "CD   ", false},
      {"$LIBRARY       AB", "", "CD   AB   ", true},
      {"$LIBRARY", "", "CD   ", true},
      {"$LIBRARY       AB", "9XX   CD   ", "EF   CD   ", true},
      {"$LIBRARY       AB", "9XX   CD   ", "EF   GH   ", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> cards = {c.card};
    if (!c.list.empty()) cards.push_back(c.list);
    const auto lines = vrx::document::test::printed(
        cards, {".V", ".. A COMMENT", ".X" + c.codes, "CONDITIONAL", ".S05", ".X", "ALWAYS"});
    const std::vector<std::string> shown = {"   CONDITIONAL", "", "", "", "", "", "   ALWAYS"};
    EXPECT_EQ(lines, c.printed ? shown : std::vector<std::string>{"   ALWAYS"}) << c.card << " / " << c.codes;
  }
  for (char narrow : {' ', 'H'}) {
    DocumentDesign d;
    d.addOverhead();
    d.cards = {card({{11, narrow}})};
    d.design.push_back(designRecord('8', "TEXT", "A3", 0, ".?Q"));
    Probe p;
    char mark = '?';
    p.body = [&](Probe& q) {
      q.text("TEXT");
      mark = q.captureKind;
      q.captureKind = ' ';
    };
    d.run(&p);
    EXPECT_EQ(mark, narrow == 'H' ? 'Q' : ' ');
  }
}

TEST_F(Narrative, IndexEntriesFromTextLines) {
  store("TEXT", {"==FILES=CUSTOMER MASTER=", "= ORDERS=OPEN ORDERS", "=" + std::string(32, 'T') + "REST"});
  std::vector<std::string> entries;
  probe.body = [&](Probe& p) {
    p.text("TEXT");
    entries = p.contents();
  };
  run(&probe);
  EXPECT_TRUE(printed().empty()) << "contents lines never print";
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& e : entries) {
    const std::string r = " " + e;
    got.emplace_back(std::string(trimRight(cols(r, 2, 51))), std::string(trimRight(cols(r, 52, 101))));
  }
  const std::vector<std::pair<std::string, std::string>> want = {
      {"FILES", "CUSTOMER MASTER"},
      {"CUSTOMER MASTER", "FILES"},
      {"ORDERS", "OPEN ORDERS"},
      {std::string(30, 'T'), "TREST"},
  };
  // entries of the chapters before the probe come first
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(std::vector(got.end() - static_cast<long>(want.size()), got.end()), want);
}

TEST_F(Narrative, VocabularyWords) {
  cards = {card({{60, 'V'}})};
  design.pop_back();  // the cover text
  const std::string long45 = std::string(40, 'L') + "MNOPQ";
  // the blank in column 1 of the last line ends no word
  store("TEXT", {"(WORD). THE. DON'T " + long45, "X A", " Y"});
  std::vector<std::string> entries;
  probe.body = [&](Probe& p) {
    p.text("TEXT");
    entries = p.contents();
  };
  run(&probe);
  const auto lines = printed();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "   (WORD). THE. DON'T " + long45) << "the long word prints whole";
  EXPECT_EQ(lines[1], "   X A  Y");
  std::vector<std::string> words;
  for (const auto& e : entries) {
    const std::string r = " " + e;
    if (cols(r, 2, 51) == std::string("VOCABULARY") + std::string(40, ' '))
      words.emplace_back(trimRight(cols(r, 52, 101)));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"WORD", "DON'T", std::string(40, 'L'), "OPQ", "X", "Y"}));
}

TEST_F(Narrative, BlockLetterBanners) {
  const auto lines = print({".KAB 1-", ".KABCDEFGHIJKL", ".K1"});
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(cols(lines[0], 3, 13), "   ***     ");
  EXPECT_EQ(cols(lines[4], 47, 57), " *******   ");
  EXPECT_EQ(cols(lines[0], 25, 35), std::string(11, ' ')) << "a blank cell";
  EXPECT_EQ(cols(lines[0], 36, 46), "      *    ");
  for (std::size_t r = 0; r < 10; ++r) {
    EXPECT_EQ(cols(lines[r], 58, 140), std::string(83, ' '));
    EXPECT_LE(lastColumn(lines[10 + r]), 66u) << "only the columns up to the right margin";
  }
  EXPECT_EQ(cols(lines[10], 3, 13), "   ***     ");
  for (std::size_t r = 20; r < 30; ++r) EXPECT_EQ(cols(lines[r], 14, 66), std::string(53, ' ')) << r;
  EXPECT_EQ(cols(lines[28], 3, 13), "   ******  ");
}

}  // namespace
}  // namespace vrx::document::test
