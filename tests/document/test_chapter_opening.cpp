// The chapter opening: its page, its contents entry, the general narrative
// (untrimmed manuals only) and the narratives of one kind's objects, with
// the requests it consumes.
#include <algorithm>
#include <functional>

#include "platform/files/files.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Uses the billing chapter as the point in the run where a test's hook is called. `textBlock`
// records only while the hook runs, so text printed by the rest of the run stays out of `texts`.
// Each entry starts with E for a general narrative, X for a narrative table or D for a design
// object, and E and D are followed by the key handed over.
struct OpeningRun : Vrxac {
  std::function<void(OpeningRun&)> hook;
  std::vector<std::string> texts;     // what the text printer was handed
  std::vector<std::string> contents;  // JLJAG records filed by the hook
  bool recording = false;
  void textBlock() override {
    if (!recording) return;
    if (narrativeTableSwitch == 'E')
      texts.push_back("E " + std::string(trimRight(jljat.keyName())) + " " + std::string(jljat.keyCode()));
    else if (narrativeTableSwitch == 'X')
      texts.push_back("X");
    else
      texts.push_back("D " + std::string(1, jljad.keyKind()) + std::string(trimRight(jljad.keyName())) + " " +
                      std::string(jljad.keyCode()));
    // Cleared after each recorded call, so a switch set for one block does not label the next.
    narrativeTableSwitch = kBlank;
  }
  void billingChapter() override {
    texts.clear();
    const auto before = jljag.count;
    recording = true;
    if (hook) hook(*this);
    recording = false;
    // The count taken before the hook marks where its entries begin: with 4 records before and 6
    // in the file, the last 2 are kept. `min` holds the start within the file if it has fewer
    // lines than counted.
    if (jljag.openSwitch == '1') {
      jljag.request = 'C';
      writeWorkOutput(jljag);
      const auto all = files::readLines(workPath("JLJAG"));
      contents.assign(all.begin() + std::min<long>(before, static_cast<long>(all.size())), all.end());
    }
  }
  // the caller's requests of one opening
  void open(std::string_view title, std::string_view name, char kind, char objects = ' ', char started = 'X') {
    indexTitle = title;
    prefaceName = name;
    prefaceKind = kind;
    objectsSwitch = objects;
    pageStarted = started;
    chapterPreface();
  }
};

std::string card(char trim) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[48] = trim;
  return c;
}

class ChapterOpening : public ListFixture {
 protected:
  ChapterOpening() {
    for (const char* n : {"PROGB", "PROGA"}) design.push_back(designRecord('M', n, "A1", 0, "PROGRAM"));
    design.push_back(designRecord('M', "PROGA", "A3", 0, "A'S TEXT"));
    // PROGB belongs to document ORDER only
    design.push_back(designRecord('M', "PROGB", "X0", 0, "ORDER"));
    // PROGB was added ahead of PROGA; sorting whole records puts them in key order, since only a
    // blank precedes the key.
    std::sort(design.begin(), design.end());
  }
};

TEST_F(ChapterOpening, WhatIsPrintedByTrimOptionNameAndObjectsSwitch) {
  struct Case {
    char trim;
    std::string name;
    char objects;
    std::vector<std::string> texts;
  };
  // PROGB has no A3 record, yet its A3 key is expected: the recorder notes what the text printer
  // is handed, not what is found in the design.
  const std::vector<std::string> objects = {"D MPROGA A3", "D MPROGB A3"};
  const Case cases[] = {
      // general narrative only, unless the objects are asked for too
      {'0', "PROGM", ' ', {"E PROGM A3"}},
      {'3', "PROGM", 'X', {"E PROGM A3", "D MPROGA A3", "D MPROGB A3"}},
      // a trimmed manual: no general narrative, the objects always
      {'4', "PROGM", ' ', objects},
      {'7', "PROGM", 'X', objects},
      // no name: the objects always
      {'0', "", ' ', objects},
  };
  for (const auto& c : cases) {
    cards = {card(c.trim)};
    OpeningRun p;
    std::string keyBefore, keyAfter;
    // '?' matches neither expected value, so a hook that never ran fails the checks below.
    char nameAfter = '?', objectsAfter = '?';
    p.hook = [&](OpeningRun& r) {
      // The kind and name differ from those of the program objects, so a design key moved by the
      // opening would show.
      r.jljad.setKey('K', "FILEA", "B1");
      keyBefore = r.jljad.key;
      r.open("PROGRAMS", c.name, 'M', c.objects);
      // Filled only in the first case, the one that prints the general narrative alone; printing
      // objects puts their keys in the design record.
      if (c.objects == ' ' && c.trim < '4' && !c.name.empty()) keyAfter = r.jljad.key;
      nameAfter = r.prefaceName.blank() ? ' ' : 'N';
      objectsAfter = r.objectsSwitch;
    };
    run(&p);
    EXPECT_EQ(p.texts, c.texts) << c.trim << " " << c.name << " " << c.objects;
    if (!keyAfter.empty()) {
      EXPECT_EQ(keyAfter, keyBefore) << "the general narrative keeps the design key";
    }
    EXPECT_EQ(nameAfter, ' ');
    if (c.trim < '4' || c.name.empty()) {
      EXPECT_EQ(objectsAfter, ' ');
    }
  }
}

TEST_F(ChapterOpening, SelectionAndKindDecideWhichObjectsGetTheirNarrative) {
  struct Case {
    std::string selection;
    char kind;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"", 'M', {"D MPROGA A3", "D MPROGB A3"}},
      {"ORDER", 'M', {"D MPROGA A3", "D MPROGB A3"}},  // PROGA has no selection records: in every document
      {"STOCK", 'M', {"D MPROGA A3"}},
      {"", 'Q', {}},  // a kind no object has
  };
  for (const auto& c : cases) {
    cards = {card('0')};
    OpeningRun p;
    p.hook = [&](OpeningRun& r) {
      // The selection holds for this one opening and is cleared before the run goes on. STOCK
      // drops PROGB, whose X0 record names ORDER, and keeps PROGA, which has no X0.
      r.systemSelection = c.selection;
      r.open("PROGRAMS", "", c.kind);
      r.systemSelection.clear();
    };
    run(&p);
    EXPECT_EQ(p.texts, c.texts) << c.selection << " " << c.kind;
  }
}

TEST_F(ChapterOpening, PageAndContentsEntry) {
  cards = {card('0')};
  OpeningRun p;
  int pages[4] = {};
  char started[2] = {};
  p.hook = [&](OpeningRun& r) {
    pages[0] = r.pageCounter;
    r.open("", "", ' ', ' ', ' ');  // no title: no page
    pages[1] = r.pageCounter;
    r.prefaceSubtitle = "DEVELOPERS SAMPLE";
    r.open("REPORTS", "", ' ', ' ', ' ');
    pages[2] = r.pageCounter;
    started[0] = r.pageStarted;
    r.open("REPORTS", "RPORT", ' ', ' ', 'X');  // its own page already started
    pages[3] = r.pageCounter;
    started[1] = r.pageStarted;
    r.tocMark = kBlank;  // no contents entry
    r.open("OTHER", "", ' ');
    r.tocMark = '=';
  };
  run(&p);
  EXPECT_EQ(pages[1], pages[0]);
  EXPECT_EQ(pages[2], pages[0] + 1);
  EXPECT_EQ(pages[3], pages[2]);
  EXPECT_EQ(started[0], 'X');
  EXPECT_EQ(started[1], ' ') << "a general narrative leaves the next chapter to start its page";
  // Of the four openings, the one without a title and the one with a blank `tocMark` file nothing,
  // which leaves the two for REPORTS.
  ASSERT_EQ(p.contents.size(), 2u) << "a blank title files no entry";
  // Page numbers are filed in five digits, so page 12 is expected as 00012.
  const std::string page = std::string(5 - std::to_string(pages[2]).size(), '0') + std::to_string(pages[2]);
  EXPECT_EQ(std::string(trimRight(p.contents[0].substr(1, 50))), "REPORTS");
  EXPECT_EQ(std::string(trimRight(p.contents[0].substr(51, 50))), "DEVELOPERS SAMPLE");
  EXPECT_EQ(p.contents[0].substr(151, 5), page);
  EXPECT_EQ(std::string(trimRight(p.contents[1].substr(51, 50))), "") << "the subtitle is used once";
}

// No object has kind Q, so objects add nothing to `texts`. The switch is set again for the second
// opening because the recorder blanks it; with a name given, only the E entry appears.
TEST_F(ChapterOpening, ANarrativeTablePrintsOnlyWithoutANarrativeName) {
  cards = {card('0')};
  OpeningRun p;
  p.hook = [&](OpeningRun& r) {
    r.narrativeTableSwitch = 'X';
    r.open("", "", 'Q');
    r.narrativeTableSwitch = 'X';
    r.open("", "INTRO", 'Q');
  };
  run(&p);
  EXPECT_EQ(p.texts, (std::vector<std::string>{"X", "E INTRO A3"}));
}

}  // namespace
}  // namespace vrx::document::test
