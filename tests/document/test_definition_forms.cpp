// The definition forms of the object chapters as a whole run prints them:
// the report definition with its developers sample, the program definition
// with its CICS table entries and internal sorts, the file definition page
// by access method and options, the screen sample, the data dictionary and
// the task list.
#include <cstdlib>
#include <functional>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Runs the whole document print on small sets of design records and checks the lines that come out
// for the object chapters. A test adds its records to design, sets one control card and hands a
// FormsRun to body, which sorts the records, makes the run and returns the printed lines that hold
// text. FormsRun steps in at two points of the run: it applies a test's options before the object
// chapters, and it collects the index work files when the index chapter is due. Tests that loop
// over cases reset the loader, empty design and add the overhead records again before each run,
// since the cases share one fixture.
struct Setting {
  std::string name;
  // The last argument of setenv makes the new value replace one that is already in the
  // environment.
  Setting(std::string n, const char* value) : name(std::move(n)) { ::setenv(name.c_str(), value, 1); }
  // The variable is removed at the end of the scope, so the object has to be declared before the
  // run and stay alive until it is over.
  ~Setting() { ::unsetenv(name.c_str()); }
};

struct FormsRun : Vrxac {
  std::function<void(FormsRun&)> options;  // after the stored options, before the object chapters
  std::vector<std::string> entries;        // the contents entries (JLJAG)
  std::vector<std::string> whereUsed;      // JLJAM
  // The options hook runs before the base chapter, so what a test sets here is in force for the
  // charts and for the object chapters that follow.
  void systemFlowCharts() override {
    if (options) options(*this);
    Vrxac::systemFlowCharts();
  }
  // The base chapter is not called: the index is not printed, and its work files are read here as
  // raw entries instead.
  void indexChapter() override {
    auto take = [&](WorkFileBlock& w, std::vector<std::string>& out) {
      // A work file that was not opened leaves its vector empty, which a test can tell from
      // entries that are merely wrong.
      if (w.openSwitch != '1') return;
      // The request has to go through writeWorkOutput before the file is read back by its name.
      w.request = 'C';
      writeWorkOutput(w);
      for (const auto& e : files::readLines(workPath(w.name))) out.push_back(std::string(trimRight(e)));
    };
    take(jljag, entries);
    take(jljam, whereUsed);
  }
};

// Control-card columns: 13 where-used, 14 flow charts, 47 processing rules,
// 49 trim, 51 prompting, 52 samples, 53 statistics.
std::string card(std::initializer_list<std::pair<std::size_t, char>> columns) {
  // The card is 80 columns wide and starts out blank. Columns are given as they are counted on the
  // card, from 1, so {49, '2'} sets c[48].
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  // Column 13 gets its default before the loop, so a pair for column 13 still replaces it; a
  // column that is not named stays blank.
  c[12] = '0';
  for (auto [col, ch] : columns) c[col - 1] = ch;
  return c;
}

// A field line has its caption from column 1 and its value from column 25. With an empty caption
// it gives 24 blanks and the value, as on the continuation lines of a table entry; with an empty
// value only the caption is left, because the end is trimmed just as body trims the printed lines.
std::string field(std::string_view caption, std::string_view value) {
  return std::string(trimRight(Cols{}.at(1, caption).at(25, value).text));
}

class DefinitionForms : public ListFixture {
 protected:
  std::vector<std::string> body(FormsRun& p) {
    // Tests may add their records in any order; the run gets them sorted.
    std::sort(design.begin(), design.end());
    run(&p);
    std::vector<std::string> out;
    for (const auto& l : manual()) {
      // The first character of a print line is dropped, so index 0 of a returned line is column 1
      // of the text.
      std::string line = l.empty() ? l : l.substr(1);
      line = std::string(trimRight(line));
      // Blank lines are left out. An expectation such as lines[i + 1] therefore means the next
      // line with text, not the next line on the paper.
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }
  // The texts of one call are numbered from 0 under the same code. An empty text still makes a
  // record, which matters for A3, where records are taken in pairs.
  void add(char kind, std::string_view name, std::string_view code, std::vector<std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      design.push_back(designRecord(kind, name, code, static_cast<int>(i), texts[i]));
  }
  // Matches any part of a line and gives the first hit at or after the start position, or npos.
  // Where the whole line matters, a test compares it again with EXPECT_EQ.
  static std::size_t find(const std::vector<std::string>& lines, std::string_view text,
                          std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    return std::string::npos;
  }
  static bool has(const std::vector<std::string>& lines, std::string_view text) {
    return find(lines, text) != std::string::npos;
  }
};

TEST_F(DefinitionForms, AReportPageWithItsFieldsIndexEntriesAndSampleRulers) {
  struct Case {
    std::vector<std::string> p3;
    bool hundreds, tens;
    std::size_t width;
  };
  // P3 sets the width of the sample: "80" gives 80 columns and "8" gives 8. No P3 record, or one
  // that is not a number, gives 132. The hundreds ruler is expected only at 132, and the tens
  // ruler only where the width reaches column 10.
  const Case cases[] = {
      {{"80"}, false, true, 80}, {{}, true, true, 132}, {{"8"}, false, false, 8}, {{"ABC"}, true, true, 132}};
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('F', "PAYRP", "A1", {"PAYROLL REGISTER"});
    add('F', "PAYRP", "C1", {"PAYREG01"});
    add('F', "PAYRP", "K1", {"WEEKLY"});
    if (!c.p3.empty()) add('F', "PAYRP", "P3", c.p3);
    // Records 0 and 1 make the first sample line. Record 2 has no partner and still prints as the
    // second line, unlike the odd last record of a screen sample.
    add('F', "PAYRP", "A3", {"  EMPLOYEE   HOURS", "", "  XXXXXXXX   999"});
    // The name in quotes is what puts EMPL-NAME into the where-used file, which column 13 of the
    // card turns on.
    add('F', "PAYRP", "A5", {"  FROM 'EMPL-NAME' OF THE MASTER"});
    cards = {card({{13, '1'}, {49, '2'}})};
    FormsRun p;
    const auto lines = body(p);
    const auto head = find(lines, ". PAYRP - PAYROLL REGISTER");
    ASSERT_NE(head, std::string::npos);
    EXPECT_NE(find(lines, "SECTION: REPORTS  (PAYRP   )"), std::string::npos);
    EXPECT_EQ(lines[find(lines, "NARRATIVE  -")], "NARRATIVE  ---------<B1>");
    EXPECT_TRUE(has(lines, field("USERS NAME  --------<C1>", "PAYREG01")));
    EXPECT_TRUE(has(lines, field("FREQUENCY  ---------<K1>", "WEEKLY")));
    EXPECT_FALSE(has(lines, "SEQUENCE  ----------<G1>")) << "trim 2 leaves out empty fields";

    std::string units;
    // The units ruler repeats 1 to 9 and 0: width 8 gives "12345678", and width 132 ends in "12".
    for (std::size_t col = 1; col <= c.width; ++col) units += static_cast<char>('0' + col % 10);
    const auto unitsAt = find(lines, units);
    ASSERT_NE(unitsAt, std::string::npos) << c.width;
    // find would also accept a longer ruler that contains this one, so the comparison of the whole
    // line is what proves the width.
    EXPECT_EQ(lines[unitsAt], units);
    // The hundreds ruler has its first 1 in column 100, after 99 blanks.
    EXPECT_EQ(has(lines, std::string(99, ' ') + "1111"), c.hundreds) << c.width;
    // The tens ruler stands directly above the units, with nine blanks and then a 1 in column 10.
    // At width 8 the line above is some other line.
    EXPECT_EQ(lines[unitsAt - 1].substr(0, 10) == std::string(9, ' ') + "1", c.tens) << c.width;
    EXPECT_EQ(lines[unitsAt + 1], "  EMPLOYEE   HOURS") << "two A3 records make one line";
    EXPECT_EQ(lines[unitsAt + 2], "  XXXXXXXX   999");
    EXPECT_EQ(lines[unitsAt + 3], std::string(80, '-'));
    EXPECT_EQ(lines[unitsAt + 4], "DATA DERIVATIONS FOLLOW. FORM IS (X) <FILE> 'ELEMENT'.");
    EXPECT_EQ(lines[unitsAt + 6], "  FROM 'EMPL-NAME' OF THE MASTER");

    // A contents entry has one leading character and then three titles of 50 characters, at
    // offsets 1, 51 and 101. The titles are compared as padded text, so the callers give them
    // without trailing blanks.
    auto entry = [&](std::string_view t1, std::string_view t2, std::string_view t3) {
      for (const auto& e : p.entries)
        if (e.size() > 1 && equalsPadded(std::string_view(e).substr(1, 50), t1) &&
            equalsPadded(std::string_view(e).substr(51, 50), t2) &&
            equalsPadded(std::string_view(e).substr(101, std::min<std::size_t>(50, e.size() - 101)), t3))
          return true;
      return false;
    };
    EXPECT_TRUE(entry("REPORTS  (PAYRP   )", "OVERHEAD PAGE", ""));
    EXPECT_TRUE(entry("REPORTS", "BY CODE", "PAYRP - PAYROLL REGISTER"));
    EXPECT_TRUE(entry("REPORTS", "BY TITLE", "PAYROLL REGISTER"));
    EXPECT_TRUE(entry("PAYROLL REGISTER", "REPORT DEFINITION", ""));
    EXPECT_TRUE(entry("WEEKLY", "REPORTS", "PAYRP"));
    EXPECT_TRUE(entry("PAYREG01", "", "")) << "USERS NAME values are index entries";
    ASSERT_FALSE(p.whereUsed.empty());
    // The element name opens the where-used record, and the two characters at offset 31 are
    // checked as its kind.
    EXPECT_EQ(p.whereUsed.back().substr(0, 9), "EMPL-NAME");
    EXPECT_EQ(p.whereUsed.back().substr(31, 2), "DE");
  }
}

TEST_F(DefinitionForms, AReportWithoutSampleLinesHasNoSamplePage) {
  add('F', "PAYRP", "A1", {"PAYROLL REGISTER"});
  cards = {card({{49, '2'}})};
  FormsRun p;
  const auto lines = body(p);
  EXPECT_TRUE(has(lines, ". PAYRP - PAYROLL REGISTER"));
  // With a sample, the units ruler would hold these digits even without a P3 record, as the width
  // is then 132. Their absence shows that no sample was printed.
  EXPECT_FALSE(has(lines, "1234567890"));
}

TEST_F(DefinitionForms, ACicsTransactionProgramGetsItsTableEntriesAndSorts) {
  struct Case {
    std::string monitor, userName, tranCode;
    std::vector<std::string> expected;  // the table lines in order; none under IMS
  };
  // The program name in both tables is the C1 value, or the object's own name when there is no C1.
  // The transaction comes from R9, and without it the operand stays empty as "TRANSID=,". The
  // first and last cases differ only in the monitor, so the missing tables under IMS are due to
  // that alone.
  const Case cases[] = {
      {"CICS.",
       "PAYPGM7",
       "PY01",
       {field("PCT REQUIREMENT  -------", "DFHPCT TYPE=ENTRY,"), field("", "TRANSID=PY01,"),
        field("", "PROGRAM=PAYPGM7"), field("PPT REQUIREMENT  -------", "DFHPPT TYPE=ENTRY,"),
        field("", "PROGRAM=PAYPGM7,"), field("", "PGMLANG=COBOL")}},
      {"CICS.",
       "",
       "",
       {field("PCT REQUIREMENT  -------", "DFHPCT TYPE=ENTRY,"), field("", "TRANSID=,"),
        field("", "PROGRAM=PROG1"), field("PPT REQUIREMENT  -------", "DFHPPT TYPE=ENTRY,"),
        field("", "PROGRAM=PROG1,"), field("", "PGMLANG=COBOL")}},
      {"IMS.", "PAYPGM7", "PY01", {}},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('M', "PROG1", "A1", {"PAYROLL UPDATE"});
    add('M', "PROG1", "R2", {"CONVERSATIONAL"});
    if (!c.userName.empty()) add('M', "PROG1", "C1", {c.userName});
    if (!c.tranCode.empty()) add('M', "PROG1", "R9", {c.tranCode});
    add('M', "PROG1", "H2", {"SORT1"});
    add('M', "PROG1", "HK", {"SORT3"});
    cards = {card({{49, '2'}})};
    FormsRun p;
    // The monitor is set through the hook because the stored options are applied earlier and would
    // not keep a value set before the run.
    p.options = [&](FormsRun& r) { r.tpMonitor = c.monitor; };
    const auto lines = body(p);
    // The table lines are picked by their keywords and kept in printed order, so the comparison
    // also catches a line that is extra, missing or out of place.
    std::vector<std::string> table;
    for (const auto& l : lines)
      if (l.find("REQUIREMENT") != std::string::npos || l.find("TRANSID=") != std::string::npos ||
          l.find("PROGRAM=") != std::string::npos || l.find("PGMLANG") != std::string::npos)
        table.push_back(l);
    EXPECT_EQ(table, c.expected) << c.monitor << c.userName;
    // sort 1 and sort 3: HB is missing, so sort 2 is skipped
    EXPECT_TRUE(has(lines, "INTERNAL SORTS ---------"));
    EXPECT_TRUE(has(lines, field("   SORT NAME -------<H2>", "SORT1")));
    EXPECT_TRUE(has(lines, field("   SORT NAME -------<HK>", "SORT3")));
  }
}

TEST_F(DefinitionForms, EmptySortFieldsPrintForSortOneOnly) {
  add('M', "PROG1", "A1", {"PAYROLL UPDATE"});
  // Trim 0 prints fields without a value. The sort group then shows all its captions for sort 1,
  // from <H2> on the first line after the heading to <H9> on the seventh.
  cards = {card({{49, '0'}})};
  FormsRun p;
  const auto lines = body(p);
  const auto group = find(lines, "INTERNAL SORTS ---------");
  ASSERT_NE(group, std::string::npos);
  EXPECT_EQ(lines[group + 1], field("   SORT NAME -------<H2>", ""));
  EXPECT_EQ(lines[group + 7], field("   SORT RECORD -----<H9>", ""));
  // The later sorts print no captions even with trim 0, since none of their fields is filled.
  EXPECT_FALSE(has(lines, "<HB>"));
  EXPECT_FALSE(has(lines, "<HS>"));
}

TEST_F(DefinitionForms, FilePagesByAccessMethod) {
  // an IMS file is a TP object: screen fields, no backup, label or key
  add('K', "IMSFL", "A1", {"IMS MESSAGE FILE"});
  add('K', "IMSFL", "P1", {"IMS"});
  // a disk file with a record size taken from the record after the P3 lines
  add('K', "SEQFL", "A1", {"SEQUENTIAL FILE"});
  add('K', "SEQFL", "P1", {"SEQ"});
  add('K', "SEQFL", "P3", {"NO"});
  // P3 holds no number here, so the record size 80 is read from column 33 of P4, while the 10 at
  // the front of P4 is the number of records in a block.
  add('K', "SEQFL", "P4", {padded("10", 32) + "80"});
  // a VSAM file: the FCT entry
  add('K', "VSMFL", "A1", {"VSAM FILE"});
  add('K', "VSMFL", "C1", {"VSMDS"});
  add('K', "VSMFL", "P1", {"VS"});
  // The same figures as for SEQFL, given the plain way with the size in P3 and the blocking in P4.
  // Both files must therefore show the same estimated space.
  add('K', "VSMFL", "P3", {"80"});
  add('K', "VSMFL", "P4", {"10"});
  cards = {card({{49, '0'}})};
  FormsRun p;
  p.options = [](FormsRun& r) { r.diskType = "3330"; };
  const auto lines = body(p);

  // The pages come in the order of the sorted names, so each page ends where the next heading
  // begins, and the last one runs to the end of the lines.
  const auto ims = find(lines, ". IMSFL - IMS MESSAGE FILE"), seq = find(lines, ". SEQFL - SEQUENTIAL FILE"),
             vsam = find(lines, ". VSMFL - VSAM FILE");
  ASSERT_TRUE(ims != std::string::npos && seq != std::string::npos && vsam != std::string::npos);
  // Only the first hit from the start of the page is looked at. If it lies at or past the end, the
  // text belongs to a later page and counts as absent from this one.
  auto within = [&](std::size_t from, std::size_t to, std::string_view text) {
    const auto at = find(lines, text, from);
    return at != std::string::npos && at < to;
  };
  EXPECT_TRUE(within(ims, seq, "DEVICE NUMBER ------<O5>"));
  EXPECT_FALSE(within(ims, seq, "BACKUP  ------------<O4>"));
  EXPECT_FALSE(within(ims, seq, "KEY  ---------------<R1>"));
  EXPECT_TRUE(within(seq, vsam, "BACKUP  ------------<O4>"));
  EXPECT_FALSE(within(seq, vsam, "DEVICE NUMBER"));
  // the record size 000080 and 10 records per block on a 3330
  EXPECT_TRUE(within(seq, vsam, field("ESTIMATED SPACE  ---<Q2>", "00900 TRACKS (0045 CYLINDERS)")));
  EXPECT_FALSE(within(seq, vsam, "FCT REQUIREMENT"));
  EXPECT_TRUE(within(vsam, lines.size(), field("ESTIMATED SPACE  ---<Q2>", "00900 TRACKS (0045 CYLINDERS)")));
  const auto fct = find(lines, "FCT REQUIREMENT  -------", vsam);
  ASSERT_NE(fct, std::string::npos);
  EXPECT_EQ(lines[fct], field("FCT REQUIREMENT  -------", "DFHFCT TYPE=DATASET,"));
  // The data set name is the C1 value VSMDS, not the object name VSMFL.
  EXPECT_EQ(lines[fct + 1], field("", "DATASET=VSMDS,"));
  EXPECT_EQ(lines[fct + 2], field("", "ACCMETH=(VSAM,ESDS),"));
  EXPECT_EQ(lines[fct + 6], field("", "STRNO=4,STRNOG=2"));
}

TEST_F(DefinitionForms, AScreenSampleWithItsDerivedElements) {
  add('G', "MENU1", "A1", {"MAIN MENU"});
  add('G', "MENU1", "P3", {"40"});
  // Records 0 and 1 make the first screen line, and 2 and 3 the second. Record 4 stands alone and
  // is dropped.
  add('G', "MENU1", "A3", {"  MAIN MENU", "", "  OPTION ==> _", "", "  ORPHAN LINE"});
  add('G', "MENU1", "A5", {"LINE", "     'OPTION' IS THE CHOICE", "NO ELEMENT HERE"});
  // The lines that belong to OPTION lie between its own 01 record and the next one, 01LAST. The
  // name starts in column 3 and the letters in column 47 give the words printed beside the
  // derivation line. The two condition lines are printed below it, moved five columns to the
  // right, and the VA line is not among them.
  add('G', "MENU1", "X4",
      {"01OTHER", Cols{}.at(1, "01").at(3, "OPTION").at(47, "RVH").text, "VA'1'", "IF OPTION = '1'",
       "   PERFORM MENU-1", "01LAST"});
  cards = {card({{49, '2'}})};
  FormsRun p;
  const auto lines = body(p);
  const auto units = find(lines, "1234567890123456789012345678901234567890");
  ASSERT_NE(units, std::string::npos);
  // Nine blanks, ten each of 1, 2 and 3, and a single 4 in column 40 make up the width given in
  // P3.
  EXPECT_EQ(lines[units - 1], std::string(9, ' ') + "1111111111222222222233333333334");
  EXPECT_EQ(lines[units + 1], "  MAIN MENU");
  EXPECT_EQ(lines[units + 2], "  OPTION ==> _");
  EXPECT_EQ(lines[units + 3], std::string(80, '-')) << "the fifth A3 record has no pair";
  const auto element = find(lines, "     'OPTION' IS THE CHOICE");
  ASSERT_NE(element, std::string::npos);
  EXPECT_EQ(lines[element], std::string(trimRight(Cols{}
                                                      .at(1, "     'OPTION' IS THE CHOICE")
                                                      .at(34, "REQUIRED")
                                                      .at(55, "HIGHLIGHTED/PROTECTED")
                                                      .text)));
  EXPECT_EQ(lines[element + 1], "     IF OPTION = '1'");
  EXPECT_EQ(lines[element + 2], "        PERFORM MENU-1");
  // A derivation line without a quoted name prints as it is. It also shows that 01LAST ended the
  // lines taken for OPTION.
  EXPECT_EQ(lines[element + 3], "NO ELEMENT HERE");
}

TEST_F(DefinitionForms, DataElementsWithTheirDefaultValues) {
  struct Case {
    std::string use, defaultValue;
  };
  // The whole use value decides the default, not its first letter: "9" and "P" give ZEROS, while
  // "9V" gives SPACES just as "X" does. No D5 record is stored, so the printed value has to be
  // derived.
  for (const Case& c : {Case{"9", "ZEROS"}, Case{"9V", "SPACES"}, Case{"X", "SPACES"}, Case{"P", "ZEROS"}}) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('Z', "AMNT", "A1", {"AMOUNT"});
    add('Z', "AMNT", "D1", {c.use});
    add('Z', "AMNT", "D2", {"005"});
    add('Z', "AMNT", "DB", {"MUST BE POSITIVE"});
    add('Z', "AMNT", "DC", {"88 ZERO-AMOUNT VALUE 0"});
    cards = {card({{49, '0'}})};
    FormsRun p;
    const auto lines = body(p);
    EXPECT_TRUE(has(lines, "SECTION: DATA DICTIONARY ( AMNT    )"));
    const auto second = find(lines, "(IF NO OTHER VALUE GIVEN)");
    EXPECT_EQ(second, std::string::npos) << "the default takes the hint's place";
    EXPECT_TRUE(has(lines, field("DEFAULT VALUE  -----<D5>", c.defaultValue))) << c.use;
    EXPECT_TRUE(has(lines, field("VALIDATION  --------<DB>", "MUST BE POSITIVE")));
    EXPECT_TRUE(has(lines, field("CONDITION NAME(S)  -<DC>", "88 ZERO-AMOUNT VALUE 0")));
    if (c.use == "9") {
      EXPECT_TRUE(has(lines, field("PRINT PICTURE  -----<D4>", "9(005)"))) << "the derived picture";
    }
  }
}

TEST_F(DefinitionForms, TasksWithTheirFormAndTimeAtTheTimeReportSite) {
  // Time reporting needs the site in this variable to match the installation that the options hook
  // sets below.
  Setting site("VRX_DOC_TIME_REPORT_SITE", "ACME.");
  Setting own("VRX_DOC_SITE_TASK", "ADMIN");
  add('W', "ADMIN", "A1", {"ADMINISTRATION"});
  // The first three digits are the hours. The 100 hours of the site's own task give the total to
  // date, and the remaining 860 bring it to 960. The 010 hours of TASK1 are not counted in that
  // line.
  add('W', "ADMIN", "T1", {"100 03/15/94 AB"});
  add('W', "TASK1", "A1", {"BUILD IT"});
  add('W', "TASK1", "C1", {"ANNE BAKER"});
  add('W', "TASK1", "T2", {"010 03/15/94 AB"});
  cards = {card({{49, '2'}})};
  FormsRun p;
  p.options = [](FormsRun& r) { r.installation = "ACME."; };
  const auto lines = body(p);
  EXPECT_TRUE(has(lines, "SECTION XII. -  TASK LIST"));
  EXPECT_TRUE(has(lines, ". TASK1 - BUILD IT"));
  EXPECT_TRUE(has(lines, field("ASSIGNED TO  -------<C1>", "ANNE BAKER")));
  EXPECT_TRUE(has(lines, field(" DEV./TEST----------<T2>", "010 03/15/94 AB")));
  EXPECT_TRUE(has(lines, "  TOTAL HOURS TO DATE   100 REMAINING AD SITE-SPECIFIC MODIFICATION HOURS   860"));
  EXPECT_TRUE(has(lines, "TASK LIST TIME REPORTING SUMMARY"));
  EXPECT_TRUE(has(lines, "   TASK TASK1 - BUILD IT"));
  // The summary lists the other tasks but not the site's own one.
  EXPECT_FALSE(has(lines, "TASK ADMIN"));
}

TEST_F(DefinitionForms, TasksWithoutTimeReporting) {
  add('W', "TASK1", "A1", {"BUILD IT"});
  // The field is filled, so trim 2 would not leave it out; it is missing because no time-report
  // site is set.
  add('W', "TASK1", "T1", {"010 03/15/94 AB"});
  cards = {card({{49, '2'}})};
  FormsRun p;
  const auto lines = body(p);
  EXPECT_TRUE(has(lines, ". TASK1 - BUILD IT"));
  EXPECT_FALSE(has(lines, "<T1>")) << "no time fields outside the time-report site";
}

// Replaces four printing steps with notes of their calls, in the order in which the run makes
// them. The base steps are not called, so their output never reaches the printed lines. The names
// are noted at full field width, which is why the expected texts end in blanks.
struct CallsRun : FormsRun {
  std::vector<std::string> calls;
  void tarvoSample() override { calls.push_back("tarvo " + prefaceName.str() + formObject.str()); }
  void codePrintout() override { calls.push_back("code " + formObject.str()); }
  void programFlowChart() override { calls.push_back("chart " + chartObjectName.str()); }
  void recordLayout() override { calls.push_back("layout " + formObject.str()); }
};

TEST_F(DefinitionForms, SamplesChartsRulesAndCodeAsTheOptionsAsk) {
  struct Case {
    char samples, flowCharts, rules;
    std::string x3;
    std::vector<std::string> calls;
    bool developerSample, ruleText;
  };
  // Samples '0' prints only the developer's sample, '2' only calls tarvoSample, and '1' does both.
  // Flow charts 'M' draws the chart with the program's page, 'B' also draws it once ahead of the
  // object chapters. Only rules 'M' puts the rule's text on the program's page. With "N" in x3 no
  // code is printed, and the record layout is called in every case.
  const Case cases[] = {
      // a blank flow-chart option is taken as "E": the system flow chart
      {'0', ' ', ' ', "N", {"chart PROG1   ", "layout MENU1   "}, true, false},
      {'2',
       'M',
       'M',
       "AN",
       {"tarvo RPOST   PAYRP   ", "code PAYRP   ", "tarvo SCRST   MENU1   ", "layout MENU1   ",
        "chart PROG1   ", "code PROG1   "},
       false,
       true},
      {'1',
       'B',
       'O',
       "FM",
       {"chart PROG1   ", "tarvo RPOST   PAYRP   ", "code PAYRP   ", "tarvo SCRST   MENU1   ",
        "layout MENU1   ", "chart PROG1   ", "code PROG1   "},
       true,
       false},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('F', "PAYRP", "A1", {"PAYROLL REGISTER"});
    add('F', "PAYRP", "A3", {"  A REPORT LINE", ""});
    add('G', "MENU1", "A1", {"MAIN MENU"});
    // The empty second record completes the pair; a single A3 record of a screen would not be
    // printed.
    add('G', "MENU1", "A3", {"  A SCREEN LINE", ""});
    add('M', "PROG1", "A1", {"PAYROLL UPDATE"});
    // The rule has the same name as the program, which is what ties its text to the program's
    // page.
    add('O', "PROG1", "A1", {"THE PROGRAM'S RULE"});
    add('O', "PROG1", "A3", {"EVERY EMPLOYEE IS PAID."});
    cards = {card({{14, c.flowCharts}, {47, c.rules}, {49, '2'}, {52, c.samples}})};
    CallsRun p;
    p.options = [&](FormsRun& r) { r.x3Control = c.x3; };
    const auto lines = body(p);
    EXPECT_EQ(p.calls, c.calls) << c.samples << c.flowCharts << c.rules << c.x3;
    EXPECT_EQ(has(lines, "  A REPORT LINE"), c.developerSample);
    EXPECT_EQ(has(lines, "  A SCREEN LINE"), c.developerSample);
    EXPECT_EQ(has(lines, "PROCESSING RULES  ----------"), c.ruleText);
    // the rule's text is on the program's page, before its own Section VIII page
    EXPECT_EQ(find(lines, "EVERY EMPLOYEE IS PAID.") < find(lines, "SECTION VIII. - PROCESSING RULES INDEX"),
              c.ruleText);
  }
}

}  // namespace
}  // namespace vrx::document::test
