// Sections VIII to XI (processing rules, operator and keyin instructions,
// job control) and the appendices and maintenance log chapters, as a whole
// run prints them: their pages, short forms, discussions and index entries.
#include <algorithm>
#include <functional>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Runs the real chapters but gives the tests places to step in and lists to check. Options are
// changed before the chapters, extra work can be done at billing time, and the contents entries
// are collected when the index would be printed.
struct RuleRun : Vrxac {
  std::vector<std::string> entries;  // the contents entries (JLJAG)
  std::vector<std::string> jobs;     // the jobs whose job control was asked for
  std::function<void(RuleRun&)> atBilling;
  bool realJobControl = false;
  std::function<void(RuleRun&)> options;  // after the stored options, before the chapters
  void systemFlowCharts() override {
    // The override serves as a point in the run where options can be changed; the base chapter
    // then still prints as usual.
    if (options) options(*this);
    Vrxac::systemFlowCharts();
  }
  void generatedJobControl() override {
    jobs.push_back(formObject.str());
    // The request is logged either way, but the job control lines are printed only when a test
    // asks for them, which keeps them out of the other tests' pages.
    if (realJobControl) Vrxac::generatedJobControl();
  }
  void billingChapter() override {
    if (atBilling) atBilling(*this);
  }
  // Replaces the index print by a read of its input. This has to happen while the run is still
  // going, because the work folder is gone once the run has ended.
  void indexChapter() override {
    // Without an open contents file there is nothing to read, and the list of entries stays empty.
    if (jljag.openSwitch != '1') return;
    // The C request goes through before the file is read back by its path, so the entries are read
    // only after the run has finished writing them.
    jljag.request = 'C';
    writeWorkOutput(jljag);
    for (const auto& e : files::readLines(workPath(jljag.name))) entries.push_back(std::string(trimRight(e)));
  }
  // An entry has one leading character and then three titles of 50 columns, at offsets 1, 51 and
  // 101. The entries were trimmed on the right, so a short one may end before its second title.
  // Capping the offset at the size gives an empty view there instead of an exception: "MAINTENANCE
  // LOG" alone is 16 characters long, and its second and third titles both compare as blank.
  bool entry(std::string_view t1, std::string_view t2, std::string_view t3) const {
    for (const auto& e : entries)
      if (e.size() > 1 && equalsPadded(std::string_view(e).substr(1, 50), t1) &&
          equalsPadded(std::string_view(e).substr(std::min<std::size_t>(51, e.size())).substr(0, 50), t2) &&
          equalsPadded(std::string_view(e).substr(std::min<std::size_t>(101, e.size())).substr(0, 50), t3))
        return true;
    return false;
  }
};

// Control-card columns: 49 document style, 53 statistics.
std::string card(char style, char statistics = ' ') {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  // Offsets count from 0, so this is column 13.
  c[12] = '0';
  c[48] = style;
  c[52] = statistics;
  return c;
}

class RuleChapters : public ListFixture {
 protected:
  // Gives the manual as plain lines: the first character of each line is dropped, trailing blanks
  // are trimmed and empty lines are left out. Tests can therefore expect two printed lines to be
  // neighbours even where the page has blank lines between them.
  std::vector<std::string> body(RuleRun& p) {
    // Sorting here lets the tests add their records in whatever order reads best.
    std::sort(design.begin(), design.end());
    run(&p);
    std::vector<std::string> out;
    for (const auto& l : manual()) {
      std::string line = l.empty() ? l : l.substr(1);
      line = std::string(trimRight(line));
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }
  // The place in the list becomes the sequence number, so {"PAX01", "PAX02", "PAYRP"} gives three
  // records of one code, numbered 0, 1 and 2.
  void add(char kind, std::string_view name, std::string_view code, std::vector<std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      design.push_back(designRecord(kind, name, code, static_cast<int>(i), texts[i]));
  }
  // one object of each of the four kinds, each with a discussion and an action stamp
  void fourObjects(bool jobDiscussion = true) {
    add('O', "PRUL1", "A1", {"EDIT RULES"});
    add('O', "PRUL1", "A3", {"EDIT EVERY AMOUNT"});
    add('O', "PRUL1", "X8", {"CREATED"});
    add('P', "OPER1", "A1", {"NIGHTLY RUN"});
    add('P', "OPER1", "A3", {"MOUNT THE TAPE"});
    add('P', "OPER1", "X8", {"CREATED"});
    add('Q', "KEY01", "A1", {"KEY THE TIME CARDS"});
    add('Q', "KEY01", "A3", {"KEY FROM THE CARDS"});
    add('Q', "KEY01", "X8", {"CREATED"});
    add('R', "JOB01", "A1", {"PAYROLL JOB"});
    add('R', "JOB01", "H1", {"PAY.LOADLIB"});
    add('R', "JOB01", "X8", {"CREATED"});
    // Only the job can go without its discussion; the other three objects keep theirs in either
    // case.
    if (jobDiscussion) add('R', "JOB01", "A3", {"RUN AFTER THE CUT-OFF"});
  }
  // Returns npos when the text is not found, and also when the search starts at npos, so one miss
  // carries through a chain of searches. As npos is the largest value, a missing line compares as
  // later than every real one.
  static std::size_t find(const std::vector<std::string>& lines, std::string_view text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    return std::string::npos;
  }
  // Counts lines, not occurrences: a line that holds the text twice counts once.
  static std::size_t count(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_F(RuleChapters, EachSectionHasItsIndexPageThenAPagePerObjectWithFormAndDiscussion) {
  fourObjects();
  cards = {card('0')};
  RuleRun p;
  const auto lines = body(p);
  // no object has a "B1": sections VIII-X print no narrative, a job its
  // description item
  const struct {
    std::string_view section, page, discussion;
    bool narrative;
  } sections[] = {
      {"SECTION VIII. - PROCESSING RULES INDEX", ". PRUL1 - EDIT RULES", "EDIT EVERY AMOUNT", false},
      {"SECTION IX.  - OPER. INST.", ". OPER1 - NIGHTLY RUN", "MOUNT THE TAPE", false},
      {"SECTION X.    - KEYIN INST.", ". KEY01 - KEY THE TIME CARDS", "KEY FROM THE CARDS", false},
      {"SECTION XI. - JOB CONTROL", ". JOB01 - PAYROLL JOB", "RUN AFTER THE CUT-OFF", true},
  };
  // Moves only forward, from section to page to the next section, so the loop checks the order of
  // the sections as well as their presence.
  std::size_t at = 0;
  for (const auto& s : sections) {
    at = find(lines, s.section, at);
    ASSERT_NE(at, std::string::npos) << s.section;
    at = find(lines, s.page, at);
    ASSERT_NE(at, std::string::npos) << s.page;
    // These searches start at the object's page heading but do not stop at the end of its page.
    // The comparisons below therefore rest on order alone.
    const auto narrative = find(lines, "NARRATIVE  ---------<B1>", at);
    const auto selection = find(lines, "SYSTEM SELECTION(S) <X0>", at);
    const auto history = find(lines, "ACTION HISTORY  ----<X8>", at);
    const auto discussion = find(lines, "DISCUSSION  --------<A3>", at);
    ASSERT_NE(discussion, std::string::npos) << s.page;
    // On a page without a narrative the search runs on to a later page, here that of JOB01, or
    // finds nothing and gives npos. Both lie behind the discussion, so "greater than" means that
    // this page has no narrative of its own.
    if (s.narrative)
      EXPECT_LT(narrative, selection) << s.page;
    else
      EXPECT_GT(narrative, discussion) << s.page;
    EXPECT_LT(selection, history) << s.page;
    EXPECT_LT(history, discussion) << s.page;
    EXPECT_NE(find(lines, s.discussion, discussion), std::string::npos) << s.page;
  }
  EXPECT_NE(find(lines, "JOBLIB(S)  ---------<H1>"), std::string::npos);
  // The programs used by the job come ahead of its output items on the form.
  EXPECT_LT(find(lines, "JOBS/PGMS USED  ----<E1>"), find(lines, "SYSOUT  ------------<H3>"));
  EXPECT_EQ(count(lines, "JOBLIB(S)"), 1u) << "only jobs have the job-control fields";
  // The job name is logged at its full eight characters, hence the three trailing blanks.
  EXPECT_EQ(p.jobs, std::vector<std::string>{"JOB01   "});

  // One processing rule leads to entries under the section by code and by title, one under its own
  // title, and one under code and title together. The INDEX entry belongs to the index page of the
  // section.
  EXPECT_TRUE(p.entry("PROCESSING RULES", "INDEX", ""));
  EXPECT_TRUE(p.entry("PROCESSING RULES", "BY CODE", "PRUL1 - EDIT RULES"));
  EXPECT_TRUE(p.entry("PROCESSING RULES", "BY TITLE", "EDIT RULES"));
  EXPECT_TRUE(p.entry("EDIT RULES", "PROCESSING RULES", ""));
  EXPECT_TRUE(p.entry("PRUL1 - EDIT RULES", "", ""));
  EXPECT_TRUE(p.entry("JOB CONTROL", "BY CODE", "JOB01 - PAYROLL JOB"));
  EXPECT_TRUE(p.entry("KEYIN INSTRUCTIONS", "BY TITLE", "KEY THE TIME CARDS"));
}

TEST_F(RuleChapters, TheNarrativeIsTheFirstDescriptionOfTheObjectsName) {
  // The processing rule below has the same name as this program but no B1 of its own, so the
  // description printed on the rule's page has to come from the program. The job has its own B1
  // and prints that one.
  add('M', "PROG1", "A1", {"PAYROLL UPDATE"});
  add('M', "PROG1", "B1", {"UPDATES THE PAYROLL."});
  add('O', "PROG1", "A1", {"PAYROLL RULE"});
  add('O', "PROG1", "A3", {"APPLY THE RATES"});
  add('R', "JOB01", "A1", {"PAYROLL JOB"});
  add('R', "JOB01", "B1", {"THE NIGHTLY PAYROLL."});
  cards = {card('0')};
  RuleRun p;
  const auto lines = body(p);
  const auto rule = find(lines, ". PROG1 - PAYROLL RULE");
  ASSERT_NE(rule, std::string::npos);
  const auto narrative = find(lines, "NARRATIVE  ---------<B1>", rule);
  ASSERT_NE(narrative, std::string::npos);
  // Both searches start at the rule's page, so this also shows that the narrative heading comes
  // before the discussion there.
  EXPECT_LT(narrative, find(lines, "DISCUSSION  --------<A3>", rule));
  EXPECT_NE(find(lines, "UPDATES THE PAYROLL.", narrative), std::string::npos);
  const auto job = find(lines, ". JOB01 - PAYROLL JOB");
  ASSERT_NE(job, std::string::npos);
  EXPECT_NE(find(lines, "THE NIGHTLY PAYROLL.", job), std::string::npos);
}

TEST_F(RuleChapters, AJobWithoutDiscussionPrintsNoDiscussionHeading) {
  fourObjects(false);
  cards = {card('0')};
  RuleRun p;
  const auto lines = body(p);
  const auto job = find(lines, ". JOB01 - PAYROLL JOB");
  ASSERT_NE(job, std::string::npos);
  // Searches from the job's page to the end of the manual, so the heading may not turn up in a
  // later chapter either.
  EXPECT_EQ(find(lines, "DISCUSSION  -", job), std::string::npos);
  // The missing discussion does not stop the request for job control.
  EXPECT_EQ(p.jobs, std::vector<std::string>{"JOB01   "});
}

TEST_F(RuleChapters, ABlankTitleKeepsAllFourEntriesOnlyForAProcessingRule) {
  // The title record exists but its text is blank, which is a different case from an object with
  // no A1 at all.
  add('O', "PRUL2", "A1", {""});
  add('O', "PRUL2", "A3", {"A RULE"});
  add('P', "OPER2", "A1", {""});
  add('P', "OPER2", "A3", {"AN INSTRUCTION"});
  cards = {card('0')};
  RuleRun p;
  // The printed lines are not needed here; the run is made for the contents entries it collects.
  body(p);
  EXPECT_TRUE(p.entry("PROCESSING RULES", "BY CODE", "PRUL2 -"));
  // The title entry is kept with a blank third title, while the operator instruction further down
  // loses this entry and the one under its own code.
  EXPECT_TRUE(p.entry("PROCESSING RULES", "BY TITLE", ""));
  EXPECT_TRUE(p.entry("PRUL2 -", "", ""));
  EXPECT_TRUE(p.entry("OPERATOR INSTRUCTIONS", "BY CODE", "OPER2 -"));
  EXPECT_FALSE(p.entry("OPERATOR INSTRUCTIONS", "BY TITLE", ""));
  EXPECT_FALSE(p.entry("OPER2 -", "", ""));
}

TEST_F(RuleChapters, StatisticsOffAndStyleFiveChangeTheForm) {
  // With statistics N the history heading disappears from all four pages, so the count falls from
  // 4 to 0. Style 5 keeps the four histories but prints the headings without their codes, such as
  // <A3>.
  struct Case {
    char style, statistics;
    std::size_t histories;
    std::string_view discussion;
  };
  const Case cases[] = {
      {'0', 'N', 0, "DISCUSSION  --------<A3>"},
      {'0', ' ', 4, "DISCUSSION  --------<A3>"},
      {'5', ' ', 4, "DISCUSSION  ------------"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    // Emptying the design also removes the overhead records, and a run without those ends on a
    // message before it prints, so they are added again before the four objects.
    design.clear();
    addOverhead();
    fourObjects();
    cards = {card(c.style, c.statistics)};
    RuleRun p;
    const auto lines = body(p);
    EXPECT_EQ(count(lines, "ACTION HISTORY  -"), c.histories) << c.style << c.statistics;
    EXPECT_EQ(count(lines, c.discussion), 4u) << c.style << c.statistics;
    // The dashed discussion heading is one sign; the selection heading must have lost its code as
    // well.
    if (c.style == '5') {
      EXPECT_EQ(count(lines, "<X0>"), 0u);
    }
  }
}

TEST_F(RuleChapters, AppendicesPageFormAndIndexEntries) {
  add('S', "APPX1", "A1", {"CODE TABLES"});
  add('S', "APPX1", "A3", {"THE TABLE OF CODES"});
  // The second appendix has a blank title: its text is still printed, but the contents list it by
  // code only.
  add('S', "APPX2", "A1", {""});
  add('S', "APPX2", "A3", {"UNTITLED TEXT"});
  cards = {card('0')};
  RuleRun p;
  const auto lines = body(p);
  const auto index = find(lines, ". APPENDIX INDEX");
  ASSERT_NE(index, std::string::npos);
  // Each search starts where the one before it ended, so index, page and discussion must follow in
  // that order.
  const auto page = find(lines, ". APPX1 - CODE TABLES", index);
  ASSERT_NE(page, std::string::npos);
  const auto discussion = find(lines, "DISCUSSION  --------<A3>", page);
  EXPECT_LT(find(lines, "SYSTEM SELECTION(S) <X0>", page), discussion);
  EXPECT_NE(find(lines, "THE TABLE OF CODES", discussion), std::string::npos);
  EXPECT_NE(find(lines, "UNTITLED TEXT", discussion), std::string::npos);

  EXPECT_TRUE(p.entry("APPENDICES", "INDEX", ""));
  EXPECT_TRUE(p.entry("APPENDICES", "BY CODE", "APPX1 - CODE TABLES"));
  EXPECT_TRUE(p.entry("APPENDICES", "BY TITLE", "CODE TABLES"));
  EXPECT_TRUE(p.entry("APPX1 - CODE TABLES", "", ""));
  EXPECT_TRUE(p.entry("CODE TABLES", "APPENDIX", ""));
  EXPECT_TRUE(p.entry("APPENDICES", "BY CODE", "APPX2 -"));
  EXPECT_FALSE(p.entry("APPX2 -", "", "")) << "a blank title gets only its BY CODE entry";
}

TEST_F(RuleChapters, MaintenanceLogPrintsTheDiscussionOfEveryLogObject) {
  add('X', "LOG01", "A1", {"FIRST CHANGE"});
  add('X', "LOG01", "A3", {"MOVED THE CUT-OFF"});
  add('X', "LOG02", "A1", {"SECOND CHANGE"});
  add('X', "LOG02", "A3", {"NEW TAX TABLE"});
  cards = {card('0')};
  RuleRun p;
  const auto lines = body(p);
  const auto head = find(lines, ". MAINTENANCE LOG");
  ASSERT_NE(head, std::string::npos);
  const auto first = find(lines, "MOVED THE CUT-OFF", head);
  ASSERT_NE(first, std::string::npos);
  // Starting from the first entry's line shows that the log objects print in order of name.
  EXPECT_NE(find(lines, "NEW TAX TABLE", first), std::string::npos);
  EXPECT_TRUE(p.entry("MAINTENANCE LOG", "", ""));
}

TEST_F(RuleChapters, BookContentsNumberTheChaptersAndNameTheAppendices) {
  // With numbering 1 a chapter shows its number, right-aligned in the five columns that otherwise
  // hold the object's name: "    1" in place of "CHAP1". Appendices show their name in both cases.
  const struct {
    char numbering;
    std::vector<std::string> contents;
  } cases[] = {
      {'1',
       {"CHAPTER      1 - GETTING STARTED", "CHAPTER      2 - DAILY WORK", "APPENDIX APPX1 - CODE TABLES"}},
      {' ', {"CHAPTER  CHAP1 - GETTING STARTED", "CHAPTER  CHAP2 - DAILY WORK", "APPENDIX APPX1 - CODE TABLES"}},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('3', "CHAP1", "A1", {"GETTING STARTED"});
    add('3', "CHAP1", "B1", {"HOW TO BEGIN"});
    add('3', "CHAP1", "A3", {"FIRST SWITCH ON THE TERMINAL"});
    add('3', "CHAP2", "A1", {"DAILY WORK"});
    add('3', "CHAP2", "A3", {"EVERY MORNING"});
    add('S', "APPX1", "A1", {"CODE TABLES"});
    add('S', "APPX1", "A3", {"THE TABLE OF CODES"});
    std::string k = card('0');
    // The selection word goes in columns 16 to 20, and the numbering option in column 59.
    k.replace(15, 5, "BOOK ");
    k[58] = c.numbering;
    cards = {k};
    RuleRun p;
    const auto lines = body(p);
    const auto toc = find(lines, ". TABLE OF CONTENTS");
    ASSERT_NE(toc, std::string::npos) << c.numbering;
    std::size_t at = toc;
    for (const auto& line : c.contents) {
      at = find(lines, line, at);
      ASSERT_NE(at, std::string::npos) << line;
      // The search accepts the text anywhere in a line; this makes sure that nothing else stands
      // on it.
      EXPECT_EQ(lines[at], line);
    }
    EXPECT_LT(find(lines, "HOW TO BEGIN", toc), find(lines, "CHAPTER  ", toc + 1) + 2);
    // The search starts at the last contents line, so the chapter text has to come after the whole
    // table.
    const auto first = find(lines, "FIRST SWITCH ON THE TERMINAL", at);
    ASSERT_NE(first, std::string::npos) << c.numbering;
    EXPECT_LT(first, find(lines, "EVERY MORNING", first));
    EXPECT_LT(find(lines, ". APPENDIX INDEX", first), find(lines, "THE TABLE OF CODES", first));
    EXPECT_TRUE(p.entry("TABLE OF CONTENTS", "", ""));
    // The contents entry of a chapter follows the same option as the printed table: the number if
    // chapters are numbered, otherwise the name.
    EXPECT_TRUE(p.entry(c.numbering == '1' ? "    1" : "CHAP1", "", ""));
  }
}

TEST_F(RuleChapters, GeneratedJobControlOfABatchAndAnOnlineProgram) {
  add('R', "JOB01", "A1", {"PAYROLL JOB"});
  // The job's H2 text becomes the library on the STEPLIB line of the batch step.
  add('R', "JOB01", "H2", {"PAY.LOADLIB"});
  add('R', "JOB01", "E1", {"PAX01", "PAX02", "PAYRP"});
  add('M', "PAX01", "A1", {"PAYROLL UPDATE"});
  add('M', "PAX01", "R1", {"PSB01"});
  add('M', "PAX01", "H2", {"SORT1"});
  // EMPFL and TBL01 both get a comment block with their title, but TBL01, which is marked TABLE,
  // gets no DD line.
  add('M', "PAX01", "A2", {"EMPFL", "TBL01           TABLE"});
  add('M', "PAX01", "D2", {"PAYRP"});
  add('M', "PAX02", "A1", {"PAYROLL ENQUIRY"});
  // This marks the second program as online: it gets its banner and title, but no EXEC step and no
  // DD lines.
  add('M', "PAX02", "R2", {"ONLINE"});
  add('K', "EMPFL", "A1", {"EMPLOYEE MASTER"});
  // The blank inside the name is dropped in the output, which has DSN=PAY.EMPMASTER.
  add('K', "EMPFL", "P7", {"PAY.EMP MASTER"});
  add('K', "TBL01", "A1", {"TAX TABLE"});
  add('F', "PAYRP", "A1", {"PAYROLL REGISTER"});
  const std::string banner = "//* *.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*", stars = "//* ***********************************";
  const std::string sortWork = " DD   UNIT=SYSDA,SPACE=(CYL,5,,CONTIG)";
  // The DD names differ from the object names in their third letter: the file EMPFL becomes EMJFL
  // with a J, and the report PAYRP becomes PAKRP with a K.
  const std::vector<std::string> expected = {
      "GENERATED JCL  ---------",
      "//JOB01    JOB ,'PROGRAMMER     ',CLASS=S,MSGCLASS=X,NOTIFY=USERID",
      banner, "//*", "//* PAYROLL UPDATE", "//*", banner,
      "//PAX01    EXEC PGM=DFHDRP,TIME=1439,PARM=(!CICS=CICS.!,",
      "//            !PGM=PAX01,LANG=C,PSB=PSB01   ,SSA=50!)",
      "//STEPLIB  DD   DISP=SHR,DSN=PAY.LOADLIB",
      "//SYSOUT   DD   SYSOUT=A", "//SYSPRINT DD   SYSOUT=A", "//SYSMSG   DD   SYSOUT=A",
      "//SORTWK01" + sortWork, "//SORTWK02" + sortWork, "//SORTWK03" + sortWork,
      "//SORTWK04" + sortWork, "//SORTWK05" + sortWork, "//SORTWK06" + sortWork,
      stars, "//* EMPFL    - EMPLOYEE MASTER", stars,
      "//EMJFL    DD   DSN=PAY.EMPMASTER,DISP=SHR",
      stars, "//* TBL01    - TAX TABLE", stars,
      stars, "//* PAYRP    - PAYROLL REGISTER", stars,
      "//PAKRP    DD   SYSOUT=A,DCB=(RECFM=FA,BLKSIZE=133)",
      banner, "//*", "//* PAYROLL ENQUIRY", "//*", banner,
  };
  for (std::string_view os : {"MVS.", "DOS."}) {
    // The design is the same for both systems, so unlike in the other loops it is not cleared and
    // built again.
    loader::resetInstances();
    cards = {card('0')};
    RuleRun p;
    p.realJobControl = true;
    // Set through the options hook, which runs after the stored options, so that these cannot
    // replace the system under test.
    p.options = [&](RuleRun& r) { r.operatingSystem = os; };
    const auto lines = body(p);
    const auto at = find(lines, "GENERATED JCL");
    // With DOS. neither the heading nor a job line may appear anywhere in the manual.
    if (os == "DOS.") {
      EXPECT_EQ(at, std::string::npos);
      EXPECT_EQ(find(lines, "//JOB01"), std::string::npos);
      continue;
    }
    ASSERT_NE(at, std::string::npos);
    // the JCL lines, past the page heading of a full page
    std::vector<std::string> jcl;
    // Stops once it has as many lines as expected, so whatever follows the job control is not
    // compared. The job control runs over a page end, and the three heading lines repeated there
    // are skipped.
    for (std::size_t i = at; i < lines.size() && jcl.size() < expected.size(); ++i)
      if (lines[i].find("TITLE: ") == std::string::npos && lines[i].find("SECTION: ") == std::string::npos &&
          lines[i] != ". JOB01 - PAYROLL JOB")
        jcl.push_back(lines[i]);
    EXPECT_EQ(jcl, expected);
  }
}

// Builds a macro record of 120 characters: name from offset 1, type at 9, sequence from 10. The
// text starts at 23 in a header record of type A and at 14 in a body record. Each replacement is
// as long as what it replaces, so the length stays 120.
std::string macroRecord(std::string_view name, char type, std::string_view sequence, std::string_view text) {
  std::string r(120, ' ');
  r.replace(1, name.size(), name);
  r[9] = type;
  r.replace(10, sequence.size(), sequence);
  r.replace(type == 'A' ? 23 : 14, text.size(), text);
  return r;
}

TEST_F(RuleChapters, MacrosChapterIndexesEveryMacroThenPrintsEachBody) {
  // AAAAA sorts before the first header, so its body line belongs to no macro.
  const std::vector<std::string> macros = {
      macroRecord("AAAAA", 'B', "001", "STRAY LINE"),
      macroRecord("MAC01", 'A', "000", "FIRST MACRO"),
      macroRecord("MAC01", 'B', "001", "MOVE A TO B"),
      macroRecord("MAC02", 'A', "000", "SECOND MACRO"),
      macroRecord("MAC02", 'B', "001", "ADD 1 TO C"),
  };
  // The key is the 12 characters from offset 1: eight of name, one of type and three of sequence.
  // Type A sorts before B, which puts each header ahead of its body lines. The list is already in
  // key order.
  ASSERT_TRUE(files::writeIndexedFile(path("JLJRO.DAT"), 120, {1, 12}, macros).ok());
  std::string k = card('0');
  // Column 58 asks for the macros chapter.
  k[57] = '1';
  cards = {k};
  RuleRun p;
  const auto lines = body(p);
  const auto index = find(lines, "TARVO MACROS INDEX");
  ASSERT_NE(index, std::string::npos);
  const std::string first = std::string(trimRight(Cols{}.at(5, "MAC01").at(11, "-").at(24, "FIRST MACRO").text));
  const std::string second = std::string(trimRight(Cols{}.at(5, "MAC02").at(11, "-").at(24, "SECOND MACRO").text));
  const auto firstAt = find(lines, first, index);
  ASSERT_NE(firstAt, std::string::npos);
  // The two index lines are neighbours, so the index is complete before the first macro's page
  // begins.
  EXPECT_EQ(lines[firstAt + 1], second);
  const auto page = find(lines, ". MAC01 - FIRST MACRO", firstAt);
  ASSERT_NE(page, std::string::npos);
  const auto bodyAt = find(lines, "BODY OF GROUP  -----<A3>", page);
  ASSERT_NE(bodyAt, std::string::npos);
  EXPECT_EQ(lines[bodyAt + 1], std::string(trimRight(macros[1]))) << "the header record itself";
  // a body line with its name and sequence blanked (its type stays)
  EXPECT_EQ(lines[bodyAt + 2], std::string(9, ' ') + "B    MOVE A TO B");
  // The second macro gets its own page after the body of the first.
  EXPECT_NE(find(lines, ". MAC02 - SECOND MACRO", bodyAt), std::string::npos);
  EXPECT_EQ(find(lines, "STRAY LINE"), std::string::npos) << "a body line before any header is skipped";
  EXPECT_TRUE(p.entry("TARVO MACROS", "BY CODE", "MAC01 - FIRST MACRO"));
  EXPECT_TRUE(p.entry("FIRST MACRO", "TARVO MACROS", ""));
}

}  // namespace
}  // namespace vrx::document::test
