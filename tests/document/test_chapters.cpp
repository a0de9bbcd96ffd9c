// The order of the manual's chapters and what the front matter hands the
// routines that later work fills in (recording routines stand in for them).
#include "platform/clock/clock.h"
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// Columns count from 1, so {2, "LIBRARY"} after the '$' in column 1 gives $LIBRARY. Columns that
// no pair covers stay blank.
std::string card(std::initializer_list<std::pair<int, std::string_view>> columns) {
  std::string c(80, ' ');
  c[0] = '$';
  for (const auto& [col, text] : columns) c.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return c;
}

// Logs calls in place of the chapter routines, so `calls` holds the order in which the base
// program reaches them. The overrides print nothing, so the manual lines these tests look for come
// from code that is not overridden. Where a routine serves several objects or kinds, the entry
// also gives the one the program stands at.
class Recorder : public Vrxac {
 public:
  std::vector<std::string> calls;
  void note(std::string s) { calls.push_back(std::move(s)); }

  void chapterPreface() override { note("preface " + prefaceName.str()); }
  // Eleven characters cover the kind, the name padded to 8 and the code, as in C, COVER and A3.
  void textBlock() override { note("text " + jljad.key.substr(0, 11)); }
  void chapterIndexByEntries() override { note(std::string("index-entries ") + jljad.keyKind()); }
  void chapterIndexByCatalogue() override { note(std::string("index-catalogue ") + jljad.keyKind()); }
  // Accepts COVER2 alone, so a search over the covers has to get past COVER first. The name is
  // compared with its padding to 8 characters.
  void checkObjectSelected() override {
    note("member " + std::string(jljab.objectName()));
    objectSelectedFlag = jljab.objectName() == "COVER2  " ? 'X' : ' ';
  }
  void printLetterBlocks() override { note("letter40"); }
  void printLetterBody() override { note("letter80"); }
  void introductionChapter() override { note("introduction"); }
  void macrosChapter() override { note("macros"); }
  void systemFlowCharts() override { note(std::string("flow-charts ") + jljab.kind()); }
  void reportForm() override { note("report " + std::string(jljab.objectName())); }
  void inputForm() override { note("input " + std::string(jljab.objectName())); }
  void fileForm() override { note("file " + std::string(jljab.objectName())); }
  void programForm() override { note("program " + std::string(jljab.objectName())); }
  void whereUsedPreparation() override { note("where-used-preparation"); }
  void crossReferenceScan() override { note("cross-reference-scan"); }
  void whereUsedHeadings() override { note("where-used-headings"); }
  void whereUsedListing() override { note("where-used-listing"); }
  void processingRulesChapter() override { note("processing-rules"); }
  void operatorInstructionsChapter() override { note("operator"); }
  void keyinInstructionsChapter() override { note("keyin"); }
  void jobControlChapter() override { note("job-control"); }
  void glossaryChapter() override { note("glossary"); }
  void referencesChapter() override { note("references"); }
  void notesChapter() override { note("notes"); }
  void billingChapter() override { note("billing"); }
  void appendicesChapter() override { note("appendices"); }
  void taskListChapter() override { note("task-list"); }
  void dataDictionaryChapter() override { note("data-dictionary"); }
  void maintenanceLogChapter() override { note("maintenance-log"); }
  void miscellaneousChapter() override { note("miscellaneous"); }
  void statusReportChapter() override { note("status-report"); }
  void indexChapter() override { note("index"); }
  void writeRunRecord() override { note("statistics"); }
  void bookContents() override { note("book-contents"); }
  void appendixIndex() override { note("appendix-index"); }

  // the calls from the first one named `from` on
  std::vector<std::string> from(std::string_view first) const {
    // A name that was never logged gives an empty list, which tests use to show that a routine was
    // not called.
    auto it = std::find(calls.begin(), calls.end(), first);
    return std::vector<std::string>(it, calls.end());
  }
};

// The clock stands still during a test, so nothing the run takes from it can vary. It is released
// before the base fixture's teardown.
class Chapters : public DocumentFixture {
 protected:
  Chapters() { clock::fix({2026, 1, 5, 9, 8, 7, 0}); }
  ~Chapters() override { clock::release(); }
  // One object with an "A1" record for each kind.
  void addObjects(std::string_view kinds) {
    // Nothing sorts the records here, so callers give the letters in ascending order, after the A
    // and C records of `addOverhead`.
    for (char k : kinds) {
      design.push_back(designRecord(k, std::string(1, k) + "OBJ1", "A1", 0, "TITLE"));
      design.push_back(designRecord(k, std::string(1, k) + "OBJ1", "B1", 0, "TEXT"));
    }
  }
};

TEST_F(Chapters, WholeSystemRunGoesThroughEveryChapterInOrder) {
  addOverhead();
  addObjects("DEFGIKLMOPQRSTUVWXYZ");
  cards = {card({{2, "LIBRARY"}, {13, "2"}, {53, "1"}, {58, "1"}})};
  Recorder p;
  EXPECT_EQ(run(&p), 0);
  const std::vector<std::string> expected = {
      "introduction",
      "macros",
      "flow-charts E",
      "preface RPORT   ",
      "index-entries F",
      "report FOBJ1   ",
      "preface SCREN   ",
      "index-entries G",
      "file GOBJ1   ",
      "preface INPUT   ",
      "index-entries I",
      "input IOBJ1   ",
      "preface FILES   ",
      "index-entries K",
      "file KOBJ1   ",
      "preface DBASE   ",
      "index-entries L",
      "file LOBJ1   ",
      "where-used-preparation",
      "preface HOW     ",
      "cross-reference-scan",
      "where-used-headings",
      "where-used-listing",
      "preface PROGM   ",
      "index-entries M",
      "program MOBJ1   ",
      "processing-rules",
      "operator",
      "keyin",
      "job-control",
      "glossary",
      "references",
      "notes",
      "billing",
      "appendices",
      "task-list",
      "data-dictionary",
      "maintenance-log",
      "miscellaneous",
      "status-report",
      "index",
      "statistics",
  };
  EXPECT_EQ(p.from("introduction"), expected);
}

// The card lists O, M, F, M, but F comes before M in the log and M runs once: the chapters keep
// their own order. G has an object but no letter, so its chapter is left out. Where-used
// preparation is still called, though no listing follows.
TEST_F(Chapters, SelectionLettersAndOptionsLeaveChaptersOut) {
  addOverhead();
  addObjects("FGMO");
  // letters in any order, one twice; processing rules in section M only
  cards = {card({{13, "0"}, {21, "OMFM"}, {47, "M"}})};
  Recorder p;
  run(&p);
  const std::vector<std::string> expected = {
      "preface RPORT   ", "index-entries F",  "report FOBJ1   ", "where-used-preparation", "preface PROGM   ",
      "index-entries M",  "program MOBJ1   ", "billing",         "status-report",          "index",
  };
  EXPECT_EQ(p.from("preface RPORT   "), expected);
}

// F and M are indexed by their entries and O by its catalogue; T has an object too but gets no
// index call before the flow charts.
TEST_F(Chapters, FrontMatterHandsTheCoverKeyPrefacesAndIndexKinds) {
  addOverhead();
  addObjects("FMOT");
  cards = {card({{2, "LIBRARY"}})};
  Recorder p;
  run(&p);
  const std::vector<std::string> expected = {
      "text CCOVER   A3", "preface TOFC    ", "preface OPTIO   ",  "preface MAJOR   ",
      "index-entries F",  "index-entries M",  "index-catalogue O",
      "flow-charts F",  // no kind "E": the catalogue stands at the next kind
  };
  auto got = p.from("text CCOVER   A3");
  // Only the start of the log is compared; `min` keeps a short log from being filled up with empty
  // strings.
  got.resize(std::min(got.size(), expected.size()));
  EXPECT_EQ(got, expected);
}

// The recorder turns COVER down, so the search must go on to COVER2 and the next call must print
// that cover's text. The selection is held padded to 5 characters.
TEST_F(Chapters, SelectedSystemTakesTheFirstCoverThatIsAMember) {
  addOverhead();
  design.push_back(designRecord('C', "COVER2", "A1", 0, "SECOND COVER"));
  design.push_back(designRecord('C', "COVER2", "A3", 0, "TEXT"));
  cards = {card({{16, "S1"}})};
  Recorder p;
  run(&p);
  EXPECT_EQ(p.systemSelection.view(), "S1   ");
  const std::vector<std::string> expected = {"member COVER   ", "member COVER2  ", "text CCOVER2  A3"};
  auto got = p.from("member COVER   ");
  got.resize(std::min(got.size(), expected.size()));
  EXPECT_EQ(got, expected);
}

// The log is compared uncut to its end, which shows that the D, F and M objects cause no chapter
// calls in a book run.
TEST_F(Chapters, BookRunPrintsOnlyTheBookContentsAppendixIndexAndIndex) {
  addOverhead();
  addObjects("DFM");
  cards = {card({{16, "BOOKO"}})};
  Recorder p;
  run(&p);
  EXPECT_EQ(p.pageParity, '1');
  const std::vector<std::string> expected = {"text CCOVER   A3", "introduction", "book-contents",
                                             "appendix-index", "index"};
  EXPECT_EQ(p.from("text CCOVER   A3"), expected);
}

TEST_F(Chapters, LetterRunPrintsBothLetterRoutinesInOrder) {
  addOverhead();
  design.push_back(designRecord('Y', "LET01", "A1", 0, "LETTER"));
  cards = {card({{16, "LET01"}, {21, "LETTER"}})};
  Recorder p;
  EXPECT_EQ(run(&p), 0);
  // The log must end with these two entries, so no chapter follows a letter.
  EXPECT_EQ(p.from("letter40"), (std::vector<std::string>{"letter40", "letter80"}));

  // A design of its own, with its own scratch directory, keeps this run's messages apart from the
  // first's. LET02 is not in it, so the run ends on a message before either letter routine.
  DocumentDesign missing;
  missing.addOverhead();
  missing.cards = {card({{16, "LET02"}, {21, "LETTER"}})};
  Recorder q;
  EXPECT_EQ(missing.run(&q), kRcEndedOnMessage);
  EXPECT_TRUE(hasLine(missing.messages(), " MISSING LETTER"));
  EXPECT_TRUE(q.from("letter40").empty());
}

// The design has a T object, so the missing glossary comes from the program named in column 16 and
// not from an empty kind.
TEST_F(Chapters, NamedProgramContentsEndAfterSectionXi) {
  addOverhead();
  addObjects("FMT");
  cards = {card({{16, "MOBJ1"}})};
  Recorder p;
  run(&p);
  const auto lines = manual();
  EXPECT_TRUE(hasLine(lines, " SECTION I.    REPORTS"));
  EXPECT_TRUE(hasLine(lines, " ===== MOBJ1 ====="));
  EXPECT_FALSE(hasLine(lines, " GLOSSARY"));
  EXPECT_FALSE(hasLine(lines, " STATUS REPORT"));
  // the chapters of the whole system are left out
  EXPECT_TRUE(p.from("glossary").empty());
  EXPECT_TRUE(p.from("status-report").empty());
}

// A selected letter is not enough for an entry: D alone gives no INTRODUCTION when the design has
// no D object. In the second case the extra card turns the job control titles into work flow ones.
TEST_F(Chapters, ContentsEntriesFollowSelectionPresenceAndManufacturer) {
  struct Case {
    std::vector<std::string> cards;
    std::string kinds;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {{card({})},
       "R",
       {" SECTION XI.   JOB CONTROL (JCL)", " SECTION XI.   - JOB CONTROL (JCL)"},
       {" SECTION XI.   WORK FLOW (WFL)"}},
      {{card({}), "CIBM CORP."},
       "R",
       {" SECTION XI.   WORK FLOW (WFL)", " SECTION XI.   - WORK FLOW (WFL)"},
       {" SECTION XI.   JOB CONTROL (JCL)"}},
      {{card({{21, "D"}})}, "F", {}, {" INTRODUCTION"}},  // no kind "D" in the design
      {{card({{21, "F"}})}, "FT", {" SECTION I.    REPORTS"}, {" GLOSSARY"}},
      {{card({})}, "FT", {" GLOSSARY", " INDEX", " STATUS REPORT"}, {}},
      {{card({{11, "1"}, {53, "1"}})}, "", {" SCHEDULING", " STATISTICS"}, {" MANAGEMENT INFORMATION"}},
  };
  for (const auto& c : cases) {
    // Each case gets a new design and directory, so that records and output do not carry over into
    // the next.
    DocumentDesign d;
    d.addOverhead();
    for (char k : c.kinds) d.design.push_back(designRecord(k, std::string(1, k) + "OBJ1", "A1", 0, "TITLE"));
    d.cards = c.cards;
    Recorder p;
    d.run(&p);
    const auto lines = d.manual();
    // The failure text identifies the case by its last card.
    for (const auto& l : c.present) EXPECT_TRUE(hasLine(lines, l)) << l << " / " << c.cards.back();
    for (const auto& l : c.absent) EXPECT_FALSE(hasLine(lines, l)) << l << " / " << c.cards.back();
  }
}

}  // namespace
}  // namespace vrx::document::test
