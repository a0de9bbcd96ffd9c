// The time fields of a task: entries marked and captured as time records,
// the site's own task counted apart, the TIME REPORTING line of the
// time-report site; and the time reporting summary the end of the run
// prints from the sorted records.
#include <cstdlib>
#include <functional>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// An environment setting for the length of a test.
struct Setting {
  std::string name;
  // The value replaces one already set, and the destructor unsets the name without putting an
  // earlier value back. A Setting has to be a named local declared before run(), since a temporary
  // would be gone before the program could read it.
  Setting(std::string n, const char* value) : name(std::move(n)) { ::setenv(name.c_str(), value, 1); }
  ~Setting() { ::unsetenv(name.c_str()); }
};

// Puts a hook in place of the billing chapter, so that a test prints just the fields it asks for.
// The two marker lines around the hook let printed() and after() cut those lines, or the summary
// behind them, out of the whole listing.
struct TimeRun : Vrxac {
  std::function<void(TimeRun&)> hook;
  void chapterPreface() override {}  // the chapter openings' entries are not under test
  void statusReportChapter() override {}
  std::vector<std::string> records;  // JLJAH when the hook ends, when asked for
  // Set when the hook writes JLJAH records itself and the end of the run has to find them for the
  // summary. The file is then neither closed nor read here, and records stays empty.
  bool keepForSummary = false;
  void billingChapter() override {
    printArea("*BEGIN*");
    if (hook) hook(*this);
    printArea("*END*");
    // The close request 'C' comes before the read, since records still held by the open file could
    // be missing from readLines(). If JLJAH is not open there is nothing to close, and records
    // stays empty.
    if (!keepForSummary && jljah.openSwitch == '1') {
      jljah.request = 'C';
      writeWorkOutput(jljah);
      for (const auto& r : files::readLines(workPath("JLJAH"))) records.push_back(std::string(trimRight(r)));
    }
  }
  // Sets by hand what printFormField() works from: kind W in the second character of the JLJAB
  // record, the JLJAD key of the field's entries, the caption and the prompt. The kind is the one
  // add() files its design records under.
  void timeField(std::string_view task, std::string_view code, std::string_view caption) {
    jljab.record[1] = 'W';
    jljad.setKey('W', task, code);
    formFieldCaption = caption;
    formFieldPrompt = "______________(HOURS,DATE,INTIALS)";
    printFormField();
  }
  // The heading switch goes back to '0' for each task, so that every task with entries can print
  // its own TIME REPORTING line. The title is the one that ends up in the task's time records.
  void task(std::string_view name, std::string_view title) {
    objectTitle = title;
    timeHeadingDone = '0';
    timeField(name, "T1", " DESIGN ------------<T1>");
    timeField(name, "T2", " DEV./TEST----------<T2>");
    timeField(name, "T3", " MAINT./MISC.-------<T3>");
  }
};

std::string card() {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[48] = '2';  // empty fields are left out
  return c;
}

// The captions are 24 characters long, so the value follows directly in column 25. An empty
// caption gives the form of a field's further lines, whose values stand in the same column.
std::string line(std::string_view caption, std::string_view value) {
  return std::string(trimRight(Cols{}.at(1, caption).at(25, value).text));
}

// A time record: year, month, person, task, category, hours, title.
std::string timeRecord60(std::string_view year, std::string_view month, std::string_view person,
                         std::string_view task, std::string_view category, std::string_view hours,
                         std::string_view title) {
  // The fields before the title take 2 + 2 + 2 + 5 + 2 + 3 = 16 characters, which leaves the title
  // characters 17-60. A task shorter than five must be padded, or category and hours would move to
  // the left.
  return padded(std::string(year) + std::string(month) + std::string(person) + padded(task, 5) +
                    std::string(category) + std::string(hours) + std::string(title),
                60);
}
std::string timeRecord(std::string_view year, std::string_view month, std::string_view person,
                       std::string_view task, std::string_view category, std::string_view hours,
                       std::string_view title) {
  // TimeRun trims the lines it reads back from JLJAH, so the expected record has to lose its
  // trailing blanks as well.
  return std::string(trimRight(timeRecord60(year, month, person, task, category, hours, title)));
}

class TimeEntries : public ListFixture {
 protected:
  std::vector<std::string> printed(TimeRun& p) {
    std::sort(design.begin(), design.end());
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    // Without blank lines the tests check which lines print and in what order, but not the spacing
    // between them.
    std::erase(lines, "");
    return lines;
  }
  // The position in texts becomes the line number, counted from 0. The order matters, because a
  // field's first line is treated differently from its further lines.
  void add(std::string_view name, std::string_view code, std::vector<std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      design.push_back(designRecord('W', name, code, static_cast<int>(i), texts[i]));
  }
};

// Just one entry is both a first line and complete. In "  5" the hours are not three digits, so
// they print as "?", and the missing date of "012" is marked the same way; neither is recorded.
// The zero hours of T3's first line keep it off the listing, while the line after it still prints.
TEST_F(TimeEntries, EntriesAreMarkedAndCompleteOnesRecorded) {
  add("TASK1", "T1", {"010 03/15/94 AB"});
  add("TASK1", "T2", {"  5 03/15/94 AB", "020 04/01/94 CD"});
  add("TASK1", "T3", {"000 03/15/94 AB", "007 05/02/94"});
  add("TASK2", "T1", {"012          EF"});
  cards = {card()};
  TimeRun p;
  p.hook = [](TimeRun& r) {
    r.task("TASK1", "BUILD THE BILLING RUN");
    r.task("TASK2", "SECOND TASK");
  };
  const auto lines = printed(p);
  // outside the time-report site only first lines are recorded, and the
  // further lines print as stored
  EXPECT_EQ(lines, (std::vector<std::string>{
                       line(" DESIGN ------------<T1>", "010 03/15/94 AB"),
                       line(" DEV./TEST----------<T2>", "?   03/15/94 AB"),
                       line("", "020 04/01/94 CD"),
                       line("", "007 05/02/94"),
                       line(" DESIGN ------------<T1>", "012 ?        EF"),
                   }));
  EXPECT_EQ(p.records, (std::vector<std::string>{
                           timeRecord("94", "03", "AB", "TASK1", "T1", "010", "BUILD THE BILLING RUN")}));
}

TEST_F(TimeEntries, AtTheTimeReportSiteEveryEntryCountsAndTasksStartAPage) {
  Setting site("VRX_DOC_TIME_REPORT_SITE", "ACME CORP.");
  Setting own("VRX_DOC_SITE_TASK", "ADMIN");
  add("ADMIN", "T1", {"010 03/15/94 AB", "020 03/16/94 AB"});
  add("ADMIN", "T3", {"000 __/__/__ __"});  // ends the T1 field before ADMIN2's lines
  add("ADMIN2", "T1", {"003 03/15/94 AB"});
  add("TASK1", "T1", {"000 __/__/__ __"});
  add("TASK1", "T2", {"004 03/15/94 AB", "005 03/17/94 CD", "006 03/18/94"});
  cards = {card()};
  TimeRun p;
  int siteHours = -1;
  p.hook = [&](TimeRun& r) {
    r.installation = "ACME CORP.";
    // The two ADMIN entries add 10 + 20 hours: 9995 + 30 is 10025, of which four digits keep 0025.
    // The total is read before the next task runs, so it shows ADMIN's share alone.
    r.siteTaskHours = 9995;
    r.task("ADMIN", "ADMINISTRATION");
    siteHours = r.siteTaskHours;
    r.task("ADMIN2", "MORE ADMINISTRATION");
    r.task("TASK1", "THE TASK");
  };
  const auto lines = printed(p);
  EXPECT_EQ(siteHours, 25) << "four digits: 9995 + 30";
  // ADMIN itself files no records. ADMIN2 is another task and does, though the five characters of
  // the task field cut its name to ADMIN. The entry of 006 hours has no initials, so it is marked
  // and left out.
  EXPECT_EQ(p.records, (std::vector<std::string>{
                           timeRecord("94", "03", "AB", "ADMIN", "T1", "003", "MORE ADMINISTRATION"),
                           timeRecord("94", "03", "AB", "TASK1", "T2", "004", "THE TASK"),
                           timeRecord("94", "03", "CD", "TASK1", "T2", "005", "THE TASK"),
                       }));
  // one TIME REPORTING line for each task with entries, on a new page
  int headlines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "TIME REPORTING") continue;
    ++headlines;
    ASSERT_GT(i, 1u);
    EXPECT_TRUE(lines[i - 1].find("SECTION:") != std::string::npos ||
                lines[i - 2].find("SECTION:") != std::string::npos)
        << "after the page heading";
  }
  EXPECT_EQ(headlines, 3);
  EXPECT_TRUE(hasLine(lines, line("", "006 03/18/94 ?")));
}

TEST_F(TimeEntries, TheSummaryByMonthPersonAndTask) {
  Setting own("VRX_DOC_SITE_TASK", "ADMIN");
  Setting people("VRX_DOC_PERSON_NAMES", "AB=ANNE BAKER;CD=CARL DIXON");
  cards = {card()};
  TimeRun p;
  p.keepForSummary = true;
  // The records go out unsorted and at their full 60 characters, one record area at a time, so the
  // order of the summary comes from the sort and not from this list.
  p.hook = [](TimeRun& r) {
    for (const auto& rec : {
             timeRecord60("94", "03", "AB", "TASK2", "T1", "002", "SECOND TASK"),
             timeRecord60("94", "03", "AB", "TASK1", "T1", "010", "FIRST TASK"),
             timeRecord60("94", "03", "AB", "TASK1", "T3", "005", "FIRST TASK"),
             timeRecord60("94", "03", "AB", "TASK1", "T1", "001", "FIRST TASK"),
             timeRecord60("94", "03", "AB", "ADMIN", "T1", "100", "LEFT OUT"),
             timeRecord60("94", "03", "ZZ", "TASK1", "T2", "004", "FIRST TASK"),
             timeRecord60("00", "13", "CD", "TASK1", "T2", "003", "FIRST TASK"),
         }) {
      r.jljahRecord = rec;
      r.writeWorkOutput(r.jljah);
    }
  };
  run(&p);
  auto lines = after("*END*");
  std::vector<std::string> body;
  // Page headings and the lines starting with ". " are dropped, which leaves the summary's own
  // lines whatever page they fall on.
  for (const auto& l : lines)
    if (!l.empty() && l.find("TITLE:") == std::string::npos && l.find("SECTION:") == std::string::npos &&
        l.substr(0, 2) != ". ")
      body.push_back(l);
  auto hours = [](std::string_view label, std::string_view d, std::string_view t, std::string_view m) {
    return std::string(trimRight(Cols{}.at(3, label).at(18, d).at(32, t).at(51, m).text));
  };
  auto task = [](std::string_view code, std::string_view title) {
    return std::string(trimRight(Cols{}.at(4, "TASK").at(9, code).at(15, "-").at(17, title).text));
  };
  const std::string title = std::string(trimRight(Cols{}.at(18, "TASK LIST TIME REPORTING SUMMARY").text));
  const std::string columns = std::string(
      trimRight(Cols{}.at(17, "DESIGN").at(26, "DEVELOPMENT/TEST").at(44, "MAINTENANCE/MISC.").text));
  auto allCategories = [](std::string_view sum) {
    return std::string(trimRight(Cols{}.at(3, "MONTHLY TOTAL FOR ALL CATEGORIES").at(51, sum).text));
  };
  // TASK1 of AB has two T1 records, 010 and 001, which print as one line with 11. With TASK2's 2
  // the month's design hours are 13, and with 5 of maintenance all categories come to 18. The 100
  // hours of ADMIN, the site's own task, appear nowhere. ZZ has no entry in the names setting and
  // prints as unknown.
  const std::vector<std::string> expected{
      // the first record prints the headings twice
      title, columns, title, columns,
      // year 00 sorts first; a month outside 01-12 leaves the name blank
      std::string(11, ' ') + ", 1900 - CARL DIXON", task("TASK1", "FIRST TASK"),
      hours("", "    0", "    3", "    0"), hours("MONTHLY TOTAL  ", "    0", "    3", "    0"),
      allCategories("    3"), title, columns, " MARCH     , 1994 - ANNE BAKER", task("TASK1", "FIRST TASK"),
      hours("", "   11", "    0", "    5"), task("TASK2", "SECOND TASK"),
      hours("", "    2", "    0", "    0"), hours("MONTHLY TOTAL  ", "   13", "    0", "    5"),
      allCategories("   18"), title, columns, " MARCH     , 1994 - UNKNOWN ??????",
      task("TASK1", "FIRST TASK"), hours("", "    0", "    4", "    0"),
      hours("MONTHLY TOTAL  ", "    0", "    4", "    0"), allCategories("    4")};
  EXPECT_EQ(body, expected);
}

}  // namespace
}  // namespace vrx::document::test
